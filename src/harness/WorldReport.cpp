#include "harness/WorldReport.h"

#include "ads/AdsManager.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/PanelRequests.h"
#include "data/DataManager.h"
#include "platform/engine/Log.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "visitors/DoggyManager.h"

#include <algorithm>
#include <fstream>

namespace Quillon {

namespace {

nlohmann::json ResearchReport(StudyManager& study, DataManager* data) {
    nlohmann::json research;
    nlohmann::json running = nlohmann::json::array();
    for (const StudyItemData& item : study.StudyingItemList())
        running.push_back(
            {{"id", item.ID}, {"remainingSeconds", item.RemainingTime()}, {"durationSeconds", item.StudyTime()}});
    research["running"] = std::move(running);
    nlohmann::json studied = nlohmann::json::array();
    if (data)
        for (const StudyItemData& item : data->GetAllStudyItemData())
            if (item.IsStudied()) studied.push_back(item.ID);
    research["studied"] = std::move(studied);
    return research;
}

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

// Read through the managers that exist; a report never creates one.
void AddProgression(nlohmann::json& report) {
    DataManager* data = GameEntry::Data();
    if (GameManager* gm = GameManager::Existing()) {
        report["inGame"] = gm->InGame;
        report["revenueRunning"] = gm->RevenueRunning();
    }
    if (GuideManager* guide = GuideManager::Existing())
        report["tutorialComplete"] = guide->IsGuideClear(GuideID::新手引导);
    if (StudyManager* study = StudyManager::Existing()) report["research"] = ResearchReport(*study, data);
    if (TaskManager* tasks = TaskManager::Existing()) report["tasks"] = TaskReport(*tasks, data);
    if (AdsManager* ads = AdsManager::Existing()) {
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
}

} // namespace

nlohmann::json BuildReport(GameWorld& world) {
    Platform::Game& game = world.game();
    nlohmann::json report;
    if (DoggyManager* doggies = DoggyManager::Existing())
        report["dogs"] = {{"spawned", doggies->SpawnedCount()},
                          {"exited", doggies->ExitedCount()},
                          {"alive", doggies->AliveCount()}};
    report["simulatedSeconds"] = game.time().time;
    report["frames"] = game.time().frameCount;
    if (DataManager* data = GameEntry::Data()) {
        report["money"] = data->Money();
        report["diamonds"] = data->Diamond();
        report["incomePerMinute"] = data->AllBuildIncomeSpeed();
        nlohmann::json levels = nlohmann::json::object();
        for (const BuildingData& building : data->GetAllBuildingData())
            levels[building.ID] = building.Level();
        report["buildingLevels"] = std::move(levels);
        nlohmann::json constructions = nlohmann::json::array();
        for (const BuildingData& building : data->GetAllBuildingData())
            if (building.InBuilding())
                constructions.push_back({{"id", building.ID},
                                         {"remainingSeconds", std::max(building.RemainingTime(), 0)},
                                         {"durationSeconds", building.CurBuildTime()}});
        report["constructions"] = std::move(constructions);
    }
    AddProgression(report);
    return report;
}

bool WriteReport(GameWorld& world, const std::string& path) {
    std::ofstream out(path);
    if (!out) {
        Platform::Log::Error("cannot write report " + path);
        return false;
    }
    out << BuildReport(world).dump(2) << "\n";
    return static_cast<bool>(out);
}

} // namespace Quillon
