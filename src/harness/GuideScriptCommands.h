#pragma once
// The tutorial's script command:
//   guide-tap   does what a player following the tutorial does next: a tap where its pointer
//               shows, or on the dialogue box while a line is shown, through the same pointer
//               path as a finger; nothing (and no error) when neither shows.
#include <optional>

#include <glm/vec2.hpp>

namespace Quillon::Platform {
class Game;
}

namespace Quillon {

class ScriptRunner;
void RegisterGuideCommands(ScriptRunner& runner);

// Where the tutorial wants the player's finger now (screen pixels): the middle of the pointer
// that shows, else of the dialogue box; nothing when neither shows.
std::optional<glm::vec2> NextGuideTap(Platform::Game& game);

} // namespace Quillon
