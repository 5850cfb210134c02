#!/bin/sh
# Window start-up time and memory of the game, measured from outside with /usr/bin/time.
#
#   tools/perf/window_metrics.sh [QUILLON] [RUNS] [SECONDS] [GAME ARGUMENTS...]
#
# e.g. tools/perf/window_metrics.sh ./build/quillon 5 60 --msaa 0
# Starts one Xvfb of its own (720x1280, 24 bit), then for each run a fresh data dir and:
#   cold start  quillon --seconds 0.001: the process ends right after its first drawn frame is
#               swapped, so its wall time is the time from exec to the first frame on screen
#               (the shader cache is warm after the first run; the first run is not counted)
#   memory      quillon --seconds SECONDS (default 60): the peak resident set over that time
# and prints each figure's runs and median. The cold start's wall time includes the process's
# exit; the game's own log line "start: first frame on the screen N ms after launch" (from the
# kernel's start time of the process, known to ~10 ms, to the first swap) is printed as well.
# Mesa's software renderer is used, as on the test machines; LP_NUM_THREADS and QUILLON_*
# settings in the environment are passed through.
# The first, uncounted run plays 10 s and leaves its baked fonts (DATA/cache) behind; every
# counted run starts from a fresh data dir holding a copy of them, as a player's second start
# does. COLD_FONT_CACHE=1 in the environment leaves them out: every run bakes its fonts.
# TOUR=SCRIPT in the environment also plays that script (e.g. a panel tour under
# tests/render/scripts) RUNS times, its screenshot lines left out (a picture written is memory no
# player spends), and prints the peak resident memory of those runs as a third line, then what
# stalled the picture in each tour run: the font bakes of the run (their count and longest, from
# the log's "font atlas" lines), the glyphs added to the atlas without a bake, and the window's
# own count of long frames.
set -eu
BIN=${1:-./build/quillon}
RUNS=${2:-5}
SECONDS_RUN=${3:-60}
[ $# -ge 3 ] && shift 3 || shift $#
TIME=/usr/bin/time
[ -x "$TIME" ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "needs Xvfb (Debian package xvfb)" >&2; exit 2; }

WORK=$(mktemp -d)
DISPLAY_NUM=$(( 90 + $$ % 400 ))
# -noreset: an X server whose last client leaves starts over (its keyboard maps, fonts), and a
# client connecting meanwhile waits for it (30-50 ms here). A desktop always has other clients,
# so a player's start never waits for that; the runs here follow each other closely and would.
Xvfb ":$DISPLAY_NUM" -screen 0 720x1280x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
export DISPLAY=":$DISPLAY_NUM" LIBGL_ALWAYS_SOFTWARE=1
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break
    sleep 0.2
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: prints "wall_seconds peak_kib".
run() {
    tag=$1
    limit=$2
    shift 2
    dir="$WORK/data.$tag"
    rm -rf "$dir"
    if [ "$tag" != warmup ] && [ -z "${COLD_FONT_CACHE:-}" ] && [ -d "$WORK/data.warmup/cache" ]; then
        mkdir -p "$dir"
        cp -r "$WORK/data.warmup/cache" "$dir/cache"
    fi
    "$TIME" -f "%e %M" -o "$WORK/time.$tag" "$BIN" --data-dir "$dir" --seconds "$limit" "$@" >"$WORK/log.$tag" 2>&1 || {
        echo "run failed; its log:" >&2
        tail -5 "$WORK/log.$tag" >&2
        exit 1
    }
    tail -1 "$WORK/time.$tag"
}

run warmup 10 "$@" >/dev/null
: >"$WORK/start"
: >"$WORK/shown"
i=1
while [ "$i" -le "$RUNS" ]; do
    run "s$i" 0.001 "$@" | awk '{ print $1 }' >>"$WORK/start"
    sed -n 's/.*start: first frame on the screen \([0-9]*\) ms after launch.*/\1/p' "$WORK/log.s$i" |
        awk '{ printf "%.3f\n", $1 / 1000 }' >>"$WORK/shown"
    i=$((i + 1))
done
: >"$WORK/mem"
i=1
while [ "$i" -le "$RUNS" ]; do
    run "m$i" "$SECONDS_RUN" "$@" | awk '{ printf "%.1f\n", $2 / 1024 }' >>"$WORK/mem"
    i=$((i + 1))
done
if [ -n "${TOUR:-}" ]; then
    grep -v '^screenshot ' "$TOUR" >"$WORK/tour.txt"
    : >"$WORK/tour"
    : >"$WORK/stalls"
    i=1
    while [ "$i" -le "$RUNS" ]; do
        run "t$i" 3600 --script "$WORK/tour.txt" "$@" | awk '{ printf "%.1f\n", $2 / 1024 }' >>"$WORK/tour"
        awk -v run="$i" '
            /render: font atlas .* built in/ { n++; ms = $(NF - 1) + 0; total += ms; if (ms > longest) longest = ms }
            /render: .* glyphs added to the font atlas/ { added++ }
            /window: .* frames over 50 ms/ { sub(/.*window: /, ""); frames = $0 }
            END { printf "tour run %d: %d font bakes (longest %d ms, %d ms in all), %d glyph additions; %s\n", run, n, longest, total, added, frames }
        ' "$WORK/log.t$i" >>"$WORK/stalls"
        i=$((i + 1))
    done
fi
[ -z "${COLD_FONT_CACHE:-}" ] && echo "font cache: warm (left by the 10 s warm-up run)" || echo "font cache: cold (every run bakes)"
echo "cold start to first drawn frame (s): $(tr '\n' ' ' <"$WORK/start")median $(median <"$WORK/start")"
[ -s "$WORK/shown" ] &&
    echo "first frame on the screen after launch, from the game's log (s): $(tr '\n' ' ' <"$WORK/shown")median $(median <"$WORK/shown")"
echo "peak resident memory over ${SECONDS_RUN} s (MiB): $(tr '\n' ' ' <"$WORK/mem")median $(median <"$WORK/mem")"
[ -z "${TOUR:-}" ] || echo "peak resident memory over $(basename "$TOUR") (MiB): $(tr '\n' ' ' <"$WORK/tour")median $(median <"$WORK/tour")"
[ -z "${TOUR:-}" ] || cat "$WORK/stalls"
