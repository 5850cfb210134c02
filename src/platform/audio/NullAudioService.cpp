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
    if (loop) loopingSounds_.push_back(handle);
    return handle;
}

void NullAudioService::StopSound(SoundHandle handle) {
    loopingSounds_.erase(std::remove(loopingSounds_.begin(), loopingSounds_.end(), handle), loopingSounds_.end());
}

} // namespace Quillon::Platform
