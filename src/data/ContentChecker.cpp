/*
 * Turns a content folder into a list of problems in two phases. Run first loads tables, trees, map
 * and atlases into one Content and checks the configuration files on the way; then the rule
 * functions compare the loaded data. Loading and rules add to the same list, and a faulty file
 * does not stop the others from being read, so one run can show many faults. Loading must be
 * finished before the rules start, because they look records up across tables.
 */
#include "data/ContentChecker.h"

#include "data/ContentCheckerRules.h"
#include "data/RecordJson.h"
#include "data/TableReader.h"
#include "platform/engine/Log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace Quillon {

namespace fs = std::filesystem;
using namespace ContentRules;

namespace {

// Binary mode keeps the bytes as they are on disk. An empty optional means the file could not be
// opened, which callers must keep apart from an empty text.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Everything the loader logged while reading one file becomes a problem of that file: its
// messages already name the row and field.
void TakeLoaderMessages(const Platform::LogCapture& capture, const std::string& file, Problems& problems) {
    // Informational records are skipped, since a single entry in the problem list makes the
    // command line run return 1.
    for (const Platform::LogRecord& record : capture.Records())
        if (record.level != Platform::LogLevel::Info) problems.File(file, {}, record.message);
}

template <class T>
void LoadTable(const fs::path& dir, const std::string& name, Table<T>& table, Problems& problems) {
    table.file = "JsonData/" + name + ".json";
    std::optional<std::string> text = ReadText(dir / "JsonData" / (name + ".json"));
    if (!text) {
        problems.File(table.file, {}, "file is missing or cannot be read");
        return;
    }
    // Set as soon as the text was read, even if the JSON turns out to be malformed; the loader's
    // messages then describe that fault.
    table.present = true;
    // With exceptions switched off, bad syntax gives a discarded value instead of throwing, and
    // is_array below is then false.
    table.document = nlohmann::json::parse(*text, nullptr, false);
    // Must exist before the table is parsed, because its records are what TakeLoaderMessages turns
    // into problems afterwards.
    Platform::LogCapture capture;
    if constexpr (std::is_same_v<T, LocalizationData>) {
        table.rows = LocalizationManager::ParseTable(*text, name + ".json");
        for (size_t i = 0; i < table.rows.size(); ++i)
            table.documentRow.push_back(i);
    } else {
        // The typed rows are paired with the document's objects, skipping other elements: an array
        // holding an object, a number and an object gives documentRow {0, 2}, so the second row
        // leads back to element 2.
        table.rows = ReadTable<T>(name + ".json", *text);
        if (table.document.is_array())
            for (size_t i = 0; i < table.document.size(); ++i)
                if (table.document[i].is_object()) table.documentRow.push_back(i);
    }
    TakeLoaderMessages(capture, table.file, problems);
    // Makes documentRow as long as rows, so that it can be indexed by row number even when the two
    // readings disagree. Entries already there are kept and added ones point to element 0.
    if (table.documentRow.size() != table.rows.size()) table.documentRow.resize(table.rows.size(), 0);
}

// The configuration objects: each file one JSON object whose fields are the type's, each of
// the right type (the loader reports wrong types; unknown names would be ignored silently).
template <class T>
void CheckConfig(const fs::path& dir, const std::string& typeName, const std::set<std::string>& fields,
                 Problems& problems) {
    const std::string file = "Configs/" + typeName + ".json";
    std::optional<std::string> text = ReadText(dir / "Configs" / (typeName + ".json"));
    if (!text) {
        problems.File(file, {}, "file is missing or cannot be read");
        return;
    }
    Platform::LogCapture capture;
    std::string error;
    if (!ReadObject<T>(typeName + ".json", *text, error)) {
        problems.File(file, {}, "does not load: " + error);
        return;
    }
    TakeLoaderMessages(capture, file, problems);
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    // For GameConfig the set of names is empty, so any key in that file is reported as unknown.
    // Known fields must be booleans.
    for (const auto& [key, value] : json.items()) {
        if (!fields.count(key))
            problems.File(file, key, "unknown field (the game ignores it)");
        else if (!value.is_boolean())
            problems.File(file, key, "must be true or false");
    }
    for (const std::string& field : fields)
        if (!json.contains(field)) problems.File(file, field, "field missing (keeps its default)");
}

// The atlas directory is optional: an empty or absent one returns without a problem, while a
// missing index inside an existing directory is reported.
void LoadAtlases(const std::string& atlasDir, Content& content, Problems& problems) {
    if (atlasDir.empty() || !fs::is_directory(atlasDir)) return;
    for (const char* name : {"UIAtlas", "IconAtlas", "BIconAtlas"}) {
        const fs::path path = fs::path(atlasDir) / (std::string(name) + ".json");
        std::optional<std::string> text = ReadText(path);
        if (!text) {
            problems.File(path.string(), {}, "generated atlas index is missing");
            continue;
        }
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        // Creates the entry before the sprite table is examined, so an index that was read but has
        // no sprites leaves an empty set, whereas an unreadable one leaves no entry.
        std::set<std::string>& names = content.atlases[name];
        if (json.is_object() && json.contains("sprites") && json["sprites"].is_object())
            for (const auto& [sprite, rect] : json["sprites"].items())
                names.insert(sprite);
        else
            problems.File(path.string(), "sprites", "atlas index has no sprite table");
    }
}

// Dialogue keys of the behaviour-tree assets, wherever they sit in the tree's JSON.
void CollectTreeKeys(const nlohmann::json& node, const std::string& file, Content& content) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // An empty key takes the other branch, where recursion into a string does nothing, so
            // it is not collected. Each key is stored with its file so that a later problem can
            // name it.
            if (key == "DialogeKey" && value.is_string() && !value.get<std::string>().empty())
                content.treeTextKeys.emplace_back(file, value.get<std::string>());
            else
                CollectTreeKeys(value, file, content);
        }
    } else if (node.is_array()) {
        for (const nlohmann::json& child : node)
            CollectTreeKeys(child, file, content);
    }
}

