// The dog as an agent and its activities, inside a running centre: walks and their arrival
// callbacks, timed animations, coats, the check-up's pose, a few tasks on their own, full lines
// and a tree that cannot be loaded.
#include "TestGame.h"
#include "core/PoolManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/IAudioService.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/ui/Image.h"
#include "tutorial/GuideManager.h"
#include "visitors/Animator.h"
#include "visitors/Doggy.h"
#include "visitors/DoggyManager.h"
#include "world/BuildingBase.h"
#include "world/Equipments.h"
#include "world/MapManager.h"
#include "world/PointManager.h"
#include "world/PropAnimation.h"
#include "world/markers/HeadTips.h"

#include <gtest/gtest.h>

#include <set>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// A started centre with one dog taken from the pool and its tree taken away, so that tests
// drive the agent by hand.
class DogAgent : public ::testing::Test {
protected:
    TestGame game;
    Doggy* dog = nullptr;

    // The order matters: the finished tutorial is seeded before the game opens, and the dog is
    // requested once the centre is running. A failed ASSERT in SetUp also keeps the test body from
    // running, so tests may use dog without checking it.
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
        dog = GameEntry::Doggy()->CreateOneDoggy();
        ASSERT_TRUE(dog);
        dog->_behavior->ClearBehavior();
    }
    void Run(double seconds) { game.Run(seconds); }
};

