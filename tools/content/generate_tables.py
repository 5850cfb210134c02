#!/usr/bin/env python3
"""Writes the centre's balancing tables, localisation and configs from formulas.

Usage:
    tools/content/generate_tables.py            # write content/, check, simulate
    tools/content/generate_tables.py --check    # write nothing; fail if content/ differs
    tools/content/generate_tables.py --quiet    # no timeline
    tools/content/generate_tables.py --refresh-traditional   # needs the `opencc` tool

Every number in the tables comes from the TUNING section below or from a formula on
it, so a balancing change is one edit and a rerun. After writing, the script checks
the tables against the game's rules (list lengths, identifiers, prerequisites that
can be met) and plays three simulated days of regular play, printing a timeline and
whether the targets in content/BALANCE.md are met. It exits non-zero when a rule or
a target fails. Python 3 standard library only.
"""

import argparse
import json
import math
import os
import shutil
import subprocess
import sys

import content_text as T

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

# Service: seconds per service (BaseValue[0]) and the income one station earns per
# minute at rank 1, growing by INCOME_GROWTH per tier. Park stations earn PARK_FACTOR
# times more because a park building has one station where a room has up to six.
SERVICE_SECONDS = {"前厅": 6, "休息处": 12, "喂食区": 10, "体检处": 15, "绕桩": 8, "跨栏": 8,
                   "A型障碍": 9, "独木桥": 10, "游泳": 12, "隧道": 9, "飞盘": 10}
INCOME0 = {"前厅": 100, "休息处": 150}   # tier 0 buildings, money per minute per station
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

RANK_PRICE = [None, 1.5, 4.0, 10.0, 24.0]   # x reference price, to go from rank L to L+1
RANK_TIME = [None, 60, 180, 600, 1800]      # seconds at tier 0, to go from rank L to L+1
RANK_TIME_TIER = 0.4                        # +40 % per tier

# Items: the first level of a rank-k item costs ITEM_PRICE x reference x ITEM_RANK^(k-1);
# each further level costs ITEM_LEVEL more. One-level items (position, queue, desk)
# cost ONE_LEVEL_FACTOR first levels.
ITEM_PRICE = 0.06
ITEM_RANK = 2.9
ITEM_LEVEL = 1.28
ONE_LEVEL_FACTOR = 3.0
ITEM_LEVELS = 5
ITEM_VALUE = {"单价": 10, "效率": 2, "位置": 1, "队列": 1, "前台": 1}

# Milestones of the upgrade panel: diamonds when a rank's items are all bought
# (Reward), and the money figures shown at one and two thirds (Reward2, Reward3).
MILESTONE_DIAMONDS = [0, 2, 3, 4, 5, 6]
MILESTONE_MONEY_THIRDS = (1.0, 2.0)   # x the rank's first item price

# Vault: capacity per level and upgrade price as a share of the current capacity.
VAULT_CAPACITY0 = 6000
VAULT_GROWTH = 2.8
VAULT_PRICE_SHARE = 0.55
VAULT_TIME0 = 60
VAULT_TIME_GROWTH = 1.6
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
RESEARCH_TIME_TIER = 1.5
VAULT_RESEARCH_LEVEL = [4, 6, 8, 10]   # vault level each vault research needs (and unlocks the next)
VAULT_RESEARCH_TIME = [600, 1800, 3600, 7200]
VAULT_RESEARCH_PRICE = 0.35            # x capacity at that level

# Staff: per staff level (0..5). Prices are diamonds, for levels 1..5.
STAFF_REVENUE = [0, 10, 10, 15, 15, 20]
STAFF_SPEED = [0, 5, 10, 15, 20, 25]
STAFF_BUILD_TIME = [0, 4, 4, 4, 4, 4]
STAFF_PRICE = [3, 6, 12, 24, 40]
STAFF_PRICE_TIER = 0.1
VAULT_STAFF_CAPACITY = [0, 5, 10, 15, 20, 25]  # shown on the vault's staff card

# Tasks.
STAGE_SIZES_EARLY = [3, 3, 4, 4]
STAGE_SIZES_CYCLE = [4, 5, 4, 6, 5, 3, 5, 6]
TASK_MONEY_MINUTES = 3.0       # a money task pays this many minutes of income
TASK_MONEY_VAULT_SHARE = 0.4   # ... but at most this share of the vault
TASK_DIAMONDS_BASE = 4         # unlock and rank-5 tasks pay diamonds: base + tier / 3
STAGE_CHEST_DIAMONDS = 25      # fixed by the game

