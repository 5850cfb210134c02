#include "PanelTestSupport.h"

#include "harness/ScriptRunner.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

using Testing::Page_TestDialog;
using Testing::PanelLog;
using Testing::PanelWorld;

ScriptRunner* RunScript(PanelWorld& w, const std::string& script, double seconds) {
    auto* runner = w.game.scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    runner->LoadText(script);
    for (double t = 0; t < seconds && !runner->finished(); t += 1.0 / 60.0)
        w.game.Frame(1.0 / 60.0);
    return runner;
}

TEST(UiScript, PressClicksAButtonByItsPathUnderGameEntry) {
    PanelWorld w;
    w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    ScriptRunner* runner =
        RunScript(w, "wait 1\npress UIRoot/Level_2/Page_TestDialog/Bg/Button_Close\nwait 1\nquit\n", 5);
    EXPECT_FALSE(runner->failed()) << runner->error();
    EXPECT_EQ(std::count(PanelLog().begin(), PanelLog().end(), "Page_TestDialog close"), 1);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 0);
}

// A command that ends the frame (the window's screenshot) leaves the next line to the next
// frame, so that what it takes at the frame's end shows the game as that line left it.
TEST(UiScript, ACommandThatEndsTheFrameLeavesTheNextLineToTheNextFrame) {
    PanelWorld w;
    auto* runner = w.game.scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    std::vector<std::pair<std::string, uint64_t>> ran; // command, frame it ran in
    auto note = [&](const std::string& name, bool endsFrame) {
        runner->RegisterCommand(name, [&, name, endsFrame](const std::vector<std::string>&) {
            ran.emplace_back(name, w.game.time().frameCount);
            if (endsFrame) runner->EndFrame();
            return std::optional<std::string>();
        });
    };
    note("mark", false);
    note("shot", true);
    runner->LoadText("mark\nshot\nmark\nmark\nshot\nshot\n");
    for (int i = 0; i < 10 && !runner->finished(); ++i)
        w.game.Frame(1.0 / 60.0);
    ASSERT_FALSE(runner->failed()) << runner->error();
    ASSERT_EQ(ran.size(), 6u);
    const uint64_t first = ran[0].second;
    const std::vector<uint64_t> expected = {first, first, first + 1, first + 1, first + 1, first + 2};
    for (size_t i = 0; i < ran.size(); ++i)
        EXPECT_EQ(ran[i].second, expected[i]) << "line " << i + 1 << " (" << ran[i].first << ")";
    EXPECT_TRUE(runner->finished());
}

TEST(UiScript, AMissingOrCoveredObjectStopsTheRunNamingTheLine) {
    PanelWorld w;
    ScriptRunner* runner = RunScript(w, "wait 0.1\npress Button_Nowhere\nquit\n", 2);
    EXPECT_TRUE(runner->failed());
    EXPECT_NE(runner->error().find("script line 2"), std::string::npos) << runner->error();
    EXPECT_NE(runner->error().find("Button_Nowhere"), std::string::npos) << runner->error();

    // The dialog is still popping in from scale 0: its button takes no pointer yet.
    w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    runner = RunScript(w, "press Button_Close\n", 1);
    EXPECT_TRUE(runner->failed());
    EXPECT_NE(runner->error().find("Button_Close"), std::string::npos) << runner->error();
}

} // namespace
} // namespace Quillon
