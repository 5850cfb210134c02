// The main HUD in a running game: its counters, the revenue count-up, rewards landing half a
// second after their burst, the double-income look, the hints and the pointing hand, the icon
// fly of the tutorial and the entry buttons.
#include "HudTestSupport.h"

#include "ads/AdsManager.h"
#include "core/Format.h"
#include "core/PanelRequests.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "ui/MyButton.h"
#include "ui/hud/PointingHand.h"
#include "ui/hud/RewardBurst.h"
#include "ui/panels/Page_SetUp.h"
#include "ui/treasury/Page_Treasury.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Platform::GameObject;
using Quillon::Testing::HudWorld;

namespace {

// With 123456 in the wallet the label reads 123.45K, not 123.46K, so the short form cuts the third
// decimal off instead of rounding it.
TEST(Hud, CountersShowTheWalletAndTheFreeStaff) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    ASSERT_NE(hud, nullptr);
    w.data().SetMoney(123456);
    w.data().SetDiamond(37);
    // The labels are read only after this event, which makes the HUD redraw its counters from the
    // wallet.
    w.Send(EventID::RefreshDataUI);
    EXPECT_EQ(hud->Text_MoneyNumber->text, "123.45K");
    EXPECT_EQ(hud->Text_DiamonNumber->text, "37");
    EXPECT_EQ(hud->Text_WorkerNumber->text, "1/1");
    EXPECT_EQ(hud->Text_StudyNumber->text, "1/1");
    EXPECT_EQ(hud->Text_IcomeSpeed->text, Num2String(w.data().AllBuildIncomeSpeed()) + "/m paused")
        << "the wallet is over the first vault's capacity";
    // The vault is built on the first start: the bar shows money over its capacity.
    EXPECT_NEAR(hud->Image_MoneyProgress->fillAmount,
                std::min(1.0, w.data().Money() / w.data().CurCapacity()), 1e-4);
}

// The label must equal the wallet exactly, so the run has to end after the count-up has finished.
// Stopping in the middle of it would leave the text behind the money already credited.
TEST(Hud, MoneyCountsUpAtEveryRevenueTick) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    const double before = w.data().Money();
    w.Run(6.0); // one revenue cycle with its roll-up
    const double after = w.data().Money();
    ASSERT_GT(after, before) << "the centre earns from the start";
    EXPECT_EQ(hud->Text_MoneyNumber->text, Num2String(after));
}

// The first parameter of the event picks the kind of reward, 1 for diamonds and 2 for money, and
// the second is the amount. The burst and its sound come with the event itself, while the wallet
// changes only at the landing, which the two runs bracket between 0.4 and 0.6 seconds.
TEST(Hud, RewardsBurstAtOnceAndLandHalfASecondLaterWithTheirSounds) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    w.data().SetMoney(100);
    const double diamonds = w.data().Diamond();
    // Sounds played while the game started would otherwise be added to the counts below.
    w.audio().ClearPlayed();
    w.Send(EventID::AddDiaOrMonVfx, {1, 50.0});
    w.Send(EventID::AddDiaOrMonVfx, {2, 200.0});
    // Had this been accepted, it would show as a third boom or as a diamond total other than the
    // expected plus 50.
    w.Send(EventID::AddDiaOrMonVfx, {0, 999.0}); // not a reward kind
    EXPECT_EQ(w.Played("TX_Sn_Boom"), 2);
    EXPECT_TRUE(hud->DVFX1->IsPlaying());
    EXPECT_TRUE(hud->MVFX1->IsPlaying());
    EXPECT_EQ(w.data().Diamond(), diamonds) << "nothing is credited before the landing";
    w.Run(0.4);
    EXPECT_EQ(w.data().Diamond(), diamonds);
    w.Run(0.2);
    EXPECT_EQ(w.data().Diamond(), diamonds + 50);
    // 100 plus the 200 that landed. The centre may also earn in the meantime, so this is a lower
    // bound, while diamonds can be compared exactly.
    EXPECT_GE(w.data().Money(), 300);
    EXPECT_EQ(w.Played("TX_Sn_diamond"), 1);
    EXPECT_EQ(w.Played("TX_Sn_coin"), 1);
    EXPECT_EQ(hud->DVFX2->Plays(), 1);
    EXPECT_EQ(hud->MVFX2->Plays(), 1);
    EXPECT_EQ(hud->Text_DiamonNumber->text, Num2String(diamonds + 50));
}

