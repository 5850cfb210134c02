// The double-income dialog: advertisements bank half an hour each up to two hours, four lights
// count the day's advertisements and the fourth pays 50 diamonds.
#include "HudTestSupport.h"
#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "ads/services/InstantAdProvider.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "harness/ScriptRunner.h"
#include "platform/ui/Image.h"
#include "ui/reward/Page_DoubleIcome.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::HudWorld;

namespace {

// Watches advertisements through the dialog's button and compares three results that move
// separately: the banked seconds, the day's advertisement count with its lights, and the diamonds.
// DoubleIncomeWorld opens the dialog over a provider that answers at once, and Watch presses and
// then runs frames until the reward has landed. Dialog gives null once the page has closed, so
// LitLights may only be called while it is up.
Page_DoubleIcome* Dialog() {
    return GameEntry::UI()->GetUI<Page_DoubleIcome>();
}

int LitLights() {
    int lit = 0;
    for (Platform::GameObject* light : Dialog()->StarLight_List)
        lit += light->activeSelf() ? 1 : 0;
    return lit;
}

struct DoubleIncomeWorld : HudWorld {
    DoubleIncomeWorld() {
        GameEntry::SDK()->SetAdOpen(true); // the headless provider answers at once
        // EXPECT, because googletest's ASSERT macros cannot be used in a constructor.
        EXPECT_EQ(Press("Button_IcomeDouble"), "");
        Run(0.6);
    }
    AdsManager& ads() { return *GameEntry::Ads(); }
    Platform::InstantAdProvider& provider() {
        // The cast is unchecked: it relies on this game having InstantAdProvider registered as its
        // provider.
        return *static_cast<Platform::InstantAdProvider*>(game().FindService<Platform::IAdProvider>());
    }
    void Watch() {
        EXPECT_EQ(Press("Page_DoubleIcome/Button_Watch"), "");
        Run(0.6); // the diamonds land
    }
};

TEST(DoubleIncome, FourAdvertisementsBankTwoHoursAndPayFiftyDiamondsOnce) {
    DoubleIncomeWorld w;
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(LitLights(), 0);
    EXPECT_EQ(Dialog()->Text_RemainTime->text, "00:00");
    const double diamonds = w.data().Diamond();
    for (int ad = 1; ad <= 4; ++ad) {
        w.Watch();
        EXPECT_EQ(LitLights(), ad);
        // Rises through 1800, 3600 and 5400 to 7200 seconds; the tolerance allows for the time
        // that runs down during Watch.
        EXPECT_NEAR(w.ads().DoubleRemainingTime(), std::min(1800 * ad, 7200), 2) << ad;
        EXPECT_EQ(w.data().Diamond(), diamonds + (ad == 4 ? 50 : 0)) << ad;
    }
    EXPECT_EQ(w.provider().rewardedShown, std::vector<std::string>(4, "ji_income"));
    EXPECT_NEAR(Dialog()->Img_Progress->fillAmount, 1.0f, 0.001f);
    EXPECT_EQ(Dialog()->Text_RemainTime->text, Util::Instance()->Second2Times(w.ads().DoubleRemainingTime()));
    w.Watch();
    EXPECT_EQ(w.data().Diamond(), diamonds + 50) << "the fifth pays no diamonds";
    EXPECT_NEAR(w.ads().DoubleRemainingTime(), 7200, 2) << "and keeps the two hours";
    // The count goes on to 5 although there are only four lights to show it.
    EXPECT_EQ(w.ads().LookDoubleAdsTimes(), 5);
    EXPECT_EQ(LitLights(), 4);
}

TEST(DoubleIncome, OneHourFiftyBankedPlusOneAdvertisementIsExactlyTwoHours) {
    DoubleIncomeWorld w;
    w.ads().SetIsDouble(true);
    w.ads().SetBegainDoubleDate(w.ads().currentTime());
    // 6600 + 1800 would be 8400, so the cap of 7200 has to cut in. CurDoubleTime is the banked
    // amount, not what remains, and can be compared exactly.
    w.ads().SetCurDoubleTime(6600);
    w.Watch();
    EXPECT_EQ(w.ads().CurDoubleTime(), 7200);
}

TEST(DoubleIncome, AnAdvertisementClosedEarlyPaysNothing) {
    DoubleIncomeWorld w;
    w.provider().watchToEnd = false;
    w.Watch();
    EXPECT_FALSE(w.ads().IsDouble());
    EXPECT_EQ(w.ads().LookDoubleAdsTimes(), 0);
    EXPECT_EQ(LitLights(), 0);
}

TEST(DoubleIncome, TheDaysCountStartsAgainAtMidnightWhileTheDialogIsUp) {
    DoubleIncomeWorld w;
    w.clock().Set(Platform::CivilTime{2026, 3, 5, 23, 58, 0.0});
    w.Watch();
    w.Watch();
    EXPECT_EQ(LitLights(), 2);
    w.clock().Set(Platform::CivilTime{2026, 3, 5, 23, 59, 59.5});
    // One second from 23:59:59.5 ends half a second into the next day.
    w.Run(1.0);
    EXPECT_EQ(w.ads().LookDoubleAdsTimes(), 0);
    EXPECT_EQ(LitLights(), 0);
    EXPECT_TRUE(w.ads().IsDouble()) << "the banked time keeps running";
}

TEST(DoubleIncome, CloseLiftsTheDialogOutAndAResultArrivingLaterStillPays) {
    DoubleIncomeWorld w;
    ASSERT_EQ(w.Press("Page_DoubleIcome/Button_Close"), "");
    // An empty answer only says that the click was accepted; the checks below show that closing
    // twice did no harm.
    EXPECT_EQ(w.Press("Page_DoubleIcome/Button_Close"), "") << "a second tap is ignored";
    w.Run(0.8);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(GameEntry::UI()->GetAllTopUICount(), 0);

    // Static, so it pays with no page open.
    Page_DoubleIcome::PayWatchedAdvertisement();
    EXPECT_NEAR(w.ads().DoubleRemainingTime(), 1800, 1);
}

TEST(DoubleIncome, FourPressesOfTheWatchButtonByScript) {
    // A plain HudWorld, because the script opens the dialog itself.
    HudWorld w;
    GameEntry::SDK()->SetAdOpen(true);
    const double diamonds = w.data().Diamond();
    auto* script = w.game().scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    // The four presses have no wait between them, so each must be paid without relying on the
    // frames Watch would run.
    script->LoadText("press Button_IcomeDouble\nwait 0.6\n"
                     "press Button_Watch\npress Button_Watch\npress Button_Watch\npress Button_Watch\n"
                     "wait 0.6\n");
    // The frame limit keeps a stuck script from hanging the test.
    for (int frame = 0; frame < 600 && !script->finished(); ++frame)
        w.Frame();
    ASSERT_FALSE(script->failed()) << script->error();
    EXPECT_NEAR(GameEntry::Ads()->DoubleRemainingTime(), 7200, 2);
    EXPECT_EQ(w.data().Diamond(), diamonds + 50);
}

} // namespace
