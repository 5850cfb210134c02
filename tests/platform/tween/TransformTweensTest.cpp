/*
 * Tests the tweens that move, scale and rotate a transform, in world and in local space. The
 * fixture puts a box under a parent that is shifted by 10 along x, so the two spaces give
 * different numbers. Each test starts one or more tweens, steps the game by 1/16 s and compares
 * the transform partway and at the end.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Game.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

namespace {

constexpr double kStep = 1.0 / 16.0;

void Frames(Game& game, int count) {
    for (int i = 0; i < count; ++i)
        game.Frame(kStep);
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The angle between two rotations, in degrees.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle, hence the factor 2.
    // abs is needed because q and -q are the same rotation, and min because rounding can push the
    // product above 1, where acos gives NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct TransformTweens : ::testing::Test {
    Game game;
    GameObject* parent = game.scene().CreateGameObject("parent");
    GameObject* box = game.scene().CreateGameObject("box", parent);
    void SetUp() override { parent->transform().localPosition = {10.0f, 0.0f, 0.0f}; }
};

TEST_F(TransformTweens, MoveInWorldAndLocalSpace) {
    // With the parent at x = 10, the world target (10, 4, 0) is (0, 4, 0) in local space.
    DOMove(box->transform(), {10.0f, 4.0f, 0.0f}, 0.5)->SetEase(Ease::Linear);
    Frames(game, 8);
    ExpectNear(box->transform().localPosition, {0.0f, 4.0f, 0.0f});
    // Two tweens on one transform, each changing its own axis. Halfway, y has gone from 4 to 2 and
    // local x from 0 to 1, so neither may write back the whole position it started from.
    DOLocalMoveY(box->transform(), 0.0f, 0.25)->SetEase(Ease::Linear);
    DOMoveX(box->transform(), 12.0f, 0.25)->SetEase(Ease::Linear);
    Frames(game, 2);
    ExpectNear(box->transform().localPosition, {1.0f, 2.0f, 0.0f});
    Frames(game, 2);
    ExpectNear(box->transform().position(), {12.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweens, ScaleUniformAndPerAxis) {
    box->transform().localScale = glm::vec3(0.0f);
    DOScale(box->transform(), 1.0f, 0.25)->SetEase(Ease::OutBack);
    Frames(game, 2);
    EXPECT_NEAR(box->transform().localScale.x, 1.0876975f, 1e-5f) << "OutBack overshoots halfway";
    Frames(game, 2);
    ExpectNear(box->transform().localScale, glm::vec3(1.0f));
    DOScale(box->transform(), {2.0f, 1.0f, 0.5f}, 0.25);
    Frames(game, 4);
    ExpectNear(box->transform().localScale, {2.0f, 1.0f, 0.5f});
}

TEST_F(TransformTweens, RotateTakesTheShortWayToEulerAngles) {
    box->transform().SetLocalEulerAngles({0.0f, 170.0f, 0.0f});
    // From 170 to -170 is 20 degrees through 180 but 340 degrees by the plain numbers. Halfway
    // along the short way the box faces 180.
    DOLocalRotate(box->transform(), {0.0f, -170.0f, 0.0f}, 0.25)->SetEase(Ease::Linear);
    Frames(game, 2);
    EXPECT_NEAR(AngleBetween(box->transform().localRotation, glm::quat(glm::radians(glm::vec3(0, 180, 0)))),
                0.0f, 0.05f)
        << "through 180, not through 0";
    Frames(game, 2);
    EXPECT_NEAR(AngleBetween(box->transform().localRotation, glm::quat(glm::radians(glm::vec3(0, -170, 0)))),
                0.0f, 0.05f);
}

TEST_F(TransformTweens, TurningByAnAngleAddsUpOverIncrementalLoops) {
    // The building hint's arrow: half a turn about the world z axis every second, forever.
    auto spin = DORotate(box->transform(), {0.0f, 0.0f, 180.0f}, 1.0, RotateMode::WorldAxisAdd);
    // Each loop starts where the last one ended. After 1.5 s that makes 180 + 90 = 270 degrees,
    // where Restart would be back at 90 and point the arrow the opposite way.
    spin->SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    const glm::vec3 side(1.0f, 0.0f, 0.0f);
    Frames(game, 8);
    ExpectNear(box->transform().rotation() * side, {0.0f, 1.0f, 0.0f});
    Frames(game, 16);
    ExpectNear(box->transform().rotation() * side, {0.0f, -1.0f, 0.0f}, 1e-3f); // 270 degrees after 1.5 s
    Frames(game, 8);
    ExpectNear(box->transform().rotation() * side, side, 1e-3f);
    EXPECT_TRUE(spin->IsActive());
}

TEST_F(TransformTweens, FastBeyond360TurnsThroughTheAnglesThemselves) {
    // As rotations, 0 and 360 degrees are the same, so the short way would not move at all. This
    // mode turns through the angles, which puts the x axis at -x halfway.
    DOLocalRotate(box->transform(), {0.0f, 0.0f, 360.0f}, 1.0, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear);
    Frames(game, 8);
    ExpectNear(box->transform().localRotation * glm::vec3(1, 0, 0), {-1.0f, 0.0f, 0.0f}, 1e-3f);
    Frames(game, 8);
    ExpectNear(box->transform().localRotation * glm::vec3(1, 0, 0), {1.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST_F(TransformTweens, DestroyingTheParentEndsTheChildsTweens) {
    int calls = 0;
    DOLocalMove(box->transform(), glm::vec3(3.0f), 0.5)->OnComplete([&] { ++calls; });
    Frames(game, 1);
    // The box goes with its parent, so its tween must end without the completion callback and
    // leave the manager's count.
    game.scene().Destroy(parent);
    Frames(game, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::Of(game).TweenerCount(), 0);
}

} // namespace

namespace {

// A flight to where the camera already is has no distance to cover: it must still arrive.
TEST_F(TransformTweens, ASpeedBasedMoveToWhereItAlreadyIsCompletesAtOnce) {
    for (bool realtime : {false, true}) {
        // Captured by reference and gone at the end of the pass, so the tween has to finish within
        // it.
        int completed = 0;
        // With SetSpeedBased the 5 is a speed. The time is distance over speed, 0 / 5 = 0 s, and
        // the second frame shows that completion is not repeated.
        DOMove(box->transform(), box->transform().position(), 5.0f)
            ->SetSpeedBased()
            .SetUpdate(realtime)
            .OnComplete([&] { ++completed; });
        Frames(game, 2);
        EXPECT_EQ(completed, 1) << (realtime ? "real time" : "game time");
    }
}

} // namespace
