// The centre's income per minute: each built building's per-station rate times its open
// stations, checked against the same sum done by hand.
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "world/BuildingBase.h"
#include "world/EquipmentBase.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

TEST(IncomeTest, AllBuildIncomeSpeedCountsOpenStationsOfBuiltBuildings) {
    WorldFixture w;
    BuildingData* hall = w.data().GetBuildingData(BuildingID::前厅);
    BuildingData* rest = w.data().GetBuildingData(BuildingID::休息处);
    // Starting centre: one desk, one bed; the vault earns nothing.
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), hall->ProperyIncomeSpeed() + rest->ProperyIncomeSpeed());

    // Two more beds, one more desk, and the feeding area built with its first bowl.
    int beds = 0;
    for (BuildingItemData& item : w.data().GetAllBuildingItemData())
        if (item.BuildingID == "休息处" && item.Type == 3 && beds < 2) {
            item.DoLevelUp();
            ++beds;
        }
    w.data().GetBuildingItemData("前厅前台2")->DoLevelUp();
    BuildingBase& feeding = w.Building(BuildingID::喂食区);
    ASSERT_TRUE(feeding.DoBuild(false));
    feeding.CompleteByDiamond(0);
    BuildingData* food = feeding.Data;

    ASSERT_EQ(w.Building(BuildingID::休息处).UnlockEquipsNum(), 3);
    ASSERT_EQ(w.Building(BuildingID::前厅).UnlockEquipsNum(), 2);
    const double byHand =
        hall->ProperyIncomeSpeed() * 2 + rest->ProperyIncomeSpeed() * 3 + food->ProperyIncomeSpeed() * 1;
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), byHand);
    // The vault's rate is 0 whatever its level.
    w.data().GetBuildingData(BuildingID::金库)->SetLevel(4);
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), byHand);
}

// The sum is kept between calls (the HUD asks every frame): it must follow every change of what
// it counts, a station opened or closed without a store write included.
TEST(IncomeTest, TheKeptSumFollowsStationsAndTheStore) {
    WorldFixture w;
    BuildingData* hall = w.data().GetBuildingData(BuildingID::前厅);
    BuildingData* rest = w.data().GetBuildingData(BuildingID::休息处);
    const double start = w.data().AllBuildIncomeSpeed();
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), start);

    BuildingBase& hallBuilding = w.Building(BuildingID::前厅);
    ASSERT_GE(hallBuilding.Equipments.size(), 2u);
    EquipmentBase* desk = hallBuilding.Equipments[1];
    ASSERT_FALSE(desk->IsUnlock);
    desk->SetUnlocked(true); // no store write
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), start + hall->ProperyIncomeSpeed());
    desk->SetUnlocked(false);
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), start);

    rest->SetLevel(rest->Level() + 1); // a store write: the rate per bed is counted again
    EXPECT_DOUBLE_EQ(w.data().AllBuildIncomeSpeed(), hall->ProperyIncomeSpeed() + rest->ProperyIncomeSpeed());
}
