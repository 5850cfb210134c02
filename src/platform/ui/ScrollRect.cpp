/*
 * Moves a content rectangle by finger, by wheel and by its own momentum, measured in the view's
 * pivot-origin coordinates. Offset() compares the content's bounds with the view's and gives the
 * correction that brings the content back to its limits. During a drag OnDrag() places the content
 * while LateUpdate() only measures its speed; after release LateUpdate() spends that speed on
 * coasting or springing back. These, the wheel and the normalized setters move the content through
 * SetContentPosition(), which holds locked axes still and reports changes.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Platform {

namespace {
constexpr float kWheelStep = 120.0f;

// Critically damped spring towards target (the springs of a phone toolkit's scroll lists).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Close to e^-x without calling exp. With smoothTime 0.1 and dt 0.02, x is 0.4 and decay about
    // 0.670; from rest 10 units away, the output is then about 9.4 units away.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target. The output is pinned there and the velocity
    // becomes 0, so the spring does not swing to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}

// How far a finger pulling past the end moves the content: less and less the further it pulls.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // In a view of 100, pulling 100 past the end moves the content about 35, pulling 1000 about
    // 85; it never goes beyond the view's size. The sign follows the pull.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
} // namespace

RectTransform* ScrollRect::View() const {
    // The bounds functions use the result unchecked, so without a viewport the object needs its
    // own RectTransform.
    return viewport ? viewport : gameObject()->GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    const glm::vec2 size = view->Size(), min = -view->pivot * size;
    return {min, min + size};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    // The anchors are resolved against the view, so the result holds for content that is a direct
    // child of it.
    const RectPlacement placed = RectTransform::Place(view->Size(), view->pivot, *content);
    const glm::vec2 min = -content->pivot * placed.size, max = min + placed.size;
    glm::vec2 lo = Affine::Apply(placed.local, min), hi = Affine::Apply(placed.local, max);
    // Sorted again after the transform, since a negative scale swaps the corners.
    Bounds b{glm::min(lo, hi), glm::max(lo, hi)};
    // Content smaller than the view sits where its pivot puts it (a list pivoted at its top
    // stays at the top).
    const Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (v.max[axis] - v.min[axis]) - (b.max[axis] - b.min[axis]);
        if (excess > 0) {
            // For a view 500 tall and content 200 tall with pivot y 1, the excess of 300 all goes
            // below: the bounds become as tall as the view, and Offset() lines up the tops.
            b.min[axis] -= excess * content->pivot[axis];
            b.max[axis] += excess * (1.0f - content->pivot[axis]);
        }
    }
    return b;
}

// `delta` is a move not made yet, so callers can test a position before setting it.
glm::vec2 ScrollRect::Offset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (!content || movementType == ScrollMovement::Unrestricted) return offset;
    const Bounds c = ContentBounds(), v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // Negative when the content's lower edge would lie inside the view: an edge 30 above the
        // view's bottom gives -30, a move back down. maxOffset does the same for the upper edge.
        // The bounds are padded to at least the view's size, so both edges cannot be well inside
        // at once.
        const float minOffset = v.min[axis] - (c.min[axis] + delta[axis]);
        const float maxOffset = v.max[axis] - (c.max[axis] + delta[axis]);
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    // A locked axis keeps its present position, whatever the caller worked out for it.
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    // Listeners are not told when nothing moved. The event goes out after the move, so it carries
    // the new normalized positions.
    if (position == content->anchoredPosition()) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    // Touching a coasting list to drag it stops its momentum.
    velocity = glm::vec2(0.0f);
    // From where the finger went down, so the content does not lag by the drag threshold.
    pointerStart_ = View()->ScreenToLocal(e.pressPosition);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content || !dragging_) return;
    const glm::vec2 delta = View()->ScreenToLocal(e.position) - pointerStart_;
    // Counted from the start of the drag and not from the last event, so the damping below does
    // not pile up and the content returns with the finger.
    glm::vec2 position = contentStart_ + delta;
    const glm::vec2 offset = Offset(position - content->anchoredPosition());
    // First pins the content to its limit; Elastic then gives back the damped part. With an offset
    // of -100 in a view of 100, it ends about 35 past the limit.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Bounds v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], v.max[axis] - v.min[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity stays, and LateUpdate() carries on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    glm::vec2 position = content->anchoredPosition();
    const float step = e.scrollDelta * kWheelStep * scrollSensitivity;
    // With both axes on, the wheel moves only the vertical one.
    if (vertical)
        position.y -= step;
    else if (horizontal)
        position.x += step;
    // The wheel stops at the limits even in Elastic mode, without a rubber band.
    position += Offset(position - content->anchoredPosition());
    velocity = glm::vec2(0.0f);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // The content's size comes from its layout group.
    UiTree::EnsureLayout(gameObject()->scene());
    const float dt = static_cast<float>(game().time().unscaledDeltaTime);
    // The finger's speed is divided by dt further down.
    if (dt <= 0) return;
    const glm::vec2 offset = Offset();
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past a limit the spring takes over the present velocity, so a fling runs on a little
            // before it is pulled back.
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many frames that took. Below 1 unit per
                // second it stops.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped)
            position += Offset(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 fresh = (content->anchoredPosition() - previousPosition_) / dt;
        // Blended so that one uneven frame does not decide the fling: at dt 0.016 the new speed
        // weighs 16%, from 0.1 seconds on it replaces the old one.
        velocity = glm::mix(velocity, fresh, std::min(1.0f, dt * 10.0f));
    }
    // Kept up outside drags as well, so the first frame of a drag measures only its own movement.
    previousPosition_ = content->anchoredPosition();
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0.0f;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const float range = (c.max.y - c.min.y) - (v.max.y - v.min.y);
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (range <= 0.001f) return v.min.y > c.min.y ? 1.0f : 0.0f;
    // Content 1000 tall in a view of 400 has a range of 600; with its bottom 600 below the view's,
    // this gives 1. Pulled past an end, the value leaves 0 to 1.
    return (v.min.y - c.min.y) / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    if (!content) return;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const float range = (c.max.y - c.min.y) - (v.max.y - v.min.y);
    // The inverse of the getter: n = 1 puts the content's bottom a full range below the view's,
    // which lines up the tops. The sizes are read without running the layout, so rows just added
    // count only once it has run.
    const float newMin = v.min.y - n * range;
    glm::vec2 p = content->anchoredPosition();
    p.y += newMin - c.min.y;
    velocity = glm::vec2(0.0f);
    SetContentPosition(p);
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0.0f;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const float range = (c.max.x - c.min.x) - (v.max.x - v.min.x);
    if (range <= 0.001f) return v.min.x > c.min.x ? 1.0f : 0.0f;
    return (v.min.x - c.min.x) / range;
}

// The vertical setter's steps on x: 0 lines up the left edges, 1 the right ones.
void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    if (!content) return;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const float range = (c.max.x - c.min.x) - (v.max.x - v.min.x);
    const float newMin = v.min.x - n * range;
    glm::vec2 p = content->anchoredPosition();
    p.x += newMin - c.min.x;
    velocity = glm::vec2(0.0f);
    SetContentPosition(p);
}

} // namespace Quillon::Platform
