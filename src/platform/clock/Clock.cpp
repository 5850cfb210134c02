/*
 * Converts between calendar times and OLE dates by way of whole day counts from 1970-01-01, and
 * reads the machine's local time into that form. FromCivil and ToCivil are each other's inverse to
 * the millisecond for valid times.
 */
#include "platform/clock/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Quillon::Platform {
namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March, so a leap day falls at the end: 29 February 2024 counts in year 2023
    // as day 365, from 0, and gives 19782.
    y -= m <= 2;
    // Division truncates towards zero; the shift makes it round down for negative years, so yoe
    // stays in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing, so the last day of a leap year does not spill into
    // the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const int64_t kOleEpochDays = DaysFromCivil(1899, 12, 30);

} // namespace

namespace OleDate {

double FromCivil(const CivilTime& t) {
    const int64_t days =
        DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) - kOleEpochDays;
    // Always added, also before the epoch: 29 December 1899 18:00 is -1 + 0.75 = -0.25.
    const double dayFraction = (t.hour * 3600.0 + t.minute * 60.0 + t.second) / kSecondsPerDay;
    return static_cast<double>(days) + dayFraction;
}

CivilTime ToCivil(double oleDate) {
    // Work in whole milliseconds so that 23:59:59.9995 does not print as 24:00.
    const double totalMs = std::round(oleDate * kSecondsPerDay * 1000.0);
    int64_t ms = static_cast<int64_t>(totalMs);
    // Rounds down, so msOfDay is never negative: -0.25 is -21600000 ms, which gives day -1 and
    // 64800000 ms, or 18:00.
    int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    int64_t msOfDay = ms - days * 86400000;
    CivilTime t;
    CivilFromDays(days + kOleEpochDays, t.year, t.month, t.day);
    t.hour = static_cast<int>(msOfDay / 3600000);
    t.minute = static_cast<int>((msOfDay / 60000) % 60);
    t.second = static_cast<double>(msOfDay % 60000) / 1000.0;
    return t;
}

std::string ToText(double oleDate) {
    CivilTime t = ToCivil(oleDate);
    char buffer[64];
    // The cast cuts off part seconds, so 59.999 prints as 59 and never as 60.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, static_cast<int>(t.second));
    return buffer;
}

} // namespace OleDate

double SystemClock::NowOle() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // time_t holds whole seconds, so the milliseconds are taken from the same reading.
    const double fraction =
        static_cast<double>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000) / 1000.0;
    CivilTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec + fraction};
    return OleDate::FromCivil(t);
}

SimulatedClock::SimulatedClock() : now_(SystemClock().NowOle()) {}

} // namespace Quillon::Platform
