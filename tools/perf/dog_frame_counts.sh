#!/bin/bash
# What a world frame costs per dog at 100 and at 1000 live dogs, counted by valgrind's callgrind
# instead of timed: on a shared machine the wall-time ratio of BM_FrameWithLiveDogs/1000 to /100
# swings more than any change moves it, while these counts do not move with the load.
#
#   tools/perf/dog_frame_counts.sh BUILD
#
# Runs BUILD/quillon_bench's BM_DogFramesForCounting (the centre of BM_FrameWithLiveDogs, 15 s of
# warm-up, then 300 counted frames) under callgrind with a cache model whose last level is one
# core's 1 MiB L2, and prints per frame the instructions and the last-level data misses, per dog,
# and the per-dog growth from 100 to 1000 dogs ((count at 1000 / 1000) / (count at 100 / 100)).
# Needs valgrind; takes about a minute.
set -euo pipefail
build=${1:?usage: $0 BUILD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
    valgrind --tool=callgrind --cache-sim=yes --LL=1048576,16,64 --toggle-collect='CountedDogFrame*' \
        --callgrind-out-file="$work/out.$1" "$build/quillon_bench" \
        --benchmark_filter="BM_DogFramesForCounting/$1/" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\) .*/\1/p;s/.*LLd misses: *\([0-9,]*\) .*/\1/p' | tr -d , | tr '\n' ' '
    echo
}
read -r i100 m100 < <(count 100)
read -r i1000 m1000 < <(count 1000)
python3 - "$i100" "$m100" "$i1000" "$m1000" <<'PY'
import sys
i100, m100, i1000, m1000 = map(int, sys.argv[1:])
frames = 300
for n, i, m in ((100, i100, m100), (1000, i1000, m1000)):
    print(f"{n} dogs: {i / frames:,.0f} instructions and {m / frames:,.0f} L2 data misses a frame "
          f"({i / frames / n:,.0f} and {m / frames / n:.2f} a dog)")
print(f"per-dog growth 100 -> 1000: instructions {(i1000 / 1000) / (i100 / 100):.3f}x, "
      f"L2 data misses {(m1000 / 1000) / (m100 / 100):.2f}x")
PY
