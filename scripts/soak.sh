#!/usr/bin/env bash
# Soaks the program: drags, pages and hovers it on a private Xvfb for MINUTES (3 unless given)
# in a Release build, prints its resident memory after the first minute and at the end, and
# fails when it grew by more than 1 MiB. ACTIONS picks the rounds (see bench/soak/soak.cpp).
#   scripts/soak.sh [MINUTES [ACTIONS]]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh bench
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAVORIN_BENCH=ON \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-soak -j "$(nproc)" --target wavorin wavorin_soak
build-soak/bench/soak/wavorin_soak "${1:-3}" ${2:+"$2"}
