// Content rules on progression: prerequisites and task targets name real records, and a
// player can reach every level, item and research in some order, given time.
#include "data/ContentCheckerRules.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace Quillon::ContentRules {

namespace {

using Report = std::function<void(const std::string& field, const std::string& message)>;

// The phrase is placed after "it needs" in StuckReport's messages, so each case reads as a noun
// phrase. A type 3 condition on x with Target 4 becomes building x at level 4.
std::string Describe(const DependyData& d) {
    switch (d.Type) {
    case 1:
        return "research " + Quote(d.ID);
    case 2:
        return "building " + Quote(d.ID) + " unlocked";
    case 3:
        return "building " + Quote(d.ID) + " at level " + std::to_string(d.Target);
    case 4:
        return "map level " + std::to_string(d.Target);
    default:
        return "a condition of type " + std::to_string(d.Type);
    }
}

void CheckDependency(const Content& c, const DependyData& d, const Report& report) {
    // Type 0 or the literal ID "null" stands for no condition. Reach::Achieved uses the same test,
    // so the two must change together.
    if (d.Type == 0 || d.ID == "null") return;
    switch (d.Type) {
    case 1:
        // Looks in the other table before choosing the message, so a right name with a wrong type
        // is told apart from a name that does not exist.
        if (!FindStudy(c, d.ID))
            report("ID", FindBuilding(c, d.ID)
                             ? "type 1 needs a research item; " + Quote(d.ID) + " is a building"
                             : "no StudyItem row has ID " + Quote(d.ID));
        return;
    case 2:
    case 3: {
        const BuildingData* b = FindBuilding(c, d.ID);
        if (!b) {
            report("ID", FindStudy(c, d.ID) ? "type " + std::to_string(d.Type) + " needs a building; " +
                                                  Quote(d.ID) + " is a research item"
                                            : "no Building row has ID " + Quote(d.ID));
        } else if (d.Type == 3 && (d.Target < 1 || d.Target > b->MaxLevel)) {
            // With MaxLevel 5, a Target of 6 gives "level 6 is outside 1..5"; 0 is refused as
            // well, as a building at level 0 is still locked.
            report("Target",
                   "level " + std::to_string(d.Target) + " is outside 1.." + std::to_string(b->MaxLevel));
        }
        return;
    }
    case 4:
        // Matches Achieved, which treats the map level as 0 and so accepts only targets of 0 or
        // less.
        if (d.Target > 0) report("Target", "the map level stays 0 in play: this can never be met");
        return;
    default:
        report("Type", "unknown condition type " + std::to_string(d.Type) + ": never met");
    }
}

// Passes each condition of both tables to CheckDependency, which knows nothing of rows. The
// lambdas add the place, turning "Target" of the third entry into
// "BuildDependy.dependyDatas[2].Target".
void CheckDependencyNames(const Content& c, Problems& p) {
    for (size_t i = 0; i < c.buildings.rows.size(); ++i) {
        const auto& deps = c.buildings.rows[i].BuildDependy.dependyDatas;
        for (size_t k = 0; k < deps.size(); ++k)
            CheckDependency(c, deps[k], [&](const std::string& field, const std::string& message) {
                p.Row(c.buildings, i, "BuildDependy.dependyDatas[" + std::to_string(k) + "]." + field,
                      message);
            });
    }
    for (size_t i = 0; i < c.studies.rows.size(); ++i) {
        const auto& deps = c.studies.rows[i].Dependy.dependyDatas;
        for (size_t k = 0; k < deps.size(); ++k) {
            CheckDependency(c, deps[k], [&](const std::string& field, const std::string& message) {
                p.Row(c.studies, i, "Dependy.dependyDatas[" + std::to_string(k) + "]." + field, message);
            });
            // Catches only a research that names itself directly; loops through several records
            // are found by StuckReport.
            if (deps[k].Type == 1 && deps[k].ID == c.studies.rows[i].ID)
                p.Row(c.studies, i, "Dependy.dependyDatas[" + std::to_string(k) + "].ID",
                      "a research cannot need itself");
        }
    }
}

// ---- reachability --------------------------------------------------------------------------

// The player's progress reduced to what prerequisites and prices look at. Money is left out:
// income never stops once the starting buildings stand, so any price the vault can hold is
// affordable after a wait; a price above every capacity the vault reaches never is.
class Reach {
public:
    // Keeps a reference to the content, which must outlive this object. Starting buildings absent
    // from the table get no level, so they do not count as unlocked.
    explicit Reach(const Content& c) : c_(c) {
        for (const char* id : {"前厅", "休息处", "金库"})
            if (FindBuilding(c, id)) level_[id] = 1; // built for free on the first start
    }

