// Money against the vault's capacity, diamonds, offline time and the daily counter.
#include "DataWorld.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::DataWorld;

namespace {

// Each test builds its own DataWorld, so no balance or level carries over to the next. data refers
// into w, and members are initialised in the order they are declared, so w has to stay above it.
// VaultAt and LastTime put the vault's level and the last visit in place directly, with no upgrade
// or time passing.
struct WalletTest : ::testing::Test {
    DataWorld w;
    DataManager& data = w.data();
    void VaultAt(int level) { w.Building(BuildingID::金库).SetLevel(level); }
    void LastTime(double ole) { w.store().SetDouble(UserData::LastTime, ole); }
};

TEST_F(WalletTest, AFreshStoreHoldsTheStartingBalances) {
    EXPECT_EQ(data.Money(), 2500.0);
    EXPECT_EQ(data.Diamond(), 1.0);
    EXPECT_EQ(data.ResearcherNum(), 1);
    EXPECT_EQ(data.NowDaily(), 1);
    EXPECT_EQ(data.GetRealLiXianTime(), 0.0) << "an absent last time counts as now";
}

TEST_F(WalletTest, MoneyStopsAtTheVaultsCapacity) {
    VaultAt(1); // 10000
    data.SetMoney(9990);
    // 9990 + 50 would be 10040, so the answer is cut to the capacity of 10000.
    EXPECT_EQ(data.GetAddMoney(50), 10000.0);
    EXPECT_EQ(data.Money(), 9990.0) << "asking changes nothing";
    data.AddMoney(50);
    EXPECT_EQ(data.Money(), 10000.0);
    EXPECT_TRUE(data.IsFullMoney());

    data.SetMoney(12000); // set directly, past the cap
    data.AddMoney(50);
    EXPECT_EQ(data.Money(), 12000.0) << "an over-full vault gains nothing and loses nothing";
    EXPECT_TRUE(data.IsFullMoney());
}

TEST_F(WalletTest, WithoutAVaultNoMoneyCanBeAdded) {
    // No test step has raised the vault here. The 2500 already held is kept rather than cut to an
    // empty capacity, and it counts as full.
    data.AddMoney(100);
    EXPECT_EQ(data.Money(), 2500.0);
    EXPECT_TRUE(data.IsFullMoney());
    EXPECT_EQ(data.GetAddMoney(100), 2500.0);
}

TEST_F(WalletTest, SpendingHasNoFloorAndDiamondsNoCap) {
    VaultAt(1);
    data.UseMoney(3000);
    EXPECT_EQ(data.Money(), -500.0);
    data.AddDiamond(1e9);
    data.UseDiamond(2);
    // 1 to start with, plus 1e9, minus 2; doubles hold these whole numbers exactly.
    EXPECT_EQ(data.Diamond(), 1e9 - 1);
}

// The vault has twelve levels; "next" used to stop at level 9, so levels 10 and 11 showed their
// own capacity as the next one.
TEST_F(WalletTest, NextCapacityIsTheNextLevelsUpToTheLastWhichShowsItsOwn) {
    const std::pair<int, double> cases[] = {
        {1, 20000}, {9, 100000}, {10, 110000}, {11, 120000}, {12, 120000}};
    for (auto [level, next] : cases) {
        VaultAt(level);
        EXPECT_EQ(data.CurCapacity(), 10000.0 * level);
        EXPECT_EQ(data.NextCapacity(), next) << "level " << level;
    }
}

TEST_F(WalletTest, OfflineTimeIsCappedAtAnHourButTheRealSpanIsNot) {
    LastTime(w.SecondsAgo(95 * 60));
    // The capped time is in minutes and the real span in seconds, so 95 minutes away reads as 60
    // in one and 5700 in the other. The second check allows a small error because the last time is
    // stored as a date in one double.
    EXPECT_DOUBLE_EQ(data.GetLixianTime(), 60.0);
    EXPECT_NEAR(data.GetRealLiXianTime(), 95 * 60.0, 1e-3);
    LastTime(w.SecondsAgo(-10 * 60)); // the clock was set back: no time away, not negative time
    EXPECT_EQ(data.GetLixianTime(), 0.0);
}

TEST(WalletCalendar, ANewDayIsADifferentDayOfTheMonth) {
    struct Case {
        Platform::CivilTime last, now;
        bool newDay;
    };
    const Case cases[] = {
        {{2026, 3, 5, 23, 59, 0}, {2026, 3, 6, 0, 1, 0}, true},
        {{2026, 3, 5, 8, 0, 0}, {2026, 3, 5, 22, 0, 0}, false},
        {{2026, 3, 5, 8, 0, 0}, {2026, 4, 5, 8, 0, 0}, false}, // only the day number counts
    };
    for (const Case& c : cases) {
        // The current time is given to the world when it is built, so each case needs a world of
        // its own and the shared fixture cannot serve.
        DataWorld w(Quillon::Testing::DataFixtureDir(), c.now);
        w.store().SetDouble(UserData::LastTime, Platform::OleDate::FromCivil(c.last));
        EXPECT_EQ(w.data().BoolNewDays(), c.newDay)
            << c.last.day << " -> " << c.now.month << "/" << c.now.day;
    }
}

TEST_F(WalletTest, TheDailyCounterRunsOneToSeven) {
    data.AddNowDaily();
    EXPECT_EQ(data.NowDaily(), 2);
    data.SetNowDaily(7);
    data.AddNowDaily();
    // 7 + 1 stays at 7; going back to 1 takes an explicit reset.
    EXPECT_EQ(data.NowDaily(), 7);
    data.ResetNowDaily();
    EXPECT_EQ(data.NowDaily(), 1);
    // One flag is raised first, so that the reset has something to clear.
    w.store().SetBool(std::string(UserData::DailyBonus) + "3", true);
    data.ResetDailyBool();
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(w.store().HasKey(std::string(UserData::DailyBonus) + std::to_string(n)));
        // The fallback is true, so only a flag really stored as false passes.
        EXPECT_FALSE(w.store().GetBool(std::string(UserData::DailyBonus) + std::to_string(n), true));
    }
}

TEST_F(WalletTest, IncomeSpeedSumsBuiltBuildingsButNotTheVault) {
    VaultAt(1);
    w.Building(BuildingID::前厅).SetLevel(1); // 150 a minute per station
    EXPECT_DOUBLE_EQ(data.AllBuildIncomeSpeed(), 150.0);
    // 150 for each of three stations gives 450. The vault stands at level 1 throughout and adds
    // nothing.
    data.SetStationCounter([](const BuildingData& b) { return b.ID == "前厅" ? 3 : 1; });
    EXPECT_DOUBLE_EQ(data.AllBuildIncomeSpeed(), 450.0);
    w.store().SetBool(UserData::BoolInDouble, true);
    EXPECT_EQ(data.FinanceBuffNum(), 2.0);
}

} // namespace