TEST(Hud, MoneyLandingOnAFullVaultAddsNothing) {
    HudWorld w;
    const double cap = w.data().CurCapacity();
    w.data().SetMoney(cap);
    w.Send(EventID::AddDiaOrMonVfx, {2, 5000.0});
    w.Run(0.6);
    EXPECT_EQ(w.data().Money(), cap);
}

TEST(Hud, DoubleIncomeLengthensTheButtonShowsTheTimerAndDoublesTheIncome) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    EXPECT_TRUE(hud->Image_BgShort->activeSelf());
    EXPECT_FALSE(hud->Image_BgLong->activeSelf());
    AdsManager* ads = GameEntry::Ads();
    // The double-income state is set up in AdsManager before the event goes out, so the HUD finds
    // the flag and the remaining time in place when it reacts. One added period reads as 30m.
    ads->SetDoubleBegain();
    ads->SetIsDouble(true);
    ads->AddCurDoubleTime();
    w.Send(EventID::StarDoubleIncome, {true});
    w.Frame();
    EXPECT_TRUE(hud->Image_BgLong->activeSelf());
    EXPECT_FALSE(hud->Image_BgShort->activeSelf());
    EXPECT_EQ(hud->Text_IncomeDoubleRemainTime->text, "30m");
    // AllBuildIncomeSpeed returns the plain figure even while the doubling runs, so the label has
    // to show twice its value.
    EXPECT_EQ(hud->Text_IcomeSpeed->text, Num2String(w.data().AllBuildIncomeSpeed() * 2) + "/m");

    // Here the event goes out while the flag is still set. The checks wait for the frame after
    // both changes, when the label must be back to the plain speed.
    w.Send(EventID::StarDoubleIncome, {false});
    ads->SetIsDouble(false);
    w.Frame();
    EXPECT_FALSE(hud->Image_BgLong->activeSelf());
    EXPECT_FALSE(hud->Image_BgMiddle->activeSelf());
    EXPECT_TRUE(hud->Image_BgShort->activeSelf());
    EXPECT_EQ(hud->Text_IcomeSpeed->text, Num2String(w.data().AllBuildIncomeSpeed()) + "/m");
}

TEST(Hud, TheResearchHintNeedsAFreeResearcher) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    // A full vault and plenty of diamonds keep the price from being what hides the hint. Whether
    // research is possible is then asked of StudyManager, so the check holds for either answer.
    w.data().SetMoney(w.data().CurCapacity());
    w.data().SetDiamond(100000);
    w.Send(EventID::RefreshDataUI);
    const bool canResearch = GameEntry::Study()->CanStudy() || GameEntry::Study()->CanStudyFinishNow();
    EXPECT_EQ(hud->Image_StudyTip->activeSelf(), canResearch);
    // Written straight into the saved progress with the wallet left as it was, so the missing
    // researcher alone turns the hint off. Both the free count and the total fall to 0.
    Progress::SetInt(UserData::ResearcherNum, 0); // nobody free
    w.Send(EventID::RefreshDataUI);
    EXPECT_FALSE(hud->Image_StudyTip->activeSelf());
    EXPECT_EQ(hud->Text_StudyNumber->text, "0/0");
}

TEST(Hud, TheTaskHintFollowsTasksReadyToClaim) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    w.Send(EventID::RefreshDataUI);
    // Compared with the answer of TaskManager instead of a fixed value, so the test holds whatever
    // tasks a new game starts with.
    EXPECT_EQ(hud->Image_TaskTip->activeSelf(), GameEntry::Task()->HasReady2CompleteTask());
}

