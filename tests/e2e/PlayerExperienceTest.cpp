// What a player feels over the first minutes, played through the real panels: the task badge
// and the stage bar follow every claim and construction at once, a pop-up opened over another
// hides it until it closes, a pooled button forgets its pressed look, and a chain of camera
// flights returns to where the player was before the first one.
#include "PlayingCentre.h"
#include "TestGame.h"
#include "camera/CameraManager.h"
#include "core/EventManager.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/Progress.h"
#include "data/TaskData.h"
#include "data/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScriptedPointer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/VaultFullNote.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/study/Page_Study.h"
#include "ui/study/Page_StudyTanChuang.h"
#include "ui/task/Page_Task.h"
#include "ui/task/Page_TaskItem.h"
#include "ui/treasury/Page_Treasury.h"
#include "ui/unlock/Page_UnLockBuilding.h"
#include "ui/unlock/Page_UnLockBuilding_QueueIsFull.h"
#include "visitors/DoggyManager.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"
#include "world/markers/BuildTips.h"
#include "world/markers/TipsManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

constexpr const char* kLayer = "UIRoot/Level_2/";

class PlayerExperienceTest : public Quillon::Testing::PlayingCentreTest {
protected:
    Platform::GameObject* Find(const std::string& path) {
        Platform::GameObject* root = game.game().scene().FindRoot(GameEntry::kObjectName);
        return Platform::UiTestDriver::Find(root, kLayer + path);
    }
    void Press(const std::string& path) {
        Platform::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        const auto problem = Platform::UiTestDriver::Click(game.game(), target);
        ASSERT_FALSE(problem.has_value()) << path << ": " << *problem;
    }
    bool TaskBadge() {
        auto* hud = Panel<Page_DataUI>();
        return hud && hud->Image_TaskTip && hud->Image_TaskTip->activeSelf();
    }
    TaskData* Task(const char* id) { return game.data().GetTaskData(std::string_view(id)); }
};

TEST_F(PlayerExperienceTest, TheTaskBadgeShowsAtStartUpAfterAConstructionAndFollowsEachClaim) {
    game.store().SetInt("BuildingLv喂食区", 1); // the first task is met before the game starts
    Start();
    EXPECT_TRUE(TaskBadge()) << "a task already met shows at start-up";
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(Task("task_1")));
    game.Frame();
    EXPECT_FALSE(TaskBadge()) << "nothing else is claimable after the claim";

    // The check-up room is built and finished with diamonds: the badge shows as it finishes.
    PanelFlow::OpenBuildingPanel("Page_UnLockBuilding", &Building("体检处"), "");
    Frames(1.5);
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    ASSERT_TRUE(Building("体检处").Data->InBuilding());
    EXPECT_FALSE(TaskBadge());
    Frames(0.5);
    Press("Page_UnLockBuilding/Main/CountDown/Button_BuildingSkip");
    Frames(1.5);
    ASSERT_EQ(Building("体检处").Data->Level(), 1);
    EXPECT_TRUE(TaskBadge());
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(Task("task_2")));
    EXPECT_FALSE(TaskBadge());
}

