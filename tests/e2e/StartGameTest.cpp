// The whole game started headless over the shipped content, as the executable does: the map
// is built, and the first start leaves the front hall, the rest area and the vault at level 1.
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "platform/store/MemorySettingsStore.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

using namespace Quillon;

TEST(StartGameTest, AFreshGameStartsWithTheThreeStartingBuildingsAtLevelOne) {
    WorldOptions options;
    options.paths.contentDir = std::string(QUILLON_SOURCE_DIR) + "/content";
    options.store = std::make_shared<Platform::MemorySettingsStore>();
    GameWorld world(std::move(options));
    world.Start();
    world.game().RunFor(2.0);

    MapManager* map = GameEntry::Map();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->AllBuilding.size(), 12u);
    for (BuildingID id : {BuildingID::前厅, BuildingID::休息处, BuildingID::金库}) {
        BuildingBase* b = map->GetBuilding(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Data->Level(), 1) << EnumName(id);
        EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(map->GetBuilding(BuildingID::喂食区)->Data->Level(), 0);
    EXPECT_GT(GameEntry::Data()->AllBuildIncomeSpeed(), 0.0);
    EXPECT_GT(GameEntry::Data()->CurCapacity(), 0.0);
}
