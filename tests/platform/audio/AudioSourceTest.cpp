/*
 * Plays clips through an AudioSource on top of NullAudioService, which makes no sound but records
 * the names it was told to start and stop; the tests compare those lists with what the source
 * reports. One-shot sounds end when a test calls FinishOneShotSounds, while a loop lasts until
 * Stop, another Play or the switching off of its object. The last case drives the service alone,
 * to show that its records stay bounded.
 */
#include "platform/audio/AudioSource.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

namespace {

struct AudioWorld {
    Game game;
    // The pointer is shared with the game, so a test can read the records of the same service the
    // source plays on.
    std::shared_ptr<NullAudioService> audio = std::make_shared<NullAudioService>();
    AudioSource* source = nullptr;

    AudioWorld() {
        // The service is in place before the source is created.
        game.SetService<IAudioService>(audio);
        source = game.scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    }
};

TEST(AudioSource, ALoopingClipPlaysUntilStopped) {
    AudioWorld w;
    w.source->loop = true;
    w.source->Play("TX_Sn_sleep2");
    EXPECT_TRUE(w.source->isPlaying());
    EXPECT_EQ(w.source->playingClip(), "TX_Sn_sleep2");
    w.audio->FinishOneShotSounds(); // a loop does not end by itself
    EXPECT_TRUE(w.source->isPlaying());
    w.source->Stop();
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_EQ(w.audio->PlayedSounds(), std::vector<std::string>{"TX_Sn_sleep2"});
    EXPECT_EQ(w.audio->StoppedSounds(), std::vector<std::string>{"TX_Sn_sleep2"});
}

TEST(AudioSource, AOneShotClipEndsByItselfAndAStopAfterwardsStopsNothing) {
    AudioWorld w;
    w.source->Play("TX_Sn_dididi");
    EXPECT_TRUE(w.source->isPlaying());
    w.audio->FinishOneShotSounds();
    EXPECT_FALSE(w.source->isPlaying());
    w.source->Stop();
    // A sound that ended by itself is not listed as stopped; the list holds the ones that were cut
    // off.
    EXPECT_TRUE(w.audio->StoppedSounds().empty());
}

TEST(AudioSource, PlayingAgainRestartsAndOnlyTheLatestSoundIsHeard) {
    AudioWorld w;
    w.source->loop = true;
    w.source->Play("TX_Sn_eat1");
    w.source->Play("TX_Sn_eat3");
    EXPECT_EQ(w.audio->PlayedSounds(), (std::vector<std::string>{"TX_Sn_eat1", "TX_Sn_eat3"}));
    EXPECT_EQ(w.audio->StoppedSounds(), std::vector<std::string>{"TX_Sn_eat1"});
    EXPECT_EQ(w.source->playingClip(), "TX_Sn_eat3");
    EXPECT_TRUE(w.source->isPlaying());
}

TEST(AudioSource, SwitchingTheObjectOffSilencesIt) {
    AudioWorld w;
    w.source->loop = true;
    w.source->Play("TX_Sn_sleep1");
    w.source->gameObject()->SetActive(false);
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_EQ(w.audio->StoppedSounds(), std::vector<std::string>{"TX_Sn_sleep1"});
}

TEST(AudioSource, WithoutAClipOrAServiceNothingPlays) {
    AudioWorld w;
    w.source->Play();
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_TRUE(w.audio->PlayedSounds().empty());

    Game bare; // no audio service at all
    auto* lonely = bare.scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    lonely->Play("TX_Sn_eat2");
    EXPECT_FALSE(lonely->isPlaying());
    // Reaching the end is the check here: Stop has neither a service nor a sound to work on.
    lonely->Stop();
}

} // namespace

// A headless run of days plays and stops sounds without end: what the silent back end
// remembers stays bounded, while the latest names and the counts per clip stay right.
TEST(NullAudio, WhatItRemembersStaysBoundedOverAnEndlessRun) {
    NullAudioService audio;
    const SoundHandle music = audio.PlaySound("TX_Sn_sleep1", true);
    // Even numbers play the coin and odd ones the button, 50000 each, and the last, 99999, is a
    // button. Every third sound is stopped; the others are never finished by the test, so the
    // service has to drop old ones itself.
    for (int i = 0; i < 100000; ++i) {
        const SoundHandle sound = audio.PlaySound(i % 2 ? "TX_Sn_btn" : "TX_Sn_coin", false);
        if (i % 3 == 0) audio.StopSound(sound);
    }
    EXPECT_LE(audio.PlayedSounds().size(), 2 * NullAudioService::kRecentKept);
    EXPECT_LE(audio.StoppedSounds().size(), 2 * NullAudioService::kRecentKept);
    // The one extra is the music loop, which does not count towards the one-shot limit.
    EXPECT_LE(audio.ActiveSounds(), NullAudioService::kMaxOneShots + 1);
    EXPECT_EQ(audio.PlayCount("TX_Sn_btn"), 50000u);
    EXPECT_EQ(audio.PlayCount("TX_Sn_coin"), 50000u);
    EXPECT_EQ(audio.PlayedSounds().back(), "TX_Sn_btn") << "the latest is kept, in order";
    EXPECT_EQ(audio.PlayedSounds()[audio.PlayedSounds().size() - 2], "TX_Sn_coin");
    EXPECT_TRUE(audio.SoundPlaying(music)) << "a loop is never ended to make room";
}
