# The build's include check, through the build's own module: a small tree of
# the five layer folders (project/) is configured and built with
# cmake/QbrefLayers.cmake, its include roots, header units, launcher and the
# check before each target is linked; then slips are made in it, a batch at
# a time, and each configure or build must fail and name every file at
# fault, and no other. The tree and its build folder have a space and a "+"
# in their paths. Then the tree is built through a compiler launcher that
# writes the list of the files read as ccache and clang with a sanitizer do
# (compiler_stand_in.cmake), in a build folder inside the tree and in the
# first one, beside it; last come the slips that configuring refuses. The
# builds run as many jobs at once as CMAKE_BUILD_PARALLEL_LEVEL says, else
# two.
#
# Run with -DMODULE=<cmake/QbrefLayers.cmake> -DFIXTURE=<this folder>
# -DWORK=<a scratch folder> -DGENERATOR=<a CMake generator>
# -DCOMPILER=<a C++ compiler> [-DDEPENDS_USE_COMPILER=ON|OFF, for Unix Makefiles]
# [-DNINJA=<the ninja program>, for Ninja].

cmake_minimum_required(VERSION 3.25)

file(REAL_PATH "${FIXTURE}" fixture)
set(source "${WORK}/source tree")
set(build "${WORK}/build+1 tree")
set(qt "${fixture}/qt")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${fixture}/project/" DESTINATION "${source}")

# Without the progress lines of Unix Makefiles, each a process of its own.
set(configure_flags -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
    "-DLAYERS_MODULE=${MODULE}" "-DQT_STAND_IN=${qt}" -DCMAKE_RULE_MESSAGES=OFF)
if(DEFINED DEPENDS_USE_COMPILER)
    list(APPEND configure_flags "-DCMAKE_DEPENDS_USE_COMPILER=${DEPENDS_USE_COMPILER}")
endif()
if(GENERATOR STREQUAL "Ninja")
    if(NINJA)
        list(APPEND configure_flags "-DCMAKE_MAKE_PROGRAM=${NINJA}")
    endif()
    set(keep_going -k 0)
else()
    set(keep_going -k)
endif()

set(failures "")

