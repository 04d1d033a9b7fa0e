#!/usr/bin/env bash
# Cross-builds the toolkit, the program and the examples for 64-bit Windows with mingw-w64, into
# build-windows/, and tests them under wine:
#
#   scripts/windows.sh        build: build-windows/bin holds wavorin.exe, the examples and every DLL
#                             they need beyond Windows' own; lib/ and include/ the toolkit's static
#                             library, its DLL's import library and its header
#   scripts/windows.sh test   build, then run the unit suite and the smoke tests under wine, on a
#                             private X server
#
# freeglut 3.4.0 comes from freeglut-3.4.0.tar.gz in ../shared/freeglut beside the project's root
# (FREEGLUT_SOURCES=DIR names another folder) or, where that holds none, from Debian's source
# package, fetched with an apt configuration of this script's own under build-windows/apt: the
# system's sources and lists stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
jobs=$(nproc)

case "${1:-build}" in
  build) testing=no ;;
  test) testing=yes ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac

scripts/deps.sh windows
[ "$testing" = no ] || scripts/deps.sh test

triplet=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
deps=$out/deps                 # the Windows builds of freeglut and GoogleTest
freeglut_version=3.4.0
mkdir -p "$out"

# ---- freeglut's sources ------------------------------------------------------------------------

sources=${FREEGLUT_SOURCES:-$root/../shared/freeglut}
archive=$sources/freeglut-$freeglut_version.tar.gz

# Fetches Debian's source package of freeglut into build-windows/apt and names its release archive.
fetch_debian_freeglut() {
  local apt=$out/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/source"
  # The system's archives, for source packages: its deb822 files and its one-line list.
  : >"$apt/debian.sources"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" >>"$apt/debian.sources"
    echo >>"$apt/debian.sources"
  done
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
  fi
  local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=-"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -q)
  # The deb822 entries, when the system has any, replace the one-line list.
  if [ -s "$apt/debian.sources" ]; then
    options[1]="Dir::Etc::sourcelist=$apt/debian.sources"
  fi
  apt-get "${options[@]}" update >&2
  (cd "$apt/source" && apt-get "${options[@]}" source --download-only freeglut >&2)
  local orig=$apt/source/freeglut_$freeglut_version.orig.tar.gz
  if [ ! -f "$orig" ]; then
    echo "windows: Debian's source package is not freeglut $freeglut_version:" \
      "$(cd "$apt/source" && ls)" >&2
    exit 1
  fi
  echo "$orig"
}

if [ ! -f "$archive" ]; then
  echo "windows: no $archive; fetching Debian's source package of freeglut"
  archive=$(fetch_debian_freeglut)
fi

# ---- freeglut and GoogleTest for Windows -------------------------------------------------------

# Each is built again only when what it is built from has changed.
stamp_of() { sha256sum "$@" | sha256sum | cut -d' ' -f1; }

freeglut_stamp=$(stamp_of "$archive" "$toolchain")
if [ "$(cat "$deps/freeglut.stamp" 2>/dev/null)" != "$freeglut_stamp" ]; then
  echo "windows: building freeglut $freeglut_version"
  rm -rf "$out/freeglut-src" "$out/freeglut-build"
  mkdir -p "$out/freeglut-src"
  tar -xzf "$archive" -C "$out/freeglut-src" --strip-components=1
  cmake -S "$out/freeglut-src" -B "$out/freeglut-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps" \
    -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=OFF >/dev/null
  cmake --build "$out/freeglut-build" -j "$jobs" >/dev/null
  cmake --install "$out/freeglut-build" >/dev/null
  # freeglut installs GL/glut.h only when it replaces GLUT, which on Windows also renames its
  # DLL; programs and CMake's FindGLUT include it, so it goes beside freeglut's own headers.
  install -m 644 "$out/freeglut-src/include/GL/glut.h" "$deps/include/GL/glut.h"
  echo "$freeglut_stamp" >"$deps/freeglut.stamp"
fi

