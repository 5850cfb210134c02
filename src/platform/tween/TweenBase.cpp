/*
 * Holds the settings and the life cycle that tweens and sequences share. Goto takes an absolute
 * time, delay included, works out the loop and the time within it, and leaves the drawing to the
 * virtual Render. A tween ends through Finish, which runs OnComplete, or through EndSilently,
 * which does not. Both release it from its manager unless a parent sequence holds it, in which
 * case the sequence does so later.
 */
#include "platform/tween/TweenBase.h"

#include "platform/tween/Sequence.h"

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <string>

namespace Quillon::Platform {

Tween::Tween(bool isSequence, double duration)
    : duration_(std::max(0.0, duration)), isSequence_(isSequence) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

// Any negative count becomes -1, endless; 0 becomes 1.
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool realtime) {
    realtime_ = realtime;
    return *this;
}

// hasTarget_ records that a target was given, which target_ alone could not tell once the object
// is gone.
Tween& Tween::SetTarget(Object* target) {
    target_.Reset(target);
    hasTarget_ = target != nullptr;
    if (manager_ && target) manager_->IndexTarget(*this, target);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased && !isSequence_;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return !killed_ && !complete_ && manager_ != nullptr;
}

Tween* Tween::Parent() const {
    return parent_;
}

// Only sets a flag. Goto does not look at it, so a parent timeline still moves a paused tween.
void Tween::Pause() {
    paused_ = true;
}
void Tween::Play() {
    paused_ = false;
}

bool Tween::Animates(const Object* target) const {
    return target && hasTarget_ && target_.Is(target) && target_.Get() == target;
}

// The delay counts once, not per loop: 0.5 delay and 4 loops of 0.25 give 1.5. Endless loops count
// as one.
double Tween::TotalDuration() const {
    return delay_ + duration_ * std::max(1, loops_);
}

// Inside a sequence `complete` has no effect. Otherwise it jumps to the end and runs OnComplete,
// unless the target is gone.
void Tween::Kill(bool complete) {
    if (parent_) {
        // The timeline goes on without it.
        killed_ = true;
        return;
    }
    if (!IsActive()) return;
    if (complete && !TargetLost()) {
        if (loops_ < 0) {
            // Endless: finish the loop it is in.
            const double played = std::max(0.0, elapsed_ - delay_);
            // With delay 1, duration 2 and elapsed 6, 5 seconds were played and 2 loops are done,
            // so loops_ becomes 3 and the end lies at 7.
            const double loopsDone =
                duration_ > 0.0 ? std::floor((played + kTweenTimeEpsilon) / duration_) : 0.0;
            loops_ = static_cast<int>(std::min(loopsDone + 1.0, 1e9));
        }
        if (!started_) {
            // A speed-based tween learns its length only when it starts.
            started_ = true;
            Startup();
        }
        Goto(TotalDuration());
    }
    if (!killed_ && !complete_) EndSilently();
}

// With delay 0.2 and 3 Yoyo loops of 0.5, time 0.8 means 0.6 played: loop 1, 0.1 into it, drawn
// backward at 0.4. From 1.7 on it stays at the end of loop 2 and finishes.
void Tween::Goto(double time) {
    if (killed_) return;
    // An earlier time does get through, which lets a sequence play a completed tween again.
    if (complete_ && time + kTweenTimeEpsilon >= TotalDuration()) return;
    if (TargetLost()) {
        EndSilently();
        return;
    }
    elapsed_ = time;
    if (time + kTweenTimeEpsilon < delay_) {
        // Only a sequence playing backwards brings a started tween back before its delay.
        if (started_) Render(0, 0.0, false);
        complete_ = false;
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (killed_) return;
    }

    const double played = std::max(0.0, time - delay_);
    int64_t loop = 0;
    double loopTime = duration_;
    bool done = true;
    if (duration_ > 0.0) {
        // Endless loops keep going; a zero-length tween plays once whatever its loops.
        const double loopsDone = std::floor((played + kTweenTimeEpsilon) / duration_);
        // The cap keeps the cast within int64_t and the count exact as a double.
        loop = static_cast<int64_t>(std::min(loopsDone, 9.0e15));
        // The tolerance above can count a loop as done slightly early, which would make this
        // negative.
        loopTime = std::max(0.0, played - loopsDone * duration_);
        done = false;
        if (loops_ > 0 && loop >= loops_) {
            loop = loops_ - 1;
            loopTime = duration_;
            done = true;
        }
    } else if (loops_ > 0) {
        loop = loops_ - 1;
    }
    const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Cleared before Render, since a nested sequence played again would otherwise count as
    // interrupted after its first item.
    complete_ = false;
    Render(loop, backward ? duration_ - loopTime : loopTime, backward);
    // A callback run by this step may have killed or completed the tween already.
    if (killed_ || complete_) return;
    if (onUpdate_) onUpdate_();
    if (killed_ || complete_) return;
    if (done) Finish();
}

void Tween::Finish() {
    // Set before the callback, so a Kill from within it finds a top-level tween already inactive.
    complete_ = true;
    // A tween inside a sequence stays with it (a looping sequence plays it again).
    if (!parent_) Release();
    if (onComplete_) {
        // Keep this tween alive while its callback runs, whatever the callback lets go of.
        auto self = weak_from_this().lock();
        onComplete_();
    }
}

void Tween::EndSilently() {
    killed_ = true;
    if (!parent_) Release();
}

// started_ stays set, so a replay keeps the start values read the first time.
void Tween::Rewind() {
    if (!started_ || killed_) return;
    Render(0, 0.0, false);
    complete_ = false;
    elapsed_ = 0.0;
}

void Tween::Release() {
    if (!manager_) return;
    TweenManager* manager = manager_;
    // Cleared first, so a second Release does nothing and the manager is told once.
    manager_ = nullptr;
    manager->Unregister(isSequence_);
}

double SpeedBasedDuration(double distance, double speed) {
    // Written as a negation so that NaN is refused too. A distance of 10 at speed 4 takes 2.5
    // seconds.
    if (!(speed > 0.0) || !std::isfinite(speed)) {
        Log::Error("tween: a speed-based tween needs a speed above 0 (got " + std::to_string(speed) +
                   "); it ends at once");
        return 0.0;
    }
    return distance / speed;
}

} // namespace Quillon::Platform
