#pragma once
// Plays pointer gestures into the world's Input service, frame by frame, as a finger would:
// a tap (press, release a frame later) or a drag (press, a move every frame, release). Scripts
// and demos use it so that taps and drags reach the game through the same input path as the
// window's. Gestures queue and play one after another, starting in the input phase of the next
// frame; the loop's owner clears the input's per-frame edges before each frame as usual.
#include "platform/engine/Component.h"

#include <deque>

#include <glm/vec2.hpp>

namespace Quillon::Platform {

class Input;

class ScriptedPointer : public Component {
public:
    static constexpr double kDragSeconds = 0.3;

    // The world's player, created on first use.
    static ScriptedPointer& Of(Game& game);

    void Tap(const glm::vec2& screen);
    void Drag(const glm::vec2& from, const glm::vec2& to, double seconds = kDragSeconds);
    bool Busy() const { return !queue_.empty(); }

    void Awake() override;
    void OnDestroy() override;

private:
    struct Gesture {
        glm::vec2 from{0.0f}, to{0.0f};
        double seconds = 0.0;
        double elapsed = 0.0;
        bool pressed = false;
    };
    void Step();

    std::deque<Gesture> queue_;
    int hook_ = 0;
};

} // namespace Quillon::Platform
