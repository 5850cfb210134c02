// The building panels played as a player does: taps in the world, presses and holds on the
// panels' buttons through the pointer path, the script runner's commands, and the stored
// progress checked after every step.
#include "TestGame.h"
#include "camera/CameraManager.h"
#include "core/Component_Ex.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/Progress.h"
#include "data/StaffData.h"
#include "data/TaskData.h"
#include "harness/ScriptRunner.h"
#include "platform/engine/Input.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScriptedPointer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/levelup/Page_LevelUp_Staff.h"
#include "ui/treasury/Page_Treasury.h"
#include "ui/unlock/Page_UnLockBuilding.h"
#include "ui/unlock/Page_UnLockBuilding_QueueIsFull.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Find puts this in front of each path, so the tests' paths begin with the panel's own name.
constexpr const char* kLayer = "UIRoot/Level_2/";

// Keeps the reward events in the order they arrive, as pairs of kind and amount, so that a test
// can compare a whole sequence of payouts. In the milestone tests kind 2 is money and kind 1 is
// diamonds.
class VfxListener : public Component_Ex {
public:
    void DoEvent(EventID id, const EventParams& param) override {
        if (id == EventID::AddDiaOrMonVfx) rewards.push_back({ArgToInt(param, 0), ArgToInt(param, 1)});
    }
    std::vector<std::pair<int, int>> rewards;
};

// Each test plays a game of its own with a finished tutorial, 5000 money and 20 diamonds. The
// helpers come in layers: Built and MaxRankItems prepare progress without playing it, Open and
// TapInWorld bring up a panel, Press and Hold work its buttons, and Panel, TextOf and Tipped read
// the result. Progress has to be prepared before the panel opens, as the tests do, so that the
// panel is built from it.
class BuildingPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
        // The checks further down count from these two balances, as in 5000 - price and 20 - cost,
        // so a change here has to be carried into them.
        game.data().SetMoney(5000);
        game.data().SetDiamond(20);
        // The revenue loop is paused so that the wallet moves only by what the panels charge.
        game.game().routines().StopAll(GameEntry::GM());
        // The listener joins after the game has started, so rewards holds nothing from the start
        // itself.
        listener = game.game().scene().CreateGameObject("Vfx")->AddComponent<VfxListener>();
    }

    // The result is dereferenced unchecked, so the id has to name a building that stands on the
    // map.
    BuildingBase& Building(const char* id) { return *GameEntry::Map()->GetBuilding(std::string(id)); }
    BuildingData& Record(const char* id) { return *Building(id).Data; }
    // Writes the stored level directly: no price is charged, no construction runs and the builder
    // stays free.
    void Built(const char* id, int level = 1) { game.store().SetInt(std::string("BuildingLv") + id, level); }
    // Every item of the building's current rank at its top level: the rank-up is next.
    void MaxRankItems(const char* id) {
        // CurItems follows the building's present level, so a test that wants another rank has to
        // set that level first.
        for (const std::string& itemID : Record(id).CurItems()) {
            BuildingItemData* item = game.data().GetBuildingItemData(itemID);
            item->BuildingID = id;
            item->SetLevel(item->MaxLevel());
        }
    }

    Platform::GameObject* Find(const std::string& path) {
        Platform::GameObject* root = game.game().scene().FindRoot(GameEntry::kObjectName);
        return Platform::UiTestDriver::Find(root, kLayer + path);
    }
    // Presses a panel's button as a finger does; fails the test when it cannot be pressed.
    void Press(const std::string& path) {
        Platform::GameObject* target = Find(path);
        // A failed ASSERT leaves only this helper and the test body runs on, so when several
        // checks fail in a row the first one names the cause.
        ASSERT_NE(target, nullptr) << path;
        const auto problem = Platform::UiTestDriver::Click(game.game(), target);
        ASSERT_FALSE(problem.has_value()) << path << ": " << *problem;
    }
    std::string TextOf(const std::string& path) {
        Platform::GameObject* target = Find(path);
        auto* text = target ? target->GetComponent<Platform::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // A tap on the building where the main camera shows it, after the camera has been brought
    // over it the way a player pans there.
    void TapInWorld(const char* id) {
        BuildingBase& building = Building(id);
        // The camera has to be at rest before the tap's place is worked out, because the
        // projection below uses its position at that moment. Hence the waits after the move and
        // after the drag.
        GameEntry::Camera()->Move2Building(std::string(id), CameraMoveType::JustMove);
        Frames(4.0);
        // A little pan, so that the tap's flight has a way to go: a flight of zero length never
        // arrives.
        Platform::ScriptedPointer::Of(game.game()).Drag({300, 700}, {380, 640});
        Frames(2.0);
        auto* collider = building.gameObject()->GetComponentInChildren<Platform::BoxCollider>(true);
        ASSERT_NE(collider, nullptr);
        // The collider's centre is given in its own space. The fourth component of 1 makes the
        // matrix apply its translation as well as rotation and scale.
        const glm::vec3 centre =
            glm::vec3(collider->transform().LocalToWorldMatrix() * glm::vec4(collider->center, 1.0f));
        const glm::vec3 screen = Platform::Camera::Main()->WorldToScreenPoint(centre);
        Platform::ScriptedPointer::Of(game.game()).Tap({screen.x, screen.y});

        Frames(6.0); // the tap, the flight and the panel's entry
    }
    // The camera flies to the building and its panel opens on arrival.
    void Open(const char* id) {
        // The same command leads to different panels: the unlock dialog for a building not yet
        // built, the level-up page for a built one, and the treasury sheet for the vault. A test
        // therefore picks the panel by what it prepared beforehand.
        ScriptRunner* script = RunScript(std::string("open-panel ") + id + "\nwait 4\n");
        ASSERT_FALSE(script->failed()) << script->error();
    }
    // Loads the text into a new runner and steps the game until the script ends or maxSeconds of
    // game time have gone by, 3600 frames by default. The runner's object stays in the scene, so
    // the caller can still ask the returned pointer for its error.
    ScriptRunner* RunScript(const std::string& text, double maxSeconds = 60) {
        auto* script = game.game().scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
        script->LoadText(text);
        for (double t = 0; t < maxSeconds && !script->finished(); t += 1.0 / 60)
            game.Frame();
        return script;
    }
    // Frames as the window loop runs them: the input's per-frame state starts fresh each time,
    // so a finger that stays down is a held finger, not a new press.
    void Hold(double seconds) {
        Platform::Input* input = game.game().FindService<Platform::Input>();
        // The small margin keeps rounding from adding a frame: 0.30 s should be 18 steps of 1/60,
        // but the summed steps can end a hair below 0.30 and let a 19th through.
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60) {
            input->BeginFrame();
            game.Frame();
        }
    }
    // Frame by frame, as the window loop runs the game.
    void Frames(double seconds) {
        // Steps the game as Hold does and with the same margin, but does not begin a new input
        // frame itself. A finger that is meant to stay down needs Hold.
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60)
            game.Frame();
    }
    // Null means that the panel is not open, which is how the tests check that one has closed.
    // After a panel closes, a pointer taken earlier should not be used again; ask once more after
    // reopening.
    template <class T> T* Panel() { return GameEntry::UI()->GetUI<T>(); }
    // Compares the tips' keys, not the translated text on the screen, so the check does not depend
    // on the language.
    bool Tipped(const std::string& key) {
        const auto& tips = PanelKit::ShownTips();
        return std::find(tips.begin(), tips.end(), key) != tips.end();
    }

    TestGame game;
    VfxListener* listener = nullptr;
};

