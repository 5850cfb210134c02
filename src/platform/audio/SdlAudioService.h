#pragma once
// Audio through SDL_mixer: WAV clips generated at build time, loaded by clip name from the assets
// folder on first use and kept. When no audio device can be opened the service stays silent
// (and says so once) instead of failing the game.
//
// Opening the device is slow next to everything else a start does (drivers probe sound servers
// and cards; a failed open waits for SDL's device watcher to stop, ~0.1 s), so OpenDevice hands
// it to a worker thread and the game starts meanwhile. From construction until Poll finds the
// device open, the volumes and the music asked for are kept and applied then; one-shot sounds
// are skipped, as they are on a machine without sound. Until OpenDevice the service touches
// nothing of SDL, so the world may be built with it on another thread while the window opens.
#include "platform/audio/IAudioService.h"

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Quillon::Platform {

class SdlAudioService final : public IAudioService {
public:
    // Keeps what it is asked until OpenDevice has opened the device.
    explicit SdlAudioService(std::string soundsDir);
    ~SdlAudioService() override;
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;

    // Starts opening the sound device on a worker thread (once). Call it after SDL's video is
    // up, and call no other SDL start or quit until Poll or WaitForDevice has seen it finish:
    // SDL's subsystems must not be started from two threads at once.
    void OpenDevice();
    // Blocks until the device opened by OpenDevice is open or known to be missing, then takes it
    // up as Poll does.
    void WaitForDevice();
    // The device is open and playing (false while it is still opening, and without sound).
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

    // Takes up the device once it has opened (and starts the music asked for meanwhile), and
    // runs the end callback of music that finished; call once a frame.
    void Poll();

private:
    // Music asked for while the device was still opening.
    struct PendingMusic {
        std::string clip;
        bool loop = false;
        bool paused = false;
        std::function<void()> onBegan;
        std::function<void()> onEnd;
    };
    enum class Device { Waiting, Open, Silent };

    static bool OpenOnWorker(std::string& error);
    void TakeUpDevice();
    void StartMusic(const std::string& clip, bool loop, std::function<void()> onBegan,
                    std::function<void()> onEnd);
    Mix_Chunk* Chunk(const std::string& clip);
    std::string PathOf(const std::string& clip) const;

    std::string soundsDir_;
    Device device_ = Device::Waiting;
    std::thread opener_;
    std::atomic<bool> openerDone_{false};
    bool openerSucceeded_ = false; // written by the opener before openerDone_
    std::string openerError_;      // likewise; logged by the thread that takes the device up
    std::optional<PendingMusic> pendingMusic_;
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
