// Every panel and the HUD held to a phone's bars on the 1080x1920 canvas: text at least 36 units
// high (12 sp on a 360 dp phone) and controls at least 120 units across (40 dp), counted as the
// hit box a finger meets. Each panel is opened as the game opens it, its tabs and states visited,
// and whatever falls short fails the test unless the allow-list below names it with a reason.
//
// QUILLON_UI_SIZES=FILE writes every measured text and control to FILE (a table for the notes).
#include "PanelTour.h"
#include "TestGame.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSizes.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelKit.h"
#include "world/markers/TipsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace Quillon;
using Quillon::Testing::PanelTour;
using Quillon::Testing::TestGame;

namespace {

constexpr float kMinText = 36.0f;
constexpr float kMinTarget = 120.0f;

// Texts and controls that may stay under the bars, each with why. A path matches when it ends
// with the entry.
struct Allowed {
    const char* pathEnd;
    const char* why;
};
constexpr Allowed kAllowed[] = {
    {"UIRoot/UIGM/btnGM", "the testers' invisible strip that opens the debug panel: narrow on purpose, so "
                          "that it fits between the double-income and vault buttons and no player's tap "
                          "meets it"},
};

bool IsAllowed(const std::string& path) {
    return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const Allowed& a) {
        const std::string end = a.pathEnd;
        return !end.empty() && path.size() >= end.size() &&
               path.compare(path.size() - end.size(), end.size(), end) == 0;
    });
}

struct Seen {
    std::string where; // the panel state it was first seen in
    std::string text;
    glm::vec2 size{0.0f};
};

class ReadableAndTappableTest : public ::testing::TestWithParam<SystemLanguage> {
protected:
    void SetUp() override {
        tour.Start(GetParam(), [this](const std::string& where) { Measure(where); });
    }

    void Measure(const std::string& where) {
        const Platform::UiSizes sizes = Platform::MeasureUiSizes(game.game().scene());
        for (const auto& t : sizes.texts)
            texts.try_emplace(t.path, Seen{where, t.text, {t.size, t.size}});
        for (const auto& c : sizes.targets)
            targets.try_emplace(c.path, Seen{where, "", c.size});
    }

    void WriteTable() const {
        const char* file = std::getenv("QUILLON_UI_SIZES");
        if (!file) return;
        std::ofstream out(std::string(file) + "." + std::string(EnumName(GetParam())) + ".txt");
        for (const auto& [path, seen] : texts)
            out << "text\t" << seen.size.x << "\t" << seen.where << "\t" << path << "\t" << seen.text << "\n";
        for (const auto& [path, seen] : targets)
            out << "target\t" << seen.size.x << "x" << seen.size.y << "\t" << seen.where << "\t" << path
                << "\n";
    }

    TestGame game;
    PanelTour tour{game};
    std::map<std::string, Seen> texts, targets;
};

TEST_P(ReadableAndTappableTest, EveryPanelMeetsThePhoneBars) {
    tour.Walk([this](const std::string& where) { Measure(where); });
    WriteTable();

    std::ostringstream shortfalls;
    for (const auto& [path, seen] : texts)
        if (seen.size.x + 0.01f < kMinText && !IsAllowed(path))
            shortfalls << "  text " << seen.size.x << " (" << seen.where << ") " << path << " \"" << seen.text
                       << "\"\n";
    for (const auto& [path, seen] : targets)
        if (std::min(seen.size.x, seen.size.y) + 0.01f < kMinTarget && !IsAllowed(path))
            shortfalls << "  control " << seen.size.x << "x" << seen.size.y << " (" << seen.where << ") "
                       << path << "\n";
    EXPECT_TRUE(shortfalls.str().empty())
        << "under the phone bars (text " << kMinText << ", controls " << kMinTarget << "):\n"
        << shortfalls.str();
    EXPECT_GT(texts.size(), 100u);
    EXPECT_GT(targets.size(), 30u);
}

