#pragma once
// The platform's audio: one music track and any number of one-shot sounds addressed by clip
// name, with a music volume and a sound volume. The window build plays through SDL_mixer; the
// headless build uses NullAudioService, which plays nothing and records what it was asked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillon::Platform {

using SoundHandle = uint64_t; // 0 is no sound

class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;

    virtual void PlayMusic(const std::string& clip, bool loop, std::function<void()> onBegan,
                           std::function<void()> onEnd) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual bool MusicPlaying() const = 0;

    virtual SoundHandle PlaySound(const std::string& clip, bool loop) = 0;
    virtual void StopSound(SoundHandle handle) = 0;
    virtual void StopAllSound() = 0;
    // Whether the sound is still heard: a looping sound until it is stopped, a one-shot sound
    // until its clip ends or it is stopped.
    virtual bool SoundPlaying(SoundHandle handle) const = 0;
};

// Plays nothing; remembers the calls so that tests can check what would have been heard.
class NullAudioService final : public IAudioService {
public:
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicVolume(float v) override { musicVolume_ = v; }
    float SoundVolume() const override { return soundVolume_; }
    void SetSoundVolume(float v) override { soundVolume_ = v; }

    void PlayMusic(const std::string& clip, bool loop, std::function<void()> onBegan,
                   std::function<void()> onEnd) override;
    void StopMusic() override { music_.clear(); }
    void PauseMusic() override { musicPaused_ = true; }
    void ResumeMusic() override { musicPaused_ = false; }
    bool MusicPlaying() const override { return !music_.empty() && !musicPaused_; }

    SoundHandle PlaySound(const std::string& clip, bool loop) override;
    void StopSound(SoundHandle handle) override;
    void StopAllSound() override;
    bool SoundPlaying(SoundHandle handle) const override;

    const std::string& Music() const { return music_; }
    const std::vector<std::string>& PlayedSounds() const { return played_; }
    // The clips of the sounds stopped before they ended, in the order they were stopped.
    const std::vector<std::string>& StoppedSounds() const { return stopped_; }
    void ClearPlayed() {
        played_.clear();
        stopped_.clear();
    }
    // Nothing is heard here, so one-shot sounds "play" until a test lets them end.
    void FinishOneShotSounds();

private:
    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
    std::string music_;
    bool musicPaused_ = false;
    struct ActiveSound {
        SoundHandle handle;
        std::string clip;
        bool loop;
    };
    std::vector<std::string> played_;
    std::vector<std::string> stopped_;
    std::vector<ActiveSound> active_;
    SoundHandle next_ = 1;
};

} // namespace Quillon::Platform
