#pragma once
// Draws the retained UI of a world with the UI renderer: every root canvas in sort order, each
// tree depth first (parents under their children), with sprites from the atlases, fills, the
// grey material, canvas-group alpha, text, mask clipping, and rotation and scale about the
// pivot. The window loop calls DrawUi once per frame between the UI renderer's BeginFrame and
// EndFrame; it also keeps the Input service's screen size equal to the drawn size, so the
// pointer hits what is drawn.
#include "platform/render/TextLayout.h"

namespace Quillon::Platform {

class Game;
class Text;
class UiRenderer;

struct UiDrawStats {
    int elements = 0; // images and texts drawn
    int canvases = 0;
};

// Draws every canvas of the world; returns what it drew.
UiDrawStats DrawUi(UiRenderer& ui, Game& game);

// How a UI text is drawn at `pixelsPerUnit` drawable pixels per canvas unit (alpha left at 1).
TextStyle UiTextStyle(const Text& text, float pixelsPerUnit);

} // namespace Quillon::Platform
