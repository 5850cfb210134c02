#include "platform/tween/TweenManager.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <string>

namespace Quillon::Platform {

TweenManager& TweenManager::Of(Game& game) {
    if (TweenManager* existing = game.FindService<TweenManager>()) return *existing;
    auto created = std::make_shared<TweenManager>(game);
    TweenManager& manager = *created;
    game.SetService<TweenManager>(std::move(created));
    return manager;
}

TweenManager* TweenManager::Current() {
    Game* game = Game::Current();
    return game ? &Of(*game) : nullptr;
}

TweenManager::TweenManager(Game& game) : game_(game) {
    if (const TweenCapacity* capacity = game.FindService<TweenCapacity>()) capacity_ = *capacity;
    running_.reserve(static_cast<size_t>(std::max(0, capacity_.tweeners + capacity_.sequences)));
    hookId_ = game.AddPhaseHook(FramePhase::Tweens,
                                [this] { Tick(game_.time().deltaTime, game_.time().unscaledDeltaTime); });
}

TweenManager::~TweenManager() {
    game_.RemovePhaseHook(hookId_);
    // The world is going away: every tween ends here, silently.
    std::vector<TweenHandle> running;
    running.swap(running_);
    for (const TweenHandle& tween : running) {
        tween->killed_ = true;
        tween->Release();
    }
}

void TweenManager::Register(const TweenHandle& tween) {
    tween->manager_ = this;
    running_.push_back(tween);
    ++(tween->isSequence_ ? sequences_ : tweeners_);
    CheckCapacity();
}

void TweenManager::Unregister(bool isSequence) {
    --(isSequence ? sequences_ : tweeners_);
}

void TweenManager::CheckCapacity() {
    if (warnedCapacity_ || (tweeners_ <= capacity_.tweeners && sequences_ <= capacity_.sequences)) return;
    // Start-up may have stored the capacity after this manager was made.
    if (const TweenCapacity* stored = game_.FindService<TweenCapacity>()) {
        capacity_ = *stored;
        running_.reserve(static_cast<size_t>(std::max(0, capacity_.tweeners + capacity_.sequences)));
        if (tweeners_ <= capacity_.tweeners && sequences_ <= capacity_.sequences) return;
    }
    warnedCapacity_ = true;
    Log::Warning("tween: more tweens at once than the capacity of " + std::to_string(capacity_.tweeners) +
                 " tweeners and " + std::to_string(capacity_.sequences) + " sequences (now " +
                 std::to_string(tweeners_) + " tweeners, " + std::to_string(sequences_) +
                 " sequences); the pools grow to fit");
}

std::shared_ptr<Tweener<double>> TweenManager::Value(double from, double to, double duration,
                                                     std::function<void(double)> onValue) {
    auto tween = To([from] { return from; },
                    [onValue = std::move(onValue)](const double& value) {
                        if (onValue) onValue(value);
                    },
                    to, duration);
    return tween;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

void TweenManager::Tick(double scaledDelta, double unscaledDelta) {
    ticking_ = true;
    // Tweens started by callbacks during this tick wait for the next one. Nothing leaves the
    // list before Compact, so the pointers stay valid while callbacks run.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = running_[i].get();
        if (!tween->Runs() || tween->parent_ || tween->paused_) continue;
        tween->Advance(tween->realtime_ ? unscaledDelta : scaledDelta);
    }
    ticking_ = false;
    Compact();
}

void TweenManager::Compact() {
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const TweenHandle& t) { return !t->Runs() || t->parent_; }),
                   running_.end());
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenHandle tween = running_[i]; // a completion callback may let go of everything else
        if (!tween->Runs() || tween->parent_ || !tween->Animates(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenHandle tween = running_[i];
        if (!tween->Runs() || tween->parent_) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(running_.begin(), running_.end(),
                       [&](const TweenHandle& t) { return t->Runs() && !t->parent_ && t->Animates(target); });
}

} // namespace Quillon::Platform
