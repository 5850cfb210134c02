// The map built from the shipped Map.json: buildings in the order the visitors rely on, every
// named way point, the parts every building must have, the stations per building, and the walk
// areas that hold every point in the range the visits walk it in.
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/BoxCollider.h"
#include "world/ChangeByLevel.h"
#include "world/Equipments.h"
#include "world/MapLayout.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {

// The order is part of the expectation: entry i is compared with AllBuilding[i], so a building
// added or moved in the map has to be added or moved at the same place here.
const BuildingID kAll[] = {BuildingID::前厅, BuildingID::休息处, BuildingID::喂食区,  BuildingID::体检处,
                           BuildingID::绕桩, BuildingID::跨栏,   BuildingID::A型障碍, BuildingID::独木桥,
                           BuildingID::游泳, BuildingID::隧道,   BuildingID::飞盘,    BuildingID::金库};

// The text of the enum value serves as the prefix of the point names and as the BuildingID key of
// the item table, so both lookups depend on the enum being spelled like the data.
std::string Name(BuildingID id) {
    return std::string(EnumName(id));
}

// Every point name of the map with the ranges a visit walks it in.
struct ExpectedPoint {
    std::string name;
    // Walked in 外围; the reachability test starts these walks at the spawn point.
    bool outer;
    // Walked in 室内; the reachability test starts these walks at 前厅检测点. A point may carry both
    // flags and is then checked once per range.
    bool indoor;
};

// Builds the list from the stations of the live map, so it grows with them, while the name
// patterns are spelled out here. For example, 前厅 with three stations adds one 检测点, three 交互点 and 3
// * 5 = 15 排队点, 19 names in all.
std::vector<ExpectedPoint> ExpectedPoints(MapManager& map) {
    std::vector<ExpectedPoint> points = {{"出生点", true, false},
                                         {"离开点", true, false},
                                         {"前厅出口", true, true},
                                         {"扎马步检测点", true, true}};
    for (BuildingBase* b : map.AllBuilding) {
        const std::string id = Name(b->ID);
        // The vault has no stations and gets no check point, so it adds nothing to the list.
        if (b->ID != BuildingID::金库) points.push_back({id + "检测点", true, true});
        for (EquipmentBase* s : b->Equipments) {
            const std::string n = std::to_string(s->Index);
            points.push_back({id + "交互点" + n, false, true});
            if (b->ID == BuildingID::休息处) points.push_back({id + "动作点" + n, false, true});
            // Each desk of 前厅 has its own queue, but 绕桩 queues only at its first station. The desk
            // number stands before 排队点 and the place in the queue after it, as in 前厅2排队点5.
            if (b->ID == BuildingID::前厅 || (b->ID == BuildingID::绕桩 && s->Index == 1))
                for (int p = 1; p <= 5; ++p)
                    points.push_back({id + n + "排队点" + std::to_string(p), false, true});
        }
    }
    return points;
}

} // namespace

TEST(MapContentTest, BuildingsComeInTheOrderTheVisitorsAddressThem) {
    WorldFixture w;
    // Fatal on purpose: the loop below indexes AllBuilding up to the size of kAll and would read
    // past its end if the map were shorter.
    ASSERT_EQ(w.map().AllBuilding.size(), std::size(kAll));
    for (size_t i = 0; i < std::size(kAll); ++i)
        EXPECT_EQ(w.map().AllBuilding[i]->ID, kAll[i]) << i;
    // The park circuit follows the table's index order.
    for (int index = 5; index <= 11; ++index) {
        BuildingBase* b = w.map().GetBuilding(index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Data->Index, index);
    }
}

TEST(MapContentTest, EveryWayPointExistsExactlyOnce) {
    WorldFixture w;
    // Set up after the world, so the error count at the end is about the lookups in this test and
    // not about building the map.
    Platform::LogCapture log;
    // FindNode hands back a single node and cannot reveal a second one of the same name, so the
    // names are counted as well. Points of the map that are not expected are not rejected.
    std::map<std::string, int> seen;
    for (PointNode* node : w.points().Nodes())
        ++seen[node->gameObject()->name];
    for (const ExpectedPoint& p : ExpectedPoints(w.map())) {
        EXPECT_NE(w.points().FindNode(p.name), nullptr) << p.name;
        // operator[] adds a missing name with a count of 0, so a lost point fails here as 0 and a
        // duplicated one as 2 or more.
        EXPECT_EQ(seen[p.name], 1) << p.name;
    }
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
}

