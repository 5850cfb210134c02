// Waiting lines: the front hall fills the first place of every open desk before any second
// place and never beyond its queue number; the pole-weaving line hands out its first free place;
// places move up one at a time.
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "platform/engine/Log.h"
#include "world/Buildings.h"
#include "world/PointNode.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {
struct Dogs {
    explicit Dogs(Platform::Game& game) : game_(game) {}
    Platform::GameObject* operator[](int i) {
        while (int(made_.size()) <= i)
            made_.push_back(game_.scene().CreateGameObject("Dog" + std::to_string(made_.size())));
        return made_[size_t(i)];
    }
    Platform::Game& game_;
    std::vector<Platform::GameObject*> made_;
};

std::string PlaceName(const QueueData* q) {
    return q && q->Point ? q->Point->gameObject()->name : "-";
}
} // namespace

TEST(QueueTest, TheFrontHallFillsFirstPlacesAcrossOpenDesksUpToItsQueueNumber) {
    WorldFixture w;
    Dogs dog(w.game());
    BuildingBase& hall = w.Building(BuildingID::前厅);
    ASSERT_EQ(hall.Data->QueueNum(), 2);
    GameEntry::Event()->Send(EventID::UnlockNewEquipment, {EventArg(std::string("前厅"))}); // desk 2 opens
    std::vector<std::string> handedOut;
    for (int i = 0; i < 5; ++i)
        handedOut.push_back(PlaceName(hall.GetQueueData(dog[i])));
    // Desk 3 is locked: its line is never used; two places per open desk.
    EXPECT_EQ(handedOut, (std::vector<std::string>{"前厅1排队点1", "前厅2排队点1", "前厅1排队点2",
                                                   "前厅2排队点2", "-"}));
    EXPECT_EQ(hall.Equipments[0]->GetQueueNum(), 2);
    EXPECT_EQ(hall.Equipments[2]->GetQueueNum(), 0);

    // A queue item adds a place per desk.
    BuildingItemData* queueItem = nullptr;
    for (BuildingItemData& item : w.data().GetAllBuildingItemData())
        if (item.BuildingID == "前厅" && item.Type == 5) {
            queueItem = &item;
            break;
        }
    ASSERT_NE(queueItem, nullptr);
    queueItem->DoLevelUp();
    EXPECT_EQ(hall.Data->QueueNum(), 3);
    EXPECT_EQ(PlaceName(hall.GetQueueData(dog[5])), "前厅1排队点3");
}

TEST(QueueTest, PlacesMoveUpOneAtATime) {
    WorldFixture w;
    Dogs dog(w.game());
    BuildingBase& poles = w.Building(BuildingID::绕桩);
    ASSERT_EQ(poles.QueueList.size(), 5u);
    QueueData* p1 = poles.GetQueueData(dog[0]);
    QueueData* p2 = poles.GetQueueData(dog[1]);
    QueueData* p3 = poles.GetQueueData(dog[2]);
    EXPECT_EQ(PlaceName(p1), "绕桩1排队点1");
    EXPECT_EQ(PlaceName(p3), "绕桩1排队点3");
    EXPECT_EQ(poles.GetQueueNum(), 3);
    EXPECT_FALSE(p3->CanGo2Next()); // place 2 is held

    // Place 2 frees: the dog at place 3 moves to place 2 and stops there (place 1 is held).
    p2->Free();
    ASSERT_TRUE(p3->CanGo2Next());
    p3->Free();
    QueueData* moved = p3->GetNextQueue(dog[2]);
    EXPECT_EQ(moved, p2);
    EXPECT_EQ(moved->Holder(), dog[2]);
    EXPECT_FALSE(moved->CanGo2Next());

    // Place 1 free and place 2 held: a newcomer takes place 1 directly.
    p1->Free();
    EXPECT_EQ(poles.GetQueueData(dog[3]), p1);

    // Place 1 cannot move up.
    Platform::LogCapture log;
    EXPECT_FALSE(p1->CanGo2Next());
    EXPECT_EQ(p1->GetNextQueue(dog[3]), nullptr);
    EXPECT_TRUE(log.Contains("不存在下一个排队点，请检查错误"));
}

TEST(QueueTest, AFullLineHandsOutNothingAndTheStationLineShareItsPoints) {
    WorldFixture w;
    Dogs dog(w.game());
    BuildingBase& poles = w.Building(BuildingID::绕桩);
    poles.Data->SetLevel(1);
    poles.RefreshModel();
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(poles.GetQueueData(dog[i]), nullptr);
    EXPECT_EQ(poles.GetQueueData(dog[5]), nullptr);
    // Station 1 of pole weaving has its own five places on the same points.
    EquipmentBase* station = poles.Equipments[0];
    ASSERT_EQ(station->QueueList.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(station->QueueList[i]->Point, poles.QueueList[i]->Point);
    // Claiming: the first free station.
    EXPECT_EQ(poles.GetUnUsedEquipment(), station);
    station->IsUsing = true;
    EXPECT_TRUE(poles.GetHasUsingEquipment());
    EXPECT_NE(poles.GetUnUsedEquipment(), station);
}

TEST(QueueTest, VisitListsOfBuildings) {
    WorldFixture w;
    HumanBuilding visit;
    EXPECT_TRUE(visit.IsAllComplete());
    EXPECT_FALSE(visit.HasBuilding());
    visit.Buildings.emplace_back(&w.Building(BuildingID::喂食区));
    EXPECT_FALSE(visit.HasBuilding());
    visit.Buildings.emplace_back(&w.Building(BuildingID::休息处));
    EXPECT_TRUE(visit.HasBuilding());
    EXPECT_FALSE(visit.IsAllComplete());
    for (UsingBuilding& b : visit.Buildings)
        b.IsUsed = true;
    EXPECT_TRUE(visit.IsAllComplete());
    visit.Init();
    EXPECT_TRUE(visit.Buildings.empty());
}
