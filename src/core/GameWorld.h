#pragma once
// A whole running game: the world, its back ends and the "GameEntry" object whose component runs
// the start-up sequence. The executable makes one per run; whole-game tests make one per case.
#include "core/AppPaths.h"
#include "core/SystemLanguage.h"
#include "platform/audio/IAudioService.h"
#include "platform/engine/Game.h"
#include "platform/store/ISettingsStore.h"

#include <memory>
#include <optional>

namespace Quillon {

class GameEntry;

struct WorldOptions {
    AppPaths paths;
    uint64_t seed = 1;
    bool headless = true;
    std::unique_ptr<Platform::IClock> clock;         // simulated at local now when empty
    std::shared_ptr<Platform::ISettingsStore> store; // the SQLite file in paths.dataDir when empty
    std::shared_ptr<Platform::IAudioService> audio;  // silent when empty
    std::optional<SystemLanguage> language;          // the environment's when empty
    bool languageForced = false; // the language holds over the stored choice (named on the command line)
};

class GameWorld {
public:
    explicit GameWorld(WorldOptions options);
    ~GameWorld();

    Platform::Game& game() { return *game_; }
    // Creates the "GameEntry" object; its component runs the start-up sequence at once.
    void Start();
    // The player leaves: the game loses focus first, as a phone app does when it goes to the
    // background, so the last-seen time is stamped.
    void Leave();
    GameEntry* entry() const { return entry_; }

private:
    std::unique_ptr<Platform::Game> game_;
    GameEntry* entry_ = nullptr;
};

// The default content folder: $QUILLON_CONTENT_DIR, else "content" next to the executable or
// in the working directory, else the source tree's.
std::string FindContentDir(const std::string& executablePath);
// Generated assets: $QUILLON_ASSETS_DIR, else "assets" next to the executable.
std::string FindAssetsDir(const std::string& executablePath);

} // namespace Quillon
