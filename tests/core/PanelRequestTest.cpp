// Panels asked for by name: recorded on the world, opened by the panel's registered opener, and
// the loading screen that, once it exists, starts play instead of the launcher's timer.
#include "TestGame.h"
#include "core/PanelRequests.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Registers an opener for the test's lifetime only (the table is process-wide).
class ScopedOpener {
public:
    ScopedOpener(std::string page, PanelOpener opener) : page_(std::move(page)) {
        RegisterPanelOpener(page_, std::move(opener));
    }
    ~ScopedOpener() { UnregisterPanelOpener(page_); }

private:
    std::string page_;
};

TEST(PanelRequestTest, ARegisteredOpenerGetsTheRequestAndAnUnknownPanelIsOnlyRecorded) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.Open();
    std::vector<std::string> opened;
    ScopedOpener opener("Page_TestRequest", [&](UILevel level, const std::string& detail) {
        opened.push_back(std::to_string(static_cast<int>(level)) + ":" + detail);
    });
    EXPECT_TRUE(RequestPanel("Page_TestRequest", UILevel::PopUp, "前厅"));
    Platform::LogCapture log;
    EXPECT_FALSE(RequestPanel("Page_NotBuiltYet", UILevel::PopUp));
    EXPECT_EQ(opened, std::vector<std::string>{"2:前厅"});
    EXPECT_EQ(PanelRequests()->Count("Page_TestRequest"), 1);
    EXPECT_EQ(PanelRequests()->Count("Page_NotBuiltYet"), 1);
    EXPECT_TRUE(log.Contains("Page_NotBuiltYet"));
}

TEST(PanelRequestTest, WithALoadingScreenPlayBeginsWhenItCloses) {
    int loadingScreens = 0;
    ScopedOpener opener("Page_Loading", [&](UILevel, const std::string&) { ++loadingScreens; });
    TestGame game;
    game.SeedFinishedTutorial();
    game.Open();
    EXPECT_EQ(loadingScreens, 1);
    game.Run(10);
    EXPECT_FALSE(GameEntry::GM()->InGame) << "the launcher's timer stands aside";
    GameEntry::GM()->OnLoadingFinished(); // as the loading screen does when it closes
    GameEntry::GM()->OnLoadingFinished(); // once per run
    EXPECT_TRUE(GameEntry::GM()->InGame);
}

} // namespace
