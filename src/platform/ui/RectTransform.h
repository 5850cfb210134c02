#pragma once
// The rectangle of a UI element relative to its parent's rectangle: anchors (fractions of the
// parent), pivot (fraction of its own size), anchored position (pivot from the anchors' reference
// point) and size delta (size beyond the anchors' span), like a phone UI toolkit's. Scale and
// rotation about the pivot are the object's Transform (local scale, Euler z), so the tween
// library's DOScale and rotations animate UI elements directly; the anchored position is kept
// in the Transform's local position (x, y), so local moves animate it too.
//
// Canvas units are those of the canvas's reference resolution, y pointing up.
#include "platform/engine/Component.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Quillon::Platform {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;
class WorldAnchor;

// The UI components of an element that drawing and hit-testing ask for on every frame.
struct UiParts {
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
    WorldAnchor* anchor = nullptr;
    Canvas* canvas = nullptr;
    LayoutGroup* layout = nullptr;
};

// A rectangle on screen in drawable pixels, from the top-left corner.
struct UiBox {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + w, y + h}; }
    glm::vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    UiBox Intersect(const UiBox& o) const;
};

// Where a child sits in its parent's local space: its local matrix (pivot-origin coordinates
// of the child to pivot-origin coordinates of the parent) and its size.
struct RectPlacement {
    glm::mat3 local{1.0f};
    glm::vec2 size{0.0f};
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    float rotationZ() const; // degrees, counter-clockwise
    void SetRotationZ(float degrees);
    glm::vec2 scale() const;

    // Anchors on both corners of the parent with no margin: the element fills its parent.
    void Stretch();
    // Anchors at one point of the parent (fractions), a fixed size, and the position from there.
    void Place(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position = glm::vec2(0.0f));
    void SetSize(const glm::vec2& size); // keeps the anchors; sets the size delta for it
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }

    // The element's own size in canvas units.
    glm::vec2 Size() const;
    float width() const { return Size().x; }
    float height() const { return Size().y; }
    // Its rectangle in its own space: min corner (from the pivot) and size.
    glm::vec2 RectMin() const { return -pivot * Size(); }

    // Own pivot-origin coordinates to the root canvas's coordinates (origin at its centre).
    glm::mat3 LocalToCanvas() const;
    // The canvas at the root of this element's tree (nullptr outside a canvas).
    Canvas* rootCanvas() const;
    // The four corners on screen, in drawable pixels from the top-left: bottom-left, top-left,
    // top-right, bottom-right of the rectangle.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // The screen rectangle around the corners.
    UiBox ScreenRect() const;
    glm::vec2 ScreenCentre() const;
    bool ContainsScreenPoint(const glm::vec2& screen) const;
    // A screen point in this element's own pivot-origin coordinates.
    glm::vec2 ScreenToLocal(const glm::vec2& screen) const;

    // The placement of `child` inside a parent of this size and pivot.
    static RectPlacement Place(const glm::vec2& parentSize, const glm::vec2& parentPivot,
                               const RectTransform& child);

    // The element's UI components, looked up again only when its components change.
    const UiParts& Parts() const;

private:
    mutable UiParts parts_;
    mutable std::vector<ObjectHandle> partsOf_; // the components the cache was made from
    mutable bool partsValid_ = false;
};

// 2D affine helpers over glm::mat3 (column-major, points as (x, y, 1)).
namespace Affine {
glm::mat3 Translate(const glm::vec2& t);
glm::mat3 Rotate(float degrees);
glm::mat3 Scale(const glm::vec2& s);
glm::vec2 Apply(const glm::mat3& m, const glm::vec2& p);
} // namespace Affine

} // namespace Quillon::Platform

namespace Quillon::Platform {
class Scene;
// A new UI element (an object with a RectTransform) under parent.
GameObject* NewUiObject(Scene& scene, std::string name, GameObject* parent);
// The element's RectTransform, added when it has none.
RectTransform* RectOf(GameObject* object);
} // namespace Quillon::Platform
