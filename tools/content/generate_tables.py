#!/usr/bin/env python3
"""Writes the centre's balancing tables, localisation and configs from formulas.

Usage:
    tools/content/generate_tables.py            # write content/, check, simulate
    tools/content/generate_tables.py --check    # write nothing; fail if content/ differs
    tools/content/generate_tables.py --quiet    # no timeline
    tools/content/generate_tables.py --refresh-traditional   # needs the `opencc` tool

Every number in the tables comes from the TUNING section below or from a formula on
it, so a balancing change is one edit and a rerun. The tasks are ordered by when the
simulated player (simulate.py) reaches each goal. After writing, the script runs the
game's content checker (`quillon --check-content`, when a build is at hand) and plays
the simulation, printing a timeline and whether the targets in content/BALANCE.md are
met. It exits non-zero when a rule or a target fails. Python 3 standard library only.
"""

import argparse
import json
import math
import os
import shutil
import subprocess
import sys

import content_text as T
import simulate as S
from simulate import DAY, Player, Tables

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# ---------------------------------------------------------------------------------
# Identifiers, in enumeration order
# ---------------------------------------------------------------------------------

BUILDINGS = ["前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥",
             "游泳", "隧道", "飞盘", "金库"]
VAULT = "金库"
SERVICE = [b for b in BUILDINGS if b != VAULT]
FRONT = "前厅"
ROOMS = ["休息处", "喂食区", "体检处"]  # buildings with position items (six stations)
PARK = ["绕桩", "跨栏", "A型障碍", "独木桥", "游泳", "隧道", "飞盘"]
STUDY_ORDER = ["前厅", "休息处", "喂食区", "体检处", "绕桩", "A型障碍", "跨栏", "独木桥",
               "游泳", "隧道", "飞盘"]  # research IDs list the A-frame before the hurdles
STARTING = ["前厅", "休息处", VAULT]  # built to level 1 for free on the first start

# The order in which the centre opens up: each building needs the one before it.
TEACHING_ORDER = ["前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥",
                  "游泳", "隧道", "飞盘"]
TIER = {b: max(0, TEACHING_ORDER.index(b) - 1) for b in SERVICE}  # 前厅, 休息处: 0; 喂食区: 1 ...

ITEM_TYPE = {"单价": 1, "效率": 2, "位置": 3, "队列": 5, "前台": 6}
FRONT_EXTRA = ["队列1", "前台2", "队列3", "前台4", "队列5"]  # the front hall's third item per rank


def item_ids(b):
    """The upgrade items of building b in BuildingItemID order."""
    if b == VAULT:
        return []
    ids = [f"{b}单价{k}" for k in range(1, 6)] + [f"{b}效率{k}" for k in range(1, 6)]
    if b == FRONT:
        ids += [b + x for x in FRONT_EXTRA]
    elif b in ROOMS:
        ids += [f"{b}位置{k}" for k in range(1, 6)]
    return ids


def rank_items(b, k):
    """Items offered while building b is at rank k (1..5)."""
    ids = [f"{b}单价{k}", f"{b}效率{k}"]
    if b == FRONT:
        ids.append(b + FRONT_EXTRA[k - 1])
    elif b in ROOMS:
        ids.append(f"{b}位置{k}")
    return ids


def family(item_id):
    for word in ITEM_TYPE:
        if word in item_id:
            return word
    raise ValueError(item_id)


def study_ids():
    ids = []
    for b in STUDY_ORDER:
        ids += [b + "Rank3", b + "Rank4", b + "收益增加", b + "消耗"]
    return ids + [f"{VAULT}{k}" for k in range(1, 5)]


TASK_COUNT = 229

# ---------------------------------------------------------------------------------
# TUNING: the hand-set numbers everything else is derived from
# ---------------------------------------------------------------------------------

MAX_RANK = 5                 # normal buildings
VAULT_LEVELS = 12

MAP_STATIONS = S.map_stations(CONTENT)  # (stations open from the start, stations in all)

# Service: seconds per service (BaseValue[0]) and the income one station earns per
# minute at rank 1, growing by INCOME_GROWTH per tier. Park stations earn PARK_FACTOR
# times more because a park building has one station where a room has up to six.
# The front hall registers a dog in 2 s, as often as dogs arrive, so its one desk of the first
# minutes keeps up with them; its income is then 3 a service, 90 a minute.
SERVICE_SECONDS = {"前厅": 2, "休息处": 12, "喂食区": 10, "体检处": 15, "绕桩": 8, "跨栏": 8,
                   "A型障碍": 9, "独木桥": 10, "游泳": 12, "隧道": 9, "飞盘": 10}
INCOME0 = {"前厅": 90, "休息处": 150}    # tier 0 buildings, money per minute per station
INCOME_TIER1 = 200
INCOME_GROWTH = 2.25
PARK_FACTOR = 2.5

