// Timers on stored local dates when the clock moves back or a save is dated ahead: elapsed time
// is never negative, what is left never exceeds the job's length, a start ahead of the clock is
// taken as now (and stored so), and nothing is paid twice.
#include "data/WallTimer.h"
#include "DataWorld.h"
#include "ads/AdsManager.h"
#include "core/Util.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::DataWorld;

namespace {

// Moves a test clock back and forth around stored start dates and checks research, construction,
// double income, offline time and the daily bonus. Reading a timer whose start lies ahead of the
// clock also rewrites that start as now, so a read between two clock moves is part of the scenario
// and not just a check. The bonus mark is the exception and keeps its date.
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;
// Ten years of 365 days plus two leap days.
constexpr double kTenYears = 3652.0 * kDay;

struct WallTimerTest : ::testing::Test {
    DataWorld w;
    StudyItemData& Study(const char* id) { return *w.data().GetStudyItemData(std::string_view(id)); }
    // -1 stands for a missing key, which no date used here could be mistaken for.
    double Stored(const std::string& key) { return w.store().GetDouble(key, -1.0); }
    void Back(double seconds) { w.clock().Skip(-seconds); }
};

struct PlainCase {
    double startOffset; // seconds from now (positive: ahead of the clock)
    double full;
    double elapsed;
    double left;
};

TEST_F(WallTimerTest, ElapsedIsNeverNegativeAndLeftNeverAboveTheFullLength) {
    // Left is full minus elapsed, so 45 s into a 30 s job gives -15. A start ahead of the clock
    // gives elapsed 0, which leaves the full length.
    const PlainCase cases[] = {
        {-10, 30, 10, 20},   // running
        {-45, 30, 45, -15},  // overdue: callers see "done"
        {0, 30, 0, 30},      // just started
        {+kHour, 30, 0, 30}, // clock set back an hour
        {+kTenYears, 7200, 0, 7200},
    };
    const double now = w.Now();
    for (const PlainCase& c : cases) {
        const double start = Platform::OleDate::AddSeconds(now, c.startOffset);
        // Dates are doubles counted in days, so seconds come back with a tiny rounding error.
        EXPECT_NEAR(WallTimer::Elapsed(start, now), c.elapsed, 1e-3) << c.startOffset;
        EXPECT_NEAR(WallTimer::Left(c.full, start, now), c.left, 1e-3) << c.startOffset;
    }
}

TEST_F(WallTimerTest, AStoredStartAheadOfTheClockIsStoredAsNow) {
    const std::string key = "BuildDate测试";
    w.store().SetDouble(key, Platform::OleDate::AddSeconds(w.Now(), kDay));
    EXPECT_DOUBLE_EQ(WallTimer::StartDate(key), w.Now());
    EXPECT_DOUBLE_EQ(Stored(key), w.Now()) << "the job runs on from now instead of standing still";
    w.clock().Skip(10);
    // Limiting the value on reading alone would leave this at 0 until the clock had caught up a
    // whole day.
    EXPECT_NEAR(WallTimer::ElapsedSince(key), 10.0, 1e-3);

    const double past = w.SecondsAgo(5);
    w.store().SetDouble(key, past);
    EXPECT_DOUBLE_EQ(WallTimer::StartDate(key), past) << "a start in the past is left alone";
    EXPECT_DOUBLE_EQ(WallTimer::StartDate("absent", 0.0), 0.0);
}

TEST_F(WallTimerTest, AResearchKeepsItsLengthAndPriceWhenTheClockGoesBackADay) {
    StudyItemData& study = Study("前厅收益增加"); // 60 s
    study.SetInBuilding(true);
    study.SetBuildDate(w.Now());
    EXPECT_EQ(study.RemainingTime(), 60) << "a research just started shows its own length";
    w.clock().Skip(20);
    // 60 - 20 = 40, plus the one second a running research adds. At the start that sum would be
    // 61, so it is held to 60.
    EXPECT_EQ(study.RemainingTime(), 41);
    Back(kDay);
    // This read moves the start to the new now. Without it the 61 s skipped below would still end
    // before the old start.
    EXPECT_EQ(study.RemainingTime(), 60);
    EXPECT_EQ(Util::Instance()->Second2Diamond(study.RemainingTime()), 1);
    w.clock().Skip(61);
    EXPECT_LE(study.RemainingTime(), 0) << "and it runs out from the new now";
}

TEST_F(WallTimerTest, AConstructionNeverShowsMoreThanItsLength) {
    BuildingData& rest = w.Building(BuildingID::休息处); // 10 s at level 0
    rest.SetInBuilding(true);
    rest.SetBuildDate(w.Now());
    w.clock().Skip(4);
    // 10 - 4 = 6: a construction does not add the extra second that research does.
    EXPECT_EQ(rest.RemainingTime(), 6);
    Back(kHour); // also the end of daylight saving
    EXPECT_EQ(rest.RemainingTime(), 10);
    w.clock().Skip(10);
    EXPECT_EQ(rest.RemainingTime(), 0);

    rest.SetBuildDate(Platform::OleDate::AddSeconds(w.Now(), kTenYears));
    EXPECT_EQ(rest.RemainingTime(), 10) << "a save dated ahead does not keep the builder busy";
    w.clock().Skip(11);
    EXPECT_LT(rest.RemainingTime(), 0);
}

TEST_F(WallTimerTest, DoubleIncomeFromASaveDatedAheadEndsWithinItsBankedTime) {
    w.store().SetBool(UserData::BoolInDouble, true);
    w.store().SetInt(UserData::AdsStarDoubleTime, 1800);
    w.store().SetDouble(UserData::AdsStarDoubleBegainTime, Platform::OleDate::AddSeconds(w.Now(), kTenYears));
    AdsManager& ads = *GameEntry::Ads();
    // The first read restarts the period at now, so 1801 s later it is over by one second.
    EXPECT_EQ(ads.DoubleRemainingTime(), 1800);
    w.clock().Skip(1801);
    EXPECT_LT(ads.DoubleRemainingTime(), 0);

    w.store().SetInt(UserData::AdsStarDoubleTime, 1000000); // a damaged save
    w.store().SetDouble(UserData::AdsStarDoubleBegainTime, w.Now());
    // The banked time itself is limited too, whatever number the store holds.
    EXPECT_EQ(ads.DoubleRemainingTime(), AdsManager::kMaxDoubleSeconds);
}

TEST_F(WallTimerTest, ALastSeenTimeAheadPaysNoOfflineTimeAndStartsNoNewDay) {
    w.store().SetDouble(UserData::LastTime, Platform::OleDate::AddSeconds(w.Now(), kDay));
    EXPECT_EQ(w.data().GetRealLiXianTime(), 0.0);
    EXPECT_EQ(w.data().GetLixianTime(), 0.0);
    EXPECT_FALSE(w.data().BoolNewDays()) << "going back to yesterday is not a new day";
    w.clock().Skip(600);
    // 600 s read as 10, so the result is in minutes.
    EXPECT_NEAR(w.data().GetLixianTime(), 10.0, 1e-6) << "the offline time counts from the clock's now";
}

TEST_F(WallTimerTest, SettingTheClockBackDoesNotOpenASecondBonusDay) {
    AdsManager& ads = *GameEntry::Ads();
    w.store().SetInt(UserData::LookAdsDoubleTimes, 4);
    w.store().SetDouble(UserData::AdsGetDoubleRewardTime, w.Now());
    Back(kDay);
    EXPECT_FALSE(ads.DoubleIcomeBoolNewDays());
    // This ends one hour before the moment the bonus was taken. Had the mark been moved back with
    // the clock, these 23 hours could have crossed midnight and opened a second bonus.
    w.clock().Skip(kDay - kHour); // forward again, still the bonus's own day
    EXPECT_FALSE(ads.DoubleIcomeBoolNewDays()) << "the mark kept its real day";
}

} // namespace
