// Content rules on localisation keys and sprite names.
#include "data/ContentCheckerRules.h"

#include <functional>

namespace Quillon::ContentRules {

namespace {

// Texts the game's panels and tips look up by these fixed keys.
const char* const kGameKeys[] = {"金钱不足",       "金库不够大",    "钻石不足",         "钱不够了",
                                 "增加**利润10%",  "你需要",        "建造**来解锁研究", "Tier",
                                 "离线收益描述",   "钻石奖励描述",  "金钱奖励",         "钻石奖励",
                                 "研究员忙碌描述", "建筑工忙碌描述"};
// Keys whose text gets "**" replaced by a name: the marker must survive translation.
const char* const kPlaceholderKeys[] = {"增加**利润10%", "你需要", "建造**来解锁研究"};

// Collects each localisation key the content refers to, together with a callback that knows where
// to report it, and then tests those keys against the localisation table. CheckLocalisation first
// maps each key to its last row, lets CheckRows judge the table by itself, and then walks the list
// from KeysUsed, reporting missing keys at their users and empty texts at the localisation row.
// CheckSprites is independent of this and looks sprite names up in the atlas sets. Both entry
// points return at once when their reference data is absent, and findings go into the shared
// Problems object.
struct KeyUse {
    std::function<void(const std::string&)> report; // reports a missing key at its user
    std::string key;
};

// The callback keeps the table and the problem list by reference but copies the row number and
// field name. Content and Problems must therefore outlive the returned list, while the caller's
// temporary field string need not.
template <class T>
void Use(std::vector<KeyUse>& uses, const Table<T>& table, size_t i, const std::string& field,
         const std::string& key, Problems& p) {
    uses.push_back(
        {[&table, i, field, &p](const std::string& message) { p.Row(table, i, field, message); }, key});
}

// Gathers keys without judging them: empty keys and repeats stay in the list, because
// CheckLocalisation reports an empty or missing key once for each place that uses it.
std::vector<KeyUse> KeysUsed(const Content& c, Problems& p) {
    std::vector<KeyUse> uses;
    for (size_t i = 0; i < c.buildings.rows.size(); ++i) {
        const BuildingData& b = c.buildings.rows[i];
        Use(uses, c.buildings, i, "Name", b.Name, p);
        Use(uses, c.buildings, i, "Des", b.Des, p);
        // Prerequisite and research texts show a building by its ID.
        Use(uses, c.buildings, i, "ID", b.ID, p);
    }
    for (size_t i = 0; i < c.items.rows.size(); ++i) {
        Use(uses, c.items, i, "Name", c.items.rows[i].Name, p);
        Use(uses, c.items, i, "Des", c.items.rows[i].Des, p);
    }
    for (size_t i = 0; i < c.staff.rows.size(); ++i) {
        Use(uses, c.staff, i, "Name", c.staff.rows[i].Name, p);
        Use(uses, c.staff, i, "Des", c.staff.rows[i].Des, p);
    }
    for (size_t i = 0; i < c.studies.rows.size(); ++i) {
        Use(uses, c.studies, i, "Name", c.studies.rows[i].Name, p);
        Use(uses, c.studies, i, "Des", c.studies.rows[i].Des, p);
        Use(uses, c.studies, i, "ID", c.studies.rows[i].ID, p); // "you need **" names a research by its ID
    }
    for (size_t i = 0; i < c.pages.rows.size(); ++i) {
        Use(uses, c.pages, i, "Name", c.pages.rows[i].Name, p);
        Use(uses, c.pages, i, "Des", c.pages.rows[i].Des, p);
    }
    for (size_t i = 0; i < c.tasks.rows.size(); ++i)
        Use(uses, c.tasks, i, "Des", c.tasks.rows[i].Des, p);
    // A copy for the callbacks below, which run after this function has returned and its locals
    // are gone.
    const std::string file = c.localisation.file;
    // These keys belong to no table row, so their callback ignores the passed message and reports
    // its own against the localisation file as a whole.
    for (const char* key : kGameKeys)
        uses.push_back({[&p, file, key](const std::string&) {
                            p.File(file, "Key", "no row for " + Quote(key) + ", a text the game shows");
                        },
                        key});
    // The init-capture gives the callback its own copy of the file name; before C++20 a structured
    // binding cannot be captured by its plain name.
    for (const auto& [treeFile, key] : c.treeTextKeys)
        uses.push_back({[&p, treeFile = treeFile](const std::string& message) {
                            p.File(treeFile, "DialogeKey", message);
                        },
                        key});
    return uses;
}

bool Has(const std::string& text, const char* fragment) {
    return text.find(fragment) != std::string::npos;
}

// Checks that need only the localisation table, whether or not a key is used. rowOf holds the last
// row of each key, while the local map holds the first one, so that a duplicate can point back to
// it.
void CheckRows(const Content& c, const std::map<std::string, size_t>& rowOf, Problems& p) {
    std::map<std::string, size_t> first;
    for (size_t i = 0; i < c.localisation.rows.size(); ++i) {
        const LocalizationData& row = c.localisation.rows[i];
        if (row.Key.empty()) {
            p.Row(c.localisation, i, "Key", "empty key");
            continue;
        }
        // The first row stays in the map when a repeat turns up. With one key in rows 2, 5 and 7,
        // rows 5 and 7 are both reported and both name row 2.
        if (auto it = first.find(row.Key); it != first.end())
            p.Row(c.localisation, i, "Key",
                  "duplicate key (also in row " + std::to_string(c.localisation.documentRow[it->second] + 1) +
                      "); the last row wins");
        else
            first.emplace(row.Key, i);
        // English decides whether a marker is expected. An empty translation has lost nothing and
        // is passed over here; an empty Chinese text is reported by CheckLocalisation if its key
        // is used.
        if (Has(row.English, "**")) {
            if (!row.Chinese.empty() && !Has(row.Chinese, "**"))
                p.Row(c.localisation, i, "Chinese", "lost the ** marker");
            if (!row.ChineseTraditional.empty() && !Has(row.ChineseTraditional, "**"))
                p.Row(c.localisation, i, "ChineseTraditional", "lost the ** marker");
        }
    }
    // The loop above cannot notice a marker missing from English itself, so the keys known to need
    // one are tested again, on the row that wins. Here an empty text fails too, as it contains no
    // marker.
    for (const char* key : kPlaceholderKeys) {
        auto it = rowOf.find(key);
        // Not reported here: these keys are also in kGameKeys, so the walk over KeysUsed reports
        // the missing row.
        if (it == rowOf.end()) continue;
        const LocalizationData& row = c.localisation.rows[it->second];
        if (!Has(row.English, "**"))
            p.Row(c.localisation, it->second, "English", "needs the ** marker for the name");
        if (!Has(row.Chinese, "**"))
            p.Row(c.localisation, it->second, "Chinese", "needs the ** marker for the name");
    }
}

} // namespace

void CheckLocalisation(const Content& c, Problems& p) {
    // Without the table every used key would be reported as missing.
    if (!c.localisation.present) return;
    std::map<std::string, size_t> rowOf; // the last row of each key is the one the game shows
    for (size_t i = 0; i < c.localisation.rows.size(); ++i)
        rowOf[c.localisation.rows[i].Key] = i;
    CheckRows(c, rowOf, p);
    std::set<size_t> checked;
    for (const KeyUse& use : KeysUsed(c, p)) {
        // Must come before the lookup: a row with an empty key is also entered in rowOf, and an
        // empty use would otherwise match it.
        if (use.key.empty()) {
            use.report("empty localisation key");
            continue;
        }
        auto it = rowOf.find(use.key);
        if (it == rowOf.end()) {
            use.report("localisation key " + Quote(use.key) + " has no row in " + c.localisation.file);
            continue;
        }
        // Several uses can share one row, for instance a building whose Name and ID are the same
        // key. The row's empty texts are reported on the first use only.
        if (!checked.insert(it->second).second) continue;
        const LocalizationData& row = c.localisation.rows[it->second];
        if (row.English.empty())
            p.Row(c.localisation, it->second, "English", "empty (every other language falls back to it)");
        if (row.Chinese.empty()) p.Row(c.localisation, it->second, "Chinese", "empty");
    }
}

void CheckSprites(const Content& c, Problems& p) {
    if (c.atlases.empty()) return;
    // Tests one name against one atlas. The table is a generic parameter because each caller
    // passes a different row type, which Problems needs to place the report.
    const auto need = [&](const auto& table, size_t i, const std::string& field, const std::string& atlas,
                          const std::string& name) {
        auto it = c.atlases.find(atlas);
        // An atlas that was not supplied cannot prove a name wrong, so the test is skipped,
        // including the one for an empty name.
        if (it == c.atlases.end()) return;
        if (name.empty())
            p.Row(table, i, field, "empty sprite name");
        else if (!it->second.count(name))
            p.Row(table, i, field, "sprite " + Quote(name) + " is not in " + atlas);
    };
    for (size_t i = 0; i < c.buildings.rows.size(); ++i) {
        need(c.buildings, i, "IconName", "IconAtlas", c.buildings.rows[i].IconName);
        need(c.buildings, i, "PreviewPictureName", "BIconAtlas", c.buildings.rows[i].PreviewPictureName);
    }
    for (size_t i = 0; i < c.items.rows.size(); ++i)
        need(c.items, i, "IconName", "IconAtlas", c.items.rows[i].IconName);
    for (size_t i = 0; i < c.staff.rows.size(); ++i) {
        const StaffData& s = c.staff.rows[i];
        need(c.staff, i, "IconName", "IconAtlas", s.IconName);
        need(c.staff, i, "IconName", "BIconAtlas", s.IconName); // the portrait of the upgrade panel
        // The order must follow the field numbers, since the report builds the name from the
        // index: k = 0 gives IconItem1Name and k = 3 gives IconItem4Name.
        const std::string skills[] = {s.IconItem1Name, s.IconItem2Name, s.IconItem3Name, s.IconItem4Name};
        for (int k = 0; k < 4; ++k)
            need(c.staff, i, "IconItem" + std::to_string(k + 1) + "Name", "IconAtlas", skills[k]);
    }
    for (size_t i = 0; i < c.studies.rows.size(); ++i)
        need(c.studies, i, "IconName", "IconAtlas", c.studies.rows[i].IconName);
    for (size_t i = 0; i < c.pages.rows.size(); ++i)
        need(c.pages, i, "IconName", "BIconAtlas", c.pages.rows[i].IconName);
}

} // namespace Quillon::ContentRules
