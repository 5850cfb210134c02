#pragma once
// Presses UI elements the way a player does, for tests and scripts: it finds the element by
// name or path, checks that it is on screen and on top at its centre, then presses and releases
// the pointer there through the Input service and the event system.
#include "platform/engine/GameObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Platform {

class Game;

namespace UiTestDriver {

// The element at `path` (names separated by '/') under root; a single name that is not a
// direct path is looked up among the active descendants. nullptr when there is none.
GameObject* Find(GameObject* root, std::string_view path);

// Why the element cannot be pressed now (not active, outside the screen, covered by another
// element), or nothing when a press at its centre would reach it.
std::optional<std::string> WhyNotPressable(Game& game, GameObject* target);

// Presses and releases at the element's centre, running one frame after each (as a player
// holding a finger down for a frame). Returns the problem, or nothing when the press was made.
std::optional<std::string> Click(Game& game, GameObject* target, double frameSeconds = 1.0 / 60.0);
// The same in the middle of a frame: the press and release are handled at once.
std::optional<std::string> ClickNow(Game& game, GameObject* target);
// Press, move in steps to the end point, release, with a frame after each step.
void Drag(Game& game, const glm::vec2& from, const glm::vec2& to, int steps = 8,
          double frameSeconds = 1.0 / 60.0);

} // namespace UiTestDriver
} // namespace Quillon::Platform
