#include "platform/ui/WorldAnchor.h"

#include <cmath>

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace Quillon::Platform {

UiScreen& UiScreen::Of(Game& game) {
    if (UiScreen* existing = game.FindService<UiScreen>()) return *existing;
    game.SetService<UiScreen>(std::make_shared<UiScreen>());
    return *game.FindService<UiScreen>();
}

bool WorldAnchor::onScreen() const {
    UiTree::EnsureLayout(gameObject()->scene());
    return onScreen_;
}

bool WorldAnchor::underBand() const {
    UiTree::EnsureLayout(gameObject()->scene());
    return underBand_;
}

void WorldAnchor::Refresh() {
    onScreen_ = false;
    // Without a camera projection (headless runs) nothing can be placed: ask that first, it is
    // the cheap question and a thousand markers ask it every frame.
    UiScreen* screen = game().FindService<UiScreen>();
    if (!screen || !screen->worldToScreen) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    GameObject* parent = gameObject()->parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    if (!rt || !parentRect || !canvas) return;
    glm::vec3 point = worldPoint;
    if (follow.Get())
        point = follow->transform().position() + worldOffset;
    else if (!follow.Is(nullptr))
        return; // the followed object is gone
    const auto projected = screen->worldToScreen(point);
    if (!projected) return;
    // Where the pivot must be in the parent's coordinates, then back to an anchored position.
    const glm::vec2 inCanvas = canvas->ScreenToCanvas(*projected) + screenOffset;
    const bool offSide = CutBySides(*canvas, inCanvas);
    const glm::mat3 toParent = glm::inverse(parentRect->LocalToCanvas());
    const glm::vec2 inParent = Affine::Apply(toParent, inCanvas);
    const glm::vec2 parentSize = parentRect->Size();
    const glm::vec2 parentMin = -parentRect->pivot * parentSize;
    const glm::vec2 aMin = parentMin + rt->anchorMin * parentSize,
                    aMax = parentMin + rt->anchorMax * parentSize;
    rt->SetAnchoredPosition(inParent - (aMin + (aMax - aMin) * rt->pivot));
    onScreen_ = true;
    if (avoidBands || keepInsideHalfWidth > 0.0f) FadeOut(*canvas, inCanvas, *screen, offSide);
}

bool WorldAnchor::CutBySides(const Canvas& canvas, const glm::vec2& inCanvas) const {
    if (keepInsideHalfWidth <= 0.0f) return false;
    const float half = canvas.Size().x * 0.5f; // canvas x runs right from the centre
    return std::abs(inCanvas.x) + keepInsideHalfWidth > half;
}

void WorldAnchor::FadeOut(const Canvas& canvas, const glm::vec2& inCanvas, const UiScreen& screen,
                          bool offSide) {
    const float half = canvas.Size().y * 0.5f; // canvas y runs up from the centre
    const bool under = avoidBands && ((screen.topBand > 0.0f && inCanvas.y > half - screen.topBand) ||
                                      (screen.bottomBand > 0.0f && inCanvas.y < -half + screen.bottomBand));
    const bool hidden = under || offSide;
    auto* group = gameObject()->GetComponent<CanvasGroup>();
    if (!group && !hidden) return;
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group->alpha = hidden ? 0.0f : 1.0f;
    underBand_ = under;
}

} // namespace Quillon::Platform
