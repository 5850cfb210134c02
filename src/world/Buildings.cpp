/*
 * Holds the behaviour particular to two building types: the front hall hands out queue places
 * across its desks, and the rest area has a build key.
 */
#include "world/Buildings.h"

#include "data/BuildingData.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "world/BuildCountdown.h"
#include "world/EquipmentBase.h"

namespace Quillon {

QueueData* Building_前厅::GetQueueData(Platform::GameObject* obj) {
    if (!Data) return nullptr;
    const int places = Data->QueueNum();
    // Places are the outer loop, so place 0 is tried at each unlocked desk before place 1 at any.
    for (int i = 0; i < places; ++i)
        for (EquipmentBase* desk : Equipments)
            if (desk->IsUnlock)
                if (QueueData* place = desk->GetQueueData(i, obj)) return place;
    return nullptr;
}

// Development shortcut: K builds the rest area (or finishes its construction) at once.
void Building_休息处::Update() {
    Platform::Input* input = game().FindService<Platform::Input>();
    if (!input || !Data || !input->KeyDown("K")) return;
    if (DoBuild(false)) CompleteByDiamond(0);
}

} // namespace Quillon
