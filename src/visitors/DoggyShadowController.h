#pragma once
// Switches the dog's shadow from its animations' events (off while the dog is in the water).
#include "platform/engine/Component.h"

namespace Quillon {

class Doggy;

class DoggyShadowController : public Platform::Component {
public:
    Doggy* doggy = nullptr; // the dog of the parent, found when the component first runs

    void Start() override;
    void ShadowOFF();
    void ShadowON();
    // Receives the animator's events by name.
    void OnAnimEvent(const std::string& name);

private:
    Doggy* Dog();
};

} // namespace Quillon
