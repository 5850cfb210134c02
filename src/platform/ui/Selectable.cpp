#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <typeinfo>

namespace Quillon::Platform {

namespace {
// The object's first live canvas group, as GetComponent<CanvasGroup> finds it: CanvasGroup is
// final, so comparing the exact type says the same as a cast, without searching the class
// hierarchy of every component of every ancestor (this runs for every button every frame).
const CanvasGroup* GroupOf(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Component& c = *component;
        if (!c.IsDestroyed() && typeid(c) == typeid(CanvasGroup)) return static_cast<const CanvasGroup*>(&c);
    }
    return nullptr;
}
} // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        if (const CanvasGroup* group = GroupOf(*o)) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    ClaimTarget();
}

glm::vec4 Selectable::Tint() const {
    if (!IsInteractable()) return colors.disabledColor;
    if (IsPressed()) return colors.pressedColor;
    return colors.normalColor;
}

void Selectable::OnDisable() {
    ClearPointerState();
}

void Selectable::ClearPointerState() {
    pressed_ = false;
    hovered_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    hovered_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

} // namespace Quillon::Platform
