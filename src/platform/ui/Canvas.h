#pragma once
// The root of a UI tree. It covers the screen in canvas units: the reference resolution
// (1080×1920 for the game) scaled to the screen, matching width and height half-way, the way a
// phone UI keeps its proportions on any screen. Root canvases are drawn and hit-tested in
// order of sortOrder (lower first, equal ones in creation order).
#include "platform/engine/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Quillon::Platform {

class Game;

class Canvas : public Component {
public:
    int sortOrder = 0;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 scales with the width, 1 with the height, between them a blend (log scale).
    float matchWidthOrHeight = 0.5f;

    // Screen size in drawable pixels (the world's Input service knows it).
    glm::vec2 ScreenSize() const;
    // Drawable pixels per canvas unit, the player's interface scale included.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    glm::vec2 Size() const;
    // Canvas coordinates (origin at the centre, y up) to screen pixels and back.
    glm::vec2 CanvasToScreen(const glm::vec2& p) const;
    glm::vec2 ScreenToCanvas(const glm::vec2& screen) const;
    bool isRootCanvas() const;

    void Awake() override; // makes sure the object has a RectTransform
    void OnEnable() override;
    void OnDisable() override;

    // The world's canvases that are active and enabled, in the order they came up.
    static std::vector<Canvas*> Enabled(const Game& game);

    static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match);
    // The player's interface scale, one for every canvas of the game (1: as designed). A larger
    // scale draws everything bigger and leaves fewer canvas units across the screen.
    static void SetInterfaceScale(Game& game, float scale);
    static float InterfaceScale(const Game& game);
    static glm::vec2 ScreenSizeOf(const Game& game);
};

} // namespace Quillon::Platform
