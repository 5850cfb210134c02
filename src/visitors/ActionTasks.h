/*
 * Declares tasks that the tree runs one after another and that never call each other; they
 * cooperate through the shared variables they bind in DeclareFields. QueueData and CurEquipment
 * carry a claimed place or station from the queue tasks to the service tasks, while PointName and
 * the park flags steer the next Seek. The shared pointers are dereferenced unchecked, except Doggy
 * and the entries of Params, so they must be bound before OnStart. Flags such as _isComplete
 * belong to one run and are reset in OnStart.
 */
#pragma once
// The dog tree's movement and action tasks: walk to a named point, a check point or a station,
// hold and advance a queue place, use a desk or a station, show a mood, pose, leave the map.
#include "core/EventID.h"
#include "visitors/DogTask.h"

#include <glm/vec3.hpp>

namespace Quillon {

class AIComponent;
class Doggy;

class Seek : public DogAction {
public:
    // This member hides the class of the same name inside the task, so method bodies have to write
    // Quillon::Doggy for the type; the same goes for PathRange and EventID.
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<Platform::SharedString> PointName;
    // OnStart overwrites it in the park and for the 飞盘 point; otherwise the bound value decides
    // where the dog may walk.
    Quillon::PathRange PathRange = Quillon::PathRange::外围;
    Quillon::EventID EventID = Quillon::EventID::None;
    std::vector<std::shared_ptr<Platform::SharedGenericVariable>> Params;
    std::shared_ptr<Platform::SharedInt> LoopTime;
    std::shared_ptr<Platform::SharedInt> UsingBuildingCount;
    std::shared_ptr<Platform::SharedBool> WindingOfPileComplete;
    std::shared_ptr<Platform::SharedBool> FrisbeeComplete;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    // Looked up again at each OnStart; null makes OnUpdate fail.
    AIComponent* _ai = nullptr;
    std::shared_ptr<Platform::SharedInt> AmusementParkLoopTimes;
    // On the way out the middle park rounds aim one building index further, and leaving the 隧道
    // building shows a mood.
    bool IsExit = false;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class Go2CheckPos : public DogAction {
public:
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<SharedDoggy> Doggy;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class Go2Equipment : public DogAction {
public:
    std::shared_ptr<SharedEquipment> CurEquipment;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedBool> WindingOfPileComplete;
    std::shared_ptr<Platform::SharedBool> FrisbeeComplete;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    std::shared_ptr<Platform::SharedString> PointName;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class Go2SpecialEquipment : public DogAction {
public:
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<SharedDoggy> Doggy;
    void DeclareFields(Platform::FieldBinder& f) override;
    Platform::TaskStatus OnUpdate() override;
};

// Waits in line for one desk: each place's BelongObject must be an EquipmentBase, otherwise the
// front dog never completes.
class DoQueueAction : public DogAction {
public:
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedString> PointName;
    bool _isComplete = false;
    // True from the first arrival at the queue until the task succeeds. It stays true while the
    // dog walks between places, so it does not mean the dog is standing still.
    bool _isReach = false;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    void OnLateUpdate() override;
    Platform::TaskStatus OnUpdate() override;

private:
    void ReWalk();
};

// Waits in line for a building with several stations: here BelongObject must be a BuildingBase,
// and the station obtained goes into CurEquipment.
class DoInSideQueueAction : public DogAction {
public:
    std::vector<glm::vec3> EulerAngles;
    std::shared_ptr<SharedEquipment> CurEquipment;
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<Platform::SharedString> PointName;
    bool _isComplete = false;
    // Set on arrival at the PointName point, before the walk to the queue place itself has begun.
    bool _isReach = false;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    void OnLateUpdate() override;
    Platform::TaskStatus OnUpdate() override;

private:
    void ReWalk();
};

class DoSpecialEquipmentAction : public DogAction {
public:
    std::shared_ptr<SharedBuilding> CurBuilding;
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedString> PointName;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    bool _isComplete = false;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class DoEquipmentAction : public DogAction {
public:
    std::shared_ptr<SharedEquipment> CurEquipment;
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<Platform::SharedInt> LoopTimes;
    std::shared_ptr<SharedQueueData> QueueData;
    std::shared_ptr<Platform::SharedBool> IsAmusementPark;
    std::shared_ptr<Platform::SharedInt> AmusementParkLoopTimes;
    bool _isComplete = false;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class DoAngry : public DogAction {
public:
    std::shared_ptr<SharedDoggy> Doggy;
    std::shared_ptr<SharedBuilding> CurBuilding;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    // The work is done in OnStart; the constant Failure tells the parent task that the visit did
    // not take place.
    Platform::TaskStatus OnUpdate() override { return Platform::TaskStatus::Failure; }
};

class PlayAnim : public DogAction {
public:
    std::string ClipName;
    // False skips the clip altogether, not just the waiting.
    bool NeedWait = false;
    bool _isComplete = false;
    void DeclareFields(Platform::FieldBinder& f) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

class ExitMap : public DogAction {
public:
    std::shared_ptr<SharedDoggy> Doggy;
    void DeclareFields(Platform::FieldBinder& f) override { f.Shared("Doggy", Doggy); }
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

} // namespace Quillon
