/*
 * Decides which icon sprites exist and what each one shows, and returns them as two sheets of
 * drawing jobs for WriteAtlas. Records come from the JSON tables and from built-in identifier
 * rules; LoadRefs puts the table records first and the rule records behind them. Identifiers are
 * sorted into buildings, families, skills and so on by the words they contain, with a type number
 * or slot as fallback. The two Build functions turn records into jobs, and because AtlasSheet::Add
 * keeps the first job of a name, the order of records and loops settles which picture a shared
 * name gets. Drawing happens later, when the jobs are run.
 */
#include "Catalog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace Quillon::Tools {

namespace {

using Json = nlohmann::json;

// These names are matched both as whole ids and as prefixes of longer ids. None is a prefix of
// another; Suffix takes the first match and relies on that.
const std::vector<std::pair<std::string, Building>>& BuildingNames() {
    static const std::vector<std::pair<std::string, Building>> names = {
        {"前厅", Building::FrontHall}, {"休息处", Building::RestArea}, {"喂食区", Building::Feeding},
        {"体检处", Building::CheckUp}, {"绕桩", Building::Poles},      {"跨栏", Building::Hurdle},
        {"A型障碍", Building::AFrame}, {"独木桥", Building::Bridge},   {"游泳", Building::Swimming},
        {"隧道", Building::Tunnel},    {"飞盘", Building::Frisbee},    {"金库", Building::Vault},
    };
    return names;
}

// Kept apart because the prefix lookup and the rules for items, staff and studies do not cover
// these two. 前台 is also a family word inside item ids such as 前厅前台2.
const std::vector<std::pair<std::string, Building>>& SpecialNames() {
    static const std::vector<std::pair<std::string, Building>> names = {{"前台", Building::FrontDesk},
                                                                        {"更衣室", Building::ChangingRoom}};
    return names;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 tests the start of the string only, without scanning the
    // rest.
    return s.rfind(prefix, 0) == 0;
}
bool Contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

std::string Lower(std::string s) {
    // Changes ASCII letters only. The bytes of Chinese characters in UTF-8 lie outside A to Z, so
    // they pass through whole.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool AnyOf(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (Contains(s, w)) return true;
    return false;
}

// ---- reading table fields, tolerating any shape ----------------------------------

std::string Text(const Json& row, const char* key) {
    // A missing field and one of another type both give an empty string. Used as a sprite name,
    // that is later refused by AtlasSheet::Add, so the row simply adds no picture for it.
    auto it = row.find(key);
    return (it != row.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

int Number(const Json& row, const char* key) {
    // 0 stands for missing or not a number, and neither FamilyOf nor StudyKindOf maps 0 to
    // anything.
    auto it = row.find(key);
    return (it != row.end() && it->is_number()) ? it->get<int>() : 0;
}

std::vector<std::string> TextList(const Json& row, const char* key) {
    std::vector<std::string> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const Json& v : *it)
        out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    // Entries that are not strings were kept as empty ones, so later entries hold their positions;
    // the position is the fallback slot in PropertyOf and SkillOf.
    return out;
}

// The rows of one table, or nothing (with a note) when the file is missing or broken.
std::optional<Json> ReadTable(const std::string& contentDir, const std::string& table,
                              std::vector<std::string>& notes) {
    const std::string path = contentDir + "/JsonData/" + table + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        notes.push_back(path + " not found: using the names the identifier rules give");
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // turns into a note instead of ending the tool.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        notes.push_back(path + " is not a JSON array of records: using the names the identifier rules give");
        return std::nullopt;
    }
    return doc;
}

std::string Suffix(const std::string& id, Building b) {
    // For 前厅Rank3 and the front hall this leaves Rank3. If the id does not start with that
    // building's name, the whole id comes back and word searches still work on it.
    for (const auto& [name, kind] : BuildingNames())
        if (kind == b && StartsWith(id, name)) return id.substr(name.size());
    return id;
}

std::pair<StudyKind, int> StudyKindOf(const std::string& id, Building b, int studyType) {
    // The id's own wording is tried before the numeric type, and the building name is cut off
    // first because the Rank and vault tests look at the start of what remains.
    const std::string rest = Suffix(id, b);
    // Reads a single digit: 前厅Rank4 gives RankUp with 4. Rank without a digit falls through to the
    // tests below.
    if (StartsWith(rest, "Rank") && rest.size() > 4 && rest[4] >= '0' && rest[4] <= '9')
        return {StudyKind::RankUp, rest[4] - '0'};
    if (Contains(rest, "收益增加")) return {StudyKind::Revenue, 0};
    if (Contains(rest, "消耗")) return {StudyKind::Cost, 0};
    // A leading digit counts as a study number only for the vault: 金库2 gives Vault with 2.
    if (b == Building::Vault && !rest.empty() && rest[0] >= '0' && rest[0] <= '9')
        return {StudyKind::Vault, rest[0] - '0'};
    // Reached only when the wording settled nothing.
    if (studyType == 3) return {StudyKind::Cost, 0};
    if (studyType == 4) return {StudyKind::Revenue, 0};
    return {StudyKind::Unknown, 0};
}

// ---- the records by the identifier rules ------------------------------------------

void ConventionalBuildings(ContentRefs& refs) {
    // Every building gets a record, a page and a staff member, the vault included. The page reuses
    // the building's icon name, so within one sheet both resolve to one sprite.
    for (const auto& [id, kind] : BuildingNames()) {
        refs.buildings.push_back({id,
                                  kind,
                                  "Icon_" + id,
                                  "Preview_" + id,
                                  {"Property_Time", "Property_Customer", "Property_Income"}});
        refs.pages.push_back({id, kind, "Icon_" + id});
        refs.staff.push_back({id + "员工",
                              kind,
                              "Icon_" + id + "员工",
                              {"Skill_Revenue", "Skill_Cost", "Skill_Speed", "Skill_Time"}});
    }
}

void ConventionalItems(ContentRefs& refs) {
    // Builds ids such as 绕桩单价3, with icons Icon_绕桩单价3 and Icon_绕桩单价3_Choose. Type 0 leaves the
    // family to the words in the id.
    auto add = [&](const std::string& building, const std::string& family, int digit) {
        const std::string id = building + family + std::to_string(digit);
        const Building b = BuildingOf(building);
        refs.items.push_back({id, b, FamilyOf(id, 0), "Icon_" + id, "Icon_" + id + "_Choose"});
    };
    for (const auto& [name, kind] : BuildingNames()) {
        // The vault has no items by these rules; its numbered entries are studies.
        if (kind == Building::Vault) continue;
        for (int i = 1; i <= 5; ++i)
            add(name, "单价", i);
        for (int i = 1; i <= 5; ++i)
            add(name, "效率", i);
        if (kind == Building::FrontHall) {
            // The front hall alternates, giving 前厅队列1, 前厅前台2, 前厅队列3, 前厅前台4 and 前厅队列5, so each
            // digit belongs to one of the two families only.
            const char* extra[] = {"队列", "前台", "队列", "前台", "队列"};
            for (int i = 1; i <= 5; ++i)
                add(name, extra[i - 1], i);
        } else if (kind == Building::RestArea || kind == Building::Feeding || kind == Building::CheckUp) {
            for (int i = 1; i <= 5; ++i)
                add(name, "位置", i);
        }
    }
}

void ConventionalStudies(ContentRefs& refs) {
    // Lists the eleven buildings with rank, revenue and cost studies, which makes 44 records. The
    // vault is left out because its studies are numbered and added below.
    const char* order[] = {"前厅", "休息处", "喂食区", "体检处", "绕桩", "A型障碍",
                           "跨栏", "独木桥", "游泳",   "隧道",   "飞盘"};
    for (const char* building : order) {
        for (const char* suffix : {"Rank3", "Rank4", "收益增加", "消耗"}) {
            const std::string id = std::string(building) + suffix;
            const Building b = BuildingOf(building);
            // Goes through the same classifier as table rows, so 绕桩Rank3 becomes RankUp with 3
            // from either source.
            const auto [kind, number] = StudyKindOf(id, b, 0);
            refs.studies.push_back({id, b, kind, number, "Icon_" + id});
        }
    }
    for (int i = 1; i <= 4; ++i) {
        const std::string id = "金库" + std::to_string(i);
        refs.studies.push_back({id, Building::Vault, StudyKind::Vault, i, "Icon_" + id});
    }
}

void ConventionalSpecials(ContentRefs& refs) {
    for (const auto& [id, kind] : SpecialNames())
        refs.specials.push_back({id, kind, "Icon_" + id, "Icon_" + id + "_Item"});
}

// ---- the records of the tables ------------------------------------------------------

template <typename Fn> void EachRow(const std::optional<Json>& table, Fn&& fn) {
    // A table that could not be read counts as having no rows. Array entries that are not objects
    // are skipped, so the callbacks can look up fields by key.
    if (!table) return;
    for (const Json& row : *table)
        if (row.is_object()) fn(row);
}

Building BuildingOrPrefix(const std::string& building, const std::string& id) {
    // The explicit building field wins when it is an exact name. Otherwise the id decides: an
    // empty field with id 绕桩单价2 still gives the poles.
    const Building b = BuildingOf(building);
    return b != Building::Unknown ? b : BuildingPrefixOf(id);
}

void TableRefs(const std::string& dir, ContentRefs& refs, std::vector<std::string>& notes) {
    // Rows are taken over even when fields are missing; the gaps become empty names or Unknown
    // kinds. Tables are independent, so one that is missing adds a note and the others still load.
    EachRow(ReadTable(dir, "Building", notes), [&](const Json& row) {
        const std::string id = Text(row, "ID");
        refs.buildings.push_back({id, BuildingOf(id), Text(row, "IconName"), Text(row, "PreviewPictureName"),
                                  TextList(row, "Property_IconName")});
    });
    EachRow(ReadTable(dir, "BuildingItem", notes), [&](const Json& row) {
        const std::string id = Text(row, "ID");
        refs.items.push_back({id, BuildingOrPrefix(Text(row, "BuildingID"), id),
                              FamilyOf(id, Number(row, "Type")), Text(row, "IconName"),
                              Text(row, "IconNameChoose")});
    });
    EachRow(ReadTable(dir, "Staff", notes), [&](const Json& row) {
        const std::string id = Text(row, "ID");
        std::vector<std::string> skills;
        // The four keys fill four places in order, empty where a field is missing, so the index
        // still tells the skill slot.
        for (const char* key : {"IconItem1Name", "IconItem2Name", "IconItem3Name", "IconItem4Name"})
            skills.push_back(Text(row, key));
        refs.staff.push_back(
            {id, BuildingOrPrefix(Text(row, "StaffBuilding"), id), Text(row, "IconName"), skills});
    });
    EachRow(ReadTable(dir, "StudyItem", notes), [&](const Json& row) {
        const std::string id = Text(row, "ID");
        const std::vector<std::string> buildings = TextList(row, "BuildingID");
        // A study may list several buildings; the first one is recorded as its building.
        const Building b = BuildingOrPrefix(buildings.empty() ? std::string() : buildings.front(), id);
        // The kind is read with the building named in the id, not the listed one. If 绕桩Rank3
        // listed 前厅 first, cutting 前厅 would remove nothing and the Rank at the start would be
        // missed. The recorded building stays b.
        const auto [kind, number] =
            StudyKindOf(id, BuildingPrefixOf(id) != Building::Unknown ? BuildingPrefixOf(id) : b,
                        Number(row, "StudyType"));
        refs.studies.push_back({id, b, kind, number, Text(row, "IconName")});
    });
    EachRow(ReadTable(dir, "StudyUI", notes), [&](const Json& row) {
        const std::string id = Text(row, "ID");
        refs.pages.push_back({id, BuildingOf(id), Text(row, "IconName")});
    });
    EachRow(ReadTable(dir, "SpecialBuilding", notes), [&](const Json& row) {
        const std::string id = Text(row, "ID");
        refs.specials.push_back({id, BuildingOf(id), Text(row, "IconName"), Text(row, "ItemIconName")});
    });
}

// Moves the elements, so the source list should not be read afterwards. Equal records are not
// merged here; repeated names are dropped when jobs are added.
template <typename T> void Append(std::vector<T>& to, std::vector<T>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// ---- sprite jobs ----------------------------------------------------------------------

SpriteJob Job(const std::string& name, int w, int h, float units, std::function<void(Painter&)> draw) {
    // The empty braces are the nine-slice border, and loose keeps its default, so no catalog
    // sprite is stretched or written on its own.
    return SpriteJob{name, w, h, units, std::move(draw), {}};
}

SpriteJob Icon128(const std::string& name, std::function<void(Painter&)> draw) {
    // One design unit is one pixel here; the large sheet draws with the same units at twice the
    // resolution.
    return Job(name, 128, 128, 128, std::move(draw));
}

} // namespace

Building BuildingOf(const std::string& id) {
    // Matches whole names only, the special buildings included. An id with anything after the name
    // gives Unknown and needs BuildingPrefixOf.
    for (const auto& list : {BuildingNames(), SpecialNames()})
        for (const auto& [name, kind] : list)
            if (name == id) return kind;
    return Building::Unknown;
}

Building BuildingPrefixOf(const std::string& id) {
    Building best = Building::Unknown;
    size_t bestLength = 0;
    for (const auto& [name, kind] : BuildingNames()) {
        // The longest matching name wins, so the result would not depend on list order even if one
        // name began another. Special buildings are not searched, so 前台 alone gives Unknown.
        if (StartsWith(id, name) && name.size() > bestLength) {
            best = kind;
            bestLength = name.size();
        }
    }
    return best;
}

ItemFamily FamilyOf(const std::string& id, int type) {
    // Cutting the building name first keeps its characters out of the word search: 前厅前台2 is
    // searched as 前台2 and gives Desk. An id without a known building is searched whole.
    const std::string rest = Suffix(id, BuildingPrefixOf(id));
    if (Contains(rest, "单价")) return ItemFamily::UnitPrice;
    if (Contains(rest, "效率")) return ItemFamily::Efficiency;
    if (Contains(rest, "位置")) return ItemFamily::Position;
    if (Contains(rest, "队列")) return ItemFamily::Queue;
    if (Contains(rest, "前台")) return ItemFamily::Desk;
    // The type counts only when no family word was found, so an id with 单价 stays UnitPrice
    // whatever its type says.
    switch (type) {
    case 1:
        return ItemFamily::UnitPrice;
    case 2:
        return ItemFamily::Efficiency;
    case 3:
        return ItemFamily::Position;
    case 5:
        return ItemFamily::Queue;
    case 6:
        return ItemFamily::Desk;
    default:
        return ItemFamily::Unknown;
    }
}

Skill SkillOf(const std::string& name, int slot) {
    // Tests run from top to bottom and the first hit wins, so a name with both income and speed
    // gives Revenue.
    const std::string s = Lower(name);
    if (AnyOf(s, {"revenue", "income", "收益", "利润"})) return Skill::Revenue;
    if (AnyOf(s, {"cost", "price", "消耗", "价格"})) return Skill::Cost;
    if (AnyOf(s, {"speed", "work", "效率", "速度"})) return Skill::Speed;
    if (AnyOf(s, {"time", "build", "时间"})) return Skill::Time;
    if (AnyOf(s, {"capacity", "容量"})) return Skill::Capacity;
    if (AnyOf(s, {"level", "升级"})) return Skill::LevelUp;
    const Skill bySlot[] = {Skill::Revenue, Skill::Cost, Skill::Speed, Skill::Time};
    // Slots count from 1 here. Values outside 1 to 4 are clamped, so slot 0 gives Revenue and slot
    // 7 gives Time, and the result is a drawable skill for any name.
    return bySlot[std::clamp(slot, 1, 4) - 1];
}

Property PropertyOf(const std::string& name, int slot) {
    const std::string s = Lower(name);
    if (AnyOf(s, {"time", "时间"})) return Property::Time;
    if (AnyOf(s, {"customer", "guest", "visitor", "dog", "顾客", "客"})) return Property::Customer;
    if (AnyOf(s, {"income", "money", "revenue", "收益"})) return Property::Income;
    const Property bySlot[] = {Property::Time, Property::Customer, Property::Income};
    // Slots count from 0 here, unlike in SkillOf. A fourth or later property without a known word
    // falls back to Income.
    return bySlot[std::clamp(slot, 0, 2)];
}

ContentRefs ConventionalRefs() {
    ContentRefs refs;
    ConventionalBuildings(refs);
    ConventionalItems(refs);
    ConventionalStudies(refs);
    ConventionalSpecials(refs);
    return refs;
}

ContentRefs LoadRefs(const std::string& contentDir, std::vector<std::string>& notes) {
    ContentRefs refs;
    // Tables must come before the rules. If a table and the rules use one icon name for different
    // things, the table's record reaches the sheet first and keeps the name; the rules then fill
    // in only the names the tables lack.
    TableRefs(contentDir, refs, notes);
    ContentRefs rules = ConventionalRefs();
    Append(refs.buildings, std::move(rules.buildings));
    Append(refs.items, std::move(rules.items));
    Append(refs.staff, std::move(rules.staff));
    Append(refs.studies, std::move(rules.studies));
    Append(refs.pages, std::move(rules.pages));
    Append(refs.specials, std::move(rules.specials));
    return refs;
}

AtlasSheet BuildIconAtlas(const ContentRefs& refs, const Font& font) {
    AtlasSheet s;
    s.name = "IconAtlas";
    s.tiles = true; // a panel shows a handful of its pictures at a time
    // Added first, so no table record can take over these two names.
    s.Add(Icon128("Icon_Money", Icons::Money));
    s.Add(Icon128("Icon_Diamond", Icons::Diamond));
    for (const BuildingRef& b : refs.buildings) {
        // The jobs run after this loop and possibly after refs is gone, so each lambda holds its
        // own copy of the kind rather than a reference to the record.
        const Building kind = b.kind;
        s.Add(Icon128(b.icon, [kind](Painter& p) { Icons::BuildingIcon(p, kind); }));
        for (size_t i = 0; i < b.properties.size(); ++i) {
            // The position in the list is the fallback slot, so a property name without a known
            // word still gets a picture.
            const Property prop = PropertyOf(b.properties[i], static_cast<int>(i));
            s.Add(Icon128(b.properties[i], [prop](Painter& p) { Icons::PropertyIcon(p, prop); }));
        }
    }
    for (const PageRef& page : refs.pages) {
        const Building kind = page.building;
        // Adds something only where a page's icon name differs from the names already taken by
        // buildings.
        s.Add(Icon128(page.icon, [kind](Painter& p) { Icons::BuildingIcon(p, kind); }));
    }
    for (const StaffRef& staff : refs.staff) {
        const Building kind = staff.building;
        s.Add(Icon128(staff.icon, [kind](Painter& p) { Icons::StaffIcon(p, kind); }));
        for (size_t i = 0; i < staff.skills.size(); ++i) {
            // The index is raised by one because SkillOf counts slots from 1.
            const Skill skill = SkillOf(staff.skills[i], static_cast<int>(i) + 1);
            s.Add(Icon128(staff.skills[i], [skill](Painter& p) { Icons::SkillIcon(p, skill); }));
        }
    }
    // Guarantees these six names whatever the records contain. The rule staff already bring the
    // first four, so after LoadRefs or ConventionalRefs mainly capacity and level-up are new.
    const std::pair<const char*, Skill> skills[] = {
        {"Skill_Revenue", Skill::Revenue},   {"Skill_Cost", Skill::Cost},
        {"Skill_Speed", Skill::Speed},       {"Skill_Time", Skill::Time},
        {"Skill_Capacity", Skill::Capacity}, {"Skill_LevelUp", Skill::LevelUp}};
    for (const auto& [name, skill] : skills) {
        // The plain copy is needed because lambdas cannot capture a structured binding before
        // C++20.
        const Skill k = skill;
        s.Add(Icon128(name, [k](Painter& p) { Icons::SkillIcon(p, k); }));
    }
    for (const ItemRef& item : refs.items) {
        const Building b = item.building;
        const ItemFamily f = item.family;
        // Both pictures come from one drawing function and differ only in its last argument, true
        // for the chosen state.
        s.Add(Icon128(item.icon, [b, f](Painter& p) { Icons::ItemIcon(p, b, f, false); }));
        s.Add(Icon128(item.iconChoose, [b, f](Painter& p) { Icons::ItemIcon(p, b, f, true); }));
    }
    for (const StudyRef& study : refs.studies) {
        // The record is copied into the job, but the font is held by reference: it must outlive
        // the returned sheet until WriteAtlas has run the jobs.
        const StudyRef r = study;
        s.Add(Icon128(study.icon,
                      [r, &font](Painter& p) { Icons::StudyIcon(p, font, r.building, r.kind, r.number); }));
    }
    for (const SpecialRef& special : refs.specials) {
        const Building kind = special.kind;
        // A special building has two names, one for the building picture and one for its item
        // picture. If a table gives both the same name, the building picture stays.
        s.Add(Icon128(special.icon, [kind](Painter& p) { Icons::BuildingIcon(p, kind); }));
        s.Add(Icon128(special.itemIcon, [kind](Painter& p) { Icons::SpecialItemIcon(p, kind); }));
    }
    return s;
}

AtlasSheet BuildBigIconAtlas(const ContentRefs& refs) {
    AtlasSheet s;
    s.name = "BIconAtlas";
    s.tiles = true; // one or two of its large pictures are on screen at a time
    for (const PageRef& page : refs.pages) {
        const Building kind = page.building;
        // Page and staff icons use the same names as in the icon sheet; the sheets are separate,
        // so the names do not clash. 256 pixels over 128 units draw at 2 pixels per unit.
        s.Add(Job(page.icon, 256, 256, 128, [kind](Painter& p) { Icons::PagePicture(p, kind); }));
    }
    for (const StaffRef& staff : refs.staff) {
        const Building kind = staff.building;
        // One drawing goes in under the table's icon name and under Portrait_ plus the id.
        // WriteAtlas finds the pictures identical and stores them once, so the second name costs
        // only a table entry.
        auto draw = [kind](Painter& p) { Icons::StaffPortrait(p, kind); };
        s.Add(Job(staff.icon, 256, 256, 128, draw));
        s.Add(Job("Portrait_" + staff.id, 256, 256, 128, draw));
    }
    s.Add(Job("Portrait_Guide", 256, 256, 128, Icons::GuidePortrait));
    for (const BuildingRef& b : refs.buildings) {
        const Building kind = b.kind;
        // 384 pixels over 192 units keep the scale of 2 pixels per unit, so the drawing area is
        // 192 by 128 units.
        s.Add(Job(b.preview, 384, 256, 192, [kind](Painter& p) { Icons::Preview(p, kind); }));
    }
    return s;
}

} // namespace Quillon::Tools
