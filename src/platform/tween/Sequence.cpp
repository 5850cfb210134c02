/*
 * Builds a timeline from tweens and callbacks and plays it by moving a cursor over a list sorted
 * by start time. The building calls go through CanEdit, which refuses changes once the sequence
 * has started or ended. While playing, Render compares the new time with the cursor and sends the
 * items between the two forward or backward, giving each tween its own local time through Goto.
 * Callbacks can end the sequence from inside a step, so the play loops test Interrupted after each
 * item they handle.
 */
#include "platform/tween/Sequence.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace Quillon::Platform {

Sequence::Sequence() : Tween(true, 0.0) {}

// A null pointer asks only whether the sequence itself may change; a pointer to an empty handle is
// an error.
bool Sequence::CanEdit(const TweenHandle* tween) const {
    if (killed_ || complete_ || started_) {
        Log::Error("tween: a sequence cannot be changed once it has started or ended; ignored");
        return false;
    }
    if (!tween) return true;
    const Tween* t = tween->get();
    if (!t) {
        Log::Error("tween: an empty tween cannot join a sequence; ignored");
        return false;
    }
    if (!t->manager_) return false; // a tween that was never made in a world (already reported)
    // Walks up through the parents too, so a sequence cannot be placed inside one of its own
    // children.
    for (const Tween* up = this; up; up = up->parent_) {
        if (up == t) {
            Log::Error("tween: a sequence cannot contain itself; ignored");
            return false;
        }
    }
    if (t->parent_) {
        Log::Error("tween: the tween is already part of a sequence; ignored");
        return false;
    }
    // The elapsed_ test catches a tween still waiting out its delay: it has advanced but is not
    // started yet.
    if (t->started_ || t->killed_ || t->complete_ || t->elapsed_ > 0.0) {
        Log::Error("tween: only a tween that has not run yet can join a sequence; ignored");
        return false;
    }
    if (t->manager_ != manager_) {
        Log::Error("tween: the tween belongs to another world; ignored");
        return false;
    }
    return true;
}

void Sequence::AddItem(Item item, double end) {
    // Stable by start time: items that start together keep the order they were added in.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                               [](double value, const Item& other) { return value < other.at; });
    lastStart_ = item.at;
    items_.insert(at, std::move(item));
    duration_ = std::max(duration_, end);
}

Sequence& Sequence::Insert(double atSeconds, const TweenHandle& tween) {
    if (!CanEdit(&tween)) return *this;
    Tween& t = *tween;
    // Goto would keep such a tween looping for good, while TotalDuration counts an endless tween
    // as one loop.
    if (t.loops_ < 0) {
        Log::Error("tween: a tween inside a sequence cannot loop forever; it plays once");
        t.loops_ = 1;
    }
    // The length must be known now to place what follows, but a speed-based tween learns it only
    // at its start.
    if (t.speedBased_) {
        Log::Error("tween: a tween inside a sequence cannot be speed-based; its speed is taken as seconds");
        t.speedBased_ = false;
    }
    t.parent_ = this;
    const double at = std::max(0.0, atSeconds);
    // The length is read here, so a delay or loops set on the tween afterwards do not lengthen the
    // timeline.
    AddItem({at, tween, {}}, at + t.TotalDuration());
    return *this;
}

// The end is the furthest point reached so far, intervals included: after an interval of 0.01 and
// a tween of 0.25, the next one starts at 0.26.
Sequence& Sequence::Append(const TweenHandle& tween) {
    return Insert(duration_, tween);
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    return Insert(lastStart_, tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (CanEdit(nullptr)) duration_ += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
    // An empty callback must stay out: an item without one is played as a tween, and this item has
    // none.
    if (!callback || !CanEdit(nullptr)) return *this;
    const double at = std::max(0.0, atSeconds);
    const double keepLastStart = lastStart_;
    AddItem({at, nullptr, std::move(callback)}, at);
    lastStart_ = keepLastStart; // Join refers to tweens, not callbacks
    return *this;
}

// Killed children no longer count, though they stay in the list.
bool Sequence::Animates(const Object* target) const {
    if (Tween::Animates(target)) return true;
    return std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
        return item.tween && !item.tween->killed_ && item.tween->Animates(target);
    });
}

void Sequence::Render(int64_t loop, double loopTime, bool /*backward*/) {
    if (loop != loop_) {
        if (loop_ >= 0) {
            // Finish the loop that ended, then set up the next one.
            const bool wasBackward = loopType() == LoopType::Yoyo && loop_ % 2 == 1;
            if (wasBackward)
                PlayBackward(cursor_, 0.0);
            else
                PlayForward(cursor_, duration_);
            if (Interrupted()) return;
            // In a 2-second Yoyo timeline the first turn is at 2: a callback at 2 stays marked as
            // fired, while one at 1 is cleared and runs again on the way back.
            const double turn = wasBackward ? 0.0 : duration_;
            if (loopType() == LoopType::Yoyo) {
                // Callbacks at the turning point already ran a moment ago.
                for (Item& item : items_)
                    item.fired = item.callback && item.at == turn;
                cursor_ = turn;
            } else {
                RewindItems();
                cursor_ = 0.0;
            }
        }
        loop_ = loop;
    }
    if (loopTime >= cursor_)
        PlayForward(cursor_, loopTime);
    else
        PlayBackward(cursor_, loopTime);
    cursor_ = loopTime;
}

void Sequence::PlayForward(double from, double to) {
    // Index loop: callbacks may start tweens elsewhere, but this list is fixed once running.
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        // The list is sorted by start, so nothing after this item is due either.
        if (item.at > to + kTweenTimeEpsilon) break;
        if (item.callback) {
            if (!item.fired) {
                // Marked before the call, because a callback that completes the sequence plays the
                // list again from within and must not run twice.
                item.fired = true;
                item.callback();
            }
        } else if (item.at + item.tween->TotalDuration() >= from) {
            // A step from 0.4 to 0.7 takes a tween that ends at 0.5 past its end, which completes
            // it; the next step starts at 0.7 and skips it.
            item.tween->Goto(to - item.at);
        }
        if (Interrupted()) return;
    }
}

// Runs last to first, so where tweens share a property the earliest one writes last. Tweens that
// never started are left alone, having no start value to return to.
void Sequence::PlayBackward(double from, double to) {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.callback) {
            if (!item.fired && item.at >= to && item.at <= from) {
                item.fired = true;
                item.callback();
            }
        } else if (item.at <= from && item.at + item.tween->TotalDuration() >= to && item.tween->started_) {
            item.tween->Goto(std::max(0.0, to - item.at));
        }
        if (Interrupted()) return;
    }
}

void Sequence::RewindItems() {
    // Latest first, so that the earliest tween of a property leaves its start value.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        item.fired = false;
        if (item.tween) item.tween->Rewind();
    }
}

// With loop_ at -1 the next Render begins afresh instead of first playing out an old loop.
void Sequence::Rewind() {
    if (!started_ || killed_) return;
    RewindItems();
    cursor_ = 0.0;
    loop_ = -1;
    complete_ = false;
    elapsed_ = 0.0;
}

// Children do not release themselves when they end inside a sequence, so it is done for them here.
void Sequence::Release() {
    Tween::Release();
    for (Item& item : items_)
        if (item.tween) item.tween->Release();
}

} // namespace Quillon::Platform
