// Research on the wall clock: slots, completion across restarts, one completion per frame,
// finishing with diamonds and the stored running list.
#include "progression/StudyManager.h"
#include "TestGame.h"
#include "core/Format.h"
#include "core/PanelRequests.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

constexpr const char* kHallBonus = "前厅收益增加"; // 120 s, +30 % revenue of the front hall
// The second research, for tests that need two at once.
constexpr const char* kRestBonus = "休息处收益增加";

class StudyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
    }
    StudyManager& study() { return *GameEntry::Study(); }
    // The lookup is dereferenced unchecked, so the id has to exist in the game's data. It is made
    // anew on each call, which lets tests go on using Item after a restart.
    StudyItemData& Item(const char* id) { return *game.data().GetStudyItemData(std::string_view(id)); }
    StudyItemState State(const char* id) { return study().GetStudyItemState(Item(id)); }
    TestGame game;
};

TEST_F(StudyManagerTest, StartingTakesTheOnlyResearcherAndASecondStartIsRefused) {
    ASSERT_EQ(State(kHallBonus), StudyItemState::CanStudy);
    ASSERT_TRUE(study().DoStudy(&Item(kHallBonus)));
    EXPECT_EQ(State(kHallBonus), StudyItemState::Studying);
    EXPECT_TRUE(game.store().HasKey("StudyData"));
    EXPECT_EQ(study().StudyingItemList().size(), 1u);
    EXPECT_TRUE(static_cast<bool>(Item(kHallBonus).OnComplete))
        << "the shared record completes through the manager";

    // The default single researcher is busy, so the start fails, the item stays open for study,
    // and a panel is requested whose detail names the running research.
    EXPECT_FALSE(study().DoStudy(&Item(kRestBonus)));
    EXPECT_EQ(State(kRestBonus), StudyItemState::CanStudy);
    ASSERT_EQ(PanelRequests()->Count("Page_UnLockBuilding_QueueIsFull"), 1);
    EXPECT_EQ(PanelRequests()->requests.back().detail, kHallBonus)
        << "offered with the soonest-ending research";
}

TEST_F(StudyManagerTest, ARunningOrFinishedItemIsNotStartedAgain) {
    // With three researchers a slot is free, so the refusals below can only come from the state of
    // the item itself.
    game.store().SetInt("ResearcherNum", 3);
    ASSERT_TRUE(study().DoStudy(&Item(kHallBonus)));
    EXPECT_FALSE(study().DoStudy(&Item(kHallBonus)));
    EXPECT_EQ(study().StudyingItemList().size(), 1u);
    // A cost of 0 ends the research at once without touching the diamonds.
    study().CompleteByDiamond(&Item(kHallBonus), 0);
    EXPECT_FALSE(study().DoStudy(&Item(kHallBonus)));
    EXPECT_TRUE(study().StudyingItemList().empty());
}

TEST_F(StudyManagerTest, ResearchFinishesOnTheWallClockAndGrantsItsBonusOnce) {
    const int before = game.data().GetBuildingData(BuildingID::前厅)->RevenueBuffByStudy();
    study().DoStudy(&Item(kHallBonus));
    const int duration = Item(kHallBonus).RemainingTime();
    // Stops at 118 of 120 s, still running; the 3 s further down bring it to 121 s, which covers
    // the extra second a research takes.
    game.Run(duration - 2);
    EXPECT_EQ(State(kHallBonus), StudyItemState::Studying);
    game.Run(3);
    EXPECT_EQ(State(kHallBonus), StudyItemState::OverStudy);
    EXPECT_TRUE(study().StudyingItemList().empty());
    EXPECT_EQ(game.data().GetBuildingData(BuildingID::前厅)->RevenueBuffByStudy(), before + 30);
    // The manager may be told of the same completion twice, so the bonus has to depend on the item
    // not being finished yet. A second grant would show as before + 60.
    study().OnBuildComplete(&Item(kHallBonus)); // a second completion grants nothing
    EXPECT_EQ(game.data().GetBuildingData(BuildingID::前厅)->RevenueBuffByStudy(), before + 30);
}

TEST_F(StudyManagerTest, ResearchStartedBeforeClosingCompletesAfterARestart) {
    study().DoStudy(&Item(kHallBonus));
    game.Close();
    game.Away(600);
    game.Open();
    // Opening only restores the list. The overdue item is completed by the first frame, so it is
    // still counted here.
    EXPECT_EQ(study().StudyingItemList().size(), 1u) << "restored from the store";
    game.Frame();
    EXPECT_EQ(State(kHallBonus), StudyItemState::OverStudy);
    EXPECT_TRUE(study().StudyingItemList().empty());
    game.Close();
    // A second restart shows that the finished item was also taken out of the stored list, not
    // just out of memory.
    game.Open();
    EXPECT_TRUE(study().StudyingItemList().empty()) << "the completion was stored";
}

TEST_F(StudyManagerTest, ARestartBeforeTheEndKeepsCountingFromTheStart) {
    study().DoStudy(&Item(kHallBonus));
    const int duration = Item(kHallBonus).RemainingTime();
    game.Close();
    game.Away(50);
    game.Open();
    // The end lies 121 s after the start, so after 50 s away 71 s remain. Running 69 s reaches 119
    // s, still studying, and 2 s more reach the end.
    EXPECT_EQ(Item(kHallBonus).RemainingTime(), duration - 50 + 1) << "the extra second of the research";
    game.Run(duration - 50 - 1);
    EXPECT_EQ(State(kHallBonus), StudyItemState::Studying);
    game.Run(2);
    EXPECT_EQ(State(kHallBonus), StudyItemState::OverStudy);
}

