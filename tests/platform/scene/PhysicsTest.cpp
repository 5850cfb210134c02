/*
 * Checks ray casts against box colliders and the picking ray of the main camera. A table of
 * RayCase rows drives one parameterised test: each row's boxes are built with AddBox, one ray is
 * cast, and the hit's object, collider, distance and point are compared. Separate tests cover
 * collider offsets, parented objects, the distance limit, colliders that cannot be hit, and going
 * from a screen point to an object and back.
 */
#include "platform/scene/Physics.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillon::Platform;

namespace {

// The defaults describe an active unit box at the origin on layer 8, so a row spells out only what
// differs. Rows fill the fields by position, so reordering them would silently change the meaning
// of the table.
struct BoxSpec {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 size{1.0f};
    int layer = 8;
    bool active = true;
};

// The expected distance is ignored when a miss is expected.
struct RayCase {
    std::string label;
    std::vector<BoxSpec> boxes;
    Ray ray;
    std::uint32_t mask;
    std::string expectedHit; // empty: a miss
    float expectedDistance = 0.0f;
};

// The scene owns the object and the collider; the returned pointer is only for further changes
// while the scene lives. Position, rotation and scale are set as local values, which equal world
// values here because the object has no parent.
BoxCollider* AddBox(Scene& scene, const BoxSpec& spec) {
    GameObject* o = scene.CreateGameObject(spec.name);
    o->transform().localPosition = spec.position;
    o->transform().SetLocalEulerAngles(spec.euler);
    o->transform().localScale = spec.scale;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = spec.size;
    box->layer = spec.layer;
    o->SetActive(spec.active);
    return box;
}

// Starts at y = 50 with a unit direction, so the distance to a hit is 50 minus the height of the
// surface: 49.5 for a unit box at the origin.
Ray Down(float x, float z) {
    return {{x, 50.0f, z}, {0.0f, -1.0f, 0.0f}};
}

// Normalised so that distances along it are in world units.
const glm::vec3 kDiagonal = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f));

class RaycastTable : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastTable, FindsTheNearestColliderOnTheMaskedLayers) {
    const RayCase& c = GetParam();
    Game game;
    for (const BoxSpec& spec : c.boxes)
        AddBox(game.scene(), spec);
    const auto hit = Physics::Raycast(game.scene(), c.ray, c.mask);
    // The streamed message reads the hit only when the check fails, and then there is one, so a
    // correct miss never dereferences an empty result.
    if (c.expectedHit.empty()) {
        EXPECT_FALSE(hit.has_value()) << "hit " << hit->gameObject->name;
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject->name, c.expectedHit);
    EXPECT_EQ(hit->collider->gameObject(), hit->gameObject);
    EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f);
    // The point is derived from the expected distance, so an error in either the reported point or
    // the reported distance shows up.
    const glm::vec3 expectedPoint = c.ray.At(c.expectedDistance);
    EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0f, 1e-3f);
}

// Two pairs of rows are easy to misread. The turned box is hit at x = 0.69, inside its corner at
// 0.707, but missed at (0.5, 0.5), which lies 0.707 out along the diagonal where the face is only
// 0.5 away. The upper box of the last two rows has its top at 3.5, giving 50 - 3.5 = 46.5; on
// layer 2 it is masked out and the lower one is hit through it at 49.5. Labels become test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTable,
    ::testing::Values(
        // A unit box at the origin: its top at y = 0.5, 49.5 below the ray's start.
        RayCase{"HitFromAbove", {{"A"}}, Down(0.2f, -0.3f), LayerMask(8), "A", 49.5f},
        RayCase{"MissBesideTheBox", {{"A"}}, Down(0.6f, 0.0f), LayerMask(8), ""},
        RayCase{"BoxBehindTheRay", {{"A"}}, {{0, -5, 0}, {0, -1, 0}}, LayerMask(8), ""},
        RayCase{"OriginInsideTheBoxDoesNotHitIt", {{"A"}}, {{0, 0, 0}, {0, -1, 0}}, LayerMask(8), ""},
        RayCase{
            "LayerOutsideTheMask", {{"A", {}, {}, {1, 1, 1}, {1, 1, 1}, 3}}, Down(0, 0), LayerMask(8), ""},
        RayCase{"AllLayers", {{"A", {}, {}, {1, 1, 1}, {1, 1, 1}, 3}}, Down(0, 0), kAllLayers, "A", 49.5f},
        RayCase{"InactiveObjectIsSkipped",
                {{"A", {}, {}, {1, 1, 1}, {1, 1, 1}, 8, false}},
                Down(0, 0),
                kAllLayers,
                ""},
        // Scaled 4 wide and 2 high: reaches x = 1.9 and its top is at y = 1.
        RayCase{"ScaledBox", {{"Wide", {}, {}, {4, 2, 1}}}, Down(1.9f, 0.0f), LayerMask(8), "Wide", 49.0f},
        RayCase{"ScaledBoxEdge", {{"Wide", {}, {}, {4, 2, 1}}}, Down(2.1f, 0.0f), LayerMask(8), ""},
        // Turned 45 degrees about Y: its corner reaches out to x = sqrt(2)/2 along the axis.
        RayCase{"RotatedBoxCorner",
                {{"Turned", {}, {0, 45, 0}}},
                Down(0.69f, 0.0f),
                LayerMask(8),
                "Turned",
                49.5f},
        RayCase{"RotatedBoxMissedBySideOn", {{"Turned", {}, {0, 45, 0}}}, Down(0.5f, 0.5f), LayerMask(8), ""},
        // A horizontal ray along the diagonal meets the turned box's face at distance 10 - 0.5.
        RayCase{"RotatedBoxFromTheSide",
                {{"Turned", {}, {0, 45, 0}}},
                {-kDiagonal * 10.0f, kDiagonal},
                LayerMask(8),
                "Turned",
                9.5f},
        RayCase{"NearestOfTwo",
                {{"Low", {0, 0, 0}}, {"High", {0, 3, 0}}},
                Down(0, 0),
                LayerMask(8),
                "High",
                46.5f},
        RayCase{"NearestOnTheMaskWins",
                {{"Low", {0, 0, 0}}, {"High", {0, 3, 0}, {}, {1, 1, 1}, {1, 1, 1}, 2}},
                Down(0, 0),
                LayerMask(8),
                "Low",
                49.5f}),
    [](const auto& info) { return info.param.label; });