// The first-run guide's dialogue, pointers and masks, step by step as a new player taps through
// them, held to the same bars.
TEST(ReadableAndTappableGuide, EveryGuideStepMeetsThePhoneBars) {
    TestGame fresh;
    fresh.Open();
    fresh.Run(3.1);
    std::ostringstream shortfalls;
    std::map<std::string, int> reported;
    for (int step = 0; step < 60 && !fresh.GuideComplete(); ++step) {
        const Platform::UiSizes sizes = Platform::MeasureUiSizes(fresh.game().scene());
        for (const auto& t : sizes.texts)
            if (t.size + 0.01f < kMinText && !IsAllowed(t.path) && !reported[t.path]++)
                shortfalls << "  text " << t.size << " (tap " << step << ") " << t.path << " \"" << t.text
                           << "\"\n";
        for (const auto& c : sizes.targets)
            if (std::min(c.size.x, c.size.y) + 0.01f < kMinTarget && !IsAllowed(c.path) &&
                !reported[c.path]++)
                shortfalls << "  control " << c.size.x << "x" << c.size.y << " (tap " << step << ") "
                           << c.path << "\n";
        fresh.GuideTap();
    }
    EXPECT_TRUE(fresh.GuideComplete());
    EXPECT_TRUE(shortfalls.str().empty()) << "under the phone bars:\n" << shortfalls.str();
}

// A toast shown while a dialog is open sits clear of the dialog's card: the unlock dialog's
// building picture and the money offer's picture stay in view under "Vault full" and "Not
// enough money!"; over a dialog as tall as the screen it keeps to the top edge; a dialog that opens
// under a toast already showing moves it.
TEST_P(ReadableAndTappableTest, ToastKeepsClearOfAnOpenDialog) {
    Platform::GameObject* root = game.game().scene().FindRoot(GameEntry::kObjectName);
    auto boxOf = [&](const std::string& path) {
        Platform::GameObject* object = Platform::UiTestDriver::Find(root, "UIRoot/" + path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Platform::RectTransform>()->ScreenRect() : Platform::UiBox{};
    };
    auto overlaps = [](const Platform::UiBox& a, const Platform::UiBox& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    tour.Request("Page_UnLockBuilding", "绕桩");
    game.Run(2.5);
    ASSERT_FALSE(GameEntry::Tips()->isShow);
    PanelKit::ShowTips("金库已满提示");
    game.Run(0.4);
    ASSERT_TRUE(GameEntry::Tips()->isShow);
    const Platform::UiBox toast = boxOf("TipsManager/Lane/Bg");
    EXPECT_GT(toast.h, 50.0f);
    EXPECT_FALSE(overlaps(toast, boxOf("Level_2/Page_UnLockBuilding/Main")));
    EXPECT_GE(toast.y, 0.0f); // on the screen
    game.Run(4.0);
    GameEntry::UI()->CloseAllUI();
    game.Run(1.0);

    tour.Request("Page_UnLockBuilding", "绕桩");
    game.Run(2.5);
    PanelKit::ShowTips("金钱不足"); // the toast and the money offer over the dialog
    game.Run(0.4);
    ASSERT_TRUE(GameEntry::Tips()->isShow);
    EXPECT_FALSE(overlaps(boxOf("TipsManager/Lane/Bg"), boxOf("Level_2/Page_ADReward/Main")));
    game.Run(4.0);
    GameEntry::UI()->CloseAllUI();
    game.Run(1.0);

    // A dialog as tall as the screen: the toast keeps to the top edge, clear of the first rows.
    tour.Request("Page_SetUp");
    game.Run(1.5);
    PanelKit::ShowTips("金库已满提示"); // a toast without an offer: the settings stay on top
    game.Run(0.4);
    for (const char* row : {"Row_Music", "Row_Sound"})
        EXPECT_FALSE(
            overlaps(boxOf("TipsManager/Lane/Bg"), boxOf(std::string("Level_2/Page_SetUp/Main/") + row)))
            << row;
    game.Run(4.0);
    GameEntry::UI()->CloseAllUI();
    game.Run(1.0);

    // A toast already showing moves out of the way of a dialog that opens under it.
    PanelKit::ShowTips("金库已满提示");
    game.Run(0.2);
    tour.Request("Page_SetUp");
    game.Run(1.0);
    for (const char* row : {"Row_Music", "Row_Sound"})
        EXPECT_FALSE(
            overlaps(boxOf("TipsManager/Lane/Bg"), boxOf(std::string("Level_2/Page_SetUp/Main/") + row)))
            << row;
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableAndTappableTest,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::ChineseSimplified),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