TEST_F(BuildingPanelsTest, ALockedBuildingIsTappedUnlockedAndFinishedWithDiamonds) {
    TapInWorld("喂食区");
    auto* dialog = Panel<Page_UnLockBuilding>();
    ASSERT_NE(dialog, nullptr) << "the tap opened the unlock dialog";
    EXPECT_EQ(dialog->Building(), &Building("喂食区"));
    // A copy, because the token is checked again after the dialog has closed.
    const std::string token = dialog->Data()->Guid;
    EXPECT_TRUE(GameEntry::Camera()->Remembers(token)) << "the dialog holds the flight's token";
    EXPECT_EQ(
        TextOf(
            "Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock/Text_MoneyAmountGroup/Text_MoneyAmount"),
        UtilExtension::int2String(Record("喂食区").CurPrice()));

    // Read before the press, so that the expected balance uses the price in force at the moment of
    // buying.
    const double price = Record("喂食区").CurPrice();
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    EXPECT_TRUE(Record("喂食区").InBuilding());
    EXPECT_DOUBLE_EQ(game.data().Money(), 5000 - price);
    EXPECT_TRUE(Progress::GetBool(dialog->StateKey(), false));
    dialog->BuildingLevelup(); // a second unlock finds the construction started
    EXPECT_DOUBLE_EQ(game.data().Money(), 5000 - price);

    Frames(0.5);
    EXPECT_EQ(TextOf("Page_UnLockBuilding/Main/CountDown/Button_BuildingSkip/Text_SkipDiamondAmountGroup/"
                     "Text_SkipDiamondAmount"),
              "1")
        << "30 s left: one started minute";
    Press("Page_UnLockBuilding/Main/CountDown/Button_BuildingSkip");
    // Leaves time for the short delay between the press and the purchase, and then for the dialog
    // to close.
    Frames(1.5);
    EXPECT_EQ(Record("喂食区").Level(), 1);
    EXPECT_FALSE(Record("喂食区").InBuilding());
    // One started minute costs one diamond, so 20 becomes 19.
    EXPECT_DOUBLE_EQ(game.data().Diamond(), 19);
    EXPECT_EQ(Panel<Page_UnLockBuilding>(), nullptr) << "the dialog closed itself";
    Frames(6.0);
    EXPECT_FALSE(GameEntry::Camera()->Remembers(token)) << "the camera flew back along the token";
    // The first feeding area reveals the HUD's lower-left buttons; the rating waits for a high point.
    EXPECT_EQ(PanelRequests()->Count("Page_Haoping"), 0);
    // The HUD is itself a panel and is looked up in the same way.
    Page_DataUI* hud = Panel<Page_DataUI>();
    ASSERT_NE(hud, nullptr);
    for (Platform::GameObject* button :
         {hud->Button_LuckPain, hud->Button_IcomeDouble, hud->Button_Treasury, hud->Button_Setup})
        EXPECT_TRUE(button && button->activeSelf());
}

