/*
 * Measures a goal's progress live from its target's current level and stores only whether the
 * reward was taken.
 */
#include "data/TaskData.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"

namespace Quillon {

int TaskData::CurCount() const {
    DataManager* tables = GameEntry::Data();
    if (!tables) return 0;
    if (Type == 1 || Type == 2) {
        const BuildingData* building = tables->GetBuildingData(TargetID);
        return building ? building->Level() : 0;
    }
    if (Type == 3) {
        const BuildingItemData* item = tables->GetBuildingItemData(TargetID);
        return item ? item->Level() : 0;
    }
    // An unknown type or a missing target counts 0, so such a task is ready only when NeedCount is
    // 0 or less.
    return 0;
}

bool TaskData::IsCompleted() const {
    return Progress::GetBool(UserData::TaskID + ID);
}

void TaskData::OnTaskComplete() {
    Progress::SetBool(UserData::TaskID + ID, true);
    Progress::Send(EventID::RefreshTaskUI);
}

} // namespace Quillon
