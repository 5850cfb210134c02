// Content rules on identifiers, field names and the shape of each table's rows.
#include "data/ContentCheckerRules.h"

#include <algorithm>
#include <climits>

namespace Quillon::ContentRules {

namespace {

constexpr size_t kStaffLevels = 5; // the upgrade panel stops staff at level 5
constexpr int kNormalMaxLevel = 5; // the upgrade panel has pictures for ranks 1 to 5

// ---- identifiers -------------------------------------------------------------------------

template <class T>
void CheckIdentifiers(const Table<T>& table, const std::string& enumName, Problems& problems) {
    using E = typename T::IDEnum;
    // Maps each accepted ID to the record that first used it. The duplicate test reads it to name
    // that first row, and the closing pass reads it to find enumeration members without a row.
    std::map<std::string, size_t> seen;
    // Starting at the smallest int32_t means the first accepted row can never count as out of
    // order.
    int32_t last = INT32_MIN;
    std::string lastID;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const std::string& id = table.rows[i].ID;
        const std::optional<E> member = EnumFromName<E>(id);
        // An unknown ID or "None" has no usable place in the enumeration, so the row is skipped
        // before it can touch the order tracking or the set of seen IDs.
        if (!member || id == "None") {
            problems.Row(table, i, "ID", Quote(id) + " is not a member of " + enumName);
            continue;
        }
        // Leaving here keeps a repeated ID from also being reported as out of order, and keeps the
        // map pointing at the first row.
        if (auto it = seen.find(id); it != seen.end()) {
            problems.Row(table, i, "ID",
                         "duplicate ID (first in row " + std::to_string(table.documentRow[it->second] + 1) +
                             "); lookups only ever find the first");
            continue;
        }
        seen.emplace(id, i);
        const int32_t value = static_cast<int32_t>(*member);
        // The value is compared with the highest so far, not with the previous row. Values 1, 5,
        // 2, 3 report both 2 and 3 against the row holding 5, and a following 6 is accepted.
        if (value < last)
            problems.Row(table, i, "ID",
                         "out of enumeration order: " + enumName + " has it before " + lastID);
        if (value > last) {
            last = value;
            lastID = id;
        }
    }
    // For an absent table the pass below would report every member of the enumeration as missing,
    // so it runs only when the file was there.
    if (!table.present) return;
    for (E member : EnumValues<E>()) {
        const std::string name(EnumName(member));
        if (name != "None" && !seen.count(name))
            problems.File(table.file, "ID", "no row for " + enumName + " member " + Quote(name));
    }
}

// Field names: a misspelt field is ignored by the loader and its record keeps a default, so
// every name must be one the record has; the fields the game reads must be there.
template <class T>
void CheckFieldNames(const Table<T>& table, const std::set<std::string>& read,
                     const std::set<std::string>& unread, Problems& problems) {
    // The two sets play different parts. A name in `read` is both allowed and required, while a
    // name in `unread` is only allowed. A name in neither is reported as unknown. Adding a field
    // that the game depends on therefore means adding it to `read`.
    for (size_t i = 0; i < table.rows.size(); ++i) {
        // Record and raw row can have different indices, so the raw row has to be reached through
        // documentRow.
        const nlohmann::json& raw = table.document[table.documentRow[i]];
        // The key lookups below only make sense on a JSON object, so any other kind of row is
        // passed over.
        if (!raw.is_object()) continue;
        for (const auto& [key, value] : raw.items())
            if (!read.count(key) && !unread.count(key))
                problems.Row(table, i, key, "unknown field (the game ignores it)");
        // Only the key's presence is tested, so a field written as null counts as present here.
        for (const std::string& field : read)
            if (!raw.contains(field)) problems.Row(table, i, field, "field missing (keeps its default)");
    }
}

void CheckAllFieldNames(const Content& c, Problems& p) {
    CheckFieldNames(c.buildings,
                    {"ID", "Index", "Name", "Des", "IconName", "PreviewPictureName", "BaseValue", "MaxLevel",
                     "StaffID", "BuildTime", "BuildDependy", "Price", "Item", "Reward", "Reward2", "Reward3",
                     "Capacity", "BuildingType"},
                    {"Property_IconName", "Property"}, p);
    CheckFieldNames(c.items,
                    {"ID", "Name", "Des", "IconName", "Type", "Value", "Price", "JustSkip", "BuildingID"},
                    {"IconNameChoose"}, p);
    CheckFieldNames(c.staff,
                    {"ID", "Name", "Des", "IconName", "IconItem1Name", "IconItem2Name", "IconItem3Name",
                     "IconItem4Name", "RevenueBuff", "PriceBuff", "WorkSpeedBuff", "BuildTimeBuff",
                     "IncreaseCapacityBuff", "LevelUpBuff", "Price", "StaffBuilding"},
                    {"AddStaffBuff"}, p);
    CheckFieldNames(c.studies,
                    {"ID", "StudyID", "Name", "Des", "IconName", "Price", "BuildTime", "Dependy", "StudyType",
                     "BuildingID", "Value", "Index"},
                    {"AdTimes", "Diamond_reduce"}, p);
    CheckFieldNames(c.pages, {"ID", "StudyID", "Name", "Des", "IconName"}, {}, p);
    CheckFieldNames(
        c.tasks,
        {"ID", "Des", "Type", "TargetID", "NeedCount", "RewardType", "Reward", "BuildingID", "StateID"}, {},
        p);
    // Only the ID is required for this table. The other names are accepted when they appear, but a
    // row without them is not reported.
    CheckFieldNames(c.specials, {"ID"},
                    {"Name", "Des", "IconName", "ItemName", "ItemIconName", "Gain", "Duration", "LevelReward",
                     "ItemPrice01", "ItemPrice02", "ItemPrice03"},
                    p);
    CheckFieldNames(c.iap, {"ID", "ProductID", "Price", "ProductType", "Diamond"}, {}, p);
    CheckFieldNames(c.localisation,
                    {"Key", "English", "Chinese", "ChineseTraditional", "German", "Spanish", "French",
                     "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai",
                     "Turkish", "Vietnamese"},
                    {}, p);
}

// ---- small shape helpers --------------------------------------------------------------

template <class T, class V>
void NeedLength(const Table<T>& table, size_t i, const std::string& field, const std::vector<V>& list,
                size_t need, const std::string& why, Problems& problems) {
    // The requirement is a minimum, so longer lists pass. A list of 4 with a need of 6 yields "has
    // 4 entries, needs 6" followed by the reason in brackets. Callers that also want an upper
    // limit test it themselves, as CheckVaultLists does for Capacity.
    if (list.size() < need)
        problems.Row(table, i, field,
                     "has " + std::to_string(list.size()) + " entries, needs " + std::to_string(need) + " (" +
                         why + ")");
}

// Reports each negative entry separately, with its zero-based position in the field name, such as
// "Price[2]". Zero is accepted, and an empty list yields nothing, so a required length has to be
// checked by NeedLength.
template <class T, class V>
void NeedNonNegative(const Table<T>& table, size_t i, const std::string& field, const std::vector<V>& list,
                     Problems& problems) {
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k] < 0)
            problems.Row(table, i, field + "[" + std::to_string(k) + "]", "must not be negative");
}