TEST_F(BuildingPanelsTest, TheCountdownShowsItsPriceFromTheFrameTheUnlockStartsIt) {
    TapInWorld("喂食区");
    auto* dialog = Panel<Page_UnLockBuilding>();
    ASSERT_NE(dialog, nullptr);
    dialog->BuildingLevelup(); // no frame runs between the unlock and the picture drawn after it
    ASSERT_TRUE(Record("喂食区").InBuilding());
    EXPECT_EQ(TextOf("Page_UnLockBuilding/Main/CountDown/Button_BuildingSkip/Text_SkipDiamondAmountGroup/"
                     "Text_SkipDiamondAmount"),
              "1")
        << "30 s left: one started minute, not the empty template's price";
}

TEST_F(BuildingPanelsTest, HoldingTheItemButtonBuysLevelsAtTheRepeatPaceAndPaysTheMilestones) {
    Built("喂食区");
    game.data().SetMoney(5900);
    Open("喂食区");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->ItemList.empty());
    Page_LevelUp_Item* row = page->ItemList.front();
    // This refers to the item's data record rather than to the row, so its level can be followed
    // while the page redraws and after it has been closed.
    BuildingItemData& item = *row->BuildingItemData;
    ASSERT_EQ(item.Level(), 0);
    const int total = page->TotalProgress;

    // The finger goes down and stays: one level at once, the next after 0.35 s, then every 0.15 s.
    Platform::Input* input = game.game().FindService<Platform::Input>();
    // The press and the release use the same point, taken once while the row is in place.
    const glm::vec2 at = Platform::RectOf(row->Button_LevelUp)->ScreenCentre();
    const double before = game.data().Money();
    // The item's price is noted together with the balance before the finger goes down, since the
    // purchase moves the item on to its next level.
    const int firstPrice = item.CurPrice();
    input->BeginFrame();
    input->PressPointer(at);
    game.Frame();
    EXPECT_EQ(item.Level(), 1);
    EXPECT_DOUBLE_EQ(game.data().Money(), before - firstPrice);
    // The times add up from the press: at 0.30 s the first repeat at 0.35 s is still to come, at
    // 0.40 s it has passed, and at 0.55 s the next one, due at 0.50 s, has passed too. That gives
    // levels 1, 2 and 3. The checks lie between the repeats, so a frame more or less does not
    // upset them.
    Hold(0.30);
    EXPECT_EQ(item.Level(), 1);
    Hold(0.10);
    EXPECT_EQ(item.Level(), 2);
    Hold(0.15);
    EXPECT_EQ(item.Level(), 3);
    // At 0.15 s a step, a second leaves room for about six more levels, and the check is that the
    // level ends at the maximum.
    Hold(1.0);
    EXPECT_EQ(item.Level(), item.MaxLevel()) << "the repeat stops at the maximum";
    input->BeginFrame();
    // The release gets a frame of its own, so that the game sees the finger go up.
    input->ReleasePointer(at);
    game.Frame();
    EXPECT_TRUE(row->Obj_ItemIsUp->activeSelf());
    EXPECT_FALSE(row->Button_LevelUp->activeSelf());
    EXPECT_EQ(page->CurProgress, static_cast<float>(item.MaxLevel()));
    // A third of the rank's item levels pays money once.
    if (item.MaxLevel() >= total / 3) {
        ASSERT_FALSE(listener->rewards.empty());
        EXPECT_EQ(listener->rewards.front().first, 2);
        // The reward lists are indexed by the building's level itself, so level 1 reads entry 1.
        // Capacity is read differently, with level 1 at entry 0.
        EXPECT_EQ(listener->rewards.front().second, Record("喂食区").Reward2[1])
            << "the first marker pays its own money";
    }
    // Reopening recomputes the bar from the stored levels and pays nothing more.
    const size_t paid = listener->rewards.size();
    page->close();
    Frames(1.0);
    // Opening again makes a page with new rows, so page and row from before are left alone and the
    // new page is asked for.
    Open("喂食区");
    ASSERT_NE(Panel<Page_LevelUp>(), nullptr);
    EXPECT_EQ(Panel<Page_LevelUp>()->CurProgress, static_cast<float>(item.MaxLevel()));
    EXPECT_EQ(listener->rewards.size(), paid);
}

