#!/usr/bin/env bash
# Fails (exit 1) when a C++ file git tracks is not formatted as .clang-format says, naming each
# such file; scripts/format.sh fixes them. Uses clang-format 14, as scripts/format.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
command -v "$CLANG_FORMAT" >/dev/null || { echo "check-format: $CLANG_FORMAT is not installed"; exit 1; }
unformatted=$(git ls-files -z -- '*.cpp' '*.cc' '*.h' ':!:tests/fixtures/**' |
  xargs -0 -r -P "$(nproc)" -n 1 sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$CLANG_FORMAT" |
  sort)
if [ -n "$unformatted" ]; then
  printf '%s\n' "$unformatted" | sed 's/^/not formatted: /'
  echo "$(printf '%s\n' "$unformatted" | wc -l) file(s) not formatted; run scripts/format.sh"
  exit 1
fi
echo "every C++ file is formatted"
