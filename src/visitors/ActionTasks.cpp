/*
 * Turns the decisions of the dogs' behaviour tree into walks, queue moves, services, moods and the
 * way out. Typically OnStart gives the order and OnUpdate reports on it: walking tasks poll the
 * dog's IsReach, while queue, service and animation tasks wait for an _isComplete flag that a
 * callback or OnLateUpdate sets before it calls WakeTree. Results pass between tasks through
 * shared variables: a queue task leaves its place in QueueData or its station in CurEquipment, and
 * the service tasks read them. The queue task also sets IsUsing on the desk or station it takes,
 * so the claim stands before the service begins.
 */
#include "visitors/ActionTasks.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/Statistics.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "tutorial/GuideManager.h"
#include "visitors/Doggy.h"
#include "visitors/DoggyManager.h"
#include "world/BuildingBase.h"
#include "world/EquipmentBase.h"
#include "world/MapManager.h"
#include "world/PointNode.h"
#include "world/markers/TipsManager.h"

namespace Quillon {

using Platform::TaskStatus;
using namespace DogTasks;

namespace {

constexpr int kPole = static_cast<int>(BuildingID::绕桩);
constexpr int kFrisbee = static_cast<int>(BuildingID::飞盘);
constexpr int kTunnel = static_cast<int>(BuildingID::隧道);
constexpr int kRest = static_cast<int>(BuildingID::休息处);

// The shared variable wins when it holds a dog; otherwise the Doggy on the task's own object is
// looked up, so a tree that leaves the variable unset still works. The result can be null, hence
// the checks in the callers.
Doggy* DogOf(const std::shared_ptr<SharedDoggy>& var, Platform::Task& task) {
    if (var && var->Value) return var->Value;
    return task.GetComponent<Doggy>();
}

// Without a map CheckPointName is handed a null building, so it has to accept one.
std::string PointOfIndex(int index) {
    MapManager* map = GameEntry::Map();
    return CheckPointName(map ? map->GetBuilding(index) : nullptr);
}

// Turns the dog to a local rotation over 0.1 s.
void TurnDog(Doggy* dog, const glm::vec3& euler) {
    if (!dog) return;
    // When no tween is created the angle is set at once, so the dog ends up facing the same way in
    // both cases.
    if (auto tween = Platform::DOLocalRotate(dog->transform(), euler, 0.1))
        tween->SetEase(Platform::Ease::InOutQuad);
    else
        dog->transform().SetLocalEulerAngles(euler);
}

EventArg ToArg(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // Has to come before is_number, which is true for integers as well: JSON 3 becomes an int and
    // 3.0 a double. Null, arrays and objects fall through to the empty argument.
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    return std::monostate{};
}

} // namespace

// --- Seek ----------------------------------------------------------------------------------

void Seek::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("Doggy", Doggy);
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("PointName", PointName);
    BindPathRange(f, "PathRange", PathRange);
    f.Enum<Quillon::EventID>("EventID", EventID,
                             [](std::string_view n) { return EnumFromName<Quillon::EventID>(n); });
    f.SharedList("Params", Params);
    f.Shared("LoopTime", LoopTime);
    f.Shared("UsingBuildingCount", UsingBuildingCount);
    f.Shared("WindingOfPileComplete", WindingOfPileComplete);
    f.Shared("FrisbeeComplete", FrisbeeComplete);
    f.Shared("IsAmusementPark", IsAmusementPark);
    f.Shared("AmusementParkLoopTimes", AmusementParkLoopTimes);
    f.Value("IsExit", IsExit);
}

