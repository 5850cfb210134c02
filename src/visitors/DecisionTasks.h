/*
 * Declares tasks that talk to each other only through shared variables: each holds pointers which
 * DeclareFields binds by name, and tasks naming the same variable see each other's writes. Most
 * conditionals decide in OnStart and only report in OnUpdate, so a result is settled once per
 * start. InitInSideData has to run before CheckHasBuilding, and that before the equipment and
 * queue checks, since each reads what the former wrote.
 */
#pragma once
// The decision and bookkeeping tasks of the dog's tree: they choose the building, the station
// and the queue place and keep the visit's counters in the tree's shared variables.
#include "visitors/DogTask.h"

namespace Quillon {

// Has to run before SetDoggyData, which reads the LoopTimes reset here.
class InitDoggyData : public DogAction {
public:
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<SharedBuilding> Buildings;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
};

// Turns the current LoopTimes into a building and its check point name. It does not advance the
// counter.
class SetDoggyData : public DogAction {
public:
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<Platform::SharedString> PointName;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
};

// Succeeds when the building has a queue place for this dog, and also passes on the station that
// place belongs to.
class CheckHasSpecialEquipment : public DogConditional {
public:
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<SharedEquipment> CurEquipment;
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<SharedDoggy> Doggy;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class InitInSideData : public DogAction {
public:
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<Platform::SharedInt> UsingBuildingCount;
    // The buildings still open to this dog. CheckHasBuilding removes entries as it accepts them,
    // so the list shrinks during the visit.
    std::shared_ptr<SharedAllBuilding> AllBuilding;
    std::shared_ptr<Platform::SharedInt> AmusementParkLoopTimes;
    std::shared_ptr<Platform::SharedBool> WindingOfPileComplete;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
};

// Not a pure check: starting it advances the circuit counter, and its update removes the building
// from AllBuilding. Running it once more than needed therefore skips a building.
class CheckHasBuilding : public DogConditional {
public:
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<SharedAllBuilding> AllBuilding;
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<Platform::SharedString> PointName;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<Platform::SharedInt> UsingBuildingCount;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    // Steps taken on the circuit, from 0 to 7. The building number is this plus 5.
    std::shared_ptr<Platform::SharedInt> AmusementParkLoopTimes;
    std::shared_ptr<Platform::SharedBool> WindingOfPileComplete;
    int RandomBuildingIndex = 0;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;

private:
    void EndCircuit();
};

// Sets the park flag from CurBuilding, so it must run after a building is chosen.
class CheckAmusementPark : public DogConditional {
public:
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

// On success outside the poles with a station found, that station is marked in use, so the tree
// must go on to an activity that frees it.
class CheckHasEquipment : public DogConditional {
public:
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<SharedEquipment> CurEquipment;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<Platform::SharedString> PointName;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    std::shared_ptr<Platform::SharedBool> FrisbeeComplete;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

// Looks for this dog's queue place at CurBuilding. Failing at the poles in the park also ends the
// park visit.
class CheckHasQueueData : public DogConditional {
public:
    std::shared_ptr<SharedAllBuilding> AllBuilding;
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class CheckLoopTimes : public DogConditional {
public:
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    // The counts at which the check succeeds, in any order.
    std::vector<int> TargetLoopTimes;
    void DeclareFields(Platform::FieldBinder& f) override;
    Platform::TaskStatus OnUpdate() override;
};

class CheckUsingBuildingCount : public DogAction {
public:
    std::shared_ptr<Platform::SharedInt> UsingBuildingCount;
    void DeclareFields(Platform::FieldBinder& f) override {
        f.Shared("UsingBuildingCount", UsingBuildingCount);
    }
    Platform::TaskStatus OnUpdate() override { return Platform::TaskStatus::Failure; }
};

class ReturnSuccess : public DogAction {
public:
    Platform::TaskStatus OnUpdate() override { return Platform::TaskStatus::Success; }
};

class ReturnFailure : public DogAction {
public:
    Platform::TaskStatus OnUpdate() override { return Platform::TaskStatus::Failure; }
};

} // namespace Quillon
