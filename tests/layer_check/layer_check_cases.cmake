# The build's include check on a small source tree compiled for real: each
# case writes the tree, compiles its layer's sources and one unit per header
# through the build's compiler launcher (cmake/record_includes.sh), as the
# build does, and runs the check (cmake/CheckLayerIncludes.cmake) on the
# objects. It names what the check must report, or nothing when it must
# pass.
#
# Run with -DCHECK=<the check script> -DRECORDER=<the launcher>
# -DCOMPILER=<a C++ compiler> -DWORK=<a scratch folder>.

cmake_minimum_required(VERSION 3.25)

# The tree: one header and source per folder, each including what it may;
# qt/ a stand-in for Qt's header root; build/ the include roots and a
# generated header.
set(tree_files
    src/content/text.h "#pragma once\n#include <QtCore/qstring.h>\n#include \"content/base.h\"\n"
    src/content/text.cpp "#include \"content/text.h\"\n"
    src/platform/event.h "#pragma once\n#include <QtWidgets/qwidget.h>\n"
    src/platform/event.cpp "#include \"platform/event.h\"\n"
    src/controls/list.h "#pragma once\n#include \"platform/event.h\"\n#include \"content/text.h\"\n"
    src/controls/list.cpp "#include \"list.h\"\n"
    src/reference_window/window.h "#pragma once\n#include \"controls/list.h\"\n"
    src/reference_window/window.cpp "#include \"reference_window/window.h\"\n"
    src/app/app.h "#pragma once\n#include \"reference_window/window.h\"\n#include <QWidget>\n"
    src/app/app.cpp "#include \"app/app.h\"\n"
    src/content/leaf.h "#pragma once\n"
    src/platform/leaf.h "#pragma once\n"
    src/controls/leaf.h "#pragma once\n"
    src/reference_window/leaf.h "#pragma once\n"
    src/app/leaf.h "#pragma once\n"
    qt/QtCore/qstring.h "#pragma once\n"
    qt/QtWidgets/qwidget.h "#pragma once\n#include <QtCore/qstring.h>\n"
    qt/QtWidgets/QWidget "#include \"qwidget.h\"\n"
    build/content/include/content/base.h "#pragma once\n#include <QtCore/qstring.h>\n")
set(tree_links
    content content
    platform platform
    application controls
    application reference_window
    application app)
set(folders_content content)
set(folders_platform platform)
set(folders_application controls reference_window app)
set(qt_dirs qt/QtCore qt qt/QtWidgets)
set(include_dirs_content build/include_roots/content build/content/include qt/QtCore qt)
set(include_dirs_platform build/include_roots/platform ${qt_dirs})
set(include_dirs_application build/include_roots/application build/include_roots/content build/content/include
                             build/include_roots/platform ${qt_dirs})

set(failures "")

