/*
 * Drives the camera director through a bare game, without the full world, by stepping frames and
 * reading back position, zoom and touch. Flights hand out a token that remembers where the camera
 * stood, and a return spends it to fly back, so most tests make a flight, run long enough for it
 * to land, and then return. Timings follow from the speed of 150 units a second. Touch is off
 * during a flight and comes back on arrival. The rest covers follow mode, zoom and pan limits,
 * marker projection and the dialog camera.
 */
#include "camera/CameraManager.h"

#include "camera/CameraTouchControl.h"
#include "camera/DialogCamera.h"
#include "core/GameEntry.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TouchCamera.h"
#include "platform/scene/TouchInputController.h"
#include "platform/ui/WorldAnchor.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Platform::Camera;

namespace {

// The step for RunSeconds. Some runs add one more step, so that a flight ending exactly on the
// boundary has surely landed.
constexpr double kFrame = 1.0 / 60.0;

class CameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game manager is registered by hand, as no full world is started here. Camera flights
        // read its ShowUI.
        GameEntry::SetGM(GameManager::Instance());
        manager = GameEntry::Camera();
        ASSERT_NE(manager, nullptr);
        camera = manager->MainCamera();
        ASSERT_NE(camera, nullptr);
        manager->transform().SetPosition({0, 30, 0});
        camera->orthographicSize = 15;
        // Each entry holds the building, the viewpoint for LevelUp, the viewpoint for Unlock and
        // JustMove, and the zoom. The tests below rely on the two viewpoints being different, to
        // tell which one was picked.
        manager->BuildingPosList = {
            {BuildingID::金库, {100, 30, 0}, {0, 30, 100}, 12.0f},
            {BuildingID::前厅, {-30, 30, 40}, {10, 30, 10}, 18.0f},
        };
    }
    // GameEntry holds the manager statically, while the manager goes with this fixture's game.
    // Without the reset the next test would start with a dangling pointer.
    void TearDown() override { GameEntry::SetGM(nullptr); }

    void RunSeconds(double seconds) { game.RunFor(seconds, kFrame); }
    glm::vec3 Position() const { return manager->transform().position(); }

    Platform::Game game;
    CameraManager* manager = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CameraManagerTest, TheDirectorSitsOnTheMainCameraBesideTheTouchCamera) {
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(camera->gameObject(), manager->gameObject());
    ASSERT_NE(manager->TouchCamera(), nullptr);
    EXPECT_NE(manager->TouchInputController, nullptr);
    EXPECT_TRUE(manager->IsEnableCameraTouch());
    EXPECT_FLOAT_EQ(manager->MoveSpeed(), 150.0f);
    EXPECT_FLOAT_EQ(manager->Size, 15.0f);
}

TEST_F(CameraManagerTest, AFlightOf300UnitsTakesTwoRealSecondsAndZoomsAlongTheWay) {
    // At a quarter of the speed a scaled flight would need 8 real seconds; 300 units at 150 a
    // second must still take 2.
    game.time().timeScale = 0.25; // flights ignore the game's speed
    int reached = 0;
    // Size is the zoom the flight ends with. From 15 to 25 the half-way value is 20, which is
    // checked together with the position.
    manager->Size = 25;
    const std::string token = manager->Move2Pos({300, 30, 0}, [&] { ++reached; });
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(manager->IsEnableCameraTouch()) << "touch is off while flying";
    EXPECT_FALSE(manager->TouchInputController->enabled());

    RunSeconds(1.0);
    EXPECT_NEAR(Position().x, 150.0f, 1.0f) << "InOutQuad is half way at half time";
    EXPECT_NEAR(camera->orthographicSize, 20.0f, 0.1f);
    EXPECT_EQ(reached, 0);

    // The callback runs once, on landing, and touch returns with it. The token stays valid after
    // arrival, because the return still needs it.
    RunSeconds(1.0 + kFrame);
    EXPECT_NEAR(Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 25.0f, 1e-3f);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(manager->IsEnableCameraTouch());
    EXPECT_TRUE(manager->TouchInputController->enabled());
    EXPECT_TRUE(manager->Remembers(token));
}

