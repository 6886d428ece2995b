# The rule for the documentation base address (QBREF_DOCUMENTATION_BASE):
# "https://", a host name, an optional port, and nothing after it (no path,
# not even "/"). It checks the following, so that Qt's URL reading gives
# the address back unchanged and a browser takes the host for no IP address
# and for no name that DNS cannot look up:
# - a host name is one or more labels joined by "."; a label is lower-case
#   letters, digits and hyphens, at most 63 characters, and neither begins
#   nor ends with a hyphen (Qt lower-cases the host and refuses longer or
#   hyphen-edged labels);
# - the host name is at most 253 characters, the longest name DNS looks up;
# - its last label is no number (all digits, or "0x" and hex digits):
#   browsers read such a host as an IPv4 address, and Qt turns "0x7f.1"
#   into "127.0.0.1";
# - the port is written without leading zeros (Qt would drop them) in
#   1..65535.
# An A-label ("xn--...") is taken as written: whether it is valid punycode
# of an allowed name, which a browser requires, is not checked.
# tests/documentation_bases.txt lists the cases that the build and the
# program's tests both hold to.

# Sets out to why the address breaks the rule, or to "" when it keeps it.
function(qbref_documentation_base_problem address out)
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    set(problem "")
    if(NOT address MATCHES "^https://")
        set(problem "it must begin with https://")
    elseif(NOT address MATCHES "^https://${label}(\\.${label})*(:[0-9][0-9]?[0-9]?[0-9]?[0-9]?)?$")
        set(problem "after https:// it may hold only a host name and a port")
    else()
        string(REGEX MATCH "^https://([^:]*)(:([0-9]+))?$" _ "${address}")
        set(host "${CMAKE_MATCH_1}")
        set(port "${CMAKE_MATCH_3}")
        string(LENGTH "${host}" host_length)
        string(REPLACE "." ";" labels "${host}")
        list(GET labels -1 last)
        set(long_label "")
        foreach(each IN LISTS labels)
            string(LENGTH "${each}" length)
            if(length GREATER 63)
                set(long_label "${each}")
            endif()
        endforeach()
        if(host MATCHES "[A-Z]")
            set(problem "the host name must be in lower case")
        elseif(long_label)
            set(problem "a label of the host name (between dots) may be at most 63 characters long")
        elseif(host_length GREATER 253)
            set(problem "the host name may be at most 253 characters long")
        elseif(last MATCHES "^[0-9]+$" OR last MATCHES "^0x[0-9a-f]*$")
            set(problem "the host name may not end in a number (browsers take it for an IP address)")
        elseif(port MATCHES "^0" OR port GREATER 65535)
            set(problem "the port must lie in 1..65535, written without leading zeros")
        endif()
    endif()
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()
