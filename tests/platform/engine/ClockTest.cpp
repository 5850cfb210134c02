/*
 * Checks the conversion between civil time and a day count in a double, then the simulated and
 * system clocks that report time in it.
 */
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

TEST(OleDate, KnownDatesConvertBothWays) {
    struct Case {
        CivilTime civil;
        double ole;
    };
    // Whole days count from 1899-12-30 and the fraction is the time of day: 18:00 adds 0.75.
    // Before day zero the count runs on linearly, so noon one day earlier is -0.5.
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},      {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{2000, 1, 1, 0, 0, 0}, 36526.0},    {{2000, 1, 1, 18, 0, 0}, 36526.75},
        {{2026, 12, 23, 12, 0, 0}, 46379.5}, {{1899, 12, 29, 12, 0, 0}, -0.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(OleDate::FromCivil(c.civil), c.ole) << c.civil.year << "-" << c.civil.month;
        const CivilTime back = OleDate::ToCivil(c.ole);
        EXPECT_EQ(back.year, c.civil.year);
        EXPECT_EQ(back.month, c.civil.month);
        EXPECT_EQ(back.day, c.civil.day);
        EXPECT_EQ(back.hour, c.civil.hour);
    }
}

TEST(OleDate, SimulatedClockAdvancesAndCrossesMidnight) {
    SimulatedClock clock(OleDate::FromCivil({2026, 3, 5, 23, 59, 0}));
    clock.Advance(120);
    const CivilTime t = clock.NowCivil();
    EXPECT_EQ(t.day, 6);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 1);
    // The 120 seconds come back from a difference of day fractions, so rounding needs a tolerance.
    EXPECT_NEAR(OleDate::SecondsBetween(OleDate::FromCivil({2026, 3, 5, 23, 59, 0}), clock.NowOle()), 120.0,
                1e-3);
    EXPECT_EQ(OleDate::ToText(clock.NowOle()), "2026-03-06 00:01:00");
}

TEST(OleDate, SystemClockIsNearTheMachineTime) {
    SystemClock clock;
    const double now = clock.NowOle();
    // Only a lower bound, as the real time differs at each run.
    EXPECT_GT(now, OleDate::FromCivil({2020, 1, 1, 0, 0, 0}));
}