// ---- buildings ---------------------------------------------------------------------------

void CheckBuildingIndex(const Content& c, size_t i, Problems& p) {
    const BuildingData& b = c.buildings.rows[i];
    const std::optional<BuildingID> member = EnumFromName<BuildingID>(b.ID);
    // Without a member there is no position to compare with, and CheckIdentifiers has already
    // reported the unknown ID.
    if (!member) return;
    // Measuring from None makes the expected index independent of None's own value: a member two
    // above None must have Index 2. Inserting a member in the middle of BuildingID shifts the
    // expected index of the members numbered after it.
    const int expected = static_cast<int>(*member) - static_cast<int>(BuildingID::None);
    if (b.Index != expected)
        p.Row(c.buildings, i, "Index",
              "is " + std::to_string(b.Index) + ", must be " + std::to_string(expected) +
                  " (its place in BuildingID order; visitors and the tutorial find buildings by it)");
}

void CheckVaultLists(const Content& c, size_t i, Problems& p) {
    const BuildingData& b = c.buildings.rows[i];
    // A negative MaxLevel is raised to 0 before the cast, because converting it directly to size_t
    // would give an enormous required length.
    const size_t levels = static_cast<size_t>(std::max(b.MaxLevel, 0));
    // One entry more than the levels, since the build time is also read at the top level. With
    // MaxLevel 3 the list needs 4 build times but only 3 prices.
    NeedLength(c.buildings, i, "BuildTime", b.BuildTime, levels + 1,
               "the vault's build time is read at every level", p);
    NeedLength(c.buildings, i, "Price", b.Price, levels, "one price per level", p);
    // One capacity per level: the vault sheet shows the next level's as "next" at every level
    // below the last, so an entry missing leaves a level without one and an extra entry is a
    // level that cannot be reached.
    NeedLength(c.buildings, i, "Capacity", b.Capacity, levels, "one capacity per level", p);
    if (b.Capacity.size() > levels)
        p.Row(c.buildings, i, "Capacity",
              "has " + std::to_string(b.Capacity.size()) + " entries for " + std::to_string(levels) +
                  " levels (one capacity per level; the ones past MaxLevel are never reached)");
    // Writing the bound as k + 1 avoids subtracting from an unsigned size, which would wrap round
    // on an empty list. Equal neighbours are reported too: 100, 200, 200 fails at Capacity[2].
    for (size_t k = 0; k + 1 < b.Capacity.size(); ++k)
        if (b.Capacity[k + 1] <= b.Capacity[k])
            p.Row(c.buildings, i, "Capacity[" + std::to_string(k + 1) + "]",
                  "must be larger than the level before");
    // Testing the first entry is enough, because the loop above already demands that every later
    // one is larger than it.
    if (!b.Capacity.empty() && b.Capacity.front() <= 0)
        p.Row(c.buildings, i, "Capacity[0]", "must be positive");
}

