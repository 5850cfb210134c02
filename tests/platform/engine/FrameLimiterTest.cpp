#include <gtest/gtest.h>

#include "platform/engine/FrameLimiter.h"

namespace Quillon::Platform {
namespace {

using Clock = FrameLimiter::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Feeds the limiter frames whose work takes `work` each and returns the delays it asks for.
std::vector<Clock::duration> Delays(FrameLimiter& limiter, const std::vector<Clock::duration>& work) {
    Clock::time_point now{};
    std::vector<Clock::duration> delays;
    for (Clock::duration w : work) {
        now += w;
        const Clock::duration d = limiter.NextDelay(now);
        delays.push_back(d);
        now += d;
    }
    return delays;
}

TEST(FrameLimiter, FastFramesArePacedToTheCap) {
    FrameLimiter limiter(50.0); // 20 ms frames
    const auto delays = Delays(limiter, {milliseconds(5), milliseconds(5), milliseconds(8), milliseconds(1)});
    EXPECT_EQ(delays[0], Clock::duration::zero()); // the first frame starts the schedule
    EXPECT_EQ(delays[1], milliseconds(15));
    EXPECT_EQ(delays[2], milliseconds(12));
    EXPECT_EQ(delays[3], milliseconds(19));
}

TEST(FrameLimiter, ALateFrameIsMadeUpByTheNextOne) {
    FrameLimiter limiter(50.0);
    const auto delays =
        Delays(limiter, {milliseconds(1), milliseconds(4), milliseconds(25), milliseconds(5)});
    // Frame 3 ran 5 ms past its slot: no wait, and frame 4 keeps the original beat.
    EXPECT_EQ(delays[2], Clock::duration::zero());
    EXPECT_EQ(delays[3], milliseconds(10));
}

TEST(FrameLimiter, FallingAWholeFrameBehindRestartsTheSchedule) {
    FrameLimiter limiter(50.0);
    const auto delays = Delays(limiter, {milliseconds(1), milliseconds(100), milliseconds(5)});
    EXPECT_EQ(delays[1], Clock::duration::zero());
    // No burst of unpaced frames to catch up: the next frame gets a whole period again.
    EXPECT_EQ(delays[2], milliseconds(15));
}

TEST(FrameLimiter, NoCapNeverWaits) {
    for (double fps : {0.0, -5.0}) {
        FrameLimiter limiter(fps);
        for (auto d : Delays(limiter, {microseconds(10), microseconds(10), microseconds(10)})) {
            EXPECT_EQ(d, Clock::duration::zero()) << fps;
        }
    }
}

} // namespace
} // namespace Quillon::Platform
