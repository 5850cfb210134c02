/*
 * Chooses where a visiting dog goes next and whether it gets a station or a queue place there. The
 * checks mostly do their choosing in OnStart, write the outcome into shared variables, and let
 * OnUpdate turn those variables into Success or Failure. InitInSideData fills AllBuilding,
 * CheckHasBuilding draws CurBuilding from it and strikes built ones off, and CheckHasEquipment and
 * CheckHasQueueData then work on CurBuilding. In the park circuit the building comes from a
 * running counter instead of the list. A built building is one whose data has a level above 0.
 */
#include "visitors/DecisionTasks.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "data/GuideProgress.h"
#include "progression/GameManager.h"
#include "visitors/Doggy.h"
#include "world/BuildingBase.h"
#include "world/EquipmentBase.h"
#include "world/MapManager.h"
#include "world/PointManager.h"

#include <algorithm>

namespace Quillon {

using Platform::TaskStatus;

namespace DogTasks {

bool TutorialComplete() {
    return GuideProgress::IsComplete();
}

PointNode* Point(const std::string& name) {
    PointManager* points = GameEntry::Point();
    return points ? points->FindNode(name) : nullptr;
}

// Without a building or its data the name is empty, so callers can pass on a failed lookup
// unchecked.
std::string CheckPointName(const BuildingBase* building) {
    return building && building->Data ? building->Data->ID + "检测点" : std::string();
}

bool Is(const BuildingBase* building, int id) {
    return building && static_cast<int>(building->ID) == id;
}

bool IsBuilt(const BuildingBase* building) {
    return building && building->Data && building->Data->Level() > 0;
}

} // namespace DogTasks

void BindPathRange(Platform::FieldBinder& f, const char* name, PathRange& field) {
    f.Enum<PathRange>(name, field, [](std::string_view n) { return EnumFromName<PathRange>(n); });
}

namespace {

using namespace DogTasks;

constexpr int kPole = static_cast<int>(BuildingID::绕桩);
constexpr int kFrisbee = static_cast<int>(BuildingID::飞盘);
constexpr int kVault = static_cast<int>(BuildingID::金库);
constexpr int kSwim = static_cast<int>(BuildingID::游泳);
constexpr int kRest = static_cast<int>(BuildingID::休息处);

// Goes by place in MapManager's list, while OfConfigIndex goes through GetBuilding with the
// number. The two are not interchangeable. A number outside the list gives nullptr.
BuildingBase* AtPosition(int n) {
    MapManager* map = GameEntry::Map();
    if (!map || n < 0 || n >= static_cast<int>(map->AllBuilding.size())) return nullptr;
    return map->AllBuilding[n];
}

BuildingBase* OfConfigIndex(int n) {
    MapManager* map = GameEntry::Map();
    return map ? map->GetBuilding(n) : nullptr;
}

void Remove(std::vector<BuildingBase*>& list, BuildingBase* b) {
    list.erase(std::remove(list.begin(), list.end(), b), list.end());
}

// Only the fifth place is looked at: a list with fewer than five places never counts as full, and
// a longer one counts as full as soon as index 4 is taken.
bool LineFull(const BuildingBase* b) {
    return b->QueueList.size() >= 5 && !b->QueueList[4]->IsFree();
}

} // namespace

void InitDoggyData::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("Doggy", Doggy);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("Buildings", Buildings);
}

void InitDoggyData::OnStart() {
    Doggy->Value = GetComponent<Quillon::Doggy>();
    // SetDoggyData uses this counter as a position in the map's building list, so the count has to
    // start at 0.
    LoopTimes->Value = 0;
}

void SetDoggyData::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("PointName", PointName);
}

void SetDoggyData::OnStart() {
    // When LoopTimes has run past the last building this is nullptr, and the check point name
    // below becomes empty with it.
    CurBuilding->Value = AtPosition(LoopTimes->Value);
    PointName->Value = CheckPointName(CurBuilding->Value);
}

void CheckHasSpecialEquipment::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("CurEquipment", CurEquipment);
    f.Shared("QueueData", QueueData);
    f.Shared("Doggy", Doggy);
}

void CheckHasSpecialEquipment::OnStart() {
    // Both results are cleared first, so a visit without a building or place cannot leave the
    // previous visit's values behind.
    CurEquipment->Value = nullptr;
    QueueData->Value = nullptr;
    if (CurBuilding->Value) QueueData->Value = CurBuilding->Value->GetQueueData(gameObject());
    // The station is whatever object the queue place belongs to. If that is no EquipmentBase the
    // cast leaves nullptr, yet OnUpdate still succeeds, because it looks at the queue place alone.
    if (QueueData->Value) CurEquipment->Value = dynamic_cast<EquipmentBase*>(QueueData->Value->BelongObject);
}

TaskStatus CheckHasSpecialEquipment::OnUpdate() {
    return QueueData->Value ? TaskStatus::Success : TaskStatus::Failure;
}

void InitInSideData::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("Doggy", Doggy);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("UsingBuildingCount", UsingBuildingCount);
    f.Shared("AllBuilding", AllBuilding);
    f.Shared("AmusementParkLoopTimes", AmusementParkLoopTimes);
    f.Shared("WindingOfPileComplete", WindingOfPileComplete);
}

