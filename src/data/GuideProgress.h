#pragma once
// The one answer to "is this tutorial complete?": the stored flag "GuideID" + the tutorial's
// name. Any value other than 0 counts as complete, the same rule by which start-up decides not
// to wipe the store, so the two can never disagree. Without a world the answer is "not complete".
#include "data/DataIDs.h"

#include <string>

namespace Quillon::Platform {
class ISettingsStore;
}

namespace Quillon::GuideProgress {

// "GuideID" + the member name, "GuideID新手引导".
std::string CompleteKey(GuideID id);
bool IsComplete(GuideID id = GuideID::新手引导);
// The same answer read from a store directly (start-up reads it before the managers exist).
bool IsCompleteIn(const Platform::ISettingsStore& store, GuideID id = GuideID::新手引导);
void MarkComplete(GuideID id);

} // namespace Quillon::GuideProgress
