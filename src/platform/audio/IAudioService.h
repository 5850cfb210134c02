#pragma once
// The platform's audio: one music track and any number of one-shot sounds addressed by clip
// name, with a music volume and a sound volume. The window build plays through SDL_mixer; the
// headless build uses NullAudioService, which plays nothing and records what it was asked.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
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

// Plays nothing; remembers the calls so that tests can check what would have been heard. A
// headless run lasts for days of game time, so what it remembers is bounded: the names of the
// latest sounds played and stopped (kRecentKept of each), a count per clip, and at most
// kMaxOneShots one-shot sounds "playing" at once (nothing is heard, so they never end by
// themselves; the oldest ends when another starts, as a real mixer's channels run out).
class NullAudioService final : public IAudioService {
public:
    static constexpr std::size_t kRecentKept = 256;
    static constexpr std::size_t kMaxOneShots = 32;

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
    // The clips of the latest sounds played, oldest first (up to kRecentKept).
    const std::vector<std::string>& PlayedSounds() const { return played_.Names(); }
    // The clips of the latest sounds stopped before they ended, in the order they were stopped.
    const std::vector<std::string>& StoppedSounds() const { return stopped_.Names(); }
    // How often each clip was played since the start (or the last ClearPlayed).
    uint64_t PlayCount(const std::string& clip) const;
    void ClearPlayed() {
        played_.Clear();
        stopped_.Clear();
        playCounts_.clear();
    }
    // Nothing is heard here, so one-shot sounds "play" until a test lets them end.
    void FinishOneShotSounds();
    std::size_t ActiveSounds() const { return active_.size(); }

private:
    // The latest names, oldest first. Trimmed by half when full, so the vector handed out stays
    // a plain vector and a trim costs little over many plays.
    class RecentNames {
    public:
        void Add(const std::string& name);
        void Clear() { names_.clear(); }
        const std::vector<std::string>& Names() const { return names_; }

    private:
        std::vector<std::string> names_;
    };
    struct ActiveSound {
        SoundHandle handle;
        std::string clip;
        bool loop;
    };
    void EndOldestOneShotWhenFull();

    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
    std::string music_;
    bool musicPaused_ = false;
    RecentNames played_;
    RecentNames stopped_;
    std::map<std::string, uint64_t, std::less<>> playCounts_;
    std::vector<ActiveSound> active_;
    SoundHandle next_ = 1;
};

} // namespace Quillon::Platform
