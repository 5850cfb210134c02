#include "platform/scene/TouchCamera.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SameBits.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TouchInputController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Quillon::Platform {

namespace {
constexpr float kGlideStopSpeed = 0.05f; // world units per second
}

void TouchCamera::SetZoomLimits(float minSize, float maxSize) {
    zoomMin = std::min(minSize, maxSize);
    zoomMax = std::max(minSize, maxSize);
}

void TouchCamera::SetBounds(const glm::vec2& minimum, const glm::vec2& maximum) {
    boundsMin = glm::min(minimum, maximum);
    boundsMax = glm::max(minimum, maximum);
}

glm::vec3 TouchCamera::ClampToBounds(const glm::vec3& p) const {
    return {std::clamp(p.x, boundsMin.x, boundsMax.x), p.y, std::clamp(p.z, boundsMin.y, boundsMax.y)};
}

Camera* TouchCamera::CameraHere() {
    return gameObject() ? gameObject()->GetComponent<Camera>() : nullptr;
}

// The controller is looked up once and kept while it lives (a look-up casts every component of
// the camera's object, every frame).
TouchInputController* TouchCamera::InputHere() {
    if (TouchInputController* input = input_.Get()) return input;
    input_ = gameObject()->GetComponent<TouchInputController>();
    return input_.Get();
}

void TouchCamera::Update() {
    TouchInputController* input = InputHere();
    if (!input) return;
    Apply(input->Gesture(), game().time().unscaledDeltaTime);
}

void TouchCamera::Apply(const TouchGesture& gesture, double realDelta) {
    // No finger, no wheel and no glide left (a headless run's every frame): nothing would move.
    if (!gesture.panning && gesture.released && gesture.pinchRatio == 1.0f && gesture.wheel == 0.0f &&
        SameBits(velocity_, glm::vec3(0.0f)))
        return;
    Camera* camera = CameraHere();
    if (!camera) return;
    if (gesture.panning) Pan(*camera, gesture.panFrom, gesture.panTo, realDelta);
    if (gesture.pinchRatio != 1.0f && gesture.pinchRatio > 0.0f)
        ZoomAbout(*camera, camera->orthographicSize / gesture.pinchRatio, gesture.pinchCentre);
    if (gesture.wheel != 0.0f)
        ZoomAbout(*camera, camera->orthographicSize * std::pow(1.0f - wheelZoomStep, gesture.wheel),
                  gesture.wheelAt);
    if (gesture.released && inertia)
        Glide(*camera, realDelta);
    else if (!gesture.panning)
        velocity_ = glm::vec3(0.0f);
}

void TouchCamera::Pan(Camera& camera, const glm::vec2& from, const glm::vec2& to, double realDelta) {
    const auto a = camera.ScreenToGround(from), b = camera.ScreenToGround(to);
    if (!a || !b) return;
    // The ground point under the finger stays under it.
    Transform& t = camera.transform();
    const glm::vec3 before = t.position();
    const glm::vec3 after = ClampToBounds(before + (*a - *b));
    t.SetPosition(after);
    if (realDelta > 0.0) velocity_ = (after - before) / static_cast<float>(realDelta);
}

void TouchCamera::ZoomAbout(Camera& camera, float newSize, const glm::vec2& screen) {
    newSize = std::clamp(newSize, zoomMin, zoomMax);
    if (newSize == camera.orthographicSize) return;
    // Keep the ground point under the fingers (or the mouse) where it is on the screen.
    const auto before = camera.ScreenToGround(screen);
    camera.orthographicSize = newSize;
    const auto after = camera.ScreenToGround(screen);
    if (!before || !after) return;
    Transform& t = camera.transform();
    t.SetPosition(ClampToBounds(t.position() + (*before - *after)));
}

void TouchCamera::Glide(Camera& camera, double realDelta) {
    if (realDelta <= 0.0 || glm::length(velocity_) < kGlideStopSpeed) {
        velocity_ = glm::vec3(0.0f);
        return;
    }
    Transform& t = camera.transform();
    const glm::vec3 before = t.position();
    const glm::vec3 after = ClampToBounds(before + velocity_ * static_cast<float>(realDelta));
    t.SetPosition(after);
    velocity_ = (after - before) / static_cast<float>(realDelta); // a bound stops the glide on that axis
    velocity_ *= std::exp(-inertiaDamping * static_cast<float>(realDelta));
}

} // namespace Quillon::Platform
