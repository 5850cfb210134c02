#pragma once
// The input part of the touch camera: turns the world's pointer input into camera gestures
// (a one-finger drag, a two-finger pinch, the mouse wheel). A press that starts over the UI
// belongs to the UI: nothing pans until every finger is up again. Switched off, it reports no
// gestures and forgets the fingers it was following.
#include "platform/engine/Component.h"

#include <cstdint>
#include <functional>
#include <map>

#include <glm/vec2.hpp>

namespace Quillon::Platform {

class Input;

struct TouchGesture {
    // One finger moved beyond the drag threshold, or two moved together: screen positions
    // (of the finger, or of the fingers' midpoint) before and after this frame.
    bool panning = false;
    glm::vec2 panFrom{0.0f};
    glm::vec2 panTo{0.0f};
    // Two fingers: the distance between them now over the distance at the frame's start
    // (above 1: spreading, zoom in), about their midpoint.
    float pinchRatio = 1.0f;
    glm::vec2 pinchCentre{0.0f};
    // Wheel notches this frame (positive: zoom in), at the pointer position.
    float wheel = 0.0f;
    glm::vec2 wheelAt{0.0f};
    // Every finger is up.
    bool released = true;
};

class TouchInputController : public Component {
public:
    // Pixels a finger must travel from its press before the drag pans (taps stay taps).
    float dragThreshold = 8.0f;
    // Asked at each press and wheel turn; true when the pointer is over an interface element.
    // Unset, the world's UI event system answers (no event system: never over the UI).
    std::function<bool()> isPointerOverUi;

    // This frame's gesture, read from the input service once per frame.
    const TouchGesture& Gesture();
    // The same from an explicit input (tests); call at most once per frame.
    const TouchGesture& Read(const Input& input);

    void OnDisable() override;

private:
    struct Finger {
        glm::vec2 pressedAt{0.0f};
        glm::vec2 position{0.0f};
        bool dragging = false;
    };
    bool OverUi() const;
    void ReadPinch(const std::map<int, glm::vec2>& before);

    std::map<int, Finger> fingers_;
    bool blocked_ = false; // this touch began over the UI
    TouchGesture gesture_;
    std::int64_t readFrame_ = -1;
};

} // namespace Quillon::Platform
