/*
 * Plays music and sounds through SDL_mixer once a worker thread has opened the device. Until Poll
 * or WaitForDevice takes up the result, the latest music request is parked, volumes are stored and
 * sounds are skipped. Taking up either applies all of that to the open mixer or settles on silence
 * for good. From then on Poll turns the mixer's end-of-music signal into the caller's callback,
 * while a map from mixer channel to handle says which sound each channel last started.
 */
#include "platform/audio/SdlAudioService.h"

#include "platform/assets/Templates.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Quillon::Platform {
namespace {
std::atomic<bool> g_musicFinished{false};
// The mixer may call this from its audio thread, so it only raises a flag; Poll runs the callback
// on its own caller's thread.
void OnMusicFinished() {
    g_musicFinished = true;
}
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioService::SdlAudioService(std::string soundsDir) : soundsDir_(std::move(soundsDir)) {}

SdlAudioService::~SdlAudioService() {
    // A thread still joinable when destroyed would end the program, and the join also makes the
    // opener's results readable here.
    if (opener_.joinable()) opener_.join();
    if (device_ == Device::Waiting && openerDone_) { // opened (or not) but never taken up
        open_ = openerSucceeded_;
        if (!open_) Log::Warning(openerError_);
    }
    if (!open_) return;
    // Unhooked before the halt, so that stopping the music here raises no finished flag. Chunks
    // and music are freed only once nothing plays them, and before the mixer closes.
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioService::OpenDevice() {
    if (device_ != Device::Waiting || opener_.joinable() || openerDone_) return;
    opener_ = std::thread([this] {
        openerSucceeded_ = OpenOnWorker(openerError_);
        // Stored last with release order: whoever reads true with acquire also sees the success
        // flag and error text written before it.
        openerDone_.store(true, std::memory_order_release);
    });
}

// Runs on the opener thread: SDL's audio and the mixer only, nothing of the game (not even the
// log, which tests watch from the main thread).
bool SdlAudioService::OpenOnWorker(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device, playing silently: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open audio, playing silently: ") + Mix_GetError();
        // Undoes the subsystem start above, so a failed open leaves nothing for the destructor to
        // close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SdlAudioService::WaitForDevice() {
    // Returns at once when OpenDevice was never called, since there is no thread to wait for.
    if (device_ != Device::Waiting || !opener_.joinable()) return;
    opener_.join();
    TakeUpDevice();
}

void SdlAudioService::TakeUpDevice() {
    if (opener_.joinable()) opener_.join();
    if (!openerSucceeded_) {
        // Set before the callback below, so a PlayMusic made from inside it goes straight to
        // StartMusic instead of being parked and then lost in the reset.
        device_ = Device::Silent;
        Log::Warning(openerError_);
        // Without sound the music "begins" at once, as it always has on such a machine.
        if (pendingMusic_ && pendingMusic_->onBegan) pendingMusic_->onBegan();
        pendingMusic_.reset();
        return;
    }
    device_ = Device::Open;
    Mix_AllocateChannels(24);
    Mix_HookMusicFinished(OnMusicFinished);
    open_ = true;
    Mix_VolumeMusic(MixVolume(musicVolume_));
    // Channel -1 means every allocated channel, so this has to follow the allocation above.
    Mix_Volume(-1, MixVolume(soundVolume_));
    if (!pendingMusic_) return;
    // Moved out and cleared before starting, because onBegan may itself call StopMusic or
    // PlayMusic.
    PendingMusic music = std::move(*pendingMusic_);
    pendingMusic_.reset();
    StartMusic(music.clip, music.loop, std::move(music.onBegan), std::move(music.onEnd));
    if (music.paused) PauseMusic();
}

std::string SdlAudioService::PathOf(const std::string& clip) const {
    return soundsDir_ + "/" + clip + ".wav";
}

Mix_Chunk* SdlAudioService::Chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    // The name becomes part of a file path, so a refused one never reaches the loader; it is
    // cached as null like a failed load.
    if (!IsPlainAssetName(clip)) {
        Log::Error("refused sound name \"" + clip + "\": not a plain name");
    } else {
        chunk = Mix_LoadWAV(PathOf(clip).c_str());
        if (!chunk) Log::Error("cannot load sound " + clip + ": " + Mix_GetError());
    }
    chunks_[clip] = chunk; // remember failures too, so a missing clip is reported once
    return chunk;
}

void SdlAudioService::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (open_) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioService::SetSoundVolume(float volume) {
    soundVolume_ = volume;
    if (open_) Mix_Volume(-1, MixVolume(volume));
}

void SdlAudioService::PlayMusic(const std::string& clip, bool loop, std::function<void()> onBegan,
                                std::function<void()> onEnd) {
    if (device_ == Device::Waiting) {
        // Replaces a request parked earlier, whose callbacks then never run.
        pendingMusic_ = PendingMusic{clip, loop, false, std::move(onBegan), std::move(onEnd)};
        return;
    }
    StartMusic(clip, loop, std::move(onBegan), std::move(onEnd));
}

void SdlAudioService::StartMusic(const std::string& clip, bool loop, std::function<void()> onBegan,
                                 std::function<void()> onEnd) {
    if (!open_) {
        if (onBegan) onBegan();
        return;
    }
    if (!IsPlainAssetName(clip)) {
        Log::Error("refused music name \"" + clip + "\": not a plain name");
        return;
    }
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(PathOf(clip).c_str());
    if (!music_) {
        Log::Error("cannot load music " + clip + ": " + Mix_GetError());
        return;
    }
    // Halting the previous track can raise the flag through the hook; clearing it here keeps that
    // from counting as the end of the new one.
    g_musicFinished = false;
    musicLoops_ = loop;
    onMusicEnd_ = std::move(onEnd);
    Mix_VolumeMusic(MixVolume(musicVolume_));
    // For music -1 repeats without end and 1 plays the track once; for channels, as in PlaySound,
    // once is 0 extra repeats.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        Log::Error(std::string("cannot play music: ") + Mix_GetError());
        return;
    }
    if (onBegan) onBegan();
}

