/*
 * Walks the laid-out UI once and records two things in canvas units: the smallest size of each
 * visible text and the box around what catches the pointer for each control. Texts are written to
 * the result as they are met. Hit boxes are first merged by control, since several graphics may
 * pass their presses to the same one, and are added after the walk.
 */
#include "platform/ui/UiSizes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Quillon::Platform {

namespace {

// The smallest <size=N> of a rich text, or `size` when it has none smaller.
float SmallestSizeTag(const std::string& text, float size) {
    // A tag whose number cannot be read or is not positive is passed over. With size 40,
    // "<size=24>" and "<size=60>" give 24, as larger tags leave the result alone.
    for (size_t at = text.find("<size="); at != std::string::npos; at = text.find("<size=", at + 1)) {
        const char* begin = text.data() + at + 6;
        float value = 0.0f;
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
        if (error == std::errc() && end != begin && value > 0.0f) size = std::min(size, value);
    }
    return size;
}

bool HasVisibleText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

struct CanvasBox {
    glm::vec2 lo{0.0f}, hi{0.0f};
};

CanvasBox BoxOnCanvas(const UiNode& node) {
    // Local coordinates start at the pivot: a 200 by 100 element with pivot {0.5, 0} spans {-100,
    // 0} to {100, 100}.
    const glm::vec2 min = -node.pivot * node.size, max = min + node.size;
    const glm::vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    CanvasBox box{Affine::Apply(node.toCanvas, corners[0]), Affine::Apply(node.toCanvas, corners[0])};
    // All the corners are needed because a rotated element may have its extremes at any of them.
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = Affine::Apply(node.toCanvas, c);
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

// Whether any of the element shows: on the screen and inside what the masks above leave.
bool OnScreen(const UiNode& node) {
    UiBox box = node.ScreenBox();
    if (node.clip) box = box.Intersect(*node.clip);
    // Half a pixel or less in either direction counts as hidden.
    if (box.w <= 0.5f || box.h <= 0.5f) return false;
    return box.x < node.screen.x && box.y < node.screen.y && box.x + box.w > 0 && box.y + box.h > 0;
}

// The object a press on `hit` goes to: the nearest one that takes clicks or presses.
GameObject* ControlOf(GameObject* hit) {
    // A click handler is looked for first; a handler of presses alone counts only when there is
    // none.
    if (GameObject* click = ExecuteEvents::GetHandler<IPointerClickHandler>(hit)) return click;
    return ExecuteEvents::GetHandler<IPointerDownHandler>(hit);
}

} // namespace

UiSizes MeasureUiSizes(const Scene& scene) {
    UiTree::UpdateLayout(scene);
    UiSizes sizes;
    std::map<GameObject*, CanvasBox> hitBoxes;
    // The map is sorted by pointer, so this list keeps the controls in the order the walk met
    // them.
    std::vector<GameObject*> controlOrder;
    UiTree::Walk(scene, [&](const UiNode& node) {
        // Returning true still visits the children, which may lie outside their parent's rectangle
        // and be on the screen.
        if (!OnScreen(node)) return true;
        for (const auto& component : node.object->components()) {
            const auto* text = dynamic_cast<const Text*>(component.get());
            if (!text || text->IsDestroyed() || !text->enabled() || node.alpha <= 0.001f ||
                !HasVisibleText(text->text))
                continue;
            float size = text->bestFit ? std::min(text->fontSize, text->minFontSize) : text->fontSize;
            if (text->richText) size = SmallestSizeTag(text->text, size);
            // The lengths of the matrix's two axes are the scale with rotation left out. A font of
            // 40 under a scale of 0.5 is recorded as 20.
            const glm::vec2 scale{glm::length(glm::vec2(node.toCanvas[0])),
                                  glm::length(glm::vec2(node.toCanvas[1]))};
            sizes.texts.push_back({node.object->Path(), text->text, size * scale.y, node.size * scale, text});
        }
        const Graphic* graphic = node.rect->Parts().graphic;
        if (graphic && graphic->enabled() && graphic->raycastTarget && node.blocksRaycasts) {
            if (GameObject* control = ControlOf(node.object)) {
                const CanvasBox box = BoxOnCanvas(node);
                // The first graphic of a control starts its box and later ones widen it: spans 0
                // to 40 and 30 to 100 become 0 to 100, any gap between parts included.
                auto [it, fresh] = hitBoxes.try_emplace(control, box);
                if (fresh)
                    controlOrder.push_back(control);
                else {
                    it->second.lo = glm::min(it->second.lo, box.lo);
                    it->second.hi = glm::max(it->second.hi, box.hi);
                }
            }
        }
        return true;
    });
    for (GameObject* control : controlOrder) {
        const CanvasBox& box = hitBoxes[control];
        sizes.targets.push_back({control->Path(), box.hi - box.lo});
    }
    return sizes;
}

} // namespace Quillon::Platform
