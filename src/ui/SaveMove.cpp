/*
 * Exports the settings store to a file in the data folder, and prepares an import without carrying
 * it out. Both directions take their services from the running game and the path from FilePath,
 * and report through Outcome. An import ends here as a filled-in RestartRequest, a service of the
 * game that the launcher's loop reads.
 */
#include "ui/SaveMove.h"

#include "core/AppPaths.h"
#include "core/LocalizationManager.h"
#include "data/Statistics.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SaveTransfer.h"

#include <filesystem>
#include <memory>

namespace Quillon::SaveMove {

bool Available() {
    Platform::Game* game = Platform::Game::Current();
    const DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    return device && device->canMoveSaves && paths && !paths->dataDir.empty();
}

std::string FilePath() {
    Platform::Game* game = Platform::Game::Current();
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    // An empty path stands for no game, no paths service or no data folder; Export and
    // RequestImport test for it first.
    if (!paths || paths->dataDir.empty()) return {};
    return (std::filesystem::path(paths->dataDir) / kFileName).string();
}

Outcome Export() {
    Platform::Game* game = Platform::Game::Current();
    auto* store = game ? game->FindService<Platform::ISettingsStore>() : nullptr;
    const std::string file = FilePath();
    if (!store || file.empty()) return {false, "no store to export"};
    Statistics::Flush(); // the seconds of play gathered so far belong in the file
    // The transfer logs what it did.
    const Platform::SaveTransferResult result = Platform::SaveTransfer::Export(*store, file);
    return {result.ok, result.message};
}

// Creates the request on first use and keeps it as a game service, so the writer and the reader
// share one object. A non-null result therefore does not mean that a restart is wanted:
// `requested` tells that.
RestartRequest* PendingRestart() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    if (auto* request = game->FindService<RestartRequest>()) return request;
    game->SetService<RestartRequest>(std::make_shared<RestartRequest>());
    return game->FindService<RestartRequest>();
}

Outcome RequestImport() {
    const std::string file = FilePath();
    if (file.empty()) return {false, "no data folder to import into"};
    const Platform::SaveTransferResult check = Platform::SaveTransfer::Check(file);
    // A file that fails the check returns before the request is touched.
    if (!check.ok) {
        Platform::Log::Error(check.message);
        return {false, check.message};
    }
    RestartRequest* request = PendingRestart();
    if (!request) return {false, "no running game"};
    request->requested = true;
    request->importFile = file;
    Platform::Log::Info("save " + file + " is sound; the game starts again with it");
    return {true, check.message};
}

} // namespace Quillon::SaveMove