TEST(Physics, ColliderCentreAndSizeAreInTheObjectsSpace) {
    Game game;
    // The collider is adjusted after it was added, so the cast has to use its current values.
    BoxCollider* box = AddBox(game.scene(), {"B", {10, 0, 0}, {}, {2, 2, 2}});
    box->center = {0, 1, 0}; // two units up after the scale
    box->size = {1, 1, 1};   // two units tall after the scale: y from 1 to 3
    const auto hit = Physics::Raycast(game.scene(), Down(10, 0), LayerMask(8));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

TEST(Physics, ChildCollidersFollowTheirParentsTransform) {
    Game game;
    GameObject* parent = game.scene().CreateGameObject("Parent");
    parent->transform().localPosition = {5, 0, 5};
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    GameObject* child = game.scene().CreateGameObject("Child", parent);
    child->transform().localPosition = {0, 0, 3}; // parent's forward is world +X after the turn
    child->AddComponent<BoxCollider>()->layer = 8;
    // A quarter turn takes the child's local (0, 0, 3) to (3, 0, 0), so it stands at (8, 0, 5).
    // Without the parent's rotation it would be at (5, 0, 8), which the second ray rules out.
    EXPECT_TRUE(Physics::Raycast(game.scene(), Down(8, 5), LayerMask(8)));
    EXPECT_FALSE(Physics::Raycast(game.scene(), Down(5, 8), LayerMask(8)));
}

TEST(Physics, MaxDistanceCutsTheRayShort) {
    Game game;
    AddBox(game.scene(), {"A"});
    // The top of the box is 49.5 away: a limit of 40 ends short of it and one of 50 just reaches
    // it.
    EXPECT_FALSE(Physics::Raycast(game.scene(), Down(0, 0), kAllLayers, 40.0f));
    EXPECT_TRUE(Physics::Raycast(game.scene(), Down(0, 0), kAllLayers, 50.0f));
}

TEST(Physics, ADisabledColliderOrAFlattenedBoxIsNotHit) {
    Game game;
    AddBox(game.scene(), {"A"})->SetEnabled(false);
    // A zero y scale leaves the box without height and its transform without an inverse, so a cast
    // that works in the box's own space must reject it.
    AddBox(game.scene(), {"Flat", {0, 0, 5}, {}, {1, 0, 1}});
    EXPECT_FALSE(Physics::Raycast(game.scene(), Down(0, 0)));
    EXPECT_FALSE(Physics::Raycast(game.scene(), Down(0, 5)));
}

TEST(Physics, TheCentreOfTheScreenPicksWhatTheMainCameraLooksAt) {
    Game game;
    EXPECT_FALSE(Physics::ScreenPointToRay({360, 640})) << "no main camera yet";
    GameObject* cameraObject = game.scene().CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    // Placing the camera back along its view line from (12, 0, -4) makes the middle of the screen
    // look exactly at the target.
    cameraObject->transform().SetPosition(glm::vec3(12, 0, -4) + glm::vec3(-23.18f, 30.0f, 25.75f));
    AddBox(game.scene(), {"Target", {12, 0, -4}, {}, {2, 2, 2}});
    AddBox(game.scene(), {"Aside", {30, 0, -4}, {}, {2, 2, 2}});

    const auto ray = Physics::ScreenPointToRay({360, 640});
    ASSERT_TRUE(ray);
    const auto hit = Physics::Raycast(*ray, LayerMask(8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Target");
    // A point a quarter screen to the side misses it (the box is 2 wide at size 15).
    const auto side = Physics::Raycast(*Physics::ScreenPointToRay({540, 640}), LayerMask(8));
    // Size 15 over 640 pixels makes 180 pixels about 4.2 units, well past the box's farthest
    // corner at 1.73. Hitting nothing or another object both count as a miss of the target.
    EXPECT_FALSE(side && side->gameObject->name == "Target");
    // World-to-screen puts the box's centre back at the middle of the screen.
    const glm::vec3 screen = camera->WorldToScreenPoint({12, 0, -4});
    EXPECT_NEAR(screen.x, 360.0f, 0.5f);
    EXPECT_NEAR(screen.y, 640.0f, 0.5f);
}

} // namespace
