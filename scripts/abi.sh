#!/usr/bin/env bash
# Guards the shared library's ABI with libabigail (package abigail-tools) against the baseline
# kept in abi/, one file per soname (abi/libglui.so.0.xml):
#   scripts/abi.sh [BUILD_DIR]            builds the shared library (in build-abi/ by default) and
#                                         compares its ABI with the baseline of its soname
#   scripts/abi.sh --update [BUILD_DIR]   builds it and writes its ABI as that baseline
#   scripts/abi.sh --compare BASELINES LIBRARY HEADERS
#                                         compares LIBRARY, whose public headers are in HEADERS,
#                                         with the baseline of its soname in the folder BASELINES
#   scripts/abi.sh --record BASELINES LIBRARY HEADERS
#                                         writes LIBRARY's ABI as the baseline of its soname there
# A comparison passes when the ABI is the baseline's or only adds functions, and when the soname
# differs from every baseline's (an incompatible change bumps it); any other change fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 [--update] [BUILD_DIR] | --compare|--record BASELINES LIBRARY HEADERS" >&2
  exit 2
}

# The ABI of a library as libabigail writes it: its calls and the types of its public headers only,
# with no paths or source lines, so that the file changes with the ABI and nothing else.
write_abi() {
  local library=$1 headers=$2 out=$3
  abidw --no-corpus-path --no-comp-dir-path --no-show-locs --headers-dir "$headers" \
    --drop-private-types --drop-undefined-syms --out-file "$out" "$library"
}

soname_of() {
  readelf -d "$1" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p'
}

record() {
  local baselines=$1 library=$2 headers=$3
  local baseline
  baseline="$baselines/$(soname_of "$library").xml"
  mkdir -p "$baselines"
  write_abi "$library" "$headers" "$baseline"
  echo "abi: wrote $baseline"
}

compare() {
  local baselines=$1 library=$2 headers=$3
  local soname baseline current status=0
  soname=$(soname_of "$library")
  if [ -z "$soname" ]; then
    echo "abi: $library has no soname" >&2
    return 1
  fi
  baseline="$baselines/$soname.xml"
  if [ ! -f "$baseline" ]; then
    if compgen -G "$baselines/*.xml" >/dev/null; then
      echo "abi: $soname is a new soname, bound by no baseline; record one with $0 --update"
      return 0
    fi
    echo "abi: no baseline in $baselines; record one with $0 --update" >&2
    return 1
  fi
  current=$(mktemp)
  write_abi "$library" "$headers" "$current"
  # Added functions and variables are compatible: left out of the report, they pass.
  abidiff --no-added-syms "$baseline" "$current" >"$current.report" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "abi: $library is not compatible with $baseline (abidiff status $status):" >&2
    cat "$current.report" >&2
    echo "abi: keep the ABI, or bump the soname with the change" >&2
  else
    echo "abi: $soname compatible with $baseline"
  fi
  rm -f "$current" "$current.report"
  return "$status"
}

# A build of the shared library alone, optimised with debugging information (which abidw reads),
# source paths relative to the checkout.
build_library() {
  local build=$1
  cmake -S . -B "$build" -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=ON -DWAVORIN_INSTALL=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." >/dev/null
  cmake --build "$build" --target glui >/dev/null
}

case "${1:-}" in
  --compare)
    [ $# -eq 4 ] || usage
    compare "$2" "$3" "$4"
    ;;
  --record)
    [ $# -eq 4 ] || usage
    record "$2" "$3" "$4"
    ;;
  --update)
    [ $# -le 2 ] || usage
    build=${2:-build-abi}
    build_library "$build"
    record abi "$build/glui/libglui.so" "$build/glui/include/glui"
    ;;
  -*) usage ;;
  *)
    [ $# -le 1 ] || usage
    build=${1:-build-abi}
    build_library "$build"
    compare abi "$build/glui/libglui.so" "$build/glui/include/glui"
    ;;
esac
