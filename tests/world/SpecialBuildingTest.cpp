// The inert special buildings: a first station raises its own record to level 1 when it is
// initialised, the pop-in plays only for a station that was hidden, and the events they react to.
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "data/SpecialBuildingData.h"
#include "world/SpecialBuildingBase.h"
#include "world/SpecialEquipmentBase.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {
struct Special {
    explicit Special(WorldFixture& w) {
        Platform::GameObject* root = w.game().scene().CreateGameObject("前台");
        building = root->AddComponent<SpecialBuildingBase>();
        building->SetID(SpecialBuildingID::前台);
        building->SetData(w.data().GetSpecialBuildingData(SpecialBuildingID::前台));
        Platform::GameObject* vfx = w.game().scene().CreateGameObject("VFX", root);
        w.game().scene().CreateGameObject("burst", vfx)->SetActive(false);
        for (int i : {2, 1}) {
            Platform::GameObject* o = w.game().scene().CreateGameObject("Station" + std::to_string(i), root);
            auto* s = o->AddComponent<SpecialEquipmentBase>();
            s->Index = i;
            s->Data = w.data().GetBuildingData(i == 1 ? BuildingID::隧道 : BuildingID::飞盘);
        }
    }
    SpecialBuildingBase* building = nullptr;
};
} // namespace

TEST(SpecialBuildingTest, TheFirstStationRaisesItsRecordAndShowsItself) {
    WorldFixture w;
    Special special(w);
    special.building->Init();
    const auto& stations = special.building->Equipments();
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0]->Index, 1); // sorted by index
    EXPECT_EQ(w.data().GetBuildingData(BuildingID::隧道)->Level(), 1);
    EXPECT_TRUE(stations[0]->gameObject()->activeSelf());
    EXPECT_FALSE(stations[1]->gameObject()->activeSelf());
    // Its lines are empty, so no place is ever handed out.
    EXPECT_EQ(special.building->GetQueueData(stations[0]->gameObject()), nullptr);
    EXPECT_EQ(special.building->GetQueueNum(), 0);
}

TEST(SpecialBuildingTest, APopInPlaysOnlyForAHiddenStation) {
    WorldFixture w;
    Special special(w);
    special.building->Init();
    SpecialEquipmentBase* shown = special.building->Equipments()[0];
    shown->transform().localScale = glm::vec3(1.0f);
    shown->DoUnlock();
    EXPECT_EQ(shown->transform().localScale, glm::vec3(1.0f));
    // The second record is built: the event shows its station with a pop-in.
    w.data().GetBuildingData(BuildingID::飞盘)->SetLevel(1);
    SpecialEquipmentBase* hidden = special.building->Equipments()[1];
    GameEntry::Event()->Send(EventID::UnlockNewSpecialEquipment, {EventArg(std::string("前台"))});
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    EXPECT_LT(hidden->transform().localScale.x, 0.5f);
    GameEntry::Event()->Send(EventID::RefreshBuildingItemUI, {EventArg(std::string("前台"))});
    EXPECT_TRUE(special.building->VFX->gameObject()->GetChild(0)->activeSelf());
}
