#pragma once
// The player's picture quality (auto, fast, best): stored under "GraphicsQuality" and followed by
// the window from the next frame on. Best smooths the edges of the 3D world (multisampling), fast
// leaves them plain, and auto lets the window choose for the device: smooth with a GPU, plain on
// a software renderer, where smoothing would cost more than the whole rest of a frame.
namespace Quillon::Platform {
class Game;
}

namespace Quillon {

enum class GraphicsQualityChoice { Auto = 0, Fast = 1, Best = 2 };

namespace GraphicsQuality {

inline constexpr const char* kStoredKey = "GraphicsQuality";

// The stored choice; Auto when none is stored or the stored value names no choice (logged).
GraphicsQualityChoice Stored();
// Stores the choice and hands it to the running game's window.
void Choose(GraphicsQualityChoice choice);
// Hands the stored choice to the running game (at start-up).
void ApplyStored();
// What the game asks of its window now (Auto before anything was applied).
GraphicsQualityChoice Current(const Platform::Game& game);

} // namespace GraphicsQuality
} // namespace Quillon
