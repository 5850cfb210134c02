/*
 * Writes, lists and prunes the backups that lie beside the store file, and schedules them while
 * the game runs. Write names a new file, has the store copy itself there and prunes only after
 * success. List finds backups by name and orders them by file time, an order Prune relies on to
 * drop the oldest.
 */
#include "platform/store/StoreBackups.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SqliteRow.h"

#include <algorithm>
#include <filesystem>

namespace Quillon::Platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInfix = ".backup-";
constexpr const char* kSuffix = ".db";

// "settings" for "…/settings.db": backups are named after the store file without its extension.
std::string Prefix(const fs::path& store) {
    return store.stem().string() + kInfix;
}

bool IsBackupName(const std::string& name, const std::string& prefix) {
    // Asks for at least one character between prefix and suffix: "settings.backup-.db" has 19,
    // exactly 16 + 3, and is refused.
    return name.rfind(prefix, 0) == 0 && name.size() > prefix.size() + 3 &&
           name.compare(name.size() - 3, 3, kSuffix) == 0;
}

void Prune(const std::string& storePath) {
    const std::vector<std::string> backups = StoreBackups::List(storePath);
    std::error_code ec;
    // The list is newest first, so everything from index kKept on is older than the ones kept. A
    // file that cannot be removed is listed again at the next prune.
    for (std::size_t i = StoreBackups::kKept; i < backups.size(); ++i)
        fs::remove(backups[i], ec);
}

} // namespace

namespace StoreBackups {

std::string Write(const ISettingsStore& store, const std::string& why) {
    const fs::path file = store.FilePath();
    bool empty = true;
    store.ForEach([&empty](const std::string&, const SettingValue&) { empty = false; });
    // Nothing to keep; an empty backup would only push a useful one out of the rotation.
    if (file.empty() || empty) return {};
    const std::string stem = (file.parent_path() / (Prefix(file) + Sqlite::LocalTimestamp())).string();
    std::string path = stem + kSuffix;
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec); ++n)
        path = stem + "-" + std::to_string(n) + kSuffix;
    std::string error;
    // Returning before Prune means a failed copy costs no older backup.
    if (!store.WriteCopy(path, why, error)) {
        Log::Error("stored settings: cannot write a backup: " + error);
        return {};
    }
    Prune(file.string());
    return path;
}

std::vector<std::string> List(const std::string& storePath) {
    const fs::path store(storePath);
    const std::string prefix = Prefix(store);
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    // With an error code, a folder that cannot be read gives an empty list instead of an
    // exception.
    for (const auto& entry :
         fs::directory_iterator(store.parent_path().empty() ? "." : store.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsBackupName(name, prefix) || !entry.is_regular_file(ec)) continue;
        found.emplace_back(entry.last_write_time(ec), entry.path().string());
    }
    // Pairs compare by time first, so the newest leads; equal times are ordered by the greater
    // path.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<std::string> paths;
    for (auto& [time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

} // namespace StoreBackups

void StoreBackupSchedule::Awake() {
    Backup("start");
}

void StoreBackupSchedule::Update() {
    sinceLast_ += game().time().unscaledDeltaTime;
    if (sinceLast_ < kPeriodSeconds) return;
    // Reset whether or not the backup succeeds, so a failing disk is tried once a period and not
    // on every update.
    sinceLast_ = 0.0;
    Backup("hourly");
}

void StoreBackupSchedule::Backup(const char* why) {
    const ISettingsStore* store = game().FindService<ISettingsStore>();
    // An empty path means nothing was written, so written_ counts only finished backups.
    if (store && !StoreBackups::Write(*store, why).empty()) ++written_;
}

} // namespace Quillon::Platform