// Chooses the check point and the range, then starts the walk whose arrival OnUpdate polls.
// Outside the park the name already in PointName is used; inside it AmusementParkLoopTimes picks
// the building, and the shared PointName is overwritten, so tasks reading it later see the new
// target.
void Seek::OnStart() {
    _ai = GetComponent<AIComponent>();
    if (!_ai) {
        Platform::Log::Error("不存在AIComponent组建，无法使用Seek行为 " + gameObject()->name);
        return;
    }
    // An empty name starts no walk, and the park values below stay as they are.
    if (PointName->Value.empty()) return;
    if (IsAmusementPark->Value) {
        const int c = AmusementParkLoopTimes->Value;
        // Round 1 has two stops: building index 5 over 外围 first, then index 6 over 室内 once
        // Go2Equipment has set WindingOfPileComplete.
        if (c == 1) {
            PointName->Value = PointOfIndex(5);
            PathRange = PathRange::外围;
            if (WindingOfPileComplete->Value) {
                PointName->Value = PointOfIndex(6);
                PathRange = PathRange::室内;
            }
        } else if (c >= 7) {
            // From round 7 on the target is the 飞盘 building. If FrisbeeComplete is not set and
            // this is no exit walk, the park state is cleared here, at the start of the walk, so
            // the tasks that follow already run as outside the park.
            MapManager* map = GameEntry::Map();
            PointName->Value = CheckPointName(map ? map->GetBuilding(BuildingID::飞盘) : nullptr);
            if (FrisbeeComplete->Value || IsExit) {
                PathRange = PathRange::外围;
            } else {
                PathRange = PathRange::室内;
                IsAmusementPark->Value = false;
                WindingOfPileComplete->Value = false;
                AmusementParkLoopTimes->Value = 0;
            }
        } else {
            // The remaining rounds step along the building indexes, one further on the way out:
            // round 3 goes to index 7, or to index 8 with IsExit.
            PointName->Value = PointOfIndex(IsExit ? c + 5 : c + 4);
            PathRange = PathRange::室内;
        }
    } else if (PointName->Value == "飞盘检测点") {
        PathRange = PathRange::外围;
    }
    // The swap comes after the range was chosen, so a dog redirected here keeps the range it had
    // and does not take the 外围 of the branch above.
    if (PointName->Value == "金库检测点") PointName->Value = "飞盘检测点";
    _ai->SetPos(Point(PointName->Value), PathRange, nullptr);
}

TaskStatus Seek::OnUpdate() {
    if (!_ai) return TaskStatus::Failure;
    if (!_ai->IsReach()) return WaitAsleep();
    if (IsExit && Is(CurBuilding->Value, kTunnel)) _ai->ShowEmoji(EmojiType::chenggong);
    // After the tutorial, arriving at the 绕桩 building ends in Failure, and neither the guide code
    // nor the event below is sent.
    if (Is(CurBuilding->Value, kPole) && TutorialComplete()) return TaskStatus::Failure;
    if (PointName->Value == "扎马步检测点") SendGuideCode(GuideCode::DogAtStancePoint);
    if (EventID != Quillon::EventID::None)
        if (EventManager* bus = GameEntry::Event()) {
            // A null entry in Params still adds an empty argument, so the ones after it keep their
            // positions.
            EventParams payload;
            for (const auto& p : Params)
                payload.push_back(p ? ToArg(p->Value) : EventArg{});
            bus->Send(EventID, payload);
        }
    return TaskStatus::Success;
}

// --- walks to check points and stations ------------------------------------------------------

void Go2CheckPos::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("Doggy", Doggy);
}

// Passes no arrival callback because OnUpdate polls IsReach. Without a dog or a building no walk
// is started.
void Go2CheckPos::OnStart() {
    if (Quillon::Doggy* dog = DogOf(Doggy, *this); dog && CurBuilding->Value)
        dog->SetPos(CurBuilding->Value->CheckPos(), PathRange::室内, nullptr);
}

TaskStatus Go2CheckPos::OnUpdate() {
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    if (!dog) return TaskStatus::Running;
    if (!dog->IsReach()) return WaitAsleep();
    if (!TutorialComplete()) {
        // Cleared before the code goes out, so whatever answers DogAtCheckPoint already finds it
        // false.
        if (GuideManager* guide = GameEntry::Guide()) guide->IsPlayAnim = false;
        SendGuideCode(GuideCode::DogAtCheckPoint);
    }
    return TaskStatus::Success;
}

void Go2Equipment::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurEquipment", CurEquipment);
    f.Shared("Doggy", Doggy);
    f.Shared("WindingOfPileComplete", WindingOfPileComplete);
    f.Shared("FrisbeeComplete", FrisbeeComplete);
    f.Shared("IsAmusementPark", IsAmusementPark);
    f.Shared("PointName", PointName);
}

void Go2Equipment::OnStart() {
    EquipmentBase* station = CurEquipment->Value;
    if (!station) return;
    if (PointName->Value == "绕桩检测点" && Is(station->BelongBuilding, kRest))
        Platform::Log::Info("绕桩检测点: 休息处的设备");
    if (Quillon::Doggy* dog = DogOf(Doggy, *this)) dog->SetPos(station->ActionPos, PathRange::室内, nullptr);
}

