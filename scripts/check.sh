#!/usr/bin/env bash
# A quick check of a change: builds the Debug tree in build/ (as the test command's first build)
# and runs the unit tests, then the end-to-end tests. No lint, sanitizers, packages, freeglut
# releases or Windows: ./scripts/test.sh runs those. Ends by saying how to run one test.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests expect the sliders' default scale; those of other scales set GLUI_SCALE themselves.
unset GLUI_SCALE

# How to run one test again, printed last whatever the outcome.
one_test() {
  echo
  echo "check: one test again, by its ctest name (SUITE.Fixture.Test, a regular expression) or"
  echo "its binary's filter (Fixture.Test, * a wildcard); cmake --build build rebuilds first:"
  echo "  ctest --test-dir build -R '^unit\\.KnobRoundTrip\\.' --output-on-failure"
  echo "  build/tests/unit/unit_tests --gtest_filter='KnobRoundTrip.*'"
  echo "  ctest --test-dir build -R '^e2e\\.Wavorin\\.OpensItsWindow' --output-on-failure"
  echo "  build/tests/e2e/wavorin_e2e_test --gtest_filter='Wavorin.OpensItsWindow*'"
  echo "check: the end-to-end binaries:" build/tests/e2e/*_test
}
trap one_test EXIT

scripts/deps.sh check
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j "$jobs"
echo "check: unit tests"
ctest --test-dir build -L '^unit$' --output-on-failure -j "$jobs" --timeout 300
echo "check: end-to-end tests"
ctest --test-dir build -L '^e2e$' --output-on-failure -j "$jobs" --timeout 300
