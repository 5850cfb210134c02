// The tutorial's steps and visuals one at a time, each in a small tree of its own in a whole game.
#include "TestGame.h"
#include "core/EventManager.h"
#include "core/PopupGate.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Game.h"
#include "platform/ui/Text.h"
#include "tutorial/GuideManager.h"
#include "tutorial/visuals/Guide2D.h"
#include "tutorial/visuals/Page_Guide.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/panels/Page_MaskPanel.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// A game whose tutorial is the given steps followed by a completing step; play has begun.
void StartWithSteps(TestGame& game, const std::string& steps) {
    game.Open();
    // The steps are pasted into the children array with a comma after them, so the text must hold
    // at least one step and no trailing comma. The closing JustCompleteGuide sets the flag once
    // they have all succeeded.
    const std::string json = R"({"name": "新手引导", "root": {"type": "Sequence", "children": [)" + steps +
                             R"(, {"type": "JustCompleteGuide"}]}})";
    ASSERT_TRUE(Platform::TreeLibrary::Of(game.game()).Add("新手引导", json));
    // Long enough for the manager to load the tree and reach the first step that waits, which the
    // tests then read through Step.
    game.Play(3.5);
}

void Send(const EventParams& payload) {
    GameEntry::Event()->Send(EventID::FinishOneGuide, payload);
}

std::string Step() {
    return GameEntry::Guide()->RunningStepName();
}

TEST(GuideStepTest, APointingStepWaitingForCode5IgnoresCode4AndAnEmptyPayload) {
    TestGame game;
    StartWithSteps(game, R"({"type": "Guide_ShowTip", "fields": {"Bool3D": true, "BuildingID": "喂食区",
                             "Event": true, "EventIndex": 5}})");
    ASSERT_EQ(Step(), "Guide_ShowTip");
    // The guide must keep ticking at time scale 0, or code 5 below could never end the step and
    // restore the scale to 1.
    EXPECT_EQ(game.game().time().timeScale, 0.0) << "the game waits while the pointer shows";
    Send({4});
    // An empty payload has no code to compare with EventIndex, so it must count as no match.
    Send({});
    game.Play(0.2);
    EXPECT_EQ(Step(), "Guide_ShowTip");
    EXPECT_NE(Guide2D::Showing(game.game()), nullptr);
    // Equal to EventIndex, so the Sequence moves on to the completing step.
    Send({5});
    game.Play(0.2);
    EXPECT_TRUE(game.GuideComplete());
    EXPECT_EQ(game.game().time().timeScale, 1.0);
    EXPECT_EQ(Guide2D::Showing(game.game()), nullptr) << "the pointer went back to its pool";
}

TEST(GuideStepTest, ALineIgnoresOtherCodesAndEndsAtTheSecondTapOrAtSkip) {
    TestGame game;
    StartWithSteps(game, R"({"type": "NpcTalk", "fields": {"DialogeKey": "引导对话1"}},
                            {"type": "NpcTalk", "fields": {"DialogeKey": "引导对话2"}})");
    ASSERT_EQ(Step(), "NpcTalk");
    // A near miss, a zero and no code at all: none of them may close the line.
    for (const EventParams& other : {EventParams{998}, EventParams{0}, EventParams{}})
        Send(other);
    game.Play(0.2);
    Page_Guide* page = GameEntry::UI()->GetUI<Page_Guide>();
    ASSERT_NE(page, nullptr) << "codes other than 999 leave the line up";
    EXPECT_FALSE(page->Button_Skip->gameObject()->activeSelf());
    EXPECT_FALSE(page->Text_NpcDialoge->text.empty());
    ASSERT_TRUE(game.GuideTap());
    EXPECT_TRUE(page->Button_Skip->gameObject()->activeSelf()) << "the first tap shows skip";
    // Still the same page: the first tap only brings up the skip button, and the second ends the
    // line.
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Guide>(), page);
    ASSERT_TRUE(game.GuideTap());
    // Fetched again, because the second tap ended the first line and the page now belongs to the
    // second.
    page = GameEntry::UI()->GetUI<Page_Guide>();
    ASSERT_NE(page, nullptr) << "the second line is up";
    // The new line starts from 0, so taps made on the first line do not count towards it.
    EXPECT_EQ(page->Index, 0);
    page->Skip(); // skip before any tap ends the line at once
    game.Play(0.2);
    EXPECT_TRUE(game.GuideComplete());
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Guide>(), nullptr);
    EXPECT_FALSE(game.GuideTap()) << "nothing shows: guide-tap does nothing";
}

