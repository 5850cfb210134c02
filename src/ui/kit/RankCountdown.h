#pragma once
// The rank-up countdown that the upgrade and vault sheets share: a bar that fills over the
// remaining time and figures (time left, the diamond price to finish now) that refresh on every
// step. The figures are always computed from the stored start date; the tweens only pace them.
#include <functional>
#include <memory>

namespace Quillon::Platform {
class Component;
class GameObject;
class Image;
class Text;
class Tween;
} // namespace Quillon::Platform

namespace Quillon {

class RankCountdown {
public:
    // Starts pacing `refresh` over `remaining` seconds and fills `bar` from the elapsed share of
    // `total` to full. The pacing tween belongs to `owner`, so killing the owner's tweens stops it.
    void Start(Platform::Component& owner, Platform::Image* bar, int total, int remaining,
               const std::function<void()>& refresh);
    void Stop();

    // Writes the time left and the finish price, greys the finish button when diamonds are short,
    // and answers the price.
    static int ShowFigures(int remaining, Platform::Text* price, Platform::Text* time,
                           Platform::GameObject* finish);

private:
    std::shared_ptr<Platform::Tween> pacer_;
    std::shared_ptr<Platform::Tween> fill_;
};

} // namespace Quillon
