// The task panel over a whole game: opened from the HUD, rows that claim or send the player off,
// and the stage chest.
#include "HudTestSupport.h"
#include "core/PanelRequests.h"
#include "data/DataManager.h"
#include "data/TaskData.h"
#include "platform/ui/Image.h"
#include "progression/TaskManager.h"
#include "ui/MyButton.h"
#include "ui/task/Page_Task.h"
#include "ui/task/Page_TaskItem.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::HudWorld;

namespace {

// gtest builds a new fixture for each test, so each one starts with a game of its own and no
// claimed tasks carry over.
class TaskPanel : public ::testing::Test {
protected:
    HudWorld w;
    // Uses EXPECT because gtest's ASSERT cannot be used in a function that returns a value. The
    // result may be null, so each test asserts it before use.
    Page_Task* Open() {
        EXPECT_EQ(w.Press("Button_Task"), "");
        w.Run(0.5);
        return GameEntry::UI()->GetUI<Page_Task>();
    }
    // A row's button pressed through the pointer.
    std::string Press(MyButton* button) {
        // Clicks a button taken from the page's own fields, so no path is needed. An empty result
        // means the click went through.
        auto problem = Platform::UiTestDriver::Click(w.game(), button->gameObject());
        return problem ? *problem : std::string();
    }
    TaskManager& tasks() { return *GameEntry::Task(); }
    std::string Text(Platform::Text* text) { return text ? text->text : std::string("<none>"); }
};

TEST_F(TaskPanel, TheHudButtonOpensItWithTheStagesFirstFourUnclaimedTasks) {
    // Set before the panel opens, so the rows are built for this stage. Six tasks are more than
    // the four rows shown, which leaves some to move up.
    tasks().SetCurStateID(8); // six tasks
    Page_Task* page = Open();
    ASSERT_NE(page, nullptr);
    const auto shown = tasks().GetStateShowTaskDatas();
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_EQ(page->page_TaskItemsList.size(), 4u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(page->page_TaskItemsList[i]->TaskData, shown[i]);
    EXPECT_FALSE(GameEntry::Camera()->IsEnableCameraTouch());
    EXPECT_EQ(Text(page->Text_SmallTip), "0/6") << "claimed of all the stage's tasks";

    // Claiming one removes its row and brings up the fifth task.
    const auto stage = tasks().GetStateTaskDatas();
    // With the second task claimed, the rows hold the tasks at index 0, 2, 3 and 4, so the last
    // row must show stage[4]. The open panel updates itself; it is not reopened.
    tasks().CompleteTask(stage[1]);
    ASSERT_EQ(page->page_TaskItemsList.size(), 4u);
    EXPECT_EQ(page->page_TaskItemsList[3]->TaskData, stage[4]);

    EXPECT_EQ(w.Press("Page_Task/Btn_Close"), "");
    w.Run(0.5);
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Task>(), nullptr);
    EXPECT_TRUE(GameEntry::Camera()->IsEnableCameraTouch());
}

TEST_F(TaskPanel, AMetTaskIsClaimedThroughItsRowForTheHudToPay) {
    // Written before the panel opens, so that the first row is already met and shows the claim
    // button.
    w.store()->SetInt("BuildingLv喂食区", 1); // stage 1's "unlock the feeding area", 4 diamonds
    Page_Task* page = Open();
    ASSERT_NE(page, nullptr);
    Page_TaskItem* row = page->page_TaskItemsList.at(0);
    ASSERT_EQ(row->TaskData->ID, "task_1");
    EXPECT_TRUE(row->btnGet->gameObject()->activeSelf());
    EXPECT_FALSE(row->btnMoveTo->gameObject()->activeSelf());
    EXPECT_TRUE(row->RewardTypelist[1]->activeSelf()) << "a diamond reward";
    const double diamonds = w.data().Diamond();
    ASSERT_EQ(Press(row->btnGet), "");
    EXPECT_TRUE(GameEntry::Data()->GetTaskData(std::string_view("task_1"))->IsCompleted());
    // The claimed row may be gone from the list by now, so the list is walked afresh and the row
    // pointer is left alone.
    for (Page_TaskItem* left : page->page_TaskItemsList)
        EXPECT_NE(left->TaskData->ID, "task_1");
    // The diamonds do not arrive with the tap but with the reward burst, which needs this second
    // to finish.
    w.Run(1.0);
    EXPECT_EQ(w.data().Diamond(), diamonds + 4) << "the HUD pays the reward burst";
}

TEST_F(TaskPanel, AnUnmetTaskOffersGoWhichClosesThePanelAndStartsTheTrip) {
    Page_Task* page = Open();
    ASSERT_NE(page, nullptr);
    Page_TaskItem* row = page->page_TaskItemsList.at(0);
    ASSERT_FALSE(row->TaskData->IsReady2Complete());
    EXPECT_TRUE(row->btnMoveTo->gameObject()->activeSelf());
    EXPECT_EQ(Text(row->Text_Progress), "0/1");
    EXPECT_EQ(row->Img_Progress->fillAmount, 0.0f);
    // The counter adds up over the whole game, so the test compares with the value before the tap.
    const int before = PanelRequests()->Count("Page_UnLockBuilding");
    ASSERT_EQ(Press(row->btnMoveTo), "");
    // Leaves time for the trip that ends in the building's unlock panel being requested.
    w.Run(3.0);
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Task>(), nullptr);
    EXPECT_EQ(PanelRequests()->Count("Page_UnLockBuilding"), before + 1);
}