# Unlock price by tier; it is also the reference that the building's rank, item and
# research prices scale with. Tier 0 (the starting buildings) is never paid: it only
# scales their ranks and items. Past tier 3 it grows by UNLOCK_GROWTH per tier.
UNLOCK_PRICES = [700, 1000, 2200, 4500]
UNLOCK_GROWTH = 3.7
UNLOCK_TIME = [0, 30, 60, 120, 300, 600, 1200, 2400, 3600, 5400]  # seconds, by tier (tier 0 unused)
START_BUILD_TIME = 5          # the three starting buildings (completed at once anyway)

RANK_PRICE = [None, 1.5, 4.0, 12.0, 30.0]   # x reference price, to go from rank L to L+1
RANK_TIME = [None, 60, 180, 420, 900]      # seconds at tier 0, to go from rank L to L+1
RANK_TIME_TIER = 0.25                       # +25 % per tier

# Items: the first level of a rank-k item costs ITEM_PRICE x reference x ITEM_RANK^(k-1);
# each further level costs ITEM_LEVEL more. One-level items (position, queue, desk)
# cost ONE_LEVEL_FACTOR first levels.
ITEM_PRICE = 0.25
# The rank-1 items of the first buildings (tiers 0 to ITEM_EARLY_TIER) keep the first minutes
# quick; every later item is a money sink that lasts through a session.
ITEM_PRICE_EARLY = 0.06
ITEM_EARLY_TIER = 2
ITEM_RANK = 2.9
ITEM_LEVEL = 1.28
ONE_LEVEL_FACTOR = 3.0
ITEM_LEVELS = 5
ITEM_VALUE = {"单价": 10, "效率": 2, "位置": 1, "队列": 1, "前台": 1}

# Milestones of the upgrade panel, by rank: the panel pays Reward2[rank] as money when a
# third of the rank's item levels are bought, Reward3[rank] at two thirds, and Reward[rank]
# as diamonds when all are, and shows the three under its markers. The money is a few
# minutes of the building's income at that rank, so a milestone matters next to the wallet.
MILESTONE_DIAMONDS = [0, 2, 3, 4, 5, 6]
MILESTONE_MINUTES = [4, 6]  # at a third and at two thirds


def milestone_money(b, share):
    """Reward2 / Reward3: minutes of one station's income at each rank (index 0 unused)."""
    minutes = MILESTONE_MINUTES[share]
    return [0] + [nice(minutes * station_income(b) * rank) for rank in range(1, MAX_RANK + 1)]

# Vault: capacity per level and upgrade price as a share of the current capacity.
VAULT_CAPACITY0 = 6000
VAULT_GROWTH = 2.8
VAULT_PRICE_SHARE = 0.55
VAULT_TIME0 = 60
VAULT_TIME_GROWTH = 1.45
# What each vault level needs before it can be bought (entry L: from level L to L+1).
VAULT_NEEDS = {1: (2, "喂食区"), 2: (2, "体检处"), 3: (2, "绕桩"), 4: (1, "金库1"),
               5: (2, "跨栏"), 6: (1, "金库2"), 7: (2, "独木桥"), 8: (1, "金库3"),
               9: (2, "隧道"), 10: (1, "金库4"), 11: (2, "飞盘")}

# Research.
REVENUE_RESEARCH_VALUE = 30     # +30 % profit
COST_RESEARCH_VALUE = 15        # -15 % prices
VAULT_RESEARCH_VALUE = 10       # -10 % vault prices each
RESEARCH_PRICE = {"收益增加": 0.8, "消耗": 0.9, "Rank3": 0.45, "Rank4": 0.45}
RESEARCH_TIME = {"收益增加": 120, "消耗": 600, "Rank3": 300, "Rank4": 900}  # seconds at tier 0
RESEARCH_TIME_TIER = 1.2      # x per tier: later research takes longer, never a whole day
VAULT_RESEARCH_LEVEL = [4, 6, 8, 10]   # vault level each vault research needs (and unlocks the next)
VAULT_RESEARCH_TIME = [600, 1800, 3600, 7200]
VAULT_RESEARCH_PRICE = 0.35            # x capacity at that level

# Staff: per staff level (0..5). Prices are diamonds, for levels 1..5. Revenue and shorter
# research times work from level 1, work speed from level 2, so the staff card's tiers say when
# a skill starts. (Shorter research from level 3 was tried too: it left 37-40 % of the later
# sessions with nothing worth doing in the balance run, against 17 %.)
STAFF_REVENUE = [0, 10, 10, 15, 15, 20]   # summed over the levels: +70 % at level 5
STAFF_SPEED = [0, 0, 10, 15, 20, 25]      # the level's own value: 25 % at level 5
STAFF_BUILD_TIME = [0, 4, 4, 4, 4, 4]     # summed: -20 % at level 5
STAFF_PRICE = [3, 6, 12, 24, 40]
STAFF_PRICE_TIER = 0.1
VAULT_STAFF_CAPACITY = [0, 5, 10, 15, 20, 25]  # shown on the vault's staff card