TEST_F(PlayerExperienceTest, TheStageBarCountsClaimedOfAllTheStagesTasksAndPointsAtTheChest) {
    game.store().SetInt("BuildingLv喂食区", 1);
    game.store().SetInt("BuildingLv体检处", 1);
    Start();
    GameEntry::UI()->OpenUI<Page_Task>(UILevel::PopUp);
    Frames(1.0);
    Page_Task* panel = Panel<Page_Task>();
    ASSERT_NE(panel, nullptr);
    const int total = static_cast<int>(GameEntry::Task()->GetStateTaskDatas().size());
    ASSERT_EQ(total, 3);
    EXPECT_EQ(panel->Text_SmallTip->text, "0/3");
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(Task("task_1")));
    EXPECT_EQ(panel->Text_SmallTip->text, "1/3") << "counts up, not down";
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(Task("task_2")));
    EXPECT_EQ(panel->Text_SmallTip->text, "2/3");
    EXPECT_FALSE(panel->ReadyAnimation->activeSelf());

    // The last one: the bar is full and a hand taps the open chest.
    game.data().GetBuildingItemData(std::string_view(Task("task_3")->TargetID))->SetLevel(1);
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(Task("task_3")));
    EXPECT_EQ(panel->Text_SmallTip->text, "3/3");
    EXPECT_TRUE(panel->ReadyAnimation->activeSelf());
    EXPECT_NE(panel->ReadyAnimation->FindDescendant("Image_ChestHand"), nullptr);
    panel->OnClickBaoxiang();
    EXPECT_EQ(GameEntry::Task()->CurStateID(), 2);
    EXPECT_EQ(panel->Text_SmallTip->text,
              "0/" + std::to_string(GameEntry::Task()->GetStateTaskDatas().size()));
}

TEST_F(PlayerExperienceTest, ADialogOpenedOverASheetHidesItAndTheSheetComesBackWhenItCloses) {
    game.store().SetInt("BuildingLv喂食区", 1);
    Start();
    game.data().SetMoney(6000);
    // The builder is busy on the check-up room, so the vault's upgrade asks for the queue dialog.
    PanelFlow::OpenBuildingPanel("Page_UnLockBuilding", &Building("体检处"), "");
    Frames(1.5);
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    Press("Page_UnLockBuilding/Main/Btn_Close");
    Frames(1.0);
    PanelFlow::OpenBuildingPanel("Page_Treasury", &Building("金库"), "");
    Frames(1.0);
    Page_Treasury* vault = Panel<Page_Treasury>();
    ASSERT_NE(vault, nullptr);
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Btn_RankCanUp");
    Frames(1.5);
    ASSERT_NE(Panel<Page_UnLockBuilding_QueueIsFull>(), nullptr);
    EXPECT_FALSE(vault->gameObject()->activeSelf()) << "one header and one close button on screen";
    EXPECT_EQ(GameEntry::UI()->GetAllTopUICount(), 2);

    Press("Page_UnLockBuilding_QueueIsFull/Main/Button_BuildingSkip"); // finishes the check-up room
    Frames(1.0);
    EXPECT_EQ(Panel<Page_UnLockBuilding_QueueIsFull>(), nullptr);
    EXPECT_TRUE(vault->gameObject()->activeSelf());
    // It heard nothing while hidden and caught up when it came back: the upgrade can be bought.
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Btn_RankCanUp");
    EXPECT_TRUE(Building("金库").Data->InBuilding());
}

TEST_F(PlayerExperienceTest, AChainOfFlightsReturnsToWhereThePlayerWasBeforeTheFirst) {
    for (const char* id : {"喂食区", "体检处", "绕桩"})
        game.store().SetInt(std::string("BuildingLv") + id, 1);
    Start();
    game.data().SetMoney(100);
    CameraManager* camera = GameEntry::Camera();
    const glm::vec3 start = camera->transform().position();
    const float startSize = camera->MainCamera()->orthographicSize;

    // The hurdles' dialog, reached by a flight; its price is beyond the vault, so its button
    // closes it and sends the player on to the vault.
    PanelFlow::FlyAndOpen("跨栏", CameraMoveType::Unlock, "Page_UnLockBuilding");
    Frames(6.0);
    ASSERT_NE(Panel<Page_UnLockBuilding>(), nullptr);
    const glm::vec3 hurdles = camera->transform().position();
    ASSERT_GT(glm::distance(hurdles, start), 1.0f);
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    Frames(6.0);
    Page_Treasury* vault = Panel<Page_Treasury>();
    ASSERT_NE(vault, nullptr);
    vault->close();
    Frames(8.0);
    EXPECT_LT(glm::distance(camera->transform().position(), start), 0.01f)
        << "back where the player was, not on the hurdles' view";
    EXPECT_NEAR(camera->MainCamera()->orthographicSize, startSize, 0.01f);
}

