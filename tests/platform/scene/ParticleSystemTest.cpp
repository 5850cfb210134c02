// Particle effects: emission, lifetime, pooling of their objects, and moving on while paused.
#include "platform/scene/ParticleSystem.h"
#include "core/PSHelper.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Platform;

namespace {

struct ParticleTest : ::testing::Test {
    Game game;
    GameObject* holder = game.scene().CreateGameObject("VFX");
    ParticleSystem* system = holder->AddComponent<ParticleSystem>();
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0)
            game.Frame(1.0 / 60.0);
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndReusesDeadParticles) {
    system->settings.rate = 20.0f;
    system->settings.lifetime = 0.5f;
    system->Play();
    Run(2.0);
    EXPECT_NEAR(system->ParticleCount(), 10, 2) << "rate x lifetime particles alive at a time";
    const size_t children = holder->children().size();
    Run(2.0);
    EXPECT_EQ(holder->children().size(), children) << "dead particles are reused, not recreated";
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// The count is kept as particles are born and die, and a system with nothing alive skips its
// particles: after a stop that keeps them, the living ones must still age out, and at every
// frame the count is the number of particle objects switched on.
TEST_F(ParticleTest, TheCountFollowsTheParticlesSwitchedOnThroughPlayStopAndAgeing) {
    system->settings.rate = 30.0f;
    system->settings.lifetime = 0.3f;
    auto switchedOn = [&] {
        int on = 0;
        for (const GameObject* p : holder->children())
            on += p->activeSelf() ? 1 : 0;
        return on;
    };
    auto runChecked = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Frame(1.0 / 60.0);
            ASSERT_EQ(system->ParticleCount(), switchedOn()) << "frame " << i;
        }
    };
    system->Play();
    runChecked(30);
    ASSERT_GT(system->ParticleCount(), 0);
    system->Stop(false);
    EXPECT_GT(system->ParticleCount(), 0) << "a stop that keeps them leaves them alive";
    runChecked(30);
    EXPECT_EQ(system->ParticleCount(), 0) << "and they age out on their own";
    system->Play();
    runChecked(10);
    EXPECT_GT(system->ParticleCount(), 0) << "an idle system starts again";
    holder->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0) << "switched off with its object";
}

TEST_F(ParticleTest, AOneShotBurstEndsOnItsOwn) {
    system->settings.loop = false;
    system->settings.rate = 0.0f;
    system->settings.burst = 8;
    system->settings.duration = 0.2f;
    system->settings.lifetime = 0.4f;
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 8);
    Run(1.0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
}

// A frame of a runaway time scale (a day of game time at once) ends: the emitter counts whole
// particles and emits at most a pool's worth per frame, where a float counter past 2^24 stopped
// going down.
TEST_F(ParticleTest, AHugeFrameEmitsAtMostAPoolAndEnds) {
    system->settings.rate = 50.0f;
    system->settings.lifetime = 1e9f;
    system->Play();
    for (const float seconds : {86400.0f, 1e9f, 3e38f}) {
        system->Simulate(seconds);
        EXPECT_EQ(system->ParticleCount(), system->settings.maxParticles) << seconds;
    }
    system->settings.lifetime = 1.0f;
    system->settings.rate = 0.0f;
    system->Simulate(2.0f);
    EXPECT_EQ(system->ParticleCount(), 0) << "no debt is left over from the huge frames";
    system->settings.rate = 60.0f;
    system->Simulate(0.02f);
    EXPECT_EQ(system->ParticleCount(), 1) << "and it goes on at its rate";
}

TEST_F(ParticleTest, PausedGameStillMovesEffectsWithAHelper) {
    system->settings.rate = 30.0f;
    system->settings.lifetime = 5.0f;
    holder->AddComponent<PSHelper>();
    system->Play();
    game.time().timeScale = 0.0;
    Run(1.0);
    EXPECT_GT(system->ParticleCount(), 20) << "real time drives the effect while time stands still";

    Game other;
    auto* plain = other.scene().CreateGameObject("VFX")->AddComponent<ParticleSystem>();
    plain->settings.rate = 30.0f;
    plain->Play();
    other.time().timeScale = 0.0;
    for (int i = 0; i < 60; ++i)
        other.Frame(1.0 / 60.0);
    EXPECT_EQ(plain->ParticleCount(), 0) << "without the helper a paused effect stands still";
}

} // namespace