# Tasks.
STAGE_SIZES_EARLY = [3, 3, 4, 4]
STAGE_SIZES_CYCLE = [4, 5, 4, 6, 5, 3, 5, 6]
TASK_MONEY_MINUTES = 3.0       # a money task pays this many minutes of income
TASK_MONEY_VAULT_SHARE = 0.4   # ... but at most this share of the vault
TASK_DIAMONDS_BASE = 4         # unlock and rank-5 tasks pay diamonds: base + tier / 3


# ---------------------------------------------------------------------------------
# Formulas
# ---------------------------------------------------------------------------------


def nice(x):
    """Round to two significant figures (three above 10 000): prices read cleanly."""
    if x <= 0:
        return 0
    digits = 3 if x >= 10000 else 2
    p = 10 ** (int(math.floor(math.log10(x))) - digits + 1)
    return int(round(x / p) * p)


def station_income(b):
    """Money per minute of one station at rank 1 with no bonuses."""
    t = TIER[b]
    base = INCOME0[b] if t == 0 else INCOME_TIER1 * INCOME_GROWTH ** (t - 1)
    return base * (PARK_FACTOR if b in PARK else 1)


def base_money(b):
    """BaseValue[2]: money per service, from the target income and the service time."""
    return max(1, round(station_income(b) * SERVICE_SECONDS[b] / 60))


def tier_price(t):
    if t < len(UNLOCK_PRICES):
        return UNLOCK_PRICES[t]
    return UNLOCK_PRICES[-1] * UNLOCK_GROWTH ** (t - len(UNLOCK_PRICES) + 1)


def reference_price(b):
    return tier_price(TIER[b])


def building_prices(b):
    prices = [0 if b in STARTING else nice(reference_price(b))]
    prices += [nice(reference_price(b) * RANK_PRICE[L]) for L in range(1, MAX_RANK)]
    return prices


def building_times(b):
    t = TIER[b]
    times = [START_BUILD_TIME if b in STARTING else UNLOCK_TIME[t]]
    times += [int(round(RANK_TIME[L] * (1 + RANK_TIME_TIER * t) / 10) * 10) for L in range(1, MAX_RANK)]
    return times


def item_first_price(b, k):
    early = k == 1 and TIER[b] <= ITEM_EARLY_TIER
    return reference_price(b) * (ITEM_PRICE_EARLY if early else ITEM_PRICE) * ITEM_RANK ** (k - 1)


def item_prices(b, item_id):
    k = int(item_id[-1])
    first = item_first_price(b, k)
    if family(item_id) in ("单价", "效率"):
        return [nice(first * ITEM_LEVEL ** j) for j in range(ITEM_LEVELS)]
    return [nice(first * ONE_LEVEL_FACTOR)]


def vault_capacity(level):
    return nice(VAULT_CAPACITY0 * VAULT_GROWTH ** (level - 1))


def vault_prices():
    # Price[L] upgrades from level L; Price[0] is the free first build.
    return [0] + [nice(vault_capacity(L) * VAULT_PRICE_SHARE) for L in range(1, VAULT_LEVELS)]


def vault_times():
    # BuildTime is read at every level including the last, so it has one entry more.
    return [START_BUILD_TIME] + [int(round(VAULT_TIME0 * VAULT_TIME_GROWTH ** (L - 1) / 10) * 10)
                                 for L in range(1, VAULT_LEVELS + 1)]


def dep(kind, target_id, level=0):
    return {"Type": kind, "ID": target_id, "Target": level}


def build_dependencies(b):
    """Entry L is what the building needs to go from level L to L + 1."""
    if b == VAULT:
        deps = [dep(0, "null")]
        for L in range(1, VAULT_LEVELS):
            kind, target = VAULT_NEEDS[L]
            deps.append(dep(kind, target))
        return deps
    i = TEACHING_ORDER.index(b)
    unlock = dep(0, "null") if b in STARTING else dep(2, TEACHING_ORDER[i - 1])
    # Rank 2 asks for the next building in the teaching order (the last one asks for
    # its own revenue research); ranks 3 and 4 for their plans; rank 5 for the bulk
    # supplies research.
    rank2 = dep(2, TEACHING_ORDER[i + 1]) if i + 1 < len(TEACHING_ORDER) else dep(1, b + "收益增加")
    return [unlock, rank2, dep(1, b + "Rank3"), dep(1, b + "Rank4"), dep(1, b + "消耗")]


def staff_prices(b):
    return [int(round(p * (1 + STAFF_PRICE_TIER * TIER[b]))) for p in STAFF_PRICE]


def research_price(b, kind):
    prices = building_prices(b)
    if kind == "收益增加":
        return nice(reference_price(b) * RESEARCH_PRICE[kind])
    if kind == "消耗":
        return nice(prices[3] * RESEARCH_PRICE[kind])
    if kind == "Rank3":
        return nice(prices[2] * RESEARCH_PRICE[kind])
    return nice(prices[3] * RESEARCH_PRICE[kind])


def research_time(b, kind):
    return int(round(RESEARCH_TIME[kind] * RESEARCH_TIME_TIER ** TIER[b] / 60)) * 60


