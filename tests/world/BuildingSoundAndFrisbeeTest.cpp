/*
 * Checks two things a building does while it serves visitors: its looping sound and the frisbee
 * station's throw. The sound tests claim stations through IsUsing, ask the building to play or
 * stop, and read the outcome both from its audio source and from the log of the null audio
 * service. The frisbee tests first finish the building and run one frame, because the station
 * hides its props on its first run. After that they start the clips, by method or by key, and let
 * game time pass until the clips end.
 */
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "platform/audio/AudioSource.h"
#include "world/Equipments.h"
#include "world/PropAnimation.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {

// The cast is unchecked: it relies on the fixture running the game with the null audio service,
// whose record of started and stopped sounds the tests read.
Platform::NullAudioService& NullAudio(WorldFixture& w) {
    return *static_cast<Platform::NullAudioService*>(w.game().FindService<Platform::IAudioService>());
}

// Starts a construction and finishes it in the same moment at a price of 0 diamonds, so no build
// time has to be run. A failed ASSERT leaves only this helper; the calling test goes on.
void BuildNow(BuildingBase& building) {
    ASSERT_TRUE(building.DoBuild(false));
    building.CompleteByDiamond(0);
}

Equipment_飞盘设备& Launcher(WorldFixture& w) {
    auto* station = dynamic_cast<Equipment_飞盘设备*>(w.Building(BuildingID::飞盘).Equipments.at(0));
    EXPECT_NE(station, nullptr);
    return *station;
}

TEST(BuildingSound, EveryBuildingHasALoopingSourceThatStartsSilent) {
    WorldFixture w;
    ASSERT_EQ(w.map().AllBuilding.size(), 12u);
    for (BuildingBase* building : w.map().AllBuilding) {
        SCOPED_TRACE(building->gameObject()->name);
        Platform::AudioSource* source = building->BuildingAudioSource();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->loop);
        EXPECT_FALSE(source->isPlaying());
    }
}

// The first service to start picks the clip; later ones keep it; the sound stops only when
// the last busy station of the building is freed.
TEST(BuildingSound, OneClipCarriesOnUntilTheLastStationIsFreed) {
    WorldFixture w;
    BuildingBase& rest = w.Building(BuildingID::休息处);
    ASSERT_GE(rest.EquipsCounts(), 2);
    auto& audio = NullAudio(w);
    // Drops what was recorded up to here, so the exact list compared below holds only the sounds
    // of this test.
    audio.ClearPlayed();
    EquipmentBase* bed1 = rest.Equipments[0];
    EquipmentBase* bed2 = rest.Equipments[1];

    bed1->IsUsing = true;
    rest.PlayBuildingSound("TX_Sn_sleep1");
    bed2->IsUsing = true;
    rest.PlayBuildingSound("TX_Sn_sleep3");
    EXPECT_EQ(audio.PlayedSounds(), std::vector<std::string>{"TX_Sn_sleep1"});
    EXPECT_EQ(rest.BuildingAudioSource()->playingClip(), "TX_Sn_sleep1");

    // The flag is cleared before the call because the stop depends on which stations are still
    // claimed: bed 2 keeps the sound going here, and freeing it ends the sound.
    bed1->IsUsing = false;
    rest.StopBuildingSoundIfIdle();
    EXPECT_TRUE(rest.BuildingAudioSource()->isPlaying());
    bed2->IsUsing = false;
    rest.StopBuildingSoundIfIdle();
    EXPECT_FALSE(rest.BuildingAudioSource()->isPlaying());
    EXPECT_EQ(audio.StoppedSounds(), std::vector<std::string>{"TX_Sn_sleep1"});

    rest.PlayBuildingSound("TX_Sn_sleep2"); // silent again: the next service picks anew
    EXPECT_EQ(rest.BuildingAudioSource()->playingClip(), "TX_Sn_sleep2");
}

TEST(FrisbeeStation, PropsPerLevelAndTheirCollectedAnimations) {
    WorldFixture w;
    BuildNow(w.Building(BuildingID::飞盘));
    w.Frame(); // the station's first run hides the props
    Equipment_飞盘设备& launcher = Launcher(w);
    ASSERT_EQ(launcher.AlObjAll.size(), 3u);
    for (Platform::GameObject* prop : launcher.AlObjAll)
        EXPECT_FALSE(prop->activeSelf());
    EXPECT_EQ(launcher.PropsForLevel(1).size(), 1u);
    EXPECT_EQ(launcher.PropsForLevel(2).size(), 2u);
    // From level 3 up the same list is returned; 9 stands for a level well past the last one with
    // props of its own.
    for (int level : {3, 4, 5, 9})
        EXPECT_EQ(launcher.PropsForLevel(level), launcher.AlObj3) << level;
    ASSERT_NE(launcher.Anim_飞盘, nullptr);
    // The launcher's arm and every disc, hidden ones included.
    EXPECT_EQ(launcher.AnimList1.size(), 4u);
    EXPECT_TRUE(launcher.AnimList2.empty() && launcher.AnimList5.empty());

    launcher.PlayShoot();
    EXPECT_EQ(launcher.Anim_飞盘->playingClip(), "Shoot");
    launcher.PlayShootAnims();
    for (PropAnimation* anim : launcher.AnimList1)
        EXPECT_TRUE(anim->isPlaying());
    for (Platform::GameObject* prop : launcher.PropsForLevel(3)) // as a throw at level 3 shows them
        prop->SetActive(true);
    // Two seconds outlast the clips, which end by themselves without a stop call.
    w.Run(2.0);
    for (PropAnimation* anim : launcher.AnimList1)
        EXPECT_FALSE(anim->isPlaying());
}

TEST(FrisbeeStation, TheDevelopmentKeyThrowsEveryDisc) {
    WorldFixture w;
    BuildNow(w.Building(BuildingID::飞盘));
    w.Frame();
    Equipment_飞盘设备& launcher = Launcher(w);
    ASSERT_FALSE(launcher.AllAnimList.empty());
    // Taken before the throw, as the place to measure the flight from and to compare the landing
    // with.
    const glm::vec3 rest = launcher.AllAnimList.back()->transform().localPosition;
    w.input().PressKey("J");
    w.Frame();
    w.input().BeginFrame();
    for (PropAnimation* anim : launcher.AllAnimList) {
        EXPECT_EQ(anim->playCount(), 1);
        EXPECT_EQ(anim->playingClip(), "Frisbee");
    }
    w.Run(0.5);
    EXPECT_GT(launcher.AllAnimList.back()->transform().localPosition.z, rest.z + 1.0f);
    // Brings the time since the throw to about 1.5 s.
    w.Run(1.0); // the flight lands back where it started, and the discs are put away
    EXPECT_EQ(launcher.AllAnimList.back()->transform().localPosition, rest);
    for (Platform::GameObject* prop : launcher.AlObjAll)
        EXPECT_FALSE(prop->activeSelf());
}

} // namespace