TaskStatus Go2Equipment::OnUpdate() {
    EquipmentBase* station = CurEquipment->Value;
    // In the park a missing station counts as done, so the round goes on without one; elsewhere
    // the task stays Running.
    if (!station && IsAmusementPark->Value) return TaskStatus::Success;
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    if (!station || !dog) return TaskStatus::Running;
    if (!dog->IsReach()) return WaitAsleep();
    // Both flags steer a later Seek: FrisbeeComplete selects 外围 from round 7 on, and
    // WindingOfPileComplete moves round 1 from index 5 to index 6.
    if (Is(station->BelongBuilding, kFrisbee)) FrisbeeComplete->Value = true;
    if (IsAmusementPark->Value) WindingOfPileComplete->Value = true;
    return TaskStatus::Success;
}

void Go2SpecialEquipment::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("QueueData", QueueData);
    f.Shared("Doggy", Doggy);
}

// Orders no walk itself: it waits for the end of the one already under way, then turns the dog to
// a yaw of 180.
TaskStatus Go2SpecialEquipment::OnUpdate() {
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    if (!dog) return TaskStatus::Running;
    if (!dog->IsReach()) return WaitAsleep();
    TurnDog(dog, {0, 180, 0});
    return TaskStatus::Success;
}

// --- queues ------------------------------------------------------------------------------------

void DoQueueAction::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("QueueData", QueueData);
    f.Shared("Doggy", Doggy);
    f.Shared("PointName", PointName);
}

// The first walk goes to the place held at this moment, but OnLateUpdate may move QueueData
// forward while the dog is still on its way. The arrival therefore calls ReWalk: a dog sent to
// place 3 that has gained place 2 meanwhile goes on to 2. If the place is unchanged, ReWalk
// targets the same point and its arrival starts the idle state.
void DoQueueAction::OnStart() {
    _isComplete = false;
    _isReach = false;
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    Quillon::QueueData* place = QueueData->Value;
    if (!dog || !place) return;
    dog->SetPos(place->Point, PathRange::室内, Guarded([this, dog] {
                    SendGuideCode(GuideCode::DogInDeskQueue);
                    dog->transform().SetLocalEulerAngles({0, 180, 0});
                    _isReach = true;
                    ReWalk();
                }));
}

// Reads QueueData afresh on each call, so it heads for the current place and not the one OnStart
// saw. It does nothing once the desk has been taken.
void DoQueueAction::ReWalk() {
    if (_isComplete) return;
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    Quillon::QueueData* place = QueueData->Value;
    if (!dog || !place) return;
    dog->SetPos(place->Point, PathRange::室内, Guarded([dog] { dog->PlayAnim(dog->Idle, false); }));
}

// Moves the dog up the line and, at place 1, takes the desk. The place can advance before the dog
// has arrived, but the desk is taken only after _isReach, so a dog still on its way to the queue
// does not block it.
void DoQueueAction::OnLateUpdate() {
    Quillon::QueueData* place = QueueData->Value;
    Platform::GameObject* self = gameObject();
    if (!place) return;
    if (place->Index > 1 && place->CanGo2Next()) {
        // The old place is given up before the next one is requested, and only while this dog is
        // its holder, so a place that has passed to another is not freed.
        if (place->Holder() == self) place->Free();
        QueueData->Value = place->GetNextQueue(self);
        if (_isReach) ReWalk();
    } else if (place->Index == 1 && _isReach) {
        auto* desk = dynamic_cast<EquipmentBase*>(place->BelongObject);
        if (desk && !desk->IsUsing) {
            _isComplete = true;
            WakeTree();
            // Claimed here and not in the service task, so the next dog to check this desk finds
            // it in use. QueueData keeps pointing at the freed place, through which
            // DoSpecialEquipmentAction finds the desk.
            desk->IsUsing = true;
            if (place->Holder() == self) place->Free();
        }
    }
}

TaskStatus DoQueueAction::OnUpdate() {
    if (!_isComplete) return WaitAsleep();
    _isReach = false;
    return TaskStatus::Success;
}

void DoInSideQueueAction::DeclareFields(Platform::FieldBinder& f) {
    f.Value("EulerAngles", EulerAngles);
    f.Shared("CurEquipment", CurEquipment);
    f.Shared("QueueData", QueueData);
    f.Shared("Doggy", Doggy);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("PointName", PointName);
}

void DoInSideQueueAction::OnStart() {
    _isComplete = false;
    _isReach = false;
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    if (!dog) return;
    // The way in has two legs: over 外围 to the point named by PointName, then, through ReWalk, over
    // 室内 to whatever place QueueData holds by then.
    dog->SetPos(Point(PointName->Value), PathRange::外围, Guarded([this] {
                    _isReach = true;
                    ReWalk();
                }));
}

