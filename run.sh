#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Arguments go to the game,
# for example: ./run.sh --headless --seconds 60 --report /tmp/report.json
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quillon
exec ./build/quillon "$@"
