/*
 * Paces frames against a moving deadline: the first call of a schedule only sets the deadline, and
 * later ones return the time left until it.
 */
#include "platform/engine/FrameLimiter.h"

#include <thread>

namespace Quillon::Platform {

void FrameLimiter::SetMaxFps(double maxFps) {
    // NaN fails the comparison as well and turns the cap off.
    maxFps_ = maxFps > 0.0 ? maxFps : 0.0;
    period_ = maxFps_ > 0.0
                  ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / maxFps_))
                  : Clock::duration::zero();
    started_ = false;
}

FrameLimiter::Clock::duration FrameLimiter::NextDelay(Clock::time_point now) {
    if (period_ <= Clock::duration::zero()) return Clock::duration::zero();
    if (!started_) {
        started_ = true;
        deadline_ = now + period_;
        return Clock::duration::zero();
    }
    if (now >= deadline_ + period_) {
        // A whole frame behind: catching up would mean a burst of unpaced frames.
        deadline_ = now + period_;
        return Clock::duration::zero();
    }
    const Clock::duration delay = now < deadline_ ? deadline_ - now : Clock::duration::zero();
    // Counts from the old deadline, not from now: with a 10 ms period and a deadline at 100, a
    // call at 104 waits 0 and the next one aims for 110.
    deadline_ += period_;
    return delay;
}

void FrameLimiter::Wait() {
    const Clock::duration delay = NextDelay(Clock::now());
    if (delay > Clock::duration::zero()) std::this_thread::sleep_for(delay);
}

} // namespace Quillon::Platform