void DoInSideQueueAction::ReWalk() {
    if (_isComplete) return;
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    Quillon::QueueData* place = QueueData->Value;
    if (!dog || !place) return;
    dog->SetPos(place->Point, PathRange::室内, Guarded([this, dog] {
                    dog->PlayAnim(dog->Idle, false);
                    // Uses the second entry, so a list of one angle or none gives no turn, nor
                    // does a LoopTimes other than 1.
                    if (LoopTimes->Value == 1 && EulerAngles.size() > 1) TurnDog(dog, EulerAngles[1]);
                }));
}

// Advances like DoQueueAction, but here the place belongs to a building, which is asked for an
// unused station; DoQueueAction checks a single desk.
void DoInSideQueueAction::OnLateUpdate() {
    Quillon::QueueData* place = QueueData->Value;
    Platform::GameObject* self = gameObject();
    if (!place) return;
    if (place->Index > 1 && place->CanGo2Next()) {
        if (place->Holder() == self) place->Free();
        QueueData->Value = place->GetNextQueue(self);
        if (_isReach) ReWalk();
    } else if (place->Index == 1 && _isReach) {
        auto* building = dynamic_cast<BuildingBase*>(place->BelongObject);
        EquipmentBase* station = building ? building->GetUnUsedEquipment() : nullptr;
        // Written on each pass at the front, null included, so a station left from an earlier
        // service does not linger while the dog waits.
        CurEquipment->Value = station;
        if (station) {
            _isComplete = true;
            WakeTree();
            station->IsUsing = true;
            if (place->Holder() == self) place->Free();
            // Sent after the place is freed, so receivers find the queue already changed. The cast
            // gives the null argument its pointer type.
            if (EventManager* bus = GameEntry::Event())
                bus->Send(Quillon::EventID::UpdateQueueData, {static_cast<Platform::Object*>(nullptr)});
        }
    }
}

TaskStatus DoInSideQueueAction::OnUpdate() {
    if (!_isComplete) return WaitAsleep();
    _isReach = false;
    return TaskStatus::Success;
}

// --- services ------------------------------------------------------------------------------------

void DoSpecialEquipmentAction::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurBuilding", CurBuilding);
    f.Shared("QueueData", QueueData);
    f.Shared("Doggy", Doggy);
    f.Shared("PointName", PointName);
    f.Shared("LoopTimes", LoopTimes);
}

void DoSpecialEquipmentAction::OnStart() {
    _isComplete = false;
    // Done before the early return below, so the name of the 出口 point is ready for a later walk
    // even when there is no desk to use.
    if (CurBuilding->Value && CurBuilding->Value->Data)
        PointName->Value = CurBuilding->Value->Data->ID + "出口";
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    Quillon::QueueData* place = QueueData->Value;
    auto* desk = place ? dynamic_cast<EquipmentBase*>(place->BelongObject) : nullptr;
    if (!dog || !desk) return;
    // Two waits in a chain: the arrival starts the desk's service, and the service's own callback
    // completes the task. _isComplete is set ahead of WakeTree so that the woken tree finds the
    // task finished.
    dog->SetPos(desk->ActionPos, PathRange::室内, Guarded([this, dog, desk] {
                    desk->DoAction(dog, Guarded([this] {
                                       _isComplete = true;
                                       WakeTree();
                                       SendGuideCode(GuideCode::DogRegistered);
                                   }));
                }));
}

TaskStatus DoSpecialEquipmentAction::OnUpdate() {
    if (!_isComplete) return WaitAsleep();
    if (CurBuilding->Value && CurBuilding->Value->Data)
        Statistics::CountService(CurBuilding->Value->Data->ID);
    // The counter is shared: DoInSideQueueAction turns the dog only while it is 1, so counting a
    // service here affects that turn.
    LoopTimes->Value += 1;
    if (EventManager* bus = GameEntry::Event())
        bus->Send(Quillon::EventID::UpdateQueueData, {static_cast<Platform::Object*>(nullptr)});
    return TaskStatus::Success;
}

void DoEquipmentAction::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("CurEquipment", CurEquipment);
    f.Shared("Doggy", Doggy);
    f.Shared("LoopTimes", LoopTimes);
    f.Shared("QueueData", QueueData);
    f.Shared("IsAmusementPark", IsAmusementPark);
    f.Shared("AmusementParkLoopTimes", AmusementParkLoopTimes);
}

