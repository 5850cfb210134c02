#include "data/Dependy.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"

namespace Quillon {

namespace {
// A building's level for the prerequisite test. The map forwards its buildings' levels to the
// same stored value the record reads, so the record is asked directly.
int BuildingLevel(const std::string& buildingID) {
    DataManager* data = GameEntry::Data();
    const BuildingData* building = data ? data->GetBuildingData(buildingID) : nullptr;
    return building ? building->Level() : 0;
}
} // namespace

bool DependyData::IsAchieved() const {
    if (Type == 0 || ID == "null") return true;
    DataManager* data = GameEntry::Data();
    switch (Type) {
    case 1: {
        const StudyItemData* study = data ? data->GetStudyItemData(ID) : nullptr;
        return study && study->IsStudied();
    }
    case 2:
        return BuildingLevel(ID) > 0;
    case 3:
        return BuildingLevel(ID) >= Target;
    case 4:
        return data && data->MapLevel() >= Target;
    default:
        return false;
    }
}

bool Dependy::IsAchieved() const {
    return FirstNotAchieved() == nullptr;
}

const DependyData* Dependy::FirstNotAchieved() const {
    for (const DependyData& condition : dependyDatas)
        if (!condition.IsAchieved()) return &condition;
    return nullptr;
}

} // namespace Quillon
