#!/usr/bin/python3
"""A balance report from the real game.

Runs `quillon --balance-run` (the headless game played by its greedy player: a 30-minute first
session, then 12-minute sessions at 08:00, 12:30, 17:00, 20:00 and 22:30 with the game closed in
between, for 7 days, no advertisements) and writes an HTML page with the figures and pictures:

    /usr/bin/python3 tools/balance/report.py                 # build/quillon, 7 days -> build/balance/
    /usr/bin/python3 tools/balance/report.py --out DIR --days 7 --seed 1
    /usr/bin/python3 tools/balance/report.py --run RUN.json  # report on a run already made

The pictures need matplotlib from Debian (`apt-get install python3-matplotlib`); run the tool
with /usr/bin/python3, which sees Debian's packages. Without matplotlib the page is written
with the figures only. Prints the figures that content/BALANCE.md quotes.
"""

import argparse
import html
import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import content_text as T  # noqa: E402  (building names)

DAY = 86400.0
FIRST_START_HOUR = 8.0
ORDER = ["前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥", "游泳", "隧道", "飞盘", "金库"]
LAST_BUILDING = "飞盘"


def name(building_id):
    row = T.BUILDINGS.get(building_id)
    return row[0] if row else building_id


def clock(wall):
    """'day 2 17:04' for seconds since the first start (day 1 08:00)."""
    day = int(wall // DAY) + 1
    minutes = int((wall % DAY) / 60 + FIRST_START_HOUR * 60)
    return f"day {day} {minutes // 60 % 24:02d}:{minutes % 60:02d}"


def run_game(exe, out_json, days, seed):
    started = time.time()
    cmd = [exe, "--balance-run", out_json, "--balance-days", str(days), "--seed", str(seed)]
    print("running:", " ".join(cmd), flush=True)
    subprocess.run(cmd, check=True)
    return time.time() - started


# ---------------------------------------------------------------------------------------------
# Figures
# ---------------------------------------------------------------------------------------------


def figures(run):
    events = run["events"]
    sessions = run["sessions"]
    samples = run["samples"]
    f = {}
    unlocks = [e for e in events if e["kind"] == "unlock"]
    f["unlocks"] = [(e["id"], e["wall"], e["play"]) for e in unlocks]
    # The feeding area is the tutorial's, built before the first session starts.
    f["first_three_minutes"] = [e["play"] / 60 for e in unlocks[:2]]
    last = [e for e in unlocks if e["id"] == LAST_BUILDING]
    f["last_building"] = (last[0]["wall"], last[0]["play"]) if last else None
    f["ranks"] = [(e["id"], e["level"], e["wall"]) for e in events if e["kind"] in ("rank", "vault")]
    f["research_done"] = sum(1 for e in events if e["kind"] == "research")
    f["stages"] = max([e["level"] for e in events if e["kind"] == "stage"], default=0)
    later = [s for s in sessions if s["day"] >= 2]
    f["idle_sessions"] = sum(1 for s in later if s["idle"])
    f["later_sessions"] = len(later)
    f["empty_sessions"] = sum(1 for s in later if s["actions"] == 0)
    f["nothing_share"] = (sum(1 for s in samples if not s["acted"]) / len(samples)) if samples else 0.0
    f["full_share"] = (sum(1 for s in samples if s["money"] >= s["capacity"] > 0) / len(samples)) if samples else 0.0
    f["longest_idle"] = max((s["longestIdle"] for s in sessions), default=0.0)
    f["diamonds"] = run["diamonds"]
    f["dead_ends"] = run["deadEnds"]
    rep = run["finalReport"]
    f["final_income"] = rep.get("incomePerMinute", 0.0)
    f["final_levels"] = rep.get("buildingLevels", {})
    f["played_minutes"] = sum(s["length"] for s in sessions) / 60
    per_day = {}
    for s in samples:
        d = int(s["wall"] // DAY) + 1
        a = per_day.setdefault(d, [0, 0])
        a[0] += 1
        a[1] += 0 if s["acted"] else 1
    f["nothing_by_day"] = {d: b / a for d, (a, b) in sorted(per_day.items())}
    # Angry dogs (a full line or no free station) in the first session, counted as they leave.
    first = [s for s in samples if s["play"] <= sessions[0]["length"]] if sessions else []
    f["angry_by_minute"] = {m: max([s.get("angry", 0) for s in first if s["play"] <= m * 60], default=0)
                            for m in (5, 10)}
    f["angry_first_session"] = sessions[0].get("angryBy", {}) if sessions else {}
    return f


def summary_lines(f, run, seconds=None):
    out = []
    if seconds is not None:
        out.append(f"balance run of {run['days']} days (seed {run['seed']}) took {seconds:.0f} s")
    out.append("Unlocks (wall clock from day 1 08:00; minutes of play):")
    out.append(f"  {'Feeding Area':15s} built by the tutorial before play")
    for bid, wall, play in f["unlocks"]:
        out.append(f"  {name(bid):15s} {clock(wall)}   after {play / 60:6.1f} min of play")
    if f["last_building"]:
        wall, play = f["last_building"]
        out.append(f"Last building ({name(LAST_BUILDING)}): {clock(wall)} ({wall / DAY:.2f} days, {play / 60:.0f} min of play)")
    else:
        out.append(f"Last building ({name(LAST_BUILDING)}): not opened in {run['days']} days")
    out.append(f"Sessions from day 2 with nothing worth doing (nothing bought, started or claimed for "
               f"80 % of the session or more): {f['idle_sessions']} of {f['later_sessions']} "
               f"({f['idle_sessions'] / max(1, f['later_sessions']):.0%}); with nothing at all: {f['empty_sessions']}")
    out.append(f"Share of play with nothing done in 30 s: {f['nothing_share']:.0%}; with a full vault: {f['full_share']:.0%}; "
               f"longest stretch without anything to do: {f['longest_idle'] / 60:.1f} min")
    d = f["diamonds"]
    out.append(f"Diamonds: earned {d['earned']:.0f}, spent on staff {d['spentOnStaff']:.0f}, on timers "
               f"{d['spentOnTimers']:.0f}, held at the end {d['held']:.0f}")
    built = sum(1 for v in f["final_levels"].values() if v > 0)
    ranks = sum(f["final_levels"].values())
    out.append(f"At the end: income {f['final_income']:,.0f}/min, {built}/{len(f['final_levels'])} buildings, "
               f"ranks {ranks}, research {f['research_done']}, stages {f['stages']}, play {f['played_minutes']:.0f} min")
    out.append("Dead ends: " + ("; ".join(f["dead_ends"]) if f["dead_ends"] else "none"))
    angry = f["angry_first_session"]
    if angry:
        where = ", ".join(f"{name(b)} {n}" for b, n in sorted(angry.items(), key=lambda kv: -kv[1]))
        out.append(f"Angry dogs in the first session: {f['angry_by_minute'][5]:.0f} by minute 5, "
                   f"{f['angry_by_minute'][10]:.0f} by minute 10, {sum(angry.values())} in all ({where})")
    return out


# ---------------------------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------------------------


def plots(run, f, out_dir):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("note: matplotlib is missing (apt-get install python3-matplotlib); the page has no pictures")
        return []
    samples = run["samples"]
    days = [s["wall"] / DAY + 1 for s in samples]
    pictures = []

    def save(fig, file, caption):
        path = os.path.join(out_dir, file)
        fig.tight_layout()
        fig.savefig(path, dpi=110)
        plt.close(fig)
        pictures.append((file, caption))

    # Money, the vault and income over the week (a dot per 30 s of play).
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 7), sharex=True)
    top.scatter(days, [s["money"] for s in samples], s=3, label="money")
    top.scatter(days, [s["capacity"] for s in samples], s=3, label="vault capacity")
    top.set_yscale("log")
    top.set_ylabel("money")
    top.legend(loc="upper left", markerscale=4)
    bottom.scatter(days, [s["income"] for s in samples], s=3, color="tab:green")
    bottom.set_yscale("log")
    bottom.set_ylabel("income per minute")
    bottom.set_xlabel("day (sessions only; the game is closed in between)")
    for ax in (top, bottom):
        ax.grid(True, alpha=0.3)
    save(fig, "money.png", "Money, vault capacity and income per minute during play")

    # When each building opened and ranked up.
    fig, ax = plt.subplots(figsize=(10, 5.5))
    ids = [b for b in ORDER]
    y = {b: i for i, b in enumerate(ids)}
    ev = run["events"]
    for kind, marker, color in (("unlock", "*", "tab:red"), ("rank", "o", "tab:blue"), ("vault", "s", "tab:orange")):
        pts = [(e["wall"] / DAY + 1, y[e["id"]]) for e in ev if e["kind"] == kind and e["id"] in y]
        if pts:
            ax.scatter([p[0] for p in pts], [p[1] for p in pts], marker=marker, s=70 if kind == "unlock" else 25,
                       color=color, label=kind)
    ax.set_yticks(range(len(ids)))
    ax.set_yticklabels([name(b) for b in ids])
    ax.set_xlabel("day")
    ax.set_xlim(1, run["days"] + 1)
    ax.grid(True, axis="x", alpha=0.3)
    ax.legend(loc="lower right")
    save(fig, "unlocks.png", "Every unlock, rank-up and vault level over the week")

    # Diamonds held, and where they went.
    fig, (left, right) = plt.subplots(1, 2, figsize=(10, 4), gridspec_kw={"width_ratios": [3, 1]})
    left.plot(days, [s["diamonds"] for s in samples], ".", markersize=2)
    left.set_xlabel("day")
    left.set_ylabel("diamonds held")
    left.grid(True, alpha=0.3)
    d = f["diamonds"]
    right.bar(["earned", "staff", "timers", "held"], [d["earned"], d["spentOnStaff"], d["spentOnTimers"], d["held"]],
              color=["tab:green", "tab:blue", "tab:orange", "tab:gray"])
    right.set_title("diamonds")
    save(fig, "diamonds.png", "Diamonds held over the week; earned and spent")

    # Sessions: the longest stretch of each with nothing to do; idle ones in red.
    sessions = run["sessions"]
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(10, 6))
    xs = list(range(1, len(sessions) + 1))
    top.bar(xs, [s["longestIdle"] / 60 for s in sessions],
            color=["tab:red" if s["idle"] else "tab:green" for s in sessions])
    top.plot(xs, [0.8 * s["length"] / 60 for s in sessions], "k_", markersize=10, label="80 % of the session")
    top.set_xlabel("session")
    top.set_ylabel("longest idle stretch (min)")
    top.legend(loc="upper left")
    by_day = f["nothing_by_day"]
    bottom.bar(list(by_day.keys()), [v * 100 for v in by_day.values()], color="tab:purple")
    bottom.set_xlabel("day")
    bottom.set_ylabel("% of 30-s samples, nothing done")
    for ax in (top, bottom):
        ax.grid(True, axis="y", alpha=0.3)
    save(fig, "idle.png", "Time with nothing to do: per session (red: idle session) and per day")
    return pictures


