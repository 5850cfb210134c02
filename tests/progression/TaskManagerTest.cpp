// Staged tasks: the shown list, claiming, the stage chest and the go actions.
#include "progression/TaskManager.h"
#include "TestGame.h"
#include "core/Component_Ex.h"
#include "core/PanelRequests.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Keeps the reward effects the task panel sends to the HUD.
class VfxListener : public Component_Ex {
public:
    void DoEvent(EventID id, const EventParams& param) override {
        // The first argument is the kind of reward and the second its amount. Other events are
        // ignored, so the size of the list equals the number of rewards sent.
        if (id == EventID::AddDiaOrMonVfx) rewards.push_back({ArgToInt(param, 0), ArgToInt(param, 1)});
    }
    std::vector<std::pair<int, int>> rewards;
};

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
        // The listener is in the scene before a test claims anything, so no reward is missed. It
        // belongs to that scene, so the pointer must not be used after the game has been closed.
        listener = game.game().scene().CreateGameObject("Vfx")->AddComponent<VfxListener>();
    }
    TaskManager& tasks() { return *GameEntry::Task(); }
    TaskData& Task(const char* id) { return *game.data().GetTaskData(std::string_view(id)); }
    TestGame game;
    VfxListener* listener = nullptr;
};

TEST_F(TaskManagerTest, AStageShowsItsFirstFourUnclaimedTasks) {
    tasks().SetCurStateID(8); // a stage of six tasks
    const auto stage = tasks().GetStateTaskDatas();
    ASSERT_EQ(stage.size(), 6u);
    auto shown = tasks().GetStateShowTaskDatas();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], stage[0]);
    tasks().CompleteTask(stage[1]);
    // The list is worked out anew on each call: with stage[1] claimed it holds tasks 0, 2, 3 and 4
    // of the stage.
    shown = tasks().GetStateShowTaskDatas();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1], stage[2]);
    EXPECT_EQ(shown[3], stage[4]) << "claiming one shows the fifth";
    EXPECT_EQ(tasks().GetFirstTaskData(), stage[0]);
}

TEST_F(TaskManagerTest, AMetTaskIsClaimedForItsRewardThroughTheHud) {
    // Stage 1: unlock the feeding area (4 diamonds).
    TaskData& feed = Task("task_1");
    tasks().GetStateTaskDatas();
    EXPECT_FALSE(tasks().ClaimTask(&feed)) << "not met yet";
    EXPECT_FALSE(tasks().HasReady2CompleteTask());
    // Whether a task is met is read from the stored level, so writing the level is enough and no
    // building has to be unlocked through play.
    game.store().SetInt("BuildingLv喂食区", 1);
    EXPECT_TRUE(tasks().HasReady2CompleteTask());
    ASSERT_TRUE(tasks().ClaimTask(&feed));
    EXPECT_TRUE(feed.IsCompleted());
    ASSERT_EQ(listener->rewards.size(), 1u);
    EXPECT_EQ(listener->rewards[0], std::make_pair(1, 4)) << "diamonds land as kind 1";
    EXPECT_FALSE(tasks().ClaimTask(&feed)) << "claiming is final";

    TaskData& item = Task("task_3"); // 前厅队列1 to level 1, 1300 money
    game.store().SetInt("BuildingItemLv前厅队列1", 1);
    ASSERT_TRUE(tasks().ClaimTask(&item));
    // This reward was appended after the one of task_1, so the last entry is looked at.
    EXPECT_EQ(listener->rewards.back(), std::make_pair(2, 1300)) << "money lands as kind 2";
}

TEST_F(TaskManagerTest, TheStageChestPays25DiamondsOnceEveryTaskIsClaimed) {
    const auto stage = tasks().GetStateTaskDatas();
    ASSERT_FALSE(stage.empty());
    // Read before the tasks are completed, so the exact rise of 25 also shows that CompleteTask
    // itself pays no diamonds.
    const double diamonds = game.data().Diamond();
    EXPECT_FALSE(tasks().ClaimStageChest());
    for (TaskData* task : stage)
        tasks().CompleteTask(task);
    // A successful claim also moves on to the next stage and stores its number, which the restart
    // below reads back.
    ASSERT_TRUE(tasks().ClaimStageChest());
    EXPECT_EQ(game.data().Diamond(), diamonds + 25);
    EXPECT_EQ(game.store().GetInt("TaskStateID"), 2);
    EXPECT_EQ(tasks().CurStateID(), 2);
    game.Close();
    game.Open();
    EXPECT_EQ(GameEntry::Task()->CurStateID(), 2) << "the stage survives a restart";
}

