#pragma once
// A scrolling list: the content (usually taller than its viewport, laid out by a layout group
// that fits its content) follows the finger, keeps its momentum after release and springs back
// inside the viewport at the ends. The wheel scrolls it on the desktop. Buttons inside keep
// working: a press that turns into a drag scrolls instead of clicking.
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

#include <glm/glm.hpp>

namespace Quillon::Platform {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // this element when left empty
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 1.0f;  // canvas units per wheel notch: 120 × this
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity{0.0f};
    bool isDragging() const { return dragging_; }

    // 0 at the bottom (left), 1 at the top (right) of the content.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float n);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float n);
    void StopMovement() { velocity = glm::vec2(0.0f); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

    // How far the content lies outside the allowed range (canvas units; 0 when inside).
    glm::vec2 Offset(const glm::vec2& delta = glm::vec2(0.0f)) const;

private:
    RectTransform* View() const;
    struct Bounds {
        glm::vec2 min, max;
    };
    Bounds ContentBounds() const; // in the viewport's coordinates
    Bounds ViewBounds() const;
    void SetContentPosition(glm::vec2 position);

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
};

} // namespace Quillon::Platform