TEST(Hud, TheSecondTaskTipShowsTheTappingHandOnTheTaskButtonForItsSeconds) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    GameObject* hand = hud->Transform_SkeletonGraphicTaskTip;
    // The hand comes up about 3 seconds after the call and stays for the 5 passed in. It is
    // therefore still hidden at 2.9, visible at 3.1, and gone at 8.4, after the last run.
    hud->ShowSecondTaskTip(5);
    // The flag is saved at once, well before the hand appears.
    EXPECT_TRUE(Progress::GetBool(UserData::BoolShowTaskTips));
    w.Run(2.9);
    EXPECT_FALSE(hand->activeSelf());
    w.Run(0.2);
    ASSERT_TRUE(hand->activeSelf());
    // The fingertip rests on the task button and taps it: the hand moves between frames.
    auto* rect = hand->GetComponent<Platform::RectTransform>();
    const glm::vec2 button = hud->Button_Task->GetComponent<Platform::RectTransform>()->ScreenCentre();
    auto* pointing = hand->GetComponent<PointingHand>();
    // The tapping keeps moving the hand, so its place is judged by the resting position and not by
    // where it happens to be in this frame. That position is in canvas units and must be converted
    // before it can be compared with the button's centre on the screen.
    const glm::vec2 rest = pointing->restPosition;
    const glm::vec2 restOnScreen =
        hand->parent()->GetComponent<Platform::RectTransform>()->rootCanvas()->CanvasToScreen(rest);
    EXPECT_LT(glm::distance(restOnScreen, button), 30.0f);
    const glm::vec2 a = rect->anchoredPosition();
    w.Run(0.3);
    EXPECT_NE(rect->anchoredPosition(), a);
    w.Run(5.0);
    EXPECT_FALSE(hand->activeSelf());
}

TEST(Hud, IconShowFliesTheIconOntoItsButtonAndReportsTheStep) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    // Hidden first, so that finding it active at the end proves the landing icon brought it back.
    hud->Button_Task->SetActive(false);
    int steps = 0;
    // The address of the counter and the 0 identify this handler, and the same pair is needed to
    // remove it.
    GameEntry::Event()->Register(EventID::FinishOneGuide,
                                 EventHandler{&steps, 0, [&](int, const EventParams&) { ++steps; }});
    int done = 0;
    hud->IconShow("Task", 1.0f, [&] { ++done; });
    // A name without an icon is ignored and its callback is never run. If it were, done would end
    // at 101 instead of 1.
    hud->IconShow("Nothing", 1.0f, [&] { done += 100; });
    EXPECT_TRUE(hud->Image_TaskIconShow->activeSelf());
    w.Run(3.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(hud->Image_TaskIconShow->activeSelf());
    EXPECT_TRUE(hud->Button_Task->activeSelf());
    // The handler refers to a local counter, so it has to go before the test returns.
    GameEntry::Event()->UnRegister(EventID::FinishOneGuide, &steps, 0);
}

TEST(Hud, LeftDownButtonsHideAndShowTogether) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    hud->ShowLeftDownButton(false);
    for (GameObject* b :
         {hud->Button_LuckPain, hud->Button_IcomeDouble, hud->Button_Treasury, hud->Button_Setup})
        EXPECT_FALSE(b->activeSelf()) << b->name;
    // The task button is not part of the group and stays visible.
    EXPECT_TRUE(hud->Button_Task->activeSelf());
    hud->ShowLeftDownButton(true);
    EXPECT_TRUE(hud->Button_Treasury->activeSelf());
}

