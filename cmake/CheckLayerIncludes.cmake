# Fails when a translation unit of a layer resolved a header of a folder
# that its layer may not include, however the include was spelled: it reads
# the compiler's dependency file of each object (the object's path + ".d")
# and compares real paths.
#
#   content/           content/ and Qt Core; no other Qt module
#   platform/          platform/ and Qt
#   controls/          controls/, platform/, content/ and Qt
#   reference_window/  reference_window/ and what controls/ may include
#   app/               app/ and what reference_window/ may include
#
# A unit the build generated (moc) counts as its target's widest folder.
# Headers outside the source tree and Qt (the C++ and C libraries) are free.
#
# Run by the build with -DOBJECTS=<list> -DLAYER=<target> -DSOURCE_DIR=<dir>
# -DBINARY_DIR=<dir> -DQT_HEADERS=<Qt's header root> -DSTAMP=<file>.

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

# The folder of ours that a real path lies in: the first folder below the
# source tree, or for a generated file the layer whose build folder holds it
# (content/ or platform/, else the application's); empty for anything else.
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

set(offenders "")
set(checked 0)
foreach(object IN LISTS OBJECTS)
    if(NOT EXISTS "${object}.d")
        message(FATAL_ERROR "${object}.d is missing: the include check needs the compiler's dependency files "
                            "(GCC or Clang, with the Makefile or Ninja generator)")
    endif()
    file(READ "${object}.d" rule)
    # Make syntax: "object: source header ...", lines continued by "\".
    string(REPLACE "\\\n" " " rule "${rule}")
    string(REPLACE "\\ " "<space>" rule "${rule}")
    string(REGEX REPLACE "^[^:]*:[ \t]*" "" rule "${rule}")
    string(STRIP "${rule}" rule)
    string(REGEX REPLACE "[ \t\n]+" ";" paths "${rule}")
    list(TRANSFORM paths REPLACE "<space>" " ")
    list(POP_FRONT paths source)

    real_path_of("${source}" source)
    folder_of("${source}" unit)
    cmake_path(IS_PREFIX binary_root "${source}" NORMALIZE generated)
    if(generated OR NOT DEFINED allowed_${unit})
        set(unit ${widest_${LAYER}})
    endif()
    set(allowed ${allowed_${unit}})

    foreach(header IN LISTS paths)
        real_path_of("${header}" header)
        folder_of("${header}" folder)
        set(wrong FALSE)
        if(folder)
            if(NOT folder IN_LIST allowed)
                set(wrong TRUE)
            endif()
        elseif(unit STREQUAL "content")
            cmake_path(IS_PREFIX qt_root "${header}" NORMALIZE from_qt)
            if(from_qt)
                cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${qt_root}" OUTPUT_VARIABLE relative)
                if(NOT relative MATCHES "^QtCore/")
                    set(wrong TRUE)
                endif()
            endif()
        endif()
        if(wrong)
            list(APPEND offenders "${source} (${unit}/) includes ${header}")
        endif()
    endforeach()
    math(EXPR checked "${checked} + 1")
endforeach()

if(offenders)
    list(REMOVE_DUPLICATES offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "Includes across the layers:\n  ${listed}\n"
                        "content/ may include content/ and Qt Core; platform/ only platform/; controls/ platform/ "
                        "and content/; reference_window/ also controls/; app/ also reference_window/.")
endif()
file(TOUCH "${STAMP}")
