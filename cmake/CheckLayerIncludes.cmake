# Fails when a file of a layer reads a header of a folder that the file's
# own folder may not include (LayerRules.cmake):
#
#   content/           content/ and Qt Core; no other Qt module
#   platform/          platform/ and Qt
#   controls/          controls/, platform/, content/ and Qt
#   reference_window/  reference_window/ and what controls/ may include
#   app/               app/ and what reference_window/ may include
#
# when a unit reads a file of the layer folders that no unit compiles (of
# this target, or of the checked targets it links), and when a target
# builds a source that stands in none of its folders. cmake/README.md
# describes the method.
#
# What counts is what the compiler read: each object's list of headers
# (<object>.includes, kept by cmake/record_includes.sh), however an include
# was written, through macros and #if included. A list is flat: it does not
# say which file included which. Every header of the layer folders is
# compiled on its own (header_units/<header>.cpp, QbrefLayers.cmake), so
# each has a list of its own, judged by the header's folder; a source's list
# is judged by the source's folder. Any other generated unit (moc output, a
# configured source) counts as the widest folder of its target. A file of
# definitions (QBREF_DEFINITIONS_EXTENSIONS) has no unit: what it includes
# is in the lists of the units that read it, and it counts as judged where
# a unit of its own folder reads it.
#
# The file named is the one that holds the include, or the unit that reads
# the file of definitions that may hold it, which is named too. A unit whose
# list also holds another header of this target whose own list holds the
# refused header is not named: that header is. (A unit that includes it
# directly as well is named once that header is mended.) Headers of the
# layers this target is built on were judged before it: their libraries are
# made first, and not made while their check fails.
#
# Paths are compared real; a relative path in a list is read from the folder
# its compile ran in. A generated header counts as the widest folder of the
# layer whose build folder holds it (content/, platform/, else app/), but a
# source's own moc output (<target>_autogen/include*/<name>.moc read by
# <name>.cpp) counts as the source's folder. Headers outside the source and
# build trees other than Qt's (the C and C++ libraries) are free.
#
# A list older than its object describes an earlier compile and is refused.
# The object is removed with it, so that the next build compiles it again.
#
# Run by the build with -DOBJECTS=<objects> -DLINKED_OBJECTS=<a file that
# lists the objects of the checked targets it links> -DLAYER=<target>
# -DFOLDERS=<the folders the target holds> -DSOURCE_DIR=<dir>
# -DBINARY_DIR=<dir> -DQT_HEADERS=<Qt's header root>; the build also passes
# -DCHECK_HASH=<the hash of the check>, which is not read here.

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
list(JOIN QBREF_DEFINITIONS_EXTENSIONS "|" definitions_name)
set(definitions_name "\\.(${definitions_name})$")

# The real path of an absolute path, as the system reads it: a ".." leaves
# the folder that the path has reached, links followed, so that
# "<build>/include_roots/content/content/../platform/x.h" is platform/x.h
# (file(REAL_PATH) alone would fold "content/.." first). Remembered per
# path: the units of a target share most of their headers.
function(real_path_of path out)
    get_property(real GLOBAL PROPERTY "real:${path}")
    if(NOT real)
        set(rest "${path}/")
        string(FIND "${rest}" "/../" at)
        while(NOT at EQUAL -1)
            string(SUBSTRING "${rest}" 0 ${at} before)
            math(EXPR at "${at} + 3")
            string(SUBSTRING "${rest}" ${at} -1 after)
            if(before STREQUAL "")
                set(before "/")
            endif()
            real_path_of("${before}" before)
            cmake_path(GET before PARENT_PATH parent)
            string(REGEX REPLACE "/$" "" parent "${parent}")
            set(rest "${parent}${after}")
            string(FIND "${rest}" "/../" at)
        endwhile()
        string(REGEX REPLACE "(.)/$" "\\1" rest "${rest}")
        file(REAL_PATH "${rest}" real)
        set_property(GLOBAL PROPERTY "real:${path}" "${real}")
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

