/*
 * Plays one sound at a time through the game's audio service, which is looked up on each call, and
 * keeps the returned handle so later calls can stop or query it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/engine/Game.h"

namespace Quillon::Platform {

IAudioService* AudioSource::Service() const {
    return game().FindService<IAudioService>();
}

void AudioSource::Play() {
    // Resets the handle to 0 first, so the source ends silent when the service or clip is missing.
    Stop();
    IAudioService* service = Service();
    if (!service || clip.empty()) return;
    handle_ = service->PlaySound(clip, loop);
    playingClip_ = clip;
}

void AudioSource::Play(const std::string& clipName) {
    clip = clipName;
    Play();
}

void AudioSource::Stop() {
    if (handle_ == 0) return;
    if (IAudioService* service = Service()) service->StopSound(handle_);
    handle_ = 0;
}

bool AudioSource::isPlaying() const {
    if (handle_ == 0) return false;
    const IAudioService* service = Service();
    return service && service->SoundPlaying(handle_);
}

} // namespace Quillon::Platform
