#include "app/HeadlessRunner.h"

#include "core/SystemLanguage.h"
#include "core/WorldReport.h"
#include "platform/engine/Log.h"
#include "platform/store/SqliteSettingsStore.h"

#include <fstream>

namespace Quillon {

WorldOptions MakeWorldOptions(const AppOptions& options) {
    WorldOptions world;
    world.seed = options.seed;
    world.headless = options.headless;
    world.paths.contentDir = options.contentDir.empty() ? FindContentDir(options.executablePath) : options.contentDir;
    world.paths.assetsDir = FindAssetsDir(options.executablePath);
    world.paths.dataDir = options.dataDir.empty() ? Platform::DefaultDataDir() : options.dataDir;
    if (!options.language.empty()) {
        const SystemLanguage language = LanguageFromLocale(options.language);
        if (language == SystemLanguage::Unknown)
            Platform::Log::Warning("unknown language " + options.language + "; using the device language");
        else
            world.language = language;
    }
    return world;
}

int RunHeadless(const AppOptions& options) {
    GameWorld world(MakeWorldOptions(options));
    world.game().time().timeScale = options.timeScale;
    world.Start();
    world.game().RunFor(options.seconds);
    if (!options.reportPath.empty() && !WriteReport(world, options.reportPath)) return 1;
    return 0;
}

#ifndef QUILLON_HAS_WINDOW
int RunGame(const AppOptions& options) {
    if (!options.headless) Platform::Log::Warning("this build has no window; running headless");
    return RunHeadless(options);
}
#endif

} // namespace Quillon
