# The build's include check (cmake/CheckLayerIncludes.cmake) on a small
# source tree and hand-made dependency lists, one case per rule. Each case
# runs the check on a fresh copy of the tree and names what it must report,
# or nothing when it must pass.
#
# Run with -DCHECK=<the check script> -DWORK=<a scratch folder>.

cmake_minimum_required(VERSION 3.25)

# The tree: src/ one header per folder, each including what it may; qt/ a
# stand-in for Qt's header root; build/ the include roots and moc output.
set(tree_files
    src/content/text.h "#include <QtCore/qstring.h>\n"
    src/content/text.cpp ""
    src/platform/event.h "#include <QtWidgets/qwidget.h>\n"
    src/platform/event.cpp ""
    src/controls/list.h "#include \"platform/event.h\"\n#include \"content/text.h\"\n"
    src/controls/list.cpp ""
    src/controls/widget.h "#include \"list.h\"\n"
    src/reference_window/window.h "#include \"controls/list.h\"\n"
    src/reference_window/window.cpp ""
    src/app/app.h "#include \"reference_window/window.h\"\n#include <QWidget>\n"
    src/app/app.cpp ""
    qt/QtCore/qstring.h ""
    qt/QtWidgets/qwidget.h ""
    qt/QtWidgets/QWidget "#include \"qwidget.h\"\n"
    build/content/include/content/base.h "#include <QtCore/qstring.h>\n"
    build/application_autogen/ABC/moc_widget.cpp "#include <memory>\n#include \"../../../src/controls/widget.h\"\n"
    build/application_autogen/mocs_compilation.cpp "#include \"ABC/moc_widget.cpp\"\n")
set(tree_links
    content content
    platform platform
    application controls
    application reference_window
    application app)
set(qt_dirs qt/QtCore qt qt/QtWidgets)
set(include_dirs_content build/include_roots/content build/content/include qt/QtCore qt)
set(include_dirs_platform build/include_roots/platform ${qt_dirs})
set(include_dirs_application build/include_roots/application build/include_roots/content build/content/include
                             build/include_roots/platform ${qt_dirs})

# The headers each folder's source resolves when all is well.
set(content_unit src/content/text.cpp build/include_roots/content/content/text.h qt/QtCore/qstring.h)
set(controls_unit src/controls/list.cpp build/include_roots/application/controls/list.h
                  build/include_roots/platform/platform/event.h build/include_roots/content/content/text.h
                  qt/QtCore/qstring.h qt/QtWidgets/qwidget.h)
set(window_unit src/reference_window/window.cpp build/include_roots/application/reference_window/window.h
                src/reference_window/../controls/list.h build/include_roots/platform/platform/event.h
                build/include_roots/content/content/text.h qt/QtCore/qstring.h qt/QtWidgets/qwidget.h)
set(mocs_unit build/application_autogen/mocs_compilation.cpp build/application_autogen/ABC/moc_widget.cpp
              src/controls/widget.h src/controls/list.h src/platform/event.h src/content/text.h
              qt/QtCore/qstring.h qt/QtWidgets/qwidget.h)

set(failures "")