def write_page(out_dir, run, f, lines, pictures):
    rows = "".join(f"<tr><td>{html.escape(name(b))}</td><td>{clock(w)}</td><td>{p / 60:.1f}</td></tr>"
                   for b, w, p in f["unlocks"])
    imgs = "".join(f'<figure><img src="{html.escape(p)}" alt="{html.escape(c)}"><figcaption>{html.escape(c)}'
                   f"</figcaption></figure>" for p, c in pictures)
    dead = "".join(f"<li>{html.escape(x)}</li>" for x in f["dead_ends"]) or "<li>none</li>"
    page = f"""<!doctype html>
<html><head><meta charset="utf-8"><title>Quillon balance report</title>
<style>body{{font-family:sans-serif;max-width:1100px;margin:2em auto;color:#222}}
table{{border-collapse:collapse}}td,th{{border:1px solid #ccc;padding:4px 10px}}
img{{max-width:100%}}figure{{margin:1.5em 0}}pre{{background:#f6f6f6;padding:1em}}</style></head>
<body><h1>Balance report from the real game</h1>
<p>{run['days']} days of play by the greedy player (seed {run['seed']}): a 30-minute first session, then 12-minute
sessions at 08:00, 12:30, 17:00, 20:00 and 22:30, the game closed in between; no advertisements.</p>
<h2>Figures</h2><pre>{html.escape(chr(10).join(lines))}</pre>
<h2>Unlocks</h2><table><tr><th>building</th><th>when</th><th>minutes of play</th></tr>{rows}</table>
<h2>Dead ends</h2><ul>{dead}</ul>
<h2>Pictures</h2>{imgs}
</body></html>
"""
    path = os.path.join(out_dir, "index.html")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(page)
    return path


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "quillon"), help="the game (default build/quillon)")
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "balance"), help="folder of the page")
    ap.add_argument("--days", type=int, default=7)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--run", help="report on this run's JSON instead of playing a new one")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    seconds = None
    run_json = args.run
    if not run_json:
        if not os.access(args.exe, os.X_OK):
            sys.exit(f"no game at {args.exe}: build it first (cmake --preset release && cmake --build --preset release)")
        run_json = os.path.join(args.out, "run.json")
        seconds = run_game(args.exe, run_json, args.days, args.seed)
    with open(run_json, encoding="utf-8") as fh:
        run = json.load(fh)
    f = figures(run)
    lines = summary_lines(f, run, seconds)
    pictures = plots(run, f, args.out)
    page = write_page(args.out, run, f, lines, pictures)
    print("\n".join(lines))
    print("page:", page)
    return 0


if __name__ == "__main__":
    sys.exit(main())