void SdlAudioService::StopMusic() {
    pendingMusic_.reset();
    if (open_) Mix_HaltMusic();
}
void SdlAudioService::PauseMusic() {
    if (pendingMusic_) pendingMusic_->paused = true;
    if (open_) Mix_PauseMusic();
}
void SdlAudioService::ResumeMusic() {
    if (pendingMusic_) pendingMusic_->paused = false;
    if (open_) Mix_ResumeMusic();
}
bool SdlAudioService::MusicPlaying() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

SoundHandle SdlAudioService::PlaySound(const std::string& clip, bool loop) {
    // A handle is given out even if nothing gets played; it is in no channel, so SoundPlaying
    // reports false and StopSound ignores it.
    const SoundHandle handle = next_++;
    if (!open_) return handle;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return handle;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return handle; // every channel busy: this sound is skipped
    Mix_Volume(channel, MixVolume(soundVolume_));
    // Overwrites the handle of a finished sound that used this channel before, so the old handle
    // can no longer stop or report the new sound.
    channelHandles_[channel] = handle;
    return handle;
}

void SdlAudioService::StopSound(SoundHandle handle) {
    if (!open_) return;
    for (auto it = channelHandles_.begin(); it != channelHandles_.end(); ++it)
        if (it->second == handle) {
            Mix_HaltChannel(it->first);
            channelHandles_.erase(it);
            return;
        }
}

void SdlAudioService::StopAllSound() {
    if (open_) Mix_HaltChannel(-1);
    channelHandles_.clear();
}

bool SdlAudioService::SoundPlaying(SoundHandle handle) const {
    if (!open_) return false;
    for (const auto& [channel, owner] : channelHandles_)
        if (owner == handle) return Mix_Playing(channel) != 0;
    return false;
}

void SdlAudioService::Poll() {
    if (device_ == Device::Waiting && openerDone_.load(std::memory_order_acquire)) TakeUpDevice();
    if (g_musicFinished.exchange(false) && !musicLoops_ && onMusicEnd_) {
        // Called through a copy, because the callback may start new music and so replace
        // onMusicEnd_ while it is running.
        auto callback = onMusicEnd_;
        callback();
    }
}

} // namespace Quillon::Platform
