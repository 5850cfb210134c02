#pragma once
// Turns the window's events into the world's pointer input: the left mouse button is the first
// touch (pointer 0), each finger on a touch screen takes the lowest free pointer number, the
// wheel is a pinch zoom, and key presses arrive by SDL's key names ("A", "Space", "F1").
// Window and focus notifications are left to the loop.
#include "platform/engine/Input.h"
#include "platform/render/WindowEvent.h"

#include <cstdint>
#include <map>
#include <string>

namespace Quillon::Platform {

class WindowInput {
public:
    // Feeds one event; false when it is not an input event (quit, resize, focus, text).
    bool Feed(const WindowEvent& event, Input& input);
    void FeedAll(const WindowEventList& events, Input& input) {
        for (const WindowEvent& e : events)
            Feed(e, input);
    }
    // Lets go of every held pointer (the window lost focus mid-drag: no release will come).
    void ReleaseAll(Input& input);

    // SDL's name of a key code ("A" for 'a').
    static std::string KeyName(std::int32_t key);

private:
    int FreePointer() const;
    bool PointerTaken(int id) const;

    std::map<std::int64_t, int> fingers_; // touch finger -> pointer number
    bool mouseDown_ = false;
    glm::vec2 mouseAt_{0.0f};
};

} // namespace Quillon::Platform