def research_dependencies(b, kind):
    if kind == "收益增加":
        return [dep(2, b)]
    if kind == "消耗":
        return [dep(1, b + "收益增加"), dep(3, b, 2)]
    if kind == "Rank3":
        return [dep(3, b, 2)]
    return [dep(1, b + "Rank3"), dep(3, b, 3)]


# ---------------------------------------------------------------------------------
# Tables
# ---------------------------------------------------------------------------------


def icon(record_id):
    return "Icon_" + record_id


def make_buildings():
    rows = []
    for index, b in enumerate(BUILDINGS, start=1):
        row = {"ID": b, "Index": index, "Name": b, "Des": b + "描述", "IconName": icon(b),
               "PreviewPictureName": "Preview_" + b,
               "Property_IconName": ["Property_Time", "Property_Customer", "Property_Income"],
               "Property": []}
        if b == VAULT:
            row.update({
                "BaseValue": [0, 0, 0], "MaxLevel": VAULT_LEVELS, "StaffID": b + "员工",
                "BuildTime": vault_times(), "BuildDependy": {"dependyDatas": build_dependencies(b)},
                "Price": vault_prices(),
                "Item": [{"items": []} for _ in range(VAULT_LEVELS)],
                "Reward": [0] * (VAULT_LEVELS + 1), "Reward2": [0] * (VAULT_LEVELS + 1),
                "Reward3": [0] * (VAULT_LEVELS + 1),
                "Capacity": [float(vault_capacity(L)) for L in range(1, VAULT_LEVELS + 1)],
                "BuildingType": 1})
        else:
            row.update({
                "BaseValue": [SERVICE_SECONDS[b], 0, base_money(b)], "MaxLevel": MAX_RANK,
                "StaffID": b + "员工", "BuildTime": building_times(b),
                "BuildDependy": {"dependyDatas": build_dependencies(b)},
                "Price": building_prices(b),
                "Item": [{"items": rank_items(b, k)} for k in range(1, MAX_RANK + 1)],
                "Reward": list(MILESTONE_DIAMONDS), "Reward2": milestone_money(b, 0),
                "Reward3": milestone_money(b, 1),
                "Capacity": [], "BuildingType": 1})
        rows.append(row)
    return rows


def make_items():
    rows = []
    for b in SERVICE:
        for item_id in item_ids(b):
            k = int(item_id[-1])
            fam = family(item_id)
            rows.append({
                "ID": item_id, "Name": item_id, "Des": item_des_key(b, fam), "IconName": icon(item_id),
                "IconNameChoose": icon(item_id) + "_Choose", "Type": ITEM_TYPE[fam],
                "Value": ITEM_VALUE[fam], "Price": item_prices(b, item_id),
                # Every item of ranks 1-4 must be complete before the next rank; rank 5
                # items gate nothing.
                "JustSkip": 1 if k < MAX_RANK else 0, "BuildingID": b})
    return rows


def item_des_key(b, fam):
    return fam + "升级描述" if fam in ("位置", "队列", "前台") else b + fam + "描述"


def make_staff():
    rows = []
    for b in BUILDINGS:
        sid = b + "员工"
        vault = b == VAULT
        rows.append({
            "ID": sid, "Name": sid, "Des": sid + "描述", "IconName": icon(sid),
            "IconItem1Name": "Skill_Revenue", "IconItem2Name": "Skill_Speed",
            "IconItem3Name": "Skill_Time", "IconItem4Name": "Skill_Capacity",
            "RevenueBuff": [0] * 6 if vault else list(STAFF_REVENUE),
            "PriceBuff": [0] * 6,
            "WorkSpeedBuff": [0] * 6 if vault else list(STAFF_SPEED),
            "BuildTimeBuff": [0] * 6 if vault else list(STAFF_BUILD_TIME),
            "IncreaseCapacityBuff": list(VAULT_STAFF_CAPACITY) if vault else [0] * 6,
            "LevelUpBuff": [0] * 6, "AddStaffBuff": [0] * 6,
            "Price": staff_prices(b) if not vault else list(STAFF_PRICE),
            "StaffBuilding": b})
    return rows


def make_study_items():
    rows = []
    page = {b: i for i, b in enumerate(BUILDINGS, start=1)}
    slot = {"收益增加": 1, "Rank3": 2, "消耗": 3, "Rank4": 4}
    stype = {"Rank3": 1, "Rank4": 2, "收益增加": 4, "消耗": 3}
    for b in STUDY_ORDER:
        for kind in ("Rank3", "Rank4", "收益增加", "消耗"):
            sid = b + kind
            value = {"收益增加": REVENUE_RESEARCH_VALUE, "消耗": COST_RESEARCH_VALUE}.get(kind, 0)
            rows.append({
                "ID": sid, "StudyID": page[b], "Name": sid, "Des": sid + "描述", "IconName": icon(sid),
                "Price": research_price(b, kind), "BuildTime": research_time(b, kind),
                "Dependy": {"dependyDatas": research_dependencies(b, kind)},
                "StudyType": stype[kind], "BuildingID": [b], "Value": value, "Index": slot[kind],
                "AdTimes": 0, "Diamond_reduce": 0})
    for k in range(1, 5):
        sid = f"{VAULT}{k}"
        need = VAULT_RESEARCH_LEVEL[k - 1]
        deps = [dep(3, VAULT, need)] if k == 1 else [dep(1, f"{VAULT}{k - 1}"), dep(3, VAULT, need)]
        rows.append({
            "ID": sid, "StudyID": page[VAULT], "Name": sid, "Des": sid + "描述", "IconName": icon(sid),
            "Price": nice(vault_capacity(need) * VAULT_RESEARCH_PRICE),
            "BuildTime": VAULT_RESEARCH_TIME[k - 1], "Dependy": {"dependyDatas": deps},
            "StudyType": 3, "BuildingID": [VAULT], "Value": VAULT_RESEARCH_VALUE, "Index": k,
            "AdTimes": 0, "Diamond_reduce": 0})
    return rows