// Without a station or a dog no service starts and _isComplete stays false; OnUpdate then decides
// by the station and the park flag.
void DoEquipmentAction::OnStart() {
    _isComplete = false;
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    if (CurEquipment->Value && dog)
        CurEquipment->Value->DoAction(dog, Guarded([this] {
                                          _isComplete = true;
                                          WakeTree();
                                      }));
}

TaskStatus DoEquipmentAction::OnUpdate() {
    EquipmentBase* station = CurEquipment->Value;
    // A park round without a station succeeds at once, with no service counted and LoopTimes
    // unchanged.
    if (!station && IsAmusementPark->Value) return TaskStatus::Success;
    if (!_isComplete) return station ? WaitAsleep() : TaskStatus::Running;
    if (station && station->BelongBuilding && station->BelongBuilding->Data)
        Statistics::CountService(station->BelongBuilding->Data->ID);
    if (!IsAmusementPark->Value && station && !Is(station->BelongBuilding, kFrisbee))
        if (Quillon::Doggy* dog = DogOf(Doggy, *this)) dog->ShowEmoji(EmojiType::chenggong);
    LoopTimes->Value += 1;
    return TaskStatus::Success;
}

void DoAngry::DeclareFields(Platform::FieldBinder& f) {
    f.Shared("Doggy", Doggy);
    f.Shared("CurBuilding", CurBuilding);
}

void DoAngry::OnStart() {
    // A 飞盘 building gets neither the mood nor the count, yet the queue hint further down still
    // applies to it.
    if (CurBuilding->Value && !Is(CurBuilding->Value, kFrisbee)) {
        if (Quillon::Doggy* dog = DogOf(Doggy, *this)) dog->ShowEmoji(EmojiType::shengqi);
        if (DoggyManager* doggies = DoggyManager::Existing(); doggies && CurBuilding->Value->Data)
            doggies->CountAngry(CurBuilding->Value->Data->ID);
    }
    // The first dog turned away explains itself: which item makes the line longer.
    if (BuildingBase* building = CurBuilding->Value; building && building->Data && TutorialComplete())
        if (TipsManager* tips = GameEntry::Tips()) tips->ShowQueueHintOnce(building->Data->ID);
}

void PlayAnim::DeclareFields(Platform::FieldBinder& f) {
    f.Value("ClipName", ClipName);
    f.Value("NeedWait", NeedWait);
}

void PlayAnim::OnStart() {
    _isComplete = false;
    // With NeedWait false no clip is played at all and the task succeeds on its next update. A
    // missing dog ends the same way, so the tree is not held up.
    if (!NeedWait) {
        _isComplete = true;
        return;
    }
    Doggy* dog = GetComponent<Doggy>();
    if (!dog) {
        _isComplete = true;
        return;
    }
    const bool pose = ClipName == "SuccessPos";
    if (pose) dog->ShowOrHideVFX(0, true);
    // The qualified call runs AIComponent's own version even if Doggy overrides PlayAnim. The clip
    // plays for one loop, as a success and with the speed change.
    dog->AIComponent::PlayAnim(ClipName, Guarded([this] {
                                   _isComplete = true;
                                   WakeTree();
                               }),
                               true, 1, true);
    if (pose && game().random().Range(1, 3) == 1) {
        // The dog may be gone when the random delay between 2 and 7 ends, so the callback holds an
        // ObjectRef and checks it before showing the mood.
        Platform::ObjectRef<Doggy> ref(dog);
        UtilExtension::Delay2Do(dog, game().random().Range(2.0f, 7.0f), [ref] {
            if (Doggy* d = ref.Get()) d->ShowEmoji(EmojiType::kaixin);
        });
    }
}

TaskStatus PlayAnim::OnUpdate() {
    return _isComplete ? TaskStatus::Success : WaitAsleep();
}

void ExitMap::OnStart() {
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    DoggyManager* doggies = GameEntry::Doggy();
    // Without a manager, the point named 离开点 stands in for EndPos.
    if (dog) dog->SetPos(doggies ? doggies->EndPos : Point("离开点"), PathRange::外围, nullptr);
}

TaskStatus ExitMap::OnUpdate() {
    Quillon::Doggy* dog = DogOf(Doggy, *this);
    if (!dog) return TaskStatus::Running;
    if (!dog->IsReach()) return WaitAsleep();
    // Must stay the last use of the dog: after recycling, the task only reports its status.
    dog->RecycleSelf(false);
    return TaskStatus::Success;
}

} // namespace Quillon
