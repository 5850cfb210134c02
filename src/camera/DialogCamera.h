#pragma once
// An auxiliary camera (the one that draws dialog models over the UI) kept at the main camera's
// zoom; its listener `Ear` moves in and out with the zoom so that world sounds keep their level.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Quillon {

namespace Platform {
class Camera;
class GameObject;
} // namespace Platform

class DialogCamera : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> Ear;

    // Local z of the ear for a zoom: 39 at size 15, 34 at size 25.
    static float EarDepth(float size) { return (25.0f - size) * 0.5f + 34.0f; }

    void LateUpdate() override;

private:
    Platform::Camera* _camera = nullptr;
};

} // namespace Quillon
