// The guide runner and its completing steps, in a whole game from the first launch.
#include "tutorial/GuideManager.h"
#include "PanelTestSupport.h"
#include "TestGame.h"
#include "core/EventManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "progression/GameManager.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/steps/CompleteGuide.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Runs whole games in which the guide manager loads a small behaviour tree registered under the
// name it looks for, then compares what the steps leave behind. TreeWith wraps one step's JSON in
// a Sequence and UseTree puts the result into the library of the opened game, so it has to come
// after Open and before the frames in which the manager loads the tree. The checks separate the
// stored completion flag, read through IsGuideClear, from the manager's own queue, read through
// IsInGuide, because a step can change one without the other. Whether the revenue loop runs
// depends on how the guide was completed.
std::string TreeWith(const std::string& step) {
    return R"({"name": "新手引导", "root": {"type": "Sequence", "children": [)" + step + "]}}";
}

// ASSERT_TRUE returns from this helper only: a refused tree is recorded as a failure, but the
// calling test carries on.
void UseTree(TestGame& game, const std::string& json) {
    ASSERT_TRUE(Platform::TreeLibrary::Of(game.game()).Add("新手引导", json));
}

TEST(GuideFirstLaunchTest, TheShippedTreeCompletesTheTutorialAndARestartKeepsProgress) {
    TestGame game;
    game.store().SetInt("BuildingLv前厅", 4); // left over from an unfinished game
    game.Open();
    EXPECT_EQ(game.store().GetInt("BuildingLv前厅"), 1)
        << "the unfinished game was wiped; the first start builds level 1";
    EXPECT_FALSE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    EXPECT_FALSE(GameEntry::GM()->RevenueRunning());
    // A negative result means the guide was not finished. ASSERT stops here because the checks
    // below depend on completion.
    ASSERT_GE(game.FollowTheGuide(), 0.0) << "a player who follows the pointer finishes the guide";
    game.Play(0.5);
    EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    EXPECT_EQ(game.store().GetInt("GuideID新手引导"), 1);
    EXPECT_EQ(game.store().GetInt("BoolCompleteAllXinShou"), 1);
    // Completion ends the guide but leaves the tree's name in place for the rest of this launch;
    // it is empty only after the restart below.
    EXPECT_EQ(GameEntry::Guide()->RunningTree(), "新手引导");
    EXPECT_FALSE(GameEntry::Guide()->IsInGuide());
    EXPECT_TRUE(GameEntry::GM()->RevenueRunning()) << "FinishAllGuide starts the revenue loop";

    // 1234 differs from the starting 2500, so a wipe at the next launch would show.
    game.data().SetMoney(1234);
    game.Close();
    game.Away(60);
    game.Open();
    EXPECT_EQ(game.data().Money(), 1234) << "progress survives the restart";
    EXPECT_TRUE(GameEntry::GM()->RevenueRunning()) << "the revenue loop starts at launch now";
    // Four seconds is longer than the 3.5 in which the other tests get their tree running, so an
    // empty name means never loaded rather than not loaded yet.
    game.Run(4);
    EXPECT_TRUE(GameEntry::Guide()->RunningTree().empty()) << "a finished tutorial is not loaded again";
}

TEST(GuideFirstLaunchTest, QuittingDuringTheTutorialStartsOverFromAnEmptyStore) {
    TestGame game;
    game.Open();
    // The step waits for an event that is never sent, which keeps the tutorial unfinished until
    // Close.
    UseTree(game, TreeWith(R"({"type": "CompleteGuide", "fields": {"CompleteByEvent": true}})"));
    game.Run(3.5);
    EXPECT_TRUE(GameEntry::Guide()->IsInGuide());
    // This key is already 1 while the guide is still open, so it cannot be what protects the
    // store: the second Open wipes the progress all the same.
    EXPECT_EQ(game.store().GetInt("BoolCompleteAllXinShou"), 1);
    game.data().SetMoney(1234);
    game.Close();
    game.Open();
    EXPECT_EQ(game.data().Money(), 2500) << "wiped back to the starting money";
}

TEST(GuideStepTest, CompletedByAnEventTheStepWaitsAndStartsNoRevenue) {
    TestGame game;
    game.Open();
    UseTree(
        game,
        TreeWith(R"({"type": "CompleteGuide", "fields": {"GuideID": "新手引导", "CompleteByEvent": true}})"));
    game.Run(3.5);
    EXPECT_FALSE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    GameEntry::Event()->Send(EventID::FinishOneGuide, {7});
    // The event goes out between frames; this frame gives the tree a tick in which to act on it.
    game.Frame();
    EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    EXPECT_FALSE(GameEntry::GM()->RevenueRunning())
        << "completed by event: the loop waits for the next launch";
}