TEST_F(BuildingPanelsTest, MilestonesPayMoneyAtEachThirdAndDiamondsAtCompletionOnce) {
    Built("喂食区");
    Open("喂食区");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    const BuildingData& record = Record("喂食区");
    // Money for the first and second third, diamonds for completion, each with the amount the
    // record gives for level 1.
    const std::pair<int, int> third{2, record.Reward2[1]}, twoThirds{2, record.Reward3[1]},
        done{1, record.Reward[1]};
    ASSERT_GT(record.Reward2[1], 100) << "a milestone pays minutes of income, not a token";
    struct Case {
        int total;
        std::vector<std::pair<int, int>> paid; // kind and amount sent after each marker
    };
    // With a total of 3 each step reaches a marker, and with 6 every second step does. With 2
    // there are only two steps, and they pay the first third and the completion, with no separate
    // payment for two thirds.
    for (const Case& c :
         {Case{3, {third, twoThirds, done}}, Case{2, {third, done}}, Case{6, {third, twoThirds, done}}}) {
        listener->rewards.clear();
        // The totals are set on the page directly, so small and uneven ranks can be tried without
        // content that has exactly that many item levels.
        page->TotalProgress = c.total;
        page->CurProgress = 0;
        for (int i = 0; i < c.total; ++i)
            page->OnItemLevelUp();
        EXPECT_EQ(listener->rewards, c.paid) << "total " << c.total;
    }
}

TEST_F(BuildingPanelsTest, ARankFiveBuildingShowsTheMilestonesAndNoRankUp) {
    Built("休息处", 5);
    Open("休息处");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pageState, PageState::NoUp);
    EXPECT_TRUE(page->Transform_RankNoUp->activeSelf());
    EXPECT_FALSE(page->Transform_RankCanUp->activeSelf());
    EXPECT_FALSE(page->Transform_CanUpWaitTime->activeSelf());
    EXPECT_EQ(page->Text_Line_RankNow->text, "Rank 5");
}

TEST_F(BuildingPanelsTest, TheItemsCompleteTheRankWhichRanksUpAndFinishesWithDiamonds) {
    Built("喂食区");
    MaxRankItems("休息处");
    game.data().SetMoney(5000);
    Open("休息处");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    // The items of the rank are at their top level, so the page opens with the rank-up on offer
    // instead of the items' progress.
    EXPECT_EQ(page->pageState, PageState::CanUp);
    const double price = Record("休息处").CurPrice();
    Press("Page_LevelUp/down/Body/Inner/Equip/RankBox/Transform_RankCanUp/Btn_RankCanUp");
    EXPECT_TRUE(Record("休息处").InBuilding());
    EXPECT_DOUBLE_EQ(game.data().Money(), 5000 - price);
    EXPECT_TRUE(page->Transform_CanUpWaitTime->activeSelf());
    Frames(0.5);
    // The cost is worked out from the time left at this moment and has to match the label. Both go
    // by started minutes, so the 0.5 s already gone does not make them differ.
    const int cost = Util::Instance()->Second2Diamond(Record("休息处").RemainingTime());
    EXPECT_EQ(page->Text_CanUpCostDiamon->text, std::to_string(cost));
    Press("Page_LevelUp/down/Body/Inner/Equip/RankBox/Transform_RankCanUp/Transform_CanUpWaitTime/"
          "Btn_RankCanUpWaitTime");
    EXPECT_EQ(Record("休息处").Level(), 2);
    EXPECT_DOUBLE_EQ(game.data().Diamond(), 20 - cost);
    EXPECT_EQ(page->Text_Line_RankNow->text, "Rank 2");
}

TEST_F(BuildingPanelsTest, TheRankUpDescriptionIsShownOnceBeforeAndDuringTheCountdown) {
    Built("喂食区");
    MaxRankItems("休息处");
    game.data().SetMoney(5000);
    Open("休息处");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pageState, PageState::CanUp);
    // activeInHierarchy is also false when a parent is hidden, so these checks tell what the
    // player can see, whichever object the page switches off. Of the two texts, just one may be
    // visible at a time.
    EXPECT_TRUE(page->Image_LongDes->activeInHierarchy()) << "the bubble beside the button says it";
    EXPECT_FALSE(page->Text_CanUpImproveShort->gameObject()->activeInHierarchy());
    EXPECT_FALSE(page->Text_CanUpImproveLong->text.empty());
    Press("Page_LevelUp/down/Body/Inner/Equip/RankBox/Transform_RankCanUp/Btn_RankCanUp");
    ASSERT_TRUE(page->Transform_CanUpWaitTime->activeSelf());
    EXPECT_FALSE(page->Image_LongDes->activeInHierarchy()) << "the countdown bar took the bubble's place";
    EXPECT_TRUE(page->Text_CanUpImproveShort->gameObject()->activeInHierarchy());
    page->UpdateInfo(0); // a refresh while the countdown runs keeps the one line
    EXPECT_FALSE(page->Image_LongDes->activeInHierarchy());
    EXPECT_TRUE(page->Text_CanUpImproveShort->gameObject()->activeInHierarchy());
}

