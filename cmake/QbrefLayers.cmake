# The three layers and what each may include (LayerRules.cmake).
#
# Include roots: a layer's target is given a folder of its own in the build
# tree that holds links to its source folders and nothing else, so that
# #include "platform/..." does not even resolve in a content source. The
# application library also sees the roots of the layers it is built on.
#
# The include check: spellings can still reach another layer
# ("../platform/x.h", an absolute path, <qt6/QtWidgets/QWidget> through the
# system include path), so the check judges what the compiler read, never
# how a line was written (CheckLayerIncludes.cmake). Every header of the
# layer folders is compiled on its own, as a one-line unit of the library
# that holds its folder, so that each header has a list of its own, whoever
# includes it. Before a checked target is linked the check reads the lists
# of all its units: a header's by the header's folder, a source's by its
# own. A file of definitions (a template's members that its header reads at
# its end) is not valid alone: it is judged in the lists of the units of its
# folder that read it. cmake/README.md describes the method.
#
# At the end of configuring, the build refuses what the check could not
# judge: a folder of the layers that no checked target holds, and a checked
# target built as a unity build or with precompiled headers. Other files of
# the layer folders (an editor's backup, a merge's leftovers) are left
# alone: a unit that reads one is refused when the target is linked.

include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)

set(_qbref_layer_recorder ${CMAKE_CURRENT_LIST_DIR}/record_includes.sh)
set(_qbref_layer_check ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)
set(_qbref_layer_rules ${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)

# The check tells our files from generated ones by the tree that holds them.
file(REAL_PATH "${PROJECT_SOURCE_DIR}" _qbref_source_root)
file(REAL_PATH "${PROJECT_BINARY_DIR}" _qbref_binary_root)
cmake_path(IS_PREFIX _qbref_binary_root "${_qbref_source_root}" NORMALIZE _qbref_source_in_build)
if(_qbref_source_in_build)
    message(FATAL_ERROR
        "The build folder ${PROJECT_BINARY_DIR} is or holds the source tree, so that the include check "
        "would take every source for a generated file. Build in a folder of its own, such as "
        "cmake -S ${PROJECT_SOURCE_DIR} -B ${PROJECT_SOURCE_DIR}/build, and remove the CMakeCache.txt "
        "and CMakeFiles/ that this run left in ${PROJECT_BINARY_DIR}.")
endif()
foreach(_qbref_folder IN LISTS QBREF_LAYER_FOLDER_NAMES)
    set(_qbref_folder_path "${_qbref_source_root}/${_qbref_folder}")
    cmake_path(IS_PREFIX _qbref_folder_path "${_qbref_binary_root}" NORMALIZE _qbref_build_in_layer)
    if(_qbref_build_in_layer)
        message(FATAL_ERROR
            "The build folder ${PROJECT_BINARY_DIR} lies in ${_qbref_folder}/, whose files the include "
            "check judges as sources. Build in a folder of its own, such as "
            "cmake -S ${PROJECT_SOURCE_DIR} -B ${PROJECT_SOURCE_DIR}/build.")
    endif()
endforeach()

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

# The check needs the compiler's list of the files each compile read, and
# the launcher's note of the file compiled. Make sure this compiler, with
# the flags the build gives every compile (CMAKE_CXX_FLAGS and those of each
# build type), lists a header read through a quoted include and one read
# through a system folder (-isystem, as Qt's are), rather than have every
# build fail for the want of it, or pass a file unseen: -MMD, for one, leaves
# out the headers of system folders.
set(_qbref_probe ${PROJECT_BINARY_DIR}/CMakeFiles/qbref_include_list_probe)
file(WRITE ${_qbref_probe}/probe.h "")
file(WRITE ${_qbref_probe}/system/probe_system.h "")
file(WRITE ${_qbref_probe}/probe.cpp "#include \"probe.h\"\n#include <probe_system.h>\n")
get_property(_qbref_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(_qbref_multi_config)
    set(_qbref_probe_configs ${CMAKE_CONFIGURATION_TYPES})
else()
    set(_qbref_probe_configs ${CMAKE_BUILD_TYPE})
endif()
if(NOT _qbref_probe_configs)
    # No build type: CMAKE_CXX_FLAGS alone.
    set(_qbref_probe_configs "-")
endif()
foreach(_qbref_config IN LISTS _qbref_probe_configs)
    set(_qbref_probe_flags "${CMAKE_CXX_FLAGS}")
    set(_qbref_flag_names CMAKE_CXX_FLAGS)
    if(NOT _qbref_config STREQUAL "-")
        string(TOUPPER "${_qbref_config}" _qbref_config)
        string(APPEND _qbref_probe_flags " ${CMAKE_CXX_FLAGS_${_qbref_config}}")
        list(APPEND _qbref_flag_names CMAKE_CXX_FLAGS_${_qbref_config})
    endif()
    separate_arguments(_qbref_probe_arguments UNIX_COMMAND "${_qbref_probe_flags}")
    file(REMOVE ${_qbref_probe}/probe.o ${_qbref_probe}/probe.o.includes)
    execute_process(
        COMMAND sh ${_qbref_layer_recorder} ${CMAKE_CXX_COMPILER} ${_qbref_probe_arguments}
                -isystem system -o probe.o -c probe.cpp
        WORKING_DIRECTORY ${_qbref_probe}
        RESULT_VARIABLE _qbref_probe_result
        OUTPUT_VARIABLE _qbref_probe_said
        ERROR_VARIABLE _qbref_probe_said)
    set(_qbref_probe_list "")
    if(EXISTS ${_qbref_probe}/probe.o.includes)
        file(READ ${_qbref_probe}/probe.o.includes _qbref_probe_list)
    endif()
    string(STRIP "${_qbref_probe_flags}" _qbref_probe_flags)
    list(JOIN _qbref_flag_names " and " _qbref_flag_names)
    # The files read: what follows the launcher's two lines, one line.
    string(REPLACE "\\\n" " " _qbref_probe_list "${_qbref_probe_list}")
    set(_qbref_probe_read "")
    if(_qbref_probe_list MATCHES "^# compiled in [^\n]*\n# source [^\n]*/probe\\.cpp\n([^\n]*)")
        set(_qbref_probe_read "${CMAKE_MATCH_1} ")
    endif()
    set(_qbref_probe_lacks "")
    if(NOT _qbref_probe_result EQUAL 0)
        set(_qbref_probe_lacks "failed to compile a file that includes two empty headers:\n${_qbref_probe_said}")
    elseif(NOT _qbref_probe_read MATCHES ":")
        set(_qbref_probe_lacks "gave no list of the files it read (-MD -MF)")
    elseif(NOT _qbref_probe_read MATCHES "[ /]probe\\.h ")
        set(_qbref_probe_lacks "gave a list of the files it read that leaves out a header of the source's folder")
    elseif(NOT _qbref_probe_read MATCHES "[ /]probe_system\\.h ")
        string(CONCAT _qbref_probe_lacks "gave a list of the files it read that leaves out a header of a "
                                         "system folder (-isystem), as -MMD and -MM do")
    endif()
    if(_qbref_probe_lacks)
        message(FATAL_ERROR
            "The build checks which files each file of a layer includes, from the list of the files "
            "the compiler read (-MD -MF, cmake/record_includes.sh). With the flags \"${_qbref_probe_flags}\" "
            "(${_qbref_flag_names}), ${CMAKE_CXX_COMPILER} ${_qbref_probe_lacks}\n"
            "Use GCC or Clang, and leave out of those flags what changes the list.")
    endif()
endforeach()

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

# The headers of folder, recursively, as paths relative to the source tree:
# the files named as QBREF_HEADER_EXTENSIONS say, but none of the leftovers
# that QBREF_LEFTOVER_PATTERNS match. A unit that reads one of those is
# refused, as it reads a file that no unit compiles. The patterns themselves
# skip names that begin with a dot, so that an editor's lock file (.#name.h,
# there while a header has unsaved changes) coming and going does not change
# what each build looks for, and so configure again.
function(_qbref_folder_headers folder out)
    set(patterns ${QBREF_HEADER_EXTENSIONS})
    list(TRANSFORM patterns PREPEND "${PROJECT_SOURCE_DIR}/${folder}/[!.]*.")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    foreach(pattern IN LISTS QBREF_LEFTOVER_PATTERNS)
        list(FILTER files EXCLUDE REGEX "${pattern}")
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# qbref_check_layer_includes(<target> [FOLDERS <folder>...])
#
# Checks the includes of all of target's units as the first step of linking
# it, so that everything built on a layer (the program, a test, the
# benchmark) waits for it, and the target is not linked while it fails.
# FOLDERS are the folders target's sources stand in (by default those of
# its include root). The first target checked for a folder compiles each
# header of that folder on its own.
function(qbref_check_layer_includes target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS")
    set(folders ${arg_FOLDERS})
    if(NOT folders)
        get_target_property(folders ${target} QBREF_LAYER_FOLDERS)
    endif()
    foreach(folder IN LISTS folders)
        if(NOT folder IN_LIST QBREF_LAYER_FOLDER_NAMES)
            message(FATAL_ERROR "${folder} is not one of the layer folders (${QBREF_LAYER_FOLDER_NAMES})")
        endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY QBREF_LAYER_FOLDERS ${folders})
    set_property(GLOBAL APPEND PROPERTY QBREF_CHECKED_TARGETS ${target})

    # Listed or not, used by the program or only by a test: every header.
    get_property(claimed GLOBAL PROPERTY QBREF_HEADER_FOLDERS)
    set(units "")
    foreach(folder IN LISTS folders)
        if(folder IN_LIST claimed)
            continue()
        endif()
        set_property(GLOBAL APPEND PROPERTY QBREF_HEADER_FOLDERS ${folder})
        _qbref_folder_headers(${folder} headers)
        foreach(header IN LISTS headers)
            set(unit ${PROJECT_BINARY_DIR}/header_units/${header}.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
            list(APPEND units ${unit})
        endforeach()
    endforeach()
    if(units)
        target_sources(${target} PRIVATE ${units})
        set_source_files_properties(${units} PROPERTIES SKIP_AUTOGEN ON)
    endif()

    # The launcher keeps each object's list as <object>.includes: Ninja
    # deletes the compiler's own file once it has read it. A launcher of the
    # user's own (CMAKE_CXX_COMPILER_LAUNCHER, such as ccache) runs inside it.
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
        set(launcher "")
    endif()
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER sh ${_qbref_layer_recorder} ${launcher})

    # Neither generator links a target again when only the check changed,
    # but both do when the command that links it changes: the command
    # carries the check's hash, and a new check reconfigures. The objects
    # of the checked targets that this one links are written by the end of
    # configuring (_qbref_audit_layers), once all links are known.
    file(MD5 ${_qbref_layer_check} check_hash)
    file(MD5 ${_qbref_layer_rules} rules_hash)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${_qbref_layer_check} ${_qbref_layer_rules} ${_qbref_layer_recorder})
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${CMAKE_COMMAND}
                "-DOBJECTS=$<TARGET_OBJECTS:${target}>"
                "-DLINKED_OBJECTS=${PROJECT_BINARY_DIR}/include_check/${target}-$<CONFIG>.linked_objects"
                -DLAYER=${target}
                "-DFOLDERS=${folders}"
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                -DBINARY_DIR=${PROJECT_BINARY_DIR}
                -DQT_HEADERS=${QBREF_QT_HEADERS}
                -DCHECK_HASH=${check_hash}${rules_hash}
                -P ${_qbref_layer_check}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
endfunction()

# The targets that target links, and theirs, as far as they are targets. A
# library named inside a generator expression ($<BUILD_INTERFACE:lib>,
# $<LINK_ONLY:lib>, $<$<CONFIG:Debug>:lib>) counts as linked, whatever the
# expression gives.
function(_qbref_linked_targets target out)
    set(found "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(linked ${current} ${property})
            if(NOT linked)
                continue()
            endif()
            # Target names, "ns::lib" too; a single ":" ends a generator
            # expression's name.
            string(REGEX MATCHALL "[^$<>:;,]+(::[^$<>:;,]+)*" names "${linked}")
            foreach(library IN LISTS names)
                if(TARGET "${library}" AND NOT library IN_LIST found AND NOT library STREQUAL target)
                    list(APPEND found ${library})
                    list(APPEND pending ${library})
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Run once all targets are declared: refuses what the check cannot judge,
# and writes, for each checked target, the objects of the checked targets
# it links, whose units the check counts as compiled too.
function(_qbref_audit_layers)
    get_property(targets GLOBAL PROPERTY QBREF_CHECKED_TARGETS)
    set(problems "")
    set(folders "")
    foreach(target IN LISTS targets)
        get_target_property(target_folders ${target} QBREF_LAYER_FOLDERS)
        list(APPEND folders ${target_folders})

        # A unity source or a precompiled header is one unit for many files,
        # and its list cannot say which of them read what.
        get_target_property(unity ${target} UNITY_BUILD)
        if(unity)
            list(APPEND problems "${target} is a unity build (UNITY_BUILD, CMAKE_UNITY_BUILD)")
        endif()
        foreach(property IN ITEMS PRECOMPILE_HEADERS PRECOMPILE_HEADERS_REUSE_FROM)
            get_target_property(value ${target} ${property})
            if(value)
                list(APPEND problems "${target} has precompiled headers (${property})")
            endif()
        endforeach()
        _qbref_linked_targets(${target} linked)
        set(linked_objects "")
        foreach(library IN LISTS linked)
            get_target_property(value ${library} INTERFACE_PRECOMPILE_HEADERS)
            if(value)
                list(APPEND problems
                     "${target} has precompiled headers (INTERFACE_PRECOMPILE_HEADERS of ${library})")
            endif()
            get_target_property(aliased ${library} ALIASED_TARGET)
            if(aliased)
                set(library ${aliased})
            endif()
            if(library IN_LIST targets)
                string(APPEND linked_objects "$<TARGET_OBJECTS:${library}>;")
            endif()
        endforeach()
        file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/include_check/${target}-$<CONFIG>.linked_objects
             CONTENT "${linked_objects}")
    endforeach()

    foreach(folder IN LISTS QBREF_LAYER_FOLDER_NAMES)
        if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} AND NOT folder IN_LIST folders)
            list(APPEND problems "${folder}/ is held by no target whose includes are checked "
                                 "(qbref_check_layer_includes)")
        endif()
    endforeach()
    if(problems)
        list(JOIN problems "\n  " listed)
        message(FATAL_ERROR "The include check of the layers could not judge:\n  ${listed}\n")
    endif()

    # The lists that another launcher wrote may not be read as this one's:
    # when it changes (and so the build configures again), the objects of
    # the checked targets that have a list are removed with it, so that the
    # build compiles them again. Neither generator would: the launcher is
    # no flag of theirs.
    file(MD5 ${_qbref_layer_recorder} recorder_hash)
    set(stamp ${PROJECT_BINARY_DIR}/include_check/launcher.md5)
    set(stamped "")
    if(EXISTS ${stamp})
        file(READ ${stamp} stamped)
    endif()
    if(NOT stamped STREQUAL recorder_hash)
        foreach(target IN LISTS targets)
            get_target_property(binary_dir ${target} BINARY_DIR)
            file(GLOB_RECURSE lists ${binary_dir}/CMakeFiles/${target}.dir/*.includes)
            foreach(list IN LISTS lists)
                string(REGEX REPLACE "\\.includes$" "" object "${list}")
                file(REMOVE "${object}" "${list}")
            endforeach()
        endforeach()
        file(WRITE ${stamp} "${recorder_hash}")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _qbref_audit_layers)