    // Repeats passes over the tables until one changes nothing, because a step late in a pass can
    // open something already tried. It ends because progress is only added: a research is done
    // once, item levels stop at the length of Price and building levels at MaxLevel. The |=
    // operator still calls its right side when changed is already true, so no row is skipped.
    void Run() {
        for (bool changed = true; changed;) {
            changed = false;
            for (const StudyItemData& s : c_.studies.rows)
                changed |= TryStudy(s);
            for (const BuildingData& b : c_.buildings.rows)
                changed |= TryItems(b);
            for (const BuildingData& b : c_.buildings.rows)
                changed |= TryLevel(b);
        }
    }

    int Level(const std::string& id) const { return Get(level_, id); }
    int ItemLevel(const std::string& id) const { return Get(itemLevel_, id); }
    bool Studied(const std::string& id) const { return studied_.count(id) > 0; }
    // The vault at level L holds Capacity[L - 1]: with {1000, 5000}, level 2 gives 5000. A missing
    // or locked vault, or a level beyond the list, gives 0, which leaves only prices of 0 or less
    // affordable.
    double Capacity() const {
        const BuildingData* vault = FindBuilding(c_, "金库");
        const int L = vault ? Level(vault->ID) : 0;
        if (!vault || L <= 0 || static_cast<size_t>(L) > vault->Capacity.size()) return 0.0;
        return vault->Capacity[static_cast<size_t>(L - 1)];
    }
    // Decides a condition from simulated progress. An unknown building has level 0 and so fails
    // type 2, and an unknown type fails outright, which makes the record that needs it show up as
    // stuck.
    bool Achieved(const DependyData& d) const {
        if (d.Type == 0 || d.ID == "null") return true;
        if (d.Type == 1) return Studied(d.ID);
        if (d.Type == 2) return Level(d.ID) > 0;
        if (d.Type == 3) return Level(d.ID) >= d.Target;
        if (d.Type == 4) return d.Target <= 0;
        return false;
    }
    // Entry L is the condition for going from level L to L + 1, so entry 0 guards the unlocking.
    // Null means the list has no entry for this step; TryLevel tells an empty list from one that
    // is too short.
    const DependyData* NextDependency(const BuildingData& b) const {
        const auto& deps = b.BuildDependy.dependyDatas;
        const size_t L = static_cast<size_t>(Level(b.ID));
        return L < deps.size() ? &deps[L] : nullptr;
    }
    // The first item that must be complete before the next rank and is not.
    const BuildingItemData* BlockingItem(const BuildingData& b) const {
        // Only the list of the current level, Item[L - 1], is examined. A locked building has no
        // such list and is not blocked by items.
        const int L = Level(b.ID);
        if (L <= 0 || static_cast<size_t>(L) > b.Item.size()) return nullptr;
        // IDs without a BuildingItem row are passed over, as are items whose JustSkip is not 1;
        // these do not hold the building back.
        for (const std::string& id : b.Item[static_cast<size_t>(L - 1)].items) {
            const BuildingItemData* item = FindItem(c_, id);
            if (item && item->JustSkip == 1 && ItemLevel(id) < static_cast<int>(item->Price.size()))
                return item;
        }
        return nullptr;
    }
    int64_t BuildingPrice(const BuildingData& b) const {
        const int L = Level(b.ID);
        // Same indexing as BuildingItemData::CurPrice: Price[L] buys level L + 1, and at the
        // maximum the last price is used.
        const int i = L >= b.MaxLevel ? L - 1 : L;
        return PriceAt(b.Price, i, b.ID);
    }
    int64_t ItemPrice(const BuildingItemData& item) const {
        // No fallback to the last price here: for a completed item the index equals the list's
        // length, and PriceAt returns its unaffordable marker.
        return PriceAt(item.Price, ItemLevel(item.ID), item.BuildingID);
    }

private:
    static int Get(const std::map<std::string, int>& map, const std::string& id) {
        auto it = map.find(id);
        return it == map.end() ? 0 : it->second;
    }
    int64_t PriceAt(const std::vector<int32_t>& prices, int i, const std::string& building) const {
        // INT64_MAX marks a price that does not exist, and Affordable refuses it whatever the
        // capacity.
        if (i < 0 || static_cast<size_t>(i) >= prices.size()) return INT64_MAX;
        // Applies the summed research cuts and drops the fraction: 1000 with a cut of 25 becomes
        // 750.
        const float cut = 1.0f - static_cast<float>(Get(priceCut_, building)) / 100.0f;
        return static_cast<int32_t>(static_cast<float>(prices[static_cast<size_t>(i)]) * cut);
    }
    bool Affordable(int64_t price) const {
        // The marker is tested by itself so that the comparison in double cannot let it through
        // for a huge capacity.
        return price != INT64_MAX && static_cast<double>(price) <= Capacity();
    }