TEST_F(PlayerExperienceTest, AButtonThatHidesUnderTheFingerComesBackUnpressedInItsPooledRow) {
    game.store().SetInt("BuildingLv喂食区", 1);
    Start();
    game.data().SetMoney(5900);
    PanelFlow::OpenBuildingPanel("Page_LevelUp", &Building("喂食区"), "");
    Frames(1.0);
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    Page_LevelUp_Item* row = page->ItemList.front();
    BuildingItemData& item = *row->BuildingItemData;
    item.SetLevel(item.MaxLevel() - 1);
    row->updateInfo();
    auto* button = row->Button_LevelUp->GetComponent<MyButton>();
    ASSERT_NE(button, nullptr);

    // The last level is bought under the finger: the button hides before the finger lifts.
    Platform::Input* input = game.game().FindService<Platform::Input>();
    const glm::vec2 at = Platform::RectOf(row->Button_LevelUp)->ScreenCentre();
    input->BeginFrame();
    input->PressPointer(at);
    game.Frame();
    ASSERT_TRUE(item.IsMaxLevel());
    EXPECT_FALSE(row->Button_LevelUp->activeSelf());
    input->BeginFrame();
    input->ReleasePointer(at);
    game.Frame();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHeld());

    // The rows go back to their pool and serve the next building's panel.
    page->close();
    Frames(1.0);
    game.store().SetInt("BuildingLv体检处", 1);
    PanelFlow::OpenBuildingPanel("Page_LevelUp", &Building("体检处"), "");
    Frames(1.5);
    ASSERT_NE(Panel<Page_LevelUp>(), nullptr);
    for (Page_LevelUp_Item* reused : Panel<Page_LevelUp>()->ItemList) {
        auto* b = reused->Button_LevelUp->GetComponent<MyButton>();
        auto* image = reused->Button_LevelUp->GetComponent<Platform::Image>();
        EXPECT_FALSE(b->IsPressed());
        EXPECT_EQ(image->tint(), b->colors.normalColor) << "no pressed tint carried over";
    }
}

TEST_F(PlayerExperienceTest, AFillingVaultShowsFullAPausedIncomeAVaultDotAndOneToast) {
    Start();
    Page_DataUI* hud = Panel<Page_DataUI>();
    ASSERT_NE(hud, nullptr);
    const double capacity = game.data().CurCapacity();
    game.data().SetMoney(capacity - 10);
    game.Frame();
    EXPECT_FALSE(hud->Image_VaultFull->activeSelf());
    EXPECT_FALSE(hud->Image_TreasuryTip->activeSelf());
    EXPECT_EQ(hud->Text_IcomeSpeed->text.find("paused"), std::string::npos);

    game.data().SetMoney(capacity);
    Frames(0.5);
    EXPECT_TRUE(hud->Image_VaultFull->activeSelf());
    EXPECT_TRUE(hud->Image_TreasuryTip->activeSelf());
    EXPECT_NE(hud->Text_IcomeSpeed->text.find("/m paused"), std::string::npos) << hud->Text_IcomeSpeed->text;
    const auto& tips = PanelKit::ShownTips();
    EXPECT_EQ(std::count(tips.begin(), tips.end(), std::string("金库已满提示")), 1)
        << "once, not every frame";
    EXPECT_EQ(GameEntry::UI()->GetAllTopUICount(), 0) << "the toast offers no advert";

    // Spending below the capacity clears the wall; filling again toasts again.
    game.data().SetMoney(capacity / 2);
    game.Frame();
    EXPECT_FALSE(hud->Image_VaultFull->activeSelf());
}

