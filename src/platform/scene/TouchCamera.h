#pragma once
// Lets the player look around the centre: drag to pan, pinch or wheel to zoom, with a little
// glide after a quick drag. It sits on the camera object beside a Camera and reads its gestures
// from the TouchInputController there. The limits apply to what the player does: the zoom
// stays within [zoomMin, zoomMax] (orthographic size) and the camera position within the
// bounds on the ground axes (x, z); the game's own flights may go anywhere.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon::Platform {

class Camera;
class TouchInputController;
struct TouchGesture;

class TouchCamera : public Component {
public:
    float zoomMin = 10.0f;
    float zoomMax = 20.0f;
    glm::vec2 boundsMin{-120.0f, -100.0f}; // camera position x, z
    glm::vec2 boundsMax{100.0f, 120.0f};
    // Each wheel notch scales the zoom by this fraction.
    float wheelZoomStep = 0.1f;
    bool inertia = true;
    // How fast the glide dies away (per second; higher stops sooner).
    float inertiaDamping = 6.0f;

    void SetZoomLimits(float minSize, float maxSize);
    void SetBounds(const glm::vec2& minimum, const glm::vec2& maximum);

    // One frame of control from a gesture; Update calls it with the input controller's.
    void Apply(const TouchGesture& gesture, double realDelta);
    // Where the camera position ends up inside the bounds.
    glm::vec3 ClampToBounds(const glm::vec3& position) const;

    void Update() override;
    void OnDisable() override { velocity_ = glm::vec3(0.0f); }

private:
    Camera* CameraHere();
    TouchInputController* InputHere();
    void Pan(Camera& camera, const glm::vec2& from, const glm::vec2& to, double realDelta);
    void ZoomAbout(Camera& camera, float newSize, const glm::vec2& screen);
    void Glide(Camera& camera, double realDelta);

    glm::vec3 velocity_{0.0f}; // world units per second, for the glide
    ObjectRef<TouchInputController> input_;
};

} // namespace Quillon::Platform
