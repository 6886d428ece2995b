#!/usr/bin/env bash
# Starts the app under a virtual X display and saves a PNG of its main
# window. Usage: scripts/screenshot.sh [build-dir] [out.png] [-- steps...]
# Each step is one quoted argument holding an xdotool command line, run
# before the picture is taken; WID stands for the main window's id, e.g.:
#   scripts/screenshot.sh -- "key --window WID Tab" "key --window WID Down"
# A step that fails, or a window gone before the picture, ends the script
# non-zero with the reason on stderr, and no file is written.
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
root=$PWD
source scripts/packages.sh
ensure_packages xvfb xauth xdotool imagemagick
build=${named[0]:-$root/build}
out=${named[1]:-$root/shots/main.png}
app="$build/qbgraph-quick-reference"
[ -x "$app" ] || { echo "no app at $app; build first" >&2; exit 1; }

# The picture is taken into a folder of its own and moved to its place only
# once it is whole, so a run that fails leaves no file and keeps an old one.
shot_dir=$(mktemp -d)
# xvfb-run stops the X server without waiting for it; it is given a few
# seconds to go, which it marks by removing the lock of its display.
finish() {
    local display
    if display=$(cat "$shot_dir/display" 2>/dev/null); then
        for _ in {1..25}; do
            [ -e "/tmp/.X${display#:}-lock" ] || break
            sleep 0.2
        done
    fi
    rm -rf "$shot_dir"
}
trap finish EXIT
export SHOT_APP=$app SHOT_DIR=$shot_dir SHOT_FILE="$shot_dir/$(basename "$out")"
SHOT_STEPS=$(printf '%s\n' "$@")
export SHOT_STEPS
# Every wait below has a limit: import, given a window that is gone, waits
# for a click that never comes.
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
    set -u
    fail() { echo "screenshot.sh: $*" >&2; exit 1; }
    echo "$DISPLAY" > "$SHOT_DIR/display"
    "$SHOT_APP" & app=$!
    running() { grep -qE "^State:[[:space:]]+[^Z]" "/proc/$app/status" 2>/dev/null; }
    stop_app() {
        kill "$app" 2>/dev/null
        for _ in {1..25}; do running || break; sleep 0.2; done
        kill -KILL "$app" 2>/dev/null
        wait "$app" 2>/dev/null
    }
    trap stop_app EXIT
    window_shown() {
        running && xdotool search --onlyvisible --name "Quick Reference" 2>/dev/null | grep -qx "$wid"
    }
    wid=
    while [ -z "$wid" ] && [ $SECONDS -lt 20 ]; do
        running || fail "the app ended before showing its window"
        wid=$(xdotool search --onlyvisible --name "Quick Reference" 2>/dev/null | head -n 1)
        [ -n "$wid" ] || sleep 0.2
    done
    [ -n "$wid" ] || fail "no window titled Quick Reference within 20 s"
    timeout 5 xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
    n=0
    while IFS= read -r step; do
        [ -n "$step" ] || continue
        n=$((n + 1))
        eval "timeout 10 xdotool ${step//WID/$wid}" && status=0 || status=$?
        [ $status -ne 124 ] || fail "step $n ($step) still running after 10 s"
        [ $status -eq 0 ] || fail "step $n ($step) failed"
        sleep 0.4
        window_shown || fail "the window is gone after step $n ($step)"
    done <<< "$SHOT_STEPS"
    window_shown || fail "the window is gone before the picture"
    timeout 15 import -window "$wid" "$SHOT_FILE" && status=0 || status=$?
    [ $status -ne 124 ] || fail "no picture of the window within 15 s"
    [ $status -eq 0 ] || fail "import could not take the picture"
    [ -s "$SHOT_FILE" ] || fail "import wrote no picture"
' || { echo "screenshot.sh: nothing saved" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
mv "$SHOT_FILE" "$out"
echo "saved $out"
