# Compiler launcher of the layer libraries (cmake/QbrefLayers.cmake): runs
# the compile and leaves the list of the headers the compiler read beside
# the object, as <object>.includes, for the include check. It is headed by
# two lines: "# compiled in <folder>" names the folder the compile ran in,
# from which the list's relative paths are read (ccache with CCACHE_BASEDIR
# writes such paths; Ninja compiles in the build root, Unix Makefiles in the
# target's folder, and the check runs in neither); "# source <path>" names
# the file given to compile (-c), as the list cannot: clang with a sanitizer
# names its ignore-list ahead of the source. The rest is the compiler's
# list, in make's syntax.
#
# Where the build asks for a dependency file (-MF), the list is a copy of it
# made after the compile: Ninja reads and deletes the original. Where it
# asks for none (Unix Makefiles with CMAKE_DEPENDS_USE_COMPILER off), the
# compile is given -MD -MF of its own. Either way the list is written after
# the object, so that one older than its object tells of an earlier compile.
object=
depfile=
source=
previous=
for argument in "$@"; do
    case $previous in
    -o) object=$argument ;;
    -MF) depfile=$argument ;;
    -c) case $argument in -*) ;; *) source=$argument ;; esac ;;
    esac
    previous=$argument
done
if [ -z "$object" ]; then
    exec "$@"
fi
if [ -z "$source" ]; then
    echo "record_includes.sh: no file to compile follows -c in: $*" >&2
    exit 1
fi
here=$(pwd -P) || exit
case $source in
/*) ;;
*) source=$here/$source ;;
esac
rm -f "$object.includes"
if [ -n "$depfile" ]; then
    "$@" || exit
else
    depfile=$object.includes.d
    "$@" -MD -MF "$depfile" || exit
fi
{ printf '# compiled in %s\n# source %s\n' "$here" "$source" && cat "$depfile"; } >"$object.includes.new" || exit
if [ "$depfile" = "$object.includes.d" ]; then
    rm -f "$depfile"
fi
exec mv "$object.includes.new" "$object.includes"
