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
