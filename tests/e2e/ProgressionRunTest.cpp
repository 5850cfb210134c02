// Whole-game runs of the progression: a first launch through the tutorial into earning, and a
// later session that researches, claims a task and buys double income, checked through the
// run's report.
#include "TestGame.h"
#include "ads/AdsManager.h"
#include "harness/RunClock.h"
#include "harness/WorldReport.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

TEST(ProgressionRunTest, FirstLaunchFinishesTheTutorialAndTheCentreEarnsFromThen) {
    TestGame game;
    game.Open();
    // The three starting buildings are the world's to build on the first start; set them here.
    for (const char* id : {"前厅", "休息处", "金库"})
        game.store().SetInt(std::string("BuildingLv") + id, 1);
    game.Run(3.2);
    nlohmann::json report = BuildReport(game.world());
    EXPECT_EQ(report["tutorialComplete"], false) << "the guide leads the first minutes";
    EXPECT_EQ(report["revenueRunning"], false);
    ASSERT_GE(game.FollowTheGuide(), 0.0);
    game.Play(0.1);
    report = BuildReport(game.world());
    EXPECT_EQ(report["tutorialComplete"], true);
    EXPECT_EQ(report["inGame"], true);
    EXPECT_EQ(report["revenueRunning"], true);
    const double money = report["money"];
    game.Run(5.4);
    EXPECT_DOUBLE_EQ(BuildReport(game.world())["money"].get<double>(),
                     money + GameManager::RevenuePayment(game.data().AllBuildIncomeSpeed(), 1));
}

TEST(ProgressionRunTest, ASessionOfResearchTasksAndDoubleIncomeShowsInTheReport) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    StudyItemData* research = game.data().GetStudyItemData(std::string_view("前厅收益增加"));
    ASSERT_TRUE(GameEntry::Study()->DoStudy(research));
    GameEntry::Ads()->AddDoubleIncomeByAd();
    game.store().SetInt("BuildingLv喂食区", 1);
    ASSERT_TRUE(GameEntry::Task()->ClaimTask(game.data().GetTaskData(std::string_view("task_1"))));

    nlohmann::json report = BuildReport(game.world());
    ASSERT_EQ(report["research"]["running"].size(), 1u);
    EXPECT_EQ(report["research"]["running"][0]["id"], "前厅收益增加");
    EXPECT_EQ(report["research"]["running"][0]["durationSeconds"], 120);
    EXPECT_EQ(report["research"]["running"][0]["remainingSeconds"], 120);
    EXPECT_TRUE(report["constructions"].empty());
    EXPECT_EQ(report["tasks"]["claimed"], 1);
    EXPECT_EQ(report["tasks"]["stage"], 1);
    EXPECT_EQ(report["doubleIncome"]["active"], true);
    EXPECT_EQ(report["doubleIncome"]["remainingSeconds"], 1800);
    EXPECT_EQ(report["buildingLevels"]["喂食区"], 1);

    game.Close();
    game.Away(2 * 3600);
    game.Open();
    game.Frame();
    report = BuildReport(game.world());
    EXPECT_TRUE(report["research"]["running"].empty());
    EXPECT_EQ(report["research"]["studied"], nlohmann::json::array({"前厅收益增加"}));
    EXPECT_EQ(report["doubleIncome"]["active"], false);
    game.Run(3.2);
    EXPECT_EQ(BuildReport(game.world())["panelRequests"],
              nlohmann::json::array({"Page_DataUI", "Page_Loading", "Page_LiXian"}))
        << "the HUD and loading screen at launch, then, away two hours, the offline dialog";
    EXPECT_EQ(BuildReport(game.world())["openPanels"], nlohmann::json::array({"Page_LiXian", "Page_DataUI"}))
        << "the panels on screen, the topmost first";
}

TEST(ProgressionRunTest, AFinishedRevenueResearchRaisesTheNextPayments) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    const double before = game.data().AllBuildIncomeSpeed();
    StudyItemData* research = game.data().GetStudyItemData(std::string_view("前厅收益增加"));
    ASSERT_TRUE(GameEntry::Study()->DoStudy(research));
    game.Run(research->RemainingTime() + 1);
    ASSERT_TRUE(research->IsStudied());
    const double after = game.data().AllBuildIncomeSpeed();
    EXPECT_GT(after, before);
    // Line up on a payment, then one more cycle pays the raised income.
    const double money = game.data().Money();
    double paidAt = money;
    for (int frames = 0; frames < 6 * 60 && paidAt == money; ++frames) {
        game.Frame();
        paidAt = game.data().Money();
    }
    game.Run(5.4);
    EXPECT_DOUBLE_EQ(game.data().Money(), paidAt + GameManager::RevenuePayment(after, 1));
}

} // namespace

namespace {

// Two headless runs on one store, both started by a machine clock that reads the same time: the
// second starts where the first one's simulated time ended (its research had 61 s left, not 121).
TEST(ProgressionRunTest, ASecondHeadlessRunStartsWhereTheFirstOneEnded) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    store->SetInt("GuideID新手引导", 1);
    for (const char* id : {"前厅", "休息处", "金库"})
        store->SetInt(std::string("BuildingLv") + id, 1);
    const double machineNow = Quillon::Testing::TestStartDate();
    auto run = [&](double seconds, const std::function<void()>& atStart) {
        WorldOptions options;
        options.paths.contentDir = QUILLON_CONTENT_DIR;
        options.store = store;
        options.clock = std::make_unique<Platform::SimulatedClock>(machineNow);
        GameWorld world(std::move(options));
        StartClockNoEarlierThanLastSeen(world);
        world.Start();
        world.game().RunFor(3.1, 0.1);
        if (atStart) atStart();
        world.game().RunFor(seconds, 0.1);
        nlohmann::json report = BuildReport(world);
        world.Leave();
        return report;
    };
    run(60, [] {
        StudyItemData* research = GameEntry::Data()->GetStudyItemData(std::string_view("前厅收益增加"));
        ASSERT_TRUE(GameEntry::Study()->DoStudy(research));
    });
    const nlohmann::json second = run(0, nullptr);
    ASSERT_EQ(second["research"]["running"].size(), 1u);
    // 61 s were left at the end of the first run; the second has run its 3 s loading screen.
    EXPECT_NEAR(second["research"]["running"][0]["remainingSeconds"].get<int>(), 61 - 3, 1);
}

} // namespace
