#pragma once
// Walks the UI trees in draw order, the one order both drawing and hit-testing follow: root
// canvases by sort order, then each tree depth first, a parent before its children, children
// in sibling order. Each visited element comes with its placement on the canvas and what its
// ancestors impose (canvas-group alpha and switches, mask clipping).
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillon::Platform {

class Scene;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    glm::mat3 toCanvas{1.0f}; // own pivot-origin coordinates to canvas coordinates
    glm::vec2 size{0.0f};     // canvas units
    glm::vec2 pivot{0.5f};
    float alpha = 1.0f;         // product of the canvas groups above (and on) it
    bool blocksRaycasts = true; // no canvas group above lets the pointer through
    bool interactable = true;   // no canvas group above forbids input
    std::optional<UiBox> clip;  // screen rectangle that masks above it leave visible
    int depth = 0;
    float scaleFactor = 1.0f; // the canvas's, read once per walk
    glm::vec2 screen{0.0f};

    glm::vec2 CanvasToScreen(const glm::vec2& p) const {
        return {screen.x * 0.5f + p.x * scaleFactor, screen.y * 0.5f - p.y * scaleFactor};
    }
    glm::vec2 ScreenToCanvas(const glm::vec2& s) const {
        return {(s.x - screen.x * 0.5f) / scaleFactor, (screen.y * 0.5f - s.y) / scaleFactor};
    }

    // Corners on screen: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> ScreenCorners() const;
    UiBox ScreenBox() const;
    // The rectangle before rotation, its centre and its rotation on screen (radians, clockwise
    // on screen), for drawing rotated elements.
    struct Oriented {
        glm::vec2 centre{0.0f};
        glm::vec2 size{0.0f}; // pixels
        float radians = 0.0f;
        glm::vec2 scale{1.0f};
    };
    Oriented Orientation() const;
    bool Contains(const glm::vec2& point) const;
};

class UiTree {
public:
    // Root canvases (on active objects, enabled) in draw order.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);

    // Visits every active element in draw order. `enter` returns false to skip the element's
    // children; `leave` runs after the children of an entered element.
    using Enter = std::function<bool(const UiNode&)>;
    using Leave = std::function<void(const UiNode&)>;
    static void Walk(const Scene& scene, const Enter& enter, const Leave& leave = {});
    static void WalkCanvas(Canvas& canvas, const Enter& enter, const Leave& leave = {});

    // Lays out the UI now: world anchors follow their points, layout groups arrange their
    // children (deepest groups first).
    static void UpdateLayout(const Scene& scene);
    // The window's pass, after a frame and before drawing it: the layout also serves the
    // next frame's input, which hit-tests what the player saw.
    static void UpdateLayoutForDrawing(const Scene& scene);
    // Lays out only when the layout is stale: what reads it (hit tests, screen rectangles,
    // scroll lists) calls this first. A layout stays good for the rest of the frame it was made
    // in (the drawing pass's: through the next frame), until input is handled (a press may
    // change the UI) or the screen changes size. So the window lays out once a frame, and a
    // headless run only in the frames where something reads the layout.
    static void EnsureLayout(const Scene& scene);
    // Input handlers ran: whatever reads the layout next lays it out again.
    static void InvalidateLayout(const Scene& scene);
};

} // namespace Quillon::Platform
