/*
 * Passes a click on to Press, which invokes onClick, while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace Quillon::Platform {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Press();
}

void Button::Press() {
    onClick.Invoke();
}

} // namespace Quillon::Platform
