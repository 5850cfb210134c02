#pragma once
// The world's one seeded random generator; every random draw of the game goes through it so
// that a seeded run can be repeated exactly.
#include <cstdint>
#include <random>

namespace Quillon::Platform {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Real number in [min, max].
    float Range(float min, float max);
    // Real number in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

} // namespace Quillon::Platform
