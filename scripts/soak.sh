#!/usr/bin/env bash
# Soaks the program: drags, pages and hovers it on a private Xvfb for MINUTES (30 unless given)
# in a Release build, prints its resident memory each minute after a moment of idleness, and
# fails when the figure at the end lies more than 1 MiB from the figure a third of the way in.
# ACTIONS picks the rounds (see bench/soak/soak.cpp).
#   scripts/soak.sh [MINUTES [ACTIONS]]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh bench
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAVORIN_BENCH=ON \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-soak -j "$(nproc)" --target wavorin wavorin_soak
build-soak/bench/soak/wavorin_soak ${1:+"$1"} ${2:+"$2"}
