/*
 * Checks the orthographic camera's maths without a game or scene: its axes, the mapping between
 * world, screen and ground, and the visibility test. Most tests start from GameCamera(), a 720 by
 * 1280 view turned to fixed angles, and change one setting at a time. Screen y grows downwards, so
 * a point higher in the world has a smaller y.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/scene/OrthoCamera.h"

namespace Quillon::Platform {
namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

OrthoCamera GameCamera() {
    OrthoCamera camera;
    camera.SetAngles(50.0f, 45.0f);
    camera.SetTarget({3.0f, 0.0f, -2.0f});
    camera.SetOrthoSize(8.0f);
    camera.SetViewport({720, 1280});
    return camera;
}

TEST(OrthoCamera, LooksDownAtTheTargetFromTheFixedAngle) {
    const OrthoCamera camera = GameCamera();
    const glm::vec3 f = camera.Forward();
    EXPECT_NEAR(glm::length(f), 1.0f, 1e-5f);
    // Forward has unit length, so -f.y is the sine of the downward pitch and asin gives the angle
    // back.
    EXPECT_NEAR(std::asin(-f.y), glm::radians(50.0f), 1e-4f); // pitched 50 degrees down
    EXPECT_NEAR(f.x, f.z, 1e-5f);                             // yaw 45: towards +X and +Z alike
    EXPECT_GT(f.x, 0.0f);
    // The basis is orthonormal, and world up shows as screen up.
    EXPECT_NEAR(glm::dot(f, camera.Right()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(f, camera.Up()), 0.0f, 1e-5f);
    EXPECT_GT(camera.Up().y, 0.0f);
    const glm::vec3 centre = camera.WorldToScreen(camera.Target());
    EXPECT_NEAR(centre.x, 360.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-2f);
    // The z of a screen point is its depth along the view, which for the target is the camera's
    // distance.
    EXPECT_NEAR(centre.z, camera.Distance(), 1e-3f);
}

TEST(OrthoCamera, ScreenPointsAndGroundPointsRoundTrip) {
    const OrthoCamera camera = GameCamera();
    // Two opposite corners, the centre and uneven points: a swapped axis or a flipped y could pass
    // at the centre alone.
    const glm::vec2 points[] = {{0, 0}, {720, 1280}, {100, 900}, {360, 640}, {719, 3}};
    for (const glm::vec2& p : points) {
        const auto ground = camera.ScreenToPlane(p, 0.0f);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->y, 0.0f, 1e-4f);
        const glm::vec3 back = camera.WorldToScreen(*ground);
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
}

TEST(OrthoCamera, ScreenAxesFollowTheWorld) {
    const OrthoCamera camera = GameCamera();
    const glm::vec3 at = camera.WorldToScreen(camera.Target());
    // Higher in the world is higher on screen; along Right is to the right.
    EXPECT_LT(camera.WorldToScreen(camera.Target() + glm::vec3(0, 1, 0)).y, at.y);
    EXPECT_GT(camera.WorldToScreen(camera.Target() + camera.Right()).x, at.x);
    // One ortho size up from the target is the top edge of the screen.
    EXPECT_NEAR(camera.WorldToScreen(camera.Target() + camera.Up() * camera.OrthoSize()).y, 0.0f, 1e-2f);
}

TEST(OrthoCamera, PositionAndTargetMoveTogether) {
    OrthoCamera camera = GameCamera();
    camera.SetPosition({10.0f, 20.0f, 30.0f});
    ExpectNear(camera.Position(), {10.0f, 20.0f, 30.0f});
    // SetPosition has to carry the target along: it stays Distance() ahead on the forward axis, so
    // the angles do not change.
    ExpectNear(camera.Target() - camera.Position(), camera.Forward() * camera.Distance());
    const Ray ray = camera.ScreenToWorldRay({360, 640});
    ExpectNear(ray.direction, camera.Forward());
}

TEST(OrthoCamera, ZoomAndAspectScaleTheView) {
    OrthoCamera camera = GameCamera();
    const glm::vec3 off = camera.Target() + camera.Right() * 2.0f;
    // Offsets are taken from the screen centre at x = 360. At size 8, half the height, 640 pixels,
    // covers 8 units, or 80 pixels per unit, so 2 units are 160 pixels. Size 4 doubles that to
    // 320.
    const float before = camera.WorldToScreen(off).x - 360.0f;
    camera.SetOrthoSize(4.0f);
    EXPECT_NEAR(camera.WorldToScreen(off).x - 360.0f, before * 2.0f, 1e-2f);
    camera.SetViewport({1280, 720});
    EXPECT_NEAR(camera.Aspect(), 1280.0f / 720.0f, 1e-5f);
    EXPECT_TRUE(camera.IsVisible(camera.Target()));
    // With ortho size 4 the view ends 4 units above the target, so 5 units up is outside.
    EXPECT_FALSE(camera.IsVisible(camera.Target() + camera.Up() * 5.0f));
}

TEST(OrthoCamera, ARayAlongTheGroundMissesIt) {
    OrthoCamera camera;
    // At zero pitch the view is level, so its rays have no downward part and never cross the plane
    // at a single point. The result is empty instead of a far-off or infinite point.
    camera.SetAngles(0.0f, 0.0f);
    EXPECT_FALSE(camera.ScreenToPlane({360, 640}, 0.0f));
}

} // namespace
} // namespace Quillon::Platform
