# Fails when a file of a layer reads a header of a folder that the file's
# own folder may not include:
#
#   content/           content/ and Qt Core; no other Qt module
#   platform/          platform/ and Qt
#   controls/          controls/, platform/, content/ and Qt
#   reference_window/  reference_window/ and what controls/ may include
#   app/               app/ and what reference_window/ may include
#
# and when a library builds a source that stands in none of its folders.
#
# What counts is what the compiler read: each object's list of headers
# (<object>.includes, kept by cmake/record_includes.sh), however an include
# was written, through macros and #if included. A list is flat: it does not
# say which file included which. It is exact all the same, because each
# folder may include only folders that themselves include no more than it
# may, and every header of a layer is compiled on its own
# (header_units/<header>.cpp, cmake/QbrefLayers.cmake): its list is judged
# by the header's folder, a source's by the source's folder. Any other
# generated unit (moc output, resources) counts as the widest folder of its
# library, and the headers it reads are checked by their own units.
#
# Paths are compared real. A generated header counts as the widest folder of
# the layer whose build folder holds it (content/, platform/, else app/).
# Headers outside the source and build trees other than Qt's (the C and C++
# libraries) are free.
#
# A list older than its object describes an earlier compile and is refused.
# The object is removed with it, so that the next build compiles it again.
#
# Run by the build with -DOBJECTS=<objects> -DLAYER=<target>
# -DFOLDERS=<the folders the library holds> -DSOURCE_DIR=<dir>
# -DBINARY_DIR=<dir> -DQT_HEADERS=<Qt's header root>; the build also passes
# -DCHECK_HASH=<this file's hash>, which is not read here.

cmake_minimum_required(VERSION 3.25)

set(allowed_content content)
set(allowed_platform platform)
set(allowed_controls controls platform content)
set(allowed_reference_window reference_window ${allowed_controls})
set(allowed_app app ${allowed_reference_window})
set(widest_content content)
set(widest_platform platform)
set(widest_application app)

file(REAL_PATH "${SOURCE_DIR}" source_root)
file(REAL_PATH "${BINARY_DIR}" binary_root)
file(REAL_PATH "${QT_HEADERS}" qt_root)
set(header_units "${binary_root}/header_units")

# The include roots hold links to the source folders (QbrefLayers.cmake). A
# path through them goes back to the source tree before it is made real:
# file(REAL_PATH) folds "x/.." before it follows links, which would leave
# "content/../platform/x.h" inside the root instead of in platform/.
set(root_prefixes "")
foreach(binary IN ITEMS "${BINARY_DIR}" "${binary_root}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" escaped "${binary}/include_roots/")
    list(APPEND root_prefixes "^${escaped}[^/]+/")
endforeach()

# Remembered per path: the units of a layer share most of their headers.
function(real_path_of path out)
    get_property(real GLOBAL PROPERTY "real:${path}")
    if(NOT real)
        set(given "${path}")
        foreach(prefix IN LISTS root_prefixes)
            string(REGEX REPLACE "${prefix}" "${source_root}/" path "${path}")
        endforeach()
        file(REAL_PATH "${path}" real)
        set_property(GLOBAL PROPERTY "real:${given}" "${real}")
    endif()
    set(${out} "${real}" PARENT_SCOPE)
endfunction()

# A real path as the messages show it: relative to the source or build tree.
function(shown path out)
    foreach(root IN ITEMS binary_root source_root)
        cmake_path(IS_PREFIX ${root} "${path}" NORMALIZE inside)
        if(inside)
            cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${${root}}")
            if(root STREQUAL "binary_root")
                cmake_path(GET binary_root FILENAME build)
                set(path "${build}/${path}")
            endif()
            break()
        endif()
    endforeach()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The folder of ours that a real path counts as: the first folder below the