# Reads the list of object. Sets source_out to the real path of the file
# compiled, as the launcher noted it, and paths_out to the absolute paths
# read (not yet made real), the source among them. A list that is missing,
# older than its object, or does not name the folder of its compile and the
# file compiled (one that an earlier launcher wrote) describes no current
# compile: source_out is left empty, the object is named in unrecorded and
# removed.
function(read_list object source_out paths_out)
    set(${source_out} "" PARENT_SCOPE)
    set(record "${object}.includes")
    set(problem "")
    if(NOT EXISTS "${record}")
        set(problem "no ${record}")
    elseif(NOT "${record}" IS_NEWER_THAN "${object}")
        set(problem "${record} is older")
    else()
        file(READ "${record}" rule)
        # The folder the compile ran in and the file it compiled, on lines of
        # their own.
        if(rule MATCHES "^# compiled in ([^\n]*)\n# source ([^\n]*)\n")
            set(directory "${CMAKE_MATCH_1}")
            set(source "${CMAKE_MATCH_2}")
            string(LENGTH "${CMAKE_MATCH_0}" skip)
            string(SUBSTRING "${rule}" ${skip} -1 rule)
        else()
            set(problem "${record} names no folder of its compile and file compiled")
        endif()
    endif()
    if(problem)
        list(APPEND unrecorded "${object} (${problem})")
        set(unrecorded "${unrecorded}" PARENT_SCOPE)
        file(REMOVE "${object}")
        return()
    endif()
    # Make syntax: "object: header ...", lines continued by "\"; only the
    # first rule counts (-MP adds an empty rule for each header).
    string(REPLACE "\\\n" " " rule "${rule}")
    string(REGEX REPLACE "\n.*" "" rule "${rule}")
    string(REPLACE "\\ " "<space>" rule "${rule}")
    string(REPLACE "\\#" "#" rule "${rule}")
    string(REPLACE "$$" "$" rule "${rule}")
    # Everything after the target (a regular expression's "^" would match
    # again after each colon).
    string(FIND "${rule}" ":" colon)
    math(EXPR colon "${colon} + 1")
    string(SUBSTRING "${rule}" ${colon} -1 rule)
    string(STRIP "${rule}" rule)
    string(REGEX REPLACE "[ \t\n]+" ";" paths "${rule}")
    list(TRANSFORM paths REPLACE "<space>" " ")
    # A relative path (ccache with CCACHE_BASEDIR writes them) is read from
    # the folder of the compile.
    set(absolute "")
    foreach(path IN LISTS paths)
        cmake_path(IS_ABSOLUTE path is_absolute)
        if(NOT is_absolute)
            set(path "${directory}/${path}")
        endif()
        list(APPEND absolute "${path}")
    endforeach()
    real_path_of("${source}" source)
    set(${source_out} "${source}" PARENT_SCOPE)
    set(${paths_out} "${absolute}" PARENT_SCOPE)
endfunction()

# Sets out to the file that the unit compiling source stands for: a header
# unit's header, else its source; header_out to whether it is a header unit.
function(judged_file source out header_out)
    set(judged "${source}")
    cmake_path(IS_PREFIX header_units "${source}" NORMALIZE header_unit)
    if(header_unit)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${header_units}" OUTPUT_VARIABLE header)
        string(REGEX REPLACE "\\.cpp$" "" header "${header}")
        set(judged "${source_root}/${header}")
    endif()
    set(${out} "${judged}" PARENT_SCOPE)
    set(${header_out} ${header_unit} PARENT_SCOPE)
endfunction()

