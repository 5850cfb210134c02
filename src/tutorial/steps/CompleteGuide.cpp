/*
 * Ends a tutorial from OnUpdate by recording progress, telling the guide manager and sending
 * events. CompleteGuide may first hold at Running until DoEvent raises IsComplete;
 * JustCompleteGuide marks its ID and succeeds on its first update.
 */
#include "tutorial/steps/CompleteGuide.h"

#include "core/GameEntry.h"
#include "data/GuideProgress.h"
#include "data/Progress.h"
#include "platform/bt/FieldBinder.h"
#include "tutorial/GuideManager.h"

namespace Quillon {

namespace {
constexpr const char* kAllStepsDoneKey = "BoolCompleteAllXinShou";

void DeclareGuideID(Platform::FieldBinder& fields, GuideID& id) {
    fields.Enum<GuideID>("GuideID", id, [](std::string_view name) { return EnumFromName<GuideID>(name); });
}
} // namespace

void CompleteGuide::DeclareFields(Platform::FieldBinder& fields) {
    DeclareGuideID(fields, GuideID);
    fields.Value("CompleteByEvent", CompleteByEvent);
}

void CompleteGuide::OnStart() {
    Action_Ex::OnStart();
    IsComplete = false;
}

void CompleteGuide::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::FinishOneGuide) IsComplete = true;
}

Platform::TaskStatus CompleteGuide::OnUpdate() {
    // Written ahead of the wait below, so the value is already 1 while the step is still Running.
    Progress::SetInt(kAllStepsDoneKey, 1);
    if (CompleteByEvent && !IsComplete) return Platform::TaskStatus::Running;
    GuideManager* guide = GameEntry::Guide();
    // Other IDs are not marked here; for them this step relies on the manager call alone.
    if (GuideID == GuideID::新手引导) GuideProgress::MarkComplete(GuideID);
    if (guide) guide->CompleteGuide(GuideID);
    Progress::Send(EventID::RefreshDataUI);
    if (!CompleteByEvent) Progress::Send(EventID::FinishAllGuide);
    // Comes last, so the manager checks again after the completion has been reported and
    // announced.
    if (guide) guide->CheckGuide();
    return Platform::TaskStatus::Success;
}

void JustCompleteGuide::DeclareFields(Platform::FieldBinder& fields) {
    DeclareGuideID(fields, GuideID);
}

Platform::TaskStatus JustCompleteGuide::OnUpdate() {
    GuideProgress::MarkComplete(GuideID);
    return Platform::TaskStatus::Success;
}

} // namespace Quillon
