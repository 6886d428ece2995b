# Fails when a file of a layer includes a folder that the file's own folder
# may not include, however the include was spelled:
#
#   content/           content/ and Qt Core; no other Qt module
#   platform/          platform/ and Qt
#   controls/          controls/, platform/, content/ and Qt
#   reference_window/  reference_window/ and what controls/ may include
#   app/               app/ and what reference_window/ may include
#
# It looks twice, since neither look sees everything:
# - Each translation unit: every header the compiler resolved for it must be
#   allowed to the unit's folder. The compiler's list (<object>.includes,
#   kept by cmake/record_includes.sh) is what really happened, macros and
#   #if included, but it is flat: it does not say which file included which.
# - Each header of ours in those lists: its own include lines, resolved along
#   the layer's include path as the compiler does, must be allowed to the
#   folder the header stands in, whichever unit reached it. This is stricter
#   than the compiler where it cannot be exact: lines inside comments or
#   disabled #if blocks count, and an include through a macro is refused.
#
# Paths are compared real. A generated file counts as its origin: moc's
# moc_x.cpp as the folder of x.h, which it includes; any other as the
# widest folder of the layer whose build folder holds it (content/,
# platform/, else app/). Headers outside the source and build
# trees other than Qt's (the C and C++ libraries) are free.
#
# A list older than its object describes an earlier compile and is refused.
# The object is removed with it, so that the next build compiles it again.
#
# Run by the build with -DOBJECTS=<objects> -DLAYER=<target>
# -DSOURCE_DIR=<dir> -DBINARY_DIR=<dir> -DQT_HEADERS=<Qt's header root>
# -DINCLUDE_DIRS=<the layer's include path, in the compiler's order>; the
# build also passes -DCHECK_HASH=<this file's hash>, which is not read here.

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
list(REMOVE_DUPLICATES INCLUDE_DIRS)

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
    foreach(root IN ITEMS source_root binary_root)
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

# The files that the include lines of a file of ours name, resolved as the
# compiler would: a quoted name first beside the file, then along the
# include path. Each entry is "<real path>|<name as written>"; a name that
# no folder holds is left out (a guarded optional include), one written
# through a macro comes back as "|<the line>".
function(includes_of file out)
    get_property(known GLOBAL PROPERTY "includes:${file}" SET)
    if(NOT known)
        set(text "")
        if(EXISTS "${file}")
            file(READ "${file}" text)
        endif()
        string(REPLACE "\\\n" "" text "${text}")
        # No list syntax may leak out of the text.
        string(REGEX REPLACE "[][;]" " " text "${text}")
        string(REGEX MATCHALL "(^|\n)[ \t]*(#|%:)[ \t]*(include_next|include|import)[^\n]*" lines "${text}")
        cmake_path(GET file PARENT_PATH beside)
        set(found "")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^\n?[ \t]*(#|%:)[ \t]*(include_next|include|import)[ \t]*" "" rest "${line}")
            if(rest MATCHES "^\"([^\"]*)\"")
                set(dirs "${beside}" ${INCLUDE_DIRS})
            elseif(rest MATCHES "^<([^>]*)>")
                set(dirs ${INCLUDE_DIRS})
            else()
                string(STRIP "${line}" line)
                list(APPEND found "|${line}")
                continue()
            endif()
            set(name "${CMAKE_MATCH_1}")
            if(IS_ABSOLUTE "${name}")
                set(dirs "")
                set(candidates "${name}")
            else()
                list(TRANSFORM dirs APPEND "/${name}" OUTPUT_VARIABLE candidates)
            endif()
            foreach(candidate IN LISTS candidates)
                if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
                    real_path_of("${candidate}" real)
                    list(APPEND found "${real}|${name}")
                    break()
                endif()
            endforeach()
        endforeach()
        set_property(GLOBAL PROPERTY "includes:${file}" "${found}")
    endif()
    get_property(found GLOBAL PROPERTY "includes:${file}")
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The folder of ours that a real path counts as: the first folder below the
# source tree, or for a generated file its origin (see the top); empty for
# anything else.
function(folder_of path out)
    set(folder "")
    cmake_path(IS_PREFIX binary_root "${path}" NORMALIZE generated)
    cmake_path(IS_PREFIX source_root "${path}" NORMALIZE ours)
    if(generated)
        cmake_path(GET path FILENAME name)
        if(name MATCHES "^moc_.*\\.cpp$|\\.moc$")
            includes_of("${path}" included)
            foreach(entry IN LISTS included)
                string(REGEX REPLACE "\\|.*" "" origin "${entry}")
                cmake_path(IS_PREFIX source_root "${origin}" NORMALIZE from_source)
                if(from_source)
                    folder_of("${origin}" folder)
                    break()
                endif()
            endforeach()
        endif()
        if(NOT folder)
            cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${binary_root}" OUTPUT_VARIABLE relative)
            string(REGEX REPLACE "/.*" "" first "${relative}")
            if(first STREQUAL "content" OR first STREQUAL "platform")
                set(folder ${first})
            else()
                set(folder app)
            endif()
        endif()
    elseif(ours)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${source_root}" OUTPUT_VARIABLE relative)
        string(REGEX REPLACE "/.*" "" folder "${relative}")
    endif()
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Sets out to TRUE when a file of folder may not include header (a real
# path); folder is one of ours. Remembered, as real_path_of.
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

# A folder of ours, or for a file in none of them (which a layer should not
# have) the widest of the layer.
function(judged_as path out)
    folder_of("${path}" folder)
    if(NOT DEFINED allowed_${folder})
        set(folder ${widest_${LAYER}})
    endif()
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

set(offenders "")
set(unrecorded "")
set(headers "")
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
    judged_as("${source}" unit)
    foreach(header IN LISTS paths)
        real_path_of("${header}" header)
        refused(${unit} "${header}" wrong)
        if(wrong)
            shown("${source}" source_shown)
            shown("${header}" header_shown)
            list(APPEND offenders "${source_shown} (${unit}/) includes ${header_shown}")
        endif()
        get_property(seen GLOBAL PROPERTY "seen:${header}" SET)
        if(NOT seen)
            set_property(GLOBAL PROPERTY "seen:${header}" TRUE)
            cmake_path(IS_PREFIX source_root "${header}" NORMALIZE in_source)
            cmake_path(IS_PREFIX binary_root "${header}" NORMALIZE in_build)
            if(in_source OR in_build)
                list(APPEND headers "${header}")
            endif()
        endif()
    endforeach()
endforeach()

foreach(header IN LISTS headers)
    judged_as("${header}" folder)
    includes_of("${header}" included)
    foreach(entry IN LISTS included)
        string(REGEX MATCH "^([^|]*)\\|(.*)$" entry "${entry}")
        set(target "${CMAKE_MATCH_1}")
        set(written "${CMAKE_MATCH_2}")
        shown("${header}" header_shown)
        if(NOT target)
            list(APPEND offenders "${header_shown} (${folder}/) includes through a macro, which cannot be checked: ${written}")
            continue()
        endif()
        refused(${folder} "${target}" wrong)
        if(wrong)
            shown("${target}" target_shown)
            list(APPEND offenders "${header_shown} (${folder}/) includes ${target_shown} as \"${written}\"")
        endif()
    endforeach()
endforeach()

set(problems "")
if(unrecorded)
    list(JOIN unrecorded "\n  " listed)
    string(APPEND problems "No current list of the headers that the compiler resolved for:\n  ${listed}\n"
           "Each object was removed so that the next build compiles it again "
           "(the compiler's launcher keeps the list, cmake/record_includes.sh).\n")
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
