/*
 * Keeps the list of running tweens and steps them once per tween phase. A tween enters through
 * Register, is advanced by Tick until it stops or a sequence takes it over, and then leaves the
 * list in Compact. Beside the list, a map from target to weak references lets Kill and IsTweening
 * find an object's tweens without walking everything. Callbacks may start or kill tweens during a
 * walk, so Tick and KillAll go by index up to a count taken beforehand.
 */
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
    // Room for 200 + 50 = 250 handles by default. A negative sum would turn into a huge size_t,
    // hence the floor of 0.
    running_.reserve(static_cast<size_t>(std::max(0, capacity_.tweeners + capacity_.sequences)));
    hookId_ = game.AddPhaseHook(FramePhase::Tweens,
                                [this] { Tick(game_.time().deltaTime, game_.time().unscaledDeltaTime); });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it must go before the members it reads.
    game_.RemovePhaseHook(hookId_);
    // The world is going away: every tween ends here, silently.
    std::vector<TweenHandle> running;
    // Swapped out first, so that the loop walks a private list whatever Release does to running_.
    running.swap(running_);
    for (const TweenHandle& tween : running) {
        tween->killed_ = true;
        tween->Release();
    }
}

void TweenManager::Register(const TweenHandle& tween) {
    tween->manager_ = this;
    tween->order_ = nextOrder_++;
    running_.push_back(tween);
    ++(tween->isSequence_ ? sequences_ : tweeners_);
    CheckCapacity();
}

void TweenManager::Unregister(bool isSequence) {
    --(isSequence ? sequences_ : tweeners_);
}

void TweenManager::CheckCapacity() {
    // The two kinds are counted apart: with room for 200 and 50, the 201st tweener gets past this
    // line even if no sequence exists.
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
    // The getter returns a double, which makes this a Tweener<double>; being constant, it gives
    // `from` whenever the start is read.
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
    // running_ is indexed afresh each round, as a callback that registers a tween may reallocate
    // it.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = running_[i].get();
        // Nested tweens are left to their sequence. Paused ones keep their place in the list,
        // since Compact looks at Runs and parent_ only.
        if (!tween->Runs() || tween->parent_ || tween->paused_) continue;
        tween->Advance(tween->realtime_ ? unscaledDelta : scaledDelta);
    }
    ticking_ = false;
    Compact();
}

// With 100 tweens left running, the index is pruned once it holds more than 2 * 100 + 64 = 264
// entries. The constant keeps a small world from sweeping the whole map for a handful of stale
// entries.
void TweenManager::Compact() {
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const TweenHandle& t) { return !t->Runs() || t->parent_; }),
                   running_.end());
    // Entries of ended tweens go when their target is next looked up, or here once they
    // outnumber the running tweens.
    if (indexed_ > 2 * running_.size() + 64) PruneIndex();
}

namespace {
// The tween a listed one stands for: itself, or the sequence that holds it, outermost.
Tween* Outermost(Tween* tween) {
    // An expired entry arrives here as nullptr and is returned as such; callers take that as
    // ended.
    while (tween && tween->IsNested())
        tween = tween->Parent();
    return tween;
}
} // namespace

void TweenManager::IndexTarget(Tween& tween, const Object* target) {
    // The reference is weak, so being listed does not keep a tween alive. The address serves as a
    // key and is not dereferenced here.
    byTarget_[target].push_back(tween.weak_from_this());
    ++indexed_;
}

std::vector<TweenHandle> TweenManager::ListedFor(const Object* target) {
    std::vector<TweenHandle> listed;
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return listed;
    auto& entries = found->second;
    for (size_t i = 0; i < entries.size();) {
        TweenHandle tween = entries[i].lock();
        Tween* outer = Outermost(tween.get());
        if (!outer || !outer->Runs()) {
            // Ended for good: an outermost tween never runs again once it stopped.
            entries[i] = std::move(entries.back());
            entries.pop_back();
            --indexed_;
            // i stays put: the entry moved in from the back has not been checked yet.
            continue;
        }
        listed.push_back(outer->shared_from_this());
        ++i;
    }
    if (entries.empty()) byTarget_.erase(found);
    // Filling gaps from the back may have shuffled the entries, so order_ restores the running
    // order. It also puts duplicates side by side for unique: a sequence with three tweens on this
    // target is listed three times and returned once.
    std::sort(listed.begin(), listed.end(),
              [](const TweenHandle& a, const TweenHandle& b) { return a->order_ < b->order_; });
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    return listed;
}

void TweenManager::PruneIndex() {
    for (auto it = byTarget_.begin(); it != byTarget_.end();) {
        auto& entries = it->second;
        const size_t before = entries.size();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const std::weak_ptr<Tween>& entry) {
                                         TweenHandle tween = entry.lock();
                                         Tween* outer = Outermost(tween.get());
                                         return !outer || !outer->Runs();
                                     }),
                      entries.end());
        indexed_ -= before - entries.size();
        it = entries.empty() ? byTarget_.erase(it) : std::next(it);
    }
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // In running order, as a walk over every running tween would find them; each is checked
    // again when its turn comes, since a completion callback may have ended it.
    for (const TweenHandle& tween : ListedFor(target)) {
        // A running tween stays listed under the target it was filed with, so Animates decides
        // whether it still concerns that target.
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
        // A copy of the handle, since a completion callback may grow running_ and move its
        // elements. Tweens it starts lie past count and are not killed.
        TweenHandle tween = running_[i];
        if (!tween->Runs() || tween->parent_) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    const std::vector<TweenHandle> listed = ListedFor(target);
    return std::any_of(listed.begin(), listed.end(),
                       [&](const TweenHandle& t) { return t->Runs() && !t->parent_ && t->Animates(target); });
}

} // namespace Quillon::Platform
