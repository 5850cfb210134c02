/*
 * Gives a world the advertising and analytics services it lacks. The two are looked up separately,
 * so one that is already set stays while the other is filled in, and a second call changes
 * nothing.
 */
#include "ads/AdServices.h"

#include "ads/services/InstantAdProvider.h"
#include "ads/services/JsonLinesAnalytics.h"
#include "ads/services/LocalAdProvider.h"
#include "ads/services/RecordingAnalytics.h"
#include "core/AppPaths.h"
#include "platform/engine/Game.h"

#include <filesystem>

namespace Quillon {

void EnsureAdServices(Platform::Game& game) {
    if (!game.FindService<Platform::IAdProvider>()) {
        if (game.headless())
            game.SetService<Platform::IAdProvider>(std::make_shared<Platform::InstantAdProvider>());
        else
            game.SetService<Platform::IAdProvider>(std::make_shared<Platform::LocalAdProvider>(game));
    }
    if (!game.FindService<Platform::IAnalytics>()) {
        const AppPaths* paths = game.FindService<AppPaths>();
        // A desktop world with no known data directory has nowhere to put the event file, so it
        // gets the recording analytics that a headless world uses.
        if (game.headless() || !paths || paths->dataDir.empty()) {
            game.SetService<Platform::IAnalytics>(std::make_shared<Platform::RecordingAnalytics>());
        } else {
            const std::string file = (std::filesystem::path(paths->dataDir) / kAnalyticsFileName).string();
            game.SetService<Platform::IAnalytics>(
                std::make_shared<Platform::JsonLinesAnalytics>(file, &game.clock()));
        }
    }
}

} // namespace Quillon
