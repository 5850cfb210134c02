/*
 * Runs a special building and its stations: Init gathers the stations in Index order, ties each to
 * the building and shows those whose level is above zero. Two events drive it afterwards, one
 * playing an effect and one revealing newly unlocked stations. Dogs ask the building for a waiting
 * place, and the building passes the request on to its stations.
 */
#include "world/SpecialBuildingBase.h"

#include "data/BuildingData.h"
#include "data/SpecialBuildingData.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "world/SpecialEquipmentBase.h"

#include <algorithm>

namespace Quillon {

namespace {
constexpr int kQueuePlaces = 5;
constexpr double kPopInSeconds = 0.2;
} // namespace

void SpecialBuildingBase::Init() {
    if (Platform::GameObject* vfx = gameObject()->FindChild("VFX")) VFX = &vfx->transform();
    _equipments = gameObject()->GetComponentsInChildren<SpecialEquipmentBase>(true);
    // The stable sort keeps child order for stations with the same Index. This order also decides
    // which station is offered first in GetQueueData.
    std::stable_sort(
        _equipments.begin(), _equipments.end(),
        [](const SpecialEquipmentBase* a, const SpecialEquipmentBase* b) { return a->Index < b->Index; });
    RefreshModel();
    if (Platform::GameObject* tip = gameObject()->FindChild("引导关注点")) TipPos = &tip->transform();
}

void SpecialBuildingBase::RefreshModel() {
    for (SpecialEquipmentBase* station : _equipments)
        station->Init(this);
}

void SpecialBuildingBase::ShowEquipment() {
    for (SpecialEquipmentBase* station : _equipments)
        if (station->Data && station->Data->Level() > 0) station->DoUnlock();
}

void SpecialBuildingBase::PlayVFX(int num) {
    if (!VFX) return;
    if (Platform::GameObject* effect = VFX->gameObject()->GetChild(num)) effect->SetActive(true);
}

// Goes through place numbers first and stations second, so lines fill evenly: with stations A and
// B the order is A0, B0, A1, B1. The returned place is already held by `obj`.
QueueData* SpecialBuildingBase::GetQueueData(Platform::GameObject* obj) {
    for (int index = 0; index < kQueuePlaces; ++index)
        for (SpecialEquipmentBase* station : _equipments)
            if (QueueData* place = station->GetQueueData(index, obj)) return place;
    return nullptr;
}

int SpecialBuildingBase::GetQueueNum() const {
    int taken = 0;
    for (const SpecialEquipmentBase* station : _equipments)
        taken += station->GetQueueNum();
    return taken;
}

void SpecialBuildingBase::DoEvent(EventID eventID, const EventParams& param) {
    const std::string payload = ArgToString(param, 0);
    if (eventID == EventID::RefreshBuildingItemUI && payload == EnumName(_id)) PlayVFX(0);
    if (eventID == EventID::UnlockNewSpecialEquipment && _data && payload == _data->ID) ShowEquipment();
}

void SpecialEquipmentBase::Init(SpecialBuildingBase* building) {
    BelongBuilding = building;
    // Station 1 comes free of charge: at level 0 it is levelled up and revealed here, before the
    // line below hides whatever is still locked.
    if (Data && Index == 1 && Data->Level() == 0) {
        Data->DoLevelUp();
        DoUnlock();
    }
    gameObject()->SetActive(Data && Data->Level() > 0);
}

void SpecialEquipmentBase::DoUnlock() {
    // An active station returns at once, so repeated ShowEquipment calls do not replay the pop-in.
    if (gameObject()->activeSelf()) return;
    Platform::Transform& t = transform();
    // Shrunk before it is activated, so it does not appear at full size before the tween starts.
    t.localScale = glm::vec3(0.0f);
    gameObject()->SetActive(true);
    if (auto tween = Platform::DOScale(t, 1.0f, kPopInSeconds))
        tween->SetEase(Platform::Ease::OutBack);
    else
        t.localScale = glm::vec3(1.0f);
}

// The callback is taken by value: the stations that override this keep it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void SpecialEquipmentBase::DoAction(Doggy* /*doggy*/, std::function<void()> /*onComplete*/) {}

QueueData* SpecialEquipmentBase::GetQueueData(int index, Platform::GameObject* obj) {
    if (!Data || Data->Level() <= 0) return nullptr;
    // An empty line ends here for any index, which lets the building probe five places without
    // knowing each line's length.
    if (index < 0 || index >= static_cast<int>(QueueList.size())) return nullptr;
    QueueData* place = QueueList[static_cast<size_t>(index)].get();
    if (!place->IsFree()) return nullptr;
    place->Take(obj);
    return place;
}

} // namespace Quillon
