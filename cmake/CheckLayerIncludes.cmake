# Fails when a file of a layer reads a header of a folder that the file's
# own folder may not include (LayerRules.cmake):
#
#   content/           content/ and Qt Core; no other Qt module
#   platform/          platform/ and Qt
#   controls/          controls/, platform/, content/ and Qt
#   reference_window/  reference_window/ and what controls/ may include
#   app/               app/ and what reference_window/ may include
#
# when a unit reads a file of the layer folders that is not compiled on its
# own, and when a target builds a source that stands in none of its folders.
#
# What counts is what the compiler read: each object's list of headers
# (<object>.includes, kept by cmake/record_includes.sh), however an include
# was written, through macros and #if included. A list is flat: it does not
# say which file included which. Every header of the layer folders is
# compiled on its own (header_units/<header>.cpp, QbrefLayers.cmake), so
# each has a list of its own, judged by the header's folder; a source's list
# is judged by the source's folder. Any other generated unit (moc output,
# resources) counts as the widest folder of its target.
#
# The file named is the one that holds the include. A unit whose list also
# holds another header of this target whose own list holds the refused
# header is not named: that header is. (A unit that includes it directly as
# well is named once that header is mended.) Headers of the layers this target is
# built on were judged before it: their libraries are made first, and not
# made while their check fails.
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
# -DFOLDERS=<the folders the target holds> -DSOURCE_DIR=<dir>
# -DBINARY_DIR=<dir> -DQT_HEADERS=<Qt's header root> -DJUDGED=<the file
# listing the files compiled on their own, one real path a line>; the build
# also passes -DCHECK_HASH=<the hash of the check>, which is not read here.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerRules.cmake)

# The target's widest folder: the one that may include the most.
set(widest "")
set(widest_count 0)
foreach(folder IN LISTS FOLDERS)
    list(LENGTH QBREF_MAY_INCLUDE_${folder} count)
    if(count GREATER widest_count)
        set(widest ${folder})
        set(widest_count ${count})
    endif()
endforeach()

file(REAL_PATH "${SOURCE_DIR}" source_root)
file(REAL_PATH "${BINARY_DIR}" binary_root)
file(REAL_PATH "${QT_HEADERS}" qt_root)
set(header_units "${binary_root}/header_units")

file(STRINGS "${JUDGED}" judged_files)
foreach(path IN LISTS judged_files)
    set_property(GLOBAL PROPERTY "judged:${path}" TRUE)
endforeach()

# The include roots hold links to the source folders (QbrefLayers.cmake). A
# path through them goes back to the source tree before it is made real:
# file(REAL_PATH) folds "x/.." before it follows links, which would leave
# "content/../platform/x.h" inside the root instead of in platform/.
set(root_prefixes "")
foreach(binary IN ITEMS "${BINARY_DIR}" "${binary_root}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" escaped "${binary}/include_roots/")
    list(APPEND root_prefixes "^${escaped}[^/]+/")
endforeach()

# Remembered per path: the units of a target share most of their headers.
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
# build folder holds it; empty for anything else. Sets generated_out to
# whether the file lies in the build tree. The build tree may lie inside the
# source tree, so it is asked first.
function(folder_of path out generated_out)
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
    set(${generated_out} ${generated} PARENT_SCOPE)
endfunction()

# Sets out to TRUE when a file of folder may not read header (a real path);
# folder is one of ours. Remembered, as real_path_of.
function(refused folder header out)
    get_property(wrong GLOBAL PROPERTY "refused:${folder}:${header}")
    if(DEFINED wrong AND NOT wrong STREQUAL "")
        set(${out} ${wrong} PARENT_SCOPE)
        return()
    endif()
    folder_of("${header}" of generated)
    set(wrong FALSE)
    if(of)
        if(NOT of IN_LIST QBREF_MAY_INCLUDE_${folder})
            set(wrong TRUE)
        endif()
    elseif(DEFINED QBREF_QT_MODULES_${folder})
        cmake_path(IS_PREFIX qt_root "${header}" NORMALIZE from_qt)
        if(from_qt)
            cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${qt_root}" OUTPUT_VARIABLE relative)
            string(REGEX REPLACE "/.*" "" module "${relative}")
            if(NOT module IN_LIST QBREF_QT_MODULES_${folder})
                set(wrong TRUE)
            endif()
        endif()
    endif()
    set_property(GLOBAL PROPERTY "refused:${folder}:${header}" ${wrong})
    set(${out} ${wrong} PARENT_SCOPE)