# step(<name> [NAMES <text>...] [NOT_NAMES <text>...] COMMAND <command>...)
#
# Runs the command. With NAMES it must fail and say each text; without, it
# must succeed. It must say none of the NOT_NAMES texts. Texts are compared
# with runs of white space made one blank, as CMake folds long messages.
# What the command said is kept in <WORK>/<name>.log.
function(step name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NAMES;NOT_NAMES;COMMAND")
    execute_process(COMMAND ${arg_COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(WRITE "${WORK}/${name}.log" "${output}")
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${output}")
    set(wrong "")
    if(arg_NAMES AND result EQUAL 0)
        list(APPEND wrong "succeeded, should fail")
    elseif(NOT arg_NAMES AND NOT result EQUAL 0)
        list(APPEND wrong "failed, should succeed")
    endif()
    foreach(text IN LISTS arg_NAMES)
        string(FIND "${said}" "${text}" at)
        if(at EQUAL -1)
            list(APPEND wrong "does not say \"${text}\"")
        endif()
    endforeach()
    foreach(text IN LISTS arg_NOT_NAMES)
        string(FIND "${said}" "${text}" at)
        if(NOT at EQUAL -1)
            list(APPEND wrong "says \"${text}\", which is not at fault")
        endif()
    endforeach()
    if(wrong)
        # What CMake reported, without the build's progress lines.
        string(FIND "${output}" "CMake Error" at)
        if(at EQUAL -1)
            set(at 0)
        endif()
        string(SUBSTRING "${output}" ${at} 4000 reported)
        list(JOIN wrong "\n    " wrong)
        string(APPEND failures "\n  ${name}:\n    ${wrong}\n  It said (${WORK}/${name}.log):\n${reported}\n")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# put(<path> <text>): a file of the tree (texts hold ";", so one a call).
function(put path text)
    file(WRITE "${source}/${path}" "${text}")
endfunction()

# restore(<path>...): files of the tree as the fixture has them, or gone if
# it has none; written anew, so that the build sees them change.
function(restore)
    foreach(path IN LISTS ARGN)
        file(REMOVE_RECURSE "${source}/${path}")
        if(EXISTS "${fixture}/project/${path}")
            file(READ "${fixture}/project/${path}" text)
            file(WRITE "${source}/${path}" "${text}")
        endif()
    endforeach()
endfunction()

macro(configure name)
    step("${name}" ${ARGN} COMMAND ${CMAKE_COMMAND} -S "${source}" -B "${build}" ${configure_flags} ${slips})
endmacro()
set(jobs 2)
if(NOT "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" STREQUAL "")
    set(jobs "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}")
endif()
macro(build name)
    step("${name}" ${ARGN} COMMAND ${CMAKE_COMMAND} --build "${build}" -j ${jobs} -- ${keep_going})
endmacro()

# The tree as it stands includes only what each folder may: beside itself,
# through the include roots, a generated header and generated units, a
# source's own moc output, Qt Core in content/, all of Qt elsewhere, and a
# class template's members in files of definitions, one of each name, that
# are not valid alone, read at the end of their header (platform/grid.h,
# read by units of platform/ and, through control.h, of controls/).
set(slips "")
configure(clean_configure)
build(clean_build)

# A list that is missing, or older than its object, describes no current
# compile: refused, and its object removed so that the next build makes it
# again. Meanwhile an editor's lock files (.#name.h, dangling links, there
# while a header has unsaved changes) come and go: the build does not
# configure again for them.
file(GLOB_RECURSE event_object "${build}/*/event.cpp.o")
file(GLOB_RECURSE leaf_object "${build}/*/leaf.h.cpp.o")
list(FILTER leaf_object INCLUDE REGEX "/header_units/platform/leaf\\.h\\.cpp\\.o$")
if(NOT event_object OR NOT leaf_object)
    string(APPEND failures "\n  lists_build: no object of platform/event.cpp or platform/leaf.h in ${build}\n")
else()
    set(lock_files "platform/.#leaf.h" "controls/detail/.#parts.hpp")
    foreach(path IN LISTS lock_files)
        file(CREATE_LINK "nobody@host.4242:1734567890" "${source}/${path}" SYMBOLIC)
    endforeach()
    file(REMOVE "${event_object}.includes")
    execute_process(COMMAND touch -d "2000-01-01" "${leaf_object}.includes")
    file(TOUCH "${source}/platform/control.cpp")
    build(lists_build
        NAMES "event.cpp.o (no " "event.cpp.o.includes)" "leaf.h.cpp.o (" "leaf.h.cpp.o.includes is older)"
        NOT_NAMES "GLOB mismatch" "Configuring done")
    foreach(object IN ITEMS "${event_object}" "${leaf_object}")
        if(EXISTS "${object}")
            string(APPEND failures "\n  lists_build: kept ${object}, whose list is missing or older\n")
        endif()
    endforeach()
    restore(${lock_files})
    build(lists_rebuilt NOT_NAMES "GLOB mismatch" "Configuring done")

    # A list that another launcher wrote, one that does not name the file
    # compiled: once the launcher changes, configuring removes the objects
    # with lists, so that the build compiles them again rather than refuse
    # them.
    file(READ "${event_object}.includes" event_list)
    string(REGEX REPLACE "\n# source [^\n]*" "" event_list "${event_list}")
    file(WRITE "${event_object}.includes" "${event_list}")
    file(WRITE "${build}/include_check/launcher.md5" "the hash of another launcher")
    file(TOUCH "${source}/platform/control.cpp")
    configure(launcher_changed_configure)
    build(launcher_changed_build)
endif()

# An editor's or a merge's leftovers stop neither a build (which globs the
# headers again) nor configuring, though they do not compile; nor does a
# file of the layer folders that nothing builds, nor a file of definitions
# that nothing reads. One that a unit reads is refused, whatever its name.
set(leftover "<<<<<<< HEAD\nnot code\n>>>>>>> theirs\n")
set(leftovers content/leaf.h~ "platform/#event.h#" app/app.cpp.orig app/app.cpp.rej controls/list_BACKUP_4242.h
    reference_window/window.LOCAL.4242.h controls/deep/.editor-backup.h app/notes.txt app/extra.cpp)
foreach(path IN LISTS leftovers)
    put("${path}" "${leftover}")
endforeach()
file(CREATE_LINK "nobody@host.4242" "${source}/platform/.#event.h" SYMBOLIC)
file(CREATE_LINK "../app" "${source}/controls/linked" SYMBOLIC)
put(platform/inline/unread.tpp "template <typename T> T Unread<T>::cell() const { return T(); }\n")
build(leftovers_build)
configure(leftovers_configure)
put(platform/event.h.orig "#pragma once\n")
put(platform/control.cpp "#include \"platform/control.h\"\n#include \"event.h.orig\"\n")
put(content/text_BASE_4242.h "#pragma once\n")
put(content/text.cpp "#include \"content/text.h\"\n#include \"content/text_BASE_4242.h\"\n\nint text() { return 1; }\n")
build(leftovers_read_build
    NAMES
        "platform/event.h.orig (read by platform/control.cpp)"
        "content/text_BASE_4242.h (read by content/text.cpp)")
restore(${leftovers} "platform/.#event.h" controls/linked platform/inline platform/event.h.orig
        platform/control.cpp content/text_BASE_4242.h content/text.cpp)

# content/ and platform/. Each refused folder is read by a header that no
# source includes, in a subfolder, and under each of the names a header may
# have; the platform/ headers include app/ however the include is written.
# event.h slips, and control.h, control.cpp and event.cpp, which include it,
# are not named. grid.tpp slips: grid.h, which reads it, is named with its
# files of definitions.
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
    absolute_path "#include \"${source}/app/leaf.h\"\n"
    through_the_root "#include \"platform/../app/leaf.h\"\n")
set(spelled_names "")
while(spellings)
    list(POP_FRONT spellings spelling text)
    file(WRITE "${source}/platform/spelled_${spelling}.h" "${text}")
    list(APPEND spelled_names "platform/spelled_${spelling}.h (platform/) includes app/leaf.h")
endwhile()
put(content/deep/refused.hh "#include \"../../platform/leaf.h\"\n#include \"../../controls/leaf.h\"\n#include \"../../reference_window/leaf.h\"\n#include \"../../app/leaf.h\"\n")
put(content/widgets.hxx "#include <QtWidgets/qwidget.h>\n")
put(platform/deep/refused.hpp "#include \"../../content/leaf.h\"\n#include \"../../controls/leaf.h\"\n#include \"../../reference_window/leaf.h\"\n#include \"../../app/leaf.h\"\n")
put(platform/event.h "#pragma once\n#include <QtWidgets/qwidget.h>\n#include \"../reference_window/leaf.h\"\n\nint event();\n")
put(platform/inline/parts.H "#include \"../../content/leaf.h\"\n")
file(READ "${fixture}/project/platform/grid.tpp" grid_members)
put(platform/grid.tpp "#include \"../content/leaf.h\"\n${grid_members}")
put(platform/generated.in "#include \"${source}/app/leaf.h\"\n")
put(app/stray.cpp "int stray() { return 0; }\n")
file(CREATE_LINK "../app/leaf.h" "${source}/platform/alias.h" SYMBOLIC)
set(slips -DSLIP_STRAY=ON)
configure(lower_layers_configure)
build(lower_layers_build
    NAMES
        "content/deep/refused.hh (content/) includes platform/leaf.h"
        "content/deep/refused.hh (content/) includes controls/leaf.h"
        "content/deep/refused.hh (content/) includes reference_window/leaf.h"
        "content/deep/refused.hh (content/) includes app/leaf.h"
        "content/widgets.hxx (content/) includes ${qt}/QtWidgets/qwidget.h"
        "app/stray.cpp (target content holds content/)"
        "platform/deep/refused.hpp (platform/) includes content/leaf.h"
        "platform/deep/refused.hpp (platform/) includes controls/leaf.h"
        "platform/deep/refused.hpp (platform/) includes reference_window/leaf.h"
        "platform/deep/refused.hpp (platform/) includes app/leaf.h"
        "platform/event.h (platform/) includes reference_window/leaf.h"
        "platform/inline/parts.H (platform/) includes content/leaf.h"
        "platform/grid.h (platform/) includes content/leaf.h (itself or in platform/grid.tpp, platform/grid_rows.inl, platform/grid_columns.ipp, platform/grid_corner.txx, which it reads)"
        "build+1 tree/platform/generated.cpp (platform/) includes app/leaf.h"
        "platform/alias.h (platform/) includes app/leaf.h"
        ${spelled_names}
    NOT_NAMES
        "platform/control.h (platform/)"
        "platform/control.cpp (platform/)"
        "platform/event.cpp (platform/)"
        "platform/grid.tpp (read by"
        "platform/grid.tpp:"
        "content/text.h (content/)"
        "content/text.cpp (content/)")
restore(content/deep content/widgets.hxx platform/deep platform/event.h platform/inline platform/grid.tpp
        platform/generated.in app/stray.cpp platform/alias.h)
file(GLOB spelled "${source}/platform/spelled_*.h")
file(REMOVE ${spelled})

# The application's folders. app/leaf.h and app/app.h are read by app/
# sources before the refused units read them: a refusal holds for a folder.
# A file of ours whose name begins with a dot has no unit of its own, a
# file listed among content's sources that is no source nor header is
# compiled by none, and a file of definitions of platform/ that only
# controls/ reads is judged by none; one that a unit reads is refused as
# such, though the reader's folder may use all it includes, and named once
# with all its readers. A source that reads its own moc output slips in the
# same source; another source's moc output is app/'s. A controls/ source
# reaches platform/ through the include root of content/
# (content/../platform/), which it may: the ".." leaves the folder the
# root's link points at. (Make takes such a path for a file that is missing
# and compiles the source at every build, so that only this batch has it.)
put(controls/deep/refused.h "#include \"../../reference_window/leaf.h\"\n#include \"../../app/leaf.h\"\n")
put(controls/deep/for_a_test.h++ "#include \"../../app/leaf.h\"\n")
put(platform/inline/for_controls.inl "#include \"../leaf.h\"\n")
put(reference_window/refused.h "#include \"../app/leaf.h\"\n")
put(reference_window/window.cpp "#include \"reference_window/window.h\"\n#include \"reference_window/../app/app.h\"\n#include \"list.moc\"\n#include \"content/widgets.inc\"\n\nint window() { return list(); }\n")
put(controls/.hidden.inl "#include \"../content/leaf.h\"\n")
put(content/widgets.inc "#include <QWidget>\n#include \"platform/leaf.h\"\n")
put(controls/list.cpp "#include \"controls/list.h\"\n#include \"content/../platform/control.h\"\n#include \".hidden.inl\"\n#include \"content/widgets.inc\"\n#include \"platform/inline/for_controls.inl\"\n#include \"../app/leaf.h\"\n\nint list() { return event() + text(); }\n\n#include \"list.moc\"\n")
set(slips -DSLIP_STRAY=OFF -DSLIP_LISTED_INC=ON)
configure(application_configure)
build(application_build
    NAMES
        "controls/deep/refused.h (controls/) includes reference_window/leaf.h"
        "controls/deep/refused.h (controls/) includes app/leaf.h"
        "controls/deep/for_a_test.h++ (controls/) includes app/leaf.h"
        "reference_window/refused.h (reference_window/) includes app/leaf.h"
        "reference_window/window.cpp (reference_window/) includes app/app.h"
        "reference_window/window.cpp (reference_window/) includes build+1 tree/application_autogen/include/list.moc"
        "controls/.hidden.inl (read by controls/list.cpp)"
        "content/widgets.inc (read by controls/list.cpp, reference_window/window.cpp)"
        "platform/inline/for_controls.inl (read by controls/list.cpp)"
        "controls/list.cpp (controls/) includes app/leaf.h"
    NOT_NAMES
        "app/app.cpp (app/)"
        "controls/list.cpp (controls/) includes build+1 tree"
        "controls/list.cpp (controls/) includes platform"
        "controls/list.cpp (controls/) includes ${qt}")
restore(controls/deep reference_window/refused.h reference_window/window.cpp controls/.hidden.inl
        content/widgets.inc platform/inline controls/list.cpp)

# Lists as ccache writes them with CCACHE_BASEDIR, with relative paths: each
# is read from the folder its compile ran in (Ninja compiles in the build
# root, Unix Makefiles in the target's folder); and as clang with a sanitizer
# writes them, its ignore-list named ahead of the source, which is free to
# all: the file each unit compiles is the one the launcher was given, not
# the first of its list. Built inside the tree, a platform/ header reaches
# content/ through the include root (not through grid.tpp, which it reads
# through grid.h), and another includes app/ by an absolute path that the
# launcher makes relative. Then the main build folder, beside the tree, is
# configured with the launcher too, and the same slips, compiled again
# through it, are named through paths that climb out of the build folder
# into "source tree".
set(launcher "${WORK}/compiler stand-in")
file(WRITE "${launcher}" "#!/bin/sh\nexec '${CMAKE_COMMAND}' -P '${fixture}/compiler_stand_in.cmake' -- \"$@\"\n")
file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{SANITIZER_IGNORELIST} "${WORK}/sanitizer ignorelist.txt")
file(WRITE "$ENV{SANITIZER_IGNORELIST}" "src:*/no such file.cpp\n")
set(slips "-DCMAKE_CXX_COMPILER_LAUNCHER=${launcher}" -DSLIP_LISTED_INC=OFF)
set(ENV{CCACHE_BASEDIR} "${source}")
set(build "${source}/build")
configure(stand_in_inside_configure)
build(stand_in_inside_build)
file(GLOB_RECURSE event_list "${build}/*/event.cpp.o.includes")
if(event_list)
    file(READ "${event_list}" event_list)
endif()
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" work_pattern "${WORK}")
if(NOT event_list MATCHES ": ${work_pattern}/sanitizer\\\\ ignorelist\\.txt (\\.\\./)+platform/event\\.cpp"
   OR event_list MATCHES "source\\\\ tree/platform")
    string(APPEND failures "\n  stand_in_inside_build: the launcher left no relative path, or no ignore-list "
                           "ahead of the source:\n${event_list}\n")
endif()
# The slips, a platform/ header into content/ through the include root and
# another into app/ by an absolute path that the launcher makes relative.
macro(put_stand_in_slips)
    put(platform/control.h "#pragma once\n#include \"platform/event.h\"\n#include \"platform/grid.h\"\n#include \"platform/../content/leaf.h\"\n")
    put(platform/absolute.h "#include \"${source}/app/leaf.h\"\n")
endmacro()
set(stand_in_names
    NAMES
        "platform/control.h (platform/) includes content/leaf.h"
        "platform/absolute.h (platform/) includes app/leaf.h"
    NOT_NAMES
        "platform/control.cpp (platform/)"
        "content/leaf.h (itself or in platform/grid.tpp"
        "ignorelist"
        "Sources outside")
put_stand_in_slips()
build(stand_in_inside_slip_build ${stand_in_names})
restore(platform/control.h platform/absolute.h)
set(ENV{CCACHE_BASEDIR} "${WORK}")
set(build "${WORK}/build+1 tree")
configure(stand_in_beside_configure)
put_stand_in_slips()
build(stand_in_beside_slip_build ${stand_in_names})
file(GLOB_RECURSE control_list "${build}/*/control.h.cpp.o.includes")
if(control_list)
    file(READ "${control_list}" control_list)
endif()
if(NOT control_list MATCHES " (\\.\\./)+source\\\\ tree/platform/control\\.h ")
    string(APPEND failures "\n  stand_in_beside_slip_build: no path from the build folder into the tree:\n${control_list}\n")
endif()
restore(platform/control.h platform/absolute.h)
unset(ENV{CCACHE_BASEDIR})
unset(ENV{SANITIZER_IGNORELIST})

# What the check cannot judge is refused when configuring: a unity build or
# precompiled headers on a checked target, its own or a linked library's
# (linked through a generator expression too), and a folder that no checked
# target holds.
set(slips -DCMAKE_UNITY_BUILD=ON -DSLIP_PCH=ON -DSLIP_UNCHECKED=ON)
configure(unjudged_configure
    NAMES
        "content is a unity build"
        "application is a unity build"
        "program is a unity build"
        "application has precompiled headers (PRECOMPILE_HEADERS)"
        "application has precompiled headers (INTERFACE_PRECOMPILE_HEADERS of content)"
        "program has precompiled headers (INTERFACE_PRECOMPILE_HEADERS of fixture::pch)"
        "platform/ is held by no target whose includes are checked")

# The configure-time probe compiles with the flags the build gives every
# compile, the build type's too: a flag that leaves the headers of system
# folders (Qt's) out of the list is refused there.
set(slips -DCMAKE_UNITY_BUILD=OFF -DSLIP_PCH=OFF -DSLIP_UNCHECKED=OFF -DCMAKE_CXX_FLAGS=-MMD)
configure(flags_configure
    NAMES "With the flags \"-MMD\" (CMAKE_CXX_FLAGS)" "leaves out a header of a system folder")
set(slips -DCMAKE_CXX_FLAGS= -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-MMD)
configure(build_type_flags_configure
    NAMES "With the flags \"-MMD\" (CMAKE_CXX_FLAGS and CMAKE_CXX_FLAGS_DEBUG)"
          "leaves out a header of a system folder")

# A build folder that is the source tree, or lies in a layer folder, would
# make the check take sources for generated files.
set(build "${source}")
set(slips "")
configure(in_source_configure NAMES "The build folder ${source} is or holds the source tree")
set(build "${source}/platform/build")
configure(in_layer_configure NAMES "The build folder ${source}/platform/build lies in platform/")

if(failures)
    message(FATAL_ERROR "The include check decides otherwise than the cases:${failures}")
endif()
