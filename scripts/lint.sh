#!/bin/sh
# Lint: clang-format and clang-tidy over the project's own C and C++ sources; fails on any finding.
#
#   scripts/lint.sh [BUILD_DIR]
#
# clang-tidy reads each source's flags from BUILD_DIR's compile database, so BUILD_DIR (default
# build-lint) is configured to write one and to include the benchmarks; its other options stay.
# The package tests' consumers, built outside the project, and the header test's source, which
# ctest hands to the compilers itself, are checked with the project's include path; the Windows
# build's own files (the *_windows.cpp platform pieces) with the compile database of the
# cross-build that scripts/windows.sh makes in build-windows/shared, when there is one; any other
# source missing from the database is a finding.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-lint}
format=${CLANG_FORMAT:-clang-format-14}
tidy=${CLANG_TIDY:-clang-tidy-14}
jobs=$(nproc 2>/dev/null || echo 2)

cd "$root" || exit 2
cmake -S "$root" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DWAVORIN_BENCH=ON >/dev/null ||
  exit 2
database=$build/compile_commands.json
[ -f "$database" ] || { echo "lint: no $database" >&2; exit 2; }

sources=$(find glui plot_app examples tests bench -type f \
  \( -name '*.cpp' -o -name '*.c' -o -name '*.h' \) 2>/dev/null | sort)
[ -n "$sources" ] || { echo "lint: no sources found" >&2; exit 2; }
status=0

echo "lint: clang-format"
# shellcheck disable=SC2086
$format --dry-run --Werror $sources || status=1

echo "lint: clang-tidy"
in_build=""
outside=""
on_windows=""
windows_build=$root/build-windows/shared
windows_database=$windows_build/compile_commands.json
for file in $sources; do
  case $file in *.cpp | *.c) ;; *) continue ;; esac
  # The header test's record probe is meant not to compile: its test checks the error.
  [ "$file" = tests/header/record_probe.c ] && continue
  if grep -q "\"file\": \"$root/$file\"" "$database"; then
    in_build="$in_build $file"
  elif [ "${file#tests/package/consumer}" != "$file" ] || [ "${file#tests/header/}" != "$file" ]; then
    outside="$outside $file"
  elif [ "${file%_windows.cpp}" != "$file" ] && [ ! -f "$windows_database" ]; then
    echo "lint: $file not checked: no Windows build (scripts/windows.sh makes one)"
  elif [ -f "$windows_database" ] && grep -q "\"file\": \"$root/$file\"" "$windows_database"; then
    on_windows="$on_windows $file"
  else
    echo "lint: $file is in no target of $build" >&2
    status=1
  fi
done
# Headers are checked through the sources that include them (HeaderFilterRegex).
# shellcheck disable=SC2086
if [ -n "$in_build" ]; then
  printf '%s\n' $in_build | xargs -P "$jobs" -n 1 "$tidy" --quiet -p "$build" || status=1
fi
# clang checks the Windows files as mingw-w64's compiler builds them: for its target, with its C++
# headers, which clang does not find by itself.
if [ -n "$on_windows" ]; then
  windows_flags="--extra-arg=--target=x86_64-w64-mingw32"
  for folder in $(echo | x86_64-w64-mingw32-g++-posix -E -x c++ - -v 2>&1 |
    sed -n '/search starts here:/,/End of search list/s/^ \(.*\/c++.*\)/\1/p'); do
    windows_flags="$windows_flags --extra-arg=-isystem$folder"
  done
  # shellcheck disable=SC2086
  printf '%s\n' $on_windows |
    xargs -P "$jobs" -n 1 "$tidy" --quiet -p "$windows_build" $windows_flags || status=1
fi
for file in $outside; do
  case $file in *.c) standard=c99 ;; *) standard=c++17 ;; esac
  "$tidy" --quiet "$file" -- -std=$standard -I"$root" || status=1
done

if [ "$status" -ne 0 ]; then
  echo "lint: findings above" >&2
else
  echo "lint: clean"
fi
exit "$status"
