# Compiler launcher of the layer libraries (cmake/QbrefLayers.cmake): runs
# the compile, then copies the compiler's dependency file (-MF) to
# <object>.includes for the include check. Ninja reads and deletes the
# original, and the compiler writes it before the assembler writes the
# object, so only a copy made after the compile tells a current list from
# one left by an earlier compile.
"$@" || exit
object=
depfile=
while [ $# -gt 1 ]; do
    case $1 in
    -o) object=$2 ;;
    -MF) depfile=$2 ;;
    esac
    shift
done
if [ -n "$object" ] && [ -n "$depfile" ]; then
    exec cp "$depfile" "$object.includes"
fi