// Prepares a round inside: the circuit counters go back to their start and AllBuilding is refilled
// with the built buildings at positions 1 to 4. Position 0 is left out. With only positions 1 and
// 3 built, the list holds two entries and UsingBuildingCount ends as 2.
void InitInSideData::OnStart() {
    WindingOfPileComplete->Value = false;
    AmusementParkLoopTimes->Value = 0;
    UsingBuildingCount->Value = 1;
    Doggy->Value = GetComponent<Quillon::Doggy>();
    GameManager* gm = GameEntry::GM();
    LoopTimes->Value = gm ? gm->LoopTimes : 2;
    auto& list = AllBuilding->Value;
    list.clear();
    for (int n = 1; n <= 4; ++n)
        if (BuildingBase* b = AtPosition(n); IsBuilt(b)) list.push_back(b);
    // During the tutorial the pole building is put on the list even when it is not built or stands
    // outside positions 1 to 4, but not a second time. The manager is given the shared variable
    // itself, so it also sees the entries CheckHasBuilding removes later.
    if (!TutorialComplete()) {
        if (MapManager* map = GameEntry::Map())
            if (BuildingBase* pole = map->GetBuilding(BuildingID::绕桩);
                pole && std::find(list.begin(), list.end(), pole) == list.end())
                list.push_back(pole);
        // The tutorial reads the dog's plan through the revenue loop's manager.
        if (GameManager* gm = GameEntry::GM()) gm->DoggyHasAllBuilding = AllBuilding;
    }
    UsingBuildingCount->Value = static_cast<int>(list.size());
}

void CheckHasBuilding::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("Doggy", Doggy);
    f.Shared("AllBuilding", AllBuilding);
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("PointName", PointName);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("UsingBuildingCount", UsingBuildingCount);
    f.Shared("IsAmusementPark", IsAmusementPark);
    f.Shared("AmusementParkLoopTimes", AmusementParkLoopTimes);
    f.Shared("WindingOfPileComplete", WindingOfPileComplete);
    f.Value("RandomBuildingIndex", RandomBuildingIndex);
}

// Picks the candidate in one of three ways: by the circuit counter in the park, the first of the
// list during the tutorial, or a random entry afterwards. An empty list outside the park leaves
// CurBuilding null.
void CheckHasBuilding::OnStart() {
    if (LoopTimes->Value == 1) LoopTimes->Value = 2;
    CurBuilding->Value = nullptr;
    auto& list = AllBuilding->Value;
    if (IsAmusementPark->Value) {
        // The counter starts at 0, so the circuit looks up numbers 5, 6, 7 and so on. The step
        // with counter 6 looks up 11 and raises it to 7, the value at which OnUpdate ends the
        // circuit if the building is not built.
        CurBuilding->Value = OfConfigIndex(AmusementParkLoopTimes->Value + 5);
        // The vault closes the circuit. With the flag already down, OnUpdate succeeds for a built
        // vault and fails for an unbuilt one.
        if (Is(CurBuilding->Value, kVault)) IsAmusementPark->Value = false;
        if (AmusementParkLoopTimes->Value <= 6) AmusementParkLoopTimes->Value += 1;
    } else if (!TutorialComplete()) {
        if (!list.empty()) CurBuilding->Value = list.front();
    } else if (!list.empty()) {
        CurBuilding->Value = list[game().random().Range(0, static_cast<int>(list.size()))];
    }
    // With no building chosen, PointName keeps its earlier value.
    if (CurBuilding->Value) PointName->Value = CheckPointName(CurBuilding->Value);
    if (!TutorialComplete() && Is(CurBuilding->Value, kPole)) {
        // The tutorial dog enters the park only when the rest area is not among its choices;
        // the flag is this task's own from now on.
        const bool noRest =
            std::none_of(list.begin(), list.end(), [](BuildingBase* b) { return Is(b, kRest); });
        // The pointer is replaced, not its Value, so tasks holding the former variable keep what
        // it had.
        IsAmusementPark = Platform::SharedBool::From(noRest);
    }
}

// Puts the three circuit variables back together, so that the next circuit starts again from
// number 5.
void CheckHasBuilding::EndCircuit() {
    IsAmusementPark->Value = false;
    WindingOfPileComplete->Value = false;
    AmusementParkLoopTimes->Value = 0;
}

TaskStatus CheckHasBuilding::OnUpdate() {
    BuildingBase* b = CurBuilding->Value;
    // Coming back to the poles after they were completed means the circuit has gone round, so this
    // is tested before the building could be accepted again.
    if (WindingOfPileComplete->Value && Is(b, kPole)) {
        EndCircuit();
        return TaskStatus::Failure;
    }
    if (b && IsBuilt(b)) {
        // Struck off before the line is checked, so a pole building with a full line is not drawn
        // again either. Circuit buildings that are not on the list leave it unchanged.
        Remove(AllBuilding->Value, b);
        if (Is(b, kPole) && TutorialComplete() && LineFull(b)) return TaskStatus::Failure;
        return TaskStatus::Success;
    }
    if (IsAmusementPark->Value && AmusementParkLoopTimes->Value >= 7) {
        EndCircuit();
        return TaskStatus::Failure;
    }
    // An unbuilt or missing building is no obstacle to the circuit: the dog goes on to the next
    // number. Outside the park it counts as a failure.
    return IsAmusementPark->Value ? TaskStatus::Success : TaskStatus::Failure;
}

