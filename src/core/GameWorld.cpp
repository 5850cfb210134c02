/*
 * Builds a game world from its options and starts it. The constructor makes the Game and registers
 * its services: paths, device language, settings store and audio. Start then adds the components
 * whose start-up reads those services, and Leave pushes a focus loss through one frame. The folder
 * finders at the end share a search that takes the first existing directory.
 */
#include "core/GameWorld.h"

#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/store/StoreBackups.h"
#include "world/MapTemplate.h"

#include <cstdlib>
#include <filesystem>

namespace Quillon {

namespace fs = std::filesystem;

GameWorld::GameWorld(WorldOptions options) {
    RegisterWorldTemplates();
    Platform::GameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.headless = options.headless;
    gameOptions.clock = std::move(options.clock);
    game_ = std::make_unique<Platform::Game>(std::move(gameOptions));

    Platform::Game& g = *game_;
    // Has to come before the paths are copied into the AppPaths service, or its readers would miss
    // the folder from the environment.
    if (options.paths.configDir.empty())
        if (const char* dir = std::getenv("QUILLON_CONFIG_DIR")) options.paths.configDir = dir;
    g.SetService<AppPaths>(std::make_shared<AppPaths>(options.paths));
    // Navigation graphs are kept with the player's data, so a second start sets them up from there.
    if (!options.paths.dataDir.empty())
        Platform::NavSystem::Of(g).SetCacheDirectory((fs::path(options.paths.dataDir) / "cache").string());
    if (!options.paths.contentDir.empty())
        Platform::TreeLibrary::Of(g).SetFolder(options.paths.contentDir + "/Trees");
    auto device = std::make_shared<DeviceInfo>();
    device->language = options.language.value_or(DeviceLanguageFromEnvironment());
    device->languageForced = options.language.has_value() && options.languageForced;
    g.SetService<DeviceInfo>(device);
    if (!options.store) {
        // The error code keeps a failed create from throwing. With an empty dataDir the store path
        // is just settings.db, relative to the working directory.
        std::error_code ec;
        fs::create_directories(options.paths.dataDir, ec);
        options.store = std::make_shared<Platform::SqliteSettingsStore>(
            (fs::path(options.paths.dataDir) / "settings.db").string());
    }
    g.SetService<Platform::ISettingsStore>(options.store);
    g.SetService<Platform::IAudioService>(options.audio ? options.audio
                                                        : std::make_shared<Platform::NullAudioService>());
}

GameWorld::~GameWorld() = default;

void GameWorld::Start() {
    if (entry_) return;
    // Before start-up: the first backup keeps the store as this run found it.
    if (auto* store = game_->FindService<Platform::ISettingsStore>(); store && !store->FilePath().empty())
        game_->scene().CreateGameObject("StoreBackups")->AddComponent<Platform::StoreBackupSchedule>();
    Platform::GameObject* root = game_->scene().CreateGameObject(GameEntry::kObjectName);
    // AddComponent returns after start-up has run, so entry() is still null while the managers
    // initialise.
    entry_ = root->AddComponent<GameEntry>();
}

void GameWorld::Leave() {
    if (!game_->hasFocus()) return;
    // The focus loss is only queued, so a frame has to run to deliver it; the zero step adds no
    // game time.
    game_->QueueFocus(false);
    if (Platform::Input* input = game_->FindService<Platform::Input>()) input->BeginFrame();
    game_->Frame(0.0);
}

namespace {
// A plain file of the same name does not count, and the error code turns an unreadable path into a
// miss instead of an exception. Gives "" when nothing matches.
std::string FirstExisting(std::initializer_list<fs::path> candidates) {
    for (const fs::path& p : candidates) {
        std::error_code ec;
        if (!p.empty() && fs::is_directory(p, ec)) return p.string();
    }
    return {};
}
} // namespace

std::string FindContentDir(const std::string& executablePath) {
    // A variable set to an empty text counts as unset; any other value is returned without
    // checking that the folder exists.
    if (const char* env = std::getenv("QUILLON_CONTENT_DIR"); env && *env) return env;
    const fs::path exeDir = fs::path(executablePath).parent_path();
    std::string found = FirstExisting(
        {exeDir / "content", fs::current_path() / "content", fs::path(QUILLON_SOURCE_DIR) / "content"});
    return found.empty() ? std::string("content") : found;
}

std::string FindAssetsDir(const std::string& executablePath) {
    if (const char* env = std::getenv("QUILLON_ASSETS_DIR"); env && *env) return env;
    const fs::path exeDir = fs::path(executablePath).parent_path();
    std::string found = FirstExisting({exeDir / "assets", fs::current_path() / "build" / "assets"});
    // With neither folder present, the path beside the executable is returned anyway, so the
    // result is never empty.
    return found.empty() ? (exeDir / "assets").string() : found;
}

} // namespace Quillon
