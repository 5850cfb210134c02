#pragma once
// A button: on a click (press and release on it, with no drag in between) it invokes onClick,
// when it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Quillon::Platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // What a click does (sounds, the listeners); tests and the debug console may call it.
    virtual void Press();
};

} // namespace Quillon::Platform
