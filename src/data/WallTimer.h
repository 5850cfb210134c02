#pragma once
// Seconds elapsed and seconds left of a job timed on the wall clock from a stored start date
// (construction, rank-up, research, double income, offline time, the daily cycle). Dates are
// local time, so the clock can move back (a player changing it, the end of daylight saving) and
// a save can carry a date ahead of now. One rule for every timer:
//   - elapsed time is never negative: a start date later than now is taken as now;
//   - time left is never more than the job's full length;
//   - a start date found in the future is stored as now, so the job runs on from now instead
//     of standing still until the clock catches up (a save dated ten years ahead would
//     otherwise keep a job running for ten years);
//   - a calendar mark (the day a reward was taken) found in the future reads as now but is kept,
//     so no reward is paid twice by moving the clock back and forth.
// Whole-second callers truncate the results themselves (the formulas decide where).
#include <string>

namespace Quillon::WallTimer {

// --- the rule on plain dates (OLE Automation dates, days since 30 December 1899) ------------

// Seconds from `startOle` to `nowOle`, 0 when the start lies ahead.
double Elapsed(double startOle, double nowOle);
// Seconds left of a job `fullSeconds` long started at `startOle`: full − elapsed, so never more
// than `fullSeconds`; negative once the job is overdue (callers test "≤ 0" for done).
double Left(double fullSeconds, double startOle, double nowOle);

// --- the same on dates kept in the stored settings, against the world's clock -------------

// The start date stored under `key` (now when absent). A date ahead of now is rewritten as now
// and returned as now.
double StartDate(const std::string& key);
// The same with `absentValue` for an absent key (the double-income dates use 0 for "none").
double StartDate(const std::string& key, double absentValue);
// A calendar mark stored under `key` (the day a reward was taken), `absentValue` when absent:
// a mark ahead of the clock reads as now but stays stored as it is, so that setting the clock
// back and forward again never makes its real day look like an earlier one (a second reward).
double MarkDate(const std::string& key, double absentValue);
// Seconds since the date stored under `key`; 0 when absent or ahead.
double ElapsedSince(const std::string& key);
// Seconds left of a `fullSeconds` job whose start is stored under `key`.
double LeftOf(double fullSeconds, const std::string& key);

} // namespace Quillon::WallTimer
