/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. A press
 * or drag becomes a fraction of the track, then a value through SetNormalizedValue() and
 * SetValue(), which updates the visuals before it tells listeners.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Platform {

void Slider::SetValue(float v, bool notify) {
    // The limits are sorted because std::clamp needs them in order and minValue may be the larger.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Works for a falling range too: from 10 to 0, the value 7.5 gives 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(minValue + (maxValue - minValue) * n, notify);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis =
        (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    if (fillRect) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reversed)
            lo[axis] = 1.0f - n;
        else
            hi[axis] = n;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet on the slider's axis, so the handle sits at that point; across it they
        // span the parent.
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

void Slider::SetFromPointer(const glm::vec2& screen) {
    // The fill's parent serves as the track, since the fill itself changes size with the value.
    RectTransform* area = fillRect && fillRect->gameObject()->parent()
                              ? fillRect->gameObject()->parent()->GetComponent<RectTransform>()
                              : gameObject()->GetComponent<RectTransform>();
    if (!area) return;
    const glm::vec2 local = area->ScreenToLocal(screen) - area->RectMin();
    const glm::vec2 size = area->Size();
    const int axis =
        (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    if (size[axis] <= 0) return;
    float n = std::clamp(local[axis] / size[axis], 0.0f, 1.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The press is recorded even when the slider is not interactable; only the value is held back.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

} // namespace Quillon::Platform
