/*
 * Checks how the main camera is chosen and how a camera component turns its object's place into a
 * view. Each test builds its own Game, and AddCamera puts a camera on a new object, so creation
 * order is the order of the AddCamera calls. The tests then switch objects and components on and
 * off and ask Camera::Main() again after each change.
 */
#include "platform/scene/Camera.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

namespace {

Camera* AddCamera(Game& game, const char* name, bool main) {
    auto* camera = game.scene().CreateGameObject(name)->AddComponent<Camera>();
    camera->isMain = main;
    return camera;
}

TEST(Camera, TheMainCameraIsTheFirstLiveOneMarkedMain) {
    Game game;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* dialog = AddCamera(game, "Dialog", false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera not marked main is never the main one";
    Camera* first = AddCamera(game, "First", true);
    Camera* second = AddCamera(game, "Second", true);
    EXPECT_EQ(Camera::Main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    first->gameObject()->SetActive(true);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // The first camera is still disabled here and the dialog one was never marked, so destroying
    // the second leaves no candidate.
    game.scene().DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_NE(Camera::Main(), dialog);
}

TEST(Camera, TheViewLooksFromTheObjectAtTheFixedAngles) {
    Game game;
    Camera* camera = AddCamera(game, "Main", true);
    camera->transform().SetPosition({3, 30, -2});
    camera->orthographicSize = 12;
    camera->pixelSize = {1080, 1920};
    const OrthoCamera view = camera->View();
    EXPECT_NEAR(glm::distance(view.Position(), glm::vec3(3, 30, -2)), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(view.OrthoSize(), 12.0f);
    EXPECT_EQ(view.Viewport(), glm::ivec2(1080, 1920));
    // The default angles look along the follow offset back towards the ground.
    const glm::vec3 towardGround = glm::normalize(glm::vec3(23.18f, -30.0f, -25.75f));
    EXPECT_GT(glm::dot(camera->Forward(), towardGround), 0.9999f);
    // The middle of the screen is where that line meets the ground.
    const auto ground = camera->ScreenToGround({540, 960});
    ASSERT_TRUE(ground);
    // Starting at (3, 30, -2), the offset drops exactly 30 and lands at (26.18, 0, -27.75). The
    // tolerance is wide because the offset is rounded to two decimals.
    EXPECT_NEAR(glm::distance(*ground, glm::vec3(3 + 23.18f, 0, -2 - 25.75f)), 0.0f, 1e-2f);
}

} // namespace
