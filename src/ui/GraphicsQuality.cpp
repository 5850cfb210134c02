/*
 * Holds the picture quality in two places: the stored progress and a service on the running game.
 * Choose writes both, ApplyStored copies the first into the second, and Current reads only the
 * service.
 */
#include "ui/GraphicsQuality.h"

#include "data/Progress.h"
#include "platform/engine/Game.h"
#include "ui/StoredChoice.h"

#include <memory>

namespace Quillon::GraphicsQuality {

namespace {

struct GraphicsQualitySetting {
    GraphicsQualityChoice choice = GraphicsQualityChoice::Auto;
};

void Apply(GraphicsQualityChoice choice) {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;
    // An existing setting is changed in place, so the service is registered only once per game.
    if (auto* setting = game->FindService<GraphicsQualitySetting>()) {
        setting->choice = choice;
        return;
    }
    auto setting = std::make_shared<GraphicsQualitySetting>();
    setting->choice = choice;
    game->SetService<GraphicsQualitySetting>(setting);
}

} // namespace

GraphicsQualityChoice Stored() {
    // Auto and Best bound the accepted values; a choice added after Best must move the upper
    // bound.
    return StoredChoice(kStoredKey, GraphicsQualityChoice::Auto, GraphicsQualityChoice::Auto,
                        GraphicsQualityChoice::Best, "picture quality", "the device chooses");
}

void Choose(GraphicsQualityChoice choice) {
    Progress::SetInt(kStoredKey, static_cast<int>(choice));
    Apply(choice);
}

void ApplyStored() {
    Apply(Stored());
}

GraphicsQualityChoice Current(const Platform::Game& game) {
    const auto* setting = game.FindService<GraphicsQualitySetting>();
    return setting ? setting->choice : GraphicsQualityChoice::Auto;
}

} // namespace Quillon::GraphicsQuality
