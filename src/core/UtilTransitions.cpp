// Util's UI pieces: the money counter's roll-up, the panel transitions, icons and the network
// check. Kept apart from Util.cpp so that the content helpers there stay free of the UI toolkit.
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quillon {

namespace {
using Platform::Ease;

// Seconds of pause that open every transition here except DoHide, which starts at once.
constexpr double kStartDelay = 0.01;
// Height used when an element has no root canvas to measure.
constexpr float kFallbackScreenHeight = 1920.0f;

// Uses the manager of the game the object belongs to, not the current game.
Platform::TweenManager& TweensOf(Platform::GameObject* object) {
    return Platform::TweenManager::Of(object->game());
}

// The panel's tweens all have its object as their target, so one kill stops every one of them.
void StopTweens(Platform::GameObject* object) {
    Platform::DOKill(*object);
}

// Adds a CanvasGroup if the object has none. DoHide ends with alpha at 0, so a panel that is shown
// again needs this to become visible.
Platform::CanvasGroup* MakeOpaque(Platform::GameObject* object) {
    auto* group = Util::GetOrAddComponent<Platform::CanvasGroup>(object);
    group->alpha = 1.0f;
    return group;
}

// A tween of the element's vertical anchored position, targeted at its object.
Platform::TweenHandle MoveY(Platform::RectTransform* rect, float to, double duration, Ease ease) {
    auto tween = Platform::DOFloat(
        rect, [](Platform::RectTransform& r) { return r.anchoredPosition().y; },
        [](Platform::RectTransform& r, float y) { r.SetAnchoredPositionY(y); }, to, duration);
    // The target is the object, not the RectTransform, because StopTweens kills by object.
    tween->SetEase(ease).SetTarget(rect->gameObject());
    return tween;
}

// Common end of every transition. It ties the sequence to the panel's object so that StopTweens
// can find it, and picks real time (true) or scaled game time (false). An empty onComplete is not
// installed.
std::shared_ptr<Platform::Sequence> Finish(std::shared_ptr<Platform::Sequence> seq,
                                           Platform::GameObject* target, bool realtime,
                                           std::function<void()> onComplete) {
    seq->SetTarget(target);
    seq->SetUpdate(realtime);
    if (onComplete) seq->OnComplete(std::move(onComplete));
    return seq;
}

float ScreenHeightOf(const Platform::RectTransform* rect) {
    const Platform::Canvas* canvas = rect->rootCanvas();
    return canvas ? canvas->Size().y : kFallbackScreenHeight;
}

} // namespace

std::shared_ptr<Platform::Tween> Util::RunText(Platform::Text* text, double startValue, double endValue,
                                               const std::function<void()>& onComplete,
                                               Platform::Image* Img) {
    // With nothing to count, for example 500 to 500, onComplete runs before this call returns and
    // the text is left as it was. A caller that needs the number shown must set it itself.
    if (startValue >= endValue || !text) {
        if (onComplete) onComplete();
        return nullptr;
    }
    // The callbacks run later, when the text or the image may already be destroyed, so they hold
    // ObjectRefs and ask for the object again at each step.
    Platform::ObjectRef<Platform::Text> textRef(text);
    Platform::ObjectRef<Platform::Image> imageRef(Img);
    const bool hasImage = Img != nullptr;
    auto tween = TweensOf(text->gameObject())
                     .Value(startValue, endValue, 0.3, [textRef, imageRef, hasImage](double v) {
                         if (hasImage)
                             if (Platform::Image* image = imageRef.Get()) {
                                 // The capacity is read at every step, so a change during the
                                 // count shows at once. With 250 counted and a capacity of 1000
                                 // the bar is filled to 0.25; without data or capacity the bar
                                 // stays as it is, which also avoids dividing by zero.
                                 const DataManager* data = DataManager::Existing();
                                 const double capacity = data ? data->CurCapacity() : 0.0;
                                 if (capacity > 0) image->SetFillAmount(static_cast<float>(v / capacity));
                             }
                         if (Platform::Text* t = textRef.Get())
                             t->SetText(UtilExtension::double2String(std::floor(v)));
                     });
    tween->SetTarget(text->gameObject());
    // The last step writes endValue itself, without the floor used while counting. onComplete does
    // not depend on the text still existing.
    tween->OnComplete([textRef, endValue, onComplete] {
        if (Platform::Text* t = textRef.Get()) t->SetText(UtilExtension::double2String(endValue));
        if (onComplete) onComplete();
    });
    return tween;
}

std::shared_ptr<Platform::Sequence> Util::DoScale(Platform::Transform* transBg,
                                                  std::function<void()> onUpdate,
                                                  std::function<void()> onComplete) {
    // A null panel gives nullptr and onComplete is not called, unlike in RunText. The other
    // transitions do the same.
    if (!transBg) return nullptr;
    Platform::GameObject* object = transBg->gameObject();
    MakeOpaque(object);
    // Old tweens must stop before the scale is set to 0, or one still running could overwrite the
    // starting value.
    StopTweens(object);
    transBg->localScale = glm::vec3(0.0f);
    auto seq = TweensOf(object).CreateSequence();
    // The steps run one after another: 0.01 + 0.25 + 0.3 + 0.2, so the dialog rests at its full
    // size after 0.76 s.
    seq->AppendInterval(kStartDelay);
    seq->Append(Platform::DOScale(*transBg, 1.1f, 0.25)->SetEase(Ease::OutQuad));
    seq->Append(Platform::DOScale(*transBg, 0.96f, 0.3)->SetEase(Ease::InOutQuad));
    seq->Append(Platform::DOScale(*transBg, 1.0f, 0.2)->SetEase(Ease::OutQuad));
    if (onUpdate) seq->OnUpdate(std::move(onUpdate));
    return Finish(seq, object, true, std::move(onComplete));
}

// Starts from the current alpha and scale and does not stop tweens already running on the panel.
// Afterwards the object still exists with alpha and scale 0; DoScale resets both when it is shown
// again.
std::shared_ptr<Platform::Sequence> Util::DoHide(Platform::Transform* transBg,
                                                 std::function<void()> onComplete) {
    if (!transBg) return nullptr;
    Platform::GameObject* object = transBg->gameObject();
    auto* group = GetOrAddComponent<Platform::CanvasGroup>(object);
    auto fade = Platform::DOFloat(
        group, [](Platform::CanvasGroup& g) { return g.alpha; },
        [](Platform::CanvasGroup& g, float a) { g.alpha = a; }, 0.0f, 0.25);
    // The tween animates the group, so the object has to be named as target for StopTweens to
    // reach it.
    fade->SetEase(Ease::InOutQuad).SetTarget(object);
    auto seq = TweensOf(object).CreateSequence();
    seq->Append(fade);
    // Join runs the shrink alongside the fade; Append would play it afterwards and double the
    // time.
    seq->Join(Platform::DOScale(*transBg, 0.0f, 0.25)->SetEase(Ease::InOutQuad));
    return Finish(seq, object, true, std::move(onComplete));
}

std::shared_ptr<Platform::Sequence> Util::DoRectMoveUp(Platform::RectTransform* rect,
                                                       std::function<void()> onComplete) {
    if (!rect) return nullptr;
    Platform::GameObject* object = rect->gameObject();
    StopTweens(object);
    const float h = rect->height();
    // A sheet 400 high moves from -200 to 200. With a centred pivot its top edge starts at the
    // anchor and its bottom edge ends there.
    rect->SetAnchoredPositionY(-h / 2);
    auto seq = TweensOf(object).CreateSequence();
    seq->AppendInterval(kStartDelay);
    seq->Append(MoveY(rect, h / 2, 0.2, Ease::OutQuad));
    return Finish(seq, object, true, std::move(onComplete));
}

// The way down starts from wherever the sheet is now and ends at minus half its height, the
// position DoRectMoveUp starts from. Running tweens are not stopped. Because it follows game time,
// it stands still while the time scale is 0.
std::shared_ptr<Platform::Sequence> Util::DoRectMoveDown(Platform::RectTransform* rect,
                                                         std::function<void()> onComplete) {
    if (!rect) return nullptr;
    Platform::GameObject* object = rect->gameObject();
    auto seq = TweensOf(object).CreateSequence();
    seq->AppendInterval(kStartDelay);
    seq->Append(MoveY(rect, -rect->height() / 2, 0.2, Ease::InBack));
    return Finish(seq, object, false, std::move(onComplete));
}

// The panel is placed one screen height above its resting position, y = 0, and then drops onto it.
// The placement comes after StopTweens so that no older move can pull the panel away again.
std::shared_ptr<Platform::Sequence> Util::DoAnimInstudyCome(Platform::RectTransform* rect,
                                                            std::function<void()> onComplete) {
    if (!rect) return nullptr;
    Platform::GameObject* object = rect->gameObject();
    MakeOpaque(object);
    StopTweens(object);
    rect->SetAnchoredPositionY(ScreenHeightOf(rect));
    auto seq = TweensOf(object).CreateSequence();
    seq->AppendInterval(kStartDelay);
    // InBack first moves a little against the direction of travel, so the panel rises slightly
    // before it falls.
    seq->Append(MoveY(rect, 0.0f, 0.25, Ease::InBack));
    return Finish(seq, object, true, std::move(onComplete));
}

std::shared_ptr<Platform::Sequence> Util::DoAnimInstudyHide(Platform::RectTransform* rect,
                                                            std::function<void()> onComplete) {
    if (!rect) return nullptr;
    Platform::GameObject* object = rect->gameObject();
    // Snaps to the resting position first, so the exit always covers the same distance, even if
    // the entrance was cut short.
    rect->SetAnchoredPositionY(0.0f);
    auto seq = TweensOf(object).CreateSequence();
    seq->AppendInterval(kStartDelay);
    // The screen height is measured once, when the sequence is built; a canvas resized during the
    // move does not change the destination.
    seq->Append(MoveY(rect, ScreenHeightOf(rect), 0.4, Ease::InBack));
    return Finish(seq, object, true, std::move(onComplete));
}

// Only a DeviceInfo that reports no network gives false. Without a game or without that service
// the connection counts as present.
bool Util::IsNetworkReachability() const {
    Platform::Game* game = Platform::Game::Current();
    const DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
    // A desktop's connection is its network card: it counts as Wi-Fi.
    if (!device || device->networkReachable) {
        Platform::Log::Info("当前网络环境:WIFI");
        return true;
    }
    Platform::Log::Info("当前网络环境:无网络");
    return false;
}

namespace UtilExtension {
void SetIcon(Platform::Image* image, const std::string& iconName) {
    // A null image is ignored, so callers can pass the result of a failed lookup.
    if (!image) return;
    image->SetSprite("IconAtlas", iconName);
}
} // namespace UtilExtension

} // namespace Quillon
