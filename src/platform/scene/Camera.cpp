#include "platform/scene/Camera.h"

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Quillon::Platform {

namespace {
// Ortho views do not depend on the distance to their target; it only places the look-at point.
constexpr float kLookDistance = 50.0f;

// Every camera of a world, so that finding the main one does not scan the scene.
struct CameraList {
    std::vector<ObjectRef<Camera>> cameras;
};
} // namespace

void Camera::Awake() {
    Game& world = game();
    CameraList* list = world.FindService<CameraList>();
    if (!list) {
        world.SetService<CameraList>(std::make_shared<CameraList>());
        list = world.FindService<CameraList>();
    }
    list->cameras.emplace_back(this);
}

OrthoCamera Camera::View() const {
    OrthoCamera view;
    view.SetAngles(pitch, yaw);
    view.SetDistance(kLookDistance);
    view.SetClipPlanes(nearClipPlane, farClipPlane);
    view.SetOrthoSize(orthographicSize);
    view.SetViewport(pixelSize);
    view.SetPosition(gameObject() ? transform().position() : glm::vec3(0.0f));
    return view;
}

glm::vec3 Camera::Forward() const {
    return View().Forward();
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return View().ScreenToWorldRay(screen);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return View().WorldToScreen(world);
}

std::optional<glm::vec3> Camera::ScreenToGround(const glm::vec2& screen, float height) const {
    return View().ScreenToPlane(screen, height);
}

Camera* Camera::Main(const Scene& scene) {
    CameraList* list = scene.game().FindService<CameraList>();
    if (!list) return nullptr;
    auto& cameras = list->cameras;
    // Destroyed cameras answer null; drop them as they are met.
    cameras.erase(
        std::remove_if(cameras.begin(), cameras.end(), [](const ObjectRef<Camera>& c) { return !c.Get(); }),
        cameras.end());
    for (const ObjectRef<Camera>& ref : cameras) {
        Camera* camera = ref.Get();
        if (camera->isMain && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

Camera* Camera::Main() {
    Game* game = Game::Current();
    return game ? Main(game->scene()) : nullptr;
}

} // namespace Quillon::Platform
