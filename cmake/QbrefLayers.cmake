# The three layers and what each may include.
#
# Include roots: a layer's target is given a folder of its own in the build
# tree that holds links to its source folders and nothing else, so that
# #include "platform/..." does not even resolve in a content source.
#
# The include check: spellings can still reach another layer
# ("../platform/x.h", an absolute path, <qt6/QtWidgets/QWidget> through the
# system include path), so the check judges what the compiler read, never
# how a line was written (cmake/CheckLayerIncludes.cmake). Every header of a
# layer's folders is compiled on its own, as a one-line unit of the layer's
# library, so that each header has a list of its own, whoever includes it.
# Before the library is put together the check reads the lists of all its
# units: a header's by the header's folder, a source's by its own.

set(_qbref_layer_recorder ${CMAKE_CURRENT_LIST_DIR}/record_includes.sh)
set(_qbref_layer_check ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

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

# The check needs the compiler's list of the headers each compile read. The
# launcher asks for one where the build does not; make sure this compiler
# gives it, rather than have every build fail for the want of it.
set(_qbref_probe ${PROJECT_BINARY_DIR}/CMakeFiles/qbref_include_list_probe)
file(WRITE ${_qbref_probe}/probe.h "")
file(WRITE ${_qbref_probe}/probe.cpp "#include \"probe.h\"\n")
file(REMOVE ${_qbref_probe}/probe.o.includes)
execute_process(
    COMMAND sh ${_qbref_layer_recorder} ${CMAKE_CXX_COMPILER} -c probe.cpp -o probe.o
    WORKING_DIRECTORY ${_qbref_probe}
    RESULT_VARIABLE _qbref_probe_result
    OUTPUT_QUIET ERROR_QUIET)
set(_qbref_probe_list "")
if(EXISTS ${_qbref_probe}/probe.o.includes)
    file(READ ${_qbref_probe}/probe.o.includes _qbref_probe_list)
endif()
if(NOT _qbref_probe_result EQUAL 0 OR NOT _qbref_probe_list MATCHES "probe\\.h")
    message(FATAL_ERROR
        "The build checks which headers each file of a layer includes, from the list of "
        "the headers the compiler read (-MD -MF). ${CMAKE_CXX_COMPILER} gave no such list "
        "(cmake/record_includes.sh), so this project cannot be built with it; use GCC or Clang.")
endif()

# Gives target an include root that holds only the given source folders,
# which are also the folders its files may stand in.
function(qbref_layer_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
    set_property(TARGET ${target} PROPERTY QBREF_LAYER_FOLDERS ${ARGN})
endfunction()

# Compiles each header of target's folders on its own and checks the
# includes of all of target's units as the first step of making the library,
# so that everything built on a layer (the program, a test, the benchmark)
# waits for it, and the library is not made while it fails.
function(qbref_check_layer_includes target)
    get_target_property(folders ${target} QBREF_LAYER_FOLDERS)

    # Listed or not, used by the program or only by a test: every header.
    set(patterns "")
    foreach(folder IN LISTS folders)
        foreach(extension IN ITEMS h hh hpp hxx)
            list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/*.${extension})
        endforeach()
    endforeach()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    set(units "")
    foreach(header IN LISTS headers)
        set(unit ${PROJECT_BINARY_DIR}/header_units/${header}.cpp)
        file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
        list(APPEND units ${unit})
    endforeach()
    if(units)
        target_sources(${target} PRIVATE ${units})
        set_source_files_properties(${units} PROPERTIES
            SKIP_AUTOGEN ON
            SKIP_UNITY_BUILD_INCLUSION ON)
    endif()

    # The launcher keeps each object's list as <object>.includes: Ninja
    # deletes the compiler's own file once it has read it.
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
        set(launcher "")
    endif()
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER sh ${_qbref_layer_recorder} ${launcher})

    # Neither generator makes a static library again when only the check
    # changed, but both do when the command that makes it changes: the
    # command carries the check's hash, and a new check reconfigures.
    file(MD5 ${_qbref_layer_check} check_hash)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_qbref_layer_check})
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${CMAKE_COMMAND}
                "-DOBJECTS=$<TARGET_OBJECTS:${target}>"
                -DLAYER=${target}
                "-DFOLDERS=${folders}"
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DBINARY_DIR=${PROJECT_BINARY_DIR}
                -DQT_HEADERS=${QBREF_QT_HEADERS}
                -DCHECK_HASH=${check_hash}
                -P ${_qbref_layer_check}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
endfunction()
