#pragma once
// A whole game for the managers' tests: the shipped content, an in-memory store that outlives
// the world (so a test can close the game and start it again later) and a simulated wall clock.
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "harness/GuideScriptCommands.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Input.h"
#include "platform/scene/ScriptedPointer.h"
#include "platform/store/MemorySettingsStore.h"

#include <memory>
#include <string>

namespace Quillon::Testing {

inline double TestStartDate() {
    return Platform::OleDate::FromCivil({2026, 3, 5, 12, 0, 0.0});
}

class TestGame {
public:
    explicit TestGame(std::shared_ptr<Platform::MemorySettingsStore> store = nullptr,
                      double startOle = TestStartDate())
        : store_(store ? std::move(store) : std::make_shared<Platform::MemorySettingsStore>()),
          now_(startOle) {}
    ~TestGame() { Close(); }

    // A store as the game leaves it after the tutorial: the flag that keeps it from being wiped
    // and the three buildings that build themselves on the first start.
    void SeedFinishedTutorial() {
        store_->SetInt("GuideID新手引导", 1);
        for (const char* id : {"前厅", "休息处", "金库"})
            store_->SetInt(std::string("BuildingLv") + id, 1);
    }

    // Starts the game (start-up sequence included) at the stored wall-clock time.
    void Open(bool headless = true) {
        Close();
        WorldOptions options;
        options.paths.contentDir = QUILLON_CONTENT_DIR;
        options.headless = headless;
        options.store = store_;
        auto clock = std::make_unique<Platform::SimulatedClock>(now_);
        clock_ = clock.get();
        options.clock = std::move(clock);
        world_ = std::make_unique<GameWorld>(std::move(options));
        world_->Start();
    }
    // Runs the loading screen out, so that play has begun.
    void OpenAndPlay() {
        Open();
        Run(3.1);
    }
    void Close() {
        if (!world_) return;
        now_ = clock_->NowOle();
        world_.reset();
        clock_ = nullptr;
    }
    // The player stays away: the wall clock moves while no frame runs.
    void Away(double seconds) {
        if (clock_)
            clock_->Skip(seconds);
        else
            now_ = Platform::OleDate::AddSeconds(now_, seconds);
    }
    // Long timer runs (minutes of double income, research) step at the engine's largest frame:
    // timers do not care about frame granularity, and a phone-rate step over a world full of dogs
    // makes such a test take minutes under the sanitizers.
    static constexpr double kCoarseStep = 0.1;
    void Run(double seconds, double step = 1.0 / 60.0) { world_->game().RunFor(seconds, step); }
    void RunCoarse(double seconds) { Run(seconds, kCoarseStep); }
    void Frame() { world_->game().Frame(1.0 / 60.0); }
    // Frames as the app's loop runs them, the input's per-frame edges cleared before each, so
    // that taps played through the pointer reach the game once.
    void Play(double seconds, double step = 1.0 / 30.0) {
        Platform::Game& g = world_->game();
        for (double t = 0.0; t + 1e-9 < seconds && !g.quitRequested; t += step) {
            if (auto* input = g.FindService<Platform::Input>()) input->BeginFrame();
            g.Frame(step);
        }
    }
    // One tap where the tutorial points (or on its dialogue box) through the pointer path, then
    // `wait` seconds; false when nothing of the tutorial showed.
    bool GuideTap(double wait = 1.5) {
        const auto at = NextGuideTap(world_->game());
        if (at) Platform::ScriptedPointer::Of(world_->game()).Tap(*at);
        Play(wait);
        return at.has_value();
    }
    // Plays the tutorial as a player who follows it does, until it is complete or `limit`
    // seconds have passed; the seconds it took, or a negative number when it did not finish.
    double FollowTheGuide(double limit = 300.0) {
        for (double t = 0.0; t < limit; t += 1.5) {
            if (GuideComplete()) return t;
            GuideTap();
        }
        return GuideComplete() ? limit : -1.0;
    }
    bool GuideComplete() const { return store_->GetInt("GuideID新手引导", 0) != 0; }
    void Focus(bool hasFocus) {
        world_->game().QueueFocus(hasFocus);
        Frame();
    }

    GameWorld& world() { return *world_; }
    Platform::Game& game() { return world_->game(); }
    Platform::SimulatedClock& clock() { return *clock_; }
    Platform::MemorySettingsStore& store() { return *store_; }
    DataManager& data() { return *GameEntry::Data(); }

private:
    std::shared_ptr<Platform::MemorySettingsStore> store_;
    double now_;
    std::unique_ptr<GameWorld> world_;
    Platform::SimulatedClock* clock_ = nullptr;
};

} // namespace Quillon::Testing