// The step writes the flag but leaves the manager's queue alone, so the guide counts as clear and
// in progress at the same time.
TEST(GuideStepTest, JustCompleteGuideMarksTheFlagWithoutTellingTheManager) {
    TestGame game;
    game.Open();
    UseTree(game, TreeWith(R"({"type": "JustCompleteGuide", "fields": {"GuideID": "新手引导"}})"));
    game.Run(3.5);
    EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    EXPECT_TRUE(GameEntry::Guide()->IsInGuide()) << "the manager was not told";
    EXPECT_FALSE(GameEntry::GM()->RevenueRunning());
}

TEST(GuideStepTest, AStepHearsTheBusOnlyWhileItRunsAndItsOwnerIsActive) {
    TestGame game;
    game.Open();
    UseTree(game, TreeWith(R"({"type": "CompleteGuide", "fields": {"CompleteByEvent": true}})"));
    game.Run(3.5);
    Platform::BehaviorTree* tree = GameEntry::Guide()->Behavior();
    ASSERT_NE(tree, nullptr);
    auto* step = tree->FindTask<CompleteGuide>();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->IsSubscribed());
    GameEntry::Guide()->gameObject()->SetActive(false);
    GameEntry::Event()->Send(EventID::FinishOneGuide, {1});
    EXPECT_FALSE(step->IsComplete) << "an inactive owner drops the event";
    GameEntry::Guide()->gameObject()->SetActive(true);
    game.Frame();
    // The step is fetched again after its owner was switched off and on, and a frame has run first
    // so that it is listening when the second event goes out.
    step = tree->FindTask<CompleteGuide>();
    ASSERT_NE(step, nullptr);
    GameEntry::Event()->Send(EventID::FinishOneGuide, {1});
    game.Frame();
    EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
}

TEST(GuideManagerTest, CheckingManyTimesQueuesTheTutorialOnceAndAfterCompletionNever) {
    TestGame game;
    game.Open();
    UseTree(game, TreeWith(R"({"type": "CompleteGuide", "fields": {"CompleteByEvent": true}})"));
    GuideManager& guide = *GameEntry::Guide();
    for (int i = 0; i < 5; ++i)
        guide.CheckGuide();
    game.data().AddMoney(10); // every money add checks too
    EXPECT_EQ(guide.QueuedGuides().size(), 1u);
    EXPECT_TRUE(guide.IsInGuide());
    // The direct checks have queued the guide already, so one frame is enough to load the tree,
    // without the usual 3.5 seconds.
    game.Frame();
    Platform::BehaviorTree* tree = guide.Behavior();
    ASSERT_NE(tree, nullptr);
    guide.CheckGuide();
    EXPECT_EQ(guide.Behavior(), tree) << "one tree";
    // Called on the manager itself, not through a step: the queue must be empty on return, with no
    // frame in between.
    guide.CompleteGuide(GuideID::新手引导);
    EXPECT_TRUE(guide.QueuedGuides().empty());
    EXPECT_FALSE(guide.IsInGuide());
    guide.CheckGuide();
    EXPECT_TRUE(guide.QueuedGuides().empty());
    EXPECT_FALSE(guide.IsInGuide());
}

TEST(GuideManagerTest, ABrokenTreeAssetIsReportedAndThePlayGoesOn) {
    TestGame game;
    game.Open();
    // Added directly because UseTree would fail the test if the library refused the text. The log
    // capture starts afterwards, so the error it finds must come from the run.
    Platform::TreeLibrary::Of(game.game()).Add("新手引导", "{ not json");
    Platform::LogCapture log;
    game.Run(4);
    EXPECT_FALSE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "新手引导"));
    EXPECT_TRUE(GameEntry::GM()->InGame);
}

} // namespace

namespace {

TEST(GuideManagerPopUpTest, WithAPopUpOpenTheTreeLoadsOnlyAfterItCloses) {
    Quillon::Testing::RegisterTestPanels();
    TestGame game;
    game.Open();
    game.Run(2.5);
    GameEntry::UI()->OpenUI<Quillon::Testing::Page_TestDialog>(UILevel::PopUp);
    // With the 2.5 seconds before the dialog this makes 5.5, well past the 3.5 that load a tree on
    // a free screen.
    game.Run(3);
    EXPECT_TRUE(GameEntry::Guide()->IsInGuide()) << "queued at the start of play";
    EXPECT_EQ(GameEntry::Guide()->Behavior(), nullptr) << "waiting for a free screen";
    GameEntry::UI()->CloseUI<Quillon::Testing::Page_TestDialog>();
    game.Run(0.1);
    ASSERT_NE(GameEntry::Guide()->Behavior(), nullptr) << "the tree loads once the screen is free";
    EXPECT_EQ(GameEntry::Guide()->RunningStepName(), "NpcTalk") << "and greets the player";
    EXPECT_GE(game.FollowTheGuide(), 0.0);
}

} // namespace
