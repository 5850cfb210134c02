/*
 * Checks that queued taps and drags reach the game as ordinary pointer input, spread over frames.
 * Gestures are queued on the pointer belonging to a Game, Frames() then plays them, and PointerLog
 * notes from inside Update which presses and releases a component gets to see. The drag test also
 * runs a touch camera, so the scripted input is followed through to its effect.
 */
#include "platform/scene/ScriptedPointer.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TouchCamera.h"
#include "platform/scene/TouchInputController.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

namespace {

// Runs frames the way the loops do: the input's per-frame edges are cleared first.
void Frames(Game& game, int count) {
    // Clearing must come before the frame: done afterwards it would also be the first thing to
    // wipe edges fed in between frames, and left out, one press would be counted again on later
    // frames.
    for (int i = 0; i < count; ++i) {
        game.FindService<Input>()->BeginFrame();
        game.Frame(1.0 / 60.0);
    }
}

// Records what the pointer did, frame by frame, from a component's Update.
class PointerLog : public Component {
public:
    int presses = 0, releases = 0, frameOfRelease = -1, frame = 0;
    glm::vec2 pressedAt{0.0f}, releasedAt{0.0f};
    void Update() override {
        // Counted before the checks, so the first frame is number 1 and -1 can stand for no
        // release yet.
        ++frame;
        const Input& in = *game().FindService<Input>();
        if (in.PointerPressedThisFrame()) {
            ++presses;
            pressedAt = in.PointerPosition();
        }
        if (in.PointerReleasedThisFrame()) {
            ++releases;
            releasedAt = in.PointerPosition();
            frameOfRelease = frame;
        }
    }
};

TEST(ScriptedPointer, ATapPressesAndReleasesOnTheNextFrame) {
    Game game;
    auto* log = game.scene().CreateGameObject("Log")->AddComponent<PointerLog>();
    // Tap only queues the gesture; nothing is pressed until frames run.
    ScriptedPointer::Of(game).Tap({100, 200});
    Frames(game, 1);
    EXPECT_EQ(log->presses, 1);
    EXPECT_EQ(log->releases, 0) << "a press and its release are two frames, as a finger's";
    Frames(game, 3);
    EXPECT_EQ(log->releases, 1);
    EXPECT_EQ(log->pressedAt, glm::vec2(100, 200));
    EXPECT_EQ(log->releasedAt, glm::vec2(100, 200));
    EXPECT_FALSE(ScriptedPointer::Of(game).Busy());
}

TEST(ScriptedPointer, ADragPansTheTouchCameraAndGesturesQueue) {
    Game game;
    GameObject* o = game.scene().CreateGameObject("Main Camera");
    auto* camera = o->AddComponent<Camera>();
    camera->isMain = true;
    o->AddComponent<TouchInputController>();
    // Without inertia the camera stops where the finger lets go, so its final place can be
    // compared exactly.
    o->AddComponent<TouchCamera>()->inertia = false;
    auto* log = game.scene().CreateGameObject("Log")->AddComponent<PointerLog>();

    const glm::vec2 from{200, 300}, to{500, 900};
    // Taken before any frame runs, while the camera is still at its starting place.
    const glm::vec3 grabbed = *camera->ScreenToGround(from);
    ScriptedPointer& pointer = ScriptedPointer::Of(game);
    pointer.Drag(from, to);
    // Queued while the drag is still waiting. It must not overlap it: two presses, two releases
    // and a last release at (10, 10) show that the gestures ran one after the other.
    pointer.Tap({10, 10});
    Frames(game, 30);
    EXPECT_NEAR(glm::distance(*camera->ScreenToGround(to), grabbed), 0.0f, 1e-3f);
    EXPECT_EQ(log->presses, 2);
    EXPECT_EQ(log->releases, 2);
    EXPECT_EQ(log->releasedAt, glm::vec2(10, 10));
}

} // namespace