# Sets out to the files of definitions of folder among paths (real paths),
# but none of the leftovers that QBREF_LEFTOVER_PATTERNS match: what they
# include is in the list of the unit that read paths, judged by folder.
function(definitions_of folder paths out)
    set(found "")
    foreach(path IN LISTS paths)
        if(NOT path MATCHES "${definitions_name}")
            continue()
        endif()
        folder_of("${path}" of generated)
        if(generated OR of STREQUAL "" OR NOT of STREQUAL folder)
            continue()
        endif()
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${source_root}" OUTPUT_VARIABLE relative)
        set(leftover FALSE)
        foreach(pattern IN LISTS QBREF_LEFTOVER_PATTERNS)
            if(relative MATCHES "${pattern}")
                set(leftover TRUE)
            endif()
        endforeach()
        if(NOT leftover)
            list(APPEND found "${path}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A file counts as judged only where a unit compiles it, or, a file of
# definitions, where a unit of its folder reads it: a unit of this target's,
# or of the checked targets it links, which are made first.
set(unrecorded "")
set(linked_objects "")
if(EXISTS "${LINKED_OBJECTS}")
    file(READ "${LINKED_OBJECTS}" linked_objects)
    list(REMOVE_ITEM linked_objects "")
endif()
foreach(object IN LISTS linked_objects)
    read_list("${object}" source paths)
    if(NOT source)
        continue()
    endif()
    judged_file("${source}" judged header_unit)
    set_property(GLOBAL PROPERTY "judged:${judged}" TRUE)
    folder_of("${judged}" folder generated)
    if(NOT generated)
        list(FILTER paths INCLUDE REGEX "${definitions_name}")
        set(reads "")
        foreach(path IN LISTS paths)
            real_path_of("${path}" path)
            list(APPEND reads "${path}")
        endforeach()
        definitions_of("${folder}" "${reads}" definitions)
        foreach(path IN LISTS definitions)
            set_property(GLOBAL PROPERTY "judged:${path}" TRUE)
        endforeach()
    endif()
endforeach()

# Then this target's lists: each unit's file, its folder and the real paths
# it read.
set(units "")
set(strays "")
foreach(object IN LISTS OBJECTS)
    read_list("${object}" source paths)
    if(NOT source)
        continue()
    endif()
    judged_file("${source}" judged header_unit)
    set_property(GLOBAL PROPERTY "judged:${judged}" TRUE)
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
    # The unit's own file is no include; a header that is a link to another
    # file reads that file.
    list(REMOVE_ITEM reads "${source}" "${judged}")
    list(REMOVE_DUPLICATES reads)

    # A source's own moc output (#include "name.moc" in name.cpp, which
    # AUTOMOC writes to <target>_autogen/include/) is the source's.
    if(NOT header_unit)
        cmake_path(GET source STEM LAST_ONLY stem)
        foreach(path IN LISTS reads)
            if(NOT path MATCHES "\\.moc$")
                continue()
            endif()
            cmake_path(GET path FILENAME name)
            cmake_path(GET path PARENT_PATH include)
            cmake_path(GET include FILENAME include_name)
            cmake_path(GET include PARENT_PATH autogen)
            cmake_path(GET autogen FILENAME autogen_name)
            if(name STREQUAL "${stem}.moc" AND include_name MATCHES "^include"
               AND autogen_name STREQUAL "${LAYER}_autogen")
                cmake_path(IS_PREFIX binary_root "${autogen}" NORMALIZE generated)
                if(generated)
                    list(REMOVE_ITEM reads "${path}")
                endif()
            endif()
        endforeach()
    endif()

    # The files of definitions of its folder that it reads are judged with it.
    definitions_of(${folder} "${reads}" definitions)
    foreach(path IN LISTS definitions)
        set_property(GLOBAL PROPERTY "judged:${path}" TRUE)
    endforeach()

    list(LENGTH units index)
    list(APPEND units ${index})
    set(unit_${index}_shown "${judged_shown}")
    set(unit_${index}_folder ${folder})
    set(unit_${index}_reads "${reads}")
    set(unit_${index}_definitions "${definitions}")
    if(header_unit)
        set_property(GLOBAL PROPERTY "reads:${judged}" "${reads}")
    endif()
endforeach()

# Sets out to TRUE when path is in the list of a header among reads other
# than path itself: the unit reads path through that header.
function(read_through_another reads path out)
    foreach(other IN LISTS reads)
        if(NOT other STREQUAL path)
            get_property(other_reads GLOBAL PROPERTY "reads:${other}")
            if(path IN_LIST other_reads)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# Then each unit's reads by its folder. A refused header is put on the unit
# that holds the include: not on one whose list holds it only through another
# header of this target whose own list holds it too; a file of definitions
# of its folder that it reads, not through such a header, is named with it.
# A file that the unit's folder may read must have been judged: compiled on
# its own or, a file of definitions, read by a unit of its folder.
set(offended "")
set(unjudged "")
foreach(index IN LISTS units)
    set(folder ${unit_${index}_folder})
    foreach(header IN LISTS unit_${index}_reads)
        refused(${folder} "${header}" wrong)
        if(NOT wrong)
            folder_of("${header}" of generated)
            if(NOT generated AND of IN_LIST QBREF_LAYER_FOLDER_NAMES)
                get_property(is_judged GLOBAL PROPERTY "judged:${header}")
                if(NOT is_judged)
                    list(APPEND unjudged "${header}")
                    set_property(GLOBAL APPEND PROPERTY "unjudged:${header}" "${unit_${index}_shown}")
                endif()
            endif()
            continue()
        endif()
        read_through_another("${unit_${index}_reads}" "${header}" through)
        if(through)
            set(kind through)
        else()
            set(kind direct)
        endif()
        # The unit's files of definitions that it reads not through another
        # header of this target (whose list would hold the refused one too).
        if(NOT DEFINED unit_${index}_read_in)
            set(read_in "")
            foreach(path IN LISTS unit_${index}_definitions)
                read_through_another("${unit_${index}_reads}" "${path}" through)
                if(NOT through)
                    shown("${path}" path_shown)
                    list(APPEND read_in "${path_shown}")
                endif()
            endforeach()
            if(read_in)
                list(JOIN read_in ", " read_in)
                set(read_in " (itself or in ${read_in}, which it reads)")
            endif()
            set(unit_${index}_read_in "${read_in}")
        endif()
        list(APPEND offended "${header}")
        shown("${header}" header_shown)
        set_property(GLOBAL APPEND PROPERTY "${kind}:${header}"
                     "${unit_${index}_shown} (${folder}/) includes ${header_shown}${unit_${index}_read_in}")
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
    # Each file once, with every unit that reads it.
    list(REMOVE_DUPLICATES unjudged)
    set(listed "")
    foreach(header IN LISTS unjudged)
        get_property(readers GLOBAL PROPERTY "unjudged:${header}")
        list(REMOVE_DUPLICATES readers)
        list(JOIN readers ", " readers)
        shown("${header}" header_shown)
        list(APPEND listed "${header_shown} (read by ${readers})")
    endforeach()
    list(JOIN listed "\n  " listed)
    list(JOIN QBREF_HEADER_EXTENSIONS " ." extensions)
    list(JOIN QBREF_DEFINITIONS_EXTENSIONS " ." definitions)
    string(APPEND problems "Files read that no unit compiles on its own, nor reads as a file of definitions "
           "of its folder (of ${LAYER} or of the checked libraries it links), so that what they include "
           "is not judged:\n  ${listed}\nA file that sources include is a header, named .${extensions}, "
           "or a file of definitions, named .${definitions}, that a header or source of its own folder "
           "reads; not one whose name begins with a dot, nor a merge tool's copy (name_BASE_1234.h). "
           "Listing another file among a target's sources does not compile it (cmake/README.md).\n")
endif()
if(offenders)
    list(REMOVE_DUPLICATES offenders)
    list(JOIN offenders "\n  " listed)
    string(APPEND problems "Includes across the layers:\n  ${listed}\n${QBREF_LAYER_RULES_TEXT}\n")
endif()
if(problems)
    message(FATAL_ERROR "${problems}")
endif()
