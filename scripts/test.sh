#!/usr/bin/env bash
# Builds everything and runs every test: unit and end-to-end, in a normal build and in a build
# with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, after the lint checks. The
# toolkit and the program are also built with clang, as a shared library, warnings as errors.
# The program's threads are checked under ThreadSanitizer, in a build of the program and its
# end-to-end tests of the narration, its ends and its signals alone.
# Then the unit, end-to-end, random and stress suites run again against the other freeglut
# releases (scripts/freeglut_matrix.sh; FREEGLUT_SOURCES names the folder of their sources), and
# the Windows cross-build's tests run under wine (scripts/windows.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests expect the sliders' default scale; those of other scales set GLUI_SCALE themselves.
unset GLUI_SCALE

scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-clang -j "$jobs"
# The Windows build's compile database lets lint check the Windows files too.
scripts/windows.sh
# Lint first: it fails fast, and leaves the tests' summary as the last lines.
if [ -x scripts/lint.sh ]; then
  scripts/lint.sh build
fi
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWAVORIN_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
supp="$PWD/cmake/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1"
export LSAN_OPTIONS="print_suppressions=0"
[ -f "$supp/lsan.supp" ] && LSAN_OPTIONS+=":suppressions=$supp/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWAVORIN_THREAD_SANITIZE=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target wavorin wavorin_hostile_test
TSAN_OPTIONS="halt_on_error=1:suppressions=$supp/tsan.supp" ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
  --timeout 300 -R '^e2e\.(StalledReader|Program/EndWhileLinesWait|Lost|Narration)'

scripts/freeglut_matrix.sh "$jobs"
scripts/windows.sh test
