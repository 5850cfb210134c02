#pragma once
// The staged tasks: the current stage, the tasks shown (at most four unclaimed), claiming a
// task's reward, the stage chest, and the "go" actions that lead the player to the building and
// panel where a task's goal is worked on. Progress is read from the stored levels on every query.
#include "core/Component_Ex.h"
#include "core/ManagerSingleton.h"
#include "data/TaskData.h"

#include <string>
#include <vector>

namespace Quillon {

class TaskManager : public ManagerSingleton<TaskManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "TaskManager";
    static constexpr int kShownTasks = 4;
    static constexpr int kStageChestDiamonds = 25;

    void OnSingletonInit() override;

    std::vector<TaskData*> GetStateTaskDatas();
    std::vector<TaskData*> GetStateShowTaskDatas();
    TaskData* GetFirstTaskData();
    bool HasReady2CompleteTask() const;
    bool IsReady2CompleteStateTask() const;
    bool IsCompleteAllTask() const { return _curStateID > MaxState; }
    void CompleteTask(TaskData* data);
    void CompleteStateTask();
    void OnTaskGoAction(TaskData* data);

    // What the task panel's buttons do: claim a met task (its reward lands through the HUD's
    // AddDiaOrMonVfx) and take the stage chest (shut once every stage is done). Both answer
    // whether anything happened.
    bool ClaimTask(TaskData* data);
    bool ClaimStageChest();

    int CurStateID() const { return _curStateID; }
    // The debug panel rewrites the stage.
    void SetCurStateID(int stage);
    int MaxState = 0;
    const std::string& CameraGuid() const { return _cameraGuid; }

private:
    std::vector<TaskData>* _allTaskDatas = nullptr;
    std::vector<TaskData*> _curTaskDatas;
    int _curStateID = 1;
    std::string _cameraGuid;
};

} // namespace Quillon
