// A scripted session through the progression commands, as a whole-game run from the command
// line plays it.
#include "TestGame.h"
#include "ads/AdsManager.h"
#include "harness/ScriptRunner.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Plays the text in a new ScriptRunner, stepping the game until it finishes. Each frame counts as
// 1/60 s, so the default limit is about 3600 frames. Reaching the limit only ends the loop: the
// runner is returned as it stands.
ScriptRunner* RunScript(TestGame& game, const std::string& text, double maxSeconds = 60) {
    auto* script = game.game().scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    script->LoadText(text);
    for (double t = 0; t < maxSeconds && !script->finished(); t += 1.0 / 60)
        game.Frame();
    return script;
}

TEST(ProgressionScriptTest, ResearchTasksAndDoubleIncomeByScript) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    game.data().SetDiamond(10);
    game.store().SetInt("BuildingLv喂食区", 1);
    const double money = game.data().Money();
    // The research takes far longer than the one-second wait (120 s in the report test), so it is
    // finish-study that completes it and spends the diamonds.
    ScriptRunner* script = RunScript(game, "study 前厅收益增加\n"
                                           "wait 1\n"
                                           "finish-study 前厅收益增加\n"
                                           "claim-task task_1\n"
                                           "double-income\n");
    ASSERT_FALSE(script->failed()) << script->error();
    StudyItemData* research = game.data().GetStudyItemData(std::string_view("前厅收益增加"));
    EXPECT_TRUE(research->IsStudied());
    EXPECT_LT(game.data().Diamond(), 10) << "finished with diamonds";
    // Income can arrive while the script's frames run, hence the slack of 100: with a price of
    // 500, a start of 1000 must end at 600 or less.
    EXPECT_LE(game.data().Money(), money - research->Price + 100) << "the price was charged";
    EXPECT_TRUE(game.data().GetTaskData(std::string_view("task_1"))->IsCompleted());
    EXPECT_TRUE(GameEntry::Ads()->IsDouble());
}

TEST(ProgressionScriptTest, BuyItemBuysTheNextLevelAtItsPrice) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    BuildingItemData* item = game.data().GetBuildingItemData(std::string_view("前厅单价1"));
    ASSERT_NE(item, nullptr);
    game.data().SetMoney(1e9);
    // Read before buying, because the purchase raises the level that the price depends on.
    const double price = item->CurPrice();
    ScriptRunner* script = RunScript(game, "buy-item 前厅单价1\n");
    ASSERT_FALSE(script->failed()) << script->error();
    EXPECT_EQ(item->Level(), 1);
    EXPECT_EQ(game.data().Money(), 1e9 - price);
    // Level 1 is already bought, so a maximum of 5 means four more purchases, all paid from the
    // same 1e9.
    for (int level = 1; level < item->MaxLevel(); ++level)
        ASSERT_FALSE(RunScript(game, "buy-item 前厅单价1\n")->failed());
    script = RunScript(game, "buy-item 前厅单价1\n");
    EXPECT_NE(script->error().find("last level"), std::string::npos) << script->error();
    // Switches to another item, since the first is at its last level and would be refused for that
    // instead of for the money.
    game.data().SetMoney(0);
    script = RunScript(game, "buy-item 前厅单价2\n");
    EXPECT_NE(script->error().find("not enough money"), std::string::npos) << script->error();
}

TEST(ProgressionScriptTest, ACommandThatCannotBeDoneStopsTheScriptNamingIt) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"study 没有这个研究", "no research"},
        {"claim-task task_3", "cannot be claimed"},
        {"stage-chest", "not ready"},
        {"finish-study 前厅收益增加", "not running"},
        {"study", "needs one record ID"},
        {"buy-item 没有这个", "no upgrade item"},
        {"buy-item 喂食区单价1", "is not built"},
    };
    // The cases share one game but each gets its own runner. The finish-study case relies on no
    // earlier line having started that research.
    for (const auto& c : cases) {
        ScriptRunner* script = RunScript(game, c.line, 1);
        EXPECT_TRUE(script->failed()) << c.line;
        EXPECT_NE(script->error().find(c.why), std::string::npos) << c.line << ": " << script->error();
    }
}

} // namespace
