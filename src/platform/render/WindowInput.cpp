/*
 * Translates window events into pointer, scroll and key calls on Input. Feed handles one event at
 * a time and shares its state between mouse and touch: a flag for the held left button and a map
 * from finger to pointer number. Both can claim pointer 0, so each press first checks who holds
 * it, and a release counts only if its press was accepted.
 */
#include "platform/render/WindowInput.h"

#include <SDL.h>

namespace Quillon::Platform {

std::string WindowInput::KeyName(std::int32_t key) {
    const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(key));
    return name ? name : "";
}

bool WindowInput::PointerTaken(int id) const {
    if (id == 0 && mouseDown_) return true;
    for (const auto& [finger, pointer] : fingers_)
        if (pointer == id) return true;
    return false;
}

int WindowInput::FreePointer() const {
    // Counts up from 0 to the first gap: with the mouse holding 0 and a finger on 1, the next
    // finger gets 2; once the finger on 1 lifts, 1 is given out again.
    int id = 0;
    while (PointerTaken(id))
        ++id;
    return id;
}

bool WindowInput::Feed(const WindowEvent& e, Input& input) {
    using T = WindowEvent::Type;
    const glm::vec2 at{e.x, e.y};
    switch (e.type) {
    case T::MouseDown:
        // A press refused because a finger holds pointer 0 leaves mouseDown_ false, so its later
        // release is ignored too and cannot end the finger's touch.
        if (e.button != 1 || mouseDown_ || PointerTaken(0)) return true;
        mouseDown_ = true;
        mouseAt_ = at;
        input.PressPointer(at, 0);
        return true;
    case T::MouseUp:
        if (e.button != 1 || !mouseDown_) return true;
        mouseDown_ = false;
        mouseAt_ = at;
        input.ReleasePointer(at, 0);
        return true;
    case T::MouseMove:
        mouseAt_ = at;
        // Hovering moves pointer 0 too (the UI and the wheel zoom read where it is), unless a
        // finger holds it.
        if (mouseDown_ || !PointerTaken(0)) input.MovePointer(at, 0);
        return true;
    case T::MouseWheel:
        input.Scroll(e.wheelY);
        return true;
    case T::FingerDown: {
        if (fingers_.count(e.fingerId)) return true;
        const int id = FreePointer();
        fingers_[e.fingerId] = id;
        input.PressPointer(at, id);
        return true;
    }
    case T::FingerMove: {
        auto it = fingers_.find(e.fingerId);
        if (it != fingers_.end()) input.MovePointer(at, it->second);
        return true;
    }
    case T::FingerUp: {
        auto it = fingers_.find(e.fingerId);
        if (it == fingers_.end()) return true;
        input.ReleasePointer(at, it->second);
        fingers_.erase(it);
        return true;
    }
    case T::KeyDown:
        if (!e.repeat) input.PressKey(KeyName(e.key));
        return true;
    case T::KeyUp:
        return true;
    default:
        return false;
    }
}

void WindowInput::ReleaseAll(Input& input) {
    if (mouseDown_) input.ReleasePointer(mouseAt_, 0);
    mouseDown_ = false;
    // Finger positions are not stored, so each one is released at Input's current pointer
    // position.
    for (const auto& [finger, pointer] : fingers_)
        input.ReleasePointer(input.PointerPosition(), pointer);
    fingers_.clear();
}

} // namespace Quillon::Platform
