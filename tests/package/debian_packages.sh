#!/usr/bin/env bash
# Builds the Debian packages from a copy of the working tree, so the tree itself stays clean, and
# unpacks them into one root, as apt would install them:
#   debian_packages.sh SOURCE_DIR OUT_DIR
# leaves OUT_DIR/*.deb, OUT_DIR/build.log, and OUT_DIR/root with the three packages' files.
set -euo pipefail
source_dir=$1
out_dir=$2

rm -rf "$out_dir"
mkdir -p "$out_dir/source" "$out_dir/root"
# The files git tracks or would track (the edits not yet committed included), none of the build
# folders: what a clone holds. Outside a git checkout, everything but the build folders.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files --cached --others --exclude-standard -z |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null --files-from=- -cf -) | tar -xf - -C "$out_dir/source"
else
  tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . |
    tar -xf - -C "$out_dir/source"
fi

# The project's test command runs the tests itself.
if ! (cd "$out_dir/source" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b) \
  >"$out_dir/build.log" 2>&1; then
  tail -n 40 "$out_dir/build.log" >&2
  exit 1
fi
for package in "$out_dir"/libglui0_*.deb "$out_dir"/libglui-dev_*.deb "$out_dir"/wavorin_*.deb; do
  dpkg-deb -x "$package" "$out_dir/root"
done
