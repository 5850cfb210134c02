#pragma once
// The game's typed shared variables of the behaviour trees: each holds one object (or a list)
// and wraps a plain value with From(). Registered by RegisterVisitorTasks.
#include "platform/bt/SharedVariable.h"

#include <vector>

namespace Quillon {

class Doggy;
class AIComponent;
class BuildingBase;
class EquipmentBase;
class SpecialBuildingBase;
class SpecialEquipmentBase;
struct QueueData;
struct HumanBuilding;

#define QUILLON_SHARED(Name, Type)                                                                           \
    class Name : public Platform::SharedValue<Type, Name> {                                                  \
    public:                                                                                                  \
        static constexpr const char* kTypeName = #Name;                                                      \
    }

QUILLON_SHARED(SharedDoggy, Doggy*);
QUILLON_SHARED(SharedBuilding, BuildingBase*);
QUILLON_SHARED(SharedAllBuilding, std::vector<BuildingBase*>);
QUILLON_SHARED(SharedEquipment, EquipmentBase*);
QUILLON_SHARED(SharedQueueData, QueueData*);
QUILLON_SHARED(SharedAI, AIComponent*);
QUILLON_SHARED(SharedSpecialBuilding, SpecialBuildingBase*);
QUILLON_SHARED(SharedAllSpecialBuilding, std::vector<SpecialBuildingBase*>);
QUILLON_SHARED(SharedSpecialEquipment, SpecialEquipmentBase*);
QUILLON_SHARED(ShareUsingBuilding, HumanBuilding*);

#undef QUILLON_SHARED

} // namespace Quillon
