// The double-income timer and the day's advertisement count, on the wall clock and across
// restarts.
#include "ads/AdsManager.h"
#include "TestGame.h"
#include "core/Component_Ex.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Keeps the first argument of each StarDoubleIncome event as text, in order of arrival, and lets
// other events pass. A test can then check both how often doubling was announced and with which
// state.
class DoubleListener : public Component_Ex {
public:
    void DoEvent(EventID id, const EventParams& param) override {
        if (id == EventID::StarDoubleIncome) states.push_back(ArgToString(param, 0));
    }
    std::vector<std::string> states;
};

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
    }
    AdsManager& ads() { return *GameEntry::Ads(); }
    TestGame game;
};

// An advertisement banks 1800 seconds and the bank is capped: five make 9000, which is cut to
// 7200.
TEST_F(AdsManagerTest, OneAdBanksHalfAnHourAndFiveAreCappedAtTwoHours) {
    EXPECT_FALSE(ads().IsDouble());
    ads().AddDoubleIncomeByAd();
    EXPECT_TRUE(ads().IsDouble());
    EXPECT_EQ(ads().DoubleRemainingTime(), 1800);
    for (int i = 0; i < 4; ++i)
        ads().AddDoubleIncomeByAd();
    EXPECT_EQ(ads().CurDoubleTime(), 7200);
    EXPECT_EQ(ads().DoubleRemainingTime(), 7200);
    // The cap applies to what is left, not to the sum of what was ever added: after 100 seconds
    // 7100 remain, and another 1800 would make 8900.
    game.Run(100);
    ads().AddDoubleIncomeByAd();
    EXPECT_EQ(ads().DoubleRemainingTime(), 7200) << "7100 + 1800 is capped again";
}

TEST_F(AdsManagerTest, DoublingEndsWhenItsTimeRunsOutAndTellsTheHud) {
    auto* listener = game.game().scene().CreateGameObject("L")->AddComponent<DoubleListener>();
    ads().AddDoubleIncomeByAd();
    // 1799 of the 1800 seconds pass here, so doubling is still on with one second to go. The next
    // run of 1.5 seconds crosses the end.
    game.RunCoarse(1799);
    EXPECT_TRUE(ads().IsDouble());
    // Drops what the start of doubling announced, so that the size check below counts the end
    // alone.
    listener->states.clear();
    game.Run(1.5);
    EXPECT_FALSE(ads().IsDouble());
    EXPECT_EQ(ads().BegainDoubleDate(), 0.0);
    EXPECT_EQ(ads().CurDoubleTime(), 0);
    ASSERT_EQ(listener->states.size(), 1u);
    EXPECT_EQ(listener->states[0], "False");
}

struct RestartCase {
    double awaySeconds;
    bool stillDouble;
    int remaining;
};

TEST(AdsRestartTest, TheTimerRunsOnWhileTheGameIsClosed) {
    // Ten of the banked 30 minutes are played, which leaves 20. Five minutes away leave 15; 25
    // minutes away overrun the end by five.
    const RestartCase cases[] = {{5 * 60, true, 15 * 60}, {25 * 60, false, 0}};
    for (const RestartCase& c : cases) {
        TestGame game;
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
        GameEntry::Ads()->AddDoubleIncomeByAd();
        game.RunCoarse(10 * 60); // 20 minutes left
        game.Close();
        game.Away(c.awaySeconds);
        game.Open();
        EXPECT_EQ(GameEntry::Ads()->IsDouble(), c.stillDouble) << c.awaySeconds;
        if (c.stillDouble) {
            EXPECT_NEAR(GameEntry::Ads()->DoubleRemainingTime(), c.remaining, 1);
        }
        game.Frame();
        EXPECT_EQ(GameEntry::Data()->FinanceBuffNum(), c.stillDouble ? 2.0 : 1.0);
    }
}

TEST_F(AdsManagerTest, TheFourthAdOfTheDayEarnsTheBonusAndTheCountResetsOnAnotherDay) {
    // The return value tells whether this advertisement earned the bonus, so it is true for the
    // fourth call and false again for the fifth.
    EXPECT_FALSE(ads().AddDoubleIncomeByAd());
    EXPECT_FALSE(ads().AddDoubleIncomeByAd());
    EXPECT_FALSE(ads().AddDoubleIncomeByAd());
    EXPECT_TRUE(ads().AddDoubleIncomeByAd());
    EXPECT_FALSE(ads().AddDoubleIncomeByAd()) << "only the fourth";
    EXPECT_EQ(ads().LookDoubleAdsTimes(), 5);
    EXPECT_NE(ads().GetDoubleRewardTime(), 0.0);

    game.Focus(false);
    game.Focus(true);
    EXPECT_EQ(ads().LookDoubleAdsTimes(), 5) << "same day: kept";
    game.Close();
    game.Away(24 * 3600);
    game.Open();
    EXPECT_EQ(GameEntry::Ads()->LookDoubleAdsTimes(), 0);
    EXPECT_EQ(GameEntry::Ads()->GetDoubleRewardTime(), 0.0);
}

TEST_F(AdsManagerTest, ThreeAdsYesterdayAndOneTodayMakeTheFourth) {
    for (int i = 0; i < 3; ++i)
        ads().AddDoubleIncomeByAd();
    game.Close();
    game.Away(24 * 3600);
    game.Open();
    EXPECT_EQ(GameEntry::Ads()->LookDoubleAdsTimes(), 3) << "below four the count is not reset";
    EXPECT_TRUE(GameEntry::Ads()->AddDoubleIncomeByAd());
}

TEST_F(AdsManagerTest, TheSameDayOfTheNextMonthDoesNotReset) {
    for (int i = 0; i < 4; ++i)
        ads().AddDoubleIncomeByAd();
    game.Close();
    // March has 31 days, so the day number is 5 again and the count of four stays, although a
    // whole month has passed.
    game.Away(31 * 24 * 3600); // 5 March to 5 April
    game.Open();
    EXPECT_EQ(GameEntry::Ads()->LookDoubleAdsTimes(), 4);
}

TEST_F(AdsManagerTest, FocusRederivesAStaleDoubleFlag) {
    // Written straight to the store, past the manager. Regaining focus has to work the flag out
    // from the banked time, which is none here.
    game.store().SetInt("BoolInDouble", 1); // a flag without any banked time
    game.Focus(true);
    EXPECT_FALSE(ads().IsDouble());
}

} // namespace
