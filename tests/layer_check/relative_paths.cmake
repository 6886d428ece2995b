# A compiler launcher that stands in for ccache with CCACHE_BASEDIR set: it
# makes every path under that folder relative to the folder the compile runs
# in, on the command line and in the dependency file the compiler writes
# (-MF), as ccache does so that checkouts in different places share a cache.
#
# Run as cmake -P relative_paths.cmake -- <compiler> <arguments>...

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

execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The compiler failed (${result})")
endif()

# In the dependency file, paths are written as make reads them: a blank in
# a name is "\ ".
if(depfile)
    file(READ "${depfile}" rule)
    string(REPLACE " " "\\ " escaped_base "${base}")
    string(REPLACE " " "\\ " escaped_relative "${base_from_here}")
    string(REPLACE "\\" "\\\\" escaped_relative "${escaped_relative}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${escaped_base}")
    string(REGEX REPLACE "(^|[ \t:])${pattern}/" "\\1${escaped_relative}/" rule "${rule}")
    file(WRITE "${depfile}" "${rule}")
endif()
