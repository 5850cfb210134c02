#include "progression/TaskManager.h"

#include "camera/CameraManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Quillon {

TaskManager* GameEntry::Task() {
    return TaskManager::Instance();
}

namespace {
// Kinds of the HUD's reward landing effect.
constexpr int kVfxDiamond = 1;
constexpr int kVfxMoney = 2;
constexpr const char* kVault = "金库";
} // namespace

void TaskManager::OnSingletonInit() {
    if (DataManager* data = GameEntry::Data()) _allTaskDatas = &data->GetAllTaskData();
    _curStateID = Progress::GetInt(UserData::TaskStateID, 1);
    MaxState = 0;
    if (_allTaskDatas)
        for (const TaskData& task : *_allTaskDatas)
            MaxState = std::max(MaxState, task.StateID);
}

void TaskManager::SetCurStateID(int stage) {
    _curStateID = stage;
    Progress::SetInt(UserData::TaskStateID, stage);
    Progress::Send(EventID::RefreshTaskUI);
}

std::vector<TaskData*> TaskManager::GetStateTaskDatas() {
    _curTaskDatas.clear();
    if (_allTaskDatas)
        for (TaskData& task : *_allTaskDatas)
            if (task.StateID == _curStateID) _curTaskDatas.push_back(&task);
    return _curTaskDatas;
}

std::vector<TaskData*> TaskManager::GetStateShowTaskDatas() {
    std::vector<TaskData*> shown;
    for (TaskData* task : GetStateTaskDatas()) {
        if (task->IsCompleted()) continue;
        shown.push_back(task);
        if (static_cast<int>(shown.size()) >= kShownTasks) break;
    }
    return shown;
}

TaskData* TaskManager::GetFirstTaskData() {
    for (TaskData* task : GetStateTaskDatas())
        if (!task->IsCompleted()) return task;
    return nullptr;
}

// Read from the tables rather than the last stage list asked for: at start-up nobody has asked
// yet, and the badge must show a task that was met while the game was closed.
bool TaskManager::HasReady2CompleteTask() const {
    if (!_allTaskDatas) return false;
    int shown = 0;
    for (const TaskData& task : *_allTaskDatas) {
        if (task.StateID != _curStateID || task.IsCompleted()) continue;
        if (task.IsReady2Complete()) return true;
        if (++shown >= kShownTasks) break;
    }
    return false;
}

bool TaskManager::IsReady2CompleteStateTask() const {
    return std::all_of(_curTaskDatas.begin(), _curTaskDatas.end(),
                       [](const TaskData* t) { return t->IsCompleted(); });
}

void TaskManager::CompleteTask(TaskData* data) {
    if (data) data->OnTaskComplete();
}

void TaskManager::CompleteStateTask() {
    ++_curStateID;
    Progress::SetInt(UserData::TaskStateID, _curStateID);
    Progress::Send(EventID::RefreshTaskUI);
}

bool TaskManager::ClaimTask(TaskData* data) {
    if (!data || data->IsCompleted() || !data->IsReady2Complete()) return false;
    Progress::Send(EventID::AddDiaOrMonVfx, {data->RewardType == 1 ? kVfxMoney : kVfxDiamond, data->Reward});
    CompleteTask(data);
    Progress::Send(EventID::RefreshDataUI);
    return true;
}

// Past the last stage there is nothing left to claim, so the chest stays shut rather than paying
// for empty stages on every press.
bool TaskManager::ClaimStageChest() {
    if (IsCompleteAllTask()) return false;
    GetStateTaskDatas();
    if (!IsReady2CompleteStateTask()) return false;
    CompleteStateTask();
    if (DataManager* data = GameEntry::Data()) data->AddDiamond(kStageChestDiamonds);
    GetStateTaskDatas();
    return true;
}

// The camera flies to the building; the panel where the goal is worked on opens on arrival, with
// the flight's token so that closing it flies the camera back.
void TaskManager::OnTaskGoAction(TaskData* data) {
    if (!data) return;
    DataManager* tables = GameEntry::Data();
    const BuildingData* building = tables ? tables->GetBuildingData(data->BuildingID) : nullptr;
    if (!building) return;
    const bool unlocked = building->IsUnlocked();
    const bool vault = data->BuildingID == kVault;
    auto go = [this, data](CameraMoveType move, const char* page, bool withTask) {
        std::string detail = data->BuildingID;
        if (withTask) detail += " " + data->ID;
        if (withTask && data->Type == 3) detail += " " + data->TargetID;
        CameraManager* camera = GameEntry::Camera();
        if (!camera) {
            RequestPanel(page, UILevel::PopUp, detail);
            return;
        }
        auto token = std::make_shared<std::string>();
        *token = camera->Move2Building(data->BuildingID, move, [page, detail, token] {
            RequestPanel(page, UILevel::PopUp, detail + " " + *token);
        });
        _cameraGuid = *token;
    };
    switch (data->Type) {
    case 1:
        go(CameraMoveType::Unlock, "Page_UnLockBuilding", true);
        break;
    case 2:
        if (unlocked) go(CameraMoveType::LevelUp, vault ? "Page_Treasury" : "Page_LevelUp", true);
        break;
    case 3:
        if (!unlocked)
            go(CameraMoveType::Unlock, "Page_UnLockBuilding", false);
        else
            go(CameraMoveType::LevelUp, vault ? "Page_Treasury" : "Page_LevelUp", true);
        break;
    default:
        break;
    }
}

} // namespace Quillon
