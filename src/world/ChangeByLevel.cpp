/*
 * Switches a building's model group by hiding every child first and then showing the one for the
 * level, so it can run again after each level change.
 */
#include "world/ChangeByLevel.h"

#include "data/BuildingData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "world/BuildingBase.h"

namespace Quillon {

void ChangeByLevel::Init(BuildingBase* building) {
    const int level = building && building->Data ? building->Data->Level() : 0;
    if (level <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    for (Platform::GameObject* child : gameObject()->children())
        child->SetActive(false);
    // Level 3 shows child 2; a level without a child leaves the group active with nothing shown,
    // and is logged.
    if (Platform::GameObject* shown = gameObject()->GetChild(level - 1))
        shown->SetActive(true);
    else
        Platform::Log::Error("模型组 " + gameObject()->Path() + " 没有等级 " + std::to_string(level) +
                             " 的模型");
}

} // namespace Quillon