def make_study_pages():
    return [{"ID": b, "StudyID": i, "Name": b + "研究", "Des": b + "研究描述", "IconName": icon(b + "研究")}
            for i, b in enumerate(BUILDINGS, start=1)]


def make_special():
    rows = []
    for sid, price0 in (("前台", 500), ("更衣室", 2000)):
        rows.append({"ID": sid, "Name": sid, "Des": sid + "描述", "IconName": icon(sid),
                     "ItemName": sid + "道具", "ItemIconName": icon(sid) + "_Item", "Gain": 10,
                     "Duration": 30.0, "LevelReward": 1.5,
                     "ItemPrice01": [price0, price0 * 3, price0 * 9],
                     "ItemPrice02": [price0 * 2, price0 * 6, price0 * 18],
                     "ItemPrice03": [price0 * 4, price0 * 12, price0 * 36]})
    return rows


def make_iap():
    return [{"ID": pid, "ProductID": "com.quillon.dogcentre." + f"product{n:02d}", "Price": price,
             "ProductType": ptype, "Diamond": diamonds}
            for n, (pid, ptype, diamonds, price) in enumerate(T.IAP, start=1)]


# ---------------------------------------------------------------------------------
# Tasks, ordered by when a player reaches each goal
# ---------------------------------------------------------------------------------


def task_goals(goal_times):
    """The 229 goals, spread evenly over the playing time of a simulated player, so that
    stages (and their diamond chests) come at a steady pace.

    Every unlock, every rank from 3 on and every second vault level is a goal; the
    other slots are filled with rank 2, the remaining vault levels and item levels.
    The slots are 229 evenly spaced moments of play; each fixed goal takes the slot
    nearest to the moment it is reached, then every free slot takes the nearest goal
    left: first the full level of an item (one goal per item), and only when those run
    out a middle level of an item whose full level is also a goal. A lower level of an
    item is never asked for after a higher one.
    """
    fixed = [("b", b, 1) for b in TEACHING_ORDER[2:]]
    fixed += [("b", b, n) for b in SERVICE for n in range(3, MAX_RANK + 1)]
    fixed += [("b", VAULT, n) for n in range(2, VAULT_LEVELS + 1, 2)]
    primary = [("b", b, 2) for b in SERVICE]
    primary += [("b", VAULT, n) for n in range(3, VAULT_LEVELS + 1, 2)]
    primary += [("i", i, len(item_prices(b, i))) for b in SERVICE for i in item_ids(b)]
    secondary = [("i", i, 3) for b in SERVICE for i in item_ids(b) if len(item_prices(b, i)) >= 5]
    missing = [g for g in fixed + primary + secondary if g not in goal_times]
    if missing:
        raise SystemExit(f"the simulated player never reached {missing[:5]}")
    played = [goal_times[g][1] for g in fixed + primary]
    first, last = min(played), max(played)
    slots = [first + (j + 0.5) / TASK_COUNT * (last - first) for j in range(TASK_COUNT)]
    free = set(range(TASK_COUNT))
    chosen = []
    for g in fixed:
        j = min(free, key=lambda j: abs(slots[j] - goal_times[g][1]))
        free.discard(j)
        chosen.append(g)
    left = list(primary)
    for j in sorted(free):
        pool = left or [g for g in secondary if g not in chosen]
        pick = min(pool, key=lambda g: (abs(goal_times[g][1] - slots[j]), g[2], (primary + secondary).index(g)))
        chosen.append(pick)
        if pick in left:
            left.remove(pick)
    return chosen


def stage_sizes(count):
    sizes = list(STAGE_SIZES_EARLY)
    k = 0
    while sum(sizes) < count:
        sizes.append(STAGE_SIZES_CYCLE[k % len(STAGE_SIZES_CYCLE)])
        k += 1
    over = sum(sizes) - count
    while over > 0:  # trim from the end, keeping every stage at 3 tasks or more
        for j in range(len(sizes) - 1, -1, -1):
            if sizes[j] > 3 and over > 0:
                sizes[j] -= 1
                over -= 1
    return sizes


