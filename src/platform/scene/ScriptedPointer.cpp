/*
 * Plays queued gestures into the Input service from a hook on the InputSources phase. Tap and Drag
 * only append to the queue; each Step then advances the front gesture, pressing in one frame and
 * moving or releasing in later ones.
 */
#include "platform/scene/ScriptedPointer.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace Quillon::Platform {

ScriptedPointer& ScriptedPointer::Of(Game& game) {
    if (auto* existing = game.scene().FindObjectOfType<ScriptedPointer>(true)) return *existing;
    return *game.scene().CreateGameObject("ScriptedPointer")->AddComponent<ScriptedPointer>();
}

void ScriptedPointer::Awake() {
    // The hook holds an ObjectRef, so a call after the component is gone does nothing.
    ObjectRef<ScriptedPointer> self(this);
    hook_ = game().AddPhaseHook(FramePhase::InputSources, [self] {
        if (ScriptedPointer* p = self.Get()) p->Step();
    });
}

void ScriptedPointer::OnDestroy() {
    if (hook_) game().RemovePhaseHook(hook_);
    hook_ = 0;
}

void ScriptedPointer::Tap(const glm::vec2& screen) {
    queue_.push_back({screen, screen, 0.0});
}

void ScriptedPointer::Drag(const glm::vec2& from, const glm::vec2& to, double seconds) {
    queue_.push_back({from, to, std::max(seconds, 0.0)});
}

void ScriptedPointer::Step() {
    if (queue_.empty()) return;
    Input* input = game().FindService<Input>();
    if (!input) {
        // Without an Input service the gestures are dropped, so Busy() turns false.
        queue_.clear();
        return;
    }
    Gesture& g = queue_.front();
    if (!g.pressed) {
        g.pressed = true;
        input->PressPointer(g.from);
        return;
    }
    g.elapsed += game().time().unscaledDeltaTime;
    // A 0.3 s drag at 0.15 s frames gives 0.5, then 1; a tap gets 1 straight away.
    const float t = g.seconds > 0.0 ? static_cast<float>(std::min(g.elapsed / g.seconds, 1.0)) : 1.0f;
    const glm::vec2 at = g.from + (g.to - g.from) * t;
    if (at != input->PointerPosition()) input->MovePointer(at);
    if (t >= 1.0f) {
        input->ReleasePointer(g.to);
        queue_.pop_front();
    }
}

} // namespace Quillon::Platform
