/*
 * Sets the game speed, sends the camera after a target or to a building, and holds the tree until
 * an end condition is met. OnStart resolves the objects, OnUpdate asks either the event flag or
 * Arrived(), and Finish() then stops the follow and restores normal speed. Event decides which of
 * the two conditions counts.
 */
#include "tutorial/steps/Guide_CameraALong.h"

#include "camera/CameraManager.h"
#include "core/GameEntry.h"
#include "platform/bt/FieldBinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tutorial/steps/StepSupport.h"
#include "world/MapManager.h"
#include "world/PointManager.h"
#include "world/PointNode.h"

#include <glm/geometric.hpp>

namespace Quillon {

void Guide_CameraALong::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("PointName", PointName);
    fields.Value("TargetName", TargetName);
    fields.Value("TimeScale", TimeScale);
    fields.Value("NeedSomething", NeedSomething);
}

void Guide_CameraALong::OnStart() {
    GuideBase::OnStart();
    IsComplete = false;
    GuideStep::SetTimeScale(static_cast<float>(TimeScale));
    CameraManager* camera = GameEntry::Camera();
    if (NeedSomething) {
        // Replaces the TimeScale applied above, so the configured value has no lasting effect in
        // this mode.
        GuideStep::SetTimeScale(4.0f);
        if (camera)
            camera->Move2Building(BuildingID::绕桩, CameraMoveType::JustMove,
                                  [] { GuideStep::BlockCamera(); });
        return;
    }
    if (TargetName.empty()) return;
    MapManager* map = GameEntry::Map();
    Platform::GameObject* target = map ? map->gameObject()->FindDescendant(TargetName, false) : nullptr;
    Target.Reset(target);
    if (!target) {
        Platform::Log::Warning("No Found Target");
        return;
    }
    Platform::Log::Info("使用UI的名字为：" + TargetName);
    if (camera) camera->GuideAlongWithJeep(target);
    // The end point matters only to the distance test, so it is not looked up when an event ends
    // the step.
    if (!Event) {
        PointManager* points = GameEntry::Point();
        PointNode* node = points ? points->FindNode(PointName) : nullptr;
        Pos.Reset(node ? node->gameObject() : nullptr);
    }
}

void Guide_CameraALong::DoEvent(EventID eventID, const EventParams& param) {
    // Without Event the flag stays down, as OnUpdate then goes by distance.
    if (eventID == EventID::FinishOneGuide && Event && Completes(param)) IsComplete = true;
}

bool Guide_CameraALong::Arrived() const {
    const Platform::GameObject* target = Target.Get();
    const Platform::GameObject* pos = Pos.Get();
    // Without both ends there is nothing to wait for.
    if (!target || !pos) return true;
    // The limit is exclusive: a gap of 1.1 counts as arrived, a gap of 1.3 does not.
    return glm::distance(target->transform().position(), pos->transform().position()) < kArriveDistance;
}

Platform::TaskStatus Guide_CameraALong::OnUpdate() {
    GuideStep::BlockCamera();
    const bool done = Event ? IsComplete : Arrived();
    if (!done) return Platform::TaskStatus::Running;
    Finish();
    return Platform::TaskStatus::Success;
}

// Sets the speed to 1 outright instead of restoring a remembered value, whichever speed OnStart
// chose.
void Guide_CameraALong::Finish() {
    if (CameraManager* camera = GameEntry::Camera()) camera->StopGuideAlong();
    GuideStep::SetTimeScale(1.0f);
}

} // namespace Quillon
