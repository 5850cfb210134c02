/*
 * Plays nothing and keeps lists in place of a mixer. A played sound gets a handle and an entry in
 * the active list; it counts as playing until it is stopped, finished by the caller or, for a
 * one-shot, pushed out by newer ones.
 */
#include "platform/audio/IAudioService.h"

#include <algorithm>

namespace Quillon::Platform {

void NullAudioService::PlayMusic(const std::string& clip, bool /*loop*/, std::function<void()> onBegan,
                                 std::function<void()> /*onEnd*/) {
    music_ = clip;
    musicPaused_ = false;
    if (onBegan) onBegan();
}

void NullAudioService::RecentNames::Add(const std::string& name) {
    // At 512 names the oldest 257 are erased, leaving 255, and the push below makes 256. A trim
    // therefore comes only once per 256 further names.
    if (names_.size() >= 2 * kRecentKept) names_.erase(names_.begin(), names_.end() - (kRecentKept - 1));
    names_.push_back(name);
}

uint64_t NullAudioService::PlayCount(const std::string& clip) const {
    auto it = playCounts_.find(clip);
    return it == playCounts_.end() ? 0 : it->second;
}

void NullAudioService::EndOldestOneShotWhenFull() {
    const auto oneShots =
        std::count_if(active_.begin(), active_.end(), [](const ActiveSound& a) { return !a.loop; });
    if (static_cast<std::size_t>(oneShots) < kMaxOneShots) return;
    // Sounds are appended as they start, so the first one-shot found is the oldest. Looping sounds
    // are passed over, and the ended clip is not recorded as stopped.
    active_.erase(std::find_if(active_.begin(), active_.end(), [](const ActiveSound& a) { return !a.loop; }));
}

SoundHandle NullAudioService::PlaySound(const std::string& clip, bool loop) {
    played_.Add(clip);
    ++playCounts_[clip];
    if (!loop) EndOldestOneShotWhenFull();
    const SoundHandle handle = next_++;
    active_.push_back({handle, clip, loop});
    return handle;
}

void NullAudioService::StopSound(SoundHandle handle) {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [&](const ActiveSound& a) { return a.handle == handle; });
    if (it == active_.end()) return;
    stopped_.Add(it->clip);
    active_.erase(it);
}

void NullAudioService::StopAllSound() {
    for (const ActiveSound& a : active_)
        stopped_.Add(a.clip);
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
