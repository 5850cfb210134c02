/*
 * Checks how finger and wheel input move and zoom the camera. The fixture puts the camera, the
 * touch controller and the touch camera on one object, and FrameWith feeds input to a single
 * frame, so each test reads as a list of frames. Inertia is off unless a test turns it on, which
 * lets positions be compared right after a drag. A last test uses a real UI scene in place of the
 * hook that says whether the pointer is over the UI.
 */
#include "platform/scene/TouchCamera.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TouchInputController.h"

#include "UiTestScene.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

namespace {

// The raw pointers refer to objects that belong to the game member, so they are valid for the
// length of one test. GoogleTest makes a new fixture for each test, so no camera position or held
// finger carries over.
class TouchCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* o = game.scene().CreateGameObject("Main Camera");
        camera = o->AddComponent<Camera>();
        camera->isMain = true;
        // Starts 30 above the ground, the height the tests expect panning and zooming to keep.
        o->transform().SetPosition({0, 30, 0});
        controller = o->AddComponent<TouchInputController>();
        touch = o->AddComponent<TouchCamera>();
        touch->inertia = false;
        input = game.FindService<Input>();
    }
    // One frame with the given input.
    template <class Feed> void FrameWith(Feed feed) {
        // Last frame's edges are cleared first and the new input is fed after that; the other way
        // round the game would never see the press.
        input->BeginFrame();
        feed(*input);
        game.Frame(1.0 / 60.0);
    }
    glm::vec3 Position() const { return camera->transform().position(); }

    Game game;
    Camera* camera = nullptr;
    TouchInputController* controller = nullptr;
    TouchCamera* touch = nullptr;
    Input* input = nullptr;
};

TEST_F(TouchCameraTest, ADragKeepsTheGroundPointUnderTheFinger) {
    const glm::vec2 from{360, 640}, to{460, 540};
    // The ground point is fixed before the press; the drag must move the camera so that the same
    // point ends up under the new finger position.
    const glm::vec3 grabbed = *camera->ScreenToGround(from);
    FrameWith([&](Input& in) { in.PressPointer(from); });
    FrameWith([&](Input& in) { in.MovePointer((from + to) * 0.5f); });
    FrameWith([&](Input& in) { in.MovePointer(to); });
    const glm::vec3 under = *camera->ScreenToGround(to);
    EXPECT_NEAR(glm::distance(under, grabbed), 0.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 30.0f, 1e-4f) << "pans along the ground only";
}

TEST_F(TouchCameraTest, AShortWiggleIsATapAndDoesNotPan) {
    const glm::vec3 start = Position();
    FrameWith([&](Input& in) { in.PressPointer({360, 640}); });
    // The finger travels (3, 2), about 3.6 pixels, which still counts as a tap. The position is
    // compared exactly because not even a small pan may slip through.
    FrameWith([&](Input& in) { in.MovePointer({363, 642}); });
    FrameWith([&](Input& in) { in.ReleasePointer({363, 642}); });
    EXPECT_EQ(Position(), start);
}

TEST_F(TouchCameraTest, PanningStopsAtTheBounds) {
    touch->SetBounds({-5, -5}, {5, 5});
    FrameWith([&](Input& in) { in.PressPointer({100, 100}); });
    // The finger sweeps far in one direction, then back and forth across the whole screen, so the
    // camera is pushed against limits on opposite sides.
    FrameWith([&](Input& in) { in.MovePointer({700, 1200}); });
    FrameWith([&](Input& in) { in.MovePointer({0, 0}); });
    FrameWith([&](Input& in) { in.MovePointer({720, 1280}); });
    const glm::vec3 p = Position();
    EXPECT_LE(p.x, 5.0f);
    EXPECT_GE(p.x, -5.0f);
    EXPECT_LE(p.z, 5.0f);
    EXPECT_GE(p.z, -5.0f);
}

TEST_F(TouchCameraTest, WheelAndPinchZoomWithinTheLimits) {
    touch->SetZoomLimits(10, 20);
    camera->orthographicSize = 15;
    FrameWith([&](Input& in) { in.Scroll(1); });
    EXPECT_NEAR(camera->orthographicSize, 13.5f, 1e-3f) << "one notch zooms in by a tenth";
    // Fifty notches would go far beyond either limit, so the size must stop exactly at 10 and,
    // scrolling the other way, at 20.
    FrameWith([&](Input& in) { in.Scroll(50); });
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    FrameWith([&](Input& in) { in.Scroll(-50); });
    EXPECT_FLOAT_EQ(camera->orthographicSize, 20.0f);

    // Two fingers spreading to twice their distance halve the size (within the limits).
    camera->orthographicSize = 18;
    FrameWith([&](Input& in) {
        in.PressPointer({300, 640}, 0);
        in.PressPointer({420, 640}, 1);
    });
    // Both fingers move in the same frame and keep their midpoint at x = 360. The gap grows from
    // 120 to 240 pixels, so the size would go from 18 to 9 and is held at the lower limit of 10.
    FrameWith([&](Input& in) {
        in.MovePointer({240, 640}, 0);
        in.MovePointer({480, 640}, 1);
    });
    EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 30.0f, 1e-4f);
}

TEST_F(TouchCameraTest, TwoFingersSlidingTogetherPan) {
    const glm::vec2 centre{360, 640};
    const glm::vec3 grabbed = *camera->ScreenToGround(centre);
    const float size = camera->orthographicSize;
    // The fingers are 160 pixels apart before and after the slide, so the gesture is a pure pan
    // and the size must not change. The ground point under their midpoint is what has to follow.
    FrameWith([&](Input& in) {
        in.PressPointer(centre - glm::vec2(80, 0), 0);
        in.PressPointer(centre + glm::vec2(80, 0), 1);
    });
    const glm::vec2 shift{60, 120};
    FrameWith([&](Input& in) {
        in.MovePointer(centre - glm::vec2(80, 0) + shift, 0);
        in.MovePointer(centre + glm::vec2(80, 0) + shift, 1);
    });
    EXPECT_NEAR(glm::distance(*camera->ScreenToGround(centre + shift), grabbed), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, size) << "the fingers kept their distance";
}

