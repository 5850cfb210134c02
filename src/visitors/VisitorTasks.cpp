/*
 * Fills the behaviour-tree runtime's two registries, one for shared variable types and one for
 * task types, in a single guarded pass. It has to run before a tree that uses these names is
 * loaded. A new shared type or task class needs its own line here to be found by name.
 */
#include "visitors/VisitorTasks.h"

#include "platform/bt/TaskTypes.h"
#include "visitors/ActionTasks.h"
#include "visitors/DecisionTasks.h"

#include <mutex>

namespace Quillon {

void RegisterVisitorTasks() {
    static std::once_flag once;
    // Callers on several threads are fine: one runs the block and the others wait for it, so the
    // registration is complete for whoever returns from here.
    std::call_once(once, [] {
        using namespace Platform;
        // No name is passed for the shared types, since each class carries its own kTypeName, made
        // from the class name by the macro that declares it.
        SharedVariableTypes::Register<SharedDoggy>();
        SharedVariableTypes::Register<SharedBuilding>();
        SharedVariableTypes::Register<SharedAllBuilding>();
        SharedVariableTypes::Register<SharedEquipment>();
        SharedVariableTypes::Register<SharedQueueData>();
        SharedVariableTypes::Register<SharedAI>();
        SharedVariableTypes::Register<SharedSpecialBuilding>();
        SharedVariableTypes::Register<SharedAllSpecialBuilding>();
        SharedVariableTypes::Register<SharedSpecialEquipment>();
        SharedVariableTypes::Register<ShareUsingBuilding>();
        // The tasks carry their name as a string, which must match the spelling in the tree asset
        // exactly. Renaming a class does not change it, so the string can stay when the code moves
        // on.
        TaskTypes::Register<InitDoggyData>("InitDoggyData");
        TaskTypes::Register<SetDoggyData>("SetDoggyData");
        TaskTypes::Register<CheckHasSpecialEquipment>("CheckHasSpecialEquipment");
        TaskTypes::Register<InitInSideData>("InitInSideData");
        TaskTypes::Register<CheckHasBuilding>("CheckHasBuilding");
        TaskTypes::Register<CheckAmusementPark>("CheckAmusementPark");
        TaskTypes::Register<CheckHasEquipment>("CheckHasEquipment");
        TaskTypes::Register<CheckHasQueueData>("CheckHasQueueData");
        TaskTypes::Register<CheckLoopTimes>("CheckLoopTimes");
        TaskTypes::Register<CheckUsingBuildingCount>("CheckUsingBuildingCount");
        TaskTypes::Register<ReturnSuccess>("ReturnSuccess");
        TaskTypes::Register<ReturnFailure>("ReturnFailure");
        TaskTypes::Register<Seek>("Seek");
        TaskTypes::Register<Go2CheckPos>("Go2CheckPos");
        TaskTypes::Register<Go2Equipment>("Go2Equipment");
        TaskTypes::Register<Go2SpecialEquipment>("Go2SpecialEquipment");
        TaskTypes::Register<DoQueueAction>("DoQueueAction");
        TaskTypes::Register<DoInSideQueueAction>("DoInSideQueueAction");
        TaskTypes::Register<DoSpecialEquipmentAction>("DoSpecialEquipmentAction");
        TaskTypes::Register<DoEquipmentAction>("DoEquipmentAction");
        TaskTypes::Register<DoAngry>("DoAngry");
        TaskTypes::Register<PlayAnim>("PlayAnim");
        TaskTypes::Register<ExitMap>("ExitMap");
    });
}

} // namespace Quillon
