/*
 * Each late update copies the main camera's zoom to this object's camera and derives the ear's
 * depth from it.
 */
#include "camera/DialogCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"

namespace Quillon {

void DialogCamera::LateUpdate() {
    if (!_camera) _camera = gameObject()->GetComponent<Platform::Camera>();
    const Platform::Camera* main = Platform::Camera::Main();
    // When its own camera is the main one, there is no other zoom to follow.
    if (!main || main == _camera) return;
    const float size = main->orthographicSize;
    if (_camera) _camera->orthographicSize = size;
    if (Platform::GameObject* ear = Ear.Get()) {
        glm::vec3& local = ear->transform().localPosition;
        local.z = EarDepth(size);
    }
}

} // namespace Quillon
