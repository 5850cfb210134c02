/*
 * Works out elapsed and remaining seconds from OLE dates, with the clamp in Elapsed serving both
 * the plain and the keyed functions. The keyed ones go through StartDate, which may write to the
 * settings, so even asking LeftOf for the time left can change a stored date.
 */
#include "data/WallTimer.h"

#include "data/Progress.h"

#include <algorithm>

namespace Quillon::WallTimer {

double Elapsed(double startOle, double nowOle) {
    return std::max(Progress::SecondsBetween(startOle, nowOle), 0.0);
}

double Left(double fullSeconds, double startOle, double nowOle) {
    return fullSeconds - Elapsed(startOle, nowOle);
}

double StartDate(const std::string& key) {
    return StartDate(key, Progress::NowOle());
}

double StartDate(const std::string& key, double absentValue) {
    const double now = Progress::NowOle();
    const double start = Progress::GetDouble(key, absentValue);
    if (Progress::SecondsBetween(start, now) >= 0.0) return start;
    Progress::SetDouble(key, now);
    return now;
}

double MarkDate(const std::string& key, double absentValue) {
    const double now = Progress::NowOle();
    const double mark = Progress::GetDouble(key, absentValue);
    return Progress::SecondsBetween(mark, now) >= 0.0 ? mark : now;
}

double ElapsedSince(const std::string& key) {
    // StartDate runs first, so a future date is already repaired when the clock is read again.
    return Elapsed(StartDate(key), Progress::NowOle());
}

double LeftOf(double fullSeconds, const std::string& key) {
    return fullSeconds - ElapsedSince(key);
}

} // namespace Quillon::WallTimer
