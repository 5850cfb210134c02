/*
 * Moves dogs along a numbered waiting line and answers two questions about a list of buildings to
 * visit. A place finds its neighbour by searching the shared line for the next lower number, so
 * CanGo2Next and GetNextQueue need Queues to stay valid. Taking a place does not give up the old
 * one, which stays held until Free is called on it.
 */
#include "world/QueueData.h"

#include "data/BuildingData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "world/BuildingBase.h"

namespace Quillon {

QueueData::QueueData(PointNode* point, int index, Platform::Object* belong, QueueLine* queues)
    : Point(point), BelongObject(belong), Queues(queues), Index(index) {}

QueueData::QueueData(Platform::Object* belong)
    : BelongObject(belong), ownLine_(std::make_unique<QueueLine>()) {
    Queues = ownLine_.get();
}

QueueData* QueueData::Ahead() const {
    if (!Queues) return nullptr;
    // Compares numbers, not positions in the vector, so the order of the line does not matter
    // here. Place 1 looks for number 0.
    for (const auto& place : *Queues)
        if (place && place->Index == Index - 1) return place.get();
    return nullptr;
}

bool QueueData::CanGo2Next() const {
    const QueueData* ahead = Ahead();
    return ahead && ahead->IsFree();
}

QueueData* QueueData::GetNextQueue(Platform::GameObject* obj) {
    QueueData* ahead = Ahead();
    if (!ahead) {
        std::string owner = "?";
        // With no owner, or one that is not a component, the cast gives null and the log shows
        // "?".
        if (auto* component = dynamic_cast<Platform::Component*>(BelongObject))
            owner = component->gameObject()->name;
        Platform::Log::Info("不存在下一个排队点，请检查错误 (" + owner + ")");
        return nullptr;
    }
    // Replaces whoever held the place, so check CanGo2Next first if that dog must keep it.
    ahead->Take(obj);
    return ahead;
}

QueueData* TakeFirstFreePlace(QueueLine& line, Platform::GameObject* obj) {
    for (auto& place : line) {
        if (place && place->IsFree()) {
            place->Take(obj);
            return place.get();
        }
    }
    return nullptr;
}

int CountTakenPlaces(const QueueLine& line) {
    int taken = 0;
    for (const auto& place : line)
        if (place && !place->IsFree()) ++taken;
    return taken;
}

bool HumanBuilding::HasBuilding() const {
    for (const UsingBuilding& b : Buildings)
        if (b.Building && b.Building->Data && b.Building->Data->Level() > 0) return true;
    return false;
}

bool HumanBuilding::IsAllComplete() const {
    for (const UsingBuilding& b : Buildings)
        if (!b.IsUsed) return false;
    return true;
}

} // namespace Quillon
