// The lucky wheel: the spin lands on the drawn segment and pays it, a spin drawn before the game
// ended is paid at the next start, one free spin a day and a few more for an advertisement.
#include "progression/LuckySpin.h"
#include "TestGame.h"
#include "ads/AdsManager.h"
#include "ads/SDKManager.h"
#include "ads/services/InstantAdProvider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/Rewards.h"
#include "ui/UIManager.h"
#include "ui/bonus/Page_LuckySpin.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// A game with the tutorial already behind it. The finished tutorial has to be in the saved
// progress before the game opens.
struct Wheel : TestGame {
    Wheel() {
        SeedFinishedTutorial();
        OpenAndPlay();
    }
    // Returns an empty string when the click went through, otherwise the reason it did not, so a
    // failed check prints what was in the way.
    std::string Press(const std::string& name) {
        Platform::GameObject* root = game().scene().FindRoot(GameEntry::kObjectName);
        Platform::GameObject* target = Platform::UiTestDriver::Find(root, name);
        if (!target) return "no " + name;
        auto problem = Platform::UiTestDriver::Click(game(), target);
        return problem ? *problem : std::string();
    }
    // What the wallet holds, for telling which prize was paid.
    struct Purse {
        double money, diamonds;
        int doubleSeconds;
    };
    Purse Now() {
        AdsManager* ads = GameEntry::Ads();
        // The time counts as 0 while no doubling runs, so a prize that starts one shows its full
        // length as the difference.
        return {data().Money(), data().Diamond(), ads->IsDouble() ? ads->DoubleRemainingTime() : 0};
    }
    // The amount of a segment means minutes for the two income prizes and a plain count for
    // diamonds. An amount of 10 on a double-income segment expects 600 more seconds, give or take
    // 5, because the timer runs on during the spin. The money has a margin of 100 since the centre
    // keeps earning.
    void ExpectPaid(const Purse& before, int segment) {
        const Purse after = Now();
        const LuckySpin::Segment& s = LuckySpin::kWheel[static_cast<size_t>(segment)];
        switch (s.prize) {
        case LuckySpin::Prize::Income:
            EXPECT_NEAR(after.money - before.money, Rewards::IncomeMinutes(s.amount), 100) << segment;
            EXPECT_EQ(after.diamonds, before.diamonds);
            break;
        case LuckySpin::Prize::Diamonds:
            EXPECT_EQ(after.diamonds, before.diamonds + s.amount) << segment;
            break;
        case LuckySpin::Prize::DoubleIncome:
            EXPECT_NEAR(after.doubleSeconds - before.doubleSeconds, s.amount * 60, 5) << segment;
            break;
        }
    }
};

TEST(LuckySpin, TheWheelLandsOnTheDrawnSegmentAndPaysIt) {
    Wheel w;
    ASSERT_EQ(w.Press("Button_LuckPain"), "");
    w.Run(0.6);
    auto* page = GameEntry::UI()->GetUI<Page_LuckySpin>();
    ASSERT_NE(page, nullptr);
    const Wheel::Purse before = w.Now();
    ASSERT_EQ(w.Press("Button_Spin"), "");
    // Read right after the press, because the stored draw is cleared once it has been paid.
    const std::optional<int> drawn = LuckySpin::Pending();
    ASSERT_TRUE(drawn.has_value()) << "stored before the wheel turns";
    EXPECT_TRUE(page->Spinning());
    w.RunCoarse(Page_LuckySpin::kSpinSeconds + 1.0);
    EXPECT_FALSE(LuckySpin::Pending().has_value());
    w.ExpectPaid(before, *drawn);
    // The wheel may end several full turns further on, and fmod leaves only the part within one
    // turn: 1845 degrees would become 45.
    const float angle = std::fmod(Platform::RectOf(page->Wheel)->rotationZ(), 360.0f);
    EXPECT_NEAR(angle, Page_LuckySpin::RestingAngle(*drawn), 0.01f) << "under the pointer";
    EXPECT_FALSE(LuckySpin::FreeSpinReady());
}

TEST(LuckySpin, ASpinDrawnWhenTheGameEndedIsPaidOnce) {
    Wheel w;
    // Drawing without the page leaves the spin stored and unpaid, just as if the game had ended
    // while the wheel was turning.
    const std::optional<int> drawn = LuckySpin::Draw(false);
    ASSERT_TRUE(drawn.has_value());
    w.Close();
    w.OpenAndPlay();
    // Taken after the restart, so the difference shows that the prize is paid once the wheel page
    // opens.
    const Wheel::Purse before = w.Now();
    ASSERT_EQ(w.Press("Button_LuckPain"), "");
    w.Run(0.8);
    w.ExpectPaid(before, *drawn);
    EXPECT_FALSE(LuckySpin::PayPending().has_value()) << "paid once";
}

TEST(LuckySpin, OneFreeSpinADayThenThreeForAdvertisements) {
    Wheel w;
    GameEntry::SDK()->SetAdOpen(true);
    // The first draw uses up the free spin of the day and the second gets nothing.
    EXPECT_TRUE(LuckySpin::Draw(false).has_value());
    EXPECT_FALSE(LuckySpin::Draw(false).has_value());
    ASSERT_EQ(w.Press("Button_LuckPain"), "");
    w.Run(0.6);
    for (int ad = 0; ad < LuckySpin::kAdSpinsPerDay; ++ad) {
        ASSERT_EQ(w.Press("Button_Spin"), "") << ad;
        w.RunCoarse(Page_LuckySpin::kSpinSeconds + 0.5);
    }
    // The cast is unchecked and relies on the test game using InstantAdProvider for its
    // advertisements.
    auto* provider = static_cast<Platform::InstantAdProvider*>(w.game().FindService<Platform::IAdProvider>());
    EXPECT_EQ(provider->rewardedShown, std::vector<std::string>(3, "ji_luckyspin"));
    EXPECT_EQ(LuckySpin::AdSpinsLeft(), 0);
    EXPECT_FALSE(LuckySpin::Draw(true).has_value());
    // The clock counts in days, so adding 1.0 moves to the next day, when the free spin and the
    // advertisement spins are all back.
    w.clock().Set(w.clock().NowOle() + 1.0);
    EXPECT_TRUE(LuckySpin::FreeSpinReady());
    EXPECT_EQ(LuckySpin::AdSpinsLeft(), LuckySpin::kAdSpinsPerDay);
}

TEST(LuckySpin, TheOddsAddUpAndADamagedPendingSpinIsDropped) {
    double sum = 0;
    for (int i = 0; i < LuckySpin::kSegments; ++i)
        sum += LuckySpin::ChancePercent(i);
    EXPECT_NEAR(sum, 100.0, 1e-9);
    Wheel w;
    w.store().SetInt(LuckySpin::kPendingKey, 99);
    EXPECT_FALSE(LuckySpin::Pending().has_value());
    // Merely asking for the pending spin replaced the damaged value with -1. The default of 0
    // given here would expose a key that had been erased instead.
    EXPECT_EQ(w.store().GetInt(LuckySpin::kPendingKey, 0), -1);
}

} // namespace
