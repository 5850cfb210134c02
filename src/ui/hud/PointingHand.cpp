#include "ui/hud/PointingHand.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillon {

void PointingHand::PointAt(const glm::vec2& anchoredPosition) {
    restPosition = anchoredPosition;
    clock_ = 0.0;
    Pose(0.0);
}

double PointingHand::Phase() const {
    return std::fmod(clock_, kTapPeriod) / kTapPeriod;
}

void PointingHand::OnEnable() {
    clock_ = 0.0;
    Pose(0.0);
    if (Platform::Image* ring = ripple.Get()) ring->gameObject()->SetActive(true);
}

void PointingHand::OnDisable() {
    if (Platform::Image* ring = ripple.Get(); ring && !ring->gameObject()->IsDestroyed())
        ring->gameObject()->SetActive(false);
}

void PointingHand::Update() {
    clock_ += game().time().unscaledDeltaTime;
    Pose(Phase());
}

void PointingHand::Pose(double phase) {
    auto* rect = gameObject()->GetComponent<Platform::RectTransform>();
    if (!rect) return;
    // Lift follows a soft curve: quick press (the last fifth of the cycle), slow rise.
    const double press =
        phase < 0.8 ? std::sin(phase / 0.8 * std::numbers::pi * 0.5) : 1.0 - (phase - 0.8) / 0.2;
    const float lift = kLift * static_cast<float>(std::clamp(press, 0.0, 1.0));
    const glm::vec2 dir = glm::length(liftDirection) > 0.0f ? glm::normalize(liftDirection) : glm::vec2(0.0f);
    rect->SetAnchoredPosition(restPosition + dir * lift);
    // Squash a little while touching, and tilt back a few degrees while lifted.
    const float squash = 1.0f - 0.08f * (1.0f - lift / kLift);
    gameObject()->transform().localScale = {squash, squash, 1.0f};
    rect->SetRotationZ(tilt + 6.0f * lift / kLift);

    Platform::Image* rippleImage = ripple.Get();
    if (!rippleImage) return;
    // The ring grows and fades over the first half of the cycle after each tap.
    const float t = static_cast<float>(std::min(phase / 0.5, 1.0));
    auto* ring = rippleImage->gameObject()->GetComponent<Platform::RectTransform>();
    if (ring) ring->SetAnchoredPosition(restPosition);
    const float size = 0.35f + 0.9f * t;
    rippleImage->gameObject()->transform().localScale = {size, size, 1.0f};
    rippleImage->color.a = 0.75f * (1.0f - t);
}

} // namespace Quillon
