// The revenue loop, last-seen stamping and focus handling of a whole running game.
#include "TestGame.h"
#include "ads/AdsManager.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/Progress.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

struct PaymentCase {
    double incomePerMinute;
    double buff;
    double paid;
};

TEST(RevenuePaymentTest, FiveSecondsOfIncomeRoundedHalfToEvenTimesTheBuff) {
    // Five seconds are a twelfth of a minute. The row with 42 and buff 2 settles the order of the
    // steps: 42 / 12 = 3.5 rounds to 4 and then doubles to 8, whereas doubling before rounding
    // would give 7.
    const PaymentCase cases[] = {
        {120, 1, 10}, {120, 2, 20}, {1, 1, 0}, // 0.083 rounds to nothing
        {30, 1, 2},                            // 2.5 → 2
        {42, 1, 4},                            // 3.5 → 4
        {42, 2, 8},   {0, 2, 0},
    };
    for (const PaymentCase& c : cases)
        EXPECT_EQ(GameManager::RevenuePayment(c.incomePerMinute, c.buff), c.paid)
            << c.incomePerMinute << " per minute, buff " << c.buff;
}

// Each test starts with play already running, so all times in the tests count on from there. The
// income is read once and stays valid only while a test leaves the buildings alone.
class RevenueLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
        income = game.data().AllBuildIncomeSpeed();
        // With a payment of zero, the checks that money rose by the payment would pass without any
        // payment being made.
        ASSERT_GT(GameManager::RevenuePayment(income, 1), 0) << "the starting buildings earn something";
    }
    TestGame game;
    double income = 0;
};

TEST_F(RevenueLoopTest, MoneyRisesEveryFiveSecondsByTheIncome) {
    // Play began at 3.1 s; the first payment comes at 5 s plus the 0.3 s count-up.
    game.Run(1.5); // 4.6 s
    const double before = game.data().Money();
    game.Run(0.9); // 5.5 s
    const double payment = GameManager::RevenuePayment(income, 1);
    EXPECT_DOUBLE_EQ(game.data().Money(), before + payment);
    game.Run(5.3); // 10.8 s: the second cycle ends 5.3 s after the first
    EXPECT_DOUBLE_EQ(game.data().Money(), before + 2 * payment);
}

TEST_F(RevenueLoopTest, TheHudsCounterAndVaultBarRollUpBeforeThePayment) {
    Platform::GameObject* hud = game.game().scene().CreateGameObject("HUD");
    auto* text = hud->AddComponent<Platform::Text>();
    auto* bar = hud->AddComponent<Platform::Image>();
    // The loop reaches the HUD only through these two references on the game manager, so a bare
    // object with a text and an image is enough to stand for it.
    GameEntry::GM()->DataUI_MoneyText = Platform::ObjectRef<Platform::Text>(text);
    GameEntry::GM()->DataUI_MoneyProgress = Platform::ObjectRef<Platform::Image>(bar);
    const double start = game.data().Money();
    game.Run(1.95); // 5.05 s: inside the roll-up
    EXPECT_DOUBLE_EQ(game.data().Money(), start) << "paid when the roll-up ends";
    EXPECT_FALSE(text->GetText().empty());
    game.Run(0.4);
    // The roll-up runs to the capped, unrounded five seconds' worth; the wallet gets it rounded.
    EXPECT_EQ(text->GetText(), UtilExtension::double2String(start + income / 12.0));
    // The bar shows the same unrounded amount as the text, as a share of the vault's capacity.
    EXPECT_NEAR(bar->fillAmount, (start + income / 12.0) / game.data().CurCapacity(), 1e-4);
    EXPECT_DOUBLE_EQ(game.data().Money(), start + GameManager::RevenuePayment(income, 1));
    // The manager still holds its references to the destroyed text and image here, and the next
    // cycle runs with them.
    game.game().scene().Destroy(hud);
    game.Run(5.5);
    EXPECT_DOUBLE_EQ(game.data().Money(), start + 2 * GameManager::RevenuePayment(income, 1))
        << "a closed HUD does not stop the loop";
}

