#!/usr/bin/env bash
# Formats every C++ file of the repository in place with .clang-format (clang-format 14, the
# version scripts/install-deps.sh installs). Run it from anywhere; it touches only files git
# tracks (test fixtures excluded). scripts/check-format.sh tells whether a tree is formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
git ls-files -z -- '*.cpp' '*.cc' '*.h' ':!:tests/fixtures/**' | xargs -0 -r -P "$(nproc)" -n 16 "$CLANG_FORMAT" -i
