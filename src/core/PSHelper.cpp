/*
 * Measures real time between updates and plays it into the neighbouring particle system while
 * scaled time stands still.
 */
#include "core/PSHelper.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ParticleSystem.h"

#include <cmath>

namespace Quillon {

void PSHelper::Start() {
    lastRealTime_ = game().time().realtimeSinceStartup;
}

void PSHelper::Update() {
    const double now = game().time().realtimeSinceStartup;
    const double realDelta = now - lastRealTime_;
    // Kept current on unpaused frames too, so the first paused step covers one frame, not all the
    // time since Start.
    lastRealTime_ = now;
    if (std::abs(game().time().timeScale) >= 1e-6) return;
    auto* system = gameObject()->GetComponent<Platform::ParticleSystem>();
    if (!system) return;
    if (!system->isPlaying()) system->Play();
    system->Simulate(static_cast<float>(realDelta));
}

} // namespace Quillon
