#!/bin/sh
# Compiles the README's smallest C program, the first ```c block, with the compiler and flags
# given after the README's path; its source goes to the compiler on standard input.
#
#   tests/header/readme_program.sh README.md gcc -std=c89 -Wpedantic -Werror -fsyntax-only -I...
set -eu
readme=$1
shift
program=$(awk '/^```c$/ { inside = 1; next } inside && /^```$/ { exit } inside { print }' "$readme")
[ -n "$program" ] || { echo "no \`\`\`c block in $readme" >&2; exit 1; }
printf '%s\n' "$program" | "$@" -x c -