    // A research needs all its conditions at once, unlike a building, which looks at one entry per
    // level. Its own price is compared without any cut.
    bool TryStudy(const StudyItemData& s) {
        if (Studied(s.ID) || !Affordable(s.Price)) return false;
        for (const DependyData& d : s.Dependy.dependyDatas)
            if (!Achieved(d)) return false;
        studied_.insert(s.ID);
        // Type 3 research adds its Value to the percentage taken off the prices of each listed
        // building and of that building's items, so a price refused earlier may pass on a later
        // try.
        if (s.StudyType == 3)
            for (const std::string& b : s.BuildingID)
                priceCut_[b] += s.Value;
        return true;
    }
    bool TryItems(const BuildingData& b) {
        bool changed = false;
        // Items from the lists of all levels reached so far can be bought. The minimum keeps the
        // index in range when Item has fewer lists than the building has levels.
        const size_t L = std::min(static_cast<size_t>(Level(b.ID)), b.Item.size());
        for (size_t k = 0; k < L; ++k) {
            for (const std::string& id : b.Item[k].items) {
                const BuildingItemData* item = FindItem(c_, id);
                // Buys level after level until the item is complete or the next price is too high,
                // so an item listed again later finds only what is still unbought.
                while (item && ItemLevel(id) < static_cast<int>(item->Price.size()) &&
                       Affordable(ItemPrice(*item))) {
                    ++itemLevel_[id];
                    changed = true;
                }
            }
        }
        return changed;
    }
    // Raises a building by at most one level per call; Run's next pass tries the following one
    // with the new item list and, for the vault, the new capacity. Testing MaxLevel first means
    // BuildingPrice is asked only for a level still to be bought.
    bool TryLevel(const BuildingData& b) {
        if (Level(b.ID) >= b.MaxLevel) return false;
        const DependyData* d = NextDependency(b);
        if (d && !Achieved(*d)) return false;
        // An entirely empty list means no prerequisites, but a list that ends before this level
        // blocks it.
        if (!b.BuildDependy.dependyDatas.empty() && !d) return false; // list too short: reported elsewhere
        if (BlockingItem(b) || !Affordable(BuildingPrice(b))) return false;
        ++level_[b.ID];
        return true;
    }

    const Content& c_;
    std::map<std::string, int> level_;
    std::map<std::string, int> itemLevel_;
    std::map<std::string, int> priceCut_;
    std::set<std::string> studied_;
};

std::string Money(double value) {
    // The cast drops the fraction; std::to_string on a double would print six decimals.
    return std::to_string(static_cast<int64_t>(value));
}

// What keeps one stuck record from progressing: another stuck record (a consequence) or a
// fault of its own (the root cause, reported).
struct Blocker {
    std::string next;  // "b:" + building, "s:" + research, "i:" + item; empty for a root cause
    std::string field; // where the cause sits in the record
    std::string message;
};

// Explains what a finished Reach left behind. Records are nodes named by a letter, a colon and the
// ID; Of finds what blocks one node, Report follows those links to their end, and Emit writes the
// problem against the right table. Reach::Run must have completed, as the answers are read from
// its final state.
class StuckReport {
public:
    StuckReport(const Content& c, const Reach& r) : c_(c), r_(r) {}

