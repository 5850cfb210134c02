/*
 * Folds one frame's pointer events into a single TouchGesture. Gesture() guards Read with the
 * frame count and returns the cached result to later callers in the same frame. Read replays the
 * events onto the followed fingers, which persist between frames along with the blocked flag, and
 * then ReadPinch compares finger positions from before and after the replay.
 */
#include "platform/scene/TouchInputController.h"

#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

namespace Quillon::Platform {

bool TouchInputController::OverUi() const {
    if (isPointerOverUi) return isPointerOverUi();
    const EventSystem* events = game().FindService<EventSystem>();
    return events && events->IsPointerOverUI(0);
}

const TouchGesture& TouchInputController::Gesture() {
    Game& world = game();
    // A second read in one frame would start from fingers already moved, so a pinch would come out
    // as ratio 1.
    if (readFrame_ == world.time().frameCount) return gesture_;
    readFrame_ = world.time().frameCount;
    if (const Input* input = world.FindService<Input>(); input && isActiveAndEnabled()) return Read(*input);
    gesture_ = {};
    return gesture_;
}

const TouchGesture& TouchInputController::Read(const Input& input) {
    gesture_ = {};
    std::map<int, glm::vec2> before;
    for (const auto& [id, finger] : fingers_)
        before[id] = finger.position;
    // The pan covers every move of a lone dragging finger this frame, also when the finger
    // lifts in the same frame (its last stretch still counts).
    glm::vec2 panStart{0.0f}, panEnd{0.0f};
    bool panned = false;

    for (const PointerEvent& e : input.Events()) {
        switch (e.phase) {
        case PointerPhase::Down:
            // Only the first finger down decides; fingers that join later inherit its answer.
            if (fingers_.empty()) blocked_ = OverUi();
            fingers_[e.pointerId] = {e.position, e.position, false};
            break;
        case PointerPhase::Move: {
            auto it = fingers_.find(e.pointerId);
            if (it == fingers_.end()) break; // pressed while switched off: not ours
            Finger& f = it->second;
            // The pan starts at the last position, not at the press: with a threshold of 8, a
            // finger 5 pixels out that moves straight on to 9 pans by 4.
            if (!f.dragging && glm::distance(f.pressedAt, e.position) >= dragThreshold) f.dragging = true;
            if (f.dragging && fingers_.size() == 1 && !blocked_) {
                if (!panned) panStart = f.position;
                panEnd = e.position;
                panned = true;
            }
            f.position = e.position;
            break;
        }
        case PointerPhase::Up:
            fingers_.erase(e.pointerId);
            break;
        }
    }

    // Copied before the reset, so the frame that lifts the last finger still skips pinch and
    // wheel.
    const bool blocked = blocked_;
    if (fingers_.empty()) blocked_ = false;
    gesture_.released = fingers_.empty();
    if (panned) {
        gesture_.panning = true;
        gesture_.panFrom = panStart;
        gesture_.panTo = panEnd;
    }
    if (blocked) return gesture_;
    ReadPinch(before);
    if (input.WheelDelta() != 0.0f && !OverUi()) {
        gesture_.wheel = input.WheelDelta();
        gesture_.wheelAt = input.PointerPosition();
    }
    return gesture_;
}

void TouchInputController::ReadPinch(const std::map<int, glm::vec2>& before) {
    if (fingers_.size() < 2) return;
    auto a = fingers_.begin();
    auto b = std::next(a);
    const auto wasA = before.find(a->first), wasB = before.find(b->first);
    if (wasA == before.end() || wasB == before.end()) return; // the second finger just landed
    const float then = glm::distance(wasA->second, wasB->second);
    const float now = glm::distance(a->second.position, b->second.position);
    // Distances under a pixel would make the ratio explode or divide by zero.
    if (then < 1.0f || now < 1.0f) return;
    // Fingers going from 100 to 125 pixels apart give 1.25.
    gesture_.pinchRatio = now / then;
    gesture_.pinchCentre = (a->second.position + b->second.position) * 0.5f;
    // Both fingers sliding together pan, as one finger does.
    const glm::vec2 centreBefore = (wasA->second + wasB->second) * 0.5f;
    if (centreBefore != gesture_.pinchCentre) {
        gesture_.panning = true;
        gesture_.panFrom = centreBefore;
        gesture_.panTo = gesture_.pinchCentre;
    }
}

// After this, moves of a finger still held down are ignored until it presses again.
void TouchInputController::OnDisable() {
    fingers_.clear();
    blocked_ = false;
    gesture_ = {};
}

} // namespace Quillon::Platform
