/*
 * Opens the settings store of a data folder, lets SaveTransfer move its contents to or from a
 * file, and turns the result into a printed message and an exit code.
 */
#include "app/SaveCommands.h"

#include "platform/store/DataDir.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteSettingsStore.h"

#include <filesystem>
#include <iostream>

namespace Quillon {

namespace {

std::string StorePath(const std::string& dataDir) {
    // MakeWorldOptions has the same fallback, so a command given no folder works on the one the
    // game uses by default.
    const std::string dir = dataDir.empty() ? Platform::DefaultDataDir() : dataDir;
    return (std::filesystem::path(dir) / Platform::SqliteSettingsStore::kFileName).string();
}

int Report(const Platform::SaveTransferResult& result) {
    (result.ok ? std::cout : std::cerr) << result.message << "\n";
    return result.ok ? 0 : 1;
}

} // namespace

int ExportSaveCommand(const std::string& dataDir, const std::string& file) {
    Platform::SqliteSettingsStore store(StorePath(dataDir));
    return Report(Platform::SaveTransfer::Export(store, file));
}

// The windowed loop also calls this between two worlds, once the old one is destroyed.
int ImportSaveCommand(const std::string& dataDir, const std::string& file) {
    // Checked before the store is opened, so that a refused file leaves the folder untouched.
    if (const auto check = Platform::SaveTransfer::Check(file); !check.ok) return Report(check);
    Platform::SqliteSettingsStore store(StorePath(dataDir));
    return Report(Platform::SaveTransfer::Import(store, file));
}

} // namespace Quillon
