/*
 * Runs a single station of a building, from setting it up to serving a dog. Init ties the station
 * to its building's record, finds its way points, restores the stored unlock flag and picks the
 * visible model; DoUnlock later sets and stores that flag. Service goes through RunActivity, which
 * looks a name up in one table shared by all stations, so an activity has to be registered with
 * SetActivity before a dog is served with it.
 */
#include "world/EquipmentBase.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/StaffData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "world/BuildingBase.h"
#include "world/PointManager.h"

#include <algorithm>
#include <map>

namespace Quillon {

namespace {
constexpr int kQueuePlaces = 5;
constexpr double kPopInSeconds = 0.2;

// Built on first use, so SetActivity also works when called during another file's static
// initialisation.
std::map<std::string, EquipmentBase::Activity>& ActivityTable() {
    static std::map<std::string, EquipmentBase::Activity> table;
    return table;
}

bool HasOwnLine(BuildingID id) {
    return id == BuildingID::前厅 || id == BuildingID::绕桩;
}
} // namespace

void EquipmentBase::SetActivity(const std::string& name, Activity activity) {
    ActivityTable()[name] = std::move(activity);
}

const EquipmentBase::Activity* EquipmentBase::FindActivity(const std::string& name) {
    auto it = ActivityTable().find(name);
    return it == ActivityTable().end() ? nullptr : &it->second;
}

std::string EquipmentBase::UnlockKey() const {
    return (Data ? Data->ID : std::string()) + std::to_string(Index);
}

// With MaxFBX 4, staff level 3 gives model 2 and level 9 gives min(8, 4) = 4.
int EquipmentBase::ModelIndexForStaffLevel(int staffLevel) const {
    return staffLevel >= 1 ? std::min(staffLevel - 1, MaxFBX) : 0;
}

void EquipmentBase::Init(BuildingBase* building) {
    BelongBuilding = building;
    Data = building ? building->Data : nullptr;
    // Without a record nothing below runs and _init stays false, so a later Init still counts as
    // the first.
    if (!Data) return;
    const std::string id = Data->ID;
    ActionPos =
        GameEntry::Point() ? GameEntry::Point()->FindNode(id + "交互点" + std::to_string(Index)) : nullptr;

    if (HasOwnLine(building->ID)) {
        // Places are added on the first run only; a repeated Init would otherwise append a second
        // set numbered 1 to 5 to the same line.
        if (!_init) {
            for (int n = 1; n <= kQueuePlaces; ++n) {
                PointNode* point =
                    GameEntry::Point()->FindNode(id + std::to_string(Index) + "排队点" + std::to_string(n));
                QueueList.push_back(std::make_unique<QueueData>(point, n, this, &QueueList));
            }
        }
        // The very first front desk opens with the game.
        if (building->ID == BuildingID::前厅 && Index == 1 && Data->Level() == 0) DoUnlock();
    }

    if (Data->Level() > 0) {
        // With nothing stored, station 1 counts as unlocked and the others keep their current
        // IsUnlock.
        SetUnlocked(Progress::GetBool(UnlockKey(), Index == 1 ? true : IsUnlock));
        gameObject()->SetActive(IsUnlock);
        if (!_init)
            for (int i = 0; i <= MaxFBX && i < gameObject()->childCount(); ++i)
                gameObject()->GetChild(i)->SetActive(false);
        ShowStaffModel();
    } else {
        gameObject()->SetActive(false);
    }
    _init = true;
}

void EquipmentBase::ShowStaffModel() {
    const int level = BelongBuilding && BelongBuilding->StaffData ? BelongBuilding->StaffData->Level() : 0;
    const int shown = ModelIndexForStaffLevel(level);
    // Children beyond MaxFBX are not treated as models and keep their state.
    for (int i = 0; i <= MaxFBX && i < gameObject()->childCount(); ++i)
        gameObject()->GetChild(i)->SetActive(i == shown);
}

void EquipmentBase::SetUnlocked(bool unlocked) {
    // An Init that restores the value already held stops here and causes no recount.
    if (IsUnlock == unlocked) return;
    IsUnlock = unlocked;
    DataManager::NoteStationsChanged();
}

void EquipmentBase::DoUnlock() {
    SetUnlocked(true);
    Platform::Transform& t = transform();
    // A scale tween still running on this transform would fight the reset to zero below.
    Platform::DOKill(t);
    t.localScale = glm::vec3(0.0f);
    gameObject()->SetActive(true);
    if (auto tween = Platform::DOScale(t, 1.0f, kPopInSeconds))
        tween->SetEase(Platform::Ease::OutBack);
    else
        t.localScale = glm::vec3(1.0f);
    Progress::SetBool(UnlockKey(), true);
}

// The callback is taken by value: the stations that override this keep it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void EquipmentBase::DoAction(Platform::Component* ai, std::function<void(bool)> /*onComplete*/) {
    if (!ai) return;
    Platform::Transform& t = ai->transform();
    // The offset is added to the current position, so a second call moves the agent once more.
    t.SetPosition(t.position() + Offset);
    t.SetLocalEulerAngles(EulerAngle);
}

// The callback is taken by value: the stations that override this keep it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void EquipmentBase::DoAction(Doggy* /*doggy*/, std::function<void()> onComplete) {
    Platform::Log::Info("交互设备");
    if (onComplete) onComplete();
}

void EquipmentBase::RunActivity(const std::string& name, Doggy* doggy, std::function<void()> onComplete) {
    if (const Activity* activity = FindActivity(name)) {
        (*activity)(doggy, this, std::move(onComplete));
        return;
    }
    // Completing here keeps a caller that waits for onComplete from waiting forever.
    Platform::Log::Warning("没有狗狗行为 " + name + ", 直接完成");
    if (onComplete) onComplete();
}

QueueData* EquipmentBase::GetQueueData(int index, Platform::GameObject* obj) {
    // Stations that were given no places have an empty line, so every index yields null for them.
    if (!IsUnlock || index < 0 || index >= static_cast<int>(QueueList.size())) return nullptr;
    QueueData* place = QueueList[static_cast<size_t>(index)].get();
    if (!place->IsFree()) return nullptr;
    place->Take(obj);
    return place;
}

glm::vec3 EquipmentBase::VFXPos() {
    // Searched again on each call until the child is found, then kept; until then the station's
    // own position stands in.
    if (!VFX)
        if (Platform::GameObject* child = gameObject()->FindChild("VFX")) VFX = &child->transform();
    return VFX ? VFX->position() : transform().position();
}

} // namespace Quillon
