#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Release build (unit, whole-game and,
# when a display or xvfb-run is there, window tests), then the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Fails first on a C++ file that scripts/format.sh
# would change. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

echo "== Formatting"
./scripts/check-format.sh
jobs=$(nproc)

echo "== Release build and tests"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== Sanitizer build and unit tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
# The hour-long soak of the visitors runs in the Release pass only: under the sanitizers it alone
# would take longer than the rest of the suite together.
ctest --preset asan -j "$jobs" -L unit -E 'NoDogGetsStuck'

# The fuzz targets are built in the sanitizer build above; each runs a short smoke over its seed
# corpus (scripts/fuzz.sh runs them for longer).
if command -v clang++-14 >/dev/null; then
    echo "== Fuzz smoke"
    ctest --preset asan -j "$jobs" -L fuzz
fi