TEST_F(CameraManagerTest, AReturnFliesHomeOnScaledTimeAndForgetsTheToken) {
    const std::string token = manager->Move2Pos({300, 30, 0}, nullptr);
    RunSeconds(2.1);
    // The return has to bring back the 15 remembered at take-off, not this value.
    camera->orthographicSize = 12; // the player zoomed meanwhile

    game.time().timeScale = 2.0; // returns follow the game's speed: 2 s of travel in 1 s
    bool done = false;
    manager->Back4Building(token, [&] { done = true; });
    EXPECT_FALSE(manager->IsEnableCameraTouch());
    // Half a real second is one scaled second at double speed, so the camera is half way through
    // the 300 units, at 150.
    RunSeconds(0.5);
    EXPECT_FALSE(done);
    EXPECT_NEAR(Position().x, 150.0f, 1.0f);
    RunSeconds(0.5 + kFrame);
    EXPECT_TRUE(done);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(0, 30, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 15.0f, 1e-3f);
    EXPECT_TRUE(manager->IsEnableCameraTouch());
    EXPECT_FALSE(manager->Remembers(token));

    // Handing the same token back again leaves the camera where it is.
    manager->transform().SetPosition({5, 30, 5});
    bool again = false;
    manager->Back4Building(token, [&] { again = true; });
    RunSeconds(1.0);
    EXPECT_EQ(Position(), glm::vec3(5, 30, 5));
    EXPECT_TRUE(again) << "the caller's close still goes on";
    EXPECT_TRUE(manager->IsEnableCameraTouch());
}

TEST_F(CameraManagerTest, ASecondFlightCancelsTheFirstArrival) {
    int first = 0, second = 0;
    const std::string a = manager->Move2Pos({300, 30, 0}, [&] { ++first; });
    // After 0.5 of 2 seconds InOutQuad has covered 2 × 0.25² = 0.125 of the way, so the camera is
    // near x = 37.5 and well short of its goal when the second flight takes over.
    RunSeconds(0.5);
    const glm::vec3 midway = Position();
    const std::string b = manager->Move2Pos({0, 30, 150}, [&] { ++second; });
    EXPECT_NE(a, b);
    // The first callback is dropped for good, not delayed: three seconds are more than either
    // flight needs, and its count stays 0.
    RunSeconds(3.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(0, 30, 150)), 0.0f, 1e-3f);
    // The second token remembers where the first flight was interrupted.
    manager->Back4Building(b);
    RunSeconds(3.0);
    EXPECT_NEAR(glm::distance(Position(), midway), 0.0f, 1e-3f);
}

TEST_F(CameraManagerTest, WithTheInterfaceHiddenTheCameraStaysAndTheArrivalIsImmediate) {
    GameEntry::GM()->ShowUI = false;
    bool reached = false;
    // The callback has already run when Move2Building returns, so callers that wait for the
    // arrival go on without a camera move. A token is still given out, and handing it back clears
    // it without moving anything.
    const std::string token =
        manager->Move2Building("金库", CameraMoveType::LevelUp, [&] { reached = true; });
    EXPECT_TRUE(reached);
    EXPECT_TRUE(manager->IsEnableCameraTouch()) << "touch is left as it was";
    RunSeconds(1.0);
    EXPECT_EQ(Position(), glm::vec3(0, 30, 0));
    manager->Back4Building(token);
    RunSeconds(1.0);
    EXPECT_EQ(Position(), glm::vec3(0, 30, 0));
    EXPECT_FALSE(manager->Remembers(token));

    // JustMove2Pos flies even so.
    manager->JustMove2Pos({0, 30, 30}, nullptr);
    // 30 units take 0.2 seconds, so one second is ample.
    RunSeconds(1.0);
    EXPECT_NEAR(Position().z, 30.0f, 1e-3f);
}

TEST_F(CameraManagerTest, BuildingFlightsPickTheViewpointByMoveType) {
    std::string looked;
    manager->lookUpBuilding = [&](const std::string& id) { looked = id; };
    manager->Move2Building(BuildingID::金库, CameraMoveType::LevelUp);
    EXPECT_EQ(looked, "金库");
    EXPECT_EQ(manager->CurMoveType(), CameraMoveType::LevelUp);
    // Move2Building sets Size from the building's entry, which is how the zoom of the flight
    // follows the viewpoint.
    EXPECT_FLOAT_EQ(manager->Size, 12.0f);
    RunSeconds(1.0);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(100, 30, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 12.0f, 1e-3f);

    // Both types lead to the second viewpoint. The JustMove round starts where the Unlock round
    // ended, so it also covers a flight with no distance.
    for (CameraMoveType type : {CameraMoveType::Unlock, CameraMoveType::JustMove}) {
        manager->Move2Building("前厅", type);
        RunSeconds(2.0);
        EXPECT_NEAR(glm::distance(Position(), glm::vec3(10, 30, 10)), 0.0f, 1e-3f);
        EXPECT_NEAR(camera->orthographicSize, 18.0f, 1e-3f);
    }
}

