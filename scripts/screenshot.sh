#!/bin/sh
# Makes the README's screenshots, docs/wavorin.png and docs/colour_mixer.png: each program as it
# starts, run on a private Xvfb and captured with the test harness's x_capture.
#
#   scripts/screenshot.sh [BUILD_DIR]    (default: build, configured if it is not)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target wavorin colour_mixer x_capture >/dev/null
mkdir -p "$root/docs"

# capture PNG TITLE FIRST_FRAME_PREFIX PROGRAM: the first frame's line means the window is up;
# x_capture then waits for the pixels to settle.
capture() {
  "$build/tests/harness/x_capture" "$root/docs/$1" "$2" "$3" "$4"
  echo "wrote $root/docs/$1"
}
capture wavorin.png "Wavorin v4" "worldWidth = " "$build/plot_app/wavorin"
capture colour_mixer.png "Colour mixer" "colour = " "$build/examples/colour_mixer"
