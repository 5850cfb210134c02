/*
 * Turns the state of a running game into a JSON report and a 64-bit checksum. BuildReport gathers
 * figures from the managers that exist, leaves the progression sections to AddProgression, and
 * puts in WorldChecksum's result last. WorldChecksum feeds the economy, the progression and the
 * dogs, in that order, through one StateHasher, so changing the order changes the checksum of the
 * same game. WriteReport saves the report through a temporary file.
 */
#include "harness/WorldReport.h"

#include "ads/AdsManager.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/PanelRequests.h"
#include "data/DataManager.h"
#include "data/GuideProgress.h"
#include "data/Statistics.h"
#include "platform/engine/Log.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"
#include "visitors/AIComponent.h"
#include "visitors/DoggyManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Quillon {

namespace {

// Both keys are present even when their lists are empty. Without data the finished research stays
// [], while the running research still comes from the study manager.
nlohmann::json ResearchReport(StudyManager& study, DataManager* data) {
    nlohmann::json research;
    nlohmann::json running = nlohmann::json::array();
    for (const StudyItemData& item : study.StudyingItemList())
        running.push_back({{"id", item.ID},
                           {"remainingSeconds", item.RemainingTime()},
                           {"durationSeconds", item.StudyTime()}});
    research["running"] = std::move(running);
    nlohmann::json studied = nlohmann::json::array();
    if (data)
        for (const StudyItemData& item : data->GetAllStudyItemData())
            if (item.IsStudied()) studied.push_back(item.ID);
    research["studied"] = std::move(studied);
    return research;
}

// claimed counts the completed tasks of the whole table, while shown lists just those the task
// manager has on display, with their progress. Without data, claimed is 0.
nlohmann::json TaskReport(TaskManager& tasks, DataManager* data) {
    nlohmann::json report;
    report["stage"] = tasks.CurStateID();
    report["maxStage"] = tasks.MaxState;
    int claimed = 0;
    if (data)
        for (const TaskData& task : data->GetAllTaskData())
            if (task.IsCompleted()) ++claimed;
    report["claimed"] = claimed;
    nlohmann::json shown = nlohmann::json::array();
    for (const TaskData* task : tasks.GetStateShowTaskDatas())
        shown.push_back({{"id", task->ID}, {"progress", task->CurCount()}, {"need", task->NeedCount}});
    report["shown"] = std::move(shown);
    return report;
}

nlohmann::json StatisticsReport() {
    // Read once, so that the figures below come from the same copy.
    const StatisticsFigures f = Statistics::Read();
    return {{"dogsServed", f.dogsServed},
            {"servedByBuilding", f.servedByBuilding},
            {"moneyEarned", f.moneyEarned},
            {"moneyEarnedSession", f.moneyEarnedSession},
            {"secondsPlayed", f.secondsPlayed},
            {"secondsSession", f.secondsSession},
            {"bestIncomePerMinute", f.bestIncomePerMinute},
            {"adsWatched", f.adsWatched},
            {"buildingsBuilt", f.buildingsBuilt},
            {"ranksReached", f.ranksReached},
            {"researchDone", f.researchDone}};
}

// Read through the managers that exist; a report never creates one.
void AddProgression(nlohmann::json& report) {
    // May be null; the two helpers that take it check for that. A manager that does not exist
    // leaves its keys out, so a reader of the report must take a missing key as unknown, not as
    // zero or false.
    DataManager* data = GameEntry::Data();
    if (GameManager* gm = GameManager::Existing()) {
        report["inGame"] = gm->InGame;
        report["revenueRunning"] = gm->RevenueRunning();
    }
    if (GuideManager* guide = GuideManager::Existing()) {
        // Written under two keys below; one read keeps them equal.
        const bool complete = GuideProgress::IsComplete();
        report["tutorialComplete"] = complete;
        report["tutorial"] = {
            {"complete", complete}, {"step", guide->RunningStepName()}, {"stepsDone", guide->StepsDone()}};
    }
    if (StudyManager* study = StudyManager::Existing()) report["research"] = ResearchReport(*study, data);
    if (TaskManager* tasks = TaskManager::Existing()) report["tasks"] = TaskReport(*tasks, data);
    if (AdsManager* ads = AdsManager::Existing()) {
        // Read once so that active and remainingSeconds agree: the time is 0 whenever the doubling
        // is off, whatever the manager would answer.
        const bool active = ads->IsDouble();
        report["doubleIncome"] = {{"active", active},
                                  {"remainingSeconds", active ? ads->DoubleRemainingTime() : 0},
                                  {"adsToday", ads->LookDoubleAdsTimes()}};
    }
    if (PanelRequestLog* panels = PanelRequests()) {
        nlohmann::json pages = nlohmann::json::array();
        for (const PanelRequest& request : panels->requests)
            pages.push_back(request.page);
        report["panelRequests"] = std::move(pages);
    }
    // The panels on screen, the topmost first.
    if (UIManager* ui = UIManager::Existing()) {
        nlohmann::json open = nlohmann::json::array();
        // The topmost panel comes last in this list, hence the reverse walk: A with B over it is
        // written as ["B", "A"].
        const std::vector<UIBase*> panels = ui->OpenPanels();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it)
            open.push_back((*it)->panelName());
        report["openPanels"] = std::move(open);
    }
}

