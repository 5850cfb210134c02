#pragma once
// The marker over a dog's head (over any object, in fact): a service progress bar, the floating
// "+money" of a payment, which is also where a visitor's pay reaches the wallet, and a mood icon
// in a bubble. The widgets sit on the world-marker layer and follow the marker's own object, so
// they always face the camera and keep a readable size at any zoom; they show only while that
// object is active (a pooled dog parks its marker with itself).
#include "core/Component_Ex.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenBase.h"
#include "world/markers/EmojiType.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quillon::Platform {
class Image;
class Text;
class CanvasGroup;
} // namespace Quillon::Platform

namespace Quillon {

class HeadTips : public Component_Ex {
public:
    static constexpr float kDefaultHeight = 1.0f; // metres over the owner's origin
    static constexpr float kPayStartY = -15.0f;   // the pay text rises from here…
    static constexpr float kPayEndY = 45.0f;      // …to here, in canvas units
    static constexpr double kPaySeconds = 1.0;
    static constexpr double kEmojiPopSeconds = 0.25;
    static constexpr double kEmojiHoldSeconds = 1.25; // the shrink starts this long after the pop
    static constexpr const char* kEmojiPrefix = "Img_zy_";
    static constexpr const char* kPaySound = "TX_Sn_coin";

    // Gives `owner` a head marker `height` metres over its origin (the existing one when it has
    // one already).
    static HeadTips* Attach(Platform::GameObject* owner, float height = kDefaultHeight);

    Platform::Image* _imgProgress = nullptr; // fill = service progress; its parent is the bar
    Platform::Text* _txtMsg = nullptr;       // "+pay"; its parent holds the fade
    Platform::Image* _imgEmoji = nullptr;    // the mood; its parent is the bubble

    // Runs the bar from empty to full over `time` seconds, then hides it and calls `callback`.
    Platform::TweenHandle ShowProgress(float time, std::function<void()> callback);
    // Adds `value` to the money and floats "+value" up from the head.
    void ShowPay(int value);
    // Pops the mood's bubble up for 1.5 s.
    void ShowEmoji(EmojiType emoji);
    // The same by member name ("kaixin"); a mood without a sprite leaves the icon empty.
    void ShowEmoji(std::string_view member);

    bool ProgressShown() const;
    bool PayShown() const;
    bool EmojiShown() const;
    // The screen element that holds the widgets.
    Platform::GameObject* Marker() const { return _marker.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    bool AnythingShown() const;
    // Switches the marker on (when its owner is on) for a widget about to show.
    void Reveal();
    // A widget's animation is over: hides it and lets the marker look at what is left on show.
    static void Ended(const Platform::ObjectRef<HeadTips>& tips,
                      const Platform::ObjectRef<Platform::GameObject>& widget);
    Platform::GameObject* BarHolder() const;
    Platform::GameObject* PayHolder() const;
    Platform::GameObject* Bubble() const;

    Platform::ObjectRef<Platform::GameObject> _marker;
    Platform::CanvasGroup* _payGroup = nullptr;
};

} // namespace Quillon