TEST_F(PlayerExperienceTest, TheResearchPopupOpensOnTheFirstItemThatCanBeResearched) {
    Start();
    PanelFlow::OpenResearch("前厅", "", 0.3);
    Frames(1.5);
    auto* popup = Panel<Page_StudyTanChuang>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_selectStudyItemData, nullptr) << "never half empty";
    EXPECT_EQ(GameEntry::Study()->GetStudyItemState(*popup->_selectStudyItemData), StudyItemState::CanStudy);
    EXPECT_TRUE(popup->Down->activeSelf());
    auto* list = Panel<Page_Study>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "the list waits hidden under the popup";
}

TEST_F(PlayerExperienceTest, TheRatingPromptWaitsForAHighPointAndACalmScreen) {
    game.store().SetInt("BuildingLv喂食区", 1); // the player's first two buildings
    game.store().SetInt("BuildingLv体检处", 1);
    Start();
    game.data().SetMoney(20000);
    Frames(12.0);
    EXPECT_EQ(PanelRequests()->Count("Page_Haoping"), 0) << "not in the first seconds of play";

    // The third building of the player's own is a high point, but a panel is up.
    PanelFlow::OpenBuildingPanel("Page_UnLockBuilding", &Building("绕桩"), "");
    Frames(1.5);
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    Frames(0.5);
    Press("Page_UnLockBuilding/Main/CountDown/Button_BuildingSkip");
    Frames(0.2);
    GameEntry::UI()->OpenUI<Page_Task>(UILevel::PopUp);
    Frames(4.0);
    ASSERT_EQ(Building("绕桩").Data->Level(), 1);
    EXPECT_EQ(PanelRequests()->Count("Page_Haoping"), 0) << "never over another panel";
    Panel<Page_Task>()->Close();
    Frames(3.0);
    EXPECT_EQ(PanelRequests()->Count("Page_Haoping"), 1) << "asked once the screen is calm";
    Frames(5.0);
    EXPECT_EQ(PanelRequests()->Count("Page_Haoping"), 1) << "once per high point";
}

TEST_F(PlayerExperienceTest, TheFirstDogTurnedAwayExplainsWhichItemLengthensTheLine) {
    Start();
    // A crowd at the one front desk: more than its line holds.
    for (int i = 0; i < 30; ++i)
        GameEntry::Doggy()->CreateOneDoggy();
    for (int i = 0; i < 120 && !Progress::GetBool(UserData::BoolQueueHintShown, false); ++i)
        game.Run(0.25);
    ASSERT_TRUE(Progress::GetBool(UserData::BoolQueueHintShown, false)) << "no dog was turned away";
    const std::string toast = GameEntry::Tips()->_txtMsg->GetText();
    const std::string bench = GameEntry::Localization()->GetValue(
        game.data().GetBuildingItemData(std::string_view("前厅队列1"))->Name);
    EXPECT_NE(toast.find(bench), std::string::npos) << toast;
}

TEST_F(PlayerExperienceTest, ARoomThatTurnsADogAwayNamesTheItemThatOpensAnotherStation) {
    Start();
    // A room has no line: a dog leaves when its stations are all taken.
    ASSERT_TRUE(GameEntry::Tips()->ShowQueueHintOnce("休息处"));
    const std::string toast = GameEntry::Tips()->_txtMsg->GetText();
    const std::string bed = GameEntry::Localization()->GetValue(
        game.data().GetBuildingItemData(std::string_view("休息处位置1"))->Name);
    EXPECT_NE(toast.find(bed), std::string::npos) << toast;
    EXPECT_NE(toast.find("station is busy"), std::string::npos) << toast;
    EXPECT_FALSE(GameEntry::Tips()->ShowQueueHintOnce("前厅")) << "once per save";
}

BuildTips* HintOf(BuildingBase& building) {
    return building.gameObject()->GetComponentInChildren<BuildTips>(true);
}