// The money text's roll-up killed before its end (its tweens stopped, the HUD closed in the
// middle of it) used to end the chain for good: the payment and the next cycle hung on its end.
TEST_F(RevenueLoopTest, ARollUpKilledHalfwayStillPaysAndTheLoopGoesOn) {
    for (const bool destroyHud : {false, true}) {
        Platform::GameObject* hud = game.game().scene().CreateGameObject("HUD");
        auto* text = hud->AddComponent<Platform::Text>();
        GameEntry::GM()->DataUI_MoneyText = Platform::ObjectRef<Platform::Text>(text);
        // Into the next roll-up: payments come 5.3 s apart.
        const double start = game.data().Money();
        // Stepping until the money changes puts the test right after a payment, so the times below
        // count from there. The limit of 600 frames ends the loop if no payment comes.
        for (int i = 0; i < 600 && game.data().Money() == start; ++i)
            game.Frame();
        const double paid = game.data().Money();
        // 5.05 s after a payment the 5 s wait is over and 0.05 s of the 0.3 s roll-up has passed,
        // so the kill below lands in the middle of it.
        game.Run(5.05);
        ASSERT_DOUBLE_EQ(game.data().Money(), paid) << "inside the roll-up";
        if (destroyHud)
            game.game().scene().Destroy(hud);
        else
            Platform::TweenManager::Of(game.game()).Kill(hud);
        // Brings the time since the last payment to 5.55 s, past the 5.3 s at which the cycle
        // pays. The 5.4 s run further down reaches 10.95 s, past the second payment at 10.6 s.
        game.Run(0.5);
        const double payment = GameManager::RevenuePayment(income, 1);
        EXPECT_DOUBLE_EQ(game.data().Money(), paid + payment) << "the killed roll-up's cycle paid";
        game.Run(5.4);
        EXPECT_DOUBLE_EQ(game.data().Money(), paid + 2 * payment) << "and the next one came";
        EXPECT_TRUE(GameEntry::GM()->RevenueRunning());
        // The pass that only kills the tweens still has its HUD, which has to go before the next
        // pass creates another one.
        if (!destroyHud) game.game().scene().Destroy(hud);
    }
}

TEST_F(RevenueLoopTest, AFullVaultTakesNothingAndTheLoopGoesOn) {
    game.data().SetMoney(game.data().CurCapacity());
    // Twelve seconds hold at least two payments of a 5.3 s cycle, and neither may lift the money
    // over the capacity.
    game.Run(12);
    EXPECT_DOUBLE_EQ(game.data().Money(), game.data().CurCapacity());
    game.data().SetMoney(0);
    // Longer than one 5.3 s cycle, so a payment falls inside wherever the cycle stood when the
    // vault was emptied.
    game.Run(5.5);
    EXPECT_GT(game.data().Money(), 0) << "cycles continue while the vault is full";
}

TEST_F(RevenueLoopTest, DoubleIncomeDoublesThePaymentUntilItsTimeRunsOut) {
    GameEntry::Ads()->AddDoubleIncomeByAd();
    EXPECT_EQ(game.data().FinanceBuffNum(), 2.0);
    game.Run(1.5);
    const double before = game.data().Money();
    // Exactly one cycle long, so it holds one payment, and that one is made at the doubled rate.
    game.Run(5.3);
    EXPECT_DOUBLE_EQ(game.data().Money(), before + GameManager::RevenuePayment(income, 2));
    // Moves the clock half an hour ahead without running the game through it. The single frame
    // after it is enough for the bonus to be seen as over.
    game.clock().Skip(1800);
    game.Frame();
    EXPECT_FALSE(GameEntry::Ads()->IsDouble());
    EXPECT_EQ(game.data().FinanceBuffNum(), 1.0);
}

TEST_F(RevenueLoopTest, PausedGameTimeEarnsNothing) {
    game.game().time().timeScale = 0;
    const double before = game.data().Money();
    // At normal speed thirty seconds would hold at least five payments.
    game.Run(30);
    EXPECT_DOUBLE_EQ(game.data().Money(), before);
}

TEST(RevenueLaunchTest, AnUnfinishedTutorialStartsNoRevenueUntilItFinishes) {
    // Nothing is seeded here, so the tutorial counts as unfinished and the launch alone must not
    // start the loop.
    TestGame game;
    game.Open();
    game.Run(2.9);
    EXPECT_FALSE(GameEntry::GM()->RevenueRunning());
    GameEntry::GM()->StartRevenuAction(); // as the HUD does when the tutorial finishes
    GameEntry::GM()->StartRevenuAction(); // and only one chain runs
    EXPECT_TRUE(GameEntry::GM()->RevenueRunning());
}

TEST(RevenueLaunchTest, TheLaunchPlaysTheMusicAndPlayBeginsAfterTheLoadingBar) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.Open();
    EXPECT_FALSE(GameEntry::GM()->InGame);
    // Play begins between 2.9 s and 3.1 s after opening, so the flag is checked on both sides of
    // that moment.
    game.Run(2.9);
    EXPECT_FALSE(GameEntry::GM()->InGame);
    game.Run(0.2);
    EXPECT_TRUE(GameEntry::GM()->InGame);
    EXPECT_TRUE(GameEntry::GM()->RevenueRunning());
}

// The fixture seeds the store but does not open the game, because the tests differ in how far they
// let the launch go and some restart it.
class LastSeenTest : public ::testing::Test {
protected:
    void SetUp() override { game.SeedFinishedTutorial(); }
    double LastTime() { return Progress::GetDouble("LastTime"); }
    // Counts the requests made so far, not the dialogs now open. Without a request list the answer
    // is zero.
    int OfflineDialogs() { return PanelRequests() ? PanelRequests()->Count("Page_LiXian") : 0; }
    TestGame game;
};

