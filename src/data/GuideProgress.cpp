#include "data/GuideProgress.h"

#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/Game.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SettingValue.h"

namespace Quillon::GuideProgress {

std::string CompleteKey(GuideID id) {
    return std::string(UserData::GuideID) + std::string(EnumName(id));
}

// Read from the store itself, by the start-up rule: a flag stored as a number of any kind, or as
// a text holding one, counts when it is not 0.
bool IsComplete(GuideID id) {
    const Platform::Game* game = Platform::Game::Current();
    const Platform::ISettingsStore* store = game ? game->FindService<Platform::ISettingsStore>() : nullptr;
    return store && IsCompleteIn(*store, id);
}

bool IsCompleteIn(const Platform::ISettingsStore& store, GuideID id) {
    const Platform::SettingValue* flag = store.Find(CompleteKey(id));
    const std::optional<int32_t> value = flag ? Platform::AsInt(*flag) : std::nullopt;
    return value && *value != 0;
}

void MarkComplete(GuideID id) {
    Progress::SetInt(CompleteKey(id), 1);
}

} // namespace Quillon::GuideProgress
