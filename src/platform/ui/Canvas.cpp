/*
 * Converts between screen pixels and canvas units and keeps the world's list of enabled canvases.
 * The scale factor is worked out from screen size, reference resolution and interface scale at
 * each call and not stored, so a change in one of them shows at once in Size and in both
 * conversions. The interface scale and the canvas list are services of the Game, so each world has
 * its own.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Quillon::Platform {

glm::vec2 Canvas::ScreenSizeOf(const Game& game) {
    const Input* input = game.FindService<Input>();
    return input ? input->screenSize : glm::vec2(720.0f, 1280.0f);
}

float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    // Blending the logarithms gives a weighted geometric mean: twice the reference width at the
    // reference height gives logs 1 and 0, and with match 0.5 a factor of 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

glm::vec2 Canvas::ScreenSize() const {
    return ScreenSizeOf(game());
}

namespace {
struct InterfaceScaleSetting {
    float scale = 1.0f;
};
} // namespace

void Canvas::SetInterfaceScale(Game& game, float scale) {
    // Written as a negation so that NaN falls back to 1 as well.
    if (!(scale > 0.0f)) scale = 1.0f;
    if (auto* setting = game.FindService<InterfaceScaleSetting>()) {
        setting->scale = scale;
        return;
    }
    auto setting = std::make_shared<InterfaceScaleSetting>();
    setting->scale = scale;
    game.SetService<InterfaceScaleSetting>(setting);
}

float Canvas::InterfaceScale(const Game& game) {
    const auto* setting = game.FindService<InterfaceScaleSetting>();
    return setting ? setting->scale : 1.0f;
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(ScreenSize(), referenceResolution, matchWidthOrHeight) * InterfaceScale(game());
}

glm::vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(const glm::vec2& p) const {
    const glm::vec2 screen = ScreenSize();
    const float sf = ScaleFactor();
    // Screen y runs downwards, hence the minus: on 720x1280 with a factor of 2/3, canvas (0, 300)
    // lands at (360, 440).
    return {screen.x * 0.5f + p.x * sf, screen.y * 0.5f - p.y * sf};
}

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& s) const {
    const glm::vec2 screen = ScreenSize();
    const float sf = ScaleFactor();
    return {(s.x - screen.x * 0.5f) / sf, (screen.y * 0.5f - s.y) / sf};
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

namespace {
struct CanvasList {
    std::vector<ObjectRef<Canvas>> canvases;
};
CanvasList& ListOf(Game& game) {
    if (auto* list = game.FindService<CanvasList>()) return *list;
    game.SetService<CanvasList>(std::make_shared<CanvasList>());
    return *game.FindService<CanvasList>();
}
} // namespace

void Canvas::OnEnable() {
    // Appending on each enable means a canvas switched off and on again moves to the end of the
    // order.
    ListOf(game()).canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(ListOf(game()).canvases,
                  [this](const ObjectRef<Canvas>& c) { return c.Is(this) || !c.Get(); });
}

std::vector<Canvas*> Canvas::Enabled(const Game& game) {
    std::vector<Canvas*> out;
    if (const auto* list = game.FindService<CanvasList>())
        for (const auto& ref : list->canvases)
            if (Canvas* c = ref.Get(); c && !c->IsDestroyed() && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Canvas::Awake() {
    // The canvas's own coordinates have their origin at its centre.
    RectOf(gameObject())->pivot = glm::vec2(0.5f);
}

} // namespace Quillon::Platform
