#!/usr/bin/env python3
"""Checks that every #include under src/ follows the layer order of the code.

A folder of src/ may include its own files and the files of the folders below it; an include
that reaches up, into a folder the order puts higher, fails the check unless the allow-list
below names it. Window code (SDL, GL, ImGui) may only be included by the render and SDL audio
back ends and the executable, so that everything else builds and runs headless.

    python3 scripts/check_layers.py [ROOT]        exit 0 when clean, 1 with one line a fault

docs/MAP.md ("Reading the code") says what each folder does and why it sits where it does.
"""
import fnmatch
import os
import re
import sys

# The layers, lowest first. Folders on one line are peers: they may not include each other.
LAYERS = [
    ["platform"],
    ["core"],
    ["data"],
    ["ads", "camera"],
    ["world"],
    ["visitors"],
    ["progression"],
    ["ui"],
    ["tutorial"],
    ["harness"],
    ["app"],
]

# Includes that reach up on purpose: (file pattern, included-file pattern, why). Keep it short;
# a new entry needs a reason a reader accepts.
ALLOWED = [
    # The service hub's start-up creates every manager, in the order they initialise.
    ("src/core/GameEntry.cpp", "*", "the hub's start-up"),
    # A new world registers the map's templates before its first frame.
    ("src/core/GameWorld.cpp", "world/MapTemplate.h", "the world's templates"),
    # The guide's answers (is a guide done, which step code) are asked everywhere a tutorial
    # step waits for the player; the guide itself drives the panels, so it sits above them.
    ("src/*", "tutorial/Guide*.h", "the guide's answers"),
    # Game-wide switches the game manager holds (HUD shown, laps of the park).
    ("src/*", "progression/GameManager.h", "game-wide switches"),
    # Stored settings (language, vibration) and the vault's capacity, read by core's helpers.
    ("src/core/*", "data/GameDataManager.h", "stored settings"),
    ("src/core/UtilTransitions.cpp", "data/DataManager.h", "the vault's capacity"),
    # The toast hangs under the panels' canvas; the world asks whether a panel is open.
    ("src/world/markers/TipsManager.cpp", "ui/UIManager.h", "the toast's canvas"),
]

# Window headers; only these places may include them.
WINDOW_HEADERS = re.compile(r"^(SDL2?/|SDL[_.]|GL/|glew|imgui|backends/imgui)")
WINDOW_PLACES = ["src/platform/render/*", "src/platform/audio/[Ss]dl*", "src/app/*"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def rank_of(folder):
    for rank, peers in enumerate(LAYERS):
        if folder in peers:
            return rank
    return None


def allowed(path, target):
    return any(fnmatch.fnmatch(path, f) and fnmatch.fnmatch(target, t) for f, t, _ in ALLOWED)


def check_file(root, path):
    faults = []
    folder = path.split("/")[1]
    own = rank_of(folder)
    if own is None:
        return [f"{path}: the folder src/{folder} has no place in the layer order"]
    with open(os.path.join(root, path), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            where = f"{path}:{number}: "
            if WINDOW_HEADERS.match(target):
                if not any(fnmatch.fnmatch(path, p) for p in WINDOW_PLACES):
                    faults.append(where + f"window header <{target}> outside the window code")
                continue
            if kind != '"' or "/" not in target:
                continue
            other = target.split("/")[0]
            rank = rank_of(other)
            if rank is None or other == folder or rank < own or allowed(path, target):
                continue
            why = "a peer" if rank == own else "a higher layer"
            faults.append(where + f'includes "{target}" ({other} is {why} than {folder})')
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = []
    for base, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                path = os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/")
                faults += check_file(root, path)
    for fault in sorted(faults):
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer order (scripts/check_layers.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
