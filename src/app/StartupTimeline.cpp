/*
 * Splits the time up to the first frame into named phases and logs them as one line. The
 * constructor works out once how long the process ran before main. Mark then closes a phase and
 * moves last_ forward, while Alongside adds a duration without moving it. The total runs only up
 * to last_, so the final Mark must come before LogFirstFrame.
 */
#include "app/StartupTimeline.h"

#include "platform/engine/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Quillon {

namespace {

double MsBetween(StartupTimeline::Clock::time_point from, StartupTimeline::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// How long ago the process began, from the kernel's record of its start (in clock ticks since
// boot, so it is known to 10 ms or so); negative when the system does not say.
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1.0;
    // The name in parentheses may hold spaces: the fields are counted after its closing one.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1.0;
    // Skips the parenthesis and the space after it, so the first word read is field 3, where the
    // loop starts counting; field 22 is the start time.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // The start is counted from boot, so the current time must come from the boot clock as well.
    // startTicks is still 0 when the line had too few fields.
    if (startTicks == 0 || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    // At 100 ticks a second, 12345 ticks become 123450 ms.
    const double startMs = static_cast<double>(startTicks) * 1e3 / static_cast<double>(ticksPerSecond);
    return nowMs - startMs;
}

} // namespace

StartupTimeline::StartupTimeline(Clock::time_point mainStarted) : main_(mainStarted), last_(mainStarted) {
    const double sinceStart = MsSinceProcessStart();
    const double sinceMain = MsBetween(main_, Clock::now());
    // With 180 ms since launch and 150 ms since main, 30 ms passed before main. An unknown start
    // (-1), or one that coarse ticks place after main, leaves the field negative.
    if (sinceStart >= sinceMain) beforeMainMs_ = sinceStart - sinceMain;
}

void StartupTimeline::Mark(std::string phase) {
    const Clock::time_point now = Clock::now();
    phases_.push_back({std::move(phase), MsBetween(last_, now), false});
    // The same reading ends this phase and begins the next, so no time is lost between them.
    last_ = now;
}

void StartupTimeline::Alongside(std::string phase, Clock::duration took) {
    phases_.push_back({std::move(phase), std::chrono::duration<double, std::milli>(took).count(), true});
}

std::string StartupTimeline::Describe() const {
    // With 30 ms before main and marks of 100 and 20 ms, the line says 150 ms after launch; phases
    // alongside are listed but not added.
    const double sinceMain = MsBetween(main_, last_);
    char buffer[96];
    std::string text;
    if (beforeMainMs_ >= 0) {
        std::snprintf(buffer, sizeof buffer, "start: first frame on the screen %.0f ms after launch (",
                      beforeMainMs_ + sinceMain);
        text = buffer;
        std::snprintf(buffer, sizeof buffer, "to main %.0f", beforeMainMs_);
        text += buffer;
    } else {
        std::snprintf(buffer, sizeof buffer, "start: first frame on the screen %.0f ms after main (",
                      sinceMain);
        text = buffer;
    }
    for (const Phase& phase : phases_) {
        // The text ends in a parenthesis only when the time to main is unknown and no phase is
        // written yet.
        if (text.back() != '(') text += ", ";
        std::snprintf(buffer, sizeof buffer, "%.0f", phase.ms);
        text += phase.name + " " + buffer;
        if (phase.alongside) text += " alongside";
    }
    return text + " ms)";
}

void StartupTimeline::LogFirstFrame() {
    if (logged_) return;
    logged_ = true;
    Platform::Log::Info(Describe());
}

} // namespace Quillon
