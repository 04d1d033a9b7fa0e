#!/bin/sh
# Makes docs/colour_mixer.png: the colour mixer example as it starts, run on a private Xvfb and
# captured with the test harness's x_capture.
#
#   scripts/screenshot-example.sh [BUILD_DIR]    (default: build, configured if it is not)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target colour_mixer x_capture >/dev/null
# The first frame's line means the window is up; x_capture then waits for the pixels to settle.
"$build/tests/e2e/x_capture" "$root/docs/colour_mixer.png" "Colour mixer" "colour = " \
  "$build/examples/colour_mixer"
echo "wrote $root/docs/colour_mixer.png"
