#include "platform/audio/IAudioService.h"

#include <algorithm>

namespace Quillon::Platform {

void NullAudioService::PlayMusic(const std::string& clip, bool /*loop*/, std::function<void()> onBegan,
                                 std::function<void()> /*onEnd*/) {
    music_ = clip;
    musicPaused_ = false;
    if (onBegan) onBegan();
}

SoundHandle NullAudioService::PlaySound(const std::string& clip, bool loop) {
    played_.push_back(clip);
    const SoundHandle handle = next_++;
    active_.push_back({handle, clip, loop});
    return handle;
}

void NullAudioService::StopSound(SoundHandle handle) {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [&](const ActiveSound& a) { return a.handle == handle; });
    if (it == active_.end()) return;
    stopped_.push_back(it->clip);
    active_.erase(it);
}

void NullAudioService::StopAllSound() {
    for (const ActiveSound& a : active_)
        stopped_.push_back(a.clip);
    active_.clear();
}

bool NullAudioService::SoundPlaying(SoundHandle handle) const {
    return std::any_of(active_.begin(), active_.end(),
                       [&](const ActiveSound& a) { return a.handle == handle; });
}

void NullAudioService::FinishOneShotSounds() {
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const ActiveSound& a) { return !a.loop; }),
        active_.end());
}

} // namespace Quillon::Platform
