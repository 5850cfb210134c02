#pragma once
// The game's thin layer over the platform audio: one looping music track, one-shot sounds by
// clip name, and the two on/off switches of the settings panel.
#include "core/ManagerSingleton.h"
#include "platform/audio/IAudioService.h"

#include <functional>
#include <string>

namespace Quillon {

class AudioManager : public ManagerSingleton<AudioManager> {
public:
    static constexpr const char* kSingletonName = "AudioManager";

    void OnSingletonInit() override;

    float BGMVolume() const;
    void SetBGMVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);
    // Toggles: 1 becomes 0, anything else becomes 1.
    void SetBGMVolume();
    void SetSoundVolume();

    void PlayMusic(const std::string& musicName, bool loop = true, std::function<void()> onBeganCallback = {},
                   std::function<void()> onEndCallback = {});
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    // Plays whatever the sound volume; returns the player handle (also given to the callback).
    Platform::SoundHandle PlaySound(const std::string& soundName, bool loop = false,
                                    const std::function<void(Platform::SoundHandle)>& callBack = {});
    void StopAllSound();
    void StopSound(Platform::SoundHandle audioPlayer);

    // The world's audio service (a null one is installed when none was set).
    Platform::IAudioService& Service() const;
};

} // namespace Quillon
