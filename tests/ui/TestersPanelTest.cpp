// The testers' panel: reachable only with the test button switched on and after the settings
// dialog's music switch was tapped the unlock count of times; its cheats refuse bad input.
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/DataManager.h"
#include "data/TaskData.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogRing.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/GameManager.h"
#include "progression/TaskManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/debug/UIGM.h"
#include "ui/panels/BuildSettings.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {

// Starts a whole game world with the shipped content and a chosen configuration folder. The
// default folder has the test button switched on; another one can be passed to try the game
// without it.
struct GmWorld {
    explicit GmWorld(const std::string& configDir = std::string(QUILLON_FIXTURES_DIR) + "/configs") {
        auto store = std::make_shared<Platform::MemorySettingsStore>();
        // Stored before the world is created, because the world receives the store through its
        // options.
        store->SetInt("GuideID新手引导", 1);
        WorldOptions options;
        options.paths.contentDir = std::string(QUILLON_SOURCE_DIR) + "/content";
        options.paths.configDir = configDir;
        options.store = store;
        world = std::make_unique<GameWorld>(std::move(options));
        world->Start();
        // Lets the start-up run through before a test presses anything.
        world->game().RunFor(3.5);
    }
    // Dereferences the instance unchecked, so it may be used only while the world is running.
    UIGM& gm() { return *UIGM::Instance(); }
    // The path is looked up below the game's root object. The result is empty on success, "no "
    // and the path when nothing was found, or the problem reported by the click.
    std::string Press(const std::string& path) {
        Platform::GameObject* root = world->game().scene().FindRoot(GameEntry::kObjectName);
        Platform::GameObject* target = Platform::UiTestDriver::Find(root, path);
        if (!target) return "no " + path;
        auto problem = Platform::UiTestDriver::Click(world->game(), target);
        return problem ? *problem : std::string();
    }
    // Taps the settings dialog's music switch `taps` times, then closes the dialog.
    void TapMusic(int taps) {
        // Closing is part of the step, because a count below the unlock count is cleared at that
        // point. Each call therefore has to reach the count by itself.
        ASSERT_EQ(Press("Button_Setup"), "");
        world->game().RunFor(1.0);
        for (int i = 0; i < taps; ++i)
            ASSERT_EQ(Press("UIRoot/Level_2/Page_SetUp/Main/Row_Music/Button_Switch"), "") << i;
        ASSERT_EQ(Press("UIRoot/Level_2/Page_SetUp/Main/Button_Close"), "");
        world->game().RunFor(1.0);
    }
    // Sets the field's text directly; no keystrokes are simulated.
    void Type(Platform::InputField* field, const std::string& text) { field->SetText(text); }
    std::unique_ptr<GameWorld> world;
};

// The first round stops one tap short, so closing clears the counter and the button does nothing.
// Had those taps been kept, the second round would prove nothing about the count it needs.
TEST(TestersPanel, OpensOnlyAfterTheMusicSwitchWasTappedTheUnlockCount) {
    GmWorld w;
    w.TapMusic(BuildSettings::kDebugTapCount - 1);
    EXPECT_EQ(GameEntry::GM()->GMCount, 0) << "closing below the count resets it";
    ASSERT_EQ(w.Press("btnGM"), "");
    EXPECT_FALSE(w.gm().PanelShown());
    w.TapMusic(BuildSettings::kDebugTapCount);
    ASSERT_EQ(w.Press("btnGM"), "");
    EXPECT_TRUE(w.gm().PanelShown());
    EXPECT_TRUE(w.gm().IsUsed);
    ASSERT_EQ(w.Press("Btn_CloseGM"), "");
    EXPECT_FALSE(w.gm().PanelShown());
}

TEST(TestersPanel, WithoutTheTestButtonThereIsNoWayIn) {
    GmWorld w(std::string(QUILLON_FIXTURES_DIR) + "/configs-no-gm");
    EXPECT_FALSE(w.gm().btnGM->gameObject()->activeSelf());
    // Far above the unlock count, so only the missing test button can be what keeps the panel
    // shut.
    GameEntry::GM()->GMCount = 1000;
    // Called directly, as the hidden button cannot be tapped.
    w.gm().ShowGMPanel();
    EXPECT_FALSE(w.gm().PanelShown());
    EXPECT_FALSE(w.gm().isShowFPS) << "its display switches stay off too";
    EXPECT_FALSE(w.gm().isShowLog);
}