# source tree, or for a generated file the widest folder of the layer whose
# build folder holds it; empty for anything else. The build tree may lie
# inside the source tree, so it is asked first.
function(folder_of path out)
    set(folder "")
    cmake_path(IS_PREFIX binary_root "${path}" NORMALIZE generated)
    cmake_path(IS_PREFIX source_root "${path}" NORMALIZE ours)
    if(generated)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${binary_root}" OUTPUT_VARIABLE relative)
        string(REGEX REPLACE "/.*" "" first "${relative}")
        if(first STREQUAL "content" OR first STREQUAL "platform")
            set(folder ${first})
        else()
            set(folder app)
        endif()
    elseif(ours)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${source_root}" OUTPUT_VARIABLE relative)
        string(REGEX REPLACE "/.*" "" folder "${relative}")
    endif()
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Sets out to TRUE when a file of folder may not read header (a real path);
# folder is one of ours. Remembered, as real_path_of.
function(refused folder header out)
    get_property(wrong GLOBAL PROPERTY "refused:${folder}:${header}")
    if(DEFINED wrong AND NOT wrong STREQUAL "")
        set(${out} ${wrong} PARENT_SCOPE)
        return()
    endif()
    folder_of("${header}" of)
    set(wrong FALSE)
    if(of)
        if(NOT of IN_LIST allowed_${folder})
            set(wrong TRUE)
        endif()
    elseif(folder STREQUAL "content")
        cmake_path(IS_PREFIX qt_root "${header}" NORMALIZE from_qt)
        if(from_qt)
            cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${qt_root}" OUTPUT_VARIABLE relative)
            if(NOT relative MATCHES "^QtCore/")
                set(wrong TRUE)
            endif()
        endif()
    endif()
    set_property(GLOBAL PROPERTY "refused:${folder}:${header}" ${wrong})
    set(${out} ${wrong} PARENT_SCOPE)
endfunction()

set(offenders "")
set(strays "")
set(unrecorded "")
foreach(object IN LISTS OBJECTS)
    set(record "${object}.includes")
    if(NOT EXISTS "${record}")
        list(APPEND unrecorded "${object} (no ${record})")
        file(REMOVE "${object}")
        continue()
    endif()
    if(NOT "${record}" IS_NEWER_THAN "${object}")
        list(APPEND unrecorded "${object} (${record} is older)")
        file(REMOVE "${object}")
        continue()
    endif()
    file(READ "${record}" rule)
    # Make syntax: "object: source header ...", lines continued by "\".
    string(REPLACE "\\\n" " " rule "${rule}")
    string(REPLACE "\\ " "<space>" rule "${rule}")
    string(REPLACE "\\#" "#" rule "${rule}")
    string(REPLACE "$$" "$" rule "${rule}")
    string(REGEX REPLACE "^[^:]*:[ \t]*" "" rule "${rule}")
    string(STRIP "${rule}" rule)
    string(REGEX REPLACE "[ \t\n]+" ";" paths "${rule}")
    list(TRANSFORM paths REPLACE "<space>" " ")
    list(POP_FRONT paths source)
    real_path_of("${source}" source)

    # The file the unit stands for: a header unit's header, else its source.
    set(judged "${source}")
    cmake_path(IS_PREFIX header_units "${source}" NORMALIZE header_unit)
    if(header_unit)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${header_units}" OUTPUT_VARIABLE header)
        string(REGEX REPLACE "\\.cpp$" "" header "${header}")
        set(judged "${source_root}/${header}")
    endif()
    shown("${judged}" judged_shown)

    cmake_path(IS_PREFIX binary_root "${judged}" NORMALIZE generated)
    cmake_path(IS_PREFIX source_root "${judged}" NORMALIZE ours)
    if(generated)
        set(unit ${widest_${LAYER}})
    else()
        set(unit "")
        if(ours)
            folder_of("${judged}" unit)
        endif()
        if(NOT unit IN_LIST FOLDERS)
            list(JOIN FOLDERS "/, " held)
            list(APPEND strays "${judged_shown} (library ${LAYER} holds ${held}/)")
            continue()
        endif()
    endif()

    foreach(header IN LISTS paths)
        real_path_of("${header}" header)
        refused(${unit} "${header}" wrong)
        if(wrong)
            shown("${header}" header_shown)
            list(APPEND offenders "${judged_shown} (${unit}/) includes ${header_shown}")
        endif()
    endforeach()
endforeach()

set(problems "")
if(unrecorded)
    list(JOIN unrecorded "\n  " listed)
    string(APPEND problems "No current list of the headers that the compiler read for:\n  ${listed}\n"
           "Each object was removed so that the next build compiles it again "
           "(the compiler's launcher keeps the list, cmake/record_includes.sh).\n")
endif()
if(strays)
    list(JOIN strays "\n  " listed)
    string(APPEND problems "Sources outside the folders of their library:\n  ${listed}\n")
endif()
if(offenders)
    list(REMOVE_DUPLICATES offenders)
    list(JOIN offenders "\n  " listed)
    string(APPEND problems "Includes across the layers:\n  ${listed}\n"
           "content/ may include content/ and Qt Core; platform/ only platform/; controls/ platform/ "
           "and content/; reference_window/ also controls/; app/ also reference_window/.\n")
endif()
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
