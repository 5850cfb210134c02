#pragma once
// One running animation: a value tween (Tweener<T>) or a timeline of them (Sequence). Code
// holds it as a TweenHandle; the tween manager of the world advances it every frame in the
// tween phase and lets go of it when it completes or is killed.
//
// Settings (ease, delay, loops, real time, target, speed base) are meant to be made in the
// frame the tween is created, before it first advances. Callbacks may kill any tween, this one
// included, and start new ones.
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Quillon::Platform {

class TweenManager;
class Sequence;

// Frame times add up with rounding errors (sixty steps of 1/60 s fall a hair short of one
// second); a tween counts a moment as reached within this margin of it.
inline constexpr double kTweenTimeEpsilon = 1e-7;

enum class LoopType {
    Restart,     // every loop plays from the start again
    Yoyo,        // every other loop plays backwards
    Incremental, // every loop goes on from where the last one ended (value tweens only)
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The curve (value tweens; a sequence runs its own time linearly). Default: OutQuad.
    Tween& SetEase(Ease ease);
    // Seconds to wait before it starts; start values are read when the delay is over.
    Tween& SetDelay(double seconds);
    // How many times it plays; -1 plays forever. 0 and 1 both mean once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advances with real time, so pauses and fast-forward of the game's time scale do
    // not touch it (panel transitions, camera flights).
    Tween& SetUpdate(bool realtime);
    // The object it animates. Kill by target finds it through this, and once the object is
    // destroyed the tween ends silently: no further values, no callbacks.
    Tween& SetTarget(Object* target);
    // The duration given at creation is read as units per second: the time is the distance
    // from the start value to the end value divided by it. Stand-alone value tweens only.
    Tween& SetSpeedBased(bool speedBased = true);
    // Called after every step, once the new value is set.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, after the final value is set.
    Tween& OnComplete(std::function<void()> callback);

    // Stops it. complete = true first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Still going: not completed, not killed, belonging to a live world.
    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return complete_; }
    bool IsSequence() const { return isSequence_; }
    // True while it is part of a sequence (the sequence drives it).
    bool IsNested() const { return parent_ != nullptr; }
    // The sequence that drives it, or nullptr.
    Tween* Parent() const;

    Ease ease() const { return ease_; }
    double Delay() const { return delay_; }
    // One loop, without the delay (for a speed-based tween: known once it started).
    double Duration() const { return duration_; }
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool IsRealtime() const { return realtime_; }
    bool IsSpeedBased() const { return speedBased_; }
    // Seconds since it was first advanced, delay included.
    double Elapsed() const { return elapsed_; }
    // The target while it lives; nullptr without one or once it is gone.
    Object* Target() const { return target_.Get(); }
    // True when it (or, for a sequence, one of its tweens) animates this object.
    virtual bool Animates(const Object* target) const;

protected:
    Tween(bool isSequence, double duration);

    // Reads the start values; runs once, when the tween first passes its delay.
    virtual void Startup() {}
    // Shows the state at `loopTime` seconds into loop `loop`. `loopTime` already runs backwards
    // on the backward loops of a yoyo (`backward` is true there).
    virtual void Render(int64_t loop, double loopTime, bool backward) = 0;
    // Back to the state at time 0, without callbacks (sequences restarting a loop).
    virtual void Rewind();
    // Let go of the world: the tween will not be advanced again.
    virtual void Release();
    // Delay plus every loop; meaningless for endless loops.
    double TotalDuration() const;
    bool Killed() const { return killed_; }
    bool TargetLost() const { return hasTarget_ && !target_.Get(); }

    double duration_;
    Ease ease_ = kDefaultEase;
    bool speedBased_ = false;

private:
    friend class TweenManager;
    friend class Sequence;

    // Moves to `time` seconds since it began (delay included) and shows that state.
    void Goto(double time);
    void Advance(double delta) { Goto(elapsed_ + delta); }
    void Finish();
    void EndSilently();
    bool Runs() const { return !killed_ && !complete_ && manager_ != nullptr; }

    const bool isSequence_;
    TweenManager* manager_ = nullptr;
    Sequence* parent_ = nullptr;
    ObjectRef<Object> target_;
    bool hasTarget_ = false;
    uint64_t order_ = 0; // place in the manager's running order (registration order)
    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realtime_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    double elapsed_ = 0.0;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

using TweenHandle = std::shared_ptr<Tween>;

} // namespace Quillon::Platform
