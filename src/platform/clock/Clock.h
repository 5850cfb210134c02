#pragma once
// The wall clock, as local time and as OLE Automation dates (days since 30 December 1899,
// the fraction being the time of day). Every timer that must survive a closed game stores
// such a date. The clock is injected: the real one in the window, a simulated one in headless
// runs (it advances with frame time, so accelerated runs age timers too) and in tests.
#include <cstdint>
#include <string>

namespace Quillon::Platform {

struct CivilTime {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31
    int hour = 0;
    int minute = 0;
    double second = 0.0;
};

namespace OleDate {
constexpr double kSecondsPerDay = 86400.0;
double FromCivil(const CivilTime& t);
CivilTime ToCivil(double oleDate);
inline double AddSeconds(double oleDate, double seconds) {
    return oleDate + seconds / kSecondsPerDay;
}
// Seconds from `from` to `to` (negative when `to` is earlier).
inline double SecondsBetween(double from, double to) {
    return (to - from) * kSecondsPerDay;
}
std::string ToText(double oleDate); // "2026-12-23 10:15:00", for logs and reports
} // namespace OleDate

class IClock {
public:
    virtual ~IClock() = default;
    // Local time now, as an OLE Automation date.
    virtual double NowOle() const = 0;
    // Called once per frame with the unscaled frame time; only a simulated clock moves.
    virtual void Advance(double /*seconds*/) {}
    CivilTime NowCivil() const { return OleDate::ToCivil(NowOle()); }
};

// The machine's clock in its local time zone.
class SystemClock final : public IClock {
public:
    double NowOle() const override;
};

// A clock that only moves when told: by frames (Advance) or by tests (Set, Skip).
class SimulatedClock final : public IClock {
public:
    // Starts at the machine's local time now.
    SimulatedClock();
    explicit SimulatedClock(double startOle) : now_(startOle) {}
    double NowOle() const override { return now_; }
    void Advance(double seconds) override { now_ = OleDate::AddSeconds(now_, seconds); }
    void Set(double oleDate) { now_ = oleDate; }
    void Set(const CivilTime& t) { now_ = OleDate::FromCivil(t); }
    // Moves the wall clock without running frames (a player away from the game).
    void Skip(double seconds) { Advance(seconds); }

private:
    double now_;
};

} // namespace Quillon::Platform