    void Run(Problems& p) {
        for (size_t i = 0; i < c_.buildings.rows.size(); ++i)
            if (r_.Level(c_.buildings.rows[i].ID) < c_.buildings.rows[i].MaxLevel)
                Report("b:" + c_.buildings.rows[i].ID, p);
        for (size_t i = 0; i < c_.studies.rows.size(); ++i)
            if (!r_.Studied(c_.studies.rows[i].ID)) Report("s:" + c_.studies.rows[i].ID, p);
        if (consequences_ > 0)
            p.File(c_.buildings.file, {},
                   std::to_string(consequences_) +
                       " further building level(s) and research item(s) are out of reach "
                       "because of the problems above");
    }

private:
    // Turns a condition into the node to follow next. An ID found in neither fitting table, or a
    // type other than 1 to 3, gives an empty string, which makes the record holding the condition
    // the root cause.
    std::string Target(const DependyData& d) const {
        if (d.Type == 1 && FindStudy(c_, d.ID)) return "s:" + d.ID;
        if ((d.Type == 2 || d.Type == 3) && FindBuilding(c_, d.ID)) return "b:" + d.ID;
        return {};
    }
    // Goes through the reasons for which TryLevel or TryStudy can refuse and treats price as what
    // remains, so a new refusal there needs a matching case here, or it would be reported as a
    // price problem. The lookups are dereferenced without a test because nodes are built only from
    // IDs found in the tables.
    Blocker Of(const std::string& node) const {
        // Skips the letter and the colon; the rest is the ID, unchanged.
        const std::string id = node.substr(2);
        if (node[0] == 'b') {
            const BuildingData& b = *FindBuilding(c_, id);
            const int L = r_.Level(id);
            const std::string what =
                L == 0 ? "can never be unlocked" : "can never reach level " + std::to_string(L + 1);
            const DependyData* d = r_.NextDependency(b);
            if (d && !r_.Achieved(*d))
                return {Target(*d), "BuildDependy.dependyDatas[" + std::to_string(L) + "]",
                        what + ": it needs " + Describe(*d) + ", which is never reached"};
            // BlockingItem returns null at level 0, so the index L - 1 in the field name cannot be
            // negative.
            if (const BuildingItemData* item = r_.BlockingItem(b))
                return {"i:" + item->ID, "Item[" + std::to_string(L - 1) + "]",
                        what + ": it waits for item " + Quote(item->ID) + ", which can never be completed"};
            if (!d && !b.BuildDependy.dependyDatas.empty())
                return {{}, "BuildDependy.dependyDatas", what + ": no prerequisite entry for this level"};
            return {{},
                    "Price[" + std::to_string(L) + "]",
                    what + ": it costs more than the vault ever holds (" + Money(r_.Capacity()) + ")"};
        }
        if (node[0] == 's') {
            const StudyItemData& s = *FindStudy(c_, id);
            const auto& deps = s.Dependy.dependyDatas;
            // Only the first unmet condition is followed, so a research with several gets one
            // reported reason at a time.
            auto unmet =
                std::find_if(deps.begin(), deps.end(), [&](const DependyData& d) { return !r_.Achieved(d); });
            if (unmet != deps.end())
                return {Target(*unmet), "Dependy.dependyDatas[" + std::to_string(unmet - deps.begin()) + "]",
                        "can never be researched: it needs " + Describe(*unmet) + ", which is never reached"};
            return {{},
                    "Price",
                    "can never be researched: it costs more than the vault ever holds (" +
                        Money(r_.Capacity()) + ")"};
        }
        // What remains is an item node. It has no next node, so it ends the chain: an item stuck
        // at level 2 is reported at Price[2] as level 3 being too expensive.
        const int L = r_.ItemLevel(id);
        return {{},
                "Price[" + std::to_string(L) + "]",
                "level " + std::to_string(L + 1) + " costs more than the vault ever holds (" +
                    Money(r_.Capacity()) + ")"};
    }
    void Emit(const std::string& node, const Blocker& blocker, Problems& p) const {
        const std::string id = node.substr(2);
        // A generic lambda, since the three tables have different row types. It finds the first
        // row with the ID, as the nodes carry no row number.
        const auto rowOf = [&](const auto& table) {
            for (size_t i = 0; i < table.rows.size(); ++i)
                if (table.rows[i].ID == id) return i;
            // Written as size_t so that both return statements deduce the same type; a plain 0
            // would not compile.
            return size_t{0};
        };
        if (node[0] == 'b')
            p.Row(c_.buildings, rowOf(c_.buildings), blocker.field, blocker.message);
        else if (node[0] == 's')
            p.Row(c_.studies, rowOf(c_.studies), blocker.field, blocker.message);
        else
            p.Row(c_.items, rowOf(c_.items), blocker.field, blocker.message);
    }
    // Follows the chain of blockers from `node`: the record that ends it is the root cause and
    // is reported once; a chain that comes back on itself is a loop of prerequisites.
    void Report(const std::string& node, Problems& p) {
        // Say building A needs research X, X needs building B, and B costs too much. The chain
        // grows to A, X, B; B is reported, and A counts as a consequence. The later walk from X
        // ends at B again, which reported_ keeps from being written twice.
        std::vector<std::string> chain{node};
        for (;;) {
            const Blocker blocker = Of(chain.back());
            if (blocker.next.empty()) {
                if (reported_.insert(chain.back()).second) Emit(chain.back(), blocker, p);
                break;
            }
            // Looking for the next node in the chain also guarantees an end: the nodes in it stay
            // distinct, and there are only so many records.
            auto loop = std::find(chain.begin(), chain.end(), blocker.next);
            if (loop != chain.end()) {
                // The loop may start after the beginning of the chain: for A, B, C with C needing
                // B, only B and C are members. Sorting them gives the same key wherever the walk
                // entered, so the loop is reported once.
                std::vector<std::string> members(loop, chain.end());
                std::sort(members.begin(), members.end());
                if (loops_.insert(members).second) {
                    std::string names;
                    for (auto it = loop; it != chain.end(); ++it)
                        names += (names.empty() ? "" : " -> ") + it->substr(2);
                    // The problem goes to the record where the walk met the loop, at the field
                    // that leads onward, and the names are listed in walking order with the first
                    // repeated at the end.
                    Emit(*loop,
                         {{},
                          Of(*loop).field,
                          "prerequisites form a loop: " + names + " -> " + loop->substr(2)},
                         p);
                }
                break;
            }
            chain.push_back(blocker.next);
        }
        // A record that is its own root cause has a chain of one and is in reported_, so it is not
        // counted. One blocked by another record only adds to the total that Run prints.
        if (chain.size() > 1 || !reported_.count(node)) ++consequences_;
    }

