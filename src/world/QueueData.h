#pragma once
// One numbered place of a waiting line in front of a station (or of the pole-weaving building):
// its way point, its number (1 next to the station), its owner and the dog that holds it. All
// places of a line share the owner's list, through which a place finds the one ahead of it.
// Also the per-dog list of buildings to visit that a behaviour tree may keep.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <memory>
#include <vector>

namespace Quillon {

class PointNode;
class BuildingBase;
struct QueueData;

using QueueLine = std::vector<std::unique_ptr<QueueData>>;

struct QueueData {
    PointNode* Point = nullptr;
    Platform::ObjectRef<Platform::GameObject> Obj; // the dog holding the place; empty when free
    Platform::Object* BelongObject = nullptr;      // a station for a desk's line, a building for its own
    QueueLine* Queues = nullptr;                   // the line this place belongs to
    int Index = 0;

    QueueData(PointNode* point, int index, Platform::Object* belong, QueueLine* queues);
    // Only the owner, with an empty line of its own.
    explicit QueueData(Platform::Object* belong);

    bool IsFree() const { return Obj.Get() == nullptr; }
    Platform::GameObject* Holder() const { return Obj.Get(); }
    void Take(Platform::GameObject* dog) { Obj.Reset(dog); }
    void Free() { Obj.Reset(); }

    // The place ahead exists and is free.
    bool CanGo2Next() const;
    // The place ahead, now held by `obj` whoever held it; nullptr (with a log line) at place 1.
    QueueData* GetNextQueue(Platform::GameObject* obj);

private:
    QueueData* Ahead() const;
    std::unique_ptr<QueueLine> ownLine_;
};

// Takes the first free place of a line for `obj`, or nullptr when every place is held.
QueueData* TakeFirstFreePlace(QueueLine& line, Platform::GameObject* obj);
// The number of held places of a line.
int CountTakenPlaces(const QueueLine& line);

struct UsingBuilding {
    explicit UsingBuilding(BuildingBase* building) : Building(building) {}
    BuildingBase* Building = nullptr;
    bool IsUsed = false;
};

struct HumanBuilding {
    std::vector<UsingBuilding> Buildings;
    void Init() { Buildings.clear(); }
    // At least one listed building is built.
    bool HasBuilding() const;
    // Every listed building was visited (true for an empty list).
    bool IsAllComplete() const;
};

} // namespace Quillon
