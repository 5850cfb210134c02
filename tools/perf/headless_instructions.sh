#!/bin/bash
# Instructions the headless game spends per simulated second in a mid-game centre (every building
# at level 3, the first-run guide done), counted by valgrind's callgrind: unlike wall time on a
# shared machine, the count does not move with the load, so two builds compare exactly.
#
#   tools/perf/headless_instructions.sh BUILD [SHORT LONG]
#
# Runs BUILD --headless for SHORT and LONG simulated seconds (default 20 and 80) from a fresh copy
# of the same store and prints (instructions(LONG) - instructions(SHORT)) / (LONG - SHORT), so
# the start-up cancels out. Needs valgrind and python3.
set -euo pipefail
build=${1:?usage: $0 BUILD [SHORT LONG]}
short=${2:-20}
long=${3:-80}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/store.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
db.execute("INSERT INTO settings VALUES ('GuideID新手引导', 0, 1)")
for building in ["前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥", "游泳", "隧道", "飞盘", "金库"]:
    db.execute("INSERT INTO settings VALUES (?, 0, 3)", ("BuildingLv" + building,))
db.commit()
EOF

count() {
    local dir="$work/run$1"
    mkdir -p "$dir"
    cp "$work/store.db" "$dir/settings.db"
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build" --headless --seconds "$1" --seed 7 \
        --data-dir "$dir" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
a=$(count "$short")
b=$(count "$long")
echo "instructions per simulated second: $(( (b - a) / (long - short) ))"
