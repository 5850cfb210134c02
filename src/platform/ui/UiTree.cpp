/*
 * Places UI elements by walking down from each root canvas, multiplying transforms and passing
 * alpha, input switches and mask clips from parent to child. A walk first calls EnsureLayout,
 * which runs the layout pass only if the stamp kept as a service of the Game is stale. The pass
 * collects anchors and layout groups, refreshes the anchors, arranges the groups and renews the
 * stamp. The UiNode methods then turn a placement into screen corners, boxes and hit tests.
 */
#include "platform/ui/UiTree.h"

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/WorldAnchor.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Platform {

std::array<glm::vec2, 4> UiNode::ScreenCorners() const {
    // Local coordinates have their origin at the pivot, so the lower left corner is minus pivot
    // times size.
    const glm::vec2 min = -pivot * size, max = min + size;
    const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    std::array<glm::vec2, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[i] = canvas->CanvasToScreen(Affine::Apply(toCanvas, local[i]));
    return out;
}

// The upright box around the corners; for a rotated element it is larger than the element itself,
// so Contains does not use it.
UiBox UiNode::ScreenBox() const {
    const auto c = ScreenCorners();
    glm::vec2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiNode::Oriented UiNode::Orientation() const {
    const float sf = scaleFactor;
    Oriented o;
    const glm::vec2 xAxis(toCanvas[0]), yAxis(toCanvas[1]);
    o.scale = {glm::length(xAxis), glm::length(yAxis)};
    // Canvas y points up and screen y down, so a counter-clockwise turn on the canvas is a
    // clockwise-negative one on screen.
    o.radians = -std::atan2(xAxis.y, xAxis.x);
    // Pixels: a size of 100 under an element scale of 0.5 and a canvas factor of 2 gives 100.
    o.size = size * o.scale * sf;
    // The middle of the rectangle, which differs from the pivot unless the pivot is {0.5, 0.5}.
    const glm::vec2 centreLocal = -pivot * size + size * 0.5f;
    o.centre = CanvasToScreen(Affine::Apply(toCanvas, centreLocal));
    return o;
}

bool UiNode::Contains(const glm::vec2& point) const {
    if (clip && !clip->Contains(point)) return false;
    // An element scaled to nothing has no inverse transform and cannot be hit.
    if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return false;
    // Taking the point into the element's own coordinates lets a plain range test serve rotated
    // and scaled elements too. The edges count as inside.
    const glm::vec2 p = Affine::Apply(glm::inverse(toCanvas), ScreenToCanvas(point));
    const glm::vec2 min = -pivot * size;
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
}

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::Enabled(scene.game()))
        if (c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases of equal sortOrder stay in the order Canvas::Enabled gives them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

namespace {

// Under an alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores its parents. A switch
// turned off above stays off unless the group ignores its parents.
void ApplyGroup(const UiParts& parts, UiNode& node) {
    if (const auto* group = parts.group) {
        if (group->ignoreParentGroups) {
            node.alpha = group->alpha;
            node.interactable = group->interactable;
            node.blocksRaycasts = group->blocksRaycasts;
        } else {
            node.alpha *= group->alpha;
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
    }
}

void Visit(GameObject* object, const UiNode& parent, const std::optional<UiBox>& clip,
           const UiTree::Enter& enter, const UiTree::Leave& leave) {
    if (!object->activeSelf() || object->IsDestroyed()) return;
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt) return; // not part of the UI (an effect or a helper object)
    const UiParts& parts = rt->Parts();
    // An anchored element that is off the screen is skipped with all its children, before enter is
    // called.
    if (parts.anchor && parts.anchor->enabled() && !parts.anchor->onScreenAsLaidOut()) return;
    // Starts as a copy of the parent, which hands down the canvas, screen size, scale factor and
    // group values.
    UiNode node = parent;
    node.object = object;
    node.rect = rt;
    node.depth = parent.depth + 1;
    const RectPlacement placed = RectTransform::Place(parent.size, parent.pivot, *rt);
    // The parent's matrix stands on the left: a point goes through the element's own placement
    // first, then through its ancestors'.
    node.toCanvas = parent.toCanvas * placed.local;
    node.size = placed.size;
    node.pivot = rt->pivot;
    // An element is clipped by the masks above it, not by its own; its own mask narrows only
    // childClip below.
    node.clip = clip;
    ApplyGroup(parts, node);
    // Refusing an element skips its children and its leave call, so enter and leave pair up only
    // for entered elements.
    if (!enter(node)) return;
    std::optional<UiBox> childClip = clip;
    if (const auto* mask = parts.mask; mask && mask->enabled()) {
        const UiBox own = node.ScreenBox();
        childClip = clip ? clip->Intersect(own) : own;
    }
    // Children may be added or removed by handlers later; the walk itself only reads.
    const std::vector<GameObject*> children = object->children();
    for (GameObject* child : children)
        Visit(child, node, childClip, enter, leave);
    if (leave) leave(node);
}

} // namespace

void UiTree::WalkCanvas(Canvas& canvas, const Enter& enter, const Leave& leave) {
    GameObject* root = canvas.gameObject();
    EnsureLayout(root->scene());
    if (!root->activeInHierarchy()) return;
    UiNode node;
    node.object = root;
    node.rect = root->GetComponent<RectTransform>();
    node.canvas = &canvas;
    node.scaleFactor = canvas.ScaleFactor();
    node.screen = canvas.ScreenSize();
    // The root covers the whole screen in canvas units: 1080 pixels at a factor of 2 are 540
    // units. With the pivot in the middle, canvas {0, 0} is the screen's centre, as CanvasToScreen
    // expects.
    node.size = node.screen / node.scaleFactor;
    node.pivot = glm::vec2(0.5f);
    if (!node.rect) return;
    ApplyGroup(node.rect->Parts(), node);
    if (!enter(node)) return;
    const std::vector<GameObject*> children = root->children();
    for (GameObject* child : children)
        Visit(child, node, std::nullopt, enter, leave);
    if (leave) leave(node);
}

void UiTree::Walk(const Scene& scene, const Enter& enter, const Leave& leave) {
    for (Canvas* canvas : RootCanvases(scene))
        WalkCanvas(*canvas, enter, leave);
}

namespace {
// The anchors and layout groups of the active UI under `object`; only UI trees are visited, so
// the cost follows the size of the UI, not of the world.
void CollectLayout(GameObject* object, int depth, std::vector<WorldAnchor*>& anchors,
                   std::vector<std::pair<int, LayoutGroup*>>& groups) {
    if (!object->activeSelf() || object->IsDestroyed()) return;
    const auto* rt = object->GetComponent<RectTransform>();
    if (!rt) return;
    const UiParts& parts = rt->Parts();
    // Taken even when the anchor is off the screen, unlike in Visit: it still has to be refreshed
    // to learn where its point is now.
    if (parts.anchor && parts.anchor->enabled()) anchors.push_back(parts.anchor);
    if (parts.layout && parts.layout->enabled()) groups.emplace_back(depth, parts.layout);
    for (GameObject* child : object->children())
        CollectLayout(child, depth + 1, anchors, groups);
}
} // namespace

namespace {
// When the layout was last made, and for which screen.
struct LayoutStamp {
    // False until the first pass and after InvalidateLayout, which makes the next EnsureLayout lay
    // out again.
    bool valid = false;
    bool forNextFrame = false; // made between two frames, for drawing
    // Set while LayOut is at work, so that EnsureLayout calls made from within it return at once
    // instead of starting another pass.
    bool running = false;
    std::int64_t frame = 0;
    glm::vec2 screen{0.0f};
};

// The stamp is created on first use and lives with the game, so each Game keeps its own.
LayoutStamp& StampOf(Game& game) {
    if (LayoutStamp* stamp = game.FindService<LayoutStamp>()) return *stamp;
    game.SetService<LayoutStamp>(std::make_shared<LayoutStamp>());
    return *game.FindService<LayoutStamp>();
}

void LayOut(const Scene& scene, bool forNextFrame);
} // namespace

void UiTree::UpdateLayout(const Scene& scene) {
    LayOut(scene, false);
}

void UiTree::UpdateLayoutForDrawing(const Scene& scene) {
    LayOut(scene, true);
}

void UiTree::EnsureLayout(const Scene& scene) {
    Game& game = scene.game();
    const LayoutStamp& stamp = StampOf(game);
    if (stamp.running) return; // the pass itself reads rectangles
    const std::int64_t frame = game.time().frameCount;
    // A pass for drawing made in frame 10 serves frames 10 and 11; any other made in frame 10
    // serves that frame alone.
    const bool current = stamp.frame == frame || (stamp.forNextFrame && stamp.frame + 1 == frame);
    if (stamp.valid && current && stamp.screen == Canvas::ScreenSizeOf(game)) return;
    LayOut(scene, false);
}

void UiTree::InvalidateLayout(const Scene& scene) {
    StampOf(scene.game()).valid = false;
}

namespace {
void LayOut(const Scene& scene, bool forNextFrame) {
    Game& game = scene.game();
    LayoutStamp& stamp = StampOf(game);
    stamp.running = true;
    std::vector<WorldAnchor*> anchors;
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (Canvas* canvas : UiTree::RootCanvases(scene))
        if (canvas->gameObject()->activeInHierarchy())
            CollectLayout(canvas->gameObject(), 0, anchors, groups);
    // Anchors are refreshed before any group is arranged.
    for (WorldAnchor* anchor : anchors)
        anchor->Refresh();
    // Deepest first: a group sizes itself to its content before its parent places it.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, g] : groups)
        g->Arrange();
    // Replaces the whole stamp once the work is done: valid is set and running cleared together,
    // with the frame and screen size that EnsureLayout compares.
    stamp = {true, forNextFrame, false, game.time().frameCount, Canvas::ScreenSizeOf(game)};
}
} // namespace

} // namespace Quillon::Platform