endfunction()

# First the lists: each unit's file, its folder and the real paths it read.
set(units "")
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

    folder_of("${judged}" folder generated)
    if(generated)
        set(folder ${widest})
    elseif(NOT folder IN_LIST FOLDERS)
        list(JOIN FOLDERS "/, " held)
        list(APPEND strays "${judged_shown} (target ${LAYER} holds ${held}/)")
        continue()
    endif()

    set(reads "")
    foreach(path IN LISTS paths)
        real_path_of("${path}" path)
        list(APPEND reads "${path}")
    endforeach()
    # A header that is a link to another file reads that file.
    list(REMOVE_ITEM reads "${judged}")
    list(REMOVE_DUPLICATES reads)

    list(LENGTH units index)
    list(APPEND units ${index})
    set(unit_${index}_shown "${judged_shown}")
    set(unit_${index}_folder ${folder})
    set(unit_${index}_reads "${reads}")
    if(header_unit)
        set_property(GLOBAL PROPERTY "reads:${judged}" "${reads}")
    endif()
endforeach()

# Then each unit's reads by its folder. A refused header is put on the unit
# that holds the include: not on one whose list holds it only through another
# header of this target whose own list holds it too.
set(offended "")
set(unjudged "")
foreach(index IN LISTS units)
    set(folder ${unit_${index}_folder})
    foreach(header IN LISTS unit_${index}_reads)
        folder_of("${header}" of generated)
        if(NOT generated AND of IN_LIST QBREF_LAYER_FOLDER_NAMES)
            get_property(compiled GLOBAL PROPERTY "judged:${header}")
            if(NOT compiled)
                shown("${header}" header_shown)
                list(APPEND unjudged "${header_shown} (read by ${unit_${index}_shown})")
            endif()
        endif()
        refused(${folder} "${header}" wrong)
        if(NOT wrong)
            continue()
        endif()
        set(kind direct)
        foreach(other IN LISTS unit_${index}_reads)
            if(NOT other STREQUAL header)
                get_property(other_reads GLOBAL PROPERTY "reads:${other}")
                if(header IN_LIST other_reads)
                    set(kind through)
                    break()
                endif()
            endif()
        endforeach()
        list(APPEND offended "${header}")
        shown("${header}" header_shown)
        set_property(GLOBAL APPEND PROPERTY "${kind}:${header}"
                     "${unit_${index}_shown} (${folder}/) includes ${header_shown}")
    endforeach()
endforeach()

# A refused header that every unit reads only through another (headers that
# include each other) is put on all of them.
set(offenders "")
list(REMOVE_DUPLICATES offended)
foreach(header IN LISTS offended)
    get_property(named GLOBAL PROPERTY "direct:${header}")
    if(NOT named)
        get_property(named GLOBAL PROPERTY "through:${header}")
    endif()
    list(APPEND offenders ${named})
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
    string(APPEND problems "Sources outside the folders of their target:\n  ${listed}\n")
endif()
if(unjudged)
    list(REMOVE_DUPLICATES unjudged)
    list(JOIN unjudged "\n  " listed)
    list(JOIN QBREF_HEADER_EXTENSIONS " ." extensions)
    string(APPEND problems "Files read that are not compiled on their own, so that what they include "
           "is not judged:\n  ${listed}\nA file that sources include is named .${extensions}, and its "
           "name does not begin with a dot.\n")
endif()
if(offenders)
    list(REMOVE_DUPLICATES offenders)
    list(JOIN offenders "\n  " listed)
    string(APPEND problems "Includes across the layers:\n  ${listed}\n${QBREF_LAYER_RULES_TEXT}\n")
endif()
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
