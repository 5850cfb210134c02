#pragma once
// The game's button: every click plays "TX_Sn_btn" and sends HideButtonTip on the bus (the
// pulsing hints hide). A drag button runs its action on release instead of on click, and only
// when the finger is released on it, so a scroll that starts on it does not fire it. Holds
// (the upgrade rows' level-up button) listen to onPointerDown and onRelease.
#include "platform/ui/Button.h"

#include <functional>

namespace Quillon {

class MyButton : public Platform::Button {
public:
    static constexpr const char* kClickSound = "TX_Sn_btn";

    bool IsDragButton = false;
    bool _isClick = false;

    // The click of a normal button, or the stored action of a drag button.
    void AddListener(std::function<void()> action);
    // Removes every click listener, the sound's too, and a drag button's action.
    void RemoveAllListeners();
    const std::function<void()>& Action() const { return _action; }

    // A press began on the button (interactable).
    Platform::UiEvent<> onPointerDown;
    // The press that began on the button ended, wherever the finger was released.
    Platform::UiEvent<> onRelease;
    bool IsHeld() const { return held_; }

    MyButton();
    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    void OnPointerExit(Platform::PointerEventData& e) override;
    // A hold cut short by the button hiding ends as a release, so a repeat stops.
    void OnDisable() override;

private:
    std::function<void()> _action;
    bool held_ = false;
};

} // namespace Quillon