TEST(Hud, HideOrShowFadesTheHudButItStillHearsEvents) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    // The event carries no value. The HUD reads this flag when it arrives, so the flag has to be
    // set first.
    GameEntry::GM()->ShowTopUI = false;
    w.Send(EventID::HideOrShow);
    EXPECT_EQ(hud->canvasGroup->alpha, 0.0f);
    // Only the alpha is 0 and the object goes on receiving events, so the label is already up to
    // date when the HUD fades back in.
    w.data().SetDiamond(5);
    w.Send(EventID::RefreshDataUI);
    EXPECT_EQ(hud->Text_DiamonNumber->text, "5");
    GameEntry::GM()->ShowTopUI = true;
    w.Send(EventID::HideOrShow);
    EXPECT_EQ(hud->canvasGroup->alpha, 1.0f);
}

// Each of these buttons must add exactly one entry to the list of requested panels, with the right
// page name. The set-up button is checked apart, by its page being open.
TEST(Hud, EntryButtonsPressedThroughThePointerOpenTheirPanels) {
    HudWorld w;
    const auto requests = [] { return PanelRequests()->requests.size(); };
    struct Case {
        const char* button;
        const char* page;
    };
    for (Case c : {Case{"Button_Study", "Page_Study"}, Case{"Button_Task", "Page_Task"},
                   Case{"Button_IcomeDouble", "Page_DoubleIcome"}, Case{"Button_AddMoney", "Page_ADReward"},
                   Case{"Button_AddDiamond", "Page_ADReward"}}) {
        const size_t before = requests();
        EXPECT_EQ(w.Press(c.button), "") << c.button;
        ASSERT_EQ(requests(), before + 1) << c.button;
        EXPECT_EQ(PanelRequests()->requests.back().page, c.page);
        // This closes the HUD as well, so it is opened again and given a frame before the next
        // button is looked up.
        GameEntry::UI()->CloseAllUI();
        GameEntry::UI()->OpenUI<Page_DataUI>(UILevel::Common);
        w.Frame();
    }
    EXPECT_EQ(w.Press("Button_Setup"), "");
    EXPECT_NE(GameEntry::UI()->GetUI<Page_SetUp>(), nullptr);
}

} // namespace

namespace {

TEST(Hud, TheSideOfferSlidesInAndOutWithItsDock) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    Platform::Transform* offer = &hud->btn_SpeedUp->gameObject()->transform();
    // The dock is the parent of the offer, so switching it off hides the offer too. That is why it
    // may go only after the slide out has ended.
    GameObject* dock = hud->btn_SpeedUp->gameObject()->parent();
    auto* rect = hud->btn_SpeedUp->gameObject()->GetComponent<Platform::RectTransform>();
    hud->ShowAdsButton(offer, true);
    EXPECT_TRUE(dock->activeSelf());
    w.Run(0.3);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.0f));
    hud->ShowAdsButton(offer, false);
    w.Run(0.1);
    EXPECT_TRUE(dock->activeSelf()) << "it slides out before the dock goes";
    w.Run(0.25);
    // The slide has to stop exactly on its target, here kSideButtonOut to the side, since the
    // positions are compared without a tolerance.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(Page_DataUI::kSideButtonOut, 0.0f));
    EXPECT_FALSE(dock->activeSelf());
}

// With no research running the call must change nothing: the bar stays hidden and empty, where the
// arguments alone would have given it a partial fill.
TEST(Hud, WaitStudyRunsTheBarAsACountdownOnlyWhileResearchRuns) {
    HudWorld w;
    Page_DataUI* hud = w.hud();
    hud->WaitStudy(100, 40); // nothing is being researched
    EXPECT_FALSE(hud->Image_MinItemProgressBg->activeSelf());
    EXPECT_EQ(hud->Image_MinItemProgress->fillAmount, 0.0f);
}

} // namespace

namespace {

TEST(Hud, TheVaultButtonFliesToTheVaultAndOpensItsSheet) {
    HudWorld w;
    ASSERT_EQ(w.Press("Button_Treasury"), "");
    // The sheet is looked for only after the flight, since the press starts the camera and the
    // sheet follows.
    w.Run(2.0); // the camera flight
    EXPECT_NE(GameEntry::UI()->GetUI<Page_Treasury>(), nullptr);
}

} // namespace