TEST_F(BuildingPanelsTest, StaffRowsShowOnlyTheSkillsThatChangeLabelledAndStackedFromTheTop) {
    Built("喂食区");
    // Enough for both staff levels bought below; the 20 from the set-up are not relied on here.
    game.data().SetDiamond(500);
    Open("休息处");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    Press("Page_LevelUp/down/Toggle_Staff");
    const std::vector<Page_LevelUp_Staff*>& rows = page->StaffList;
    // There is a row for each kind of skill, in a fixed order: profit, speed, build time,
    // capacity. Rows without use are hidden but stay in the list, so the indices below hold for
    // other buildings as well.
    ASSERT_EQ(rows.size(), 4u);
    // A rest-area attendant raises profit, speed and build time; its capacity is 0 at every level.
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[2]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[3]->gameObject()->activeSelf()) << "a skill that never changes is not a row";
    EXPECT_EQ(rows[0]->Text_StaffSkillName->text, "Profit");
    // The text reads as the present value, an arrow and the next level's value. Once the next
    // level adds nothing, only the present value is left.
    EXPECT_EQ(rows[0]->Text_StaffImprove->text, "0% → +10%");
    EXPECT_EQ(rows[2]->Text_StaffImprove->text, "0% → -4%");
    EXPECT_EQ(rows[0]->Text_StaffLockPercent->text, "Tier 1");
    EXPECT_EQ(rows[1]->Text_StaffLockPercent->text, "Tier 2") << "speed works from the second level";
    Press("Page_LevelUp/down/Body/Inner/Staff/Btn_StaffLevelUp");
    ASSERT_EQ(page->_staffData->Level(), 1);
    EXPECT_EQ(rows[0]->Text_StaffImprove->text, "+10%") << "no arrow where the next level adds nothing";
    EXPECT_FALSE(rows[0]->Transform_Lock->activeSelf());
    // Speed starts at the second level, so at level 1 it still stands at 0% with +10% to come, and
    // at level 2 it reads +10% with +15% to come.
    EXPECT_EQ(rows[1]->Text_StaffImprove->text, "0% → +10%");
    EXPECT_TRUE(rows[1]->Transform_Lock->activeSelf()) << "still locked at level 1";
    Press("Page_LevelUp/down/Body/Inner/Staff/Btn_StaffLevelUp");
    ASSERT_EQ(page->_staffData->Level(), 2);
    EXPECT_EQ(rows[1]->Text_StaffImprove->text, "+10% → +15%");
    EXPECT_FALSE(rows[1]->Transform_Lock->activeSelf());
    Press("Page_LevelUp/down/Btn_Close");
    Frames(1.0);

    TapInWorld("金库");
    auto* vault = Panel<Page_Treasury>();
    ASSERT_NE(vault, nullptr);
    Press("Page_Treasury/down/Toggle_Staff");
    const std::vector<Page_LevelUp_Staff*>& vaultRows = vault->StaffList;
    ASSERT_EQ(vaultRows.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(vaultRows[i]->gameObject()->activeSelf()) << "row " << i;
    ASSERT_TRUE(vaultRows[3]->gameObject()->activeSelf());
    EXPECT_EQ(vaultRows[3]->Text_StaffSkillName->text, "Capacity");
    // The first row is hidden here, but its SlotY still tells where the first slot is, and the
    // capacity row has to stand there.
    EXPECT_FLOAT_EQ(Platform::RectOf(vaultRows[3]->gameObject())->anchoredPosition().y, vaultRows[0]->SlotY)
        << "the one row moves up to the first slot";
}

TEST_F(BuildingPanelsTest, TheVaultIsUpgradedAndItsStaffHired) {
    Built("喂食区");
    TapInWorld("金库");
    auto* page = Panel<Page_Treasury>();
    ASSERT_NE(page, nullptr) << "the tap on the vault opened its sheet";
    EXPECT_EQ(page->TreasuryState, TreasuryState::CanUp);
    const double price = Record("金库").CurPrice();
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Btn_RankCanUp");
    EXPECT_TRUE(Record("金库").InBuilding());
    EXPECT_DOUBLE_EQ(game.data().Money(), 5000 - price);
    Frames(0.2);
    const int cost = Util::Instance()->Second2Diamond(Record("金库").RemainingTime());
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Transform_CanUpWaitTime/"
          "Btn_RankCanUpWaitTime");
    EXPECT_EQ(Record("金库").Level(), 2);
    EXPECT_DOUBLE_EQ(game.data().Diamond(), 20 - cost);
    // Capacity counts from 0, so entry 1 is what level 2 holds.
    EXPECT_EQ(page->Text_NowCap->text, UtilExtension::double2String(Record("金库").Capacity[1]));

    Press("Page_Treasury/down/Toggle_Staff");
    StaffData* staff = page->_staffData;
    ASSERT_NE(staff, nullptr);
    // The vault's finish-now has already been paid, so the balance is read anew and the check
    // below sees the staff's price alone.
    const double diamonds = game.data().Diamond();
    const int staffPrice = staff->CurPrice();
    Press("Page_Treasury/down/Body/Staff/Btn_StaffLevelUp");
    EXPECT_EQ(staff->Level(), 1);
    EXPECT_DOUBLE_EQ(game.data().Diamond(), diamonds - staffPrice);
    EXPECT_EQ(page->Text_StaffLevel->text, "LV.1");
}