void CheckNormalLists(const Content& c, size_t i, Problems& p) {
    const BuildingData& b = c.buildings.rows[i];
    // A wrong MaxLevel is reported but does not end the checks; the list lengths below are then
    // judged by the value in the row.
    if (b.MaxLevel != kNormalMaxLevel)
        p.Row(c.buildings, i, "MaxLevel",
              "is " + std::to_string(b.MaxLevel) + ", must be 5 (the ranks the panels show)");
    const size_t levels = static_cast<size_t>(std::max(b.MaxLevel, 0));
    // Five is a floor here. A row with MaxLevel 3 still needs 5 build times, and one with MaxLevel
    // 7 needs 7.
    NeedLength(c.buildings, i, "BuildTime", b.BuildTime, std::max<size_t>(levels, 5),
               "the build time is read for levels 0 to 4", p);
    NeedLength(c.buildings, i, "Price", b.Price, levels, "one price per level", p);
    // The name is both the key that selects the list and the field shown in the message, so a
    // further reward list needs an entry here and a branch in the selection below.
    for (const char* name : {"Reward", "Reward2", "Reward3"}) {
        const std::vector<int32_t>& list = std::string(name) == "Reward"
                                               ? b.Reward
                                               : (std::string(name) == "Reward2" ? b.Reward2 : b.Reward3);
        // Ranks index these lists directly, so entry 0 has to exist ahead of the entries for ranks
        // 1 to 5: MaxLevel 5 needs 6 entries.
        NeedLength(c.buildings, i, name, list, levels + 1,
                   "the upgrade panel reads the entry of every rank 1 to 5", p);
        NeedNonNegative(c.buildings, i, name, list, p);
    }
    // Entries 0 and 2 may only be read once the list is known to hold three values. A short list
    // is therefore reported for its length alone.
    if (b.BaseValue.size() < 3) {
        NeedLength(c.buildings, i, "BaseValue", b.BaseValue, 3, "seconds per service and money per service",
                   p);
    } else {
        if (b.BaseValue[0] <= 0)
            p.Row(c.buildings, i, "BaseValue[0]", "seconds per service must be positive");
        if (b.BaseValue[2] <= 0) p.Row(c.buildings, i, "BaseValue[2]", "money per service must be positive");
    }
    if (b.BuildingType != static_cast<int>(BuildingType::Normal))
        p.Row(c.buildings, i, "BuildingType", "must be 1 (normal) for a building visitors use");
}