TEST_F(TaskManagerTest, PastTheLastStageEveryTaskIsDone) {
    tasks().SetCurStateID(tasks().MaxState + 1);
    EXPECT_TRUE(tasks().IsCompleteAllTask());
    EXPECT_TRUE(tasks().GetStateTaskDatas().empty());
    // A stage without tasks has nothing left unclaimed and so counts as ready. ClaimStageChest
    // therefore has to refuse an empty stage by itself, or the chest could be claimed again and
    // again past the end.
    EXPECT_TRUE(tasks().IsReady2CompleteStateTask());
    const double diamonds = game.data().Diamond();
    EXPECT_FALSE(tasks().ClaimStageChest()) << "no chest for empty stages";
    EXPECT_EQ(game.data().Diamond(), diamonds);
    EXPECT_EQ(tasks().CurStateID(), tasks().MaxState + 1);
}

// One go action: the task, the stored level its building is given first, the panel expected, and
// whether the panel's detail should name the task.
struct GoCase {
    const char* task;
    int unlockedLevel; // of the task's building
    const char* page;  // nullptr: nothing happens
    bool withTask;
};

TEST_F(TaskManagerTest, GoActionsLeadToTheRightPanel) {
    // task_1: unlock 喂食区; task_3: item of 前厅; task_4..6 items; look for a vault and a level task.
    std::string vaultLevelTask, hallLevelTask;
    // Takes the first level task of each building from the data instead of fixed IDs. Despite its
    // name, hallLevelTask belongs to 喂食区.
    for (const TaskData& t : game.data().GetAllTaskData()) {
        if (t.Type == 2 && t.BuildingID == "金库" && vaultLevelTask.empty()) vaultLevelTask = t.ID;
        if (t.Type == 2 && t.BuildingID == "喂食区" && hallLevelTask.empty()) hallLevelTask = t.ID;
    }
    ASSERT_FALSE(hallLevelTask.empty());
    // The rows keep pointers into hallLevelTask, so that string must not change after this. The
    // same task appears at level 0 and level 1: a locked building cannot be levelled, so nothing
    // opens, while an unlocked one opens its panel.
    const GoCase cases[] = {
        {"task_1", 0, "Page_UnLockBuilding", true},
        {"task_3", 1, "Page_LevelUp", true},
        {hallLevelTask.c_str(), 0, nullptr, false},
        {hallLevelTask.c_str(), 1, "Page_LevelUp", true},
    };
    for (const GoCase& c : cases) {
        TaskData& task = Task(c.task);
        game.store().SetInt("BuildingLv" + task.BuildingID, c.unlockedLevel);
        // Requests pile up across the cases, so the list is emptied to let the size check below
        // count this case alone.
        PanelRequests()->requests.clear();
        tasks().OnTaskGoAction(&task);
        game.Run(3); // the camera flight
        if (!c.page) {
            EXPECT_TRUE(PanelRequests()->requests.empty()) << c.task;
            continue;
        }
        ASSERT_EQ(PanelRequests()->requests.size(), 1u) << c.task;
        EXPECT_EQ(PanelRequests()->requests[0].page, c.page) << c.task;
        EXPECT_NE(PanelRequests()->requests[0].detail.find(tasks().CameraGuid()), std::string::npos)
            << "the panel gets the flight's token";
        // Compares two truths, so a task ID that appears where none is expected fails just as a
        // missing one does.
        EXPECT_EQ(PanelRequests()->requests[0].detail.find(task.ID) != std::string::npos, c.withTask)
            << c.task;
    }
    // The vault has a panel of its own for level tasks. The data may hold no such task, in which
    // case this part is skipped.
    if (!vaultLevelTask.empty()) {
        PanelRequests()->requests.clear();
        tasks().OnTaskGoAction(&Task(vaultLevelTask.c_str()));
        game.Run(3);
        ASSERT_EQ(PanelRequests()->requests.size(), 1u);
        EXPECT_EQ(PanelRequests()->requests[0].page, "Page_Treasury");
    }
}

TEST_F(TaskManagerTest, AnItemTaskOfALockedBuildingOpensTheUnlockPanelWithoutTheTask) {
    TaskData* itemTask = nullptr;
    // The building's level is not set in this test, so 喂食区 is still locked as in a new game.
    for (TaskData& t : game.data().GetAllTaskData())
        if (t.Type == 3 && t.BuildingID == "喂食区") {
            itemTask = &t;
            break;
        }
    ASSERT_NE(itemTask, nullptr);
    PanelRequests()->requests.clear();
    tasks().OnTaskGoAction(itemTask);
    EXPECT_TRUE(PanelRequests()->requests.empty()) << "the panel waits for the camera to arrive";
    game.Run(3);
    ASSERT_EQ(PanelRequests()->requests.size(), 1u);
    EXPECT_EQ(PanelRequests()->requests[0].page, "Page_UnLockBuilding");
    // The whole detail is compared: the building's ID, a space and the flight's token, with no
    // room for a task ID.
    EXPECT_EQ(PanelRequests()->requests[0].detail, "喂食区 " + tasks().CameraGuid()) << "without the task";
}

} // namespace
