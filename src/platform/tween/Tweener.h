#pragma once
// A tween of one value between its value at the start and an end value, read and written
// through a getter and a setter. Made by TweenManager::To and the DO… helpers.
#include "platform/tween/TweenBase.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Quillon::Platform {

template <class T> class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, double duration)
        : Tween(false, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Starts from `start` instead of reading the getter when the tween begins.
    Tweener& From(T start) {
        fixedStart_ = true;
        start_ = start;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        if (!fixedStart_ && getter_) start_ = getter_();
        if (speedBased_) duration_ = SpeedToDuration(TweenValue<T>::Distance(start_, end_), duration_);
    }

    void Render(int64_t loop, double loopTime, bool backward) override {
        if (!setter_) return;
        float progress =
            duration_ > 0.0 ? static_cast<float>(loopTime / duration_) : (backward ? 0.0f : 1.0f);
        const float eased = Evaluate(ease_, progress);
        if (loopType() == LoopType::Incremental && loop > 0) {
            const double n = static_cast<double>(loop);
            setter_(TweenValue<T>::Lerp(TweenValue<T>::Shift(start_, start_, end_, n),
                                        TweenValue<T>::Shift(end_, start_, end_, n), eased));
        } else {
            setter_(TweenValue<T>::Lerp(start_, end_, eased));
        }
    }

private:
    static double SpeedToDuration(double distance, double speed);

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool fixedStart_ = false;
};

// Shared by every value type; logs a bad speed.
double SpeedBasedDuration(double distance, double speed);

template <class T> double Tweener<T>::SpeedToDuration(double distance, double speed) {
    return SpeedBasedDuration(distance, speed);
}

} // namespace Quillon::Platform