TEST_F(TouchCameraTest, WritableLimitsAreKeptInOrder) {
    // The limits arrive the wrong way round and are swapped, not rejected.
    touch->SetZoomLimits(150, 2);
    EXPECT_EQ(touch->zoomMin, 2.0f);
    EXPECT_EQ(touch->zoomMax, 150.0f);
    // The bounds are sorted per axis: here only x is reversed, so swapping the two corners as a
    // whole would put y out of order.
    touch->SetBounds({1000, -1000}, {-1000, 1000});
    EXPECT_EQ(touch->boundsMin, glm::vec2(-1000, -1000));
    EXPECT_EQ(touch->boundsMax, glm::vec2(1000, 1000));
}

TEST_F(TouchCameraTest, APressThatStartsOverTheUiNeverPans) {
    bool overUi = true;
    // The hook reads overUi by reference, so changing the variable later changes the answer while
    // the finger is still down.
    controller->isPointerOverUi = [&] { return overUi; };
    const glm::vec3 start = Position();
    FrameWith([&](Input& in) { in.PressPointer({360, 640}); });
    overUi = false; // the finger leaves the panel while still down
    FrameWith([&](Input& in) { in.MovePointer({500, 800}); });
    // A frame with the finger held still, now off the UI: the press must stay ignored until it is
    // released.
    FrameWith([&](Input& in) { in.Scroll(0); });
    EXPECT_EQ(Position(), start);
    FrameWith([&](Input& in) { in.ReleasePointer({500, 800}); });
    // The next press outside the UI pans again.
    FrameWith([&](Input& in) { in.PressPointer({360, 640}); });
    FrameWith([&](Input& in) { in.MovePointer({500, 800}); });
    // Shows that the block ended with the release; otherwise the camera would be stuck after one
    // touch on the UI.
    EXPECT_NE(Position(), start);
}

TEST_F(TouchCameraTest, SwitchedOffItIgnoresTheFingerUntilItIsLiftedAgain) {
    const glm::vec3 start = Position();
    controller->SetEnabled(false);
    touch->SetEnabled(false);
    FrameWith([&](Input& in) { in.PressPointer({360, 640}); });
    FrameWith([&](Input& in) { in.MovePointer({500, 800}); });
    EXPECT_EQ(Position(), start);
    controller->SetEnabled(true);
    touch->SetEnabled(true);
    // The finger is still down from before, so the components see movement but no new press.
    // Following it would make the camera jump by the distance covered while they were off.
    FrameWith([&](Input& in) { in.MovePointer({600, 900}); });
    EXPECT_EQ(Position(), start) << "a finger pressed while off is not followed";
}

TEST_F(TouchCameraTest, AQuickFlickGlidesOnAndComesToRest) {
    touch->inertia = true;
    FrameWith([&](Input& in) { in.PressPointer({360, 640}); });
    // Two steps of 20 pixels in consecutive frames give the finger a steady speed at the moment of
    // release.
    FrameWith([&](Input& in) { in.MovePointer({380, 640}); });
    FrameWith([&](Input& in) { in.MovePointer({400, 640}); });
    FrameWith([&](Input& in) { in.ReleasePointer({400, 640}); });
    const glm::vec3 released = Position();
    // No input is fed, so movement in this frame can come only from the glide.
    FrameWith([](Input&) {});
    const glm::vec3 gliding = Position();
    EXPECT_GT(glm::distance(gliding, released), 0.0f);
    // 300 frames are 5 seconds at 60 per second, enough for the glide to die out.
    for (int i = 0; i < 300; ++i)
        FrameWith([](Input&) {});
    const glm::vec3 rest = Position();
    FrameWith([](Input&) {});
    // Exact equality demands a full stop: a speed that only shrinks but never reaches zero could
    // keep the camera creeping.
    EXPECT_EQ(Position(), rest);
}

} // namespace

namespace {

TEST(TouchCameraWithUi, DragsThatStartOnAPanelLeaveTheCameraAlone) {
    Quillon::Platform::Testing::UiScene ui;
    GameObject* o = ui.game.scene().CreateGameObject("Main Camera");
    auto* camera = o->AddComponent<Camera>();
    camera->isMain = true;
    o->AddComponent<TouchInputController>(); // no hook: the event system answers
    o->AddComponent<TouchCamera>()->inertia = false;
    // The panel is 600 by 600 around {0, 0}, so the first press lands on it and the later one at
    // {0, 800} is clear of it.
    ui.Box("Panel", nullptr, {600, 600}, {0, 0});

    const glm::vec3 start = o->transform().position();
    const glm::vec2 onPanel = ui.Screen({0, 0});
    ui.Press(onPanel);
    // The drag goes far enough to pan if the press had been accepted, so an unmoved camera means
    // it was refused and not merely taken for a tap.
    ui.Move(onPanel + glm::vec2(200, 300));
    ui.Release(onPanel + glm::vec2(200, 300));
    EXPECT_EQ(o->transform().position(), start);

    const glm::vec2 onLawn = ui.Screen({0, 800});
    ui.Press(onLawn);
    ui.Move(onLawn + glm::vec2(100, 100));
    // Checked while the finger is still down, since panning follows the drag and does not wait for
    // the release.
    EXPECT_NE(o->transform().position(), start);
}

} // namespace
