#!/usr/bin/env python3
"""A day of play headless, watching the game's resident memory.

Runs `quillon --headless` for HOURS of game time (default 24) at a time scale (default 20) with a
finished tutorial and money to spend, samples the process's resident set (VmRSS) every few seconds
and prints the figures. The game is warmed up first (the first tenth of the run fills its pools,
caches and the crowd of dogs); after that the resident set must stay flat: the script exits 1 when
the last tenth's median is more than --tolerance percent (default 2) above the median of the tenth
right after the warm-up.

    python3 tools/soak.py [--hours 24] [--time-scale 20] [--exe build/quillon] [--keep DIR]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def seed_store(exe, data_dir):
    """A store past the tutorial (so that no start wipes it) with money to spend, put in place by
    the game's own --import-save of a small save file."""
    import sqlite3
    save = os.path.join(data_dir, "seed.save")
    db = sqlite3.connect(save)
    db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
    rows = [("GuideID新手引导", 0, 1), ("BuildingLv前厅", 0, 1), ("BuildingLv休息处", 0, 1), ("BuildingLv金库", 0, 1),
            ("Money", 2, "100000000"), ("Diamond", 2, "1000")]
    db.executemany("INSERT INTO settings VALUES (?, ?, ?)", rows)
    db.commit()
    db.close()
    subprocess.run([exe, "--data-dir", data_dir, "--import-save", save], check=True, stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--hours", type=float, default=24.0, help="hours of game time")
    parser.add_argument("--time-scale", type=float, default=20.0)
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "quillon"))
    parser.add_argument("--interval", type=float, default=2.0, help="seconds between samples")
    parser.add_argument("--tolerance", type=float, default=2.0, help="percent of growth allowed")
    parser.add_argument("--keep", help="data folder to use and keep (default: a temporary one)")
    args = parser.parse_args()

    data_dir = args.keep or tempfile.mkdtemp(prefix="quillon-soak-")
    os.makedirs(data_dir, exist_ok=True)
    seed_store(args.exe, data_dir)
    seconds = args.hours * 3600.0 / args.time_scale
    report = os.path.join(data_dir, "report.json")
    command = [args.exe, "--headless", "--data-dir", data_dir, "--seconds", f"{seconds:g}",
               "--time-scale", f"{args.time_scale:g}", "--report", report]
    print("soak:", " ".join(command), flush=True)
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    while process.poll() is None:
        rss = rss_kib(process.pid)
        if rss:
            samples.append((time.monotonic() - started, rss))
        time.sleep(args.interval)
    wall = time.monotonic() - started
    if process.returncode != 0:
        print(f"soak: the game exited with {process.returncode}", file=sys.stderr)
        return 1
    if len(samples) < 20:
        print(f"soak: only {len(samples)} samples in {wall:.0f} s; run longer or sample more often", file=sys.stderr)
        return 1

    tenth = len(samples) // 10
    warm = [rss for _, rss in samples[tenth:2 * tenth]]
    last = [rss for _, rss in samples[-tenth:]]
    warm_median, last_median = statistics.median(warm), statistics.median(last)
    growth = 100.0 * (last_median - warm_median) / warm_median
    peak = max(rss for _, rss in samples)
    print(f"soak: {args.hours:g} h of game time at x{args.time_scale:g} in {wall:.0f} s wall, {len(samples)} samples")
    print(f"soak: resident set after warm-up {warm_median / 1024:.1f} MiB, at the end {last_median / 1024:.1f} MiB "
          f"({growth:+.2f} %), peak {peak / 1024:.1f} MiB")
    for fraction in (0.1, 0.25, 0.5, 0.75, 1.0):
        at, rss = samples[min(len(samples) - 1, int(fraction * len(samples)) - 1)]
        print(f"soak:   {fraction * 100:5.1f} % of the run ({at:6.0f} s): {rss / 1024:.1f} MiB")
    if growth > args.tolerance:
        print(f"soak: resident memory grew {growth:.2f} % (> {args.tolerance:g} %)", file=sys.stderr)
        return 1
    print(f"soak: flat within {args.tolerance:g} %; report in {report}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
