#include <gtest/gtest.h>

#include "platform/render/FrameLimiter.h"

namespace Quillon::Platform {
namespace {

using Clock = FrameLimiter::Clock;
using std::chrono::milliseconds;

} // namespace
} // namespace Quillon::Platform