TEST_F(DogAgent, AWalkToWhereTheDogStandsArrivesOnceOnTheNextPass) {
    int calls = 0;
    dog->SetPosition(dog->transform().position(), PathRange::外围, [&] { ++calls; });
    // Even a walk of no length does not arrive inside the call. The next frame brings the arrival,
    // and the further second shows that the callback is not repeated.
    EXPECT_FALSE(dog->IsReach());
    game.Frame();
    EXPECT_TRUE(dog->IsReach());
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(DogAgent, ANewWalkReplacesTheArrivalCallback) {
    PointNode* hall = GameEntry::Point()->FindNode("前厅检测点");
    ASSERT_TRUE(hall);
    int first = 0, second = 0;
    dog->SetPos(hall, PathRange::外围, [&] { ++first; });
    game.Frame();
    // Both walks have the same goal, so the dog does reach the place the first one asked for. The
    // first callback must stay silent all the same, because the second walk has replaced it.
    dog->SetPos(hall, PathRange::外围, [&] { ++second; });
    Run(30.0);
    EXPECT_TRUE(dog->IsReach());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The comparison covers x and z and leaves out height; 0.3 allows for the agent stopping a
    // little short of the point.
    EXPECT_NEAR(dog->transform().position().x, hall->Position().x, 0.3f);
    EXPECT_NEAR(dog->transform().position().z, hall->Position().z, 0.3f);
}

TEST_F(DogAgent, ASecondTimedAnimationCancelsTheFirstOnesCallback) {
    int first = 0, second = 0;
    dog->PlayAnim(
        "SuccessPos", [&] { ++first; }, true, 1, false);
    dog->PlayAnim(
        "Pole", [&] { ++second; }, true, 1, false);
    // The wait is the second clip's own length plus a margin: 4 s for "Pole", as the clip length
    // test states, and 0.2 s on top.
    Run(dog->GetAnimatorLength("Pole") + 0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DogAgent, ZeroLoopsCallBackAtOnceWhetherOrNotItPlays) {
    int calls = 0;
    // The third argument decides whether the clip plays and the fourth is the number of loops.
    // Zero loops means a wait of zero, so the callback comes whether or not anything plays.
    dog->PlayAnim(
        "Sleep", [&] { ++calls; }, false, 0, false); // plays nothing
    dog->PlayAnim(
        "Eat", [&] { ++calls; }, true, 0, false); // plays, zero wait
    Run(0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dog->_anim->CurrentState(), "Eat");
}

TEST_F(DogAgent, ClipLengthsComeFromContentAndUnknownClipsHaveNone) {
    EXPECT_FLOAT_EQ(dog->GetAnimatorLength("Pole"), 4.0f);
    EXPECT_FLOAT_EQ(dog->GetAnimatorLength("Frisbee3_Doggy"), 2.4f);
    // An unknown clip yields 0 and not a failure, so a misspelt state name could pass unnoticed.
    // The loop below guards against that by asking for a positive length from each state it lists.
    EXPECT_FLOAT_EQ(dog->GetAnimatorLength("NoSuchClip"), 0.0f);
    for (const char* state :
         {"Walk", "Idle", "Sleep", "Eat", "Pole", "Handle", "A", "Bridge", "Swimblock", "Swim", "Tube",
          "Frisbee1_Doggy", "Frisbee2_Doggy", "Frisbee3_Doggy", "SuccessPos"})
        EXPECT_GT(dog->GetAnimatorLength(state), 0.0f) << state;
}

TEST_F(DogAgent, AParkRunCarriesTheModelForwardAndTheRootFollowsAtTheEnd) {
    const glm::vec3 start = dog->transform().position();
    bool done = false;
    // The run moves the model, DoggyObj, away from the dog's root. At the end the root takes over
    // the distance and the model's offset returns to zero; if just one of the two happened, the
    // dog would seem to jump.
    dog->PlayAnim_Happy(
        "Handle", {}, [&] { done = true; }, nullptr, false);
    // 1.5 s falls in the middle of the run, and the 2 s that follow bring the total to 3.5 s, past
    // its end.
    Run(1.5);
    EXPECT_GT(glm::length(dog->DoggyObj->transform().localPosition), 0.5f); // mid-run the model is away
    Run(2.0);
    ASSERT_TRUE(done);
    EXPECT_EQ(dog->DoggyObj->transform().localPosition, glm::vec3(0.0f));
    EXPECT_NEAR(glm::length(dog->transform().position() - start), 4.0f, 0.3f); // the clip's travel
    // The animator has to be on and back in "Walk" after the run, ready for the dog's next walk.
    EXPECT_TRUE(dog->_anim->enabled());
    EXPECT_EQ(dog->_anim->CurrentState(), "Walk");
}

TEST_F(DogAgent, TheCheckUpLeavesTheDogOnTheFloorWhereItStarted) {
    auto* table =
        dynamic_cast<Equipment_检查床*>(GameEntry::Map()->GetBuilding(BuildingID::体检处)->Equipments[0]);
    ASSERT_TRUE(table);
    // A start away from the origin tells a restored x and z apart from a reset to zero. Height is
    // not restored: it goes from 0 to 0.35 on the table and ends at 0.16, the floor height that
    // the check-up sets.
    dog->transform().localPosition = {1.0f, 0.0f, 2.0f};
    bool done = false;
    dog->DoCheckBody(table, [&] { done = true; });
    EXPECT_NEAR(dog->transform().localPosition.y, 0.35f, 1e-4f);
    Run(table->Data->Duration() + 0.5);
    ASSERT_TRUE(done);
    EXPECT_NEAR(dog->transform().localPosition.x, 1.0f, 1e-4f);
    EXPECT_NEAR(dog->transform().localPosition.y, 0.16f, 1e-4f);
    EXPECT_NEAR(dog->transform().localPosition.z, 2.0f, 1e-4f);
}

TEST(DoggyCoats, TutorialDogsWearCoatFiveAndOthersAVarietyOfCoats) {
    {
        // This game lives in its own scope so that it is gone before the second one starts.
        // GameEntry is reached through static calls, so two living games could be mixed up.
        TestGame game;
        game.Open(); // a first start: the tutorial is not done
        game.Frame();
        ASSERT_FALSE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
        // Five dogs make a lucky pass unlikely: with an even draw from six coats, five fives in a
        // row would come up about once in 7776 runs.
        for (int i = 0; i < 5; ++i) {
            Doggy* dog = GameEntry::Doggy()->CreateOneDoggy();
            ASSERT_TRUE(dog);
            EXPECT_EQ(dog->RandomNum, 5);
            EXPECT_TRUE(dog->DoggySkinList[5]->activeSelf());
        }
    }
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    std::set<int> coats;
    // The set keeps each coat once, so its size is the number of different coats seen. With an
    // even draw from six, 60 dogs would miss one of them about once in ten thousand runs.
    for (int i = 0; i < 60; ++i) {
        Doggy* dog = GameEntry::Doggy()->CreateOneDoggy();
        ASSERT_TRUE(dog);
        ASSERT_GE(dog->DoggySkinList.size(), 6u);
        coats.insert(dog->RandomNum);
    }
    EXPECT_GE(coats.size(), 6u);
}

TEST(DoggyVisits, FullLinesSendDogsAwayAngry) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    DoggyManager* doggies = GameEntry::Doggy();
    // A crowd arrives at once: more than the open desks' lines hold.
    for (int i = 0; i < 30; ++i)
        doggies->CreateOneDoggy();
    int angry = 0;
    // Looks four times per game second for at most 30 s (120 times 0.25) and stops at the first
    // angry dog. A single look at the end could miss an emoji that has already been taken down.
    for (int i = 0; i < 120 && angry == 0; ++i) {
        game.Run(0.25);
        for (Doggy* dog : game.game().scene().FindObjectsOfType<Doggy>())
            if (HeadTips* head = dog->_tips)
                if (head->EmojiShown() && head->_imgEmoji->sprite == "Img_zy_shengqi") ++angry;
    }
    EXPECT_GT(angry, 0);
    // Two more minutes give the dogs time to walk out. The limit of ten is well below the crowd of
    // thirty, so the check does not depend on exactly how many were turned away.
    game.Run(120.0);
    EXPECT_GT(doggies->ExitedCount(), 10u); // the angry ones went home
}

TEST(DoggyVisits, ADogWhoseTreeCannotBeLoadedLeavesTheMap) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    Platform::LogCapture log;
    // The broken tree has to be in the library before the dog is created. Its JSON is well formed
    // and just the task type is unknown, so the failure comes from building the tree and not from
    // parsing the text.
    Platform::TreeLibrary::Of(game.game()).Add("AI_Doggy", R"({"root":{"type":"NoSuchTask"}})");
    Doggy* dog = GameEntry::Doggy()->CreateOneDoggy();
    // The failure does not cost the caller the dog: a valid one comes back, marked as leaving, and
    // the log names the task that could not be found.
    ASSERT_TRUE(dog);
    EXPECT_TRUE(dog->LeavingWithoutTree());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "NoSuchTask"));
    // It walks out and goes back to the pool (which the spawn stream then takes it from again).
    const uint64_t before = GameEntry::Doggy()->ExitedCount();
    // Progress is measured against the exit count taken just before, since dogs may have left
    // earlier and this dog's object may already be in use again.
    game.Run(8.0);
    EXPECT_GT(GameEntry::Doggy()->ExitedCount(), before);
}

} // namespace