TEST_F(BuildingPanelsTest, APriceBeyondTheVaultTakesThePlayerToTheVault) {
    // These are set as built and the hurdle building 跨栏 is left locked, so that its unlock dialog
    // can be opened.
    for (const char* id : {"喂食区", "体检处", "绕桩"})
        Built(id);
    game.data().SetMoney(100);
    // Opened through PanelFlow directly, so the flight seen later is the one to the vault and not
    // one that brought up this dialog.
    PanelFlow::OpenBuildingPanel("Page_UnLockBuilding", &Building("跨栏"), "");
    Frames(1.5);
    ASSERT_NE(Panel<Page_UnLockBuilding>(), nullptr);
    // The case depends on this. With 100 money the price is out of reach either way, and only a
    // price above the capacity sends the player to the vault.
    ASSERT_GT(Record("跨栏").CurPrice(), game.data().CurCapacity());
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    EXPECT_TRUE(Tipped("金库不够大"));
    EXPECT_FALSE(Record("跨栏").InBuilding());
    EXPECT_DOUBLE_EQ(game.data().Money(), 100);
    Frames(6.0);
    // The unlock dialog has to give way, so that the vault's sheet does not open on top of it.
    EXPECT_EQ(Panel<Page_UnLockBuilding>(), nullptr);
    auto* vault = Panel<Page_Treasury>();
    ASSERT_NE(vault, nullptr) << "the vault sheet opened when the camera arrived";
    EXPECT_TRUE(GameEntry::Camera()->Remembers(vault->Data()->guid));

    // Within the vault's capacity the shortage is only a tip.
    game.data().SetMoney(10);
    vault->close();
    Frames(1.0);
    Open("体检处");
    ASSERT_NE(Panel<Page_LevelUp>(), nullptr);
    // The row is asked directly, without the pointer. The page has to stay open this time, because
    // saving up is enough and the vault need not grow.
    Panel<Page_LevelUp>()->ItemList.front()->LevelUp();
    EXPECT_TRUE(Tipped("金钱不足"));
    EXPECT_NE(Panel<Page_LevelUp>(), nullptr);
}

TEST_F(BuildingPanelsTest, TheBusyBuilderShowsTheQueueFullDialogWhichFinishesTheJob) {
    Built("喂食区");
    game.data().SetMoney(6000);
    Open("体检处");
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    ASSERT_TRUE(Record("体检处").InBuilding());
    // Closing the dialog does not stop the construction, which goes on holding the builder.
    Press("Page_UnLockBuilding/Main/Btn_Close");
    Frames(1.0);
    // Taken after the first construction has been paid for, so any further change would come from
    // the refused upgrade.
    const double money = game.data().Money();

    Open("金库");
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Btn_RankCanUp");
    EXPECT_FALSE(Record("金库").InBuilding()) << "the builder is busy";
    EXPECT_DOUBLE_EQ(game.data().Money(), money);
    Frames(1.5); // the dialog pops in
    auto* busy = Panel<Page_UnLockBuilding_QueueIsFull>();
    ASSERT_NE(busy, nullptr);
    // The dialog names the job that holds the builder, not the vault that was asked for.
    EXPECT_EQ(busy->Data()->buildingBase, &Building("体检处"));
    EXPECT_TRUE(busy->Text_BuildersBusy->gameObject()->activeSelf());
    EXPECT_FALSE(busy->Text_StudyerBusy->gameObject()->activeSelf());
    const int cost = busy->diamondAmount;
    EXPECT_EQ(cost, Util::Instance()->Second2Diamond(Record("体检处").RemainingTime()));
    Press("Page_UnLockBuilding_QueueIsFull/Main/Button_BuildingSkip");
    // Finishing from here completes the running job. The vault's upgrade is not started by it, and
    // the diamonds fall by the cost the dialog showed.
    EXPECT_EQ(Record("体检处").Level(), 1);
    EXPECT_DOUBLE_EQ(game.data().Diamond(), 20 - cost);
    Frames(1.0);
    EXPECT_EQ(Panel<Page_UnLockBuilding_QueueIsFull>(), nullptr);
}

TEST_F(BuildingPanelsTest, ATasksGoActionOpensThePanelWithTheTaskAndItsFlightsToken) {
    TaskData* task = game.data().GetTaskData(std::string_view("task_1")); // unlock the feeding area
    ASSERT_NE(task, nullptr);
    // Starts where a press on the task's go button would lead: the camera flies first and the
    // dialog opens on arrival, hence the six seconds.
    GameEntry::Task()->OnTaskGoAction(task);
    Frames(6.0);
    auto* dialog = Panel<Page_UnLockBuilding>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Building(), &Building("喂食区"));
    EXPECT_EQ(dialog->Data()->TaskData, task);
    // The dialog carries the token of the task manager's own flight, which ties it to the camera
    // position from before that flight.
    EXPECT_EQ(dialog->Data()->Guid, GameEntry::Task()->CameraGuid());
}

