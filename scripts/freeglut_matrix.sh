#!/usr/bin/env bash
# Builds the toolkit and the program against other freeglut releases than the system's, and runs
# the unit, end-to-end, random and stress suites against each. The releases build from their
# source archives (freeglut-X.tar.gz) into a cache outside the tree, once per archive.
#
#   scripts/freeglut_matrix.sh [JOBS]
#
# FREEGLUT_SOURCES names the folder of the archives (default: ../shared/freeglut beside the
# project's root); without it the matrix says so and is skipped. The releases run side by side,
# each with a third of JOBS (default: the core count); each end-to-end test has its own Xvfb.
# Each release's build is build-freeglut-X/, its output in build-freeglut-X/matrix.log.
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The releases other systems ship; Debian's own (3.4) is the rest of the test command's.
releases=(3.2.2 3.6.0 3.8.0)
sources=${FREEGLUT_SOURCES:-$root/../shared/freeglut}
cache=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/wavorin/freeglut
jobs=${1:-$(nproc)}

if [ ! -d "$sources" ]; then
  echo "freeglut matrix: skipped, no freeglut sources in $sources (FREEGLUT_SOURCES names a folder)"
  exit 0
fi
scripts/deps.sh test

# Prints the prefix of the release whose archive is $1, building it there unless an earlier run
# built the same archive. A build happens in a folder of its own and is renamed into place whole,
# so a run that stops half-way, or another one at the same time, leaves no half-built prefix.
freeglut_prefix() {
  local archive=$1 version=$2 sum prefix work
  sum=$(sha256sum "$archive" | cut -d' ' -f1)
  prefix=$cache/$version-$sum
  if [ ! -e "$prefix/lib/libglut.so" ]; then
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/.build-$version.XXXXXX")
    { tar -xzf "$archive" -C "$work" &&
      cmake -S "$work/freeglut-$version" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=OFF -DCMAKE_INSTALL_LIBDIR=lib \
        -DCMAKE_INSTALL_PREFIX="$prefix" -Wno-dev >/dev/null &&
      cmake --build "$work/build" -j "$3" >/dev/null &&
      DESTDIR="$work/install" cmake --install "$work/build" >/dev/null &&
      { mv -T "$work/install$prefix" "$prefix" 2>/dev/null || [ -e "$prefix/lib/libglut.so" ]; }
    } || { echo "freeglut $version: its build from $archive failed" >&2; rm -rf "$work"; return 1; }
    rm -rf "$work"
  fi
  echo "$prefix"
}

# Fails unless every program of the build that loads freeglut loads the release in $2.
check_loaded() {
  local build=$1 lib=$2/lib program found=0 status=0
  while IFS= read -r program; do
    local loaded
    loaded=$(ldd "$program" 2>/dev/null | awk '$1 ~ /^libglut\.so/ { print $3 }') || true
    [ -n "$loaded" ] || continue
    found=$((found + 1))
    if [ "$(readlink -f "$loaded")" != "$(readlink -f "$lib/${loaded##*/}")" ]; then
      echo "$program loads $loaded, not the freeglut in $lib" >&2
      status=1
    fi
  done < <(find "$build" -type f -perm -u+x ! -name '*.so*' ! -path '*/CMakeFiles/*')
  if [ ! -x "$build/plot_app/wavorin" ] || [ "$found" -eq 0 ]; then
    echo "no program of $build loads freeglut" >&2
    status=1
  fi
  [ "$status" -eq 0 ] && echo "the $found programs that load freeglut load this release"
  return "$status"
}

# Builds the project against one release and runs its suites; the logs stay in the build, and
# build-freeglut-X/matrix.passed is written when all has passed.
run_release() {
  local version=$1 share=$2 build=build-freeglut-$1 prefix
  rm -f "$build/matrix.passed"
  prefix=$(freeglut_prefix "$sources/freeglut-$version.tar.gz" "$version" "$share")
  echo "freeglut $version in $prefix"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DWAVORIN_SKIP_SUITES="header;package" -DGLUT_INCLUDE_DIR="$prefix/include" \
    -DGLUT_glut_LIBRARY="$prefix/lib/libglut.so" >/dev/null
  cmake --build "$build" -j "$share"
  check_loaded "$build" "$prefix"
  ctest --test-dir "$build" --output-on-failure -j "$share" --timeout 600 ||
    { local status=$?; echo "ctest ended with status $status"; return "$status"; }
  touch "$build/matrix.passed"
}

present=()
for version in "${releases[@]}"; do
  if [ -f "$sources/freeglut-$version.tar.gz" ]; then
    present+=("$version")
  else
    echo "freeglut matrix: no freeglut-$version.tar.gz in $sources, that release is skipped"
  fi
done
[ ${#present[@]} -gt 0 ] || exit 0
share=$(((jobs + ${#present[@]} - 1) / ${#present[@]}))

pids=()
for version in "${present[@]}"; do
  mkdir -p "build-freeglut-$version"
  run_release "$version" "$share" >"build-freeglut-$version/matrix.log" 2>&1 &
  pids+=($!)
done
# Each release's outcome is what its run left in its build, not wait's status: a run on two busy
# cores was once told a release failed whose every step had passed.
wait "${pids[@]}" || true
status=0
for version in "${present[@]}"; do
  log=build-freeglut-$version/matrix.log
  if [ -e "build-freeglut-$version/matrix.passed" ]; then
    echo "freeglut $version: $(grep -E 'tests passed' "$log" | tail -1); $(grep -E '^the [0-9]+ programs' "$log")"
  else
    # The log without the build's progress and the tests that passed.
    echo "freeglut $version: FAILED; the whole log is $log"
    grep -Ev '^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed ' "$log" || true
    status=1
  fi
done
exit "$status"