def make_tasks(goal_times, income_at, capacity_at):
    goals = task_goals(goal_times)
    ordered = sorted(goals, key=lambda g: (goal_times[g][1], g[0] == "i", g[2], goals.index(g)))
    sizes = stage_sizes(len(ordered))
    tasks = []
    n = 0
    for stage, size in enumerate(sizes, start=1):
        for _ in range(size):
            kind, target, level = ordered[n]
            n += 1
            when = goal_times[(kind, target, level)][0]
            if kind == "b":
                building = target
                task_type = 1 if level == 1 else 2
                des = (f"解锁{target}" if level == 1
                       else (f"金库升到{level}级" if target == VAULT else f"{target}升到{level}阶"))
                diamonds = level == 1 or level == MAX_RANK
            else:
                building = next(b for b in SERVICE if target.startswith(b))
                task_type = 3
                des = f"{target}升到{level}级"
                diamonds = False
            if diamonds:
                reward_type, reward = 2, TASK_DIAMONDS_BASE + TIER.get(building, 4) // 3
            else:
                money = TASK_MONEY_MINUTES * income_at(when)
                money = min(money, TASK_MONEY_VAULT_SHARE * capacity_at(when))
                reward_type, reward = 1, max(100, nice(money))
            tasks.append({"ID": f"task_{n}", "Des": des, "Type": task_type, "TargetID": target,
                          "NeedCount": level, "RewardType": reward_type, "Reward": reward,
                          "BuildingID": building, "StateID": stage})
    return tasks


def task_text(task, item_names):
    if task["Type"] == 3:
        en, zh = item_names[task["TargetID"]]
        return (T.TASK_TEXT["item"][0].format(b=en, n=task["NeedCount"]),
                T.TASK_TEXT["item"][1].format(b=zh, n=task["NeedCount"]))
    b = task["TargetID"]
    en, zh = T.BUILDINGS[b][0], T.BUILDINGS[b][1]
    if task["NeedCount"] == 1:
        pattern = T.TASK_TEXT["unlock"]
    elif b == VAULT:
        pattern = T.TASK_TEXT["vault"]
    else:
        pattern = T.TASK_TEXT["rank"]
    return pattern[0].format(b=en, n=task["NeedCount"]), pattern[1].format(b=zh, n=task["NeedCount"])


# ---------------------------------------------------------------------------------
# Localisation
# ---------------------------------------------------------------------------------

LANGUAGES = ["English", "Chinese", "ChineseTraditional", "German", "Spanish", "French", "Indonesian",
             "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai", "Turkish", "Vietnamese"]


def item_names():
    names = {}
    for b in SERVICE:
        table = T.ITEM_NAMES[b]
        for i in item_ids(b):
            fam = family(i)
            k = int(i[-1])
            names[i] = table[fam + str(k)] if b == FRONT and fam in ("队列", "前台") else table[fam][k - 1]
    return names


def localisation_texts(tasks):
    """Key -> (English, Chinese) for every key the tables and the game use."""
    texts = {}

    def put(key, en, zh):
        if key in texts and texts[key] != (en, zh):
            raise ValueError(f"key {key} has two texts")
        texts[key] = (en, zh)

    for b, (en, zh, des_en, des_zh) in T.BUILDINGS.items():
        put(b, en, zh)
        put(b + "描述", des_en, des_zh)
    names = item_names()
    for i, (en, zh) in names.items():
        put(i, en, zh)
    for b in SERVICE:
        for fam in ("单价", "效率"):
            en, zh = T.ITEM_DES[fam]
            put(item_des_key(b, fam), en.format(v=ITEM_VALUE[fam]), zh.format(v=ITEM_VALUE[fam]))
    for fam in ("位置", "队列", "前台"):
        put(item_des_key(FRONT, fam), *T.ITEM_DES[fam])
    for b, (en, zh, des_en, des_zh) in T.STAFF.items():
        put(b + "员工", en, zh)
        put(b + "员工描述", des_en, des_zh)
    values = {"收益增加": REVENUE_RESEARCH_VALUE, "消耗": COST_RESEARCH_VALUE}
    for b in STUDY_ORDER:
        bn_en, bn_zh = T.BUILDINGS[b][0], T.BUILDINGS[b][1]
        for kind, (en, zh, des_en, des_zh) in T.RESEARCH.items():
            v = values.get(kind, 0)
            put(b + kind, en.format(b=bn_en), zh.format(b=bn_zh))
            put(b + kind + "描述", des_en.format(b=bn_en, v=v), des_zh.format(b=bn_zh, v=v))
    for k, (en, zh, des_en, des_zh) in enumerate(T.VAULT_RESEARCH, start=1):
        put(f"{VAULT}{k}", en, zh)
        put(f"{VAULT}{k}描述", des_en.format(v=VAULT_RESEARCH_VALUE), des_zh.format(v=VAULT_RESEARCH_VALUE))
    for b in BUILDINGS:
        bn_en, bn_zh = T.BUILDINGS[b][0], T.BUILDINGS[b][1]
        en, zh, des_en, des_zh = T.STUDY_PAGE
        put(b + "研究", en.format(b=bn_en), zh.format(b=bn_zh))
        if b == VAULT:
            put(b + "研究描述", *T.VAULT_PAGE_DES)
        else:
            put(b + "研究描述", des_en.format(b=bn_en), des_zh.format(b=bn_zh))
    for task in tasks:
        put(task["Des"], *task_text(task, names))
    for sid, (en, zh, des_en, des_zh, item_en, item_zh, item_des_en, item_des_zh) in T.SPECIAL.items():
        put(sid, en, zh)
        put(sid + "描述", des_en, des_zh)
        put(sid + "道具", item_en, item_zh)
        put(sid + "道具描述", item_des_en, item_des_zh)
    for key, (en, zh) in T.UI.items():
        put(key, en, zh)
    for n, (en, zh) in enumerate(T.TUTORIAL, start=1):
        put(f"引导对话{n}", en, zh)
    return texts