TEST_F(BuildingPanelsTest, BusyResearchersShowTheQueueFullDialogForTheResearch) {
    game.data().SetMoney(100000);
    StudyManager* research = GameEntry::Study();
    std::vector<StudyItemData*> startable;
    // Two items whose dependencies are met and which are not yet studied: the first takes the
    // researcher, the second has to be turned away because of that and not for a missing
    // dependency.
    for (StudyItemData& item : game.data().GetAllStudyItemData())
        if (item.BoolEnoughDependy() && !item.IsStudied()) startable.push_back(&item);
    ASSERT_GE(startable.size(), 2u);
    ASSERT_TRUE(research->DoStudy(startable[0]));
    EXPECT_FALSE(research->DoStudy(startable[1]));
    Frames(0.5);
    auto* busy = Panel<Page_UnLockBuilding_QueueIsFull>();
    ASSERT_NE(busy, nullptr);
    ASSERT_NE(busy->Data()->StudyItemData, nullptr);
    // As with the builder, the dialog shows the research under way and not the one just refused.
    EXPECT_EQ(busy->Data()->StudyItemData->ID, startable[0]->ID);
    EXPECT_TRUE(busy->Text_StudyerBusy->gameObject()->activeSelf());
}

} // namespace

// A countdown whose construction has ended never runs its completion again: the unlock dialog
// left open through the whole construction closes at its end, and a finish-now press that comes
// too late buys nothing (it used to raise the feeding area to level 2 for one diamond).
TEST_F(BuildingPanelsTest, AnUnlockCountdownThatRanOutWithTheDialogOpenBuysNoFreeLevel) {
    ScriptRunner* script = RunScript("open-panel 喂食区\nwait 4\npress Button_BuildingUnLock\nwait 1\n");
    ASSERT_FALSE(script->failed()) << script->error();
    ASSERT_TRUE(Record("喂食区").InBuilding());
    const int length = Record("喂食区").CurBuildTime();
    auto* dialog = Panel<Page_UnLockBuilding>();
    ASSERT_NE(dialog, nullptr);
    // The script has already let a second of the construction pass, so running its full length
    // from here goes safely beyond the end.
    Frames(length);
    EXPECT_EQ(Record("喂食区").Level(), 1);
    EXPECT_FALSE(Record("喂食区").InBuilding());
    Frames(1.0);
    EXPECT_EQ(Panel<Page_UnLockBuilding>(), nullptr) << "the dialog switched to its finished state";
    // The fallback is true, so this passes only if the end of the construction has stored false. A
    // key that was never written would fail.
    EXPECT_FALSE(Progress::GetBool(Building("喂食区").gameObject()->name + "BuildingState", true));

    Building("喂食区").CompleteByDiamond(1); // a stale finish-now, wherever it comes from
    EXPECT_EQ(Record("喂食区").Level(), 1);
    EXPECT_DOUBLE_EQ(game.data().Diamond(), 20);
}

// The finish-now press comes in the 0.05 s between the tap and the purchase, just as the
// construction's time runs out on its own.
TEST_F(BuildingPanelsTest, AFinishNowRacingTheEndOfTheConstructionPaysNothing) {
    Open("喂食区");
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    ASSERT_TRUE(Record("喂食区").InBuilding());
    Frames(0.5);
    // With a construction of 30 s, 0.5 s have run and 29.49 s are skipped, which leaves about 0.01
    // s. That is less than a frame, so the countdown ends before the purchase that follows the
    // press by 0.05 s.
    game.clock().Skip(Record("喂食区").CurBuildTime() - 0.51);
    Panel<Page_UnLockBuilding>()->BuildingSkip();
    Frames(1.0);
    EXPECT_EQ(Record("喂食区").Level(), 1);
    EXPECT_DOUBLE_EQ(game.data().Diamond(), 20) << "the world's countdown finished it first";
}

// The rank-up and vault sheets leave their countdown when the construction ends elsewhere (the
// marker's finish-now over the building) and show the next rank.
TEST_F(BuildingPanelsTest, RankUpAndVaultSheetsShowTheNewLevelWhenTheConstructionEndsElsewhere) {
    Built("喂食区");
    MaxRankItems("休息处");
    Open("休息处");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    Press("Page_LevelUp/down/Body/Inner/Equip/RankBox/Transform_RankCanUp/Btn_RankCanUp");
    ASSERT_TRUE(page->Transform_CanUpWaitTime->activeSelf());
    Frames(0.5);
    // Called on the building itself, so the open page gets no press of its own and has to notice
    // the end by its own updates.
    Building("休息处").CompleteByDiamond(1);
    Frames(0.5);
    EXPECT_EQ(Record("休息处").Level(), 2);
    EXPECT_FALSE(page->Transform_CanUpWaitTime->activeInHierarchy());
    EXPECT_EQ(page->Text_Line_RankNow->text, "Rank 2");
    // Read after the construction was finished, so the next check covers only what the page's
    // stale finish-now might charge.
    const double diamonds = game.data().Diamond();
    page->Btn_FinishNow();
    EXPECT_EQ(Record("休息处").Level(), 2) << "no second rank from the finished countdown";
    EXPECT_DOUBLE_EQ(game.data().Diamond(), diamonds);
    page->close();
    Frames(1.0);

    // Set again because the vault's upgrade has to be affordable, and the rank-up before it has
    // used up money.
    game.data().SetMoney(100000);
    Open("金库");
    auto* vault = Panel<Page_Treasury>();
    ASSERT_NE(vault, nullptr);
    ASSERT_EQ(vault->TreasuryState, TreasuryState::CanUp);
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Btn_RankCanUp");
    ASSERT_TRUE(Record("金库").InBuilding());
    Frames(0.5);
    Building("金库").CompleteByDiamond(1);
    Frames(0.5);
    EXPECT_EQ(Record("金库").Level(), 2);
    EXPECT_FALSE(vault->Transform_CanUpWaitTime->activeInHierarchy());
    EXPECT_NE(vault->TreasuryState, TreasuryState::Uping);
    // Whether a further upgrade is on offer depends on the content and the progress, so the button
    // is checked only in that state. What must hold in either case is that the countdown state is
    // over.
    if (vault->TreasuryState == TreasuryState::CanUp) {
        EXPECT_TRUE(vault->Btn_RankCanUp->activeInHierarchy()) << "the next upgrade is offered";
    }
    // The same late press on the vault's sheet: the level has to stay at 2.
    vault->Btn_FinishNow();
    EXPECT_EQ(Record("金库").Level(), 2);
}

