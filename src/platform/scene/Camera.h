#pragma once
// A camera in the scene: an orthographic view from the object's world position, looking down
// at the centre at a fixed pitch and yaw. The game moves the object (flights, drags, follow
// mode) and tweens `orthographicSize` (the zoom); the window's scene renderer draws through the
// main camera and tells it the drawable size, which screen-to-world picking needs too.
#include "platform/engine/Component.h"
#include "platform/scene/OrthoCamera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon::Platform {

class Scene;

class Camera : public Component {
public:
    // Angles looking from (-23.18, 30, +25.75) back at the origin: the offset the follow mode
    // keeps from its target, so a followed object sits in the middle of the screen.
    static constexpr float kDefaultPitch = 40.89f;
    static constexpr float kDefaultYaw = 138.01f;

    float orthographicSize = 15.0f; // half the visible height in world units
    float pitch = kDefaultPitch;    // degrees below the horizon
    float yaw = kDefaultYaw;        // degrees about +Y; 0 looks along +Z
    float nearClipPlane = 0.3f;
    float farClipPlane = 300.0f;
    // The camera the world is drawn through and taps are cast from.
    bool isMain = false;
    // Drawable pixels it renders to; the window keeps it current, headless runs keep the phone size.
    glm::ivec2 pixelSize{720, 1280};

    // The view as the renderer and picking use it: eye at the object's world position.
    OrthoCamera View() const;
    glm::vec3 Forward() const;

    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // x, y: pixels from the top-left; z: distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Where the view ray through a screen point meets the ground plane y = height.
    std::optional<glm::vec3> ScreenToGround(const glm::vec2& screen, float height = 0.0f) const;

    // The first active, enabled camera marked main (in the order they woke), or nullptr.
    // Cheap: the world keeps a list of its cameras.
    static Camera* Main(const Scene& scene);
    // The same in the world that is running now.
    static Camera* Main();

    void Awake() override;
};

} // namespace Quillon::Platform
