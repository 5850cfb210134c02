#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon::Platform {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::RefreshTint() {
    if (!targetGraphic) return;
    if (!IsInteractable())
        targetGraphic->tint = colors.disabledColor;
    else if (IsPressed())
        targetGraphic->tint = colors.pressedColor;
    else
        targetGraphic->tint = colors.normalColor;
}

void Selectable::OnDisable() {
    ClearPointerState();
}

void Selectable::ClearPointerState() {
    pressed_ = false;
    hovered_ = false;
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTint();
}

} // namespace Quillon::Platform
