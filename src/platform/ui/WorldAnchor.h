#pragma once
// Keeps a screen-space UI element over a point of the 3D world (markers over buildings,
// countdowns, toasts): every frame it projects the point through the main camera and moves the
// element's pivot there, and hides the element while the point is off the camera.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace Quillon::Platform {

class Canvas;
class Game;

// The projection the renderer's camera provides: world point to drawable pixels from the
// top-left, or nothing when the point is behind the camera. Headless runs have none.
struct UiScreen {
    std::function<std::optional<glm::vec2>(const glm::vec3&)> worldToScreen;
    // Bands along the top and bottom edges (canvas units) that an always-up overlay covers;
    // anchors that avoid them fade out while their point is inside one.
    float topBand = 0.0f;
    float bottomBand = 0.0f;
    static UiScreen& Of(Game& game);
};

class WorldAnchor : public Component {
public:
    glm::vec3 worldPoint{0.0f};   // used when no object is followed
    ObjectRef<GameObject> follow; // its world position, when set
    glm::vec3 worldOffset{0.0f};  // added to the followed position
    glm::vec2 screenOffset{0.0f}; // canvas units, after projection
    bool avoidBands = false;      // fade out under the screen's top and bottom bands
    // Half the element's width (canvas units), for a wide label: it fades out while it would
    // be cut by the screen's left or right side (sliding it in would lay it over its
    // neighbours' labels). 0: shown wherever it is projected.
    float keepInsideHalfWidth = 0.0f;

    // The point is under one of the screen's bands (the element is faded out).
    bool underBand() const;

    // Both read the layout, which is brought up to date first.
    bool onScreen() const;
    // What the last layout pass found, for the walks that the layout itself serves.
    bool onScreenAsLaidOut() const { return onScreen_; }
    // Moves the element; called by the layout pass before input and drawing.
    void Refresh();

private:
    // A wide element that would be cut by a side of the screen.
    bool CutBySides(const Canvas& canvas, const glm::vec2& inCanvas) const;
    void FadeOut(const Canvas& canvas, const glm::vec2& inCanvas, const UiScreen& screen, bool offSide);
    bool onScreen_ = false;
    bool underBand_ = false;
};

} // namespace Quillon::Platform
