#!/usr/bin/env bash
# Builds the program and opens its window on the current X display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run --target wavorin

if [ -z "${DISPLAY:-}" ]; then
  echo "wavorin: no X display to open the window on (DISPLAY is not set)." >&2
  echo "Run it from a desktop session, or under a virtual one: xvfb-run -a $0" >&2
  exit 1
fi
exec build-run/plot_app/wavorin "$@"
