#pragma once
// Base of the widgets a player presses (buttons, toggles, sliders, input fields): the
// interactable switch (also off inside a non-interactable canvas group), the pressed and
// disabled tints of its target graphic, and the pointer state behind them.
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace Quillon::Platform {

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr; // the object's own graphic when left empty

    void SetInteractable(bool on) { interactable = on; }
    // Interactable, active and enabled, and no canvas group above it forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && hovered_; }

    // The colour it puts on its target graphic now: disabled, pressed or normal.
    glm::vec4 Tint() const;

    void Awake() override;
    // Claims the target graphic (code may point targetGraphic elsewhere after waking).
    void Update() override { ClaimTarget(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    // Hidden under the finger (a button that vanishes at its last level, a row going back to
    // its pool): the release never reaches it, so the press is forgotten here and the control
    // comes back unpressed.
    void OnDisable() override;
    void ClearPointerState();

protected:
    void ClaimTarget() {
        if (targetGraphic) targetGraphic->SetTintSource(this);
    }
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace Quillon::Platform
