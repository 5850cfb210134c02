#pragma once
// The stored settings in one SQLite file (WAL journal, synchronous=NORMAL). Every read answers
// from an in-memory mirror loaded when the store opens; every write goes to the file at once.
//
// Nothing the player has is thrown away on a bad disk:
// - a file that is not a database, or is damaged, is renamed to <file>.corrupt-<timestamp>
//   (never deleted) and the store starts again from the newest good backup beside it
//   (StoreBackups); without one, rows that could still be read are carried over into the fresh
//   file;
// - a write that fails (read-only file, full disk, another program holding the lock) is logged,
//   the value keeps answering from the mirror, and it is written again with the next write
//   that gets through.
#include "platform/store/DataDir.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SettingsMirror.h"

#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillon::Platform {

struct SqliteStoreOptions {
    // How long a write waits for another program's lock on the file before it counts as failed.
    int busyTimeoutMs = 200;
    // A ceiling on the file's size in database pages; stands in for a full disk in tests.
    std::optional<int> maxPageCount;
};

class SqliteSettingsStore final : public ISettingsStore {
public:
    // The file name of the store inside a data folder.
    static constexpr const char* kFileName = "settings.db";

    // Opens (or creates) the database file at `path`, creating its folder when missing.
    explicit SqliteSettingsStore(std::string path, SqliteStoreOptions options = {});
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool HasKey(std::string_view key) const override { return mirror_.Has(key); }
    uint64_t Revision() const override { return mirror_.Revision(); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void SetInt(std::string_view key, int32_t value) override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    const SettingValue* Find(std::string_view key) const override { return mirror_.Find(key); }
    void ForEach(const std::function<void(const std::string&, const SettingValue&)>& visit) const override {
        mirror_.ForEach(visit);
    }
    // A consistent copy through SQLite's online backup, even while the game writes.
    bool WriteCopy(const std::string& path, const std::string& why, std::string& error) const override;
    bool ReplaceAll(const SaveFile::Rows& rows, std::string& error) override;
    std::string FilePath() const override { return path_; }

    const std::string& Path() const { return path_; }
    // False when no database could be opened at all: values then last for this run only.
    bool IsPersistent() const { return db_ != nullptr; }
    // Where an unreadable file found at open was moved to; empty when none was.
    const std::string& MovedAsidePath() const { return movedAsidePath_; }
    // Keys whose latest value (or deletion) has not reached the file yet, after failed writes.
    std::size_t PendingWrites() const { return pendingKeys_.size() + (pendingClear_ ? 1 : 0); }

private:
    enum class OpenResult { Ok, Unreadable, Unavailable };

    void Open();
    OpenResult TryOpen(bool loadRows);
    OpenResult ReadExisting();
    OpenResult Configure();
    OpenResult LoadRows();
    OpenResult PrepareStatements();
    bool PassesQuickCheck();
    void Close();
    bool MoveAside();
    std::string RestoreNewestBackup();
    bool WriteAllRows();

    // Writes the mirror's state of `key` (its value, or its absence) to the file.
    void Persist(std::string_view key);
    // Answers SQLite's result code; SQLITE_DONE when the change reached the file.
    int WriteKey(std::string_view key);
    bool WriteClear();
    void FlushPending();
    void ReportWriteFailure(std::string_view what);
    void ReportRecovered();

    std::string path_;
    SqliteStoreOptions options_;
    SettingsMirror mirror_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::string movedAsidePath_;
    std::string damage_; // what the integrity check found, when it failed
    std::set<std::string, std::less<>> pendingKeys_;
    bool pendingClear_ = false;
    int failuresLogged_ = 0;
};

} // namespace Quillon::Platform
