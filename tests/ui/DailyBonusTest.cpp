// The daily check-in: one claim a calendar day, the cycle moving on across midnight and
// restarts, day 7's reward and a fresh cycle after it.
#include "progression/DailyBonus.h"
#include "TestGame.h"
#include "core/EventManager.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/UIManager.h"
#include "ui/bonus/Page_DailyBonus.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Plays check-in days by moving a simulated clock and claiming, either through the page's buttons
// or directly on DailyBonus. CheckIn opens a game with the tutorial finished, so progress survives
// Close and OpenAndPlay. What counts is the clock's calendar date and not the hours passed, and
// the stored day number and taken flags carry the cycle from one launch to the next.
struct CheckIn : TestGame {
    CheckIn() {
        SeedFinishedTutorial();
        OpenAndPlay();
    }
    // Empty on success, otherwise the reason, so comparing with "" prints the cause of a failure.
    std::string Press(const std::string& name) {
        Platform::GameObject* root = game().scene().FindRoot(GameEntry::kObjectName);
        Platform::GameObject* target = Platform::UiTestDriver::Find(root, name);
        if (!target) return "no " + name;
        auto problem = Platform::UiTestDriver::Click(game(), target);
        return problem ? *problem : std::string();
    }
    // To the given hour of the day after the clock's current day.
    void NextDay(int hour = 9) {
        Platform::CivilTime t = Platform::OleDate::ToCivil(clock().NowOle());
        // A whole day is 1.0 in an OLE date, so adding it after building the date also carries
        // over the end of a month. From 5 March 23:59, NextDay(0) gives 6 March 00:00, one minute
        // later.
        const double next = Platform::OleDate::FromCivil({t.year, t.month, t.day, hour, 0, 0.0}) + 1.0;
        clock().Set(next);
    }
};

TEST(DailyBonus, TheGiftButtonOpensTheCheckInAndADayPaysOnce) {
    CheckIn w;
    w.data().SetMoney(w.data().CurCapacity()); // a full vault does not swallow the reward
    const double money = w.data().Money();
    ASSERT_EQ(w.Press("Button_DailyBonus"), "");
    w.Run(0.6);
    auto* page = GameEntry::UI()->GetUI<Page_DailyBonus>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Days[0].Image_Today->activeSelf());
    // Read before the claim, so that the payment is compared with what was on offer.
    const double reward = DailyBonus::MoneyOf(1);
    EXPECT_GT(reward, 0);
    ASSERT_EQ(w.Press("Button_Claim"), "");
    w.Run(0.6);
    EXPECT_DOUBLE_EQ(w.data().Money(), money + reward);
    EXPECT_TRUE(page->Days[0].Image_Taken->activeSelf());
    EXPECT_FALSE(DailyBonus::Claim()) << "a second claim on the same day pays nothing";
    // Frames run on so that a second payment arriving late would show in the balance.
    w.Run(0.6);
    EXPECT_DOUBLE_EQ(w.data().Money(), money + reward);
    EXPECT_TRUE(w.store().GetInt("DailyBonus1", 0) == 1);
}

TEST(DailyBonus, AClaimOnTheNextDayAdvancesTheCycleAcrossARestart) {
    CheckIn w;
    ASSERT_TRUE(DailyBonus::Claim());
    w.Close();
    // Twenty hours are less than a full day but carry the clock past midnight, which is enough for
    // day 2.
    w.Away(20 * 3600);
    w.OpenAndPlay();
    EXPECT_EQ(DailyBonus::Today(), 2);
    const double diamonds = w.data().Diamond();
    ASSERT_TRUE(DailyBonus::Claim());
    w.Run(0.6);
    EXPECT_EQ(w.data().Diamond(), diamonds + DailyBonus::RewardOf(2).diamonds);
    EXPECT_EQ(w.store().GetInt("DailyBonusNowDay", 0), 2);
}

TEST(DailyBonus, AGameLeftOpenAcrossMidnightOffersTheNextDay) {
    CheckIn w;
    w.clock().Set(Platform::CivilTime{2026, 3, 5, 23, 59, 0.0});
    ASSERT_TRUE(DailyBonus::Claim());
    EXPECT_FALSE(DailyBonus::CanClaim());
    // Only a minute after the claim, yet on a new date.
    w.NextDay(0);
    EXPECT_TRUE(DailyBonus::CanClaim());
    EXPECT_EQ(DailyBonus::Today(), 2);
}

// Setting the clock back a day after a claim must not open another day's reward: a claim dated
// ahead of the clock counts as today's.
TEST(DailyBonus, SettingTheClockBackAfterAClaimOpensNoSecondReward) {
    CheckIn w;
    ASSERT_TRUE(DailyBonus::Claim());
    // The claim is now dated a day ahead of the clock.
    w.clock().Skip(-24 * 3600.0);
    EXPECT_FALSE(DailyBonus::CanClaim());
    EXPECT_EQ(DailyBonus::Today(), 1);
    // The two skips add up to -24 + 23 = -1 hour.
    w.clock().Skip(24 * 3600.0 - 3600.0); // forward again, to an hour before the claim
    EXPECT_FALSE(DailyBonus::CanClaim()) << "still the claim's own day";
    w.NextDay();
    EXPECT_TRUE(DailyBonus::CanClaim()) << "the next real day opens day 2";
    EXPECT_EQ(DailyBonus::Today(), 2);
}

TEST(DailyBonus, AMissedDayWaitsAndDaySevenStartsANewCycle) {
    CheckIn w;
    w.NextDay();
    EXPECT_EQ(DailyBonus::Today(), 1) << "an untaken day stays";
    // Each round claims and moves one date on, so the clock stands on the day after the seventh
    // claim when the loop ends.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(DailyBonus::Today(), day);
        ASSERT_TRUE(DailyBonus::Claim()) << day;
        w.NextDay();
    }
    EXPECT_EQ(DailyBonus::Today(), 1);
    // Starting over clears the taken flags too; otherwise the new cycle would show days already
    // claimed.
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(DailyBonus::IsTaken(day)) << day;
    double best = 0;
    for (int day = 1; day <= 6; ++day)
        best = std::max(best, DailyBonus::RewardOf(day).diamonds);
    EXPECT_GT(DailyBonus::RewardOf(7).diamonds, best) << "day 7 is the best";
}

TEST(DailyBonus, ADamagedDayNumberStartsAtDayOne) {
    CheckIn w;
    // 42 lies outside the cycle's 1 to 7. The claim must then be stored under day 1, not under the
    // damaged number.
    w.store().SetInt("DailyBonusNowDay", 42);
    EXPECT_EQ(DailyBonus::Today(), 1);
    EXPECT_TRUE(DailyBonus::Claim());
    EXPECT_TRUE(w.store().GetInt("DailyBonus1", 0) == 1);
}

} // namespace
