# Compiler launcher of the layer libraries (cmake/QbrefLayers.cmake): runs
# the compile and leaves the list of the headers the compiler read beside
# the object, as <object>.includes, for the include check.
#
# Where the build asks for a dependency file (-MF), the list is a copy of it
# made after the compile: Ninja reads and deletes the original, and the
# compiler writes it before the assembler writes the object, so only a copy
# made afterwards tells a current list from one left by an earlier compile.
# Where it asks for none (Unix Makefiles with CMAKE_DEPENDS_USE_COMPILER
# off), the compile is given -MD -MF of its own.
object=
depfile=
previous=
for argument in "$@"; do
    case $previous in
    -o) object=$argument ;;
    -MF) depfile=$argument ;;
    esac
    previous=$argument
done
if [ -z "$object" ]; then
    exec "$@"
fi
rm -f "$object.includes"
if [ -n "$depfile" ]; then
    "$@" || exit
    exec cp "$depfile" "$object.includes"
fi
"$@" -MD -MF "$object.includes.new" || exit
mv "$object.includes.new" "$object.includes" || exit
# The compiler wrote the list before the object: date it after.
exec touch "$object.includes"