namespace {

TEST_F(DogAgent, ABuildingsSoundStartsWithItsFirstGuestAndStopsWithItsLast) {
    auto* audio =
        dynamic_cast<Platform::NullAudioService*>(game.game().FindService<Platform::IAudioService>());
    ASSERT_TRUE(audio);
    BuildingBase* rest = GameEntry::Map()->GetBuilding(BuildingID::休息处);
    ASSERT_GE(rest->Equipments.size(), 1u);
    auto* bed = dynamic_cast<Equipment_床*>(rest->Equipments[0]);
    ASSERT_TRUE(bed);
    Doggy* second = GameEntry::Doggy()->CreateOneDoggy();
    second->_behavior->ClearBehavior();
    // Cleared once both dogs exist, so that the count below covers the sounds from the two rests.
    audio->ClearPlayed();
    // The test marks the bed as taken itself; the end of the rest has to clear the mark, which is
    // checked at the bottom.
    bed->IsUsing = true;
    dog->DoRest(bed, nullptr);
    second->DoRest(bed, nullptr); // the same bed stands in for a second one: the sound is not restarted
    int sleeps = 0;
    // rfind with position 0 matches at the very start of the name, so this is a prefix test that
    // accepts any clip beginning with TX_Sn_sleep. The comparison adds 1 for a match and 0
    // otherwise.
    for (const std::string& clip : audio->PlayedSounds())
        sleeps += clip.rfind("TX_Sn_sleep", 0) == 0;
    EXPECT_EQ(sleeps, 1);
    // It plays on the building's own source, and stops with the last freed station.
    Platform::AudioSource* source = rest->BuildingAudioSource();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playingClip().rfind("TX_Sn_sleep", 0), 0u);
    // Both rests began in the same frame, so one duration plus half a second takes them both past
    // their end. The source must then have fallen silent.
    Run(rest->Data->Duration() + 0.5);
    EXPECT_FALSE(bed->IsUsing);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace

namespace {

// A dog's throw plays the launcher's "Shoot" when the bar is full and, 0.15 s later, the discs'
// flights with the props of the building's level; nothing of it moved before.
TEST(DoggyFrisbee, ADogsThrowFiresTheLauncherAndFliesTheDiscs) {
    for (int level : {1, 5}) {
        TestGame game;
        game.SeedFinishedTutorial();
        // The level is written to the store before the game opens, and each level gets a new game,
        // so nothing carries over from the first round.
        game.store().SetInt("BuildingLv飞盘", level);
        game.OpenAndPlay();
        Doggy* dog = GameEntry::Doggy()->CreateOneDoggy();
        ASSERT_TRUE(dog);
        dog->_behavior->ClearBehavior();
        BuildingBase* frisbee = GameEntry::Map()->GetBuilding(BuildingID::飞盘);
        auto* launcher = dynamic_cast<Equipment_飞盘设备*>(frisbee->Equipments.at(0));
        ASSERT_TRUE(launcher && launcher->Anim_飞盘);
        bool done = false;
        launcher->IsUsing = true;
        dog->DoAction_飞盘(launcher, [&] { done = true; });
        // The time is cut finely: 0.05 s after the bar fills, "Shoot" is playing and the discs are
        // not yet due. The 0.2 s run that follows reaches 0.25 s, past the 0.15 s at which they
        // take off.
        game.Run(frisbee->Data->Duration() + 0.05);
        EXPECT_EQ(launcher->Anim_飞盘->playingClip(), "Shoot") << "level " << level;
        game.Run(0.2);
        const auto& props = launcher->PropsForLevel(level);
        ASSERT_FALSE(props.empty());
        for (Platform::GameObject* disc : props) {
            EXPECT_TRUE(disc->activeSelf());
            auto* flight = disc->GetComponent<PropAnimation>();
            ASSERT_TRUE(flight);
            EXPECT_EQ(flight->playingClip(), "Frisbee") << "level " << level;
        }
        game.Run(10.0);
        EXPECT_TRUE(done);
        EXPECT_FALSE(launcher->IsUsing);
        // This loop goes through AlObjAll and not just the props of this level, so a disc left
        // active from another level's set would also be caught.
        for (Platform::GameObject* disc : launcher->AlObjAll)
            EXPECT_FALSE(disc->activeSelf()) << "the discs are put away after the catch";
    }
}

} // namespace
