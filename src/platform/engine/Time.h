#pragma once
// Frame timing of one world. deltaTime is the scaled frame time (the unscaled time capped at
// maximumDeltaTime, then multiplied by timeScale); during fixed steps it reads fixedDeltaTime.
#include <cstdint>

namespace Quillon::Platform {

struct Time {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double time = 0.0;         // scaled seconds since the world started
    double unscaledTime = 0.0; // real seconds since the world started
    double realtimeSinceStartup = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 0.1;
    int maxFixedStepsPerFrame = 5;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace Quillon::Platform
