#include "data/GuideProgress.h"

#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/store/ISettingsStore.h"

namespace Quillon::GuideProgress {

std::string CompleteKey(GuideID id) {
    return std::string(UserData::GuideID) + std::string(EnumName(id));
}

bool IsComplete(GuideID id) {
    return Progress::GetInt(CompleteKey(id), 0) != 0;
}

bool IsCompleteIn(const Platform::ISettingsStore& store, GuideID id) {
    return store.GetInt(CompleteKey(id), 0) != 0;
}

void MarkComplete(GuideID id) {
    Progress::SetInt(CompleteKey(id), 1);
}

} // namespace Quillon::GuideProgress
