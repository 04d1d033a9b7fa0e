#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages a task needs, skipping those already present.
#   scripts/deps.sh run     building and running the program
#   scripts/deps.sh check   also the unit and end-to-end tests (scripts/check.sh)
#   scripts/deps.sh test    also every other test: sanitizers, lint, packages, freeglut releases
#   scripts/deps.sh bench   also the benchmarks
#   scripts/deps.sh windows the cross-build for Windows (mingw-w64) and wine to run it
set -euo pipefail

run_packages=(g++ cmake ninja-build pkg-config freeglut3-dev libglu1-mesa-dev libx11-dev)
# The unit tests and the end-to-end tests on a private Xvfb: GoogleTest, XTEST for real input,
# XShm for the error client, and ImageMagick's convert for the pictures a failed test leaves.
check_packages=("${run_packages[@]}" libgtest-dev xvfb libxtst-dev libxext-dev imagemagick)
# The lint step configures the benchmarks too, so the test command needs their libraries.
# The package tests build the Debian packages (dpkg-buildpackage, debhelper), check them with
# lintian, render their manual pages (man-db) and compare the library's ABI (abigail-tools).
# The freeglut releases the tests also run against build from their sources with the X input
# and video mode extensions, as Debian's freeglut is built (libxi-dev, libxxf86vm-dev).
test_packages=("${check_packages[@]}" libgmock-dev
  clang clang-format clang-tidy libbenchmark-dev
  build-essential dpkg-dev debhelper fakeroot lintian man-db abigail-tools
  libxi-dev libxxf86vm-dev)
# The sliders' chart.
bench_packages=("${test_packages[@]}" gnuplot-nox)
# The Windows build: mingw-w64's compilers (the -posix ones for GoogleTest, whose sources come from
# googletest) and wine.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest
  wine wine64)

case "${1:-test}" in
  run) wanted=("${run_packages[@]}") ;;
  check) wanted=("${check_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  bench) wanted=("${bench_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  *) echo "usage: $0 run|check|test|bench|windows" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "deps: missing packages ${missing[*]}, and no apt-get to install them" >&2
  exit 1
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
