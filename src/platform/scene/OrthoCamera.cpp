/*
 * Maps between world space and screen pixels for an orthographic view. Only the angles, target,
 * distance, zoom, clip planes and viewport are stored; the eye, axes and matrices are worked out
 * from them on each call, so nothing needs refreshing after a change. The eye is the target minus
 * Forward times distance, so angles and distance must be set before SetPosition, or they move the
 * eye again.
 */
#include "platform/scene/OrthoCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Quillon::Platform {

OrthoCamera::OrthoCamera() = default;

void OrthoCamera::SetAngles(float pitchDegrees, float yawDegrees) {
    pitch_ = std::clamp(pitchDegrees, -89.9f, 89.9f);
    yaw_ = yawDegrees;
}

void OrthoCamera::SetPosition(const glm::vec3& position) {
    target_ = position + Forward() * distance_;
}

void OrthoCamera::SetDistance(float distance) {
    distance_ = std::max(distance, 0.0f);
}

void OrthoCamera::SetOrthoSize(float halfHeight) {
    orthoSize_ = std::max(halfHeight, 0.001f);
}

void OrthoCamera::SetClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane;
    // Keeps the far plane beyond the near one, as the projection divides by the gap between them.
    far_ = std::max(farPlane, nearPlane + 0.001f);
}

void OrthoCamera::SetViewport(const glm::ivec2& pixels) {
    // At least one pixel each way, so the divisions by the viewport size hold for an empty size
    // too.
    viewport_ = glm::max(pixels, glm::ivec2(1));
}

float OrthoCamera::Aspect() const {
    return static_cast<float>(viewport_.x) / static_cast<float>(viewport_.y);
}

glm::vec3 OrthoCamera::Forward() const {
    const float p = glm::radians(pitch_);
    const float y = glm::radians(yaw_);
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

glm::vec3 OrthoCamera::Right() const {
    const float y = glm::radians(yaw_);
    return {std::cos(y), 0.0f, -std::sin(y)};
}

// Left-handed: up = forward x right.
glm::vec3 OrthoCamera::Up() const {
    return glm::cross(Forward(), Right());
}

glm::mat4 OrthoCamera::View() const {
    return glm::lookAtLH(Position(), target_, Up());
}

glm::mat4 OrthoCamera::Projection() const {
    // A zoom of 10 at 720x1280 gives a half width of 5.625.
    const float halfW = orthoSize_ * Aspect();
    return glm::orthoLH_NO(-halfW, halfW, -orthoSize_, orthoSize_, near_, far_);
}

Ray OrthoCamera::ScreenToWorldRay(const glm::vec2& screen) const {
    // Normalised device coordinates; screen y grows downwards.
    const float ndcX = screen.x / static_cast<float>(viewport_.x) * 2.0f - 1.0f;
    const float ndcY = 1.0f - screen.y / static_cast<float>(viewport_.y) * 2.0f;
    const glm::vec3 eye = Position();
    Ray ray;
    // All rays of the view run parallel; the pixel shifts only the origin.
    ray.direction = Forward();
    ray.origin =
        eye + Right() * (ndcX * orthoSize_ * Aspect()) + Up() * (ndcY * orthoSize_) + ray.direction * near_;
    return ray;
}

std::optional<glm::vec3> OrthoCamera::ScreenToPlane(const glm::vec2& screen, float height) const {
    const Ray ray = ScreenToWorldRay(screen);
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From y = 30 with direction y -0.5, height 0 gives t = 60. A plane behind the origin gives a
    // negative t, and that point is still returned.
    const float t = (height - ray.origin.y) / ray.direction.y;
    return ray.At(t);
}

glm::vec3 OrthoCamera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec3 rel = world - Position();
    const float ndcX = glm::dot(rel, Right()) / (orthoSize_ * Aspect());
    const float ndcY = glm::dot(rel, Up()) / orthoSize_;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(viewport_.x),
            (1.0f - ndcY) * 0.5f * static_cast<float>(viewport_.y), glm::dot(rel, Forward())};
}

bool OrthoCamera::IsVisible(const glm::vec3& world) const {
    const glm::vec3 s = WorldToScreen(world);
    return s.x >= 0.0f && s.y >= 0.0f && s.x <= static_cast<float>(viewport_.x) &&
           s.y <= static_cast<float>(viewport_.y) && s.z >= near_ && s.z <= far_;
}

} // namespace Quillon::Platform