TEST_F(CameraManagerTest, AMissingViewpointIsLoggedAndTheCallerStillArrives) {
    Platform::LogCapture log;
    bool reached = false;
    // 隧道 has no entry in the list set up above. The camera stays, but the callback runs and the
    // token is remembered, so a caller can go through its usual return.
    const std::string token = manager->Move2Building("隧道", CameraMoveType::Unlock, [&] { reached = true; });
    RunSeconds(0.1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "隧道"));
    EXPECT_TRUE(reached);
    EXPECT_EQ(Position(), glm::vec3(0, 30, 0));
    EXPECT_TRUE(manager->Remembers(token));
}

TEST_F(CameraManagerTest, TheOtherReturnsGoToTheBuildingWithTheRememberedZoom) {
    // The 99 is there to show that the offset's height is not used: (10, 0, 20) becomes x = 10 +
    // 2, z = 20 - 3, and a height of 40.
    manager->BuildingOffset = {2, 99, -3};
    std::string token = manager->Move2Pos({50, 30, 0}, nullptr);
    RunSeconds(1.0);
    bool done = false;
    manager->Back4Building(token, glm::vec3(10, 0, 20), [&] { done = true; });
    RunSeconds(2.0);
    EXPECT_TRUE(done);
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(12, 40, 17)), 0.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 15.0f, 1e-3f);

    token = manager->Move2Pos({50, 30, 0}, nullptr);
    RunSeconds(1.0);
    manager->Back4Building(token, BuildingID::前厅);
    RunSeconds(2.0);
    // The expected point is the second viewpoint of 前厅, (10, 30, 10), shifted by 7.5 in x and by
    // -7.5 in z.
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(17.5f, 30, 2.5f)), 0.0f, 1e-3f);
    EXPECT_FALSE(manager->Remembers(token));

    // With the interface hidden the building return only gives touch back and keeps the token.
    token = manager->Move2Pos({50, 30, 0}, nullptr);
    GameEntry::GM()->ShowUI = false;
    manager->EnableCameraTouch(false);
    bool ran = false;
    manager->Back4Building(token, glm::vec3(0), [&] { ran = true; });
    EXPECT_TRUE(manager->IsEnableCameraTouch());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(manager->Remembers(token));
}

TEST_F(CameraManagerTest, FollowModeHoldsTheFixedViewWhateverThePlayerDoes) {
    Platform::GameObject* jeep = game.scene().CreateGameObject("Jeep");
    jeep->transform().localPosition = {10, 0, -5};
    manager->GuideAlongWithJeep(jeep);
    EXPECT_TRUE(manager->IsGuideAlong);
    auto* input = game.FindService<Platform::Input>();
    // Each round moves the jeep by 1, drags the pointer and scrolls. The camera must stand at the
    // jeep plus (-23.18, 30, 25.75) every time: in round 0 the jeep is at x = 11, so the camera is
    // at -12.18. The zoom stays at 10 in spite of the scrolling.
    for (int i = 0; i < 10; ++i) {
        input->BeginFrame();
        if (i == 0)
            input->PressPointer({100, 100});
        else
            input->MovePointer({100.0f + i * 40.0f, 100.0f + i * 50.0f});
        input->Scroll(3);
        jeep->transform().localPosition.x += 1.0f;
        game.Frame(kFrame);
        EXPECT_NEAR(glm::distance(Position(), glm::vec3(11 + i - 23.18f, 30, -5 + 25.75f)), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    }
    manager->StopGuideAlong();
    EXPECT_FALSE(manager->IsGuideAlong);
    EXPECT_FALSE(manager->TarGet);

    // A followed object that goes away ends the follow mode.
    manager->GuideAlongWithJeep(jeep);
    // The object is gone at once, but the director notices it in its next frame, hence the single
    // step before the check.
    game.scene().DestroyImmediate(jeep);
    game.Frame(kFrame);
    EXPECT_FALSE(manager->IsGuideAlong);
}

TEST_F(CameraManagerTest, GuideResetZoomsAtOnceAndGivesTouchBack) {
    manager->EnableCameraTouch(false);
    manager->GuideReset();
    // One frame is enough, because the reset sets the zoom directly instead of flying to it.
    game.Frame(kFrame);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 11.9f);
    EXPECT_TRUE(manager->IsEnableCameraTouch());
}