void CheckItemLists(const Content& c, size_t i, Problems& p) {
    const BuildingData& b = c.buildings.rows[i];
    const size_t levels = static_cast<size_t>(std::max(b.MaxLevel, 0));
    NeedLength(c.buildings, i, "Item", b.Item, levels, "one item list per level", p);
    // Maps an item ID to the zero-based level that first offers it, across all levels of this
    // building.
    std::map<std::string, size_t> rankOf;
    for (size_t k = 0; k < b.Item.size(); ++k) {
        for (size_t n = 0; n < b.Item[k].items.size(); ++n) {
            const std::string& id = b.Item[k].items[n];
            const std::string field = "Item[" + std::to_string(k) + "].items[" + std::to_string(n) + "]";
            // An ID without a record is reported and then skipped, since the owner test below
            // needs the record.
            const BuildingItemData* item = FindItem(c, id);
            if (!item) {
                p.Row(c.buildings, i, field, "no BuildingItem row has ID " + Quote(id));
                continue;
            }
            if (item->BuildingID != b.ID)
                p.Row(c.buildings, i, field, Quote(id) + " belongs to " + Quote(item->BuildingID));
            // The first level is kept when an item comes up again. An ID in Item[0] and again in
            // Item[2] is reported at Item[2] as already offered at level 1. A repeat within the
            // same level's list is caught in the same way.
            if (auto it = rankOf.find(id); it != rankOf.end())
                p.Row(c.buildings, i, field,
                      Quote(id) + " is already offered at level " + std::to_string(it->second + 1) +
                          " (its bonus would count twice)");
            else
                rankOf.emplace(id, k);
        }
    }
}

void CheckBuildingStaff(const Content& c, size_t i, Problems& p) {
    const BuildingData& b = c.buildings.rows[i];
    const StaffData* staff = FindStaff(c, b.StaffID);
    // The link between building and staff is stored on both sides. This checks it from the
    // building, and CheckStaff checks it from the staff member; both are needed, because two
    // buildings could name the same person while that person names just one of them.
    if (!staff)
        p.Row(c.buildings, i, "StaffID", "no Staff row has ID " + Quote(b.StaffID));
    else if (staff->StaffBuilding != b.ID)
        p.Row(c.buildings, i, "StaffID", Quote(b.StaffID) + " works in " + Quote(staff->StaffBuilding));
}

void CheckBuildings(const Content& c, Problems& p) {
    for (size_t i = 0; i < c.buildings.rows.size(); ++i) {
        const BuildingData& b = c.buildings.rows[i];
        CheckBuildingIndex(c, i, p);
        // The vault is recognised by its ID and not by BuildingType, because its lists follow
        // different length rules. The checks after this branch apply to both kinds.
        if (b.ID == EnumName(BuildingID::金库))
            CheckVaultLists(c, i, p);
        else
            CheckNormalLists(c, i, p);
        CheckItemLists(c, i, p);
        CheckBuildingStaff(c, i, p);
        NeedNonNegative(c.buildings, i, "BuildTime", b.BuildTime, p);
        NeedNonNegative(c.buildings, i, "Price", b.Price, p);
        // An empty list is accepted as having no prerequisites. Once there is any entry, the list
        // must reach MaxLevel entries: with MaxLevel 5, a list of 2 is reported.
        const auto& deps = b.BuildDependy.dependyDatas;
        if (!deps.empty())
            NeedLength(c.buildings, i, "BuildDependy.dependyDatas", deps,
                       static_cast<size_t>(std::max(b.MaxLevel, 0)),
                       "the panels read the entry of every level below the maximum", p);
    }
}

// ---- upgrade items -----------------------------------------------------------------------

struct Family {
    // The text expected directly after the building's name in an item ID, paired with the Type
    // such an item must carry.
    const char* word;
    int type;
};
constexpr Family kFamilies[] = {{"单价", 1}, {"效率", 2}, {"位置", 3}, {"队列", 5}, {"前台", 6}};

// The building an item ID starts with (the longest name that prefixes it).
std::string BuildingPrefix(const std::string& id) {
    // The longest match matters when one building's name begins another's. With names A and AB,
    // the ID ABx has to yield AB. The result is empty when no name fits, and callers must allow
    // for that.
    std::string best;
    for (BuildingID b : EnumValues<BuildingID>()) {
        const std::string name(EnumName(b));
        if (name != "None" && id.rfind(name, 0) == 0 && name.size() > best.size()) best = name;
    }
    return best;
}

