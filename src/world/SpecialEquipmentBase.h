#pragma once
// A station of a special building. Its record (set on the template) is a building record whose
// level is the station's unlock state. Its line is empty and its service does nothing.
#include "core/Component_Ex.h"
#include "world/QueueData.h"

#include <functional>

namespace Quillon {

class SpecialBuildingBase;
class BuildingData;
class PointNode;
class Doggy;

class SpecialEquipmentBase : public Component_Ex {
public:
    int Index = 0;
    SpecialBuildingBase* BelongBuilding = nullptr;
    BuildingData* Data = nullptr;
    QueueLine QueueList;
    PointNode* ActionPos = nullptr;
    bool IsUsing = false;

    void Init(SpecialBuildingBase* building);
    virtual void DoUnlock();
    virtual void DoAction(Doggy* doggy, std::function<void()> onComplete);

    QueueData* GetQueueData(int index, Platform::GameObject* obj);
    int GetQueueNum() const { return CountTakenPlaces(QueueList); }
};

} // namespace Quillon
