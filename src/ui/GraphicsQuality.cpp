#include "ui/GraphicsQuality.h"

#include "data/Progress.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <memory>
#include <string>

namespace Quillon::GraphicsQuality {

namespace {

struct GraphicsQualitySetting {
    GraphicsQualityChoice choice = GraphicsQualityChoice::Auto;
};

void Apply(GraphicsQualityChoice choice) {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;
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
    const int stored = Progress::GetInt(kStoredKey, static_cast<int>(GraphicsQualityChoice::Auto));
    if (stored < static_cast<int>(GraphicsQualityChoice::Auto) ||
        stored > static_cast<int>(GraphicsQualityChoice::Best)) {
        Platform::Log::Error(std::string(kStoredKey) + " holds " + std::to_string(stored) +
                             ", which names no picture quality; the device chooses");
        return GraphicsQualityChoice::Auto;
    }
    return static_cast<GraphicsQualityChoice>(stored);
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
