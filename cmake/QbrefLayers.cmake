# The three layers and what each may include.
#
# Include roots: a layer's target is given a folder of its own in the build
# tree that holds links to its source folders and nothing else, so that
# #include "platform/..." does not even resolve in a content source.
#
# The include check: spellings can still reach another layer ("../platform/x.h",
# "content/../app/x.h", <qt6/QtWidgets/QWidget> through the system include
# path), so after a layer is compiled the build reads the headers each of its
# translation units actually resolved (the compiler's dependency files) and
# fails when one lies in a folder the unit's layer may not include.

# Qt's header root, the folder above QtCore/.
get_target_property(_qbref_qt_core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
foreach(dir IN LISTS _qbref_qt_core_dirs)
    if(dir MATCHES "/QtCore$")
        cmake_path(GET dir PARENT_PATH QBREF_QT_HEADERS)
    endif()
endforeach()
if(NOT QBREF_QT_HEADERS)
    message(FATAL_ERROR "Qt Core's header folder not found in ${_qbref_qt_core_dirs}")
endif()

# Gives target an include root that holds only the given source folders.
function(qbref_layer_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Checks the headers that target's translation units resolved; the build
# fails until no unit includes a folder outside its layer. Every build that
# makes the program runs the check.
function(qbref_check_layer_includes target)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND}
                "-DOBJECTS=$<TARGET_OBJECTS:${target}>"
                -DLAYER=${target}
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DBINARY_DIR=${PROJECT_BINARY_DIR}
                -DQT_HEADERS=${QBREF_QT_HEADERS}
                -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        DEPENDS $<TARGET_OBJECTS:${target}> ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        COMMENT "Checking the headers that ${target} includes"
        VERBATIM)
    add_custom_target(${target}_includes ALL DEPENDS ${stamp})
    add_dependencies(${target}_includes ${target})
endfunction()