// FNV-1a over a canonical text of the state: every field is written as text and closed by a
// separator, so that no two different states share a text.
class StateHasher {
public:
    // Without the closing byte, levels 1 and 12 would mix the same bytes as 11 and 2, namely
    // "112".
    void Add(std::string_view text) {
        for (const char c : text)
            Mix(static_cast<unsigned char>(c));
        Mix(0x1f);
    }
    void Add(int64_t value) { Add(std::string_view(std::to_string(value))); }
    // The shortest text that reads back as the same double: equal values, equal texts.
    void Add(double value) {
        // The shortest form of a double takes at most 24 characters, so it fits in the buffer and
        // the error code of to_chars needs no check.
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        Add(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())));
    }
    std::string Hex() const {
        // Sixteen digits and the closing zero byte. The padding keeps the length fixed: 255 gives
        // 00000000000000ff.
        std::array<char, 17> text{};
        std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash_));
        return text.data();
    }

private:
    // The XOR comes before the multiplication, which makes this FNV-1a and not FNV-1. The product
    // wraps modulo 2^64, as unsigned arithmetic does by definition.
    void Mix(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The tables are hashed in the order in which DataManager lists them, so that order has to be the
// same in runs that are to be compared. Of the research and the tasks, only the finished ones add
// their ID.
void HashEconomy(StateHasher& hash, DataManager& data) {
    hash.Add(data.Money());
    hash.Add(data.Diamond());
    for (const BuildingData& building : data.GetAllBuildingData()) {
        hash.Add(building.ID);
        // The braces pick the int64_t overload: an int or a bool converts equally well to int64_t
        // and to double, so a bare call with one would be ambiguous.
        hash.Add(int64_t{building.Level()});
        hash.Add(int64_t{building.InBuilding()});
    }
    for (const BuildingItemData& item : data.GetAllBuildingItemData()) {
        hash.Add(item.ID);
        hash.Add(int64_t{item.Level()});
    }
    for (const StaffData& staff : data.GetAllStaffData()) {
        hash.Add(staff.ID);
        hash.Add(int64_t{staff.Level()});
    }
    for (const StudyItemData& item : data.GetAllStudyItemData())
        if (item.IsStudied()) hash.Add(item.ID);
    for (const TaskData& task : data.GetAllTaskData())
        if (task.IsCompleted()) hash.Add(task.ID);
}

void HashProgression(StateHasher& hash) {
    // The remaining seconds are part of the state, so two runs have to be hashed at the same point
    // of a study to agree.
    if (StudyManager* study = StudyManager::Existing())
        for (const StudyItemData& item : study->StudyingItemList()) {
            hash.Add(item.ID);
            hash.Add(int64_t{item.RemainingTime()});
        }
    if (TaskManager* tasks = TaskManager::Existing()) hash.Add(int64_t{tasks->CurStateID()});
}

// Positions in centimetres, sorted: the checksum follows where the dogs are, not the order in
// which the agents happen to be listed.
void HashDogs(StateHasher& hash) {
    // No manager adds nothing, while a manager with no dogs adds a count of 0, so the two cases
    // are told apart.
    DoggyManager* doggies = DoggyManager::Existing();
    if (!doggies) return;
    std::vector<std::array<int64_t, 3>> positions;
    for (const AIComponent* agent : doggies->Agents()) {
        if (!agent) continue;
        // Rounded to whole hundredths: x = 1.234 becomes 123, and so does 1.2341, so a shift that
        // rounds to the same numbers leaves the checksum alone.
        const glm::vec3 p = agent->transform().position();
        positions.push_back(
            {std::llround(p.x * 100.0f), std::llround(p.y * 100.0f), std::llround(p.z * 100.0f)});
    }
    // Arrays compare by x first, then y, then z. Dogs on the same spot keep an entry each, so the
    // count stays right.
    std::sort(positions.begin(), positions.end());
    hash.Add(static_cast<int64_t>(positions.size()));
    for (const auto& p : positions)
        for (const int64_t coordinate : p)
            hash.Add(coordinate);
}

} // namespace

