# The rule for the documentation base address (QBREF_DOCUMENTATION_BASE):
# "https://", a host name, an optional port, and nothing after it (no path,
# not even "/"). A host name is one or more labels joined by "."; a label is
# letters, digits and hyphens, and neither begins nor ends with a hyphen.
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
    elseif(address MATCHES ":([0-9]+)$")
        if(CMAKE_MATCH_1 LESS 1 OR CMAKE_MATCH_1 GREATER 65535)
            set(problem "the port must lie in 1..65535")
        endif()
    endif()
    set(${out} "${problem}" PARENT_SCOPE)
endfunction()
