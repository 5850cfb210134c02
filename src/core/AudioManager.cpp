/*
 * Forwards music and sound calls to the audio service of the component's game and keeps no audio
 * state of its own. Each call goes through Service(), which looks the service up afresh and
 * installs a NullAudioService when there is none, so callers need no null checks.
 */
#include "core/AudioManager.h"

namespace Quillon {

Platform::IAudioService& AudioManager::Service() const {
    Platform::Game& world = game();
    if (auto* service = world.FindService<Platform::IAudioService>()) return *service;
    world.SetService<Platform::IAudioService>(std::make_shared<Platform::NullAudioService>());
    return *world.FindService<Platform::IAudioService>();
}

void AudioManager::OnSingletonInit() {
    // Called for its side effect: the game has an audio service from here on.
    Service();
}

float AudioManager::BGMVolume() const {
    return Service().MusicVolume();
}
void AudioManager::SetBGMVolume(float volume) {
    Service().SetMusicVolume(volume);
}
float AudioManager::SoundVolume() const {
    return Service().SoundVolume();
}
void AudioManager::SetSoundVolume(float volume) {
    Service().SetSoundVolume(volume);
}
void AudioManager::SetBGMVolume() {
    // No earlier level is kept: 0.4 goes to 1, then to 0, then back to 1.
    SetBGMVolume(BGMVolume() == 1.0f ? 0.0f : 1.0f);
}
void AudioManager::SetSoundVolume() {
    SetSoundVolume(SoundVolume() == 1.0f ? 0.0f : 1.0f);
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop, std::function<void()> onBeganCallback,
                             std::function<void()> onEndCallback) {
    Service().PlayMusic(musicName, loop, std::move(onBeganCallback), std::move(onEndCallback));
}

void AudioManager::StopMusic() {
    Service().StopMusic();
}
void AudioManager::PauseMusic() {
    Service().PauseMusic();
}
void AudioManager::ResumeMusic() {
    Service().ResumeMusic();
}

Platform::SoundHandle AudioManager::PlaySound(const std::string& soundName, bool loop,
                                              const std::function<void(Platform::SoundHandle)>& callBack) {
    const Platform::SoundHandle handle = Service().PlaySound(soundName, loop);
    // Runs before PlaySound returns, so the callback can't rely on the caller having stored the
    // handle.
    if (callBack) callBack(handle);
    return handle;
}

void AudioManager::StopAllSound() {
    Service().StopAllSound();
}
void AudioManager::StopSound(Platform::SoundHandle audioPlayer) {
    Service().StopSound(audioPlayer);
}

} // namespace Quillon
