#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon::Platform {

// A ray in world space, for tap picking.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 At(float t) const { return origin + direction * t; }
};

// The game's main camera: orthographic, looking down at the centre from a fixed angle.
// World space is left-handed with +Y up (+X right, +Z away from a camera with yaw 0), the
// convention of the game's map and transforms; pitch tilts the view down, yaw turns it about +Y.
// Screen coordinates are drawable pixels from the top-left corner.
class OrthoCamera {
public:
    OrthoCamera();

    void SetAngles(float pitchDegrees, float yawDegrees);
    float Pitch() const { return pitch_; }
    float Yaw() const { return yaw_; }

    // The point looked at; the eye sits Distance() back along the view direction.
    void SetTarget(const glm::vec3& target) { target_ = target; }
    const glm::vec3& Target() const { return target_; }
    // Moves the eye; the target follows at the same distance.
    void SetPosition(const glm::vec3& position);
    glm::vec3 Position() const { return target_ - Forward() * distance_; }
    void SetDistance(float distance);
    float Distance() const { return distance_; }

    // Half the visible height in world units (the zoom).
    void SetOrthoSize(float halfHeight);
    float OrthoSize() const { return orthoSize_; }
    void SetClipPlanes(float nearPlane, float farPlane);
    float NearPlane() const { return near_; }
    float FarPlane() const { return far_; }

    // The drawable size the camera renders to; sets the aspect ratio.
    void SetViewport(const glm::ivec2& pixels);
    const glm::ivec2& Viewport() const { return viewport_; }
    float Aspect() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    // The ray through a screen point, starting on the near plane.
    Ray ScreenToWorldRay(const glm::vec2& screen) const;
    // Where that ray meets the horizontal plane y = height; nullopt when it runs parallel.
    std::optional<glm::vec3> ScreenToPlane(const glm::vec2& screen, float height = 0.0f) const;
    // Screen position of a world point: x, y in pixels from the top-left, z the distance in
    // front of the eye along the view direction (negative behind it).
    glm::vec3 WorldToScreen(const glm::vec3& world) const;
    // Whether a world point lands inside the viewport and between the clip planes.
    bool IsVisible(const glm::vec3& world) const;

private:
    float pitch_ = 50.0f;
    float yaw_ = 45.0f;
    glm::vec3 target_{0.0f};
    float distance_ = 60.0f;
    float orthoSize_ = 10.0f;
    float near_ = 0.3f;
    float far_ = 200.0f;
    glm::ivec2 viewport_{720, 1280};
};

} // namespace Quillon::Platform
