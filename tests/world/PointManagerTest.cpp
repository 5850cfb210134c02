// Way-point lookups: the first point of a name in hierarchy order wins and is cached, a point
// that was inactive when the points were collected is never found, and a miss is logged and
// scanned again next time.
#include "world/PointManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

using namespace Quillon;

TEST(PointManagerTest, LookupsByNameFollowHierarchyOrderAndAreCached) {
    Platform::Game game;
    Platform::Scene& scene = game.scene();
    Platform::GameObject* root = scene.CreateGameObject("Points");
    auto* points = root->AddComponent<PointManager>();
    auto add = [&](const std::string& name, float x) {
        Platform::GameObject* o = scene.CreateGameObject(name, root);
        o->transform().localPosition = {x, 0.0f, 0.0f};
        o->AddComponent<PointNode>();
        return o;
    };
    add("A", 1.0f);
    add("A", 2.0f);
    Platform::GameObject* hidden = add("B", 3.0f);
    hidden->SetActive(false);
    ASSERT_EQ(PointManager::Instance(), points);

    ASSERT_NE(points->FindNode("A"), nullptr);
    EXPECT_FLOAT_EQ(points->FindNode("A")->Position().x, 1.0f);
    // Renamed afterwards, the first point still answers: the lookup was cached.
    root->GetChild(0)->name = "renamed";
    EXPECT_FLOAT_EQ(points->FindNode("A")->Position().x, 1.0f);

    Platform::LogCapture log;
    hidden->SetActive(true);
    EXPECT_EQ(points->FindNode("B"), nullptr); // inactive when the points were collected
    EXPECT_TRUE(log.Contains("找不到名为:<color=red>B</color>的路径节点"));
    EXPECT_EQ(points->FindNode("B"), nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2); // a miss is not cached
}

TEST(PointManagerTest, WalkAreasAreUnionsOfOutlines) {
    Platform::Game game;
    auto* points = game.scene().CreateGameObject("Points")->AddComponent<PointManager>();
    points->SetWalkOutlines(PathRange::外围,
                            {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {5, 1}, {5, 2}, {1, 2}}});
    EXPECT_TRUE(points->IsInWalkArea(PathRange::外围, {0.5f, 0.0f, 0.5f}));
    EXPECT_TRUE(points->IsInWalkArea(PathRange::外围, {4.0f, 0.0f, 1.5f}));
    EXPECT_FALSE(points->IsInWalkArea(PathRange::外围, {4.0f, 0.0f, 0.5f}));
    EXPECT_FALSE(points->IsInWalkArea(PathRange::室内, {0.5f, 0.0f, 0.5f}));
    EXPECT_EQ(GraphMask(PathRange::外围), 1);
    EXPECT_EQ(GraphMask(PathRange::室内), 2);
}
