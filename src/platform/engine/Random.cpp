/*
 * Draws from the one engine; an empty range returns its lower bound without using up a draw.
 */
#include "platform/engine/Random.h"

namespace Quillon::Platform {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends: Range(0, 6) draws from 0 to 5.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return static_cast<float>(min + (max - min) * dist(engine_));
}

} // namespace Quillon::Platform