// The state is reached through GameEntry and the managers' Existing(), so what is absent adds
// nothing and the result still has 16 digits.
std::string WorldChecksum(GameWorld& /*world*/) {
    StateHasher hash;
    if (DataManager* data = GameEntry::Data()) HashEconomy(hash, *data);
    HashProgression(hash);
    HashDogs(hash);
    return hash.Hex();
}

// Sections whose manager is missing are left out, but time, frames and checksum are written
// regardless. nlohmann::json sorts object keys by default, so the order of these assignments does
// not show in the output.
nlohmann::json BuildReport(GameWorld& world) {
    Platform::Game& game = world.game();
    nlohmann::json report;
    if (DoggyManager* doggies = DoggyManager::Existing())
        report["dogs"] = {{"spawned", doggies->SpawnedCount()},
                          {"exited", doggies->ExitedCount()},
                          {"alive", doggies->AliveCount()},
                          {"angry", doggies->AngryCount()},
                          {"angryBy", doggies->AngryByBuilding()}};
    report["simulatedSeconds"] = game.time().time;
    report["frames"] = game.time().frameCount;
    if (DataManager* data = GameEntry::Data()) {
        report["money"] = data->Money();
        report["diamonds"] = data->Diamond();
        report["incomePerMinute"] = data->AllBuildIncomeSpeed();
        // Made an object up front: an empty table is then written as {} and not as null. Buildings
        // at level 0 are listed too, unlike the items below.
        nlohmann::json levels = nlohmann::json::object();
        for (const BuildingData& building : data->GetAllBuildingData())
            levels[building.ID] = building.Level();
        report["buildingLevels"] = std::move(levels);
        // Only the items bought: most of the 130 sit at level 0 for most of a game.
        nlohmann::json items = nlohmann::json::object();
        for (const BuildingItemData& item : data->GetAllBuildingItemData())
            if (item.Level() > 0) items[item.ID] = item.Level();
        report["itemLevels"] = std::move(items);
        // The remaining time is held at 0 or above: -3 is written as 0.
        nlohmann::json constructions = nlohmann::json::array();
        for (const BuildingData& building : data->GetAllBuildingData())
            if (building.InBuilding())
                constructions.push_back({{"id", building.ID},
                                         {"remainingSeconds", std::max(building.RemainingTime(), 0)},
                                         {"durationSeconds", building.CurBuildTime()}});
        report["constructions"] = std::move(constructions);
        report["statistics"] = StatisticsReport();
    }
    AddProgression(report);
    // Taken in the same call as the figures, so both describe one moment of the game.
    report["checksum"] = WorldChecksum(world);
    return report;
}

// Written whole or not at all: a run killed while writing leaves the previous report in place,
// never half of one.
bool WriteReport(GameWorld& world, const std::string& path) {
    // Next to the target, so that the rename stays in one folder and can replace the old report in
    // one step.
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename below. If opening fails, the report
        // is not built at all and the second test logs the error.
        std::ofstream out(temp);
        if (out) out << BuildReport(world).dump(2) << "\n";
        if (!out) {
            Platform::Log::Error("cannot write report " + path);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Logged before the removal, which reuses ec and would overwrite the reason. Passing ec
        // also keeps remove from throwing.
        Platform::Log::Error("cannot write report " + path + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace Quillon
