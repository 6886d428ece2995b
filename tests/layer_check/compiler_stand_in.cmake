# A compiler launcher that stands in for what changes the list of the files
# a compile read (the dependency file, -MF) in a user's build:
# - ccache with CCACHE_BASEDIR set: every path under that folder is made
#   relative to the folder the compile runs in, on the command line and in
#   the list, so that checkouts in different places share a cache;
# - clang with a sanitizer: the list names its ignore-list
#   ($ENV{SANITIZER_IGNORELIST}, a file outside the source and build trees)
#   ahead of the source;
# - -MP among the flags: the list ends in an empty rule for each header.
#
# Run as cmake -P compiler_stand_in.cmake -- <compiler> <arguments>...

cmake_minimum_required(VERSION 3.25)

file(REAL_PATH "$ENV{CCACHE_BASEDIR}" base)
file(REAL_PATH "." here)
cmake_path(RELATIVE_PATH base BASE_DIRECTORY "${here}" OUTPUT_VARIABLE base_from_here)
string(REGEX REPLACE "/$" "" base_from_here "${base_from_here}")

set(command "")
set(depfile "")
set(previous "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 4 ${last})
    set(argument "${CMAKE_ARGV${index}}")
    if(argument MATCHES "^(-I|-isystem|-iquote|)(/.*)$")
        set(flag "${CMAKE_MATCH_1}")
        set(path "${CMAKE_MATCH_2}")
        cmake_path(IS_PREFIX base "${path}" NORMALIZE under_base)
        if(under_base)
            cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${here}")
            set(argument "${flag}${path}")
        endif()
    endif()
    if(previous STREQUAL "-MF")
        set(depfile "${argument}")
    endif()
    list(APPEND command "${argument}")
    set(previous "${argument}")
endforeach()

execute_process(COMMAND ${command} -MP RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The compiler failed (${result})")
endif()

# In the list, paths are written as make reads them: a blank in a name is
# "\ ".
if(depfile)
    file(READ "${depfile}" rule)
    string(REPLACE " " "\\ " escaped_base "${base}")
    string(REPLACE " " "\\ " escaped_relative "${base_from_here}")
    string(REPLACE "\\" "\\\\" escaped_relative "${escaped_relative}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${escaped_base}")
    string(REGEX REPLACE "(^|[ \t\n:])${pattern}/" "\\1${escaped_relative}/" rule "${rule}")
    # The ignore-list goes right after the first rule's target.
    string(REPLACE " " "\\ " ignorelist "$ENV{SANITIZER_IGNORELIST}")
    string(FIND "${rule}" ":" colon)
    math(EXPR colon "${colon} + 1")
    string(SUBSTRING "${rule}" 0 ${colon} target)
    string(SUBSTRING "${rule}" ${colon} -1 rule)
    set(rule "${target} ${ignorelist}${rule}")
    file(WRITE "${depfile}" "${rule}")
endif()