TEST(PlayerExperienceGuide, TheBuildHintWaitsThroughTheGreetingAndShowsWhenTheGuideAsksForTheLot) {
    TestGame game;
    game.Open();
    game.Play(4.0);
    BuildingBase& feeding = *GameEntry::Map()->GetBuilding(std::string("喂食区"));
    BuildTips* hint = HintOf(feeding);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(GameEntry::Guide()->RunningStepName(), "NpcTalk") << "the greeting";
    EXPECT_GE(game.data().Money(), feeding.Data->CurPrice()) << "affordable, yet";
    EXPECT_FALSE(hint->HintShown()) << "Penny's pointer leads; the hint waits";
    // The greeting, the dog's walk and the money line go by; the hint shows as the camera
    // looks at the empty lot and Penny asks for it.
    int taps = 0;
    for (; taps < 12 && !hint->HintShown(); ++taps)
        game.GuideTap();
    ASSERT_TRUE(hint->HintShown());
    EXPECT_GE(taps, 3);
    const std::optional<BuildingPos> lot = GameEntry::Camera()->GetBuildingPos(std::string("喂食区"));
    const glm::vec3 p = GameEntry::Camera()->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(lot->UnlockPos.x, lot->UnlockPos.z)), 0.5f)
        << "shown when the guide looks at the lot";
    EXPECT_TRUE(hint->ArrowShown()) << "affordable: the arrow pulses over it";

    ASSERT_GE(game.FollowTheGuide(), 0.0);
    game.Play(0.5);
    EXPECT_TRUE(HintOf(*GameEntry::Map()->GetBuilding(std::string("体检处")))->HintShown())
        << "after the guide";
}

TEST_F(PlayerExperienceTest, ATapOnABuildHintFliesToItsLotAndOpensItsUnlockDialog) {
    game.store().SetInt("BuildingLv喂食区", 1);
    Start();
    BuildingBase& checkUp = Building("体检处");
    BuildTips* hint = HintOf(checkUp);
    ASSERT_NE(hint, nullptr);
    Frames(0.5);
    ASSERT_TRUE(hint->ArrowShown()) << "affordable, so it pulses";
    // The arrow floats over the "+": a tap on it is a tap on the lot.
    const glm::vec2 at = Platform::RectOf(hint->transArrow->gameObject())->ScreenCentre();
    ASSERT_TRUE(hint->TappableAt(at));
    EXPECT_EQ(GameEntry::Map()->HintedBuildingAt(at), &checkUp);
    CameraManager* camera = GameEntry::Camera();
    const std::optional<BuildingPos> view = camera->GetBuildingPos(std::string("体检处"));
    ASSERT_TRUE(view.has_value());
    Platform::ScriptedPointer::Of(game.game()).Tap(at);
    for (int i = 0; i < 360 && !Panel<Page_UnLockBuilding>(); ++i) {
        game.game().FindService<Platform::Input>()->BeginFrame();
        game.Frame();
    }
    ASSERT_NE(Panel<Page_UnLockBuilding>(), nullptr) << "the tap went on to the lot's dialog";
    const glm::vec3 p = camera->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(p.x, p.z), glm::vec2(view->UnlockPos.x, view->UnlockPos.z)), 0.01f)
        << "the camera flew to the lot first";
}

TEST_F(PlayerExperienceTest, TheOpeningViewFramesTheBuiltLotsAndTheNextOneBetweenTheHudBands) {
    game.store().SetInt("BuildingLv喂食区", 1);
    Start();
    Platform::Camera* camera = GameEntry::Camera()->MainCamera();
    const glm::vec2 pixels(camera->pixelSize);
    const float top = Page_DataUI::kTopBand / 1920.0f * pixels.y;
    const float bottom = pixels.y - Page_DataUI::kBottomBand / 1920.0f * pixels.y;
    const std::vector<glm::vec3> lots = GameEntry::Map()->OpeningViewPoints();
    ASSERT_EQ(lots.size(), 4u * 5u)
        << "front hall, rest area, feeding area, vault and the check-up room next";
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : lots) {
        const glm::vec3 s = camera->WorldToScreenPoint(corner);
        low = glm::min(low, glm::vec2(s));
        high = glm::max(high, glm::vec2(s));
    }
    EXPECT_GE(low.y, top) << "nothing of them under the money bar";
    EXPECT_LE(high.y, bottom) << "nor under the bottom buttons";
    EXPECT_NEAR((low.y + high.y) * 0.5f, (top + bottom) * 0.5f, 2.0f) << "in the middle of the free space";
    EXPECT_NEAR((low.x + high.x) * 0.5f, pixels.x * 0.5f, 2.0f);
    EXPECT_FALSE(GameEntry::Camera()->IsAwayFromHome()) << "the game opens on it";
}

} // namespace

