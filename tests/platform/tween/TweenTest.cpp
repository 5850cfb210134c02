/*
 * Tests single tweens and the manager that runs them: timing, loops, delays, real time against
 * game time, kills, capacity warnings and the life of handles and targets. Most tests create a
 * Game, start tweens whose callbacks count into a Probe, then step frames and compare. Sixteen
 * frames of the usual step make one second, so checks sit just before and exactly at an expected
 * end. The later tests change tweens from inside callbacks or destroy what they depend on, where
 * the order of work within a frame decides the result.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon::Platform;

namespace {

constexpr double kStep = 1.0 / 16.0; // exact in binary, below the 0.1 s frame cap

// A number that a tween writes to, with a record of what happened to it.
struct Probe {
    double value = 0.0;
    int updates = 0;
    int completions = 0;
    // Starts at -1, a value outside the range the tweens here write, so a completion that never
    // came cannot pass for one at 0.
    double valueAtCompletion = -1.0;

    // Both callbacks hold this, so a Probe has to stay in place for as long as its tween can run.
    // A test that calls OnComplete again on the returned tween replaces the counting done here.
    std::shared_ptr<Tweener<double>> Tween(TweenManager& tweens, double from, double to, double duration) {
        auto tween = tweens.Value(from, to, duration, [this](double v) {
            value = v;
            ++updates;
        });
        tween->OnComplete([this] {
            ++completions;
            valueAtCompletion = value;
        });
        return tween;
    }
};

void Frames(Game& game, int count, double step = kStep) {
    for (int i = 0; i < count; ++i)
        game.Frame(step);
}

TEST(Tween, RunsForItsDurationAndCompletesOnceAfterTheFinalValue) {
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    Probe probe;
    auto tween = probe.Tween(tweens, 0.0, 10.0, 1.0);
    tween->SetEase(Ease::Linear);

    Frames(game, 8);
    EXPECT_DOUBLE_EQ(probe.value, 5.0);
    Frames(game, 7);
    // After 15 of 16 frames the tween is still running. This pins the end to the exact frame, not
    // merely to some time before the last check.
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(probe.completions, 0);
    Frames(game, 1);
    EXPECT_DOUBLE_EQ(probe.value, 10.0);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_DOUBLE_EQ(probe.valueAtCompletion, 10.0) << "the final value is set before OnComplete";
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    Frames(game, 10);
    EXPECT_EQ(probe.completions, 1);
    // One update for each of the 16 frames: completion adds none of its own, and the ten frames
    // after the end add none either.
    EXPECT_EQ(probe.updates, 16);
    EXPECT_EQ(tweens.TweenerCount(), 0);
}

TEST(Tween, SixtyFramesOfASixtiethCompleteAOneSecondTween) {
    Game game;
    Probe probe;
    probe.Tween(TweenManager::Of(game), 0.0, 1.0, 1.0);
    // 1/60 has no exact binary form, so sixty of them may add up to slightly less than 1. Without
    // some tolerance at the end the tween would need a 61st frame.
    Frames(game, 59, 1.0 / 60.0);
    EXPECT_EQ(probe.completions, 0);
    Frames(game, 1, 1.0 / 60.0);
    EXPECT_EQ(probe.completions, 1) << "rounding in the summed frame times must not cost a frame";
}

TEST(Tween, DefaultEaseIsOutQuad) {
    Game game;
    Probe probe;
    auto tween = probe.Tween(TweenManager::Of(game), 0.0, 100.0, 1.0);
    EXPECT_EQ(tween->ease(), Ease::OutQuad);
    Frames(game, 8);
    // Halfway in time, OutQuad is at 0.75 of the distance; Linear would give 50.
    EXPECT_NEAR(probe.value, 75.0, 1e-4);
}

TEST(Tween, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Game game;
    glm::vec3 position(0.0f);
    auto tween =
        TweenManager::Of(game).To([&] { return position; }, [&](const glm::vec3& v) { position = v; },
                                  glm::vec3(10.0f, 0.0f, 0.0f), 0.5);
    // The delay takes eight frames, and the change to 6 comes in the middle of it. Four frames
    // after the delay, x is halfway between 6 and 10. A start value read at creation would give 5.
    tween->SetDelay(0.5).SetEase(Ease::Linear);
    Frames(game, 4);
    position.x = 6.0f; // moved by someone else while the tween waits
    Frames(game, 4);
    EXPECT_FLOAT_EQ(position.x, 6.0f) << "nothing moves during the delay";
    Frames(game, 4);
    EXPECT_FLOAT_EQ(position.x, 8.0f) << "halfway from where it was when the delay ended";
    Frames(game, 4);
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FALSE(tween->IsActive());
}

struct LoopCase {
    // Used as the suffix of the test's name, so it has to be unique and made of letters and digits
    // for googletest to accept it.
    const char* name;
    int loops;
    LoopType type;
    double expectedEnd; // of a 0 -> 10 tween
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, EndWhereTheLoopTypeLeadsAfterTheirCount) {
    const LoopCase c = GetParam();
    Game game;
    Probe probe;
    auto tween = probe.Tween(TweenManager::Of(game), 0.0, 10.0, 0.5);
    tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // One loop of 0.5 s is eight frames, so three loops take 24. After 23 nothing may have
    // completed, and the next frame must complete the tween once for all loops together, not once
    // per loop.
    Frames(game, 8 * c.loops - 1);
    EXPECT_EQ(probe.completions, 0);
    Frames(game, 1);
    EXPECT_EQ(probe.completions, 1);
    // The end depends on type and count: Yoyo is back at 0 after an even count and at 10 after an
    // odd one, while Incremental adds 10 per loop and reaches 30 after three.
    EXPECT_NEAR(probe.value, c.expectedEnd, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{"Restart3", 3, LoopType::Restart, 10.0},
                                           LoopCase{"YoyoEvenBackAtStart", 2, LoopType::Yoyo, 0.0},
                                           LoopCase{"YoyoFourBackAtStart", 4, LoopType::Yoyo, 0.0},
                                           LoopCase{"YoyoOddAtEnd", 3, LoopType::Yoyo, 10.0},
                                           LoopCase{"IncrementalAddsEachLoop", 3, LoopType::Incremental,
                                                    30.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, LoopsShowTheRightValueInsideEachLoop) {
    Game game;
    Probe restart, yoyo, incremental;
    TweenManager& tweens = TweenManager::Of(game);
    restart.Tween(tweens, 0.0, 10.0, 0.5)->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    yoyo.Tween(tweens, 0.0, 10.0, 0.5)->SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    incremental.Tween(tweens, 0.0, 10.0, 0.5)->SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Frames(game, 10); // 0.625 s: a quarter into the second loop
    // The same moment seen by the three types: Restart is at a quarter of 0 to 10, Yoyo is a
    // quarter of the way back from 10, and Incremental is a quarter of the way from 10 to 20.
    EXPECT_DOUBLE_EQ(restart.value, 2.5);
    EXPECT_DOUBLE_EQ(yoyo.value, 7.5);
    EXPECT_DOUBLE_EQ(incremental.value, 12.5);
}

TEST(Tween, EndlessLoopsKeepGoingUntilKilled) {
    Game game;
    Probe probe;
    auto tween = probe.Tween(TweenManager::Of(game), 0.0, 1.0, 0.25);
    tween->SetLoops(-1, LoopType::Yoyo);
    // Thirty seconds, or 120 loops. A count of -1 must never lead to a completion, and a plain
    // kill does not cause one either.
    Frames(game, 16 * 30);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(probe.completions, 0);
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
    Frames(game, 4);
    EXPECT_EQ(probe.completions, 0);
}

TEST(Tween, RealTimeTweensIgnoreTheTimeScale) {
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    Probe scaled, real;
    scaled.Tween(tweens, 0.0, 1.0, 0.5)->SetEase(Ease::Linear);
    real.Tween(tweens, 0.0, 1.0, 0.5)->SetEase(Ease::Linear).SetUpdate(true);
    game.time().timeScale = 0.0;
    Frames(game, 4);
    EXPECT_DOUBLE_EQ(scaled.value, 0.0);
    EXPECT_DOUBLE_EQ(real.value, 0.5);
    // In the two frames that follow, 0.125 s of real time pass. The scaled tween gets 0.25 s and
    // reaches half, while the real one goes from 0.25 s to 0.375 s of its 0.5 s.
    game.time().timeScale = 2.0;
    Frames(game, 2);
    EXPECT_DOUBLE_EQ(scaled.value, 0.5) << "scaled time runs twice as fast";
    EXPECT_DOUBLE_EQ(real.value, 0.75);
}

TEST(Tween, ZeroDurationCompletesOnTheNextTickWithTheEndValue) {
    Game game;
    Probe probe;
    // Loops of no length would never use up any time, so the endless count has to give way here:
    // the tween sets its end value and completes once. It runs on real time, so a stopped game
    // does not hold it back.
    probe.Tween(TweenManager::Of(game), 3.0, 11.9, 0.0)->SetUpdate(true).SetLoops(-1);
    game.time().timeScale = 0.0;
    Frames(game, 1);
    EXPECT_DOUBLE_EQ(probe.value, 11.9);
    EXPECT_EQ(probe.completions, 1);
}

TEST(Tween, KillStopsWithoutCallbackAndKillCompleteJumpsToTheEnd) {
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    Probe killed, completed;
    auto a = killed.Tween(tweens, 0.0, 10.0, 1.0);
    auto b = completed.Tween(tweens, 0.0, 10.0, 1.0);
    b->SetDelay(5.0).SetLoops(2, LoopType::Yoyo);
    Frames(game, 2);
    a->Kill();
    // The tween is still waiting out its delay of 5 s. Completing it skips the delay and both
    // loops and calls OnComplete during the call itself, with no further frame needed.
    b->Kill(true);
    EXPECT_LT(killed.value, 10.0);
    EXPECT_EQ(killed.completions, 0);
    EXPECT_EQ(completed.completions, 1);
    EXPECT_DOUBLE_EQ(completed.value, 0.0) << "the end of a yoyo of two loops is its start";
    EXPECT_EQ(tweens.TweenerCount(), 0);
}

TEST(Tween, SpeedBasedTakesDistanceOverSpeed) {
    Game game;
    glm::vec3 position(0.0f);
    Probe done;
    auto tween =
        TweenManager::Of(game).To([&] { return position; }, [&](const glm::vec3& v) { position = v; },
                                  glm::vec3(180.0f, 0.0f, 240.0f), 150.0); // 300 units at 150/s
    // The 150 passed as duration now means units per second. The distance is the length of (180,
    // 0, 240), which is 300, so the tween lasts 2 s, or 32 frames, and Duration() reports the time
    // rather than the speed.
    tween->SetSpeedBased().OnComplete([&] { ++done.completions; });
    Frames(game, 31);
    EXPECT_EQ(done.completions, 0);
    Frames(game, 1);
    EXPECT_EQ(done.completions, 1);
    EXPECT_DOUBLE_EQ(tween->Duration(), 2.0);
    EXPECT_FLOAT_EQ(position.z, 240.0f);
}

// A component with one number to animate, so that tests have a target other than a transform.
struct Marker : Component {
    float amount = 0.0f;
};

TEST(Tween, KillByTargetStopsOnlyThatObjectsTweens) {
    Game game;
    GameObject* a = game.scene().CreateGameObject("a");
    GameObject* b = game.scene().CreateGameObject("b");
    auto tweenA = DOLocalMove(a->transform(), glm::vec3(1.0f), 1.0);
    auto scaleA = DOScale(a->transform(), 2.0f, 1.0);
    auto tweenB = DOLocalMove(b->transform(), glm::vec3(1.0f), 1.0);
    auto* marker = a->AddComponent<Marker>();
    auto fill = DOFloat(
        marker, [](Marker& m) { return m.amount; }, [](Marker& m, float v) { m.amount = v; }, 1.0f, 1.0);
    game.Frame(kStep);
    EXPECT_TRUE(IsTweening(a->transform()));
    // The move and the scale share the transform as their target and are both counted. The tween
    // on the marker is not, although it sits on the same object, and needs the kill of its own
    // below.
    EXPECT_EQ(DOKill(a->transform()), 2);
    EXPECT_FALSE(tweenA->IsActive());
    EXPECT_FALSE(scaleA->IsActive());
    EXPECT_TRUE(fill->IsActive()) << "the component is a target of its own";
    EXPECT_TRUE(tweenB->IsActive());
    EXPECT_EQ(DOKill(*marker), 1);
    EXPECT_FALSE(fill->IsActive());
}

// Kill by target finds the tweens through an index by target: they must end in the order they
// were made, as a walk over all running tweens would, sequences whole, whenever the target was set.
TEST(Tween, KillByTargetCompletesInCreationOrderAndFindsSequencesThroughTheirTweens) {
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    GameObject* a = game.scene().CreateGameObject("a");
    GameObject* b = game.scene().CreateGameObject("b");
    std::vector<std::string> order;
    auto first = DOLocalMove(a->transform(), glm::vec3(1.0f), 1.0);
    first->OnComplete([&] { order.push_back("first"); });
    auto other = DOLocalMove(b->transform(), glm::vec3(1.0f), 1.0);
    other->OnComplete([&] { order.push_back("other"); });
    auto sequence = tweens.CreateSequence();
    // It writes nowhere and has no target yet. Setting one after Append means the lookup has to
    // find the sequence through a tween that is already inside it.
    auto inner = tweens.Value(0.0, 1.0, 1.0, nullptr);
    sequence->Append(inner);
    inner->SetTarget(a); // given its target after joining
    sequence->OnComplete([&] { order.push_back("sequence"); });
    auto last = DOScale(a->transform(), 2.0f, 1.0);
    last->OnComplete([&] { order.push_back("last"); });
    game.Frame(kStep);
    EXPECT_TRUE(tweens.IsTweening(a));
    // The three are first, the sequence and last. The inner tween is not counted apart from its
    // sequence, and the object finds the tweens that were made through its transform.
    EXPECT_EQ(tweens.Kill(a, true), 3);
    // The sequence keeps its place by its own creation, between first and last, even though its
    // tween got the target later.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "sequence", "last"}));
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_EQ(tweens.Kill(a), 0);
    EXPECT_TRUE(other->IsActive());

    // Many tweens that end on their own leave nothing behind for a later kill to trip over.
    for (int i = 0; i < 300; ++i)
        DOScale(a->transform(), 1.0f, 0.0);
    // The 300 tweens have no duration and end in these frames, so the kill below must count 1 and
    // not 301.
    Frames(game, 3);
    auto again = DOLocalMove(a->transform(), glm::vec3(2.0f), 1.0);
    EXPECT_EQ(tweens.Kill(a), 1);
    EXPECT_FALSE(again->IsActive());
}

TEST(Tween, DestroyedTargetEndsSilently) {
    Game game;
    GameObject* dog = game.scene().CreateGameObject("dog");
    auto* marker = dog->AddComponent<Marker>();
    int calls = 0;
    auto move = DOLocalMove(dog->transform(), glm::vec3(5.0f), 1.0);
    move->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    auto fill = DOFloat(
        marker, [](Marker& m) { return m.amount; }, [](Marker& m, float v) { m.amount = v; }, 1.0f, 1.0);
    fill->OnComplete([&] { ++calls; });
    game.Frame(kStep);
    calls = 0;
    game.scene().Destroy(dog);
    game.Frame(kStep); // destruction lands at the end of this frame
    // The tween may still have been updated in the frame in which the object was waiting to be
    // destroyed. Counting starts afresh here, so what is checked is the silence after the object
    // is gone.
    calls = 0;
    Frames(game, 20);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fill->IsActive());
    // A tween can be over without being complete. Code that waits for the end has to tell the two
    // apart.
    EXPECT_FALSE(move->IsComplete());
    EXPECT_EQ(TweenManager::Of(game).TweenerCount(), 0);
}

TEST(Tween, CapacityWarningIsLoggedOncePerWorld) {
    for (int world = 0; world < 2; ++world) {
        // Made anew in each pass, so the count of 1 is per world and the second world has to warn
        // again.
        LogCapture log;
        Game game;
        SetTweenCapacity(game, 3, 1);
        TweenManager& tweens = TweenManager::Of(game);
        EXPECT_EQ(tweens.Capacity().tweeners, 3);
        std::vector<TweenHandle> keep;
        for (int i = 0; i < 3; ++i)
            keep.push_back(tweens.Value(0, 1, 1, nullptr));
        keep.push_back(tweens.CreateSequence());
        // Reaching the capacity exactly is not yet a reason to warn; the next tweener is.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        for (int i = 0; i < 5; ++i)
            keep.push_back(tweens.Value(0, 1, 1, nullptr));
        keep.push_back(tweens.CreateSequence());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "capacity of 3 tweeners and 1 sequences"));
        // Twenty frames are 1.25 s, enough for all the tweens of 1 s to end. The ten made next
        // pass the limit of 3 a second time, and the world still must not warn again.
        Frames(game, 20);
        for (int i = 0; i < 10; ++i)
            tweens.Value(0, 1, 1, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(tweens.TweenerCount(), 10) << "going past the capacity still works";
    }
}

TEST(Tween, CapacityStoredAfterTheManagerWasMadeStillCounts) {
    LogCapture log;
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    // Set after the manager exists, so the manager has to honour a capacity that changes during
    // its life. With 300 tweeners under a limit of 350 no warning is due.
    SetTweenCapacity(game, 350, 50);
    for (int i = 0; i < 300; ++i)
        tweens.Value(0, 1, 1, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(tweens.Capacity().tweeners, 350);
}

TEST(Tween, CallbacksMayKillAndStartTweensDuringTheTick) {
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    Probe a, b, c;
    // Declared before the callback that fills it, and captured by reference, so the test can
    // follow the tween that was started in the middle of a tick.
    std::shared_ptr<Tweener<double>> tweenC;
    auto tweenA = a.Tween(tweens, 0.0, 1.0, 0.25);
    auto tweenB = b.Tween(tweens, 0.0, 1.0, 0.25); // would complete in the same tick as A
    tweenA->OnComplete([&] {
        // This handler takes the place of the one set by Probe, so it has to count the completion
        // itself. If both ran, the count would be 2.
        ++a.completions;
        tweenB->Kill();
        tweenA->Kill(); // killing itself from its own callback is harmless
        tweenC = c.Tween(tweens, 0.0, 1.0, 0.25);
        tweenC->SetEase(Ease::Linear);
    });
    Frames(game, 4);
    EXPECT_EQ(a.completions, 1);
    EXPECT_EQ(b.completions, 0) << "B was killed before its turn in the tick";
    // B stopped after its third of four frames, so its last value lies short of the end.
    EXPECT_LT(b.value, 1.0);
    ASSERT_TRUE(tweenC);
    EXPECT_EQ(c.updates, 0) << "a tween started by a callback waits for the next tick";
    Frames(game, 1);
    // The first tick of C is the frame after the one that created it, and one of its four frames
    // makes 0.25.
    EXPECT_DOUBLE_EQ(c.value, 0.25);
    Frames(game, 3);
    EXPECT_EQ(c.completions, 1);
    EXPECT_EQ(tweens.TweenerCount(), 0);
}

TEST(Tween, KillAllWithCompletionFromACallbackFinishesEveryTweenOnce) {
    Game game;
    TweenManager& tweens = TweenManager::Of(game);
    Probe before, trigger, after;
    before.Tween(tweens, 0.0, 1.0, 1.0);
    auto tweenTrigger = trigger.Tween(tweens, 0.0, 2.0, 1.0);
    after.Tween(tweens, 0.0, 3.0, 1.0)->SetLoops(-1);
    tweenTrigger->OnUpdate([&] {
        // Fires in the second frame, while the manager is in the middle of its tick. The test is
        // for exactly 2, so if completing the tweens reports further updates, KillAll is not
        // called again from within itself.
        if (trigger.updates == 2) tweens.KillAll(true);
    });
    Frames(game, 5);
    // The three tweens stand before, at and after the one being run, so each position in the walk
    // is covered and must end once.
    for (const Probe* p : {&before, &trigger, &after})
        EXPECT_EQ(p->completions, 1);
    EXPECT_DOUBLE_EQ(before.value, 1.0);
    EXPECT_DOUBLE_EQ(trigger.value, 2.0);
    EXPECT_DOUBLE_EQ(after.value, 3.0) << "an endless tween completes the loop it is in";
    EXPECT_EQ(tweens.TweenerCount(), 0);
}

TEST(Tween, TweensRunAfterUpdateAndBeforeLateUpdate) {
    struct Reader : Component {
        GameObject* watched = nullptr;
        // Start at -1, so a method that never ran cannot be taken for one that read 0.
        float inUpdate = -1, inLate = -1;
        void Update() override { inUpdate = watched->transform().localPosition.x; }
        void LateUpdate() override { inLate = watched->transform().localPosition.x; }
    };
    Game game;
    GameObject* box = game.scene().CreateGameObject("box");
    auto* reader = game.scene().CreateGameObject("reader")->AddComponent<Reader>();
    // Must be set before the first frame, since both methods use the pointer without a check.
    reader->watched = box;
    DOLocalMoveX(box->transform(), 1.0f, 0.25)->SetEase(Ease::Linear);
    game.Frame(kStep);
    // Update still reads the old 0. The tween then moves the box by a quarter, and LateUpdate in
    // the same frame sees 0.25, so code that follows a tweened object belongs there.
    EXPECT_FLOAT_EQ(reader->inUpdate, 0.0f);
    EXPECT_FLOAT_EQ(reader->inLate, 0.25f);
}

TEST(Tween, HandlesOutliveTheirWorldQuietly) {
    // Declared outside the block, like the counter, because the handle and its callback live on
    // after the world is destroyed.
    TweenHandle kept;
    int calls = 0;
    {
        Game game;
        kept = TweenManager::Of(game).Value(0, 1, 1, [&](double) { ++calls; });
        game.Frame(kStep);
    }
    EXPECT_FALSE(kept->IsActive());
    // With the world gone, even a completing kill must not call back. The one call counted below
    // comes from the single frame that ran.
    kept->Kill(true);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, WithoutAWorldHelpersLogAnErrorAndDoNothing) {
    // The current game is shared by the whole program, so the test means something just when no
    // Game from elsewhere is alive.
    ASSERT_EQ(Game::Current(), nullptr);
    LogCapture log;
    auto value = DOValue(0, 1, 1, nullptr);
    auto sequence = NewSequence();
    // The helpers still return usable handles, which lets chained calls go on without a null
    // check. Appending one inactive handle to another logs nothing more, so the errors stay at
    // two, one for each helper.
    sequence->Append(value);
    EXPECT_FALSE(value->IsActive());
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(KillAll(), 0);
}

TEST(Tween, ANullTargetIsAnErrorNotACrash) {
    Game game;
    LogCapture log;
    Marker* none = nullptr;
    auto tween = DOFloat(
        none, [](Marker& m) { return m.amount; }, [](Marker& m, float v) { m.amount = v; }, 1.0f, 1.0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no object to animate"));
    // Had the tween been started anyway, these frames would call the getter with a null marker.
    Frames(game, 2);
}

} // namespace