TRAD_FILE = os.path.join(HERE, "traditional.json")


def load_traditional():
    if not os.path.exists(TRAD_FILE):
        return {"texts": {}, "chars": {}}
    with open(TRAD_FILE, encoding="utf-8") as f:
        return json.load(f)


def refresh_traditional(texts):
    """Converts every Chinese text (and each of its characters) with OpenCC's s2t table."""
    if not shutil.which("opencc"):
        sys.exit("opencc is not installed (Debian package `opencc`)")
    zh = sorted({v[1] for v in texts.values()})
    chars = sorted({c for t in zh for c in t if "\u4e00" <= c <= "\u9fff"})

    def convert(lines):
        out = subprocess.run(["opencc", "-c", "s2t.json"], input="\n".join(lines) + "\n",
                             capture_output=True, text=True, check=True).stdout.split("\n")
        return out[:len(lines)]
    data = {"texts": dict(zip(zh, convert(zh))), "chars": dict(zip(chars, convert(chars)))}
    for k, v in PHRASE_FIXES.items():
        for src in data["texts"]:
            if k in src:
                data["texts"][src] = data["texts"][src].replace(T_FIX_FROM[k], v)
    write_json(TRAD_FILE, data, table=False)
    print(f"traditional.json: {len(zh)} texts, {len(chars)} characters")


# OpenCC reads 前台 as the stage (前臺); for a reception desk Taiwan and Hong Kong write 前台.
PHRASE_FIXES = {"前台": "前台"}
T_FIX_FROM = {"前台": "前臺"}


def traditional(zh, trad):
    if zh in trad["texts"]:
        return trad["texts"][zh]
    missing = [c for c in zh if "\u4e00" <= c <= "\u9fff" and c not in trad["chars"]]
    if missing:
        raise SystemExit(f"no traditional form for {''.join(missing)} in {zh!r}: "
                         "run generate_tables.py --refresh-traditional")
    return "".join(trad["chars"].get(c, c) for c in zh)


def make_localisation(texts, trad):
    rows = []
    for key, (en, zh) in texts.items():
        row = {"Key": key}
        for lang in LANGUAGES:
            row[lang] = ""
        row["English"] = en
        row["Chinese"] = zh
        row["ChineseTraditional"] = traditional(zh, trad)
        rows.append(row)
    for key, text in T.NATIVE.items():
        rows.append({"Key": key, **{lang: text if lang in ("English", "Chinese", "ChineseTraditional") else ""
                                    for lang in LANGUAGES}})
    return rows


# ---------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------


def dumps_table(rows):
    """A JSON array with one field per line and lists kept on one line: easy to diff."""
    lines = ["["]
    for n, row in enumerate(rows):
        fields = [f'    {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}'
                  for k, v in row.items()]
        lines.append("  {")
        lines.append(",\n".join(fields))
        lines.append("  }" + ("," if n + 1 < len(rows) else ""))
    lines.append("]")
    return "\n".join(lines) + "\n"


def write_json(path, data, table=True, check_only=False, differences=None):
    text = dumps_table(data) if table else json.dumps(data, ensure_ascii=False, indent=2) + "\n"
    if check_only:
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text and differences is not None:
            differences.append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---------------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------------


def generate(verbose):
    buildings = make_buildings()
    items = make_items()
    staff = make_staff()
    studies = make_study_items()
    pages = make_study_pages()

    # Pass 1: play without tasks to learn when each goal is reached and order the tasks
    # by it; pass 2 plays with those tasks (whose rewards speed the player up) and
    # orders them again by the new times.
    names = {b: T.BUILDINGS[b][0] for b in BUILDINGS}
    tb = Tables(buildings, items, staff, studies, names=names, stations=MAP_STATIONS)
    tasks = []
    for _ in range(2):
        scout = Player(tb, tasks).play(60, stop_when_done=True)
        tasks = make_tasks(scout.goal_times, income_lookup(scout, 1), income_lookup(scout, 2))
    tb.tasks = tasks
    return buildings, items, staff, studies, pages, tasks, tb


