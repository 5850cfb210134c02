/*
 * Keeps one upgrade item's progress in Progress rather than in the object, and prices its next
 * level. The item level is stored under a key made from ID, the queue and desk counts under
 * BuildingID. DoLevelUp neither charges CurPrice nor tests IsMaxLevel, so both are left to its
 * caller.
 */
#include "data/BuildingItemData.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/FormulaMath.h"
#include "data/Progress.h"
#include "data/UserData.h"

namespace Quillon {

int BuildingItemData::Level() const {
    return Progress::GetInt(levelKey_.For(ID));
}
void BuildingItemData::SetLevel(int level) {
    Progress::SetInt(levelKey_.For(ID), level);
}

int32_t BuildingItemData::CurPrice() const {
    const int level = Level();
    // With Price {100, 200, 400}, level 1 gives index 1 (200); level 3 is the maximum and falls
    // back to index 2 (400), which a 25 percent cut turns into 300.
    const int index = IsMaxLevel() ? level - 1 : level;
    // An empty Price at level 0 counts as maximum and makes index -1, so this test must precede
    // the cast to size_t.
    if (!HasEntry(Price, index, kTypeName, ID, "Price")) return 0;
    DataManager* tables = GameEntry::Data();
    const BuildingData* building = tables ? tables->GetBuildingData(BuildingID) : nullptr;
    const int priceCut = building ? building->PriceBuffByStudy() : 0;
    const float price = static_cast<float>(Price[static_cast<size_t>(index)]) *
                        (1.0f - static_cast<float>(priceCut) / 100.0f);
    return TruncToInt32(price);
}

int BuildingItemData::QueueNum() const {
    return Progress::GetInt(UserData::QueueNum + BuildingID);
}
void BuildingItemData::SetQueueNum(int value) {
    Progress::SetInt(UserData::QueueNum + BuildingID, value);
}
int BuildingItemData::PassNum() const {
    return Progress::GetInt(UserData::PassNum + BuildingID);
}
void BuildingItemData::SetPassNum(int value) {
    Progress::SetInt(UserData::PassNum + BuildingID, value);
}

void BuildingItemData::DoLevelUp(const std::function<void()>& back) {
    // Stored before the events go out, so a handler reading Level gets the new value.
    SetLevel(Level() + 1);
    switch (Type) {
    case 6:
        SetPassNum(PassNum() + Value);
        Progress::Send(EventID::RefreshBuildingUI);
        // A desk place comes with its desk: the next front desk opens.
        Progress::Send(EventID::UnlockNewEquipment, {EventArg(BuildingID)});
        break;
    case 5:
        SetQueueNum(QueueNum() + Value);
        break;
    case 3:
        Progress::Send(EventID::UnlockNewEquipment, {EventArg(BuildingID)});
        break;
    default:
        break;
    }
    Progress::PlaySound("TX_Sn_upgradeS");
    Progress::Send(EventID::RefreshBuildingItemUI, {EventArg(BuildingID)});
    if (back) back();
}

} // namespace Quillon