TEST_F(TaskPanel, ProgressBeyondTheGoalShowsAFullBarAndTheClaimButton) {
    Page_Task* page = Open();
    ASSERT_NE(page, nullptr);
    // Works on a copy, so the game's own task keeps its goal.
    TaskData task = *page->page_TaskItemsList.at(0)->TaskData;
    // A goal of zero must give a full bar and not a division by zero.
    task.NeedCount = 0; // met by any count
    Page_TaskItem* row = page->page_TaskItemsList.at(0);
    row->Init(&task);
    EXPECT_EQ(row->Img_Progress->fillAmount, 1.0f);
    EXPECT_TRUE(row->btnGet->gameObject()->activeSelf());
    // The copy ends with this function, while the fixture's world is torn down only afterwards, so
    // the row must not keep pointing at it.
    row->TaskData = nullptr; // the copy dies here
}

// While tasks are open the chest only shows and hides its bubble, and the diamonds stay the same.
// Once the stage is claimed the same button pays and moves on to the next stage.
TEST_F(TaskPanel, TheChestTogglesItsBubbleUntilTheStageIsClaimedThenPays25Diamonds) {
    Page_Task* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Button_NoReady->activeSelf());
    const double diamonds = w.data().Diamond();
    ASSERT_EQ(w.Press("Page_Task/Button_BaoXiang"), "");
    EXPECT_TRUE(page->Image_BaoXiangQiPao->activeSelf());
    ASSERT_EQ(w.Press("Page_Task/Button_BaoXiang"), "");
    EXPECT_FALSE(page->Image_BaoXiangQiPao->activeSelf());
    EXPECT_EQ(w.data().Diamond(), diamonds);

    // Claims the tasks directly through the manager, and the open panel has to follow.
    for (TaskData* task : tasks().GetStateTaskDatas())
        tasks().CompleteTask(task);
    EXPECT_TRUE(page->page_TaskItemsList.empty());
    EXPECT_FALSE(page->Button_NoReady->activeSelf());
    EXPECT_TRUE(page->ReadyAnimation->activeSelf());
    ASSERT_EQ(w.Press("Page_Task/Button_BaoXiang"), "");
    EXPECT_EQ(w.data().Diamond(), diamonds + 25);
    // The chest also moved the game from stage 1 to stage 2, so the emptied list is filled again
    // and the chest is back to its unready look.
    EXPECT_EQ(tasks().CurStateID(), 2);
    ASSERT_FALSE(page->page_TaskItemsList.empty());
    EXPECT_EQ(page->page_TaskItemsList[0]->TaskData, tasks().GetStateShowTaskDatas()[0]);
    EXPECT_TRUE(page->Button_NoReady->activeSelf());
}

} // namespace
