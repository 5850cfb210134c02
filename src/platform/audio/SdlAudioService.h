#pragma once
// Audio through SDL_mixer: WAV clips generated at build time, loaded by clip name from the assets
// folder on first use and kept. When no audio device can be opened the service stays silent
// (and says so once) instead of failing the game.
#include "platform/audio/IAudioService.h"

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Quillon::Platform {

class SdlAudioService final : public IAudioService {
public:
    explicit SdlAudioService(std::string soundsDir);
    ~SdlAudioService() override;
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;

    bool available() const { return open_; }

    float MusicVolume() const override { return musicVolume_; }
    void SetMusicVolume(float volume) override;
    float SoundVolume() const override { return soundVolume_; }
    void SetSoundVolume(float volume) override;

    void PlayMusic(const std::string& clip, bool loop, std::function<void()> onBegan,
                   std::function<void()> onEnd) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool MusicPlaying() const override;

    SoundHandle PlaySound(const std::string& clip, bool loop) override;
    void StopSound(SoundHandle handle) override;
    void StopAllSound() override;
    bool SoundPlaying(SoundHandle handle) const override;

    // Runs the end callback of music that finished; call once a frame.
    void Poll();

private:
    Mix_Chunk* Chunk(const std::string& clip);
    std::string PathOf(const std::string& clip) const;

    std::string soundsDir_;
    bool open_ = false;
    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
    Mix_Music* music_ = nullptr;
    bool musicLoops_ = false;
    std::function<void()> onMusicEnd_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, SoundHandle> channelHandles_;
    SoundHandle next_ = 1;
};

} // namespace Quillon::Platform