# layer_case(<name> LAYER <layer> EXPECT <regex or "">
#            [FILE <path> <text>]... [SOURCE <path>]... [NO_DEPFILE]
#            [STALE] [UNRECORDED])
# FILE replaces or adds a file of the tree; SOURCE adds a source (below the
# tree) to the layer's own. NO_DEPFILE compiles without -MD -MF, as Unix
# Makefiles do with CMAKE_DEPENDS_USE_COMPILER off. STALE makes the first
# object's list older than the object, UNRECORDED deletes it.
function(layer_case name)
    cmake_parse_arguments(PARSE_ARGV 1 case "NO_DEPFILE;STALE;UNRECORDED" "LAYER;EXPECT" "FILE;SOURCE")
    set(dir "${WORK}/${name}")
    file(REMOVE_RECURSE "${dir}")
    foreach(pair_list IN ITEMS tree_files case_FILE)
        set(pairs "${${pair_list}}")
        while(pairs)
            list(POP_FRONT pairs path text)
            file(WRITE "${dir}/${path}" "${text}")
        endwhile()
    endforeach()
    set(links ${tree_links})
    while(links)
        list(POP_FRONT links root folder)
        file(MAKE_DIRECTORY "${dir}/build/include_roots/${root}")
        file(CREATE_LINK "${dir}/src/${folder}" "${dir}/build/include_roots/${root}/${folder}" SYMBOLIC)
    endwhile()

    # The layer's units as the build makes them: its sources, then one unit
    # per header of its folders.
    set(layer ${case_LAYER})
    set(sources "")
    set(headers "")
    foreach(folder IN LISTS folders_${layer})
        file(GLOB_RECURSE found RELATIVE "${dir}/src" "${dir}/src/${folder}/*.cpp")
        list(APPEND sources ${found})
        file(GLOB_RECURSE found RELATIVE "${dir}/src" "${dir}/src/${folder}/*.h")
        list(APPEND headers ${found})
    endforeach()
    list(TRANSFORM sources PREPEND "${dir}/src/")
    foreach(path IN LISTS case_SOURCE)
        list(APPEND sources "${dir}/${path}")
    endforeach()
    foreach(header IN LISTS headers)
        set(unit "${dir}/build/header_units/${header}.cpp")
        file(WRITE "${unit}" "#include \"${dir}/src/${header}\"\n")
        list(APPEND sources "${unit}")
    endforeach()

    set(flags "")
    foreach(include_dir IN LISTS include_dirs_${layer})
        list(APPEND flags "-I${dir}/${include_dir}")
    endforeach()
    # One process per unit, all at once: execute_process runs its commands
    # side by side (as a pipe, which compilers given files do not read).
    set(objects "")
    set(compiles "")
    file(MAKE_DIRECTORY "${dir}/build/objects")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH object "${dir}" "${source}")
        string(REPLACE "/" "_" object "${object}")
        set(object "${dir}/build/objects/${object}.o")
        set(depfile "")
        if(NOT case_NO_DEPFILE)
            set(depfile -MD -MF "${object}.d")
        endif()
        list(APPEND compiles COMMAND sh ${RECORDER} ${COMPILER} ${flags} ${depfile} -c "${source}" -o "${object}")
        list(APPEND objects "${object}")
    endforeach()
    execute_process(${compiles} RESULTS_VARIABLE results ERROR_VARIABLE errors OUTPUT_QUIET)
    list(REMOVE_ITEM results 0)
    if(results)
        list(APPEND failures "${name}: the tree does not compile: ${errors}")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()

    list(GET objects 0 first_object)
    if(case_STALE)
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
        file(TOUCH "${first_object}")
    elseif(case_UNRECORDED)
        file(REMOVE "${first_object}.includes")
    endif()

    execute_process(
        COMMAND ${CMAKE_COMMAND}
                "-DOBJECTS=${objects}"
                -DLAYER=${layer}
                "-DFOLDERS=${folders_${layer}}"
                "-DSOURCE_DIR=${dir}/src"
                "-DBINARY_DIR=${dir}/build"
                "-DQT_HEADERS=${dir}/qt"
                -P ${CHECK}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    string(REGEX REPLACE "\n+" " " said "${output}")
    set(expect "${case_EXPECT}")
    if(expect STREQUAL "" AND NOT result EQUAL 0)
        list(APPEND failures "${name}: refused, should pass: ${said}")
    elseif(NOT expect STREQUAL "" AND result EQUAL 0)
        list(APPEND failures "${name}: passed, should report \"${expect}\"")
    elseif(NOT expect STREQUAL "" AND NOT output MATCHES "${expect}")
        list(APPEND failures "${name}: should report \"${expect}\", said: ${said}")
    elseif((case_STALE OR case_UNRECORDED) AND EXISTS "${first_object}")
        list(APPEND failures "${name}: kept the object whose list is not current")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Each folder includes what it may, through the include roots, beside
# itself and from a generated header; Qt Core for content/, all Qt for the
# others; with the build's dependency file or without.
foreach(layer IN ITEMS content platform application)
    layer_case(allowed_${layer} LAYER ${layer} EXPECT "")
    layer_case(allowed_${layer}_without_depfile LAYER ${layer} EXPECT "" NO_DEPFILE)
endforeach()
# Generated units (moc output, resources) count as the widest folder of
# their library.
layer_case(generated_unit LAYER application EXPECT ""
    FILE build/application_autogen/mocs_compilation.cpp "#include \"../../src/app/app.h\"\n"
    SOURCE build/application_autogen/mocs_compilation.cpp)
layer_case(generated_unit_in_content LAYER content
    EXPECT "build/content/content_autogen/mocs_compilation.cpp \\(content/\\) includes [^ ]*/qt/QtWidgets/qwidget.h"
    FILE build/content/content_autogen/mocs_compilation.cpp "#include <QtWidgets/qwidget.h>\n"
    SOURCE build/content/content_autogen/mocs_compilation.cpp)

# Every folder that a folder may not include, by a header of it that no
# source includes. The header's unit comes after the layer's other units,
# so a check that stops early lets it through.
set(layer_of_content content)
set(layer_of_platform platform)
set(layer_of_controls application)
set(layer_of_reference_window application)
set(layer_of_app application)
foreach(pair IN ITEMS
        content:platform content:controls content:reference_window content:app
        platform:content platform:controls platform:reference_window platform:app
        controls:reference_window controls:app
        reference_window:app)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    layer_case(${from}_to_${to} LAYER ${layer_of_${from}}
        EXPECT "${from}/zz_unused.h \\(${from}/\\) includes ${to}/leaf.h"
        FILE src/${from}/zz_unused.h "#pragma once\n#include \"../${to}/leaf.h\"\n")
endforeach()
layer_case(content_to_qt_widgets LAYER content
    EXPECT "content/text.h \\(content/\\) includes [^ ]*/qt/QtWidgets/qwidget.h"
    FILE src/content/text.h "#pragma once\n#include <QtCore/../QtWidgets/qwidget.h>\n")
layer_case(source_not_first LAYER application
    EXPECT "reference_window/window.cpp \\(reference_window/\\) includes app/app.h"
    FILE src/reference_window/window.cpp "#include \"reference_window/window.h\"\n#include \"reference_window/../app/app.h\"\n")

# However the include is written, the compiler reads it, and so does the
# check: behind a comment, a form feed or a byte-order mark, split by a
# backslash-newline, with old Mac line ends, through a macro, an absolute
# path or a way round through the include root.
string(ASCII 12 form_feed)
string(ASCII 239 187 191 byte_order_mark)
set(spellings
    comment_before "/**/#include \"../app/leaf.h\"\n"
    comment_inside "#/**/include \"../app/leaf.h\"\n"
    form_feed "${form_feed}#include \"../app/leaf.h\"\n"
    spliced "#inc\\\nlude \"../app/leaf.h\"\n"
    carriage_returns "#pragma once\r#include \"../app/leaf.h\"\r"
    byte_order_mark "${byte_order_mark}#include \"../app/leaf.h\"\n"
    macro "#define LEAF_HEADER \"../app/leaf.h\"\n#include LEAF_HEADER\n"
    absolute_path "#include \"${WORK}/spelled_absolute_path/src/app/leaf.h\"\n"
    through_the_root "#include \"platform/../app/leaf.h\"\n")
while(spellings)
    list(POP_FRONT spellings spelling text)
    layer_case(spelled_${spelling} LAYER platform
        EXPECT "platform/event.h \\(platform/\\) includes app/leaf.h"
        FILE src/platform/event.h "${text}")
endwhile()
layer_case(spelled_without_depfile LAYER platform NO_DEPFILE
    EXPECT "platform/event.h \\(platform/\\) includes app/leaf.h"
    FILE src/platform/event.h "/**/#include \"../app/leaf.h\"\n")

# A library builds only sources of its own folders.
layer_case(source_of_another_folder LAYER content
    EXPECT "app/stray.cpp \\(library content holds content/\\)"
    FILE src/app/stray.cpp "#include <QtWidgets/QWidget>\n"
    SOURCE src/app/stray.cpp)

# A list older than its object, or none, is not trusted.
layer_case(stale_list LAYER application STALE
    EXPECT "list.cpp.o \\([^)]*list.cpp.o.includes is older\\)")
layer_case(missing_list LAYER application UNRECORDED
    EXPECT "list.cpp.o \\(no [^)]*list.cpp.o.includes\\)")

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "The include check decides otherwise than the cases:\n  ${listed}")
endif()
