#!/usr/bin/env bash
# Benchmarks the program beside the floor program (bench/program/floor.cpp), and N glui sliders
# beside N bare subwindows (bench/sliders/sliders.c, bench/sliders/subwindows.c), in a Release
# build on a private Xvfb; prints the tables and writes them to docs/performance.md, with the
# sliders' chart beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DWAVORIN_BENCH=ON \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target wavorin floor_window glui_sim_bench x_bench \
  x_slider_bench

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
date=$(date -u '+%Y-%m-%d %H:%M UTC')
echo "bench: in process, on the simulated window system" >&2
build-bench/bench/glui_sim_bench --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$results/sim.csv" --benchmark_out_format=csv 2>/dev/null
echo "bench: the program and the floor on a private Xvfb" >&2
build-bench/bench/x_bench --sim-csv "$results/sim.csv" --out "$results/program.md" \
  --cores "$(nproc)" --date "$date"
echo "bench: N sliders and N bare subwindows on a private Xvfb" >&2
build-bench/bench/x_slider_bench --out "$results/sliders.md" --data "$results/sliders.dat" \
  --chart slider_costs.png --cores "$(nproc)" --date "$date"
mkdir -p docs
gnuplot -e "data='$results/sliders.dat'; out='docs/slider_costs.png'" bench/sliders/chart.gp
cat "$results/program.md" "$results/sliders.md" >docs/performance.md