TEST(GuideStepTest, HudRevealsAndSmallStepsDoWhatTheySay) {
    TestGame game;
    StartWithSteps(game, R"({"type": "AddMoneyTo1500"},
                            {"type": "ShowDataUi", "fields": {"UiName": "转盘", "CompleteByEvent": true}},
                            {"type": "ShowDataUi", "fields": {"UiName": "钻石"}},
                            {"type": "Selector", "children": [{"type": "BoolEquipIsMax"},
                                                              {"type": "Guide_BoolMask", "fields": {"MaskOpen": true}}]},
                            {"type": "NpcTalk", "fields": {"DialogeKey": "引导对话1"}})");
    Page_DataUI* hud = GameEntry::UI()->GetUI<Page_DataUI>();
    ASSERT_NE(hud, nullptr);
    // AddMoneyTo1500 has already finished without waiting, so the tree stands at its second step.
    ASSERT_EQ(Step(), "ShowDataUi") << "the lucky wheel by event waits for an event";
    // No code is needed here, unlike a step with an EventIndex. This one event carries the tree
    // through the diamonds and the Selector to the NpcTalk, the next step that waits.
    Send({});
    game.Play(0.2);
    EXPECT_FALSE(hud->Button_LuckPain->activeSelf()) << "…and then shows nothing";
    EXPECT_TRUE(hud->Image_RightBg->activeSelf()) << "the diamonds are revealed";
    EXPECT_EQ(game.data().Money(), 2500.0) << "2500 is more than 1500: left alone";
    EXPECT_EQ(Step(), "NpcTalk") << "the missing item fails BoolEquipIsMax; the mask went up instead";
    EXPECT_NE(GameEntry::UI()->GetUI<Page_MaskPanel>(), nullptr);
}

TEST(GuideStepTest, AddMoneyTo1500TopsUpPastTheVault) {
    TestGame game;
    game.Open();
    // Set before the tree runs. From 100 the step has 1400 to add; at the starting 2500 it would
    // add nothing. The NpcTalk behind it then holds the tutorial open.
    game.data().SetMoney(100);
    ASSERT_TRUE(Platform::TreeLibrary::Of(game.game())
                    .Add("新手引导", R"({"name": "新手引导", "root": {"type": "Sequence", "children": [
                           {"type": "AddMoneyTo1500"}, {"type": "NpcTalk", "fields": {"DialogeKey": "引导对话1"}}]}})"));
    game.Play(3.5);
    EXPECT_EQ(game.data().Money(), 1500.0);
}

TEST(GuidePointerTest, AReusedPointerAnswersOnlyItsCurrentStepAndSitsWhereItIsPut) {
    TestGame game;
    game.Open();
    // The shipped tutorial starts in this time, so its own line is on the screen until CloseAllUI
    // below.
    game.Play(3.5);
    int first = 0, second = 0;
    Guide2D* pointer = Guide2D::Take();
    ASSERT_NE(pointer, nullptr);
    pointer->GuideSkeletAddListen([&first] { ++first; });
    pointer->GuideSkeletonSetPos(100.0f, 200.0f, 0.0f);
    // The pointer is shifted from the point it is given: 100 + 18 = 118 across and 200 - 32 = 168
    // up.
    EXPECT_EQ(pointer->gameObject()->GetComponent<Platform::RectTransform>()->anchoredPosition(),
              glm::vec2(118.0f, 168.0f));
    pointer->RecycleSelf();
    Guide2D* again = Guide2D::Take();
    // The rest only means something on the same object: a new pointer would have no old handler or
    // offset to lose.
    ASSERT_EQ(again, pointer) << "the pool hands the same pointer out again";
    EXPECT_EQ(again->Hand->GetComponent<Platform::RectTransform>()->anchoredPosition(), glm::vec2(0.0f));
    // The sum tells the outcomes apart: 1 is a single call with the right building, 2 is a double
    // call, and 100 or more is a call with a wrong building.
    again->GuideSkeletAddListen([&second](BuildingID id) { second += id == BuildingID::前厅 ? 1 : 100; },
                                BuildingID::前厅);
    again->PointAtWorld(GameEntry::Map()->GetBuilding(BuildingID::前厅)->transform().position(), 200.0f);
    game.Play(0.1);
    ASSERT_TRUE(again->IsShowing());
    GameEntry::UI()->CloseAllUI(); // the tutorial's line, so that the pointer is the top of the screen
    // The tap goes in as pointer input at the pointer's own screen point, so this also checks that
    // the point really hits it.
    Platform::ScriptedPointer::Of(game.game()).Tap(again->TapPoint());
    game.Play(0.2);
    EXPECT_EQ(first, 0) << "the recycled handler is gone";
    EXPECT_EQ(second, 1);
}

TEST(PopupGateTest, HeldPopUpsOpenInOrderOnceEveryHolderLetsGo) {
    PopupGate gate;
    std::vector<std::string> opened;
    gate.OpenWhenFree("a", [&] { opened.push_back("a"); });
    EXPECT_EQ(opened, std::vector<std::string>{"a"}) << "a free screen opens at once";
    gate.Hold("guide");
    // Holding twice under one name counts once: the single Release below lets go of it completely.
    gate.Hold("guide");
    gate.Hold("ad");
    gate.OpenWhenFree("b", [&] { opened.push_back("b"); });
    gate.OpenWhenFree("c", [&] { opened.push_back("c"); });
    // "b" is already waiting, so this request is dropped and the first one keeps its place ahead
    // of "c".
    gate.OpenWhenFree("b", [&] { opened.push_back("b again"); });
    gate.Release("guide");
    EXPECT_EQ(opened.size(), 1u) << "still held by the other holder";
    // The last holder going opens everything that waits, inside this call and in the order it was
    // asked for.
    gate.Release("ad");
    EXPECT_EQ(opened, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(gate.Waiting().empty());
}

} // namespace