# layer_case(<name> LAYER <layer> EXPECT <regex or "">
#            [UNIT <source> <header>...]... [FILE <path> <text>]...
#            [STALE] [UNRECORDED])
# Units list the paths (below the tree) that the compiler resolved; FILE
# replaces or adds a file of the tree. STALE makes the first unit's list
# older than its object, UNRECORDED leaves it out.
function(layer_case name)
    set(units "")
    set(files "")
    set(stale FALSE)
    set(unrecorded FALSE)
    set(expect "")
    set(mode "")
    foreach(arg IN LISTS ARGN)
        if(mode STREQUAL "layer")
            set(layer ${arg})
            set(mode "")
        elseif(mode STREQUAL "expect")
            set(expect "${arg}")
            set(mode "")
        elseif(mode MATCHES "^file")
            list(APPEND files "${arg}")
            set(mode "${mode}+")
            if(mode STREQUAL "file++")
                set(mode "")
            endif()
        elseif(arg STREQUAL "LAYER")
            set(mode layer)
        elseif(arg STREQUAL "EXPECT")
            set(mode expect)
        elseif(arg STREQUAL "FILE")
            set(mode file)
        elseif(arg STREQUAL "STALE")
            set(stale TRUE)
        elseif(arg STREQUAL "UNRECORDED")
            set(unrecorded TRUE)
        elseif(arg STREQUAL "UNIT")
            list(APPEND units "")
        else()
            # Units are kept as one list entry each, their paths joined by ",".
            list(POP_BACK units unit)
            if(unit)
                string(APPEND unit ",")
            endif()
            list(APPEND units "${unit}${arg}")
        endif()
    endforeach()

    set(dir "${WORK}/${name}")
    file(REMOVE_RECURSE "${dir}")
    foreach(pair_list IN ITEMS tree_files files)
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

    set(objects "")
    set(first TRUE)
    foreach(unit IN LISTS units)
        string(REPLACE "," ";" paths "${unit}")
        list(TRANSFORM paths PREPEND "${dir}/")
        list(GET paths 0 source)
        cmake_path(GET source FILENAME object)
        set(object "${dir}/build/objects/${object}.o")
        list(APPEND objects "${object}")
        list(JOIN paths " \\\n " rule)
        if(first AND stale)
            file(WRITE "${object}.includes" "${object}: ${rule}\n")
            execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
            file(WRITE "${object}" "")
        else()
            file(WRITE "${object}" "")
            if(NOT (first AND unrecorded))
                file(WRITE "${object}.includes" "${object}: ${rule}\n")
            endif()
        endif()
        set(first FALSE)
    endforeach()

    list(GET objects 0 first_object)
    set(include_dirs ${include_dirs_${layer}})
    list(TRANSFORM include_dirs PREPEND "${dir}/")
    execute_process(
        COMMAND ${CMAKE_COMMAND}
                "-DOBJECTS=${objects}"
                -DLAYER=${layer}
                "-DSOURCE_DIR=${dir}/src"
                "-DBINARY_DIR=${dir}/build"
                "-DQT_HEADERS=${dir}/qt"
                "-DINCLUDE_DIRS=${include_dirs}"
                -P ${CHECK}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    string(REGEX REPLACE "\n+" " " said "${output}")
    if(expect STREQUAL "" AND NOT result EQUAL 0)
        list(APPEND failures "${name}: refused, should pass: ${said}")
    elseif(NOT expect STREQUAL "" AND result EQUAL 0)
        list(APPEND failures "${name}: passed, should report \"${expect}\"")
    elseif(NOT expect STREQUAL "" AND NOT output MATCHES "${expect}")
        list(APPEND failures "${name}: should report \"${expect}\", said: ${said}")
    elseif((stale OR unrecorded) AND EXISTS "${first_object}")
        list(APPEND failures "${name}: kept the object whose list is not current")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Each folder includes what it may, through the include roots, beside
# itself, and from generated files; Qt Core for content/, all Qt for others.
layer_case(allowed_content LAYER content EXPECT ""
    UNIT ${content_unit} build/content/include/content/base.h)
layer_case(allowed_application LAYER application EXPECT ""
    UNIT ${controls_unit}
    UNIT ${window_unit}
    UNIT src/app/app.cpp build/include_roots/application/app/app.h build/include_roots/application/reference_window/window.h
         build/include_roots/application/controls/list.h src/platform/event.h src/content/text.h qt/QtWidgets/QWidget
         qt/QtWidgets/qwidget.h
    UNIT ${mocs_unit})

# A unit resolving a header of a folder that its own may not include,
# however the path was written.
layer_case(content_unit_to_platform LAYER content
    EXPECT "content/text.cpp \\(content/\\) includes platform/event.h"
    UNIT ${content_unit} build/include_roots/content/content/../platform/event.h)
layer_case(content_unit_to_qt_widgets LAYER content
    EXPECT "content/text.cpp \\(content/\\) includes [^ ]*/qt/QtWidgets/qwidget.h"
    UNIT ${content_unit} qt/QtWidgets/qwidget.h)
layer_case(controls_unit_to_reference_window LAYER application
    EXPECT "controls/list.cpp \\(controls/\\) includes reference_window/window.h"
    UNIT ${controls_unit} src/controls/../reference_window/window.h)

# A header is judged by its own folder, whichever unit reached it.
layer_case(controls_header_to_reference_window LAYER application
    EXPECT "controls/list.h \\(controls/\\) includes reference_window/window.h as \"../reference_window/window.h\""
    FILE src/controls/list.h "#include \"platform/event.h\"\n  #  include \"../reference_window/window.h\"\n"
    UNIT ${window_unit})
layer_case(content_header_to_platform LAYER application
    EXPECT "content/text.h \\(content/\\) includes platform/event.h as \"content/../platform/event.h\""
    FILE src/content/text.h "#include <content/../platform/event.h>\n"
    UNIT ${controls_unit})
layer_case(content_header_to_qt_widgets LAYER application
    EXPECT "content/text.h \\(content/\\) includes [^ ]*/qt/QtWidgets/QWidget as \"QWidget\""
    FILE src/content/text.h "#include <QWidget>\n"
    UNIT ${controls_unit} qt/QtWidgets/QWidget)
layer_case(include_through_macro LAYER application
    EXPECT "controls/list.h \\(controls/\\) includes through a macro, which cannot be checked: #include LIST_ITEM"
    FILE src/controls/list.h "#include LIST_ITEM\n"
    UNIT ${controls_unit})

# moc output counts as the folder of the header it was made from, alone
# and among the others of the target.
layer_case(moc_unit LAYER application
    EXPECT "build/application_autogen/ABC/moc_widget.cpp \\(controls/\\) includes app/app.h"
    UNIT build/application_autogen/ABC/moc_widget.cpp src/controls/widget.h src/controls/list.h src/app/app.h)
layer_case(moc_among_mocs LAYER application
    EXPECT "moc_widget.cpp \\(controls/\\) includes app/app.h as \"../../../src/app/app.h\""
    FILE build/application_autogen/ABC/moc_widget.cpp
         "#include \"../../../src/controls/widget.h\"\n#include \"../../../src/app/app.h\"\n"
    UNIT ${mocs_unit} src/app/app.h)

# A list older than its object, or none, is not trusted.
layer_case(stale_list LAYER application EXPECT "list.cpp.o \\([^)]*list.cpp.o.includes is older\\)"
    STALE UNIT ${controls_unit} UNIT ${window_unit})
layer_case(missing_list LAYER application EXPECT "list.cpp.o \\(no [^)]*list.cpp.o.includes\\)"
    UNRECORDED UNIT ${controls_unit} UNIT ${window_unit})

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "The include check decides otherwise than the cases:\n  ${listed}")
endif()
