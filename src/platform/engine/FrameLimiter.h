#pragma once

#include <chrono>

namespace Quillon::Platform {

// Caps the frame rate (60 frames per second by default) for the times vertical sync does not:
// no vsync from the driver, a virtual display, or a monitor faster than the cap. It keeps a
// deadline per frame so that a frame that ran a little late is made up by the next one, and it
// drops the schedule instead of racing when the game fell behind by a whole frame or more.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLimiter(double maxFps = 60.0) { SetMaxFps(maxFps); }

    // 0 or less turns the cap off.
    void SetMaxFps(double maxFps);
    double MaxFps() const { return maxFps_; }

    // How long to wait, at `now` (the end of a frame's work), before the frame may be shown.
    // Advances the schedule, so call it exactly once per frame.
    Clock::duration NextDelay(Clock::time_point now);

    // NextDelay with the real clock, then sleeps that long.
    void Wait();

    // Forget the schedule (after a pause such as a minimised window).
    void Reset() { started_ = false; }

private:
    double maxFps_ = 0.0;
    Clock::duration period_{};
    Clock::time_point deadline_{};
    bool started_ = false;
};

} // namespace Quillon::Platform
