#pragma once

#include <cstdint>
#include <vector>

namespace Quillon::Platform {

// One input or window notification, taken from SDL and flattened into plain data so that the
// input layer can read it without knowing SDL. Every position is in drawable pixels (the same
// space the world and the UI are drawn in), so high-DPI windows need no conversion downstream.
struct WindowEvent {
    enum class Type {
        Quit,
        Resized,    // width/height: new drawable size in pixels
        MouseDown,  // x, y, button (1 left, 2 middle, 3 right)
        MouseUp,    // x, y, button
        MouseMove,  // x, y, dx, dy
        MouseWheel, // wheelX, wheelY (positive: away from the user), x, y: pointer position
        FingerDown, // fingerId, x, y, pressure
        FingerUp,   // fingerId, x, y
        FingerMove, // fingerId, x, y, dx, dy
        FocusGained,
        FocusLost,
        KeyDown,   // key (SDL keycode, lower-case ASCII for letters), repeat
        KeyUp,     // key
        TextInput, // text (UTF-8, at most 31 bytes)
    };

    Type type = Type::Quit;
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float wheelX = 0.0f;
    float wheelY = 0.0f;
    float pressure = 0.0f;
    int button = 0;
    std::int64_t fingerId = 0;
    int width = 0;
    int height = 0;
    std::int32_t key = 0;
    bool repeat = false;
    char text[32] = {};
};

using WindowEventList = std::vector<WindowEvent>;

} // namespace Quillon::Platform
