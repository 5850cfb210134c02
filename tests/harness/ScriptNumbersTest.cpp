// Numbers in a script are checked before they reach the game: NaN, infinity, negatives where
// they mean nothing and values past the stated maximum stop the script with a message naming the
// bounds; a folder given as the script is refused.
#include "TempDir.h"
#include "harness/ScriptRunner.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

struct ScriptNumbers : ::testing::Test {
    Platform::Game game; // a simulated wall clock

    // Each call adds a new runner to the same game and steps at most 10 frames, about 0.17 s of
    // game time. A script that needs longer comes back unfinished, so the scripts here must end or
    // fail quickly.
    ScriptRunner* Run(const std::string& text) {
        auto* runner = game.scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
        runner->LoadText(text);
        for (int frame = 0; frame < 10 && !runner->finished(); ++frame)
            game.Frame(1.0 / 60.0);
        return runner;
    }
};

TEST_F(ScriptNumbers, OutOfBoundsNumbersStopTheScriptNamingTheBounds) {
    const struct {
        const char* line;
        const char* bounds;
    } refused[] = {
        {"wait nan", "from 0 to 31622400"},
        {"wait inf", "from 0 to 31622400"},
        {"wait -1", "from 0 to 31622400"},
        {"wait 1e40", "from 0 to 31622400"},
        {"wait", "one number"},
        {"time-scale 1e9", "from 0 to 1000"},
        {"time-scale nan", "from 0 to 1000"},
        {"time-scale -0.5", "from 0 to 1000"},
        {"advance-clock nan", "from -316224000 to 316224000"},
        {"advance-clock 1e30", "from -316224000 to 316224000"},
        {"add-money nan", "amount"},
        {"add-money inf", "amount"},
    };
    // All rows share one game, so the scale and the clock are noted before each script and
    // compared after it.
    for (const auto& c : refused) {
        const double scale = game.time().timeScale;
        const double now = game.clock().NowOle();
        ScriptRunner* runner = Run(c.line);
        EXPECT_TRUE(runner->failed()) << c.line;
        EXPECT_NE(runner->error().find(c.bounds), std::string::npos) << c.line << ": " << runner->error();
        EXPECT_EQ(game.time().timeScale, scale) << c.line << ": nothing reached the game";
        // NowOle counts in days, so 1.0 / 86400 is one second. The clock may move by the few
        // frames Run steps, but not by a refused amount.
        EXPECT_NEAR(game.clock().NowOle(), now, 1.0 / 86400) << c.line;
        // The flag is cleared so that a stopped script does not carry a quit request into the next
        // row.
        game.quitRequested = false;
    }
}

TEST_F(ScriptNumbers, NumbersWithinTheBoundsWork) {
    // 0 and 1000 are the very ends of the time-scale range and 0 is the lowest wait, so the bounds
    // themselves are allowed. Only the clock takes a negative number.
    ScriptRunner* runner = Run("time-scale 0\ntime-scale 1000\nadvance-clock -3600\nwait 0\n");
    EXPECT_FALSE(runner->failed()) << runner->error();
    EXPECT_EQ(game.time().timeScale, 1000.0);
}

TEST_F(ScriptNumbers, AFolderIsNotAScript) {
    Testing::TempDir dir;
    // Load is called directly since Run takes script text, not a path. The failure must show at
    // once, before a frame has run.
    auto* runner = game.scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    EXPECT_FALSE(runner->Load(dir.path().string()));
    EXPECT_TRUE(runner->failed());
    EXPECT_NE(runner->error().find("is a folder"), std::string::npos) << runner->error();
}

} // namespace
} // namespace Quillon
