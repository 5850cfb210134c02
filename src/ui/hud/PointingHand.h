#pragma once
// The animated pointing hand of the hints: a hand sprite whose fingertip (the element's pivot)
// rests on its target and taps it — it bobs back along its own diagonal, presses in with a small
// squash, and a ring ripples out under the fingertip at every tap. Procedural, in real time, so
// it keeps moving while the game is paused.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <glm/glm.hpp>

namespace Quillon::Platform {
class Image;
class RectTransform;
} // namespace Quillon::Platform

namespace Quillon {

class PointingHand : public Platform::Component {
public:
    static constexpr double kTapPeriod = 0.9; // seconds per tap
    static constexpr float kLift = 22.0f;     // canvas units the hand pulls back between taps

    // Where the fingertip rests (anchored position of the hand's element).
    glm::vec2 restPosition{0.0f};
    // The direction the hand pulls back in (away from the target), normalised when used.
    glm::vec2 liftDirection{0.7f, -0.7f};
    // A ring under the fingertip, child of the hand's parent; weak, since the two go down in
    // either order when their panel closes.
    Platform::ObjectRef<Platform::Image> ripple;
    float tilt = 0.0f; // degrees (counter-clockwise) the hand is turned by

    // Puts the fingertip on a point and restarts the tap cycle.
    void PointAt(const glm::vec2& anchoredPosition);
    // The phase of the cycle now, 0…1 (0 and 1: the finger is down).
    double Phase() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Pose(double phase);
    double clock_ = 0.0;
};

} // namespace Quillon
