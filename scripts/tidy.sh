#!/usr/bin/env bash
# Runs clang-tidy 14 with .clang-tidy over the given files, or over every source of src/, tests/,
# bench/ and fuzz/ when none are given; exit 1 when it finds anything. It reads the compile
# commands of the Release build: run `cmake --preset release` first.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || { echo "tidy: configure first (cmake --preset release)"; exit 1; }
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp')
fi
out=$(run-clang-tidy-14 -p build -j "$(nproc)" -quiet "${files[@]/#/$PWD/}" 2>/dev/null || true)
findings=$(printf '%s\n' "$out" | sed 's/\x1b\[[0-9;]*m//g' | grep -E ': (warning|error): ' | sort -u || true)
if [ -n "$findings" ]; then
  printf '%s\n' "$findings"
  echo "$(printf '%s\n' "$findings" | wc -l) finding(s)"
  exit 1
fi
echo "clang-tidy: no findings"