TEST_F(BuildingPanelsTest, TheQueueFullDialogClosesWhenItsJobEndsElsewhere) {
    Built("喂食区");
    game.data().SetMoney(100000);
    Open("体检处");
    Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
    Press("Page_UnLockBuilding/Main/Btn_Close");
    Frames(1.0);
    Open("金库");
    Press("Page_Treasury/down/Body/Equip/DownShow/Transform_RankCanUp/Btn_RankCanUp");
    Frames(1.5);
    auto* busy = Panel<Page_UnLockBuilding_QueueIsFull>();
    ASSERT_NE(busy, nullptr);
    // The job ends without the dialog's own button, and the dialog has to close by itself within
    // the second that follows.
    Building("体检处").CompleteByDiamond(1);
    Frames(1.0);
    EXPECT_EQ(Panel<Page_UnLockBuilding_QueueIsFull>(), nullptr);
    EXPECT_EQ(Record("体检处").Level(), 1);
}

TEST_F(BuildingPanelsTest, TheVaultSheetShowsTheNextLevelsCapacityAtLevelsTenAndEleven) {
    for (int level : {10, 11}) {
        Built("金库", level);
        Open("金库");
        auto* vault = Panel<Page_Treasury>();
        ASSERT_NE(vault, nullptr);
        // Counting from 0, the entry at the present level's number belongs to the next level: at
        // level 10, entry 10 is the capacity of level 11.
        EXPECT_EQ(vault->Text_NextCapacityNum->text,
                  UtilExtension::double2String(Record("金库").Capacity[static_cast<size_t>(level)]));
        EXPECT_NE(vault->Text_NextCapacityNum->text, vault->Text_NowCap->text) << "level " << level;
        vault->close();
        // The closed sheet needs time to go before the next turn opens it again, since a sheet
        // that is already open would still show the earlier level.
        Frames(1.0);
    }
}

// A desk item's purchase refreshes the building (new desks), which rebuilt the rows and counted
// the purchase once in the recount and again after it: thresholds were stepped over and the
// front hall's rank 2 paid part of its milestones.
TEST_F(BuildingPanelsTest, EveryItemLevelOfTheFrontHallsRankTwoCountsOnceTowardsTheMilestones) {
    Built("前厅", 2);
    // SetMoney is not held to the vault's capacity, so one large sum pays for the whole rank.
    game.data().SetMoney(1e9);
    Open("前厅");
    auto* page = Panel<Page_LevelUp>();
    ASSERT_NE(page, nullptr);
    // Read once before buying, so the loop makes exactly as many purchases as the rank has item
    // levels, even if the page recounts along the way.
    const int total = page->TotalProgress;
    ASSERT_GT(total, 0);
    bool boughtDesk = false;
    for (int bought = 0; bought < total; ++bought) {
        Page_LevelUp_Item* row = nullptr;
        // The row is looked up afresh on each turn, because a purchase may rebuild the rows and
        // leave an earlier pointer stale. The last row that is not yet at its maximum is taken.
        for (Page_LevelUp_Item* r : page->ItemList)
            if (!r->BuildingItemData->IsMaxLevel()) row = r;
        ASSERT_NE(row, nullptr);
        // The type is read before the purchase for the same reason: afterwards this row may no
        // longer exist. Type 6 is the desk item.
        boughtDesk = boughtDesk || row->BuildingItemData->Type == 6;
        row->LevelUp();
        // Checked after each purchase and not just at the end, so a level counted twice is caught
        // at the very item that caused it.
        EXPECT_EQ(page->CurProgress, static_cast<float>(bought + 1));
    }
    EXPECT_TRUE(boughtDesk) << "the rank has a desk item";
    const BuildingData& hall = Record("前厅");
    // The hall is at rank 2, so entry 2 of each reward list applies. Comparing the whole list also
    // shows that nothing was paid twice or out of order.
    EXPECT_EQ(listener->rewards, (std::vector<std::pair<int, int>>{
                                     {2, hall.Reward2[2]}, {2, hall.Reward3[2]}, {1, hall.Reward[2]}}))
        << "two thirds in money and the completion in diamonds";
}