    const Content& c_;
    const Reach& r_;
    // Node names of root causes already written, shared by all walks.
    std::set<std::string> reported_;
    // Sorted member lists of loops already written.
    std::set<std::vector<std::string>> loops_;
    int consequences_ = 0;
};

void ReportStuckItems(const Content& c, const Reach& r, Problems& p) {
    // Gathered from all buildings and levels first, so that each item needs a single lookup below.
    std::set<std::string> offered;
    for (const BuildingData& b : c.buildings.rows)
        for (const Item& list : b.Item)
            offered.insert(list.items.begin(), list.items.end());
    for (size_t i = 0; i < c.items.rows.size(); ++i) {
        const BuildingItemData& item = c.items.rows[i];
        if (!offered.count(item.ID)) {
            p.Row(c.items, i, "ID", "no level of any building offers this item");
            continue;
        }
        const BuildingData* b = FindBuilding(c, item.BuildingID);
        if (!b || r.Level(b->ID) < b->MaxLevel) continue; // the building's own problem says why
        // The building is complete here, so an item still short of its last level is held back by
        // price alone; the level reached is also the index of the price that was refused.
        const int L = r.ItemLevel(item.ID);
        if (L < static_cast<int>(item.Price.size()))
            p.Row(c.items, i, "Price[" + std::to_string(L) + "]",
                  "level " + std::to_string(L + 1) + " costs more than the vault ever holds (" +
                      Money(r.Capacity()) + ")");
    }
}

// ---- tasks ---------------------------------------------------------------------------------

void CheckTaskTarget(const Content& c, const Reach& r, size_t i, int& unreachable, Problems& p) {
    const TaskData& t = c.tasks.rows[i];
    // The building that owns the target, filled in by the branches below and compared with the
    // task's own BuildingID at the end.
    std::string building;
    // Both types are checked alike: TargetID names a building and NeedCount is a level of it.
    // Goals within range but beyond what Reach attained are only counted, because their cause has
    // its own report.
    if (t.Type == 1 || t.Type == 2) {
        const BuildingData* b = FindBuilding(c, t.TargetID);
        if (!b) {
            p.Row(c.tasks, i, "TargetID", "no Building row has ID " + Quote(t.TargetID));
            return;
        }
        building = b->ID;
        if (t.NeedCount < 1 || t.NeedCount > b->MaxLevel)
            p.Row(c.tasks, i, "NeedCount",
                  "level " + std::to_string(t.NeedCount) + " is outside 1.." + std::to_string(b->MaxLevel));
        else if (r.Level(b->ID) < t.NeedCount)
            ++unreachable;
    } else if (t.Type == 3) {
        const BuildingItemData* item = FindItem(c, t.TargetID);
        if (!item) {
            p.Row(c.tasks, i, "TargetID", "no BuildingItem row has ID " + Quote(t.TargetID));
            return;
        }
        // For an item target, the go button must lead to the building named in the item's row.
        building = item->BuildingID;
        const int max = static_cast<int>(item->Price.size());
        if (t.NeedCount < 1 || t.NeedCount > max)
            p.Row(c.tasks, i, "NeedCount",
                  "level " + std::to_string(t.NeedCount) + " is outside 1.." + std::to_string(max));
        else if (r.ItemLevel(item->ID) < t.NeedCount)
            ++unreachable;
    } else {
        // Other types have no target to look up, so the BuildingID comparison is skipped.
        p.Row(c.tasks, i, "Type",
              "type " + std::to_string(t.Type) + " never progresses: its stage could never end");
        return;
    }
    if (t.BuildingID != building)
        p.Row(c.tasks, i, "BuildingID",
              "is " + Quote(t.BuildingID) + "; the go button must lead to " + Quote(building));
}

void CheckTasks(const Content& c, const Reach& r, Problems& p) {
    // An ordered map, because the search for gaps below needs the stages in ascending order.
    std::map<int32_t, int> stageSize;
    int unreachable = 0;
    for (size_t i = 0; i < c.tasks.rows.size(); ++i) {
        const TaskData& t = c.tasks.rows[i];
        CheckTaskTarget(c, r, i, unreachable, p);
        if (t.Reward <= 0) p.Row(c.tasks, i, "Reward", "must be positive");
        if (t.StateID < 1) p.Row(c.tasks, i, "StateID", "stages are numbered from 1");
        ++stageSize[t.StateID];
    }
    if (unreachable > 0)
        p.File(c.tasks.file, "NeedCount",
               std::to_string(unreachable) + " task goal(s) are never reached because of the problems above");
    int32_t expected = 1;
    for (const auto& [stage, size] : stageSize) {
        // Stages below 1 were already reported row by row.
        if (stage < 1) continue;
        if (stage != expected)
            p.File(c.tasks.file, "StateID",
                   "stage " + std::to_string(expected) + " has no tasks (stages are numbered without gaps)");
        // Resuming from the stage just seen reports a gap once: stages 1, 2 and 5 give one
        // problem, for stage 3, and the next expected stage is 6.
        expected = stage + 1;
        if (size < 3 || size > 6)
            p.File(c.tasks.file, "StateID",
                   "stage " + std::to_string(stage) + " has " + std::to_string(size) +
                       " tasks (3 to 6 expected)");
    }
}

} // namespace

