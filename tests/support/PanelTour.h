#pragma once
// Every panel of the game and the HUD, with their tabs and states, opened in turn the way the game
// opens them, for tests that hold each one to a bar: a game past the tutorial (two more buildings
// built, money and diamonds to spend) in the language asked for; `seen(where)` runs with each state
// on screen, its entry animation over.
#include "TestGame.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/GameManager.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/Page_Advertisement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Quillon::Testing {

class PanelTour {
public:
    using Seen = std::function<void(const std::string& where)>;
    explicit PanelTour(TestGame& game) : game_(game) {}

    // Starts the game in `language` (the loading screen is the first state seen) and plays on to
    // where the player has the centre to themselves, the revenue loop stopped.
    void Start(SystemLanguage language, const Seen& seen) {
        game_.SeedFinishedTutorial();
        for (const char* id : {"喂食区", "体检处"})
            game_.store().SetInt(std::string("BuildingLv") + id, 1);
        game_.Open();
        // The dogs' one-time line hint would take the toast lane whenever the first dog happens to
        // be turned away; the tour shows its own toasts.
        Progress::SetBool(UserData::BoolQueueHintShown, true);
        GameEntry::Localization()->ChangeLanguage(language);
        Wait(0.5);
        seen("loading screen");
        Wait(3.0);
        game_.data().SetMoney(50000);
        game_.data().SetDiamond(500);
        game_.game().routines().StopAll(GameEntry::GM());
        Wait(5.0); // the toast of the wallet filled at start-up goes
    }

    // The HUD, a toast, then every panel and its states.
    void Walk(const Seen& seen) {
        seen("HUD");
        // The toast has popped and the money offer that comes with it has finished opening; the
        // toast still holds.
        PanelKit::ShowTips("金钱不足");
        Wait(0.9);
        seen("toast");
        Wait(4.0);
        GameEntry::UI()->CloseAllUI(); // the money offer that came with the toast
        Wait(0.6);

        Visit(seen, "tasks", [&] { Request("Page_Task"); });
        Visit(
            seen, "upgrade sheet, equipment", [&] { Request("Page_LevelUp", "前厅"); }, 2.5);
        Visit(seen, "upgrade sheet, staff", [&] {
            Request("Page_LevelUp", "休息处"); // the front hall has no staff
            Wait(2.5);
            Press("Page_LevelUp/down/Toggle_Staff");
        });
        Visit(
            seen, "vault sheet", [&] { Request("Page_Treasury", "金库"); }, 2.5);
        Visit(seen, "vault sheet, staff", [&] {
            Request("Page_Treasury", "金库");
            Wait(2.5);
            Press("Page_Treasury/down/Toggle_Staff");
        });
        Visit(
            seen, "unlock dialog", [&] { Request("Page_UnLockBuilding", "绕桩"); }, 2.5);
        Visit(seen, "unlock dialog, building", [&] {
            Request("Page_UnLockBuilding", "绕桩");
            Wait(2.5);
            Press("Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock");
        });
        // The pole weave started in the state before is still building: the builder is busy.
        Visit(seen, "builder busy", [&] { Request("Page_UnLockBuilding_QueueIsFull", "绕桩"); });
        Visit(seen, "research list", [&] { Request("Page_Study"); });
        Visit(seen, "research popup", [&] { PanelFlow::OpenResearch("前厅", "", 0.0); });
        Visit(seen, "money offer", [&] { Request("Page_ADReward", "1"); });
        Visit(seen, "diamond offer", [&] { Request("Page_ADReward", "0"); });
        Visit(seen, "double income", [&] { Request("Page_DoubleIcome"); });
        Visit(seen, "offline earnings", [&] { Request("Page_LiXian"); });
        Visit(seen, "collection", [&] { Request("Page_Collection"); });
        Visit(seen, "lucky spin", [&] { Request("Page_LuckySpin"); });
        Visit(seen, "daily bonus", [&] { Request("Page_DailyBonus"); });
        Visit(seen, "settings", [&] { Request("Page_SetUp"); });
        Visit(seen, "statistics", [&] { Request("Page_Statistics"); });
        Visit(seen, "rating prompt", [&] { Request("Page_Haoping"); });
        Visit(seen, "advert", [&] {
            auto data = std::make_shared<Page_AdvertisementData>();
            data->placement = "ji_nocash";
            GameEntry::UI()->OpenUI<Page_Advertisement>(UILevel::PopUp, data);
        });
    }

    void Request(const char* page, const std::string& detail = {}) {
        EXPECT_TRUE(RequestPanel(page, UILevel::PopUp, detail)) << page;
    }
    // Presses a button of the pop-up layer as a finger does.
    void Press(const std::string& path) {
        Platform::GameObject* root = game_.game().scene().FindRoot(GameEntry::kObjectName);
        Platform::GameObject* target = Platform::UiTestDriver::Find(root, "UIRoot/Level_2/" + path);
        ASSERT_NE(target, nullptr) << path;
        const auto problem = Platform::UiTestDriver::Click(game_.game(), target);
        ASSERT_FALSE(problem.has_value()) << path << ": " << *problem;
        Wait(0.5);
    }

private:
    // Game time at 20 frames a second: animations and timers end when they would at 60, in a
    // third of the frames (the tour runs under the sanitizers too).
    void Wait(double seconds) { game_.Run(seconds, 0.05); }
    // Opens a panel state, lets its entry animation end, shows it to `seen`, closes every pop-up.
    void Visit(const Seen& seen, const std::string& where, const std::function<void()>& open,
               double settle = 1.5) {
        open();
        Wait(settle);
        seen(where);
        GameEntry::UI()->CloseAllUI();
        Wait(0.6);
    }

    TestGame& game_;
};

} // namespace Quillon::Testing
