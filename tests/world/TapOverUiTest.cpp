// A press on a panel that covers a building belongs to the panel: the map casts no ray.
#include "WorldFixture.h"

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

TEST(TapOverUi, APanelOverTheBuildingTakesThePressWithoutAHook) {
    WorldFixture w;
    w.Run(3.5); // past the loading screen, which takes every touch while it is up
    int casts = 0;
    w.map().Raycast = [&](glm::vec2, int) -> Platform::GameObject* {
        ++casts;
        return w.Building(BuildingID::前厅).gameObject();
    };
    w.map().MoveCamera = [](BuildingBase*, CameraMoveType, const std::function<void()>& onReach) {
        onReach();
        return std::string("token");
    };
    int opened = 0;
    w.map().OpenPanel = [&](const std::string&, BuildingBase*, const std::string&) { ++opened; };

    Platform::Scene& scene = w.game().scene();
    Platform::GameObject* root = Platform::NewUiObject(scene, "Canvas", nullptr);
    auto* canvas = root->AddComponent<Platform::Canvas>();
    Platform::GameObject* panel = Platform::NewUiObject(scene, "Panel", root);
    panel->GetComponent<Platform::RectTransform>()->Place({0.5f, 0.5f}, {600, 600});
    panel->AddComponent<Platform::Image>();
    Platform::EventSystem::Of(w.game());

    const auto tap = [&](glm::vec2 at) {
        w.input().BeginFrame();
        w.input().PressPointer(at);
        w.Frame();
        w.input().BeginFrame();
        w.input().ReleasePointer(at);
        w.Frame();
    };
    tap(canvas->CanvasToScreen({0, 0}));
    EXPECT_EQ(casts, 0);
    EXPECT_EQ(opened, 0);
    tap(canvas->CanvasToScreen({0, 700})); // the world under the HUD's top pills
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(opened, 1);
}
