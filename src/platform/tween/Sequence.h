#pragma once
// A timeline of tweens and callbacks that plays as one tween. Tweens placed on it stop running
// on their own; each starts (reads its start value) when the timeline reaches it, so appended
// tweens of the same property chain smoothly. Build it in the frame it is created.
//
// Loops: Restart and Yoyo; Incremental plays like Restart. SetEase does not apply to the
// timeline itself, only to its tweens.
#include "platform/tween/TweenBase.h"

#include <functional>
#include <vector>

namespace Quillon::Platform {

class Sequence final : public Tween {
public:
    Sequence();

    // Places the tween at the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Places the tween at the same start as the tween appended or inserted last.
    Sequence& Join(const TweenHandle& tween);
    // Places the tween at `atSeconds` from the start of the timeline.
    Sequence& Insert(double atSeconds, const TweenHandle& tween);
    // Lengthens the timeline by a pause.
    // The same for a tween in hand, so that settings can be chained inside the call:
    // seq->Append(DOScale(t, 1.1f, 0.25)->SetEase(Ease::OutQuad)).
    Sequence& Append(Tween& tween) { return Append(tween.weak_from_this().lock()); }
    Sequence& Join(Tween& tween) { return Join(tween.weak_from_this().lock()); }
    Sequence& Insert(double atSeconds, Tween& tween) {
        return Insert(atSeconds, tween.weak_from_this().lock());
    }
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atSeconds, std::function<void()> callback);

    bool Animates(const Object* target) const override;

protected:
    void Render(int64_t loop, double loopTime, bool backward) override;
    void Rewind() override;
    void Release() override;

private:
    struct Item {
        double at;
        TweenHandle tween;              // or
        std::function<void()> callback; // a callback at `at`
        bool fired = false;
    };

    bool CanEdit(const TweenHandle* tween) const;
    // A callback killed or completed the sequence, or its target went away, mid-play.
    bool Interrupted() const { return Killed() || IsComplete() || TargetLost(); }
    void AddItem(Item item, double end);
    void PlayForward(double from, double to);
    void PlayBackward(double from, double to);
    void RewindItems();

    std::vector<Item> items_; // kept in order of start time, then of insertion
    double lastStart_ = 0.0;
    double cursor_ = 0.0;
    int64_t loop_ = -1;
};

} // namespace Quillon::Platform