// A met money task shows what its claim really pays when the vault holds only part of it, the
// task panel says the vault is full, and the claim pays exactly the figure shown; the money on
// its way leaves no room for the next reward until it has landed.
TEST_F(PlayerExperienceTest, AClaimTheVaultCutsShortShowsWhatItPaysAndTheVaultNote) {
    game.store().SetInt("BuildingLv喂食区", 1);
    game.store().SetInt("BuildingLv体检处", 1);
    game.store().SetInt("BuildingItemLv前厅队列1", 1); // task_3 (1300 coins) is met
    Start();
    const double capacity = game.data().CurCapacity();
    game.data().SetMoney(capacity - 200);
    GameEntry::UI()->OpenUI<Page_Task>(UILevel::PopUp);
    Frames(1.0);
    Page_Task* panel = Panel<Page_Task>();
    ASSERT_NE(panel, nullptr);
    Page_TaskItem* money = nullptr;
    for (Page_TaskItem* row : panel->page_TaskItemsList)
        if (row->TaskData == Task("task_3")) money = row;
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Text_RewardNumber->text, "200");
    EXPECT_TRUE(money->VaultCapsClaim());
    EXPECT_TRUE(panel->Note_VaultFull->Shown());

    // Room for it all: the full reward, no note.
    game.data().SetMoney(capacity - 2000);
    GameEntry::Event()->Send(EventID::RefreshDataUI);
    EXPECT_EQ(money->Text_RewardNumber->text, "1300");
    EXPECT_FALSE(panel->Note_VaultFull->Shown());

    game.data().SetMoney(capacity - 200);
    GameEntry::Event()->Send(EventID::RefreshDataUI);
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(Task("task_3")));
    EXPECT_EQ(game.data().CollectableMoney(100), 0.0) << "the claim's coins are still in the air";
    Frames(1.0);
    EXPECT_DOUBLE_EQ(game.data().Money(), capacity) << "paid the 200 it showed";
    EXPECT_EQ(game.data().MoneyOnTheWay(), 0.0);
}

// The upgrade sheet's money milestones still to come show what they would pay now; the vault
// note stands over the sheet while one is cut short, on the equipment tab only.
TEST_F(PlayerExperienceTest, AMilestoneTheVaultCutsShortShowsWhatFitsAndTheVaultNote) {
    Start();
    PanelFlow::OpenBuildingPanel("Page_LevelUp", &Building("前厅"), "");
    Frames(1.5);
    Page_LevelUp* sheet = Panel<Page_LevelUp>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->pageState, PageState::NoUp);
    ASSERT_EQ(sheet->RewardList.size(), 3u);
    const std::string first = sheet->RewardList[0]->text;
    EXPECT_FALSE(sheet->Note_VaultFull->Shown());

    game.data().SetMoney(game.data().CurCapacity() - 120);
    GameEntry::Event()->Send(EventID::RefreshDataUI);
    EXPECT_EQ(sheet->RewardList[0]->text, "120") << "was " << first;
    EXPECT_EQ(sheet->RewardList[1]->text, "120");
    EXPECT_TRUE(sheet->Note_VaultFull->Shown());
    sheet->exEquipOrStall(true);
    EXPECT_FALSE(sheet->Note_VaultFull->Shown()) << "the staff tab pays no milestones";
    sheet->exEquipOrStall(false);
    EXPECT_TRUE(sheet->Note_VaultFull->Shown());
}
