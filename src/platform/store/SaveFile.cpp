/*
 * Writes and reads saves as SQLite databases. Both writers go through WriteThenRename and differ
 * only in how they fill the temporary file: CopyDatabase copies an open database, while WriteRows
 * inserts a store's values one by one. Finish then marks the result, the connection closes, and
 * the rename puts it in place. Read goes from broad checks to narrow ones, so rows are read only
 * after the file, its integrity, its layout and its save_info have passed. Failures travel back as
 * false or nothing, with the reason in `error`.
 */
#include "platform/store/SaveFile.h"

#include "platform/store/ISettingsStore.h"
#include "platform/store/SqliteRow.h"

#include <filesystem>
#include <sqlite3.h>

namespace Quillon::Platform::SaveFile {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateInfo =
    "CREATE TABLE IF NOT EXISTS save_info (format TEXT NOT NULL, version INTEGER NOT NULL, "
    "written_at TEXT NOT NULL, why TEXT NOT NULL)";

// One connection, closed on every path out.
class Db {
public:
    // SQLite usually hands back a connection even when opening fails. It holds the error message
    // and still has to be closed, so the destructor closes it without looking at rc_; closing null
    // does nothing.
    Db(const std::string& path, int flags) { rc_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr); }
    ~Db() { sqlite3_close_v2(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3* get() const { return db_; }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// First column of the first row as text, or nothing.
std::optional<std::string> Scalar(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    // A failed prepare leaves the statement null, which finalize accepts, so one exit serves every
    // case. The caller gets nothing both when the query fails and when it has no rows.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = Sqlite::ColumnText(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

// Returns false in every case, so callers can write `ok || Fail(...)`: the error is set only when
// the left side is false.
bool Fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

bool WriteInfo(Db& db, const std::string& why, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    // A copied database may already hold a save_info table with a row from an earlier save. The
    // table is therefore created only if missing and then emptied, which leaves exactly one row
    // after the insert.
    bool ok = db.Exec(kCreateInfo) && db.Exec("DELETE FROM save_info") &&
              sqlite3_prepare_v2(db.get(), "INSERT INTO save_info VALUES (?1, ?2, ?3, ?4)", -1, &statement,
                                 nullptr) == SQLITE_OK;
    const std::string stamp = Sqlite::LocalTimestamp();
    ok = ok && Sqlite::BindText(statement, 1, kFormat) &&
         sqlite3_bind_int(statement, 2, kVersion) == SQLITE_OK && Sqlite::BindText(statement, 3, stamp) &&
         Sqlite::BindText(statement, 4, why) && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return ok || Fail(error, "cannot mark the save: " + db.Error());
}

// The file stands alone: a rollback journal (no -wal beside it), then the final name.
bool Finish(Db& db, const std::string& why, std::string& error) {
    if (!WriteInfo(db, why, error)) return false;
    const std::string version = "PRAGMA user_version=" + std::to_string(Sqlite::kSchemaVersion);
    if (!db.Exec(version.c_str()) || Scalar(db.get(), "PRAGMA journal_mode=DELETE").value_or("") != "delete")
        return Fail(error, "cannot finish the save: " + db.Error());
    return true;
}

bool Rename(const std::string& temp, const std::string& path, std::string& error) {
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (!ec) return true;
    fs::remove(temp, ec);
    return Fail(error, "cannot rename " + temp + " to " + path);
}

// A temporary name beside `path`, cleared of what an interrupted earlier write left there.
std::string TempPath(const std::string& path) {
    // For "/a/my.save" this gives "/a/my.save.tmp". Staying in the same folder keeps both names on
    // one file system, which the rename needs to replace the old file in one step.
    const std::string temp = path + ".tmp";
    std::error_code ec;
    // The side files must go too: SQLite would take a leftover journal or write-ahead log of this
    // name as belonging to the new database. Removing a file that is not there is no error.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(temp + suffix, ec);
    return temp;
}

// All rows go in under one transaction, so there is a single commit instead of one for each row.
// The table is created first because the upsert cannot be prepared without it.
bool InsertRows(Db& db, const ISettingsStore& store, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (!db.Exec(Sqlite::kCreateTable) || !db.Exec("BEGIN") ||
        sqlite3_prepare_v2(db.get(), Sqlite::kUpsert, -1, &statement, nullptr) != SQLITE_OK)
        return Fail(error, "cannot write the save: " + db.Error());
    bool ok = true;
    store.ForEach([&](const std::string& key, const SettingValue& value) {
        // ForEach has no way to stop early, so after the first failure the remaining values are
        // passed over.
        if (!ok) return;
        ok = Sqlite::BindText(statement, 1, key) &&
             sqlite3_bind_int(statement, 2, static_cast<int>(TypeOf(value))) == SQLITE_OK &&
             Sqlite::BindValue(statement, 3, value) && sqlite3_step(statement) == SQLITE_DONE;
        // A statement that has been stepped must be reset before it takes new values. Clearing the
        // bindings keeps one row's value from reaching the next.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    sqlite3_finalize(statement);
    if (ok && db.Exec("COMMIT")) return true;
    db.Exec("ROLLBACK");
    return Fail(error, "cannot write the save: " + db.Error());
}

bool HasTable(sqlite3* db, const std::string& name) {
    // The name is joined into the SQL as it stands, so pass only fixed names without quotes, as
    // the callers here do.
    const std::string sql = "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='" + name + "'";
    return Scalar(db, sql.c_str()).value_or("0") == "1";
}

// The save_info row, when there is one, must name our format at a version we read.
bool CheckInfo(sqlite3* db, Contents& contents, std::string& error) {
    // A file without the table passes, and writtenAt and why then stay empty.
    if (!HasTable(db, "save_info")) return true;
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT format, version, written_at, why FROM save_info", -1,
                                      &statement, nullptr);
    bool ok = rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW;
    // The columns are copied out before finalize, because SQLite's column text lasts no longer
    // than the statement.
    const std::string format = ok ? Sqlite::ColumnText(statement, 0) : "";
    const int version = ok ? sqlite3_column_int(statement, 1) : 0;
    if (ok) {
        contents.writtenAt = Sqlite::ColumnText(statement, 2);
        contents.why = Sqlite::ColumnText(statement, 3);
    }
    sqlite3_finalize(statement);
    if (!ok) return Fail(error, "its save_info table is empty or unreadable");
    if (format != kFormat) return Fail(error, "it is a save of another format (\"" + format + "\")");
    // With kVersion at 1, only version 1 passes; 0 and 2 are both refused.
    if (version < 1 || version > kVersion)
        return Fail(error, "it is a save of version " + std::to_string(version) +
                               "; this build reads version " + std::to_string(kVersion));
    return true;
}

// One bad row refuses the whole file; no row is dropped silently. The loop ends on a bad row, on
// SQLITE_DONE, or on a read error, and the last two are told apart by rc afterwards.
bool ReadRows(sqlite3* db, Contents& contents, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, Sqlite::kSelectAll, -1, &statement, nullptr) != SQLITE_OK)
        return Fail(error, "its settings table lacks the key, type and value columns");
    int rc = SQLITE_ROW;
    std::string bad;
    while (bad.empty() && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const int type = sqlite3_column_int(statement, 1);
        // A type from 0 to 2 goes on to RowValue; -1 or 3 gives no value, and so ends the loop
        // with the row's key in the message.
        std::string key = Sqlite::ColumnText(statement, 0);
        auto value = type >= 0 && type <= static_cast<int>(SettingType::String)
                         ? Sqlite::RowValue(statement, type, 2)
                         : std::nullopt;
        if (!value || key.empty())
            bad = "row \"" + key + "\" holds no value of a known type";
        else
            contents.rows.emplace_back(std::move(key), std::move(*value));
    }
    sqlite3_finalize(statement);
    if (!bad.empty()) return Fail(error, bad);
    return rc == SQLITE_DONE || Fail(error, std::string("its rows cannot be read: ") + sqlite3_errstr(rc));
}

} // namespace

namespace {

// Builds the save in a temporary file with `fill`, then gives it its final name; on any failure
// the temporary file goes and `path` stays as it was.
template <class Fill> bool WriteThenRename(const std::string& path, std::string& error, Fill fill) {
    const std::string temp = TempPath(path);
    bool ok = false;
    {
        // The inner scope closes the connection before the file is renamed or removed, so SQLite
        // no longer has it open at that point.
        Db db(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!db.ok()) return Fail(error, "cannot create " + temp + ": " + db.Error());
        ok = fill(db);
    }
    if (!ok) {
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    return Rename(temp, path, error);
}

bool Backup(Db& db, sqlite3* source, std::string& error) {
    // Errors from init are kept on the destination connection, which is why the message is taken
    // from `db` and not from `source`.
    sqlite3_backup* backup = sqlite3_backup_init(db.get(), "main", source, "main");
    if (!backup) return Fail(error, "cannot copy the store: " + db.Error());
    // -1 copies all pages in one call, so anything but SQLITE_DONE is a failure. Finish must
    // follow in either case to release the backup object.
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE || Fail(error, std::string("cannot copy the store: ") + sqlite3_errstr(rc));
}

} // namespace

// Finish has to come after Backup: the copy replaces the entire content of the destination,
// including any mark written earlier.
bool CopyDatabase(sqlite3* source, const std::string& path, const std::string& why, std::string& error) {
    return WriteThenRename(path, error,
                           [&](Db& db) { return Backup(db, source, error) && Finish(db, why, error); });
}

bool WriteRows(const ISettingsStore& store, const std::string& path, const std::string& why,
               std::string& error) {
    return WriteThenRename(path, error,
                           [&](Db& db) { return InsertRows(db, store, error) && Finish(db, why, error); });
}

std::optional<Contents> Read(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "there is no file " + path;
        return std::nullopt;
    }
    // Read-only mode keeps the check from changing the file, or from creating one if it has
    // disappeared since the test above.
    Db db(path, SQLITE_OPEN_READONLY);
    if (!db.ok()) {
        error = "it cannot be opened: " + db.Error();
        return std::nullopt;
    }
    // SQLite opens a file without reading its content, so something that is no database shows
    // itself only at this first query, as a missing answer. A database that is damaged answers
    // with a description in place of "ok".
    const auto verdict = Scalar(db.get(), "PRAGMA integrity_check");
    if (!verdict) {
        error = "it is not a database (" + db.Error() + ")";
        return std::nullopt;
    }
    if (*verdict != "ok") {
        error = "it fails the integrity check: " + *verdict;
        return std::nullopt;
    }
    if (!HasTable(db.get(), "settings")) {
        error = "it is a database without a settings table";
        return std::nullopt;
    }
    // A database that never set its user_version reports 0, so unmarked and older layouts pass and
    // only a higher number is refused.
    const auto userVersion = Scalar(db.get(), "PRAGMA user_version").value_or("0");
    if (std::stoi(userVersion) > Sqlite::kSchemaVersion) {
        error = "its settings table has layout " + userVersion + "; this build reads layout " +
                std::to_string(Sqlite::kSchemaVersion);
        return std::nullopt;
    }
    Contents contents;
    if (!CheckInfo(db.get(), contents, error) || !ReadRows(db.get(), contents, error)) return std::nullopt;
    return contents;
}

} // namespace Quillon::Platform::SaveFile