void CheckItems(const Content& c, Problems& p) {
    for (size_t i = 0; i < c.items.rows.size(); ++i) {
        const BuildingItemData& item = c.items.rows[i];
        const std::string prefix = BuildingPrefix(item.ID);
        // An ID that begins with no building name gives nothing to compare, so only the lookup of
        // BuildingID below applies to it.
        if (!prefix.empty() && item.BuildingID != prefix)
            p.Row(c.items, i, "BuildingID",
                  "is " + Quote(item.BuildingID) + ", the ID names " + Quote(prefix));
        if (!FindBuilding(c, item.BuildingID))
            p.Row(c.items, i, "BuildingID", "no Building row has ID " + Quote(item.BuildingID));
        // What remains after the building's name should begin with a family word. Without a prefix
        // the whole ID remains.
        const std::string rest = item.ID.substr(std::min(prefix.size(), item.ID.size()));
        for (const Family& f : kFamilies)
            if (rest.rfind(f.word, 0) == 0 && item.Type != f.type)
                p.Row(c.items, i, "Type",
                      "is " + std::to_string(item.Type) + ", a " + f.word + " item has type " +
                          std::to_string(f.type));
        // This also covers IDs that match no family word, whose Type the loop above leaves
        // unchecked.
        if (item.Type != 1 && item.Type != 2 && item.Type != 3 && item.Type != 5 && item.Type != 6)
            p.Row(c.items, i, "Type", "must be 1, 2, 3, 5 or 6");
        if (item.Value <= 0) p.Row(c.items, i, "Value", "must be positive");
        if (item.Price.empty()) p.Row(c.items, i, "Price", "needs at least one level");
        NeedNonNegative(c.items, i, "Price", item.Price, p);
        if (item.JustSkip != 0 && item.JustSkip != 1) p.Row(c.items, i, "JustSkip", "must be 0 or 1");
    }
    // Efficiency must stay below 100 % in total, or a service would take no time at all.
    std::map<std::string, int> efficiency;
    // Value counts once per entry in Price, because each entry is a level that can be bought. An
    // item with Value 5 and 4 prices adds 20, and another with Value 20 and 4 prices adds 80,
    // which together reach the limit of 100.
    for (const BuildingItemData& item : c.items.rows)
        if (item.Type == 2) efficiency[item.BuildingID] += item.Value * static_cast<int>(item.Price.size());
    // The total belongs to the building and not to any one item, so it is reported on the
    // building's row. The map's operator[] gives 0 for a building without efficiency items.
    for (size_t i = 0; i < c.buildings.rows.size(); ++i)
        if (efficiency[c.buildings.rows[i].ID] >= 100)
            p.Row(c.buildings, i, "Item",
                  "its efficiency items add up to " + std::to_string(efficiency[c.buildings.rows[i].ID]) +
                      " %; a service would take no time");
}

// ---- staff -------------------------------------------------------------------------------

void CheckStaff(const Content& c, Problems& p) {
    for (size_t i = 0; i < c.staff.rows.size(); ++i) {
        const StaffData& s = c.staff.rows[i];
        const BuildingData* building = FindBuilding(c, s.StaffBuilding);
        if (!building)
            p.Row(c.staff, i, "StaffBuilding", "no Building row has ID " + Quote(s.StaffBuilding));
        else if (building->StaffID != s.ID)
            p.Row(c.staff, i, "StaffBuilding",
                  Quote(s.StaffBuilding) + " names " + Quote(building->StaffID) + " as its staff");
        // The extra entry is for level 0, staff not yet upgraded. Five prices need 6 entries in
        // each buff list and seven prices need 8, while a price list that is too short still
        // leaves the need at 6.
        const size_t levels = std::max(kStaffLevels, s.Price.size()) + 1;
        // Pointers avoid copying the lists. They stay valid because they refer to the row held in
        // the content.
        const std::pair<const char*, const std::vector<int32_t>*> lists[] = {
            {"RevenueBuff", &s.RevenueBuff},
            {"PriceBuff", &s.PriceBuff},
            {"WorkSpeedBuff", &s.WorkSpeedBuff},
            {"BuildTimeBuff", &s.BuildTimeBuff},
            {"IncreaseCapacityBuff", &s.IncreaseCapacityBuff},
            {"LevelUpBuff", &s.LevelUpBuff}};
        for (const auto& [name, list] : lists) {
            NeedLength(c.staff, i, name, *list, levels, "one entry per staff level 0 to 5", p);
            NeedNonNegative(c.staff, i, name, *list, p);
        }
        NeedLength(c.staff, i, "Price", s.Price, kStaffLevels, "a price for each of the five staff levels",
                   p);
        NeedNonNegative(c.staff, i, "Price", s.Price, p);
        // Work speed is limited entry by entry, whereas build time below is limited by the sum
        // over all levels. Entries 40, 60 pass here but would be reported as build time.
        for (size_t k = 0; k < s.WorkSpeedBuff.size(); ++k)
            if (s.WorkSpeedBuff[k] >= 100)
                p.Row(c.staff, i, "WorkSpeedBuff[" + std::to_string(k) + "]", "must stay below 100 %");
        int buildTime = 0;
        for (int32_t v : s.BuildTimeBuff)
            buildTime += v;
        if (buildTime >= 100)
            p.Row(c.staff, i, "BuildTimeBuff", "adds up to 100 % or more; research would take no time");
    }
}