TEST_F(CameraManagerTest, BigSizeAndResetSizeWriteTheTouchLimits) {
    Platform::TouchCamera* touch = manager->TouchCamera();
    manager->BigSize();
    EXPECT_EQ(touch->zoomMin, 2.0f);
    EXPECT_EQ(touch->zoomMax, 150.0f);
    EXPECT_EQ(touch->boundsMin, glm::vec2(-1000, -1000));
    EXPECT_EQ(touch->boundsMax, glm::vec2(1000, 1000));
    // Back to normal: the pan is held over the map's viewpoints plus a margin, and the zoom goes
    // in to where a dog is a thumb's width.
    manager->ResetSize();
    EXPECT_EQ(touch->zoomMin, CameraManager::kNearSize);
    EXPECT_EQ(touch->zoomMax, CameraManager::kFarSize);
    if (!manager->BuildingPosList.empty()) {
        // The bounds are flat: their x is the world's x and their y is the world's z. Every unlock
        // viewpoint has to lie inside by at least the margin; the one at z = 100 therefore pushes
        // the upper bound to 100 plus kPlayMargin or more.
        for (const BuildingPos& view : manager->BuildingPosList) {
            EXPECT_LE(touch->boundsMin.x, view.UnlockPos.x - CameraManager::kPlayMargin + 1e-3f);
            EXPECT_GE(touch->boundsMax.y, view.UnlockPos.z + CameraManager::kPlayMargin - 1e-3f);
        }
        EXPECT_GT(touch->boundsMin.x, -120.0f) << "no longer out over blank lawn";
    }
    // Without viewpoints the fixed limits stay.
    manager->BuildingPosList.clear();
    manager->ResetSize();
    EXPECT_EQ(touch->zoomMin, 10.0f);
    EXPECT_EQ(touch->zoomMax, 20.0f);
    EXPECT_EQ(touch->boundsMin, glm::vec2(-120, -100));
    EXPECT_EQ(touch->boundsMax, glm::vec2(100, 120));
}

TEST_F(CameraManagerTest, PanelsSwitchTouchThroughTheDirector) {
    CameraTouchControl& panels = CameraTouchControl::Of(game);
    // The switch works both ways: a panel turning touch off reaches the director and its input
    // controller, and a change made at the director is what the panels read.
    panels.SetEnabled(false);
    EXPECT_FALSE(manager->IsEnableCameraTouch());
    EXPECT_FALSE(manager->TouchInputController->enabled());
    manager->EnableCameraTouch(true);
    EXPECT_TRUE(panels.IsEnabled()) << "the panels read the director's state";
}

TEST_F(CameraManagerTest, WorldMarkersAreProjectedThroughTheMainCamera) {
    auto& screen = Platform::UiScreen::Of(game);
    ASSERT_TRUE(screen.worldToScreen);
    // From this offset the camera looks straight at (5, 0, 5), so that point must land in the
    // middle of the screen, at (360, 640).
    manager->transform().SetPosition(glm::vec3(5, 0, 5) + CameraManager::kFollowOffset);
    const auto centre = screen.worldToScreen({5, 0, 5});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 360.0f, 0.5f);
    EXPECT_NEAR(centre->y, 640.0f, 0.5f);
    // Five units against the viewing direction lie behind the lens. The projection gives no value
    // there, so a marker is not drawn mirrored.
    EXPECT_FALSE(screen.worldToScreen(manager->transform().position() - camera->Forward() * 5.0f))
        << "behind the camera";
}

TEST_F(CameraManagerTest, TokensAreDistinctGuids) {
    const std::string a = manager->Move2Pos({1, 30, 0}, nullptr);
    const std::string b = manager->Move2Pos({2, 30, 0}, nullptr);
    EXPECT_NE(a, b);
    // A GUID in text form has 36 characters in groups of 8-4-4-4-12. Index 8 is the first hyphen,
    // and index 14 opens the third group, where 4 marks the random version.
    ASSERT_EQ(a.size(), 36u);
    EXPECT_EQ(a[8], '-');
    EXPECT_EQ(a[14], '4');
}

TEST_F(CameraManagerTest, TheDialogCameraFollowsTheMainZoom) {
    // The director brings its dialog camera along, riding on the main camera.
    Platform::GameObject* dialog = manager->gameObject()->FindChild(CameraManager::kDialogCameraName);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetComponent<DialogCamera>(), nullptr);
    EXPECT_EQ(Camera::Main(), camera) << "the main camera stays the main one";
    Platform::GameObject* ear = dialog->GetComponent<DialogCamera>()->Ear.Get();
    ASSERT_NE(ear, nullptr);
    ear->transform().localPosition = {1, 2, 0};
    // The ear moves back by half a unit for each unit of zoom: 15 gives 39 and 25 gives 34, both
    // on 46.5 - size / 2. Its x and y are left alone.
    for (auto [size, z] : {std::pair{15.0f, 39.0f}, {25.0f, 34.0f}}) {
        camera->orthographicSize = size;
        game.Frame(kFrame);
        EXPECT_FLOAT_EQ(dialog->GetComponent<Camera>()->orthographicSize, size);
        EXPECT_FLOAT_EQ(ear->transform().localPosition.z, z);
        EXPECT_EQ(ear->transform().localPosition.x, 1.0f);
        EXPECT_EQ(ear->transform().localPosition.y, 2.0f);
    }
}

} // namespace
