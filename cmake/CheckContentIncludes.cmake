# Fails when a source of the content library includes a header of another
# layer, or a Qt GUI header by its module path. (A plain <QWidget> already
# fails to compile: the library sees Qt Core's headers only.)
# Run by the build with -DSOURCES=<list> -DSTAMP=<file>.
set(forbidden [[#[ ]*include[ ]*[<"](platform|controls|reference_window|app|QtWidgets|QtGui)/]])
set(offenders "")
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" hits REGEX "${forbidden}")
    foreach(hit IN LISTS hits)
        list(APPEND offenders "${source}: ${hit}")
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "content/ may include only content/ and Qt Core headers:\n  ${listed}")
endif()
file(TOUCH "${STAMP}")
