// The first-run guide as a new player meets it: the whole shipped tree played through the same
// pointer path as a finger, what it holds back until it is over, and a quit in the middle.
#include "TestGame.h"

#include "ads/services/RecordingAnalytics.h"
#include "core/PopupGate.h"
#include "harness/ScriptRunner.h"
#include "harness/WorldReport.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/steps/Guide_ShowTip.h"
#include "tutorial/visuals/Guide2D.h"
#include "ui/UIManager.h"
#include "ui/panels/Page_Haoping.h"
#include "visitors/DoggyManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Counts the tasks that have no children, whatever their depth. Parents only steer the order, so
// this is the number the report's stepsDone must reach when the whole tree has been played.
int LeafCount(const Platform::BehaviorTree& tree) {
    int leaves = 0;
    for (const Platform::Task* task : tree.Tasks())
        if (!task->IsParent()) ++leaves;
    return leaves;
}

// The pointer shows on its target, and the hand's fingertip is on none of the target's labels.
void ExpectPointerBesideItsLabel(Platform::Game& game) {
    // Tap point and fingertip are checked apart: the tap must land inside the target's box, while
    // the drawn hand must stay off its text.
    Guide2D* pointer = Guide2D::Showing(game);
    auto* step = dynamic_cast<Guide_ShowTip*>(GameEntry::Guide()->RunningStep());
    // Returns without checking anything when there is no pointer, the running step is of another
    // kind, or its target is unset. A caller therefore has to count pointers itself to know that
    // something was checked.
    if (!pointer || !step || !step->TarGetButton.Get()) return;
    Platform::GameObject* target = step->TarGetButton.Get();
    const Platform::UiBox box = target->GetComponent<Platform::RectTransform>()->ScreenRect();
    EXPECT_TRUE(box.Contains(pointer->TapPoint())) << "the tap lands on " << target->name;
    const glm::vec2 tip = pointer->FingertipOnScreen();
    for (Platform::Text* label : target->GetComponentsInChildren<Platform::Text>(false)) {
        // An empty label has no text to cover, though its rectangle may still lie under the
        // fingertip.
        if (label->text.empty()) continue;
        EXPECT_FALSE(label->gameObject()->GetComponent<Platform::RectTransform>()->ScreenRect().Contains(tip))
            << "the hand covers the label '" << label->text << "' of " << target->name;
    }
}

TEST(FirstRunGuide, WithoutInputTheGuideWaitsAndNothingIsEarned) {
    TestGame game;
    game.Open();
    game.Play(90.0, 0.1);
    EXPECT_FALSE(game.GuideComplete());
    EXPECT_FALSE(GameEntry::GM()->RevenueRunning());
    EXPECT_EQ(game.data().Money(), 2500.0) << "no revenue, no reward";
    EXPECT_EQ(GameEntry::Doggy()->SpawnedCount(), 1) << "only the guide's dog";
    const nlohmann::json report = BuildReport(game.world());
    EXPECT_EQ(report["tutorial"]["complete"], false);
    EXPECT_EQ(report["tutorial"]["step"], "NpcTalk") << "the greeting waits for a tap";
    EXPECT_EQ(report["tutorialComplete"], false);
}

