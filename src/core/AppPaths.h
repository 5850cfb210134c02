#pragma once
// Where this run finds its content (read-only tables, configs, trees, map), its generated
// assets (sounds, atlases) and its stored settings. Set as a world service by the launcher;
// tests point it at fixtures.
#include <string>

namespace Quillon {

struct AppPaths {
    std::string contentDir; // holds JsonData/, Configs/, Trees/, Map/
    std::string assetsDir;  // holds sounds/ and atlases/
    std::string dataDir;    // holds the settings database and the log
    // The configuration objects (GameConfig.json, TestConfig.json) when they come from elsewhere
    // than contentDir/Configs: the tests run with their own switches.
    std::string configDir = {};
};

} // namespace Quillon