TEST(TestersPanel, CheatsSetTheValuesAndRefuseWhatIsNotANumber) {
    GmWorld w;
    DataManager& data = *GameEntry::Data();
    // Starts from a value other than 0, so that the accepted "0" below is seen to change
    // something.
    data.SetDiamond(37);
    w.Type(w.gm().Diamond, "0");
    w.gm().SetDiamond();
    EXPECT_EQ(data.Diamond(), 0.0);
    EXPECT_EQ(w.gm().txtTips->text, "钻石设置成功:0");
    w.Type(w.gm().Money, "12345.5");
    w.gm().SetMoney();
    EXPECT_EQ(data.Money(), 12345.5);
    // Covers an empty field, digits followed by letters, a negative number, a text that parses as
    // not-a-number, and a value too large for a double. Each must leave the amount as it was and
    // show a tip containing "无效".
    for (const char* bad : {"", "12abc", "-5", "nan", "1e999"}) {
        w.Type(w.gm().Money, bad);
        w.gm().SetMoney();
        EXPECT_EQ(data.Money(), 12345.5) << bad;
        EXPECT_NE(w.gm().txtTips->text.find("无效"), std::string::npos) << bad;
        w.Type(w.gm().Diamond, bad);
        w.gm().SetDiamond();
        EXPECT_EQ(data.Diamond(), 0.0) << bad;
    }
    // A fraction is accepted for money, as 12345.5 was above, but refused for diamonds.
    w.Type(w.gm().Diamond, "2.5");
    w.gm().SetDiamond();
    EXPECT_EQ(data.Diamond(), 0.0) << "diamonds are whole";
}

TEST(TestersPanel, JumpingToTaskOneMarksNothingDoneAndAnUnknownTaskChangesNothing) {
    GmWorld w;
    DataManager& data = *GameEntry::Data();
    // Jumping to task 5 marks the tasks before it as done and leaves 5 itself open.
    w.Type(w.gm().TaskID, "5");
    w.gm().SetTaskID();
    EXPECT_TRUE(data.GetTaskData(std::string_view("task_4"))->IsCompleted());
    EXPECT_FALSE(data.GetTaskData(std::string_view("task_5"))->IsCompleted());
    EXPECT_EQ(GameEntry::Task()->CurStateID(), data.GetTaskData(std::string_view("task_5"))->StateID);
    w.Type(w.gm().TaskID, "99999");
    w.gm().SetTaskID();
    EXPECT_TRUE(data.GetTaskData(std::string_view("task_4"))->IsCompleted()) << "nothing changed";
    // Jumping back has to clear marks as well as set them: task 4 was done a moment ago and must
    // be open again.
    w.Type(w.gm().TaskID, "1");
    w.gm().SetTaskID();
    for (TaskData& task : data.GetAllTaskData())
        EXPECT_FALSE(task.IsCompleted()) << task.ID;
    EXPECT_EQ(GameEntry::Task()->CurStateID(), data.GetTaskData(std::string_view("task_1"))->StateID);
}

TEST(TestersPanel, SwitchesHideTheInterfaceShowTheLogAndColourTheFrameRate) {
    GmWorld w;
    w.gm().OnShowUIClick();
    EXPECT_FALSE(GameEntry::GM()->ShowUI);
    EXPECT_EQ(w.gm().txtHideUI->text, "显示UI");
    // The interface is hidden by setting the layer's alpha to 0, and the second click brings the
    // same layer back to 1.
    auto* layer = GameEntry::UI()->GetLevelRoot(UILevel::Common)->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->alpha, 0.0f);
    w.gm().OnShowUIClick();
    EXPECT_EQ(layer->alpha, 1.0f);

    w.gm().OnLogClick();
    EXPECT_TRUE(w.gm().objLogTool->activeSelf());
    EXPECT_EQ(w.gm().txtLog->text, "Log(<color=green>ON</color>)");
    // The line is written after the log was switched on, and the short run after it gives the
    // console text time to pick it up.
    Platform::Log::Info("a line for the console");
    w.world->game().RunFor(0.1);
    EXPECT_NE(w.gm().txtConsole->text.find("a line for the console"), std::string::npos);
    w.gm().OnLogClick();
    EXPECT_FALSE(w.gm().objLogTool->activeSelf());

    // 29.9 is still red, while exactly 30 already counts as yellow and exactly 45 as green, so a
    // limit belongs to the better colour.
    EXPECT_EQ(UIGM::ColourOf(29.9), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(UIGM::ColourOf(30), glm::vec4(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(UIGM::ColourOf(45), glm::vec4(0, 1, 0, 1));
}

// Five lines go into a ring of three, so "a" and "b" are dropped: the size stays 3 while the total
// keeps counting to 5. Last returns the newest lines with the oldest of them first, and asking for
// more than are held gives just those held.
TEST(LogRing, KeepsTheNewestLinesUpToItsCapacity) {
    Platform::LogRing ring(3);
    for (const char* line : {"a", "b", "c", "d", "e"})
        ring.Push(line);
    EXPECT_EQ(ring.Size(), 3u);
    EXPECT_EQ(ring.Total(), 5u);
    EXPECT_EQ(ring.Last(2), (std::vector<std::string>{"d", "e"}));
    EXPECT_EQ(ring.Last(10), (std::vector<std::string>{"c", "d", "e"}));
}

} // namespace
