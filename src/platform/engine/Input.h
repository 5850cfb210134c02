#pragma once
// Pointer, touch and key state of the current frame, as a world service (Game::FindService).
// The window feeds it from SDL events (the mouse is the first touch, the wheel a pinch zoom);
// tests and the script runner feed it the same way. It is read during the frame and its
// per-frame edges are cleared when the next frame's input phase begins (BeginFrame).
#include <glm/vec2.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Quillon::Platform {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f}; // drawable pixels from the top-left corner
    int pointerId = 0;        // 0: the mouse or the first finger
};

class Input {
public:
    // Called by the owner of the loop before it feeds the frame's events.
    void BeginFrame() {
        events_.clear();
        keysDown_.clear();
        wheel_ = 0.0f;
        pressedThisFrame_ = releasedThisFrame_ = false;
        ++frameSerial_;
    }
    // Counts BeginFrame calls, so that a reader knows when the event list was restarted.
    uint64_t FrameSerial() const { return frameSerial_; }

    void PressPointer(glm::vec2 position, int pointerId = 0) {
        events_.push_back({PointerPhase::Down, position, pointerId});
        if (pointerId == 0) {
            down_ = true;
            pressedThisFrame_ = true;
            position_ = position;
        }
        ++touchCount_;
    }
    void MovePointer(glm::vec2 position, int pointerId = 0) {
        events_.push_back({PointerPhase::Move, position, pointerId});
        if (pointerId == 0) position_ = position;
    }
    void ReleasePointer(glm::vec2 position, int pointerId = 0) {
        events_.push_back({PointerPhase::Up, position, pointerId});
        if (pointerId == 0) {
            down_ = false;
            releasedThisFrame_ = true;
            position_ = position;
        }
        if (touchCount_ > 0) --touchCount_;
    }
    // Wheel notches (positive: away from the user), read as a pinch that zooms in.
    void Scroll(float notches) { wheel_ += notches; }
    // Key names as SDL spells them ("F1", "Space", "B").
    void PressKey(const std::string& name) { keysDown_.insert(name); }

    const std::vector<PointerEvent>& Events() const { return events_; }
    bool PointerHeld() const { return down_; }
    bool PointerPressedThisFrame() const { return pressedThisFrame_; }
    bool PointerReleasedThisFrame() const { return releasedThisFrame_; }
    glm::vec2 PointerPosition() const { return position_; }
    int TouchCount() const { return touchCount_; }
    float WheelDelta() const { return wheel_; }
    bool KeyDown(const std::string& name) const { return keysDown_.count(name) > 0; }

    // The screen the pointer positions refer to, in drawable pixels (set by the window, or by
    // tests; headless runs keep the default phone size).
    glm::vec2 screenSize{720.0f, 1280.0f};

private:
    std::vector<PointerEvent> events_;
    std::set<std::string> keysDown_;
    glm::vec2 position_{0.0f};
    float wheel_ = 0.0f;
    bool down_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    int touchCount_ = 0;
    uint64_t frameSerial_ = 0;
};

} // namespace Quillon::Platform
