#pragma once
// Plays one animation state on an animated prop of the dog template: at once when enabled with
// AutoPlay, or on demand through Play; AnimEvent receives the clips' events and does nothing.
#include "platform/engine/Component.h"

#include <string>

namespace Quillon {

class Animator;

class AnimTool : public Platform::Component {
public:
    std::string clipName;      // the state it plays
    Animator* _anim = nullptr; // set on the template, or found on the same object on first use
    bool AutoPlay = false;

    void OnEnable() override;
    // Shows the object and plays clipName at `speed`.
    void Play(float speed);
    void Hide();
    void AnimEvent() {}

private:
    Animator* Anim();
};

} // namespace Quillon