void LoadMap(const fs::path& dir, Content& content, Problems& problems) {
    std::optional<std::string> text = ReadText(dir / "Map" / "Map.json");
    // The map is optional. mapPresent stays false here, and CheckMapStations then does nothing.
    if (!text) return;
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("buildings") || !json["buildings"].is_array()) {
        problems.File("Map/Map.json", "buildings", "not a map with a list of buildings");
        return;
    }
    content.mapPresent = true;
    for (const nlohmann::json& building : json["buildings"]) {
        if (!building.is_object() || !building.contains("id") || !building["id"].is_string()) continue;
        int open = 0, total = 0;
        if (building.contains("stations") && building["stations"].is_array()) {
            for (const nlohmann::json& station : building["stations"]) {
                ++total;
                // A station counts as open if its index is 1 or it is marked unlocked. Stations 1,
                // 2 and 3 with only 3 unlocked are stored as {2, 3}, which leaves one closed
                // station for upgrades to open.
                const bool first = station.is_object() && station.value("index", 0) == 1;
                const bool unlocked = station.is_object() && station.value("unlocked", false);
                if (first || unlocked) ++open;
            }
        }
        content.mapStations[building["id"].get<std::string>()] = {open, total};
    }
}

void LoadTrees(const fs::path& dir, Content& content, Problems& problems) {
    std::error_code ec;
    // Trees are optional too; the error code overload keeps a missing folder from throwing.
    if (!fs::is_directory(dir / "Trees", ec)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "Trees", ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = "Trees/" + entry.path().filename().string();
        std::optional<std::string> text = ReadText(entry.path());
        const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        // An unreadable file was replaced by a null value above, so it gets the same message as
        // bad syntax.
        if (json.is_discarded() || json.is_null()) {
            problems.File(file, {}, "not valid JSON");
            continue;
        }
        CollectTreeKeys(json, file, content);
    }
}

} // namespace

// Builds texts such as "JsonData/Building.json, row 3 (ID x), field Price: message". The ID
// appears only together with a row, and empty parts are left out.
std::string ContentProblem::ToString() const {
    std::string text = file;
    if (row > 0) {
        text += ", row " + std::to_string(row);
        if (!id.empty()) text += " (ID " + id + ")";
    }
    if (!field.empty()) text += ", field " + field;
    return text + ": " + message;
}

ContentChecker::ContentChecker(std::string contentDir, std::string atlasDir)
    : contentDir_(std::move(contentDir)), atlasDir_(std::move(atlasDir)) {}

std::vector<ContentProblem> ContentChecker::Run() const {
    std::vector<ContentProblem> out;
    // Problems is given the result list, so loaders and rules all add to what Run returns.
    Problems problems(out);
    const fs::path dir(contentDir_);
    // Without the folder each load would fail with its own message, so one problem is returned
    // instead.
    if (!fs::is_directory(dir)) {
        problems.File(contentDir_, {}, "content folder not found");
        return out;
    }
    Content content;
    LoadTable(dir, "Building", content.buildings, problems);
    LoadTable(dir, "BuildingItem", content.items, problems);
    LoadTable(dir, "IAP", content.iap, problems);
    LoadTable(dir, "SpecialBuilding", content.specials, problems);
    LoadTable(dir, "Staff", content.staff, problems);
    LoadTable(dir, "StudyItem", content.studies, problems);
    LoadTable(dir, "StudyUI", content.pages, problems);
    LoadTable(dir, "Task", content.tasks, problems);
    LoadTable(dir, "Localization", content.localisation, problems);
    CheckConfig<GameConfig>(dir, "GameConfig", {}, problems);
    CheckConfig<TestConfig>(dir, "TestConfig", {"ShowTestButton", "AdOpen", "ShowFPS", "ShowConsole"},
                            problems);
    LoadTrees(dir, content, problems);
    LoadMap(dir, content, problems);
    LoadAtlases(atlasDir_, content, problems);

    CheckTables(content, problems);
    CheckProgression(content, problems);
    CheckLocalisation(content, problems);
    CheckMapStations(content, problems);
    CheckSprites(content, problems);
    return out;
}

std::string ContentChecker::FormatReport(const std::vector<ContentProblem>& problems,
                                         const std::string& contentDir) {
    std::string text;
    for (const ContentProblem& problem : problems)
        text += problem.ToString() + "\n";
    // The closing line depends only on the list being empty; the folder name is used for wording
    // and is not read again.
    if (problems.empty())
        text += "Content in " + contentDir + " is sound.\n";
    else
        text += std::to_string(problems.size()) + " problem(s) in " + contentDir + ".\n";
    return text;
}

int ContentChecker::RunFromCommandLine(const std::string& contentDir, const std::string& atlasDir) {
    const std::vector<ContentProblem> problems = ContentChecker(contentDir, atlasDir).Run();
    std::cout << FormatReport(problems, contentDir) << std::flush;
    return problems.empty() ? 0 : 1;
}

} // namespace Quillon