TEST(MapContentTest, EveryBuildingHasItsPartsAndATappableCollider) {
    WorldFixture w;
    for (BuildingBase* b : w.map().AllBuilding) {
        Platform::GameObject* o = b->gameObject();
        SCOPED_TRACE(o->name);
        EXPECT_NE(o->FindChild("Lock"), nullptr);
        EXPECT_NE(o->FindChild("ObjBuilder"), nullptr);
        // A fatal check ends the whole test and not just this round of the loop, so the buildings
        // after a failing one go unchecked. It is needed because the next line dereferences VFX.
        ASSERT_NE(b->VFX, nullptr);
        EXPECT_EQ(b->VFX->gameObject()->childCount(), 2);
        EXPECT_EQ(b->EnvStages().size(), 5u);
        EXPECT_NE(b->Countdown(), nullptr);
        auto* collider = o->GetComponent<Platform::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        // The collider has a layer field of its own besides that of its object, so the two are
        // checked separately.
        EXPECT_EQ(collider->layer, 8);
        EXPECT_EQ(o->layer, 8);
        // A model for every level the building can reach.
        auto* group = o->GetComponentInChildren<ChangeByLevel>(true);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->gameObject()->childCount(), b->Data->MaxLevel);
        if (b->ID != BuildingID::金库) {
            // Pointers are compared: the building must hold the very node that is registered under
            // that name.
            EXPECT_EQ(b->CheckPos(), w.points().FindNode(Name(b->ID) + "检测点"));
        }
    }
}

TEST(MapContentTest, StationsPerBuilding) {
    WorldFixture w;
    // Buildings with a fixed number of stations. Those not listed fall into the range of 1 to 3
    // below, so a new building is held to that range until it gets an entry here.
    const std::map<BuildingID, int> exact = {{BuildingID::前厅, 3},
                                             {BuildingID::休息处, 6},
                                             {BuildingID::喂食区, 6},
                                             {BuildingID::体检处, 6},
                                             {BuildingID::金库, 0}};
    for (BuildingBase* b : w.map().AllBuilding) {
        SCOPED_TRACE(Name(b->ID));
        if (auto it = exact.find(b->ID); it != exact.end()) {
            EXPECT_EQ(b->EquipsCounts(), it->second);
        } else {
            EXPECT_GE(b->EquipsCounts(), 1);
            EXPECT_LE(b->EquipsCounts(), 3);
        }
        // Index counts from 1 while the vector counts from 0. ExpectedPoints puts Index into the
        // point names, so a gap in the numbering would also change which points are looked for.
        for (int i = 0; i < b->EquipsCounts(); ++i)
            EXPECT_EQ(b->Equipments[size_t(i)]->Index, i + 1);
    }
    // One station per position item, on top of the first one.
    for (BuildingID id : {BuildingID::休息处, BuildingID::喂食区, BuildingID::体检处}) {
        // The first station has no item row, so the six stations of 休息处 correspond to five rows of
        // type 3.
        int positionItems = 0;
        for (const BuildingItemData& item : w.data().GetAllBuildingItemData())
            if (item.BuildingID == Name(id) && item.Type == 3) ++positionItems;
        EXPECT_EQ(w.Building(id).EquipsCounts(), 1 + positionItems) << Name(id);
    }
    // The cast yields null when the station has another class, so this checks the concrete type
    // and not only that a station exists.
    EXPECT_NE(dynamic_cast<Equipment_床*>(w.Building(BuildingID::休息处).Equipments[0]), nullptr);
    EXPECT_NE(dynamic_cast<Equipment_前台*>(w.Building(BuildingID::前厅).Equipments[0]), nullptr);
}

TEST(MapContentTest, EveryPointLiesInTheWalkAreaOfTheRangesItIsWalkedIn) {
    WorldFixture w;
    EXPECT_FALSE(w.points().WalkOutlines(PathRange::外围).empty());
    EXPECT_FALSE(w.points().WalkOutlines(PathRange::室内).empty());
    for (const ExpectedPoint& p : ExpectedPoints(w.map())) {
        PointNode* node = w.points().FindNode(p.name);
        ASSERT_NE(node, nullptr) << p.name;
        if (p.outer) {
            EXPECT_TRUE(w.points().IsInWalkArea(PathRange::外围, node->Position())) << p.name << " 外围";
        }
        if (p.indoor) {
            EXPECT_TRUE(w.points().IsInWalkArea(PathRange::室内, node->Position())) << p.name << " 室内";
        }
    }
    // Stations stand inside the indoor area too (a dog is served where it stands).
    for (BuildingBase* b : w.map().AllBuilding)
        for (EquipmentBase* s : b->Equipments)
            EXPECT_TRUE(w.points().IsInWalkArea(PathRange::室内,
                                                s->ActionPos ? s->ActionPos->Position() : glm::vec3(1e6f)))
                << Name(b->ID) << s->Index;
}