void CheckMapStations(const Content& c, Problems& p) {
    // No map was loaded, so there is nothing to compare with.
    if (!c.mapPresent) return;
    for (size_t i = 0; i < c.buildings.rows.size(); ++i) {
        const BuildingData& b = c.buildings.rows[i];
        if (b.ID == "金库") continue; // the vault serves nobody
        auto it = c.mapStations.find(b.ID);
        if (it == c.mapStations.end()) {
            p.Row(c.buildings, i, "ID", "Map/Map.json has no building " + Quote(b.ID));
            continue;
        }
        const auto [open, total] = it->second;
        if (total == 0) {
            p.Row(c.buildings, i, "ID", "has no stations in Map/Map.json: it can never earn");
            continue;
        }
        // Counts the levels of type 3 items over all item lists, taking each level as one station
        // to open. With 5 stations, 2 of them open, 3 levels fit and 4 are reported.
        int positions = 0;
        for (const Item& list : b.Item)
            for (const std::string& id : list.items)
                if (const BuildingItemData* item = FindItem(c, id); item && item->Type == 3)
                    positions += static_cast<int>(item->Price.size());
        if (positions > total - open)
            p.Row(c.buildings, i, "Item",
                  "offers " + std::to_string(positions) + " position level(s), but Map/Map.json has only " +
                      std::to_string(total - open) + " closed station(s) for them to open");
    }
}

// The order matters: Run must finish before the three checks that read reach. Names are checked
// first, so a misspelt ID is listed ahead of the stuck records it causes.
void CheckProgression(const Content& c, Problems& p) {
    CheckDependencyNames(c, p);
    Reach reach(c);
    reach.Run();
    StuckReport(c, reach).Run(p);
    ReportStuckItems(c, reach, p);
    CheckTasks(c, reach, p);
}

} // namespace Quillon::ContentRules