TEST(FirstRunGuide, FollowingThePointerFinishesItAndARestartPlaysNormally) {
    TestGame game;
    game.Open();
    bool haopingOverAStep = false;
    int pointersSeen = 0;
    double played = 0.0;
    // Each pass is booked as 1.5 seconds, so the limit allows 200 taps. A guide that is still
    // running after them leaves the loop at 300.0 and fails the assertion below with the name of
    // its step.
    for (; played < 300.0 && !game.GuideComplete(); played += 1.5) {
        if (Guide2D::Showing(game.game())) {
            // Counts passes that found a pointer, so one that stays up over two taps counts twice.
            ++pointersSeen;
            ExpectPointerBesideItsLabel(game.game());
        }
        // Looked at before each tap; the flag is never reset, so a single overlap anywhere in the
        // run fails the test.
        if (GameEntry::Guide()->RunningStep() && GameEntry::UI()->GetUI<Page_Haoping>())
            haopingOverAStep = true;
        game.GuideTap();
    }
    ASSERT_TRUE(game.GuideComplete()) << "stuck at " << GameEntry::Guide()->RunningStepName();
    EXPECT_LT(played, 300.0);
    EXPECT_GE(pointersSeen, 7) << "each pointing step showed its pointer";
    EXPECT_FALSE(haopingOverAStep) << "the rating prompt never covers a running step";
    game.Play(1.0);

    const nlohmann::json report = BuildReport(game.world());
    EXPECT_EQ(report["tutorial"]["complete"], true);
    EXPECT_EQ(report["tutorial"]["step"], "");
    // Equality catches both a skipped leaf and one counted twice; the floor of 12 below also
    // catches a tree that has lost steps, where both sides would shrink together.
    EXPECT_EQ(report["tutorial"]["stepsDone"], LeafCount(*GameEntry::Guide()->Behavior()));
    EXPECT_GE(report["tutorial"]["stepsDone"].get<int>(), 12);
    EXPECT_EQ(report["buildingLevels"]["喂食区"], 1) << "the feeding area was built";
    EXPECT_TRUE(GameEntry::GM()->RevenueRunning());
    auto* analytics =
        dynamic_cast<Platform::RecordingAnalytics*>(game.game().FindService<Platform::IAnalytics>());
    ASSERT_NE(analytics, nullptr);
    int guideEvents = 0;
    for (const auto& e : analytics->events)
        if (e.name == "guide") ++guideEvents;
    EXPECT_EQ(guideEvents, 9) << "one report per line of dialogue";
    game.Play(6.0);
    EXPECT_GT(GameEntry::Doggy()->SpawnedCount(), 2) << "the regular stream began";

    // The same store serves both launches. With the guide finished, the level written before
    // closing must survive, unlike in the next test.
    game.Close();
    game.Open();
    EXPECT_TRUE(GameEntry::GM()->RevenueRunning()) << "normal play from the launch";
    EXPECT_EQ(game.store().GetInt("BuildingLv喂食区"), 1) << "nothing was wiped";
    game.Play(10.0);
    EXPECT_TRUE(GameEntry::Guide()->RunningTree().empty());
    EXPECT_GT(GameEntry::Doggy()->SpawnedCount(), 1);
}

TEST(FirstRunGuide, QuittingInTheMiddleStartsTheGuideAgainFromAnEmptyStore) {
    TestGame game;
    game.Open();
    // Stops at the first tap after which the feeding area's level is stored, which leaves the
    // guide partly played. The cap of 30 taps keeps a stuck guide from looping forever.
    for (int i = 0; i < 30 && game.store().GetInt("BuildingLv喂食区") == 0; ++i)
        game.GuideTap();
    ASSERT_EQ(game.store().GetInt("BuildingLv喂食区"), 1) << "the guide got as far as the feeding area";
    game.Close();
    game.Open();
    EXPECT_EQ(game.store().GetInt("BuildingLv喂食区"), 0);
    EXPECT_EQ(game.data().Money(), 2500.0);
    game.Play(4.0);
    EXPECT_EQ(GameEntry::Guide()->RunningStepName(), "NpcTalk") << "greeted again";
    EXPECT_FALSE(game.GuideComplete());
}

TEST(FirstRunGuide, APopUpAskedForDuringTheGuideOpensWhenItEnds) {
    TestGame game;
    game.Open();
    game.Play(4.0);
    // Without a held gate the request below would have nothing to wait for, and the test would
    // prove nothing.
    ASSERT_TRUE(PopupGate::Of(game.game()).IsHeld());
    bool opened = false;
    // The callback holds a reference to the local flag and runs later, inside FollowTheGuide, so
    // the flag must outlive that call.
    OpenPopupWhenFree("Page_LiXian", [&opened] { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(PopupGate::Of(game.game()).Waiting(), std::vector<std::string>{"Page_LiXian"});
    ASSERT_GE(game.FollowTheGuide(), 0.0);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(PopupGate::Of(game.game()).IsHeld());
}

TEST(FirstRunGuide, AScriptOfGuideTapsAndWaitsFinishesItWithinFiveMinutes) {
    TestGame game;
    game.Open();
    std::string text = "# a player who follows the guide\n";
    // 200 waits of 1.5 seconds fill the 300 seconds the loop below allows, so the script does not
    // run dry before the limit.
    for (int i = 0; i < 200; ++i)
        text += "guide-tap\nwait 1.5\n";
    auto* script = game.game().scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    script->LoadText(text);
    double played = 0.0;
    for (; played < 300.0 && !game.GuideComplete(); played += 1.0 / 30.0)
        game.Play(1.0 / 30.0);
    // Only failure is checked, not the script's end: the loop stops once the guide is complete,
    // usually with taps left over.
    EXPECT_FALSE(script->failed()) << script->error();
    EXPECT_TRUE(game.GuideComplete()) << "stuck at " << GameEntry::Guide()->RunningStepName();
    EXPECT_LT(played, 300.0);
}

} // namespace
