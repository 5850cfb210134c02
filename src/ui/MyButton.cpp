#include "ui/MyButton.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"

namespace Quillon {

MyButton::MyButton() {
    // Added at creation, before any listener of the panel's own, so that the click sounds first
    // even when the button's object starts inactive.
    onClick.AddListener([] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kClickSound);
        if (EventManager* bus = EventManager::Instance()) bus->Send(EventID::HideButtonTip);
    });
}

void MyButton::AddListener(std::function<void()> action) {
    if (IsDragButton)
        _action = std::move(action);
    else
        onClick.AddListener(std::move(action));
}

void MyButton::RemoveAllListeners() {
    onClick.RemoveAllListeners();
    _action = nullptr;
}

void MyButton::OnPointerDown(Platform::PointerEventData& e) {
    Button::OnPointerDown(e);
    _isClick = true;
    if (!IsInteractable()) return;
    held_ = true;
    onPointerDown.Invoke();
}

void MyButton::OnPointerExit(Platform::PointerEventData& e) {
    Button::OnPointerExit(e);
    _isClick = false;
}

void MyButton::OnDisable() {
    Button::OnDisable();
    _isClick = false;
    if (held_) {
        held_ = false;
        onRelease.Invoke();
    }
}

void MyButton::OnPointerUp(Platform::PointerEventData& e) {
    Button::OnPointerUp(e);
    // A press that turned into a drag (a scroll) lets go of the button without firing it.
    if (_isClick && IsDragButton && _action && !e.dragging && IsInteractable()) {
        auto action = _action; // the action may remove the listeners
        action();
    }
    _isClick = false;
    if (held_) {
        held_ = false;
        onRelease.Invoke();
    }
}

} // namespace Quillon
