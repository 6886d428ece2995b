# The three layers and what each may include.
#
# Include roots: a layer's target is given a folder of its own in the build
# tree that holds links to its source folders and nothing else, so that
# #include "platform/..." does not even resolve in a content source.
#
# The include check: spellings can still reach another layer ("../platform/x.h",
# "content/../app/x.h", <qt6/QtWidgets/QWidget> through the system include
# path), so before a layer's library is put together the build reads the
# headers each of its translation units actually resolved (the compiler's
# dependency lists) and the include lines of each of our headers among
# them, and fails when a file includes a folder that its own folder may not
# (cmake/CheckLayerIncludes.cmake).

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

# Checks the includes of target's translation units and of our headers they
# resolved. The check runs as the first step of making the library, so that
# everything built on a layer (the program, a test, the benchmark) waits for
# it, and the library is not made while it fails. A compiler launcher keeps
# each object's dependency list as <object>.includes, which the check reads:
# Ninja deletes the compiler's own file once it has read it.
function(qbref_check_layer_includes target)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)
    set(recorder ${PROJECT_SOURCE_DIR}/cmake/record_includes.sh)
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
        set(launcher "")
    endif()
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER sh ${recorder} ${launcher})
    # Neither generator makes a static library again when only the check
    # changed, but both do when the command that makes it changes: the
    # command carries the check's hash, and a new check reconfigures.
    file(MD5 ${check} check_hash)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${check})
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${CMAKE_COMMAND}
                "-DOBJECTS=$<TARGET_OBJECTS:${target}>"
                -DLAYER=${target}
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DBINARY_DIR=${PROJECT_BINARY_DIR}
                -DQT_HEADERS=${QBREF_QT_HEADERS}
                "-DINCLUDE_DIRS=$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>;${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}"
                -DCHECK_HASH=${check_hash}
                -P ${check}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
endfunction()
