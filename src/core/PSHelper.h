#pragma once
// Keeps a particle effect moving while the game is paused (the tutorial stops time to point at
// something): when the time scale is zero it advances the system next to it by real time.
#include "platform/engine/Component.h"

namespace Quillon {

class PSHelper : public Platform::Component {
public:
    void Start() override;
    void Update() override;

private:
    double lastRealTime_ = 0.0;
};

} // namespace Quillon
