// The sound device opens on a worker thread: what the game asks for before it is up must be
// heard (music, volumes, a pause) once it is, and a machine without sound stays silent without
// losing the music's "began" callback.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/audio/SdlAudioService.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Quillon::Platform {
namespace {

// A second of silence as a 16-bit mono WAV file: enough for the mixer to load and play.
void WriteSilentWav(const std::string& path) {
    const uint32_t rate = 22050, samples = rate;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), dataBytes);
}

// Chooses SDL's audio driver for one test: "dummy" opens a device that plays into nothing, an
// unknown name opens none, as on a machine without sound.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

class SdlAudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override { WriteSilentWav(dir.File("tune.wav")); }
    Testing::TempDir dir;
};

TEST_F(SdlAudioServiceTest, WhatIsAskedBeforeTheDeviceIsUpIsHeardOnceItIs) {
    AudioDriver driver("dummy");
    SdlAudioService audio(dir.path().string());
    int began = 0;
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic(
        "tune", true, [&began] { ++began; }, nullptr);
    EXPECT_NE(audio.PlaySound("tune", false), 0u) << "a handle even while nothing plays";
    EXPECT_EQ(began, 0) << "the music has not begun: there is no device yet";

    audio.OpenDevice();
    audio.WaitForDevice();
    ASSERT_TRUE(audio.available());
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    audio.Poll(); // nothing more to take up: the music plays on, began once
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(audio.MusicPlaying());
}

TEST_F(SdlAudioServiceTest, MusicPausedOrStoppedBeforeTheDeviceIsUpStaysSo) {
    AudioDriver driver("dummy");
    {
        SdlAudioService audio(dir.path().string());
        audio.PlayMusic("tune", true, nullptr, nullptr);
        audio.PauseMusic();
        audio.OpenDevice();
        audio.WaitForDevice();
        ASSERT_TRUE(audio.available());
        EXPECT_FALSE(audio.MusicPlaying());
        audio.ResumeMusic();
        EXPECT_TRUE(audio.MusicPlaying());
    }
    SdlAudioService audio(dir.path().string());
    int began = 0;
    audio.PlayMusic(
        "tune", true, [&began] { ++began; }, nullptr);
    audio.StopMusic();
    audio.OpenDevice();
    audio.WaitForDevice();
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(began, 0) << "stopped music never begins";
}

TEST_F(SdlAudioServiceTest, WithoutSoundTheGamePlaysSilentlyAndTheMusicStillBegins) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    SdlAudioService audio(dir.path().string());
    int began = 0;
    audio.PlayMusic(
        "tune", false, [&began] { ++began; }, nullptr);
    audio.OpenDevice();
    audio.WaitForDevice();
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(began, 1) << "callers waiting for the music to begin are not left waiting";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing silently"));
    EXPECT_NE(audio.PlaySound("tune", false), 0u);
    EXPECT_FALSE(audio.MusicPlaying());
    audio.PlayMusic(
        "tune", false, [&began] { ++began; }, nullptr);
    EXPECT_EQ(began, 2);
}

TEST_F(SdlAudioServiceTest, ClosingWhileTheDeviceOpensWaitsForItAndClosesIt) {
    AudioDriver driver("dummy");
    {
        SdlAudioService audio(dir.path().string());
        audio.PlayMusic("tune", true, nullptr, nullptr);
        audio.OpenDevice();
    } // never polled: the device is closed again, and no thread outlives the service
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

} // namespace
} // namespace Quillon::Platform
