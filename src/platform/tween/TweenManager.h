#pragma once
// The tween system of one world, a service of its Game: it owns the running tweens and
// advances them in the frame's tween phase, with the frame's scaled time (real time for tweens
// set so). It is created on first use and prepares room for the capacity stored by start-up
// (TweenCapacity); more tweens than that still work, and the first time play goes past it the
// world logs one warning.
#include "platform/engine/Game.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenBase.h"
#include "platform/tween/TweenCapacity.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillon::Platform {

class TweenManager {
public:
    // The world's tween system, created (and hooked into its frame) on first use.
    static TweenManager& Of(Game& game);
    // The current world's, or nullptr when no world runs.
    static TweenManager* Current();

    explicit TweenManager(Game& game);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Game& game() const { return game_; }

    // A tween from the getter's value (read when it starts) to `end`. The value type is what
    // the getter returns: float, double, glm::vec2/3/4 or glm::quat.
    template <class Getter, class Setter>
    auto To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter>> end, double duration) {
        using Value = std::decay_t<std::invoke_result_t<Getter>>;
        auto tween = std::make_shared<Tweener<Value>>(std::move(getter), std::move(setter), end, duration);
        Register(tween);
        return tween;
    }
    // A number from `from` to `to`, handed to onValue at every step (onValue may be empty).
    std::shared_ptr<Tweener<double>> Value(double from, double to, double duration,
                                           std::function<void(double)> onValue);
    std::shared_ptr<Sequence> CreateSequence();

    // Kills every running tween that animates `target` (a sequence is killed whole when one
    // of its tweens does). Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target);

    // Tweeners and sequences alive now (those inside sequences included).
    int TweenerCount() const { return tweeners_; }
    int SequenceCount() const { return sequences_; }
    const TweenCapacity& Capacity() const { return capacity_; }

    // One step of every running tween; the frame's tween phase calls it.
    void Tick(double scaledDelta, double unscaledDelta);

private:
    friend class Tween;

    void Register(const TweenHandle& tween);
    void Unregister(bool isSequence);
    // Kill and IsTweening look a target up here instead of asking every running tween: each
    // tween given a target is listed under it (a nested one stands for its outermost sequence).
    void IndexTarget(Tween& tween, const Object* target);
    // The running outermost tweens listed under the target, in running order; drops stale entries.
    std::vector<TweenHandle> ListedFor(const Object* target);
    void PruneIndex();
    void CheckCapacity();
    void Compact();

    Game& game_;
    int hookId_ = 0;
    TweenCapacity capacity_;
    std::vector<TweenHandle> running_;
    std::unordered_map<const Object*, std::vector<std::weak_ptr<Tween>>> byTarget_;
    size_t indexed_ = 0; // entries in byTarget_
    uint64_t nextOrder_ = 0;
    int tweeners_ = 0;
    int sequences_ = 0;
    bool warnedCapacity_ = false;
    bool ticking_ = false;
};

} // namespace Quillon::Platform