# Starting wallet (fixed by the game).
START_MONEY = 2500
START_DIAMONDS = 1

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
    return reference_price(b) * ITEM_PRICE * ITEM_RANK ** (k - 1)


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
            thirds = [[0] + [nice(item_first_price(b, L) * f) for L in range(1, MAX_RANK + 1)]
                      for f in MILESTONE_MONEY_THIRDS]
            row.update({
                "BaseValue": [SERVICE_SECONDS[b], 0, base_money(b)], "MaxLevel": MAX_RANK,
                "StaffID": b + "员工", "BuildTime": building_times(b),
                "BuildDependy": {"dependyDatas": build_dependencies(b)},
                "Price": building_prices(b),
                "Item": [{"items": rank_items(b, k)} for k in range(1, MAX_RANK + 1)],
                "Reward": list(MILESTONE_DIAMONDS), "Reward2": thirds[0], "Reward3": thirds[1],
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
# Economy model: the game's formulas over a player's state
# ---------------------------------------------------------------------------------


class Tables:
    def __init__(self, buildings, items, staff, studies, tasks=None):
        self.b = {r["ID"]: r for r in buildings}
        self.i = {r["ID"]: r for r in items}
        self.s = {r["StaffBuilding"]: r for r in staff}
        self.r = {r["ID"]: r for r in studies}
        self.tasks = tasks or []


class State:
    def __init__(self, tables):
        self.tb = tables
        self.level = {b: 0 for b in BUILDINGS}
        self.item = {i: 0 for i in tables.i}
        self.staff = {b: 0 for b in BUILDINGS}
        self.studied = set()
        self.rev_study = {b: 0 for b in BUILDINGS}
        self.price_study = {b: 0 for b in BUILDINGS}
        self.money = float(START_MONEY)
        self.diamonds = float(START_DIAMONDS)
        for b in STARTING:
            self.level[b] = 1

    # -- buildings
    def items_until(self, b, L):
        rec = self.tb.b[b]
        for k in range(L):
            for i in rec["Item"][k]["items"]:
                yield self.tb.i[i]

    def item_buff(self, b, kind):
        total = 0
        for it in self.items_until(b, self.level[b]):
            if it["Type"] == kind:
                total += it["Value"] * self.item[it["ID"]]
        return total

    def stations(self, b):
        if b in ROOMS:
            return 1 + sum(self.item[i] for i in item_ids(b) if "位置" in i)
        if b == FRONT:  # desk items open the next desk
            return 1 + sum(self.item[i] for i in item_ids(b) if "前台" in i)
        return 1

    def station_income(self, b):
        if b == VAULT or self.level[b] <= 0:
            return 0.0
        rec, st = self.tb.b[b], self.tb.s[b]
        S = self.staff[b]
        revenue = (self.item_buff(b, 1) + self.level[b] * 100 + sum(st["RevenueBuff"][:S + 1])
                   + self.rev_study[b] - 100) / 100 + 1
        speed = (1 - self.item_buff(b, 2) / 100) * (1 - st["WorkSpeedBuff"][S] / 100)
        return revenue * (60 / (speed * rec["BaseValue"][0])) * rec["BaseValue"][2]

    def income(self):
        return sum(self.station_income(b) * self.stations(b) for b in SERVICE)

    def capacity(self):
        return self.tb.b[VAULT]["Capacity"][self.level[VAULT] - 1]

    def cur_items(self, b):
        L = self.level[b]
        return self.tb.b[b]["Item"][max(L, 1) - 1]["items"]

    def ready_to_rank(self, b):
        return all(self.item[i] >= len(self.tb.i[i]["Price"])
                   for i in self.cur_items(b) if self.tb.i[i]["JustSkip"] == 1)

    def building_price(self, b):
        rec, L = self.tb.b[b], self.level[b]
        i = L - 1 if L >= rec["MaxLevel"] else L
        return int(rec["Price"][i] * (1 - self.price_study[b] / 100))

    def item_price(self, item_id):
        it = self.tb.i[item_id]
        L = self.item[item_id]
        i = L - 1 if L >= len(it["Price"]) else L
        return int(it["Price"][i] * (1 - self.price_study[it["BuildingID"]] / 100))

    def achieved(self, d):
        if d["Type"] == 0 or d["ID"] == "null":
            return True
        if d["Type"] == 1:
            return d["ID"] in self.studied
        if d["Type"] == 2:
            return self.level[d["ID"]] > 0
        if d["Type"] == 3:
            return self.level[d["ID"]] >= d["Target"]
        return False  # map level is never raised

    def next_dependency(self, b):
        deps = self.tb.b[b]["BuildDependy"]["dependyDatas"]
        L = self.level[b]
        return deps[L] if L < len(deps) else None

    def research_ready(self, rid):
        return all(self.achieved(d) for d in self.tb.r[rid]["Dependy"]["dependyDatas"])

    def complete_research(self, rid):
        if rid in self.studied:
            return
        self.studied.add(rid)
        rec = self.tb.r[rid]
        for b in rec["BuildingID"]:
            if rec["StudyType"] == 3:
                self.price_study[b] += rec["Value"]
            elif rec["StudyType"] == 4:
                self.rev_study[b] += rec["Value"]

    def research_seconds(self, rid):
        rec = self.tb.r[rid]
        first = rec["BuildingID"][0]
        cut = 0 if first == VAULT else sum(self.tb.s[first]["BuildTimeBuff"][:self.staff[first] + 1])
        return (1 - cut / 100) * rec["BuildTime"]

    def build_seconds(self, b):
        rec, L = self.tb.b[b], self.level[b]
        return rec["BuildTime"][L if b == VAULT else min(L, 4)]

    def task_count(self, task):
        if task["Type"] in (1, 2):
            return self.level[task["TargetID"]]
        if task["Type"] == 3:
            return self.item[task["TargetID"]]
        return 0

    def everything_done(self):
        return (all(self.level[b] >= self.tb.b[b]["MaxLevel"] for b in BUILDINGS)
                and all(self.item[i] >= len(self.tb.i[i]["Price"]) for i in self.tb.i)
                and len(self.studied) == len(self.tb.r))


# ---------------------------------------------------------------------------------
# Checks: the rules every table must keep
# ---------------------------------------------------------------------------------


def check_tables(tb, localisation_keys, tasks):
    faults = []

    def fault(msg):
        faults.append(msg)

    ids = set(BUILDINGS)
    for b, rec in tb.b.items():
        L = rec["MaxLevel"]
        deps = rec["BuildDependy"]["dependyDatas"]
        if len(deps) < L:
            fault(f"Building {b}: BuildDependy has {len(deps)} entries for {L} levels")
        if len(rec["Price"]) < L:
            fault(f"Building {b}: Price too short")
        need_time = L + 1 if b == VAULT else 5
        if len(rec["BuildTime"]) < need_time:
            fault(f"Building {b}: BuildTime too short")
        if len(rec["Item"]) < L:
            fault(f"Building {b}: Item too short")
        for name in ("Reward", "Reward2", "Reward3"):
            if b != VAULT and len(rec[name]) < L + 1:
                fault(f"Building {b}: {name} too short")
        if b == VAULT:
            cap = rec["Capacity"]
            if len(cap) < L:
                fault("Vault: Capacity too short")
            if any(cap[k] >= cap[k + 1] for k in range(len(cap) - 1)):
                fault("Vault: Capacity must rise with every level")
            for lvl in range(1, L):
                if rec["Price"][lvl] > cap[lvl - 1]:
                    fault(f"Vault: upgrade from level {lvl} costs more than the vault holds")
        for d in deps + [d for r in tb.r.values() for d in r["Dependy"]["dependyDatas"]]:
            known = (d["Type"] == 0 or (d["Type"] == 1 and d["ID"] in tb.r)
                     or (d["Type"] in (2, 3) and d["ID"] in ids))
            if not known:
                fault(f"dependency names unknown {d}")
        for k in range(L):
            for i in rec["Item"][k]["items"]:
                if i not in tb.i:
                    fault(f"Building {b}: unknown item {i}")
    for st in tb.s.values():
        for name in ("RevenueBuff", "PriceBuff", "WorkSpeedBuff", "BuildTimeBuff",
                     "IncreaseCapacityBuff", "LevelUpBuff"):
            if len(st[name]) < 6:
                fault(f"Staff {st['ID']}: {name} needs 6 entries")
        if len(st["Price"]) != 5:
            fault(f"Staff {st['ID']}: Price needs 5 entries")
    for task in tasks:
        target_ok = task["TargetID"] in (tb.b if task["Type"] in (1, 2) else tb.i)
        if not target_ok or task["BuildingID"] not in tb.b:
            fault(f"Task {task['ID']}: unknown target")
        if task["Des"] not in localisation_keys:
            fault(f"Task {task['ID']}: no text for {task['Des']}")
    # Efficiency may never reach 100 %, or a service would take no time at all.
    for b in SERVICE:
        total = sum(tb.i[i]["Value"] * len(tb.i[i]["Price"]) for i in item_ids(b) if "效率" in i)
        if total >= 100:
            fault(f"Building {b}: efficiency items add up to {total} %")
    faults += check_reachable(tb)
    faults += check_task_stages(tasks)
    return faults


def check_reachable(tb):
    """No dead end: with time and income alone, everything can be bought, in some order.

    Applies every purchase whose prerequisites are met and whose price fits the vault
    until nothing changes; the content is sound when that ends with every building,
    item and research complete. Money is not counted: income is always positive (the
    starting buildings earn from the first tick), so a price that fits the vault is
    affordable after a wait.
    """
    s = State(tb)
    changed = True
    while changed:
        changed = False
        cap = s.capacity()
        for b in BUILDINGS:
            rec = tb.b[b]
            if s.level[b] < rec["MaxLevel"] and s.achieved(s.next_dependency(b)) \
                    and (s.level[b] == 0 or s.ready_to_rank(b)) and s.building_price(b) <= cap:
                s.level[b] += 1
                changed = True
            if 0 < s.level[b]:
                for i in s.cur_items(b):
                    while s.item[i] < len(tb.i[i]["Price"]) and s.item_price(i) <= cap:
                        s.item[i] += 1
                        changed = True
        for rid, rec in tb.r.items():
            if rid not in s.studied and s.research_ready(rid) and rec["Price"] <= cap:
                s.complete_research(rid)
                changed = True
    if s.everything_done():
        return []
    stuck = [b for b in BUILDINGS if s.level[b] < tb.b[b]["MaxLevel"]]
    return [f"dead end: these buildings can never be completed: {stuck}"]


def check_task_stages(tasks):
    faults = []
    stages = {}
    for t in tasks:
        stages.setdefault(t["StateID"], []).append(t)
    for sid, group in stages.items():
        if not 3 <= len(group) <= 6:
            faults.append(f"stage {sid} has {len(group)} tasks")
    if sorted(stages) != list(range(1, len(stages) + 1)):
        faults.append("stages are not numbered 1..n")
    return faults


# ---------------------------------------------------------------------------------
# Simulation: a player who plays a few short sessions a day
# ---------------------------------------------------------------------------------

DAY = 86400
# Session starts (hours after the first start at 08:00) and lengths in minutes.
FIRST_SESSION_MINUTES = 30
SESSION_HOURS = [4.5, 9.0, 12.0, 14.5]          # 12:30, 17:00, 20:00, 22:30 on the first day
DAILY_SESSION_HOURS = [0.0, 4.5, 9.0, 12.0, 14.5]
SESSION_MINUTES = 12
TUTORIAL_SECONDS = 180          # no income while the tutorial runs
UNLOCK_WEIGHT = 3.0             # the player likes opening new buildings
DIAMOND_RESERVE = 5
FINISH_MAX_DIAMONDS = 3         # finish a timer when it costs this little


def sessions(days):
    out = [(0, FIRST_SESSION_MINUTES * 60)]
    out += [(int(h * 3600), SESSION_MINUTES * 60) for h in SESSION_HOURS]
    for d in range(1, days):
        out += [(d * DAY + int(h * 3600), SESSION_MINUTES * 60) for h in DAILY_SESSION_HOURS]
    return out


class Player:
    """Plays the tables with the game's rules and a greedy, sensible policy."""

    def __init__(self, tb, tasks):
        self.tb = tb
        self.s = State(tb)
        self.t = 0.0
        self.active = 0.0
        self.build = None        # (building, end time)
        self.research = None     # (research, end time)
        self.tasks = tasks
        self.stage = 1
        self.claimed = set()
        self.events = []
        self.goal_times = {}
        self.diamonds_earned = 0.0
        self.diamonds_on_timers = 0.0
        self.diamonds_on_staff = 0.0
        self.money_wasted = 0.0
        self.day_marks = []
        self.session_starts = []
        self.full_seconds = 0.0    # active play spent with a full vault
        self.last_progress = 0.0

    # -- bookkeeping
    def log(self, what):
        self.events.append((self.t, self.active, what))
        if what[0] != "offline":
            self.last_progress = self.t

    def add_money(self, amount):
        s = self.s
        cap = s.capacity()
        if s.money < cap:
            new = min(s.money + amount, cap)
            self.money_wasted += s.money + amount - new
            s.money = new
        else:
            self.money_wasted += amount

    def add_diamonds(self, amount):
        self.s.diamonds += amount
        self.diamonds_earned += amount

    def note_goals(self):
        s = self.s
        for b in BUILDINGS:
            for n in range(1, s.level[b] + 1):
                self.goal_times.setdefault(("b", b, n), (self.t, self.active))
        for i, n in s.item.items():
            for k in range(1, n + 1):
                self.goal_times.setdefault(("i", i, k), (self.t, self.active))

    # -- timers
    def finish_timers(self):
        s = self.s
        if self.build and self.t >= self.build[1]:
            b = self.build[0]
            s.level[b] += 1
            self.build = None
            self.log(("built", b, s.level[b]))
        if self.research and self.t >= self.research[1]:
            rid = self.research[0]
            s.complete_research(rid)
            self.research = None
            self.log(("researched", rid))
        self.note_goals()

    def start_build(self, b):
        s = self.s
        price = s.building_price(b)
        s.money -= price
        self.build = (b, self.t + s.build_seconds(b))
        self.log(("start", b, s.level[b] + 1, price))

    def start_research(self, rid):
        s = self.s
        s.money -= self.tb.r[rid]["Price"]
        self.research = (rid, self.t + s.research_seconds(rid))
        self.log(("study", rid))

    # -- choices
    def gain_of(self, change, b):
        """Income gained by a change that touches only building b."""
        s = self.s
        before = s.station_income(b) * s.stations(b)
        undo = change()
        after = s.station_income(b) * s.stations(b)
        undo()
        return after - before

    def buy_item(self, i):
        s = self.s
        b = self.tb.i[i]["BuildingID"]
        total = sum(len(self.tb.i[x]["Price"]) for x in s.cur_items(b))
        before = sum(s.item[x] for x in s.cur_items(b))
        s.money -= s.item_price(i)
        s.item[i] += 1
        self.last_progress = self.t
        after = before + 1
        reward = self.tb.b[b]["Reward"][s.level[b]]
        third = total / 3
        if after == total:
            self.add_diamonds(reward)
        elif (after >= 2 * third and after - 2 * third < 1) or (after >= third and after - third < 1):
            self.add_money(reward)
        self.note_goals()

    def options(self):
        """Every purchase open right now: (score, price, action, label, payback minutes)."""
        s, tb = self.s, self.tb
        opts = []
        slot_free = self.build is None
        for b in BUILDINGS:
            L = s.level[b]
            if L > 0:
                for i in s.cur_items(b):
                    if s.item[i] < len(tb.i[i]["Price"]):
                        price = s.item_price(i)

                        def change(i=i):
                            s.item[i] += 1
                            return lambda: s.item.__setitem__(i, s.item[i] - 1)
                        gain = self.gain_of(change, b)
                        if gain <= 0:  # a queue item: worth what the rank-up behind it is worth
                            gain = 0.25 * s.station_income(b) * s.stations(b)
                        opts.append((gain / price, price, ("item", i), i, price / gain))
            if L >= tb.b[b]["MaxLevel"] or not slot_free:
                continue
            if L > 0 and not s.ready_to_rank(b):
                continue
            d = s.next_dependency(b)
            if not s.achieved(d):
                continue
            price = s.building_price(b)
            if b == VAULT:
                continue  # decided separately
            if L == 0:
                gain = station_income(b) * UNLOCK_WEIGHT
            else:
                def change(b=b):
                    s.level[b] += 1
                    return lambda: s.level.__setitem__(b, s.level[b] - 1)
                gain = self.gain_of(change, b)
            opts.append((gain / price, price, ("build", b), b, price / max(gain, 1e-9)))
        if self.research is None:
            for rid, rec in tb.r.items():
                if rid in s.studied or not s.research_ready(rid):
                    continue
                b = rec["BuildingID"][0]
                if rec["StudyType"] == 4:
                    def change(b=b, v=rec["Value"]):
                        s.rev_study[b] += v
                        return lambda: s.rev_study.__setitem__(b, s.rev_study[b] - v)
                    gain = self.gain_of(change, b)
                elif b == VAULT:
                    gain = 0.0
                else:  # plans and price cuts open the next ranks: as good as a rank-up
                    gain = 0.5 * s.station_income(b) * s.stations(b) / max(s.level[b], 1)
                if gain > 0:
                    opts.append((gain / rec["Price"], rec["Price"], ("study", rid), rid,
                                 rec["Price"] / gain))
        return opts

    def vault_wanted(self, opts):
        """Upgrade the vault when it is nearly full or a wanted price does not fit."""
        s = self.s
        cap = s.capacity()
        best = max(opts, default=None)
        return s.money >= 0.9 * cap or (best is not None and best[1] > cap) or not opts

    def act(self):
        s, tb = self.s, self.tb
        for _ in range(200):
            if self.claim_tasks():
                continue
            opts = self.options()
            # The vault first: its research, then its upgrade.
            if self.vault_wanted(opts) and s.level[VAULT] < VAULT_LEVELS:
                d = s.next_dependency(VAULT)
                if not s.achieved(d):
                    if d["Type"] == 1 and self.research is None and s.research_ready(d["ID"]):
                        if s.money >= tb.r[d["ID"]]["Price"]:
                            self.start_research(d["ID"])
                            continue
                        opts = [o for o in opts if o[1] <= s.money and o[4] < 2]
                elif self.build is None:
                    price = s.building_price(VAULT)
                    if s.money >= price:
                        self.start_build(VAULT)
                        continue
                    opts = [o for o in opts if o[1] <= s.money and o[4] < 2]
            if not opts:
                break
            # A new building comes first: the player saves for it.
            opts.sort(key=lambda o: (o[2][0] != "build" or s.level[o[2][1]] > 0, -o[0]))
            best = opts[0]
            if best[1] <= s.money:
                self.do(best[2])
                continue
            wait = (best[1] - s.money) / max(s.income(), 1.0)
            cheap = [o for o in opts if o[1] <= s.money and o[4] <= wait]
            if cheap:
                self.do(cheap[0][2])
                continue
            break
        self.spend_diamonds()

    def do(self, action):
        kind, what = action
        if kind == "item":
            self.buy_item(what)
        elif kind == "build":
            self.start_build(what)
        else:
            self.start_research(what)

    def spend_diamonds(self):
        s = self.s
        for job in ("build", "research"):
            timer = getattr(self, job)
            if timer:
                cost = math.ceil(max(0.0, timer[1] - self.t) / 60)
                if 0 < cost <= FINISH_MAX_DIAMONDS and s.diamonds >= cost + DIAMOND_RESERVE:
                    s.diamonds -= cost
                    self.diamonds_on_timers += cost
                    setattr(self, job, (timer[0], self.t))
                    self.finish_timers()
        best = None
        for b in SERVICE:
            if b == FRONT or s.level[b] == 0 or s.staff[b] >= 5:
                continue
            price = self.tb.s[b]["Price"][s.staff[b]]

            def change(b=b):
                s.staff[b] += 1
                return lambda: s.staff.__setitem__(b, s.staff[b] - 1)
            gain = self.gain_of(change, b)
            if best is None or gain / price > best[0]:
                best = (gain / price, b, price)
        if best and s.diamonds >= best[2] + DIAMOND_RESERVE:
            s.diamonds -= best[2]
            self.diamonds_on_staff += best[2]
            s.staff[best[1]] += 1

    def claim_tasks(self):
        s = self.s
        stage = [t for t in self.tasks if t["StateID"] == self.stage]
        for task in stage:
            if task["ID"] not in self.claimed and s.task_count(task) >= task["NeedCount"]:
                self.claimed.add(task["ID"])
                if task["RewardType"] == 1:
                    self.add_money(task["Reward"])
                else:
                    self.add_diamonds(task["Reward"])
                return True
        if stage and all(t["ID"] in self.claimed for t in stage):
            self.stage += 1
            self.add_diamonds(STAGE_CHEST_DIAMONDS)
            self.log(("stage", self.stage))
            return True
        return False

    # -- the clock
    def tutorial(self):
        """The tutorial builds the feeding area and finishes it with the one diamond."""
        s = self.s
        self.t = 60
        self.active = 60
        self.start_build("喂食区")
        cost = math.ceil((self.build[1] - self.t) / 60)
        s.diamonds -= cost
        self.diamonds_on_timers += cost
        self.build = ("喂食区", self.t)
        self.finish_timers()
        self.t = self.active = TUTORIAL_SECONDS

    def play(self, days, stop_when_done=False):
        """Plays `days` days of sessions; records session starts and day ends."""
        self.tutorial()
        last_end = None
        for start, length in sessions(days):
            if last_end is not None and int(start // DAY) > int(last_end // DAY):
                self.day_marks.append(self.snapshot())
            self.t = max(self.t, start)
            if last_end is not None:
                self.offline(start - last_end)
            self.session_starts.append((self.t, self.s.income(), self.s.capacity()))
            end = start + length
            while self.t < end:
                self.finish_timers()
                self.act()
                full = self.s.money >= self.s.capacity()
                step = 5.0 if full else 5.3
                self.full_seconds += step if full else 0.0
                self.t += step
                self.active += step
                self.add_money(round(self.s.income() / 60 * 5))
            self.finish_timers()
            last_end = self.t
            if stop_when_done and (self.s.everything_done() or self.stalled()):
                break
        self.day_marks.append(self.snapshot())
        return self

    def stalled(self):
        """Nothing built, researched or bought for three days: a dead end."""
        return bool(self.events) and self.t - self.last_progress > 3 * DAY

    def snapshot(self):
        s = self.s
        return {"day": len(self.day_marks) + 1, "income": s.income(), "vault": s.level[VAULT],
                "capacity": s.capacity(), "research": len(s.studied), "stages": self.stage - 1,
                "open": sum(1 for b in SERVICE if s.level[b] > 0),
                "ranks": sum(s.level[b] for b in SERVICE), "earned": self.diamonds_earned,
                "staff": self.diamonds_on_staff, "timers": self.diamonds_on_timers,
                "held": s.diamonds, "play": self.active / 60, "money": s.money,
                "full": self.full_seconds / max(self.active, 1.0)}

    def offline(self, seconds):
        # Timers run on the wall clock while the game is closed.
        for _ in range(2):
            self.finish_timers()
        minutes = seconds / 60
        if minutes >= 8:
            pay = 0.55 * self.s.income() * min(minutes, 60)
            pay = min(pay, max(0.0, self.s.capacity() - self.s.money))
            self.s.money += pay
            self.log(("offline", pay))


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
    left in the pool (a higher item level first on a tie, one goal per item where
    possible).
    """
    fixed = [("b", b, 1) for b in TEACHING_ORDER[2:]]
    fixed += [("b", b, n) for b in SERVICE for n in range(3, MAX_RANK + 1)]
    fixed += [("b", VAULT, n) for n in range(2, VAULT_LEVELS + 1, 2)]
    pool = [("b", b, 2) for b in SERVICE]
    pool += [("b", VAULT, n) for n in range(3, VAULT_LEVELS + 1, 2)]
    pool += [("i", i, k) for b in SERVICE for i in item_ids(b)
             for k in range(1, len(item_prices(b, i)) + 1)]
    missing = [g for g in fixed + pool if g not in goal_times]
    if missing:
        raise SystemExit(f"the simulated player never reached {missing[:5]}")
    played = [goal_times[g][1] for g in fixed + pool]
    first, last = min(played), max(played)
    slots = [first + (j + 0.5) / TASK_COUNT * (last - first) for j in range(TASK_COUNT)]
    free = set(range(TASK_COUNT))
    chosen = []
    for g in fixed:
        j = min(free, key=lambda j: abs(slots[j] - goal_times[g][1]))
        free.discard(j)
        chosen.append(g)
    used_items = set()
    for j in sorted(free):
        left = [g for g in pool if g not in chosen and g[1] not in used_items] \
            or [g for g in pool if g not in chosen]
        pick = min(left, key=lambda g: (abs(goal_times[g][1] - slots[j]), -g[2], pool.index(g)))
        chosen.append(pick)
        used_items.add(pick[1])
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
    ordered = sorted(goals, key=lambda g: (goal_times[g][1], goals.index(g)))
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
# Timeline report
# ---------------------------------------------------------------------------------


def clock(t):
    day = int(t // DAY)
    rest = (t % DAY) / 3600 + 8
    day += int(rest // 24)
    rest %= 24
    return f"day {day + 1} {int(rest):02d}:{int(round((rest % 1) * 60)) % 60:02d}"


def report(player, verbose):
    s = player.s
    built = {}
    for t, active, what in player.events:
        if what[0] == "built" and what[2] == 1:
            built[what[1]] = (t, active)
    lines = []
    if verbose:
        lines.append("Unlocks (wall clock from the first start at day 1 08:00; minutes of play):")
        for b in TEACHING_ORDER[2:]:
            if b in built:
                t, a = built[b]
                lines.append(f"  {T.BUILDINGS[b][0]:<15} {clock(t)}   after {a / 60:6.1f} min of play")
            else:
                lines.append(f"  {T.BUILDINGS[b][0]:<15} not reached")
    return built, lines


def evaluate(tb, tasks, verbose):
    """Plays the targets of BALANCE.md; returns (failures, printed lines, figures)."""
    player = Player(tb, tasks).play(60, stop_when_done=True)
    built, lines = report(player, verbose)
    failures = []
    first_three = ["喂食区", "体检处", "绕桩"]
    if any(b not in built or built[b][1] > 600 for b in first_three):
        failures.append("target: the first three unlocks within 10 minutes of play")
    if any(b not in built or built[b][0] > 3 * DAY for b in TEACHING_ORDER[2:]):
        failures.append("target: every building unlocked within three days of regular play")
    days = player.day_marks[:3]
    if verbose:
        lines.append("")
        lines.append("End of each day: income per minute, vault level (capacity), research done, "
                     "stages done, buildings open, ranks,")
        lines.append("  diamonds earned / spent on staff / spent on timers / held, minutes played")
        for m in days:
            lines.append(f"  day {m['day']}: {m['income']:9.0f}/m  vault {m['vault']:2d} ({m['capacity']:,.0f})  "
                         f"research {m['research']:2d}/48  stages {m['stages']:2d}  open {m['open']:2d}/11  "
                         f"ranks {m['ranks']:2d}/55  diamonds +{m['earned']:.0f} / {m['staff']:.0f} / "
                         f"{m['timers']:.0f} / {m['held']:.0f}  play {m['play']:.0f} min")
    earned = days[-1]["earned"] if days else 0
    if not 100 <= earned <= 1500:
        failures.append(f"target: diamonds scarce but useful (earned {earned:.0f} in three days)")
    done = player.s.everything_done()
    if verbose:
        lines.append("")
        if done:
            lines.append(f"Everything complete (all ranks, items, research, vault {VAULT_LEVELS}) "
                         f"after {player.t / DAY:.1f} days ({player.active / 3600:.1f} h of play); "
                         f"tasks claimed: {len(player.claimed)}/{len(tasks)}")
        else:
            lines.append("The long run did not complete everything in 60 days.")
    if not done:
        failures.append("target: the whole game can be completed in play (no dead end)")
    return failures, lines, {"built": built, "days": days, "long_run_days": player.t / DAY}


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
    tb = Tables(buildings, items, staff, studies)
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

    faults = check_tables(tb, set(texts), tasks)
    faults += check_localisation(buildings, items, staff, studies, pages, tasks, set(texts))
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
               {"ShowTestButton": True, "AdOpen": False, "ShowFPS": False, "ShowConsole": False},
               table=False, check_only=args.check, differences=differences)

    failures, lines, _ = evaluate(tb, tasks, verbose)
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
