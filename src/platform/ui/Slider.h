#pragma once
// A value between a minimum and a maximum shown by a fill rectangle (and a handle), set by
// code or by pressing and dragging along it.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Quillon::Platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* fillRect = nullptr;   // stretched from the start to the value
    RectTransform* handleRect = nullptr; // placed at the value
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);

    void Start() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void UpdateVisuals();

private:
    void SetFromPointer(const glm::vec2& screen);
    float value_ = 0.0f;
};

} // namespace Quillon::Platform