gtest_source=/usr/src/googletest
gtest_stamp=$(stamp_of "$gtest_source/CMakeLists.txt" "$toolchain")
if [ "$(cat "$deps/gtest.stamp" 2>/dev/null)" != "$gtest_stamp" ]; then
  echo "windows: building GoogleTest"
  rm -rf "$out/gtest-build"
  cmake -S "$gtest_source" -B "$out/gtest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$out/gtest-build" -j "$jobs" >/dev/null
  cmake --install "$out/gtest-build" >/dev/null
  echo "$gtest_stamp" >"$deps/gtest.stamp"
fi

# ---- the project -------------------------------------------------------------------------------

# The DLL with the program, the examples and the unit suite; then the static library alone. Both
# are installed into build-windows/ itself.
echo "windows: building the toolkit, the program and the examples"
project_flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
# Its compile database lets scripts/lint.sh check the Windows files.
cmake -S . -B "$out/shared" "${project_flags[@]}" -DBUILD_SHARED_LIBS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DWAVORIN_SKIP_SUITES="header;harness;e2e;random;stress;package" \
  >/dev/null
cmake --build "$out/shared" -j "$jobs"
cmake -S . -B "$out/static" "${project_flags[@]}" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
  -DWAVORIN_INSTALL=OFF >/dev/null
cmake --build "$out/static" -j "$jobs"
rm -rf "$out/bin" "$out/lib" "$out/include" "$out/share"
cmake --install "$out/shared" --prefix "$out" >/dev/null
cmake --install "$out/static" --prefix "$out" >/dev/null
cp "$out"/shared/examples/*.exe "$out/bin/"
cp "$deps"/bin/*.dll "$out/bin/"
# The examples built as a program of one's own is, against the toolkit installed here and its
# static library, with freeglut's DLL beside them.
cmake -S examples -B "$out/examples-static" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$out;$deps" -DGLUI_STATIC=ON >/dev/null
cmake --build "$out/examples-static" -j "$jobs"
cp "$deps"/bin/*.dll "$out/examples-static/"

# Copies into folder $1 every DLL its programs and DLLs import, at any depth, that neither Windows
# nor the folder has: the compiler's runtime from mingw-w64's folders.
runtime_folders=("$(dirname "$($triplet-gcc-posix -print-libgcc-file-name)")" "/usr/$triplet/lib")
add_runtime() {
  local folder=$1 changed=yes file name
  while [ "$changed" = yes ]; do
    changed=no
    for file in "$folder"/*.exe "$folder"/*.dll; do
      [ -f "$file" ] || continue
      for name in $($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -n "$(find "$folder" -maxdepth 1 -iname "$name")" ] && continue
        local runtime
        for runtime in "${runtime_folders[@]}"; do
          if [ -f "$runtime/$name" ]; then
            cp "$runtime/$name" "$folder/"
            changed=yes
          fi
        done
      done
    done
  done
}
add_runtime "$out/bin"
add_runtime "$out/examples-static"
echo "windows: $out/bin: $(cd "$out/bin" && ls | tr '\n' ' ')"
[ "$testing" = yes ] || exit 0

# ---- tests under wine --------------------------------------------------------------------------

# The test programs run from their build folders, with what they import beside them.
add_runtime "$out/shared/tests/unit"
cp "$out"/bin/*.dll "$out/shared/tests/windows/"
add_runtime "$out/shared/tests/windows"

# The Linux side: the program whose pixels the Windows one must match, and the tests' driver.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    >/dev/null
fi
cmake --build build -j "$jobs" --target wavorin windows_tests

# A Windows installation of the tests' own, made once (about 10 s), with no display to show
# dialogs on and without the .NET and HTML engines it would offer to download.
export WINEPREFIX=$out/wine
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "windows: making the wine prefix $WINEPREFIX"
  env -u DISPLAY WINEDEBUG=-all wine wineboot --init >/dev/null 2>&1
fi
# The prefix's wine server, left from a run on another display, ends first, and when the tests
# have ended.
# Debian keeps wineserver in wine's own folder, off the PATH.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
stop_wineserver() { WINEDEBUG=-all "$wineserver" -k 2>/dev/null || true; }
stop_wineserver
trap stop_wineserver EXIT
WAVORIN_WINDOWS_BUILD=$out build/tests/windows/windows_tests
