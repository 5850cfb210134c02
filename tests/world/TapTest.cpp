// Taps on buildings: a press and release that stay within the tap slop open the building's
// panel after the camera flight; a drag opens nothing; a press over the interface is ignored.
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {
struct TapWorld : WorldFixture {
    TapWorld() {
        Run(3.5); // past the loading screen, which takes every touch while it is up
        map().Raycast = [this](glm::vec2, int mask) -> Platform::GameObject* {
            masks.push_back(mask);
            return under ? under->gameObject() : nullptr;
        };
        map().MoveCamera = [this](BuildingBase* b, CameraMoveType type,
                                  const std::function<void()>& onReach) {
            flights.push_back({b, type});
            onReach(); // a camera that is already there
            return std::string("token") + std::to_string(flights.size());
        };
        map().OpenPanel = [this](const std::string& panel, BuildingBase* b, const std::string& token) {
            opened.push_back({panel, b, token});
        };
    }
    void Tap(glm::vec2 from, glm::vec2 to) {
        input().BeginFrame();
        input().PressPointer(from);
        Frame();
        input().BeginFrame();
        input().MovePointer(to);
        input().ReleasePointer(to);
        Frame();
        input().BeginFrame();
    }
    struct Opened {
        std::string panel;
        BuildingBase* building;
        std::string token;
    };
    BuildingBase* under = nullptr;
    std::vector<int> masks;
    std::vector<std::pair<BuildingBase*, CameraMoveType>> flights;
    std::vector<Opened> opened;
};
} // namespace

TEST(TapTest, ATapOpensTheBuildingsPanelWithTheFlightsToken) {
    TapWorld w;
    struct Case {
        BuildingID id;
        const char* panel;
        CameraMoveType flight;
    };
    for (Case c : {Case{BuildingID::休息处, "Page_LevelUp", CameraMoveType::LevelUp},
                   Case{BuildingID::金库, "Page_Treasury", CameraMoveType::LevelUp},
                   Case{BuildingID::隧道, "Page_UnLockBuilding", CameraMoveType::Unlock}}) {
        w.opened.clear();
        w.flights.clear();
        w.under = &w.Building(c.id);
        w.Tap({300, 600}, {310, 605});
        ASSERT_EQ(w.opened.size(), 1u) << c.panel;
        EXPECT_EQ(w.opened[0].panel, c.panel);
        EXPECT_EQ(w.opened[0].building, w.under);
        EXPECT_EQ(w.opened[0].token, "token1");
        EXPECT_EQ(w.flights[0].second, c.flight);
        EXPECT_EQ(w.map().CurSelectBuilding, w.under);
    }
    EXPECT_EQ(w.masks.back(), 256);
    EXPECT_FALSE(w.map().IsPressingBuilding());
}

TEST(TapTest, ADragOpensNothing) {
    TapWorld w;
    w.under = &w.Building(BuildingID::前厅);
    EXPECT_FLOAT_EQ(w.map().TapSlop(), 24.0f); // in the default 720 x 1280 window
    w.Tap({300, 600}, {300, 640});
    EXPECT_TRUE(w.opened.empty());
    w.Tap({300, 600}, {300, 623});
    EXPECT_EQ(w.opened.size(), 1u);
}

TEST(TapTest, PressesOverTheInterfaceOrBesideBuildingsOpenNothing) {
    TapWorld w;
    w.under = &w.Building(BuildingID::前厅);
    w.map().IsPointerOverUI = [] { return true; };
    w.Tap({300, 600}, {300, 600});
    EXPECT_TRUE(w.opened.empty());
    w.map().IsPointerOverUI = nullptr;
    w.under = nullptr;
    w.Tap({300, 600}, {300, 600});
    EXPECT_TRUE(w.opened.empty());
}

TEST(TapTest, WithoutAPanelSystemTheTapIsLogged) {
    TapWorld w;
    w.map().OpenPanel = nullptr;
    w.map().MoveCamera = nullptr;
    w.under = &w.Building(BuildingID::前厅);
    Platform::LogCapture log;
    w.Tap({100, 100}, {101, 101});
    w.Run(2.0); // the camera director's flight
    EXPECT_TRUE(log.Contains("Page_LevelUp"));
}

TEST(TapTest, TheDefaultRayFromTheMainCameraHitsTheBuildingUnderThePointer) {
    WorldFixture w;
    w.Run(3.5); // past the loading screen, which takes every touch while it is up
    std::vector<std::string> opened;
    w.map().OpenPanel = [&](const std::string& panel, BuildingBase*, const std::string&) {
        opened.push_back(panel);
    };
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Look straight at the rest area and tap the middle of the screen.
    BuildingBase& rest = w.Building(BuildingID::休息处);
    camera->transform().SetPosition(rest.transform().position() + CameraManager::kFollowOffset);
    const glm::vec3 screen = camera->WorldToScreenPoint(rest.transform().position() + glm::vec3(0, 1, 0));
    w.input().BeginFrame();
    w.input().PressPointer({screen.x, screen.y});
    w.input().ReleasePointer({screen.x + 2, screen.y});
    w.Frame();
    w.input().BeginFrame();
    EXPECT_EQ(w.map().CurSelectBuilding, &rest);
    w.Run(2.0); // the camera flight lands and the panel opens
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "Page_LevelUp");
}
