#!/usr/bin/env bash
# Benchmarks the program beside the floor program (bench/floor.cpp) in a Release build on a
# private Xvfb, prints the table and writes it to docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAVORIN_BENCH=ON \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target wavorin floor_window glui_sim_bench x_bench

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "bench: in process, on the simulated window system" >&2
build-bench/bench/glui_sim_bench --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results/sim.csv" --benchmark_out_format=csv 2>/dev/null
echo "bench: the program and the floor on a private Xvfb" >&2
mkdir -p docs
build-bench/bench/x_bench --sim-csv "$results/sim.csv" --out docs/performance.md \
  --cores "$(nproc)" --date "$(date -u '+%Y-%m-%d %H:%M UTC')"
