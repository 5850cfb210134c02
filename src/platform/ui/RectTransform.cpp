/*
 * Turns a UI element's anchors, pivot, size delta and Transform into a size, a matrix and finally
 * positions on screen. Size() asks the parent for its size, level by level up to a root canvas or
 * an element without a parent rectangle, and LocalToCanvas() multiplies the placements along the
 * same chain. The screen functions bring the layout up to date, then go through the canvas's own
 * conversion. Size() and LocalToCanvas() do not run the layout, so they answer from the values as
 * they stand. Only the component lookup in Parts() is cached; sizes and matrices are worked out
 * again on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/WorldAnchor.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Platform {

namespace Affine {
glm::mat3 Translate(const glm::vec2& t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}
glm::mat3 Rotate(float degrees) {
    const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    glm::mat3 m(1.0f);
    m[0] = {c, s, 0.0f};
    m[1] = {-s, c, 0.0f};
    return m;
}
glm::mat3 Scale(const glm::vec2& s) {
    glm::mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}
glm::vec2 Apply(const glm::mat3& m, const glm::vec2& p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}
} // namespace Affine

// Boxes that do not meet give a width or height of 0, not a negative one: x 0, w 10 against x 20,
// w 5 gives x 20, w 0. Contains() counts edges as inside, so even such an empty box can contain a
// point on it.
UiBox UiBox::Intersect(const UiBox& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3& p = transform().localPosition;
    return {p.x, p.y};
}

// The local z stays as it was.
void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    transform().localPosition.x = position.x;
    transform().localPosition.y = position.y;
}

float RectTransform::rotationZ() const {
    return transform().localEulerAngles().z;
}

// Sets all three angles, so a tilt about x or y is cleared.
void RectTransform::SetRotationZ(float degrees) {
    transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

glm::vec2 RectTransform::scale() const {
    return {transform().localScale.x, transform().localScale.y};
}

// The pivot, rotation and scale are kept; position zero fits any pivot, because Place() measures
// from the same fraction of the anchors' span.
void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
    SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

namespace {
// The parent's size and pivot as this element sees them; a root canvas for elements at its root.
bool ParentFrame(const RectTransform& rt, glm::vec2& size, glm::vec2& pivot) {
    // On false the outputs keep what the caller put in them. SetSize() ignores the result and
    // relies on this: its zero parent size makes the size delta the whole size.
    GameObject* parent = rt.gameObject()->parent();
    if (!parent) return false;
    if (auto* prt = parent->GetComponent<RectTransform>()) {
        size = prt->Size();
        pivot = prt->pivot;
        return true;
    }
    return false;
}

const Canvas* OwnRootCanvas(const RectTransform& rt) {
    const Canvas* c = rt.gameObject()->GetComponent<Canvas>();
    // A nested canvas does not count, so its element is still sized and placed by its anchors.
    return c && c->isRootCanvas() ? c : nullptr;
}
} // namespace

glm::vec2 RectTransform::Size() const {
    if (const Canvas* c = OwnRootCanvas(*this)) return c->Size();
    glm::vec2 parentSize(0.0f), parentPivot(0.5f);
    if (!ParentFrame(*this, parentSize, parentPivot)) return sizeDelta;
    // In a parent 400 wide, anchors 0 to 1 with a size delta of -20 give 380; with both anchors at
    // 0.5 the span is 0 and the size delta is the width.
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

// The inverse of Size(): for 300 in a parent 400 wide with anchors 0 to 1, the size delta becomes
// -100. On a root canvas Size() goes on returning the canvas's size whatever is set here.
void RectTransform::SetSize(const glm::vec2& size) {
    glm::vec2 parentSize(0.0f), parentPivot(0.5f);
    ParentFrame(*this, parentSize, parentPivot);
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

RectPlacement RectTransform::Place(const glm::vec2& parentSize, const glm::vec2& parentPivot,
                                   const RectTransform& child) {
    // Coordinates count from the parent's pivot: 400 wide with pivot 0.5 starts at -200, so
    // anchors 0.25 and 0.75 lie at -100 and 100.
    const glm::vec2 parentMin = -parentPivot * parentSize;
    const glm::vec2 aMin = parentMin + child.anchorMin * parentSize;
    const glm::vec2 aMax = parentMin + child.anchorMax * parentSize;
    RectPlacement out;
    out.size = (aMax - aMin) + child.sizeDelta;
    // The reference point lies between the anchors at the child's own pivot fraction: with anchors
    // at -100 and 100, pivot 0.5 and position 10, the pivot lands at 10.
    const glm::vec2 pivotAt = aMin + (aMax - aMin) * child.pivot + child.anchoredPosition();
    // The turn about z straight from the quaternion (no Euler angles): the image of the x axis.
    const glm::quat& q = child.transform().localRotation;
    glm::mat3 turn(1.0f);
    if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) {
        // First column of the quaternion's rotation matrix, without its z. A quarter turn (z and w
        // about 0.707) gives (0, 1).
        glm::vec2 axis(1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z));
        const float len = glm::length(axis);
        // A tilt about x or y can shorten the axis, so it is brought back to length 1. If it
        // points straight along z nothing is left to divide by, and the element counts as
        // unturned.
        axis = len > 1e-6f ? axis / len : glm::vec2(1.0f, 0.0f);
        turn[0] = {axis.x, axis.y, 0.0f};
        turn[1] = {-axis.y, axis.x, 0.0f};
    }
    // Read from the right: scale and turn happen about the child's pivot, then the pivot is moved
    // to its place. Another order would swing or scale the offset too.
    out.local = Affine::Translate(pivotAt) * turn * Affine::Scale(child.scale());
    return out;
}

const UiParts& RectTransform::Parts() const {
    const auto& components = gameObject()->components();
    // The cache holds while the components have the same handles in the same order and none is
    // destroyed; an equal count alone would miss one swapped for another.
    bool valid = partsValid_ && partsOf_.size() == components.size();
    for (size_t i = 0; valid && i < components.size(); ++i)
        valid = components[i]->Handle() == partsOf_[i] && !components[i]->IsDestroyed();
    if (valid) return parts_;
    parts_ = {};
    partsOf_.clear();
    for (const auto& c : components) {
        // Destroyed components are recorded too, to keep the list as long as the object's. While
        // one is still listed the check above fails, so the lookup is made anew on each call.
        partsOf_.push_back(c->Handle());
        if (c->IsDestroyed()) continue;
        Component* raw = c.get();
        // The first live component of each kind wins.
        if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(raw);
        if (!parts_.mask) parts_.mask = dynamic_cast<Mask*>(raw);
        if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(raw);
        if (!parts_.anchor) parts_.anchor = dynamic_cast<WorldAnchor*>(raw);
        if (!parts_.canvas) parts_.canvas = dynamic_cast<Canvas*>(raw);
        if (!parts_.layout) parts_.layout = dynamic_cast<LayoutGroup*>(raw);
    }
    partsValid_ = true;
    return parts_;
}

glm::mat3 RectTransform::LocalToCanvas() const {
    if (OwnRootCanvas(*this)) return glm::mat3(1.0f);
    GameObject* parent = gameObject()->parent();
    auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // With no parent rectangle there are no anchors to resolve, so the position counts from the
    // origin.
    if (!prt)
        return Affine::Translate(anchoredPosition()) * Affine::Rotate(rotationZ()) * Affine::Scale(scale());
    return prt->LocalToCanvas() * Place(prt->Size(), prt->pivot, *this).local;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Climbs to the very top, so of nested canvases the outermost is returned.
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

// The screen questions read the layout (a world anchor's place, a layout group's rows): it is
// brought up to date first.
std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    UiTree::EnsureLayout(gameObject()->scene());
    const glm::vec2 size = Size(), min = -pivot * size, max = min + size;
    const glm::mat3 m = LocalToCanvas();
    const Canvas* canvas = rootCanvas();
    const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    std::array<glm::vec2, 4> out{};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 c = Affine::Apply(m, local[i]);
        out[i] = canvas ? canvas->CanvasToScreen(c) : glm::vec2(c.x, -c.y);
    }
    return out;
}

// For a turned element this is larger than the element: a square of 100 pixels turned by 45
// degrees gives a box about 141 wide.
UiBox RectTransform::ScreenRect() const {
    const auto corners = ScreenCorners();
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenCentre() const {
    const auto c = ScreenCorners();
    return (c[0] + c[2]) * 0.5f;
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screen) const {
    UiTree::EnsureLayout(gameObject()->scene());
    const Canvas* canvas = rootCanvas();
    const glm::vec2 c = canvas ? canvas->ScreenToCanvas(screen) : glm::vec2(screen.x, -screen.y);
    const glm::mat3 m = LocalToCanvas();
    // A zero scale on the element or an ancestor leaves no inverse. The far-off point returned
    // instead makes ContainsScreenPoint() fail.
    if (std::abs(glm::determinant(m)) < 1e-12f) return glm::vec2(1e30f);
    return Affine::Apply(glm::inverse(m), c);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
    // The test is made in local space, so a turned element is hit by its true shape and not by its
    // screen box. ScreenToLocal() has to come first: it updates the layout that Size() then reads.
    const glm::vec2 p = ScreenToLocal(screen), size = Size(), min = -pivot * size;
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
}

} // namespace Quillon::Platform

#include "platform/engine/Scene.h"

namespace Quillon::Platform {

GameObject* NewUiObject(Scene& scene, std::string name, GameObject* parent) {
    GameObject* object = scene.CreateGameObject(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

RectTransform* RectOf(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

} // namespace Quillon::Platform
