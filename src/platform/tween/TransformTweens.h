#pragma once
// Ready-made tweens: position, rotation and scale of a Transform (their target is the
// transform's GameObject), a plain number, and DOTo/DOFloat for any property of a scene
// object (fill, alpha, camera size, …) in one line. They belong to the world of their object;
// DOValue, NewSequence and KillAll use the current world.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

#include <glm/glm.hpp>
#include <type_traits>

namespace Quillon::Platform {

enum class RotateMode {
    Fast,          // to the end rotation along the shortest arc
    FastBeyond360, // through the Euler angles themselves: (0, 0, 360) turns once round
    WorldAxisAdd,  // turns by the given Euler angles about the world axes, from where it is
    LocalAxisAdd,  // the same about its own axes
};

std::shared_ptr<Tweener<glm::vec3>> DOMove(Transform& transform, const glm::vec3& to, double duration);
TweenHandle DOMoveX(Transform& transform, float to, double duration);
TweenHandle DOMoveY(Transform& transform, float to, double duration);
TweenHandle DOMoveZ(Transform& transform, float to, double duration);
std::shared_ptr<Tweener<glm::vec3>> DOLocalMove(Transform& transform, const glm::vec3& to, double duration);
TweenHandle DOLocalMoveX(Transform& transform, float to, double duration);
TweenHandle DOLocalMoveY(Transform& transform, float to, double duration);
TweenHandle DOLocalMoveZ(Transform& transform, float to, double duration);
// Local scale.
std::shared_ptr<Tweener<glm::vec3>> DOScale(Transform& transform, const glm::vec3& to, double duration);
std::shared_ptr<Tweener<glm::vec3>> DOScale(Transform& transform, float to, double duration);
// World rotation to (or, in the add modes, by) Euler angles in degrees.
TweenHandle DORotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                     RotateMode mode = RotateMode::Fast);
// Local rotation; WorldAxisAdd turns about the parent's axes.
TweenHandle DOLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                          RotateMode mode = RotateMode::Fast);

// Kills the tweens whose target is the object (a Transform stands for its GameObject).
int DOKill(Transform& transform, bool complete = false);
int DOKill(GameObject& object, bool complete = false);
int DOKill(Component& component, bool complete = false);
bool IsTweening(Transform& transform);

// A number from `from` to `to`, handed to onValue at every step, in the current world.
std::shared_ptr<Tweener<double>> DOValue(double from, double to, double duration,
                                         std::function<void(double)> onValue);
std::shared_ptr<Sequence> NewSequence();
int KillAll(bool complete = false);

namespace TweenDetail {
template <class Owner, class Get> auto Read(Get& get, Owner& owner) {
    if constexpr (std::is_invocable_v<Get&, Owner&>)
        return get(owner);
    else
        return get();
}
template <class Owner, class Set, class V> void Write(Set& set, Owner& owner, const V& value) {
    if constexpr (std::is_invocable_v<Set&, Owner&, const V&>)
        set(owner, value);
    else
        set(value);
}
template <class Owner, class Get>
using ValueOf = std::decay_t<decltype(Read<Owner>(std::declval<Get&>(), std::declval<Owner&>()))>;
} // namespace TweenDetail

// A tween of any property of a GameObject or Component. `get` is `V(Owner&)` or `V()`, `set`
// is `void(Owner&, const V&)` or `void(const V&)`; they are only called while the owner lives,
// and the owner is the tween's target (DOKill on it stops the tween).
//   DOTo(image, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; }, 1.0f,
//   0.3);
template <class Owner, class Get, class Set>
std::shared_ptr<Tweener<TweenDetail::ValueOf<Owner, Get>>>
DOTo(Owner* target, Get get, Set set, std::type_identity_t<TweenDetail::ValueOf<Owner, Get>> end,
     double duration) {
    using V = TweenDetail::ValueOf<Owner, Get>;
    if (!target) {
        Log::Error("tween: no object to animate; the tween does nothing");
        return std::make_shared<Tweener<V>>(nullptr, nullptr, end, duration);
    }
    ObjectRef<Owner> ref(target);
    auto tween = TweenManager::Of(target->game())
                     .To(
                         [ref, get]() mutable -> V {
                             Owner* owner = ref.Get();
                             return owner ? TweenDetail::Read<Owner>(get, *owner) : V{};
                         },
                         [ref, set](const V& value) mutable {
                             if (Owner* owner = ref.Get()) TweenDetail::Write<Owner>(set, *owner, value);
                         },
                         end, duration);
    tween->SetTarget(target);
    return tween;
}

// DOTo for a float property (a getter giving a double is narrowed).
template <class Owner, class Get, class Set>
std::shared_ptr<Tweener<float>> DOFloat(Owner* target, Get get, Set set, float end, double duration) {
    return DOTo(
        target,
        [get](Owner& owner) mutable { return static_cast<float>(TweenDetail::Read<Owner>(get, owner)); },
        [set](Owner& owner, const float& value) mutable { TweenDetail::Write<Owner>(set, owner, value); },
        end, duration);
}

} // namespace Quillon::Platform