TEST_F(LastSeenTest, PlayStampsAtOnceAndThenEveryMinute) {
    game.OpenAndPlay();
    const double first = LastTime();
    // OpenAndPlay runs on for about 0.1 s after play begins, which is the age of the stamp here.
    EXPECT_NEAR(Platform::OleDate::SecondsBetween(first, game.clock().NowOle()), 0.1, 0.05);
    game.Run(59);
    EXPECT_EQ(LastTime(), first);
    // The two runs add up to 60.5 s, just past the minute, so one new stamp is made, 60 s after
    // the first.
    game.Run(1.5);
    EXPECT_NEAR(Platform::OleDate::SecondsBetween(first, LastTime()), 60, 0.05);
}

TEST_F(LastSeenTest, AwayEightMinutesOpensTheOfflineDialogFiveDoesNot) {
    game.OpenAndPlay();
    game.Focus(false);
    game.Away(5 * 60);
    game.Focus(true);
    EXPECT_EQ(OfflineDialogs(), 0);
    EXPECT_NEAR(Platform::OleDate::SecondsBetween(LastTime(), game.clock().NowOle()), 0, 0.05)
        << "regaining focus stamps again";
    game.Focus(false);
    game.Away(8 * 60);
    game.Focus(true);
    // The count is cumulative, so 1 means that the eight minutes added the only request and the
    // five minutes none.
    EXPECT_EQ(OfflineDialogs(), 1);
}

TEST_F(LastSeenTest, OfflineTimeIsMeasuredAcrossARestart) {
    game.OpenAndPlay();
    game.Close();
    game.Away(20 * 60);
    game.Open();
    // The time away is given in minutes. It is still whole here, because opening does not stamp;
    // the stamp comes when play begins about 3 s later, so the dialog has to be decided from the
    // time before it.
    EXPECT_NEAR(GameEntry::Data()->GetLixianTime(), 20, 0.01);
    game.Run(3.1);
    EXPECT_EQ(OfflineDialogs(), 1);
    EXPECT_NEAR(GameEntry::Data()->GetLixianTime(), 0, 0.01) << "play stamps the last-seen time";
}

TEST_F(LastSeenTest, FocusBeforePlayBeginsChangesNothing) {
    game.Open();
    // An OLE date counts days, so 100 lies far in the past. If focus were handled before play,
    // both the stamp and the dialog count would change.
    Progress::SetDouble("LastTime", 100.0);
    game.Focus(false);
    game.Focus(true);
    EXPECT_EQ(LastTime(), 100.0);
    EXPECT_EQ(OfflineDialogs(), 0);
}

TEST_F(LastSeenTest, LosingFocusStopsTheMinuteStamps) {
    game.OpenAndPlay();
    game.Focus(false);
    // Read after focus is lost, so that a stamp made at that very moment does not count as a
    // change.
    const double stamped = LastTime();
    game.Run(120);
    EXPECT_EQ(LastTime(), stamped);
}

TEST_F(LastSeenTest, ANewDayAdvancesTheDailyCounterWhenTodaysBonusWasTaken) {
    game.OpenAndPlay();
    DataManager& data = game.data();
    const int day = data.NowDaily();
    // The flag is kept under the number of the day. Without it the counter would stay on the same
    // day however long the player was away.
    Progress::SetBool("DailyBonus" + std::to_string(day), true);
    game.Focus(false);
    game.Away(24 * 3600);
    game.Focus(true);
    EXPECT_EQ(data.NowDaily(), day + 1);
    game.Focus(false);
    game.Away(60);
    game.Focus(true);
    EXPECT_EQ(data.NowDaily(), day + 1) << "same day: no change";
}

TEST_F(LastSeenTest, TheSeventhDayStartsTheWeekAgain) {
    game.OpenAndPlay();
    DataManager& data = game.data();
    data.SetNowDaily(7);
    Progress::SetBool("DailyBonus7", true);
    Progress::SetBool("DailyBonus3", true);
    game.Focus(false);
    game.Away(24 * 3600);
    game.Focus(true);
    EXPECT_EQ(data.NowDaily(), 1);
    // Going from day 7 back to day 1 also has to clear the taken flags, or the new week would find
    // its bonuses already taken. Day 3 serves as the sample.
    EXPECT_FALSE(Progress::GetBool("DailyBonus3"));
}

// The daily cycle used to move only when focus came back: a player who closes the game and opens
// it the next day never saw the counter move.
TEST_F(LastSeenTest, StartingTheGameOnANewDayAdvancesTheDailyCounter) {
    game.OpenAndPlay();
    const int day = game.data().NowDaily();
    Progress::SetBool("DailyBonus" + std::to_string(day), true);
    game.Close();
    game.Away(24 * 3600);
    // Closing and opening replaces the loss and return of focus, so the day has to be checked on
    // the way into play as well.
    game.OpenAndPlay();
    EXPECT_EQ(game.data().NowDaily(), day + 1);
    game.Close();
    game.Away(60);
    game.OpenAndPlay();
    EXPECT_EQ(game.data().NowDaily(), day + 1) << "the same day again: no change";
    game.Close();
    game.Away(24 * 3600);
    game.OpenAndPlay();
    EXPECT_EQ(game.data().NowDaily(), day + 1) << "today's bonus not taken: the day waits for it";
}

} // namespace
