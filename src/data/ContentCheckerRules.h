#pragma once
// Internals of the content checker: the loaded folder and the rule groups run over it.
#include "core/LocalizationManager.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/ContentChecker.h"
#include "data/IAPData.h"
#include "data/SpecialBuildingData.h"
#include "data/StaffData.h"
#include "data/StudyItemData.h"
#include "data/StudyUIData.h"
#include "data/TaskData.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quillon::ContentRules {

// One table as the game loads it, with the raw rows beside the records so that rules can see
// unknown or missing fields and name the row's place in the file.
template <class T> struct Table {
    std::string file; // "JsonData/Building.json"
    bool present = false;
    nlohmann::json document;         // the parsed file (an array when sound)
    std::vector<T> rows;             // the game loader's records
    std::vector<size_t> documentRow; // index in `document` of each record
};

struct Content {
    Table<BuildingData> buildings;
    Table<BuildingItemData> items;
    Table<IAPData> iap;
    Table<SpecialBuildingData> specials;
    Table<StaffData> staff;
    Table<StudyItemData> studies;
    Table<StudyUIData> pages;
    Table<TaskData> tasks;
    Table<LocalizationData> localisation;
    // Sprite names per atlas ("UIAtlas", "IconAtlas", "BIconAtlas"); empty when the generated
    // atlases are not at hand.
    std::map<std::string, std::set<std::string>> atlases;
    // Per building of Map/Map.json: stations open from the start (station 1 and those marked
    // unlocked) and stations in all. Empty when the folder has no map.
    std::map<std::string, std::pair<int, int>> mapStations;
    bool mapPresent = false;
    // Dialogue keys named by the behaviour-tree assets: (file, key).
    std::vector<std::pair<std::string, std::string>> treeTextKeys;
};

class Problems {
public:
    explicit Problems(std::vector<ContentProblem>& out) : out_(out) {}

    void File(const std::string& file, const std::string& field, const std::string& message) {
        out_.push_back({file, 0, {}, field, message});
    }
    template <class T>
    void Row(const Table<T>& table, size_t record, const std::string& field, const std::string& message) {
        out_.push_back({table.file, table.documentRow[record] + 1, IdOf(table.rows[record]), field, message});
    }

private:
    template <class T> static std::string IdOf(const T& row) {
        if constexpr (requires { row.ID; })
            return row.ID;
        else
            return row.Key;
    }
    std::vector<ContentProblem>& out_;
};

// Identifiers, row order, field names and per-table shapes (lists long enough, values in range).
void CheckTables(const Content& content, Problems& problems);
// Prerequisites and task targets name real records; everything can be reached in play.
void CheckProgression(const Content& content, Problems& problems);
// Every key the tables and the game use has its texts.
void CheckLocalisation(const Content& content, Problems& problems);
// The map has the stations the tables expect: some for every building that earns, and enough
// closed ones for every level of its position items.
void CheckMapStations(const Content& content, Problems& problems);
// Every sprite name the tables use is in the atlas the panels read it from.
void CheckSprites(const Content& content, Problems& problems);

// Helpers shared by the rule groups.
const BuildingData* FindBuilding(const Content& content, const std::string& id);
const BuildingItemData* FindItem(const Content& content, const std::string& id);
const StudyItemData* FindStudy(const Content& content, const std::string& id);
const StaffData* FindStaff(const Content& content, const std::string& id);
std::string Quote(const std::string& text);

} // namespace Quillon::ContentRules