// ---- research ----------------------------------------------------------------------------

void CheckStudyKinds(const Content& c, size_t i, Problems& p) {
    const StudyItemData& s = c.studies.rows[i];
    // The length test comes first so that the subtraction cannot wrap round when the ID is shorter
    // than the suffix.
    const auto ends = [&](const std::string& suffix) {
        return s.ID.size() >= suffix.size() &&
               s.ID.compare(s.ID.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    // The suffix demands the type, but not the reverse: a research of type 3 or 4 with another
    // ending is accepted as far as its name goes.
    if (ends("收益增加") && s.StudyType != 4)
        p.Row(c.studies, i, "StudyType", "a revenue research has type 4");
    if (ends("消耗") && s.StudyType != 3) p.Row(c.studies, i, "StudyType", "a cost research has type 3");
    if ((s.StudyType == 3 || s.StudyType == 4) && s.Value <= 0)
        p.Row(c.studies, i, "Value", "a price cut or revenue bonus needs a positive value");
}

void CheckStudies(const Content& c, Problems& p) {
    // Where two pages share a number the first one is kept, and CheckPages reports the second.
    std::map<int32_t, const StudyUIData*> pages;
    for (const StudyUIData& page : c.pages.rows)
        pages.emplace(page.StudyID, &page);
    // Keyed by page and Index together, so slot 2 may be used on page 1 and on page 2, but not
    // twice on the same page.
    std::map<std::pair<int32_t, int32_t>, size_t> slots;
    std::map<std::string, int> priceCut;
    for (size_t i = 0; i < c.studies.rows.size(); ++i) {
        const StudyItemData& s = c.studies.rows[i];
        auto page = pages.find(s.StudyID);
        if (page == pages.end()) {
            // The page is compared with the building named by the research's own ID, not with the
            // entries in its BuildingID list. The comparison is dropped when the ID begins with no
            // building name or the list is empty; the empty list gets its own report below.
            p.Row(c.studies, i, "StudyID", "no StudyUI page has StudyID " + std::to_string(s.StudyID));
        } else if (!s.BuildingID.empty() && page->second->ID != BuildingPrefix(s.ID) &&
                   !BuildingPrefix(s.ID).empty()) {
            p.Row(c.studies, i, "StudyID",
                  "lists it on the page of " + Quote(page->second->ID) + ", the ID names " +
                      Quote(BuildingPrefix(s.ID)));
        }
        if (s.BuildingID.empty()) p.Row(c.studies, i, "BuildingID", "needs at least one building");
        for (size_t k = 0; k < s.BuildingID.size(); ++k)
            if (!FindBuilding(c, s.BuildingID[k]))
                p.Row(c.studies, i, "BuildingID[" + std::to_string(k) + "]",
                      "no Building row has ID " + Quote(s.BuildingID[k]));
        if (s.Index <= 0) p.Row(c.studies, i, "Index", "must be 1 or more (the slot on its page)");
        const auto slot = std::make_pair(s.StudyID, s.Index);
        if (auto it = slots.find(slot); it != slots.end())
            p.Row(c.studies, i, "Index",
                  "slot " + std::to_string(s.Index) + " of page " + std::to_string(s.StudyID) +
                      " is already taken by " + Quote(c.studies.rows[it->second].ID));
        else
            slots.emplace(slot, i);
        if (s.Price < 0) p.Row(c.studies, i, "Price", "must not be negative");
        if (s.BuildTime < 0) p.Row(c.studies, i, "BuildTime", "must not be negative");
        CheckStudyKinds(c, i, p);
        // Each listed building receives the full Value, not a share of it. A cut of 20 that lists
        // two buildings adds 20 to both totals.
        if (s.StudyType == 3)
            for (const std::string& b : s.BuildingID)
                priceCut[b] += s.Value;
    }
    // The totals are complete only after all studies have been read, so this has to follow the
    // loop. A sum of 100 is already reported, since it would leave no price at all.
    for (size_t i = 0; i < c.buildings.rows.size(); ++i)
        if (priceCut[c.buildings.rows[i].ID] >= 100)
            p.Row(c.buildings, i, "ID",
                  "research cuts its prices by " + std::to_string(priceCut[c.buildings.rows[i].ID]) +
                      " % in total");
}

void CheckPages(const Content& c, Problems& p) {
    std::map<int32_t, size_t> numbers;
    for (size_t i = 0; i < c.pages.rows.size(); ++i) {
        const StudyUIData& page = c.pages.rows[i];
        if (auto it = numbers.find(page.StudyID); it != numbers.end())
            p.Row(c.pages, i, "StudyID",
                  "page number " + std::to_string(page.StudyID) + " is also used by " +
                      Quote(c.pages.rows[it->second].ID));
        else
            numbers.emplace(page.StudyID, i);
        // An ID outside StudyUIID is left to CheckIdentifiers, so that one bad name is not
        // reported twice.
        if (EnumFromName<StudyUIID>(page.ID) && !FindBuilding(c, page.ID))
            p.Row(c.pages, i, "ID",
                  "no Building row has ID " + Quote(page.ID) + " (a page belongs to a building)");
    }
}

void CheckIAP(const Content& c, Problems& p) {
    std::map<std::string, size_t> products;
    for (size_t i = 0; i < c.iap.rows.size(); ++i) {
        const IAPData& row = c.iap.rows[i];
        // Empty IDs are reported and kept out of the map, so two blank rows are not also called
        // duplicates of each other.
        if (row.ProductID.empty())
            p.Row(c.iap, i, "ProductID", "must not be empty");
        else if (!products.emplace(row.ProductID, i).second)
            p.Row(c.iap, i, "ProductID", "product " + Quote(row.ProductID) + " appears twice");
    }
}

} // namespace

// Nothing stops at the first problem, so the later groups also run over rows the earlier ones
// rejected and must cope with unknown IDs and short lists themselves. The order of the calls is
// the order in which problems are added. Localisation has no CheckIdentifiers call, as its rows
// are identified by Key and not by an enumeration.
void CheckTables(const Content& c, Problems& p) {
    CheckIdentifiers(c.buildings, "BuildingID", p);
    CheckIdentifiers(c.items, "BuildingItemID", p);
    CheckIdentifiers(c.iap, "IAPID", p);
    CheckIdentifiers(c.specials, "SpecialBuildingID", p);
    CheckIdentifiers(c.staff, "StaffID", p);
    CheckIdentifiers(c.studies, "StudyItemID", p);
    CheckIdentifiers(c.pages, "StudyUIID", p);
    CheckIdentifiers(c.tasks, "TaskID", p);
    CheckAllFieldNames(c, p);
    CheckBuildings(c, p);
    CheckItems(c, p);
    CheckStaff(c, p);
    CheckStudies(c, p);
    CheckPages(c, p);
    CheckIAP(c, p);
}

// Scans in row order and returns the first match, which is why CheckIdentifiers reports
// duplicates. The pointer refers into the content's own rows, so it must not outlive them or be
// kept across a change to them. Callers have to handle nullptr, the answer for an unknown ID.
const BuildingData* FindBuilding(const Content& c, const std::string& id) {
    for (const BuildingData& row : c.buildings.rows)
        if (row.ID == id) return &row;
    return nullptr;
}
const BuildingItemData* FindItem(const Content& c, const std::string& id) {
    for (const BuildingItemData& row : c.items.rows)
        if (row.ID == id) return &row;
    return nullptr;
}
const StudyItemData* FindStudy(const Content& c, const std::string& id) {
    for (const StudyItemData& row : c.studies.rows)
        if (row.ID == id) return &row;
    return nullptr;
}
const StaffData* FindStaff(const Content& c, const std::string& id) {
    for (const StaffData& row : c.staff.rows)
        if (row.ID == id) return &row;
    return nullptr;
}
// The marks keep an empty ID visible in a message, where it appears as a bare pair of quotes.
std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace Quillon::ContentRules
