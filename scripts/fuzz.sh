#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS (default 60) over the shipped content as its seed corpus,
# with coverage through the whole game (the fuzz preset, clang 14, ASan + UBSan).
#   scripts/fuzz.sh [SECONDS]        FUZZ_JOBS=N runs N workers per target (default 1)
#   FUZZ_BUILD_JOBS=N compiles with N jobs (default: every core)
#   FUZZ_TARGETS="fuzz_map fuzz_trees" scripts/fuzz.sh 300
# New inputs go to build-fuzz/corpus/<target>; a crash leaves its input in build-fuzz/crashes and
# the script exits 1 after the last target. Each target's final figures end its log in
# build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-1}
targets=${FUZZ_TARGETS:-"fuzz_tables fuzz_stored_values fuzz_store_file fuzz_trees fuzz_map fuzz_localization fuzz_script"}

if ! command -v clang++-14 >/dev/null; then
    echo "fuzz.sh: clang++-14 is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
fi
# FUZZ_NO_BUILD=1 runs what is built (two runs of this script side by side share one build).
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
    cmake --preset fuzz >/dev/null
    # shellcheck disable=SC2086
    cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target $targets
fi

seeds() {
    case "$1" in
        fuzz_tables|fuzz_localization) echo content/JsonData ;;
        fuzz_stored_values) echo fuzz/corpus/stored ;;
        fuzz_trees) echo content/Trees ;;
        fuzz_map) echo content/Map ;;
        fuzz_script) echo fuzz/corpus/scripts tests/render/scripts ;;
        *) echo "" ;;
    esac
}

mkdir -p build-fuzz/crashes build-fuzz/logs
failed=0
for target in $targets; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    log=build-fuzz/logs/$target.log
    echo "== $target: ${seconds}s, $jobs worker(s)"
    # shellcheck disable=SC2046
    if ! ./build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -fork="$jobs" -ignore_crashes=0 -artifact_prefix=build-fuzz/crashes/"$target"- \
        "$corpus" $(seeds "$target") >"$log" 2>&1; then
        echo "   FAILED: see $log and build-fuzz/crashes/" >&2
        failed=1
    fi
    # The last status line: executions, coverage, corpus, and oom/timeout/crash counts.
    grep -E "^#[0-9]+" "$log" | tail -1 || true
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | tail -2 || true
    echo "   corpus: $(find "$corpus" -type f | wc -l) inputs"
done
exit $failed