void CheckAmusementPark::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("IsAmusementPark", IsAmusementPark);
}

void CheckAmusementPark::OnStart() {
    IsAmusementPark->Value = Is(CurBuilding->Value, kPole);
}

TaskStatus CheckAmusementPark::OnUpdate() {
    // The answer is inverted: Failure means the dog is at the poles and the park flag is up,
    // Success means any other building.
    return IsAmusementPark->Value ? TaskStatus::Failure : TaskStatus::Success;
}

void CheckHasEquipment::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("CurEquipment", CurEquipment);
    f.Shared("Doggy", Doggy);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("PointName", PointName);
    f.Shared("IsAmusementPark", IsAmusementPark);
    f.Shared("FrisbeeComplete", FrisbeeComplete);
}

// The rules run from general to special and later ones overwrite earlier ones, so their order
// matters. Swimming and the tutorial poles come last for that reason.
void CheckHasEquipment::OnStart() {
    BuildingBase* b = CurBuilding->Value;
    CurEquipment->Value = nullptr;
    if (Doggy->Value) Doggy->Value->SetTargetBuilding(b);
    const bool park = IsAmusementPark->Value;
    // Outside the park a station is taken directly only while the building's queue number is 0.
    // Otherwise CurEquipment stays null and OnUpdate fails.
    if (!park && IsBuilt(b) && b->GetQueueNum() == 0) CurEquipment->Value = b->GetUnUsedEquipment();
    // On the circuit a dog takes any free station of the obstacle (every unlocked one earns and
    // should be seen at work), or runs station 1 alongside the dog already on it.
    if (park && IsBuilt(b) && b->EquipsCounts() > 0 && !Is(b, kFrisbee)) {
        CurEquipment->Value = b->GetAnyUnUsedEquipment(game().random());
        if (!CurEquipment->Value) CurEquipment->Value = b->Equipments.front();
    }
    // A free pool station is used as normal. With none free, or with the pool not built, the dog
    // gets station 1 and NeedSwim, which PlayAnim_Happy in Doggy clears after the run.
    if (Is(b, kSwim)) {
        if (IsBuilt(b)) CurEquipment->Value = b->GetAnyUnUsedEquipment(game().random());
        if (!CurEquipment->Value && b->EquipsCounts() > 0) {
            CurEquipment->Value = b->Equipments.front();
            if (Doggy->Value) Doggy->Value->NeedSwim = true;
        }
    }
    if (!TutorialComplete() && Is(b, kPole) && b->EquipsCounts() > 0)
        CurEquipment->Value = b->Equipments.front();
}

TaskStatus CheckHasEquipment::OnUpdate() {
    // The poles are never claimed here, even with a station found: they fall through to the park
    // rule. For other buildings the claim is made now and is undone by Doggy when the activity
    // frees the station.
    if (CurEquipment->Value && !Is(CurBuilding->Value, kPole)) {
        CurEquipment->Value->IsUsing = true;
        return TaskStatus::Success;
    }
    if (!IsAmusementPark->Value) return TaskStatus::Failure;
    // In the park the frisbee gets no station from OnStart, so it fails here, while an obstacle
    // without a station still succeeds and is passed.
    return Is(CurBuilding->Value, kFrisbee) ? TaskStatus::Failure : TaskStatus::Success;
}

void CheckHasQueueData::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("AllBuilding", AllBuilding);
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("QueueData", QueueData);
    f.Shared("Doggy", Doggy);
    f.Shared("IsAmusementPark", IsAmusementPark);
}

void CheckHasQueueData::OnStart() {
    QueueData->Value = nullptr;
    BuildingBase* b = CurBuilding->Value;
    if (b && !b->QueueList.empty() && IsBuilt(b)) QueueData->Value = b->GetQueueData(gameObject());
    // A dog that gets no place at the poles gives up the park: the building leaves its list and
    // the flag drops, so later tasks treat it as an ordinary visitor.
    if (IsAmusementPark->Value && Is(b, kPole) && !QueueData->Value) {
        Remove(AllBuilding->Value, b);
        IsAmusementPark->Value = false;
    }
}

TaskStatus CheckHasQueueData::OnUpdate() {
    return QueueData->Value ? TaskStatus::Success : TaskStatus::Failure;
}

void CheckLoopTimes::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("LoopTimes", LoopTimes);
    f.Value("TargetLoopTimes", TargetLoopTimes);
}

TaskStatus CheckLoopTimes::OnUpdate() {
    // An empty target list never matches, so the check then fails.
    const bool hit =
        std::find(TargetLoopTimes.begin(), TargetLoopTimes.end(), LoopTimes->Value) != TargetLoopTimes.end();
    return hit ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Quillon
