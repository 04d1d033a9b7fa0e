#!/bin/sh
# Makes docs/wavorin.png: the plot program as it starts, run on a private Xvfb and captured with
# the test harness's x_capture.
#
#   scripts/screenshot.sh [BUILD_DIR]    (default: build, configured if it is not)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target wavorin x_capture >/dev/null
mkdir -p "$root/docs"
# The first frame's line means the window is up; x_capture then waits for the pixels to settle.
"$build/tests/e2e/x_capture" "$root/docs/wavorin.png" "Wavorin v4" "worldWidth = " \
  "$build/plot_app/wavorin"
echo "wrote $root/docs/wavorin.png"
