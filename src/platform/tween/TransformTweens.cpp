/*
 * Builds tweens by pairing a getter and a setter and handing both to DOTo with the transform's
 * GameObject as target. The lambdas are given the GameObject at each call and fetch its transform
 * again, so no reference to the Transform is kept between frames. Functions that take an object
 * find the world through it; DOValue, NewSequence and KillAll ask for the current world and must
 * cope with there being none.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/engine/Game.h"

namespace Quillon::Platform {
namespace {

// Takes degrees, since glm builds the quaternion from radians. Whole turns are lost here: 360
// degrees about an axis gives the same orientation as 0.
glm::quat FromEuler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

// The type of the end value follows from what the getter returns: a float for one axis, a vec3 for
// a position, a quat for a rotation.
template <class Get, class Set>
auto OnObject(Transform& transform, Get get, Set set, TweenDetail::ValueOf<GameObject, Get> end,
              double duration) {
    return DOTo(transform.gameObject(), std::move(get), std::move(set), end, duration);
}

// Axis is the glm component: 0 for x, 1 for y, 2 for z. The setter reads the position afresh and
// replaces one component, so DOMoveX and DOMoveY can run on the same object together without
// undoing each other.
template <int Axis> TweenHandle MoveAxis(Transform& transform, float to, double duration) {
    return OnObject(
        transform, [](GameObject& o) { return o.transform().position()[Axis]; },
        [](GameObject& o, const float& v) {
            glm::vec3 p = o.transform().position();
            p[Axis] = v;
            o.transform().SetPosition(p);
        },
        to, duration);
}

// The local position is a plain field, so the one component is written in place and the other two
// stay untouched.
template <int Axis> TweenHandle LocalMoveAxis(Transform& transform, float to, double duration) {
    return OnObject(
        transform, [](GameObject& o) { return o.transform().localPosition[Axis]; },
        [](GameObject& o, const float& v) { o.transform().localPosition[Axis] = v; }, to, duration);
}

// Turns by `degrees` from the rotation it has when it starts; `local` picks the rotation the
// turn is applied to, `ownAxes` whether the angles are about the object's own axes.
TweenHandle RotateBy(Transform& transform, const glm::vec3& degrees, double duration, bool local,
                     bool ownAxes) {
    // Shared because the getter and the setter are separate closures: the getter stores the
    // starting rotation here and the setter turns from it at each step.
    auto base = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    return OnObject(
        transform,
        [base, local](GameObject& o) {
            *base = local ? o.transform().localRotation : o.transform().rotation();
            // The tween runs over the angle turned so far, from zero to `degrees`, not over the
            // rotation itself.
            return glm::vec3(0.0f);
        },
        [base, local, ownAxes](GameObject& o, const glm::vec3& turned) {
            // Each step applies the whole turn so far to the stored base, so rounding does not
            // build up from frame to frame. For (0, 90, 0), half the eased progress gives 45
            // degrees about y; 720 degrees goes round twice.
            const glm::quat turn = FromEuler(turned);
            // The order picks the axes: with the turn on the right it is about the object's own
            // axes, on the left about those of the world, or of the parent for a local rotation.
            const glm::quat rotation = glm::normalize(ownAxes ? *base * turn : turn * *base);
            if (local)
                o.transform().localRotation = rotation;
            else
                o.transform().SetRotation(rotation);
        },
        degrees, duration);
}

} // namespace

// Works on the world position, unlike DOLocalMove, so a parent that moves meanwhile does not shift
// the end point.
std::shared_ptr<Tweener<glm::vec3>> DOMove(Transform& transform, const glm::vec3& to, double duration) {
    return OnObject(
        transform, [](GameObject& o) { return o.transform().position(); },
        [](GameObject& o, const glm::vec3& v) { o.transform().SetPosition(v); }, to, duration);
}

TweenHandle DOMoveX(Transform& transform, float to, double duration) {
    return MoveAxis<0>(transform, to, duration);
}
TweenHandle DOMoveY(Transform& transform, float to, double duration) {
    return MoveAxis<1>(transform, to, duration);
}
TweenHandle DOMoveZ(Transform& transform, float to, double duration) {
    return MoveAxis<2>(transform, to, duration);
}

std::shared_ptr<Tweener<glm::vec3>> DOLocalMove(Transform& transform, const glm::vec3& to, double duration) {
    return OnObject(
        transform, [](GameObject& o) { return o.transform().localPosition; },
        [](GameObject& o, const glm::vec3& v) { o.transform().localPosition = v; }, to, duration);
}

TweenHandle DOLocalMoveX(Transform& transform, float to, double duration) {
    return LocalMoveAxis<0>(transform, to, duration);
}
TweenHandle DOLocalMoveY(Transform& transform, float to, double duration) {
    return LocalMoveAxis<1>(transform, to, duration);
}
TweenHandle DOLocalMoveZ(Transform& transform, float to, double duration) {
    return LocalMoveAxis<2>(transform, to, duration);
}

std::shared_ptr<Tweener<glm::vec3>> DOScale(Transform& transform, const glm::vec3& to, double duration) {
    return OnObject(
        transform, [](GameObject& o) { return o.transform().localScale; },
        [](GameObject& o, const glm::vec3& v) { o.transform().localScale = v; }, to, duration);
}

// Uniform scale: 1.1 becomes (1.1, 1.1, 1.1).
std::shared_ptr<Tweener<glm::vec3>> DOScale(Transform& transform, float to, double duration) {
    return DOScale(transform, glm::vec3(to), duration);
}

// Fast leaves the switch and blends quaternions, so only the end orientation counts and an end of
// (0, 0, 360) is the same as (0, 0, 0). The other modes blend angles and can therefore pass a full
// turn.
TweenHandle DORotate(Transform& transform, const glm::vec3& eulerDegrees, double duration, RotateMode mode) {
    switch (mode) {
    case RotateMode::FastBeyond360:
        // The value is a vec3 of degrees: from a z of 0 to 360, half the eased progress sets 180.
        return OnObject(
            transform, [](GameObject& o) { return o.transform().eulerAngles(); },
            [](GameObject& o, const glm::vec3& v) { o.transform().SetEulerAngles(v); }, eulerDegrees,
            duration);
    case RotateMode::WorldAxisAdd:
        return RotateBy(transform, eulerDegrees, duration, false, false);
    case RotateMode::LocalAxisAdd:
        return RotateBy(transform, eulerDegrees, duration, false, true);
    case RotateMode::Fast:
        break;
    }
    return OnObject(
        transform, [](GameObject& o) { return o.transform().rotation(); },
        [](GameObject& o, const glm::quat& q) { o.transform().SetRotation(q); }, FromEuler(eulerDegrees),
        duration);
}

// The same choices as DORotate, applied to the rotation relative to the parent.
TweenHandle DOLocalRotate(Transform& transform, const glm::vec3& eulerDegrees, double duration,
                          RotateMode mode) {
    switch (mode) {
    case RotateMode::FastBeyond360:
        return OnObject(
            transform, [](GameObject& o) { return o.transform().localEulerAngles(); },
            [](GameObject& o, const glm::vec3& v) { o.transform().SetLocalEulerAngles(v); }, eulerDegrees,
            duration);
    case RotateMode::WorldAxisAdd:
        // `local` is true and the turn goes on the left of the local rotation, which makes the
        // axes those of the parent.
        return RotateBy(transform, eulerDegrees, duration, true, false);
    case RotateMode::LocalAxisAdd:
        return RotateBy(transform, eulerDegrees, duration, true, true);
    case RotateMode::Fast:
        break;
    }
    return OnObject(
        transform, [](GameObject& o) { return o.transform().localRotation; },
        [](GameObject& o, const glm::quat& q) { o.transform().localRotation = q; }, FromEuler(eulerDegrees),
        duration);
}

// The tweens built here have the GameObject as target, so the Transform itself would be the wrong
// key to look for.
int DOKill(Transform& transform, bool complete) {
    return DOKill(*transform.gameObject(), complete);
}

int DOKill(GameObject& object, bool complete) {
    return TweenManager::Of(object.game()).Kill(&object, complete);
}

// Looks for the component itself as target, as set by a DOTo called on a component.
int DOKill(Component& component, bool complete) {
    return TweenManager::Of(component.game()).Kill(&component, complete);
}

bool IsTweening(Transform& transform) {
    GameObject* object = transform.gameObject();
    return TweenManager::Of(object->game()).IsTweening(object);
}

std::shared_ptr<Tweener<double>> DOValue(double from, double to, double duration,
                                         std::function<void(double)> onValue) {
    if (TweenManager* manager = TweenManager::Current())
        return manager->Value(from, to, duration, std::move(onValue));
    Log::Error("tween: no world is running; the number tween does nothing");
    // Never null, so settings can still be chained on the result. It belongs to no world, so a
    // sequence turns it away and its OnComplete is not run by any world.
    return std::make_shared<Tweener<double>>(nullptr, nullptr, to, duration);
}

std::shared_ptr<Sequence> NewSequence() {
    if (TweenManager* manager = TweenManager::Current()) return manager->CreateSequence();
    Log::Error("tween: no world is running; the sequence does nothing");
    // Also without a world: adding a tween from a running world is refused, since the two managers
    // differ.
    return std::make_shared<Sequence>();
}

// Without a current world there is nothing to kill and the count is 0.
int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillAll(complete) : 0;
}

} // namespace Quillon::Platform