TEST(MapContentTest, OutlinesAreHandedOnInWorldAxesCounterClockwise) {
    WorldFixture w;
    const MapLayout* layout = MapLayout::ForCurrentWorld();
    ASSERT_NE(layout, nullptr);
    const auto outlines = layout->WorldWalkOutlines(PathRange::外围);
    // No outline of the map may be lost on the way to world axes: one comes out for each one in
    // walkAreas[0].
    ASSERT_EQ(outlines.size(), layout->walkAreas[0].size());
    for (const auto& outline : outlines) {
        // Shoelace sum, twice the signed area; k trails i and starts at the last point, which
        // closes the outline. The square (0,0), (0,1), (1,1), (1,0) gives -2, and that sign is the
        // one wanted here. An empty outline gives 0 and fails too.
        double area = 0.0;
        for (size_t i = 0, k = outline.size() - 1; i < outline.size(); k = i++)
            area += double(outline[k].x) * outline[i].y - double(outline[i].x) * outline[k].y;
        EXPECT_LT(area, 0.0);
    }
    // The spawn point's world position is the map position turned by the map's yaw.
    const glm::vec3 spawn = w.points().FindNode("出生点")->Position();
    // The literal is the spawn point in map coordinates, so moving 出生点 in Map.json means changing
    // it here. Only x and z are compared below.
    const glm::vec3 expected = layout->ToWorld({-2.0f, 0.0f, -15.0f});
    EXPECT_NEAR(spawn.x, expected.x, 1e-3f);
    EXPECT_NEAR(spawn.z, expected.z, 1e-3f);
    EXPECT_EQ(layout->BuildingPositions().size(), 12u);
}

TEST(MapContentTest, ABrokenMapFileIsReportedNotCrashed) {
    std::string error;
    // This text breaks off inside the array and fails as JSON. The next one is well-formed but its
    // building has nothing except an id, so it has to fail on its content.
    EXPECT_FALSE(MapLayout::Parse("{\"buildings\": [", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(
        MapLayout::Parse(R"({"buildings": [{"id": "前厅"}], "points": [], "walkAreas": {}})", &error));
    EXPECT_FALSE(MapLayout::Load("/nonexistent/Map.json", &error));
}

TEST(MapContentTest, EveryPointIsReachableInTheRangesItIsWalkedIn) {
    WorldFixture w;
    Platform::NavSystem& nav = Platform::NavSystem::Of(w.game());
    ASSERT_NE(nav.Graph(0), nullptr);
    ASSERT_NE(nav.Graph(1), nullptr);
    const glm::vec3 spawn = w.points().FindNode("出生点")->Position();
    const glm::vec3 hall = w.points().FindNode("前厅检测点")->Position();
    for (const ExpectedPoint& p : ExpectedPoints(w.map())) {
        const glm::vec3 target = w.points().FindNode(p.name)->Position();
        // Ties a range to a starting point that belongs to it, so one loop body can check both
        // walks.
        struct Walk {
            bool wanted;
            PathRange range;
            glm::vec3 from;
        };
        for (Walk walk : {Walk{p.outer, PathRange::外围, spawn}, Walk{p.indoor, PathRange::室内, hall}}) {
            if (!walk.wanted) continue;
            const auto path = nav.FindPath(GraphMask(walk.range), walk.from, target);
            // No path at all and a path that stops short are different results, hence this check
            // and the one for complete after it.
            ASSERT_TRUE(path.has_value()) << p.name;
            EXPECT_TRUE(path->complete) << p.name << " " << EnumName(walk.range);
            // Height is left out, and the path may end up to 0.3 away from the point on the ground
            // plane.
            EXPECT_LT(glm::distance(glm::vec2(path->end.x, path->end.z), glm::vec2(target.x, target.z)), 0.3f)
                << p.name << " " << EnumName(walk.range);
        }
    }
}

TEST(MapContentTest, AGameWithABrokenMapStartsWithoutItAndSaysWhy) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "quillon-broken-map";
    // The directory name is fixed, so remains of an interrupted run are cleared first. remove_all
    // deletes symbolic links without following them, which keeps the shipped folders linked below
    // intact.
    fs::remove_all(dir);
    fs::create_directories(dir / "Map");
    for (const char* sub : {"JsonData", "Configs", "Trees"})
        if (fs::exists(fs::path(Testing::ShippedContentDir()) / sub))
            fs::create_directory_symlink(fs::path(Testing::ShippedContentDir()) / sub, dir / sub);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // world reads it.
    std::ofstream(dir / "Map" / "Map.json") << "{\"buildings\": [";
    // Must exist before the world does, because the error is logged while the world is set up. The
    // inner block then ends the world before its content directory is removed.
    Platform::LogCapture log;
    {
        WorldOptions options;
        options.paths.contentDir = dir.string();
        options.store = std::make_shared<Platform::MemorySettingsStore>();
        GameWorld world(std::move(options));
        world.Start();
        world.game().RunFor(1.0);
        EXPECT_NE(GameEntry::Data(), nullptr);
    }
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "地图配置读取失败"));
    fs::remove_all(dir);
}
