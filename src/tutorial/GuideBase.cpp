/*
 * Binds the guide steps' settings to their field names in the tree asset and matches event
 * payloads to a step.
 */
#include "tutorial/GuideBase.h"

#include "platform/bt/FieldBinder.h"

namespace Quillon {

void GuideBase::DeclareFields(Platform::FieldBinder& fields) {
    fields.Value("Auto", Auto);
    fields.Value("Event", Event);
    fields.Value("EventIndex", EventIndex);
    fields.Value("IsComplete", IsComplete);
    fields.Value("NoTimeScale", NoTimeScale);
}

bool GuideBase::Completes(const EventParams& param) const {
    if (!Event) return true;
    // With EventIndex 3, a payload starting with 3 completes the step; 4 or an empty payload does
    // not.
    return !param.empty() && ArgToInt(param, 0, -1) == EventIndex;
}

} // namespace Quillon
