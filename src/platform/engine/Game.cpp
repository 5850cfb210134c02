/*
 * Holds one world together and drives its frames. Frame makes this world current, advances the
 * times and the clock, then runs phase hooks, fixed steps, component updates and routines in a
 * fixed order, with destruction last. The delta cap and the time scale shape scaled time only,
 * while the clock gets the real delta. Services and singletons live beside the scene and are
 * cleared after it.
 */
#include "platform/engine/Game.h"

#include "platform/engine/Input.h"

#include <algorithm>
#include <atomic>

namespace Quillon::Platform {
namespace {
Game* g_current = nullptr;
}

Game::Game(GameOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<SimulatedClock>()),
      random_(options.seed), headless_(options.headless), presented_(!options.headless) {
    previous_ = g_current;
    g_current = this;
    scene_ = std::make_unique<Scene>(*this);
    // Every world has pointer input: fed by the window, by tests or by scripts.
    SetService<Input>(std::make_shared<Input>());
}

Game::~Game() {
    // Destroy the scene while this world is still current, so that OnDestroy hooks that reach
    // the hub see their own world.
    Game* outer = g_current;
    g_current = this;
    scene_.reset();
    singletons_.clear();
    recentSingletons_ = {};
    services_.clear();
    g_current = outer == this ? previous_ : outer;
}

Game* Game::Current() {
    return g_current;
}

size_t Game::NextServiceSlot() {
    // One counter for the whole process, so a service type has the same slot in every Game.
    static std::atomic<size_t> next{0};
    return next++;
}

int Game::AddPhaseHook(FramePhase phase, PhaseHook hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Game::RemovePhaseHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void Game::RunPhase(FramePhase phase) {
    // Copy: a hook may add or remove hooks.
    std::vector<PhaseHook> due;
    // A hook removed by an earlier one of this phase still runs this time, and an added one waits
    // for the phase's next run.
    for (const Hook& h : hooks_)
        if (h.phase == phase) due.push_back(h.fn);
    for (auto& fn : due)
        fn();
}

Component* Game::FindSingleton(std::type_index type) const {
    const char* name = type.name();
    // Compares name pointers, not text; a miss falls through to the map. An entry points at the
    // map's reference, so an instance set later is seen without clearing the cache.
    for (const RecentSingleton& recent : recentSingletons_)
        if (recent.typeName == name) return recent.ref->Get();
    auto it = singletons_.find(type);
    if (it == singletons_.end()) return nullptr;
    recentSingletons_[nextRecent_] = {name, &it->second};
    nextRecent_ = (nextRecent_ + 1) % recentSingletons_.size();
    return it->second.Get();
}

void Game::SetSingleton(std::type_index type, Component* instance) {
    singletons_[type] = ObjectRef<Component>(instance);
}

void Game::MarkPresented() {
    if (presented_) return;
    presented_ = true;
    scene_->SendPresentationStarts();
}

void Game::Frame(double unscaledDelta) {
    Game* outer = g_current;
    g_current = this;

    unscaledDelta = std::max(0.0, unscaledDelta);
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    time_.realtimeSinceStartup += unscaledDelta;
    // With a maximum of 0.1 and a time scale of 2, a frame of 0.5 s counts as 0.2 s of scaled
    // time.
    const double scaled = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;
    ++time_.frameCount;
    clock_->Advance(unscaledDelta);

    // 1. input and focus
    RunPhase(FramePhase::InputSources);
    RunPhase(FramePhase::Input);
    std::vector<bool> focus;
    // Emptied before the callbacks, so a focus change queued by one of them waits for the next
    // frame.
    focus.swap(pendingFocus_);
    for (bool f : focus) {
        hasFocus_ = f;
        scene_->SendApplicationFocus(f);
    }

    // 2. fixed steps
    fixedAccumulator_ += scaled;
    int steps = 0;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    // With steps of 0.02 s, an accumulated 0.05 s runs two and leaves 0.01 s for the next frame.
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        scene_->RunFixedUpdate();
        ++steps;
    }
    // At the step limit, keeps at most one step of backlog, or a slow frame would burden the ones
    // after it.
    if (steps == time_.maxFixedStepsPerFrame)
        fixedAccumulator_ = std::min(fixedAccumulator_, time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = scaled;

    // 3.-7.
    scene_->RunUpdate();
    RunPhase(FramePhase::BehaviourTrees);
    routines_.Tick(scaled, unscaledDelta);
    RunPhase(FramePhase::Tweens);
    scene_->RunLateUpdate();
    RunPhase(FramePhase::Render);
    scene_->FlushDestroyed();

    g_current = outer ? outer : this;
}

void Game::RunFor(double seconds, double step) {
    if (step <= 0.0) return;
    double done = 0.0;
    // The small margin absorbs rounding in the sum, which could otherwise add a tiny extra frame.
    while (done + 1e-9 < seconds && !quitRequested) {
        const double dt = std::min(step, seconds - done);
        Frame(dt);
        done += dt;
    }
}

} // namespace Quillon::Platform