def income_lookup(player, column):
    """Income (column 1) or vault capacity (column 2) at the last session start before t."""
    starts = player.session_starts

    def at(t):
        best = starts[0][column]
        for row in starts:
            if row[0] <= t:
                best = row[column]
        return best
    return at


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="write nothing; fail if content/ is out of date")
    ap.add_argument("--quiet", action="store_true", help="print no timeline")
    ap.add_argument("--refresh-traditional", action="store_true",
                    help="rebuild traditional.json with the opencc tool")
    args = ap.parse_args()
    verbose = not args.quiet

    buildings, items, staff, studies, pages, tasks, tb = generate(verbose)
    texts = localisation_texts(tasks)
    if args.refresh_traditional:
        refresh_traditional(texts)
    localisation = make_localisation(texts, load_traditional())

    faults = check_localisation(buildings, items, staff, studies, pages, tasks, set(texts))
    faults += check_ids(buildings, items, staff, studies, pages, tasks)

    differences = []
    out = {
        "JsonData/Building.json": buildings, "JsonData/BuildingItem.json": items,
        "JsonData/Staff.json": staff, "JsonData/StudyItem.json": studies,
        "JsonData/StudyUI.json": pages, "JsonData/Task.json": tasks,
        "JsonData/SpecialBuilding.json": make_special(), "JsonData/IAP.json": make_iap(),
        "JsonData/Localization.json": localisation,
    }
    for rel, rows in out.items():
        write_json(os.path.join(CONTENT, rel), rows, check_only=args.check, differences=differences)
    write_json(os.path.join(CONTENT, "Configs/GameConfig.json"), {}, table=False,
               check_only=args.check, differences=differences)
    write_json(os.path.join(CONTENT, "Configs/TestConfig.json"),
               {"ShowTestButton": True, "AdOpen": True, "ShowFPS": False, "ShowConsole": False},
               table=False, check_only=args.check, differences=differences)

    failures, lines, _ = S.evaluate(tb, tasks, verbose)
    if not args.check:
        faults += run_content_checker()
    for line in lines:
        print(line)
    for f in faults + failures:
        print("FAIL:", f)
    if differences:
        print("FAIL: out of date (rerun the generator):", ", ".join(differences))
    if faults or failures or differences:
        return 1
    print(f"OK: {len(buildings)} buildings, {len(items)} items, {len(staff)} staff, {len(studies)} research, "
          f"{len(pages)} pages, {len(tasks)} tasks in {max(t['StateID'] for t in tasks)} stages, "
          f"{len(localisation)} texts")
    return 0


def run_content_checker():
    """The game's own content checker over what was written, when a build of it is at hand."""
    for build in ("build", "build-release"):
        exe = os.path.join(ROOT, build, "quillon")
        if os.access(exe, os.X_OK):
            run = subprocess.run([exe, "--check-content", CONTENT], capture_output=True, text=True)
            if run.returncode != 0:
                return [line for line in run.stdout.splitlines() if line]
            return []
    print("note: no build of quillon found; run `quillon --check-content` after building")
    return []


def check_localisation(buildings, items, staff, studies, pages, tasks, keys):
    faults = []
    used = []
    for table in (buildings, items, staff, studies, pages):
        for r in table:
            used += [r["Name"], r["Des"]]
    used += [t["Des"] for t in tasks]
    used += list(T.UI)
    used += [d["ID"] for r in buildings for d in r["BuildDependy"]["dependyDatas"] if d["ID"] != "null"]
    used += [d["ID"] for r in studies for d in r["Dependy"]["dependyDatas"]]
    for key in used:
        if key not in keys:
            faults.append(f"localisation key missing: {key}")
    return faults


def check_ids(buildings, items, staff, studies, pages, tasks):
    faults = []
    expect = {
        "Building": BUILDINGS,
        "BuildingItem": [i for b in SERVICE for i in item_ids(b)],
        "Staff": [b + "员工" for b in BUILDINGS],
        "StudyItem": study_ids(),
        "StudyUI": BUILDINGS,
        "Task": [f"task_{n}" for n in range(1, TASK_COUNT + 1)],
    }
    got = {"Building": buildings, "BuildingItem": items, "Staff": staff, "StudyItem": studies,
           "StudyUI": pages, "Task": tasks}
    sizes = {"Building": 12, "BuildingItem": 130, "Staff": 12, "StudyItem": 48, "StudyUI": 12,
             "Task": 229}
    for name, rows in got.items():
        ids = [r["ID"] for r in rows]
        if ids != expect[name] or len(ids) != sizes[name]:
            faults.append(f"{name}: IDs are not the enumeration's members in order")
    if [b["Index"] for b in buildings] != list(range(1, 13)):
        faults.append("Building: Index must run 1..12 in BuildingID order")
    if ("前厅前台2" != expect["BuildingItem"][11] or "前厅队列3" != expect["BuildingItem"][12]):
        faults.append("BuildingItem: front hall desk and queue items out of order")
    if expect["StudyItem"][20] != "A型障碍Rank3" or expect["StudyItem"][24] != "跨栏Rank3":
        faults.append("StudyItem: A-frame research must come before the hurdles")
    return faults


if __name__ == "__main__":
    sys.exit(main())
