#!/usr/bin/env python3
"""Plays the centre's tables with the game's formulas and a greedy, sensible player.

Usage:
    tools/content/simulate.py [CONTENT_DIR]     # default: content/ of this repository
    tools/content/simulate.py --days 5

Reads JsonData/*.json, applies the level, price and income formulas of the game (revenue
paid every 5 s, offline pay, research and construction timers on the wall clock, item
milestones, task claims and stage chests) to a player who plays a long first session and
then a few short sessions a day, buys what pays back best, saves for new buildings,
finishes cheap timers with diamonds and hires staff with the rest. Prints a timeline and
whether the targets of content/BALANCE.md are met; exits non-zero when one is not.
The generator (generate_tables.py) uses the same player to order the tasks.
Python 3 standard library only.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

VAULT = "金库"
STARTING = ["前厅", "休息处", VAULT]   # built to level 1 for free on the first start
TUTORIAL_BUILDING = "喂食区"           # the tutorial builds it and finishes it with the diamond
STAGE_CHEST_DIAMONDS = 25             # fixed by the game
START_MONEY = 2500                    # fixed by the game
START_DIAMONDS = 1

# The bonus features of the HUD, as the game has them (progression/DailyBonus.h, LuckySpin.h).
# Daily check-in, day 1 to 7: (diamonds, minutes of income paid as money, past the vault).
DAILY_BONUS = [(0, 10), (3, 0), (0, 20), (5, 0), (0, 30), (7, 0), (20, 60)]
# Lucky wheel: (prize, amount, weight); prizes "income" (minutes), "diamonds", "double" (minutes).
WHEEL = [("income", 5, 24), ("diamonds", 2, 18), ("income", 15, 16), ("double", 30, 12),
         ("diamonds", 5, 10), ("income", 30, 10), ("diamonds", 10, 4), ("income", 60, 6)]
WHEEL_AD_SPINS = 3              # further spins a day for an advertisement
# Collection album: (dogs of a coat served, diamonds) per milestone, for each of the 8 coats.
COLLECTION_MILESTONES = [(25, 2), (100, 3), (500, 5)]
COATS = 8
DOG_SECONDS = 2                 # a dog arrives every 2 s while the game runs
BONUS_DIAMOND_LIMIT = 1.25      # a daily player's diamonds a week, with the bonuses, at most x this


# ---------------------------------------------------------------------------------
# Economy model: the game's formulas over a player's state
# ---------------------------------------------------------------------------------


def map_stations(content_dir):
    """Per building of Map/Map.json: (stations open from the start, stations in all).

    Station 1 and every station the map marks unlocked are open from the start; the
    others open one per level of a position item. Without a map every building counts
    one open station and no limit.
    """
    path = os.path.join(content_dir, "Map", "Map.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        layout = json.load(f)
    slots = {}
    for building in layout.get("buildings", []):
        stations = building.get("stations", [])
        open_now = sum(1 for st in stations if st.get("index") == 1 or st.get("unlocked"))
        slots[building.get("id")] = (max(open_now, 1), max(len(stations), 1))
    return slots


class Tables:
    """The rows the simulation reads, by ID, plus a few lists derived from them."""

    def __init__(self, buildings, items, staff, studies, tasks=None, names=None, stations=None):
        self.order = [r["ID"] for r in buildings]
        self.b = {r["ID"]: r for r in buildings}
        self.i = {r["ID"]: r for r in items}
        self.s = {r["StaffBuilding"]: r for r in staff}
        self.r = {r["ID"]: r for r in studies}
        self.tasks = tasks or []
        self.service = [b for b in self.order if b != VAULT]
        self.items_of = {b: [r["ID"] for r in items if r["BuildingID"] == b] for b in self.order}
        self.names = names or {}
        # (stations open from the start, stations in all) per building, from the map.
        self.station_slots = stations or {}

    @classmethod
    def load(cls, content_dir):
        def table(name):
            with open(os.path.join(content_dir, "JsonData", name + ".json"), encoding="utf-8") as f:
                return json.load(f)
        names = {r["Key"]: r["English"] for r in table("Localization")}
        return cls(table("Building"), table("BuildingItem"), table("Staff"), table("StudyItem"),
                   table("Task"), names, map_stations(content_dir))

    def name(self, b):
        return self.names.get(b, b)

    def vault_levels(self):
        return self.b[VAULT]["MaxLevel"]

    def base_income(self, b):
        """Money per minute of one station at rank 1 with no bonuses."""
        base = self.b[b]["BaseValue"]
        return 60 / base[0] * base[2] if base[0] > 0 else 0.0


class State:
    def __init__(self, tables):
        self.tb = tables
        self.level = {b: 0 for b in tables.order}
        self.item = {i: 0 for i in tables.i}
        self.staff = {b: 0 for b in tables.order}
        self.studied = set()
        self.rev_study = {b: 0 for b in tables.order}
        self.price_study = {b: 0 for b in tables.order}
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
        # Station 1 (and those the map opens) are open from the start; each level of a
        # position item opens one more, and so does each level of a desk item (the front
        # hall's next desk opens with its place). Queue items add queue places only.
        open_now, total = self.tb.station_slots.get(b, (1, 10 ** 6))
        extra = sum(self.item[i] for i in self.tb.items_of[b] if self.tb.i[i]["Type"] in (3, 6))
        return min(open_now + extra, total)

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
        return sum(self.station_income(b) * self.stations(b) for b in self.tb.service)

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
        return (all(self.level[b] >= self.tb.b[b]["MaxLevel"] for b in self.tb.order)
                and all(self.item[i] >= len(self.tb.i[i]["Price"]) for i in self.tb.i)
                and len(self.studied) == len(self.tb.r))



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

    def __init__(self, tb, tasks, bonus_spins=None):
        """`bonus_spins`: None plays without the HUD's bonuses; otherwise the player claims the
        daily check-in at the first session of each day and spins the wheel that many times."""
        self.bonus_spins = bonus_spins
        self.bonus_day = -1
        self.check_in_day = 0
        self.album_claimed = 0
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
        self.last_progress_active = 0.0
        self.longest_idle = 0.0      # seconds of play with nothing bought, started or claimed
        self.idle_sessions = 0       # stretches of play about a session long with nothing to do

    # -- bookkeeping
    def log(self, what):
        self.events.append((self.t, self.active, what))
        if what[0] != "offline":
            self.progress()

    def progress(self):
        gap = self.active - self.last_progress_active
        self.longest_idle = max(self.longest_idle, gap)
        self.idle_sessions += gap >= SESSION_MINUTES * 60 * 0.8
        self.last_progress = self.t
        self.last_progress_active = self.active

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
        for b in self.tb.order:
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
        self.progress()
        after = before + 1
        row = self.tb.b[b]
        third = total / 3
        if after == total:
            self.add_diamonds(row["Reward"][s.level[b]])
        elif after >= 2 * third and after - 2 * third < 1:
            self.add_money(row["Reward3"][s.level[b]])
        elif after >= third and after - third < 1:
            self.add_money(row["Reward2"][s.level[b]])
        self.note_goals()

    def options(self):
        """Every purchase open right now: (score, price, action, label, payback minutes)."""
        s, tb = self.s, self.tb
        opts = []
        slot_free = self.build is None
        for b in self.tb.order:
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
                gain = tb.base_income(b) * UNLOCK_WEIGHT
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
            if self.vault_wanted(opts) and s.level[VAULT] < tb.vault_levels():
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
        for b in self.tb.service:
            if s.level[b] == 0 or s.staff[b] >= 5:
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
                self.progress()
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
        s.money = max(s.money, 1500.0)  # the tutorial's top-up
        self.start_build(TUTORIAL_BUILDING)
        cost = math.ceil((self.build[1] - self.t) / 60)
        s.diamonds -= cost
        self.diamonds_on_timers += cost
        self.build = (TUTORIAL_BUILDING, self.t)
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
            self.daily_bonuses()
            self.album()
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

    def daily_bonuses(self):
        """The day's check-in and wheel spins, at the expected value of a spin."""
        day = int(self.t // DAY)
        if self.bonus_spins is None or day == self.bonus_day:
            return
        self.bonus_day = day
        diamonds, minutes = DAILY_BONUS[self.check_in_day % len(DAILY_BONUS)]
        self.check_in_day += 1
        self.s.money += round(self.s.income() * minutes)
        self.add_diamonds(diamonds)
        total = sum(w for _, _, w in WHEEL)
        for _ in range(self.bonus_spins):
            for prize, amount, weight in WHEEL:
                share = weight / total
                if prize == "diamonds":
                    self.add_diamonds(amount * share)
                elif prize == "income":
                    self.s.money += round(self.s.income() * amount) * share
                # Double income only speeds the money up; left out, as the ads' doubling is.

    def album(self):
        """The album's milestones reached by the dogs served so far (coats evenly spread)."""
        if self.bonus_spins is None:
            return
        per_coat = self.active / DOG_SECONDS / COATS
        while (self.album_claimed < len(COLLECTION_MILESTONES)
               and per_coat >= COLLECTION_MILESTONES[self.album_claimed][0]):
            self.add_diamonds(COLLECTION_MILESTONES[self.album_claimed][1] * COATS)
            self.album_claimed += 1

    def stalled(self):
        """Nothing built, researched or bought for three days: a dead end."""
        return bool(self.events) and self.t - self.last_progress > 3 * DAY

    def snapshot(self):
        s = self.s
        return {"day": len(self.day_marks) + 1, "income": s.income(), "vault": s.level[VAULT],
                "capacity": s.capacity(), "research": len(s.studied), "stages": self.stage - 1,
                "open": sum(1 for b in self.tb.service if s.level[b] > 0),
                "ranks": sum(s.level[b] for b in self.tb.service), "earned": self.diamonds_earned,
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
# Timeline report
# ---------------------------------------------------------------------------------


def clock(t):
    day = int(t // DAY)
    rest = (t % DAY) / 3600 + 8
    day += int(rest // 24)
    rest %= 24
    return f"day {day + 1} {int(rest):02d}:{int(round((rest % 1) * 60)) % 60:02d}"


def unlock_order(player):
    """(building, wall-clock seconds, seconds of play) of every first build, in order."""
    return [(what[1], t, active) for t, active, what in player.events
            if what[0] == "built" and what[2] == 1 and what[1] not in STARTING]


def report(player, verbose):
    tb = player.tb
    built = {b: (t, a) for b, t, a in unlock_order(player)}
    lines = []
    if verbose:
        lines.append("Unlocks (wall clock from the first start at day 1 08:00; minutes of play):")
        for b in [b for b in tb.service if b not in STARTING]:
            if b in built:
                t, a = built[b]
                lines.append(f"  {tb.name(b):<15} {clock(t)}   after {a / 60:6.1f} min of play")
            else:
                lines.append(f"  {tb.name(b):<15} not reached")
    return built, lines


def evaluate(tb, tasks, verbose, days_shown=3):
    """Plays the targets of BALANCE.md; returns (failures, printed lines, figures)."""
    player = Player(tb, tasks).play(60, stop_when_done=True)
    built, lines = report(player, verbose)
    failures = []
    order = unlock_order(player)
    if len(order) < 3 or any(a > 600 for _, _, a in order[:3]):
        failures.append("target: the first three unlocks within 10 minutes of play")
    locked = [b for b in tb.service if b not in STARTING]
    if any(b not in built or built[b][0] > 3 * DAY for b in locked):
        failures.append("target: every building unlocked within three days of regular play")
    days = player.day_marks[:days_shown]
    n_research, n_open = len(tb.r), len(tb.service)
    n_ranks = sum(tb.b[b]["MaxLevel"] for b in tb.service)
    if verbose:
        lines.append("")
        lines.append("End of each day: income per minute, vault level (capacity), research done, "
                     "stages done, buildings open, ranks,")
        lines.append("  diamonds earned / spent on staff / spent on timers / held, minutes played, "
                     "share of play with a full vault")
        for m in days:
            lines.append(f"  day {m['day']}: {m['income']:9.0f}/m  vault {m['vault']:2d} ({m['capacity']:,.0f})  "
                         f"research {m['research']:2d}/{n_research}  stages {m['stages']:2d}  "
                         f"open {m['open']:2d}/{n_open}  ranks {m['ranks']:2d}/{n_ranks}  "
                         f"diamonds +{m['earned']:.0f} / {m['staff']:.0f} / {m['timers']:.0f} / {m['held']:.0f}  "
                         f"play {m['play']:.0f} min  full {m['full'] * 100:.0f} %")
        lines.append(f"Longest stretch of play without anything to buy, research or claim: "
                     f"{player.longest_idle / 60:.1f} min; sessions with nothing to do: {player.idle_sessions}")
    day3 = player.day_marks[min(2, len(player.day_marks) - 1)] if player.day_marks else None
    earned = day3["earned"] if day3 else 0
    if not 100 <= earned <= 1500:
        failures.append(f"target: diamonds scarce but useful (earned {earned:.0f} in three days)")
    if day3 and day3["timers"] < 5:
        failures.append("target: diamonds finish a few timers in the first three days")
    done = player.s.everything_done()
    if verbose:
        lines.append("")
        if done:
            lines.append(f"Everything complete (all ranks, items, research, vault {tb.vault_levels()}) "
                         f"after {player.t / DAY:.1f} days ({player.active / 3600:.1f} h of play); "
                         f"tasks claimed: {len(player.claimed)}/{len(tasks)}")
        else:
            lines.append("The long run did not complete everything in 60 days.")
    if not done:
        failures.append("target: the whole game can be completed in play (no dead end)")
    failures += bonus_check(tb, tasks, lines, verbose)
    return failures, lines, {"built": built, "days": days, "long_run_days": player.t / DAY}


def week_diamonds(tb, tasks, bonus_spins):
    player = Player(tb, tasks, bonus_spins).play(7)
    return player.day_marks[min(6, len(player.day_marks) - 1)]["earned"]


def bonus_check(tb, tasks, lines, verbose):
    """The HUD's bonuses stay modest: a daily player's diamonds in a week grow by 25 % at most."""
    plain = week_diamonds(tb, tasks, None)
    daily = week_diamonds(tb, tasks, 1)
    with_ads = week_diamonds(tb, tasks, 1 + WHEEL_AD_SPINS)
    if verbose:
        lines.append("")
        lines.append(f"Diamonds earned in a week: {plain:.0f} without the daily bonuses; {daily:.0f} "
                     f"(+{(daily / plain - 1) * 100:.0f} %) claiming the check-in and the free spin every day; "
                     f"{with_ads:.0f} (+{(with_ads / plain - 1) * 100:.0f} %) with the {WHEEL_AD_SPINS} "
                     f"advertised spins too")
    if daily > plain * BONUS_DIAMOND_LIMIT:
        return [f"target: the daily bonuses add at most 25 % diamonds a week ({plain:.0f} -> {daily:.0f})"]
    return []


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("content", nargs="?", default=os.path.join(ROOT, "content"), help="content folder")
    ap.add_argument("--days", type=int, default=3, help="days shown in the end-of-day table")
    args = ap.parse_args()
    tb = Tables.load(args.content)
    failures, lines, _ = evaluate(tb, tb.tasks, True, args.days)
    for line in lines:
        print(line)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
