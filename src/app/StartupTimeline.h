#pragma once
// How a windowed start spent its time, from the launch of the process to its first frame on the
// screen, logged once as one line ("start: ...") so that a slow start can be read off any
// player's log and tools/perf/window_metrics.sh can report it without the process's exit.
#include <chrono>
#include <string>
#include <vector>

namespace Quillon {

class StartupTimeline {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupTimeline(Clock::time_point mainStarted);

    // The phase that ends now, measured from the end of the one before (or from main).
    void Mark(std::string phase);
    // A phase that ran on another thread alongside the ones marked here.
    void Alongside(std::string phase, Clock::duration took);
    // Logs the line once, with the time since launch: call when the first frame was shown.
    void LogFirstFrame();
    // The line as LogFirstFrame writes it.
    std::string Describe() const;

private:
    struct Phase {
        std::string name;
        double ms = 0.0;
        bool alongside = false;
    };

    Clock::time_point main_;
    Clock::time_point last_;
    double beforeMainMs_ = -1.0; // unknown where the system does not say when the process began
    std::vector<Phase> phases_;
    bool logged_ = false;
};

} // namespace Quillon
