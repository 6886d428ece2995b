#!/usr/bin/env bash
# Starts the app under a virtual X display and saves a PNG of its main
# window. Usage: scripts/screenshot.sh [build-dir] [out.png] [-- steps...]
# Each step is an xdotool command line run before the picture is taken;
# WID stands for the main window's id, e.g.:  key --window WID ctrl+w
set -euo pipefail
# The build folder and the file come before "--", the steps after it; each
# may be left out. Folder and file given are taken from where the script is
# called, the defaults from the source tree.
named=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    case $1 in
        /*) named+=("$1") ;;
        *) named+=("$PWD/$1") ;;
    esac
    shift
done
[ $# -gt 0 ] && shift
if [ ${#named[@]} -gt 2 ]; then
    echo "usage: scripts/screenshot.sh [build-dir] [out.png] [-- xdotool steps...]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages xvfb xauth xdotool imagemagick
build=${named[0]:-build}
out=${named[1]:-shots/main.png}
mkdir -p "$(dirname "$out")"
app="$build/qbgraph-quick-reference"
[ -x "$app" ] || { echo "no app at $app; build first" >&2; exit 1; }

export SHOT_APP=$app SHOT_OUT=$out
SHOT_STEPS=$(printf '%s\n' "$@")
export SHOT_STEPS
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
    "$SHOT_APP" & pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "Quick Reference" | head -n 1)
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
    while IFS= read -r step; do
        [ -n "$step" ] || continue
        eval "xdotool ${step//WID/$wid}"
        sleep 0.4
    done <<< "$SHOT_STEPS"
    import -window "$wid" "$SHOT_OUT"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
'
echo "saved $out"
