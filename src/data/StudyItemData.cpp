#include "data/StudyItemData.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/FormulaMath.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "data/WallTimer.h"

#include <algorithm>

namespace Quillon {

bool StudyItemData::IsStudied() const {
    return Progress::GetBool(UserData::Studied + ID);
}
void StudyItemData::SetIsStudied(bool value) {
    Progress::SetBool(UserData::Studied + ID, value);
}
bool StudyItemData::InBuilding() const {
    return Progress::GetBool(UserData::InBuilding + ID);
}
void StudyItemData::SetInBuilding(bool value) {
    Progress::SetBool(UserData::InBuilding + ID, value);
}
double StudyItemData::BuildDate() const {
    return WallTimer::StartDate(UserData::BuildDate + ID);
}
void StudyItemData::SetBuildDate(double oleDate) {
    Progress::SetDouble(UserData::BuildDate + ID, oleDate);
}

// The staff of the first listed building shortens the research; an item that lists no building
// has no reduction.
int StudyItemData::StaffTimeReduction() const {
    if (!HasEntry(BuildingID, 0, kTypeName, ID, "BuildingID")) return 0;
    DataManager* tables = GameEntry::Data();
    const BuildingData* building = tables ? tables->GetBuildingData(BuildingID.front()) : nullptr;
    return building ? building->BuildTimeByStaff() : 0;
}

float StudyItemData::ReducedTime() const {
    return (1.0f - static_cast<float>(StaffTimeReduction()) / 100.0f) * static_cast<float>(BuildTime);
}

int32_t StudyItemData::StudyTime() const {
    return TruncToInt32(ReducedTime());
}

int32_t StudyItemData::RemainingTime() const {
    // The reduced time is a single-precision product; the elapsed time and the extra second are
    // added in double before the truncation. The extra second never lifts what is left above
    // the research's own length (a research just started shows its length, not one more).
    const double reduced = static_cast<double>(ReducedTime());
    const double left = WallTimer::LeftOf(reduced, UserData::BuildDate + ID) + 1.0;
    return TruncToInt32(std::min(left, reduced));
}

bool StudyItemData::EnoughMoney() const {
    DataManager* tables = GameEntry::Data();
    return tables && tables->Money() >= static_cast<double>(Price);
}

void StudyItemData::AddBonusToBuildings(bool priceCut) const {
    DataManager* tables = GameEntry::Data();
    if (!tables) return;
    for (const std::string& buildingID : BuildingID) {
        BuildingData* building = tables->GetBuildingData(buildingID);
        if (!building) continue;
        if (priceCut)
            building->SetPriceBuffByStudy(building->PriceBuffByStudy() + Value);
        else
            building->SetRevenueBuffByStudy(building->RevenueBuffByStudy() + Value);
    }
}

void StudyItemData::DoStudy() {
    if (IsStudied()) return;
    SetIsStudied(true);
    SetInBuilding(false);
    Progress::Send(EventID::RefreshStudyBuildItemUI);
    if (StudyType == 3) AddBonusToBuildings(true);
    if (StudyType == 4) AddBonusToBuildings(false);
    Progress::PlaySound("TX_Sn_research");
    AdTimes = 0;
    Diamond_reduce = 0;
}

} // namespace Quillon
