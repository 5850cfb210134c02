/*
 * Drives tween sequences frame by frame and checks when their steps run, what they write and how
 * they end. Most tests build a timeline first, then step the game by 1/16 s, so that a duration of
 * 0.25 is exactly four frames and an event can be pinned to a frame number. The later tests cover
 * kills, destroyed targets, nesting and refused changes. Where order matters, callbacks append to
 * a shared event list that is compared as a whole, which also catches missing or repeated events.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon::Platform;

namespace {

// A power of two, so that summed steps stay exact and the checks on double values can ask for
// equality.
constexpr double kStep = 1.0 / 16.0;

void Frames(Game& game, int count, double step = kStep) {
    for (int i = 0; i < count; ++i)
        game.Frame(step);
}

// A sequence over numbers, recording the frame at which each event happened.
struct Timeline {
    Game game;
    // Initialised from game, so it has to stay declared after it.
    TweenManager& tweens = TweenManager::Of(game);
    std::vector<std::string> events;
    double x = 0.0, y = 0.0;

    // The tween reads and writes target by reference and its callback holds this, so the target
    // and the Timeline have to outlive the play. Ease is fixed to Linear to keep expected values
    // simple fractions.
    std::shared_ptr<Tweener<double>> Move(double& target, double to, double duration,
                                          const std::string& name) {
        auto tween =
            tweens.To([&target] { return target; }, [&target](const double& v) { target = v; }, to, duration);
        tween->SetEase(Ease::Linear).OnComplete([this, name] { Note(name + " done"); });
        return tween;
    }
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { Note(name); };
    }
    // Frames are counted from 1: a step at time 0 runs in the first frame and is noted as "@1",
    // one at 0.25 as "@4".
    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(game.time().frameCount));
    }
};

TEST(Sequence, AppendedTweensChainFromWhereThePreviousEnded) {
    // The pop-in of a panel: a short pause, then overshoot, settle, rest at 1.
    Game game;
    GameObject* panel = game.scene().CreateGameObject("panel");
    panel->transform().localScale = glm::vec3(0.0f);
    auto seq = NewSequence();
    std::vector<float> scalesAtEnds;
    auto record = [&] { scalesAtEnds.push_back(panel->transform().localScale.x); };
    // One frame long. The steps then take 1 + 4 + 4 + 2 = 11 frames, which is 0.6875 s and the sum
    // of the frames stepped below.
    seq->AppendInterval(0.0625);
    seq->Append(DOScale(panel->transform(), 1.1f, 0.25));
    // The start value is taken when the step begins, so this runs from 1.1 down to 0.96 although
    // the scale was 0 when the tween was made.
    seq->Append(DOScale(panel->transform(), 0.96f, 0.25)->SetEase(Ease::InOutQuad).OnComplete(record));
    seq->Append(DOScale(panel->transform(), 1.0f, 0.125));
    // Running on real time lets the sequence advance while the time scale below is 0. The same
    // recorder serves the inner tween and the whole sequence, so two entries are expected: 0.96,
    // then 1.
    seq->SetUpdate(true).OnComplete(record);
    game.time().timeScale = 0.0;
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.6875);

    Frames(game, 1);
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 0.0f) << "still in the pause";
    Frames(game, 4);
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1.1f);
    Frames(game, 4);
    ASSERT_EQ(scalesAtEnds.size(), 1u);
    EXPECT_FLOAT_EQ(scalesAtEnds[0], 0.96f);
    // Halfway through the last step, OutQuad has covered 0.75 of the way from 0.96 to 1, about
    // 0.99.
    Frames(game, 1);
    EXPECT_GT(panel->transform().localScale.x, 0.96f);
    EXPECT_LT(panel->transform().localScale.x, 1.0f);
    Frames(game, 1);
    ASSERT_EQ(scalesAtEnds.size(), 2u);
    EXPECT_FLOAT_EQ(scalesAtEnds[1], 1.0f);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(TweenManager::Of(game).TweenerCount(), 0);
    EXPECT_EQ(TweenManager::Of(game).SequenceCount(), 0);
}

TEST(Sequence, JoinInsertIntervalAndCallbacksHappenAtTheirFrames) {
    Timeline t;
    auto seq = t.tweens.CreateSequence();
    seq->AppendCallback(t.Mark("start"));
    seq->Append(t.Move(t.x, 1.0, 0.25, "x"));          // 0 .. 0.25
    // Join starts together with the step appended before it, and the longer of the two sets the
    // end, so the interval that follows runs from 0.5 rather than 0.25.
    seq->Join(t.Move(t.y, 1.0, 0.5, "y"));             // 0 .. 0.5
    seq->AppendInterval(0.25);                         // end 0.75
    seq->AppendCallback(t.Mark("after pause"));        // 0.75
    // Both tweens write t.x and both end at 0.25. The one that starts later is applied later, so 5
    // replaces 1 in frame 4. Ending before 0.75, the inserted step leaves the duration unchanged.
    seq->Insert(0.125, t.Move(t.x, 5.0, 0.125, "x2")); // 0.125 .. 0.25, after x by start time
    seq->InsertCallback(0.375, t.Mark("inserted"));
    seq->OnComplete(t.Mark("sequence done"));
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.75);

    Frames(t.game, 2); // 0.125
    EXPECT_DOUBLE_EQ(t.x, 0.5);
    EXPECT_DOUBLE_EQ(t.y, 0.25);
    // Sixteen frames in total, four past the end, so a step that fired twice would show up in the
    // list.
    Frames(t.game, 14);
    EXPECT_EQ(t.events, (std::vector<std::string>{"start@1", "x done@4", "x2 done@4", "inserted@6",
                                                  "y done@8", "after pause@12", "sequence done@12"}));
    EXPECT_DOUBLE_EQ(t.x, 5.0) << "the inserted tween wrote last";
    EXPECT_DOUBLE_EQ(t.y, 1.0);
}

TEST(Sequence, LongFramesStillRunEveryStepInOrder) {
    Timeline t;
    // All events share frame 1, so the order of the list is what proves that a step was neither
    // skipped nor swapped when one frame passes over it. The second tween still starts from 1,
    // where the first one ended.
    auto seq = t.tweens.CreateSequence();
    seq->Append(t.Move(t.x, 1.0, 0.01, "a"));
    seq->AppendCallback(t.Mark("between"));
    seq->Append(t.Move(t.x, 3.0, 0.01, "b"));
    seq->SetUpdate(true);
    t.game.Frame(0.5); // one long real-time frame covers the whole timeline
    EXPECT_EQ(t.events, (std::vector<std::string>{"a done@1", "between@1", "b done@1"}));
    EXPECT_DOUBLE_EQ(t.x, 3.0);
}

TEST(Sequence, RestartLoopsReplayTweensAndCallbacks) {
    Timeline t;
    auto seq = t.tweens.CreateSequence();
    seq->Append(t.Move(t.x, 4.0, 0.25, "x"));
    seq->AppendCallback(t.Mark("end of loop"));
    seq->SetLoops(3, LoopType::Restart);
    Frames(t.game, 6); // 0.375: half into the second loop
    // The second loop plays 0 to 4 again from the start value of the first. Had it been read
    // afresh, the tween would run from 4 to 4 and x would not be 2 here.
    EXPECT_DOUBLE_EQ(t.x, 2.0);
    Frames(t.game, 6);
    EXPECT_EQ(t.events, (std::vector<std::string>{"x done@4", "end of loop@4", "x done@8", "end of loop@8",
                                                  "x done@12", "end of loop@12"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST(Sequence, YoyoLoopsPlayBackAndEndAtTheStartAfterAnEvenCount) {
    Timeline t;
    auto seq = t.tweens.CreateSequence();
    seq->Append(t.Move(t.x, 1.0, 0.25, "x"));
    seq->Append(t.Move(t.y, 1.0, 0.25, "y"));
    seq->SetLoops(2, LoopType::Yoyo);
    // Eight frames finish the forward loop of 0.5 s. Coming back, y uses up the first 0.25 s and x
    // the second, so after two more frames y is at 0.5 and x has not moved yet.
    Frames(t.game, 8);
    EXPECT_DOUBLE_EQ(t.x, 1.0);
    EXPECT_DOUBLE_EQ(t.y, 1.0);
    Frames(t.game, 2);
    EXPECT_DOUBLE_EQ(t.y, 0.5) << "coming back, the later tween rewinds first";
    EXPECT_DOUBLE_EQ(t.x, 1.0);
    Frames(t.game, 6);
    EXPECT_DOUBLE_EQ(t.x, 0.0);
    EXPECT_DOUBLE_EQ(t.y, 0.0);
    EXPECT_FALSE(seq->IsActive());
}

TEST(Sequence, KillByTargetStopsTheWholeSequence) {
    Game game;
    GameObject* panel = game.scene().CreateGameObject("panel");
    GameObject* other = game.scene().CreateGameObject("other");
    int completions = 0;
    auto seq = NewSequence();
    seq->Append(DOLocalMoveX(other->transform(), 1.0f, 0.25));
    seq->Append(DOScale(panel->transform(), 2.0f, 0.25));
    seq->OnComplete([&] { ++completions; });
    Frames(game, 2);
    EXPECT_TRUE(IsTweening(panel->transform()));
    // At 0.125 s the panel's tween has not begun, yet it already counts as tweening. Killing it
    // ends the sequence that holds it, which counts as one, and takes the other object's tween
    // along.
    EXPECT_EQ(DOKill(panel->transform()), 1);
    Frames(game, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1.0f);
    EXPECT_EQ(TweenManager::Of(game).SequenceCount(), 0);
    EXPECT_EQ(TweenManager::Of(game).TweenerCount(), 0);
}

TEST(Sequence, ATweenWhoseTargetIsDestroyedDropsOutAndTheRestGoesOn) {
    Game game;
    GameObject* icon = game.scene().CreateGameObject("icon");
    GameObject* bar = game.scene().CreateGameObject("bar");
    std::vector<std::string> events;
    auto seq = NewSequence();
    seq->Append(DOLocalMoveX(icon->transform(), 1.0f, 0.25)->OnComplete([&] { events.push_back("icon"); }));
    seq->Join(DOLocalMoveX(bar->transform(), 1.0f, 0.25)->OnComplete([&] { events.push_back("bar"); }));
    seq->OnComplete([&] { events.push_back("sequence"); });
    Frames(game, 1);
    game.scene().Destroy(icon);
    // Five frames cover the 0.25 s with one to spare. The icon's callback stays silent, while the
    // bar and the sequence still complete.
    Frames(game, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"bar", "sequence"}));
}

TEST(Sequence, ASequenceWhoseTargetIsDestroyedEndsSilently) {
    Game game;
    GameObject* panel = game.scene().CreateGameObject("panel");
    bool called = false;
    auto seq = NewSequence();
    // The interval and the callback have no object of their own. The target set on the sequence is
    // what ties their life to the panel.
    seq->SetTarget(panel);
    seq->AppendInterval(0.25).AppendCallback([&] { called = true; });
    seq->OnComplete([&] { called = true; });
    game.scene().Destroy(panel);
    Frames(game, 8);
    EXPECT_FALSE(called);
    EXPECT_FALSE(seq->IsActive());
}

TEST(Sequence, CallbacksMayKillTheSequenceOrCompleteItMidPlay) {
    Timeline t;
    auto killed = t.tweens.CreateSequence();
    // Captured by reference, so the callback does not own the sequence that holds it. The kill
    // takes effect at once: the tween appended next never moves x.
    killed->AppendCallback([&] { killed->Kill(); });
    killed->Append(t.Move(t.x, 1.0, 0.25, "x"));
    auto completed = t.tweens.CreateSequence();
    // Completing from inside a step plays the remaining steps in order within the same frame. The
    // expected list has each event once, so the step being run must not be repeated and OnComplete
    // must not fire twice.
    completed->AppendCallback([&] { completed->Kill(true); });
    completed->Append(t.Move(t.y, 1.0, 0.25, "y"));
    completed->AppendCallback(t.Mark("last callback"));
    completed->OnComplete(t.Mark("completed"));
    Frames(t.game, 8);
    EXPECT_DOUBLE_EQ(t.x, 0.0);
    EXPECT_DOUBLE_EQ(t.y, 1.0);
    EXPECT_EQ(t.events, (std::vector<std::string>{"y done@1", "last callback@1", "completed@1"}));
}

TEST(Sequence, NestedSequencesPlayInsideTheirParent) {
    Timeline t;
    auto inner = t.tweens.CreateSequence();
    inner->Append(t.Move(t.x, 1.0, 0.125, "x"));
    inner->Append(t.Move(t.x, 0.0, 0.125, "back"));
    inner->SetLoops(2);
    auto outer = t.tweens.CreateSequence();
    outer->AppendInterval(0.125).Append(inner).AppendCallback(t.Mark("after inner"));
    // The inner sequence counts with its loops: 0.125 + 2 * 0.25 = 0.625, or ten frames. Its first
    // tween ends at 0.25, which is frame 4.
    EXPECT_DOUBLE_EQ(outer->Duration(), 0.625);
    Frames(t.game, 10);
    EXPECT_EQ(t.events, (std::vector<std::string>{"x done@4", "back done@6", "x done@8", "back done@10",
                                                  "after inner@10"}));
    EXPECT_FALSE(outer->IsActive());
}

TEST(Sequence, RefusesChangesThatWouldBreakIt) {
    Timeline t;
    LogCapture log;
    auto running = t.Move(t.x, 1.0, 1.0, "running");
    // One frame makes the tween a running one, which is what the first Append below has to refuse.
    t.game.Frame(kStep);
    auto seq = t.tweens.CreateSequence();
    seq->Append(running); // already running on its own
    seq->Append(seq);     // itself
    seq->Append(nullptr);
    auto taken = t.Move(t.y, 1.0, 0.25, "taken");
    seq->Append(taken);
    auto other = t.tweens.CreateSequence();
    other->Append(taken); // already in a sequence
    // This one is accepted, and it is what makes the next line a cycle. The five errors are:
    // running, itself, null, taken and the cycle.
    other->Append(seq);
    seq->Append(other); // would contain itself
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    // Just the accepted 0.25 s tween counts, so a refused step adds no time.
    EXPECT_DOUBLE_EQ(seq->Duration(), 0.25);
    Frames(t.game, 20);
    EXPECT_DOUBLE_EQ(t.y, 1.0);
    EXPECT_DOUBLE_EQ(t.x, 1.0) << "the refused tween kept running on its own";
    seq->AppendInterval(1.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 6) << "a finished sequence cannot be changed";
}

} // namespace
