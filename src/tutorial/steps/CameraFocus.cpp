/*
 * Starts one of two camera flights when the step begins, then only polls a flag. Both flights
 * share the arrival callback that raises IsFinish, and DoEvent can raise the same flag. OnUpdate
 * turns it into Running or Success, so nothing here measures where the camera is.
 */
#include "tutorial/steps/CameraFocus.h"

#include "camera/CameraManager.h"
#include "core/GameEntry.h"
#include "platform/bt/FieldBinder.h"
#include "tutorial/GuideManager.h"
#include "tutorial/steps/StepSupport.h"
#include "ui/kit/PanelFlow.h"
#include "ui/treasury/Page_Treasury.h"
#include "world/MapManager.h"

namespace Quillon {

void CameraFocus::DeclareFields(Platform::FieldBinder& fields) {
    fields.Enum<Quillon::BuildingID>("BuildingID", BuildingID, [](std::string_view name) {
        return EnumFromName<Quillon::BuildingID>(name);
    });
    fields.Value("JustMove", JustMove);
    fields.Value("Speed", Speed);
}

void CameraFocus::OnStart() {
    Action_Ex::OnStart();
    IsFinish = false;
    MapManager* map = GameEntry::Map();
    Building = map ? map->GetBuilding(BuildingID) : nullptr;
    GuideManager::LetBuild(Building); // "tap the empty lot": its hint may show now
    // The flight can outlast this step, so the callback checks a weak handle to alive_ before it
    // touches any member.
    const std::weak_ptr<bool> alive = alive_;
    auto arrived = [this, alive] {
        if (!alive.lock()) return;
        IsFinish = true;
        if (JustMove) GuideStep::BlockCamera();
    };
    const std::string id(EnumName(BuildingID));
    if (JustMove) {
        CameraManager* camera = GameEntry::Camera();
        // With no camera no flight would report back, so the callback runs at once and the next
        // update succeeds.
        if (!camera) return arrived();
        _cameraMoveGuid = camera->Move2Building(BuildingID, CameraMoveType::JustMove, arrived);
        return;
    }
    _cameraMoveGuid = PanelFlow::FlyAndOpen(id, CameraMoveType::LevelUp, Page_Treasury::Name, arrived);
}

void CameraFocus::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::FinishOneGuide) IsFinish = true;
}

Platform::TaskStatus CameraFocus::OnUpdate() {
    return IsFinish ? Platform::TaskStatus::Success : Platform::TaskStatus::Running;
}

} // namespace Quillon