TEST_F(StudyManagerTest, TwoDueItemsCompleteOnConsecutiveFramesInStartOrder) {
    game.store().SetInt("ResearcherNum", 2);
    // Started in this order on purpose: after an hour both are long due, and only the start order
    // decides which one the first frame completes.
    ASSERT_TRUE(study().DoStudy(&Item(kRestBonus)));
    ASSERT_TRUE(study().DoStudy(&Item(kHallBonus)));
    game.Close();
    game.Away(3600);
    game.Open();
    game.Frame();
    EXPECT_EQ(State(kRestBonus), StudyItemState::OverStudy);
    EXPECT_EQ(State(kHallBonus), StudyItemState::Studying);
    game.Frame();
    EXPECT_EQ(State(kHallBonus), StudyItemState::OverStudy);
}

TEST_F(StudyManagerTest, FinishingWithDiamondsCompletesAtOnce) {
    game.data().SetDiamond(10);
    study().DoStudy(&Item(kHallBonus));
    EXPECT_TRUE(study().CanStudyFinishNow());
    const int cost = Second2Diamond(Item(kHallBonus).RemainingTime());
    // Right after the start the extra second would make this 121, so the value is capped at 120.
    // Without the cap the price would be three started minutes.
    EXPECT_EQ(Item(kHallBonus).RemainingTime(), 120) << "never more than the research's length";
    EXPECT_EQ(cost, 2) << "120 s are two started minutes";
    study().CompleteByDiamond(&Item(kHallBonus), cost);
    EXPECT_EQ(game.data().Diamond(), 10 - cost);
    EXPECT_EQ(State(kHallBonus), StudyItemState::OverStudy);
    EXPECT_TRUE(study().StudyingItemList().empty());
    EXPECT_FALSE(study().CanStudyFinishNow());

    // The item is already finished, so the call must leave the 8 remaining diamonds alone.
    study().CompleteByDiamond(&Item(kHallBonus), cost); // a panel's late press
    EXPECT_EQ(game.data().Diamond(), 10 - cost) << "an ended research is not paid for again";
}

TEST_F(StudyManagerTest, QueriesOverPagesAndTheRunningList) {
    // With nothing running, one query returns null and the other an empty optional, so callers
    // have to check before using either.
    EXPECT_EQ(study().GetMinTimerWorkdingStudy(), nullptr);
    EXPECT_FALSE(study().GetTimerWorkdingStudy().has_value());
    study().DoStudy(&Item(kHallBonus));
    ASSERT_NE(study().GetMinTimerWorkdingStudy(), nullptr);
    EXPECT_EQ(study().GetMinTimerWorkdingStudy()->ID, kHallBonus);
    ASSERT_TRUE(study().GetTimerWorkdingStudy().has_value());
    EXPECT_EQ(study().GetTimerWorkdingStudy()->size(), 1u);

    const StudyUIData* page = nullptr;
    // Finds the page that holds the item by their shared StudyID.
    for (const StudyUIData& p : game.data().GetAllStudyUIData())
        if (p.StudyID == Item(kHallBonus).StudyID) page = &p;
    ASSERT_NE(page, nullptr);
    const auto items = study().GetStudyItemDatasList(*page);
    EXPECT_EQ(study().StudyItemNum(*page), static_cast<int>(items.size()));
    EXPECT_EQ(study().CurOverStudyItemNum(*page), 0);
    study().CompleteByDiamond(&Item(kHallBonus), 0);
    // Only finished items are counted, so the number moves from 0 to 1 once the research
    // completes, while the total above includes unfinished ones.
    EXPECT_EQ(study().CurOverStudyItemNum(*page), 1);
}

TEST_F(StudyManagerTest, CanStudyNeedsMoneyForSomeOpenItem) {
    game.data().SetMoney(0);
    EXPECT_FALSE(study().CanStudy());
    // Enough for at least one item that is open for study; having money for a single one is
    // sufficient.
    game.data().SetMoney(560);
    EXPECT_TRUE(study().CanStudy());
}

TEST(StudyManagerRestoreTest, ADamagedRunningListIsReportedAndDropped) {
    TestGame game;
    game.SeedFinishedTutorial();
    // The JSON breaks off inside the first entry. It is stored before Open because the list is
    // read there, and the log capture also has to exist by then to see the error.
    game.store().SetString("StudyData", "{\"Data\": [ {\"ID\": 5");
    Platform::LogCapture log;
    game.Open();
    EXPECT_TRUE(GameEntry::Study()->StudyingItemList().empty());
    EXPECT_GE(log.Count(Platform::LogLevel::Error), 1);
    // Frames have to go on running with the list that was dropped.
    game.Run(1);
}

TEST(StudyManagerRestoreTest, AnUnknownStoredResearchIsSkipped) {
    TestGame game;
    game.SeedFinishedTutorial();
    // This JSON is well formed, but its ID matches no research in the data. The entry is left out
    // and the error names the ID.
    game.store().SetString("StudyData", "{\"Data\": [{\"ID\": \"没有这个研究\", \"BuildTime\": 1}]}");
    Platform::LogCapture log;
    game.Open();
    EXPECT_TRUE(GameEntry::Study()->StudyingItemList().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "没有这个研究"));
}

} // namespace
