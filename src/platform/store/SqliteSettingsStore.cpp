/*
 * Keeps the settings in a SQLite file behind an in-memory mirror. Opening reads and checks the
 * file, configures it and prepares the write statements; an unreadable file is renamed and a fresh
 * one opened, filled from a backup or from the rows that could still be read. Setters and
 * deletions change the mirror first, then Persist copies that key's state to the file. A failed
 * write leaves just the key in pendingKeys_, or pendingClear_ for a full deletion, and later
 * writes or the destructor retry it with what the mirror holds by then.
 */
#include "platform/store/SqliteSettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/SqliteRow.h"
#include "platform/store/StoreBackups.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <sqlite3.h>

namespace Quillon::Platform {
namespace fs = std::filesystem;

namespace {

using namespace Sqlite;

// Deleting a key that has no row also ends in SQLITE_DONE, so a held deletion can be repeated
// without harm.
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
// A disk that refuses every write would otherwise fill the log (which may sit on that disk).
constexpr int kMaxFailureMessages = 10;

} // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path, SqliteStoreOptions options)
    : path_(std::move(path)), options_(options) {
    Open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // The last try for held changes has to come before Close, which finalizes the statements it
    // uses. Whatever fails again stays counted in PendingWrites and is reported below.
    if (db_ && PendingWrites() > 0) FlushPending();
    if (PendingWrites() > 0)
        Log::Error("stored settings: " + std::to_string(PendingWrites()) +
                   " changes could not be written to " + path_ + " and are lost now that the game closes");
    Close();
}

// --- opening ---------------------------------------------------------------------------------

void SqliteSettingsStore::Open() {
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) EnsureDataDir(parent.string());

    // Only Unreadable leads to the rename. Unavailable, such as a locked file, leaves the file in
    // place and the run goes on in memory.
    OpenResult result = TryOpen(true);
    if (result == OpenResult::Unreadable) {
        // Taken before Close, since sqlite3_errmsg needs the connection. damage_ comes first
        // because the integrity check reports its finding as a result row, not as an SQLite error.
        const std::string reason = !damage_.empty() ? damage_ : db_ ? sqlite3_errmsg(db_) : "unknown";
        Close();
        if (!MoveAside()) {
            Log::Error("stored settings: " + path_ + " cannot be read (" + reason +
                       ") nor moved aside; this run's progress will not be kept");
            return;
        }
        const std::string restored = RestoreNewestBackup();
        // Counted after the restore: with a backup these are the backup's values, without one the
        // rows LoadRows had put into the mirror before the damage showed.
        const std::size_t salvaged = mirror_.Size();
        Log::Error("stored settings: " + path_ + " is not a readable settings database (" + reason +
                   "); moved it to " + movedAsidePath_ +
                   (!restored.empty() ? " and started again from the backup " + restored + " (" +
                                            std::to_string(salvaged) + " values)"
                    : salvaged ? " and started a fresh store, carrying over the " + std::to_string(salvaged) +
                                     " values still readable"
                               : " and started a fresh store; no backup could be read"));
        // The old file is gone from this path and the mirror already has its contents, so there
        // are no rows to load.
        result = TryOpen(false);
        if (result == OpenResult::Ok && mirror_.Size() > 0 && !WriteAllRows())
            Log::Error("stored settings: the carried-over values could not be written to " + path_ +
                       "; they are written again with the next change");
    }
    // Reached by a first try that was Unavailable and by any failure of the second. Close sets db_
    // to null, which the write paths take as "memory only"; it is also needed because SQLite
    // usually hands out a connection even when opening fails.
    if (result != OpenResult::Ok) {
        Log::Error("stored settings: cannot open " + path_ +
                   (db_ ? std::string(": ") + sqlite3_errmsg(db_) : "") +
                   "; this run's progress will not be kept");
        Close();
        return;
    }
    // SQLite opens a write-protected file for reading instead of failing, so this has to be asked
    // separately.
    if (sqlite3_db_readonly(db_, "main") == 1)
        Log::Error("stored settings: " + path_ + " is read-only; changes will last for this run only");
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::TryOpen(bool loadRows) {
    // NOMUTEX leaves out the connection's own lock, so two threads must not use the store at the
    // same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return OpenResult::Unavailable;
    sqlite3_extended_result_codes(db_, 1);
    // Set before the first read, so that reading at open waits for a lock as well.
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    // Everything is read and checked before the first write (the journal mode, the table), so that
    // a file found unreadable is moved aside exactly as it was.
    OpenResult result = loadRows ? ReadExisting() : OpenResult::Ok;
    // Each step runs only when those before it gave Ok. The statements come last because they
    // cannot be prepared until Configure has made sure the table exists.
    if (result == OpenResult::Ok) result = Configure();
    if (result == OpenResult::Ok) result = PrepareStatements();
    return result;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::ReadExisting() {
    sqlite3_stmt* statement = nullptr;
    // The first read of the file: a file that is no database fails here.
    int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='settings'", -1,
                                &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (IsDamage(rc)) return OpenResult::Unreadable;
    // Being locked or failing to read is no proof of damage, so a file that may be sound is not
    // moved aside. A new, empty file ends in SQLITE_DONE here: no table, nothing to load.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return OpenResult::Unavailable;
    OpenResult result = rc == SQLITE_ROW ? LoadRows() : OpenResult::Ok;
    // The check runs after loading, so when it fails the mirror already holds the rows that could
    // be read, ready to be carried over.
    if (result == OpenResult::Ok && !PassesQuickCheck()) result = OpenResult::Unreadable;
    return result;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Configure() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    const std::string mode = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
    sqlite3_finalize(statement);
    if (IsDamage(rc)) return OpenResult::Unreadable;
    if (mode != "wal") Log::Warning("stored settings: " + path_ + " cannot use a WAL journal here");

    // With a WAL journal this level does not sync at each commit: a power cut may lose the latest
    // changes but leaves the database consistent.
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (options_.maxPageCount) {
        const std::string pragma = "PRAGMA max_page_count=" + std::to_string(*options_.maxPageCount);
        sqlite3_exec(db_, pragma.c_str(), nullptr, nullptr, nullptr);
    }
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (IsDamage(rc)) return OpenResult::Unreadable;
    if (rc != SQLITE_OK) return OpenResult::Unavailable;
    const std::string version = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    sqlite3_exec(db_, version.c_str(), nullptr, nullptr, nullptr);
    return OpenResult::Ok;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::LoadRows() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &statement, nullptr);
    // A table of that name without our columns: some other program's database.
    if ((rc & 0xff) == SQLITE_ERROR) return OpenResult::Unreadable;
    int skipped = 0;
    int unknownType = 0;
    // SQLITE_OK from the prepare starts the loop and SQLITE_ROW keeps it going; a failed prepare
    // skips it and is judged at the end. Rows read before an error stay in the mirror.
    while ((rc == SQLITE_OK || rc == SQLITE_ROW) && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const int type = sqlite3_column_int(statement, 1);
        // The range test relies on Int and String being the lowest and highest values of
        // SettingType.
        if (type < static_cast<int>(SettingType::Int) || type > static_cast<int>(SettingType::String))
            ++unknownType;
        if (auto value = RowValue(statement, type, 2))
            mirror_.Set(ColumnText(statement, 0), std::move(*value));
        else
            ++skipped;
    }
    sqlite3_finalize(statement);
    if (unknownType > 0)
        Log::Warning("stored settings: " + std::to_string(unknownType) + " rows of unknown type in " + path_ +
                     " are read by the kind of value they hold");
    if (skipped > 0)
        Log::Warning("stored settings: " + std::to_string(skipped) + " rows without a readable value in " +
                     path_ + " were left alone");
    // Only SQLITE_DONE means the table was read to its end; a load cut short is never taken for a
    // complete one.
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    return IsDamage(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::PrepareStatements() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    };
    for (auto [sql, out] :
         {std::pair{kUpsert, &upsert_}, std::pair{kDelete, &remove_}, std::pair{kDeleteAll, &clear_}}) {
        const int rc = prepare(sql, out);
        // Statements prepared before the failing one stay in their members until Close finalizes
        // them.
        if (rc != SQLITE_OK) return IsDamage(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

// Reading every row does not visit every page (the key index); a damaged file can still load.
bool SqliteSettingsStore::PassesQuickCheck() {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    // A sound database gives the single row "ok"; otherwise the rows describe problems, and the
    // first is enough for the log.
    const std::string verdict = rc == SQLITE_ROW ? ColumnText(statement, 0) : std::string();
    const bool ok = verdict == "ok";
    sqlite3_finalize(statement);
    if (!ok && rc == SQLITE_ROW) damage_ = "integrity check: " + verdict;
    // Only damage counts against the file; a check that cannot run (locked, out of memory) does not.
    return ok || !(rc == SQLITE_ROW || IsDamage(rc));
}

// Finalizes the statements before closing their connection. Everything is set to null, and SQLite
// ignores a null statement, so the destructor may call this again after Open has done so.
void SqliteSettingsStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &remove_, &clear_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// A damaged store starts from the newest backup that passes its checks, in place of the values
// still readable in the damaged file (they stay in the file moved aside). Answers the backup's
// path; empty when none could be read, and the salvaged values stay.
std::string SqliteSettingsStore::RestoreNewestBackup() {
    // The list is newest first, so the first backup that can be read wins.
    for (const std::string& backup : StoreBackups::List(path_)) {
        std::string error;
        const auto contents = SaveFile::Read(backup, error);
        if (!contents) {
            Log::Warning("stored settings: the backup " + backup + " cannot be used: " + error);
            continue;
        }
        // Emptied only once a backup has been read, so backups that fail leave the salvaged values
        // untouched.
        mirror_.Clear();
        for (const auto& [key, value] : contents->rows)
            mirror_.Set(key, value);
        return backup;
    }
    return {};
}

// Renames the unreadable file (and its journal files, which belong to it) out of the way.
bool SqliteSettingsStore::MoveAside() {
    std::error_code ec;
    std::string target = path_ + ".corrupt-" + LocalTimestamp();
    // The timestamp counts whole seconds, so a second file set aside within the same second gets
    // "-2", the next "-3".
    for (int n = 2; fs::exists(target, ec); ++n)
        target = path_ + ".corrupt-" + LocalTimestamp() + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        Log::Error("stored settings: cannot rename " + path_ + ": " + ec.message());
        return false;
    }
    movedAsidePath_ = target;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path_ + suffix;
        if (!fs::exists(side, ec)) continue;
        // SQLite finds a journal by the database's name plus the suffix. Adding it to the full new
        // name keeps the pair together, so the file set aside can still be opened with its
        // journal.
        fs::rename(side, target + suffix, ec);
        // A stale journal left beside a fresh file would be replayed into it.
        if (ec) {
            Log::Error("stored settings: cannot rename " + side + ": " + ec.message());
            return false;
        }
    }
    return true;
}

// Writes the whole mirror in one transaction (values carried over from a damaged file).
bool SqliteSettingsStore::WriteAllRows() {
    // Marking each key as held lets FlushPending do the writing, and the surrounding transaction
    // turns it into one commit instead of one for each key.
    mirror_.ForEach([this](const std::string& key, const SettingValue&) { pendingKeys_.insert(key); });
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    FlushPending();
    // FlushPending removes just the keys it wrote, so an empty set means that every row went in.
    if (pendingKeys_.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The rollback also undid keys already taken off the set. Without marking them again they
    // would live in the mirror alone and no later write would retry them.
    mirror_.ForEach([this](const std::string& key, const SettingValue&) { pendingKeys_.insert(key); });
    return false;
}

// --- writing ----------------------------------------------------------------------------------

void SqliteSettingsStore::Persist(std::string_view key) {
    // The key is not added to pendingKeys_ here, since there is no connection through which a
    // later flush could write it.
    if (!db_) {
        ReportWriteFailure(std::string("\"") + std::string(key) + "\" (no database is open)");
        return;
    }
    if (PendingWrites() == 0) {
        if (WriteKey(key) == SQLITE_DONE) return;
        // Only the key is held, not its value: if setting "a" to 1 fails and "a" is then set to 2,
        // there is one entry and the retry writes 2.
        pendingKeys_.emplace(key);
        ReportWriteFailure(std::string("\"") + std::string(key) + "\"");
        return;
    }
    // Earlier changes are still held back: write them first, in their order relative to this one.
    pendingKeys_.emplace(key);
    FlushPending();
}

int SqliteSettingsStore::WriteKey(std::string_view key) {
    const SettingValue* value = mirror_.Find(key);
    // The mirror decides: a key it holds is upserted, a key it lacks is deleted. The key is
    // parameter 1 in both statements.
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    bool bound = BindText(statement, 1, key);
    if (bound && value) {
        bound = sqlite3_bind_int(statement, 2, static_cast<int>(TypeOf(*value))) == SQLITE_OK &&
                BindValue(statement, 3, *value);
    }
    // A failed bind is reported as SQLITE_TOOBIG, which is not a lock code, so FlushPending goes
    // on to the next key.
    const int rc = bound ? sqlite3_step(statement) : SQLITE_TOOBIG;
    // The reset ends the statement so it can run again, and clearing the bindings drops pointers
    // to text that SQLite did not copy. The result code was taken before both.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

bool SqliteSettingsStore::WriteClear() {
    const int rc = sqlite3_step(clear_);
    sqlite3_reset(clear_);
    return rc == SQLITE_DONE;
}

// Writes every held change. A value the disk refuses (too big for the space left) must not hold
// back the others, so each key is tried; only a file locked by another program stops the round,
// since every further try would wait out the lock again.
void SqliteSettingsStore::FlushPending() {
    // The deletion goes first because held keys were changed after it; DeleteAll empties the set.
    // Done the other way round, it would wipe the rows just written.
    if (pendingClear_) {
        if (!WriteClear()) {
            ReportWriteFailure("the deletion of every key");
            return;
        }
        pendingClear_ = false;
    }
    for (auto it = pendingKeys_.begin(); it != pendingKeys_.end();) {
        const int rc = WriteKey(*it);
        if (rc == SQLITE_DONE) {
            it = pendingKeys_.erase(it);
            continue;
        }
        ReportWriteFailure("\"" + *it + "\"");
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return;
        ++it;
    }
    if (pendingKeys_.empty()) ReportRecovered();
}

void SqliteSettingsStore::ReportWriteFailure(std::string_view what) {
    if (failuresLogged_ >= kMaxFailureMessages) return;
    ++failuresLogged_;
    std::string message = "stored settings: cannot write " + std::string(what) + " to " + path_;
    if (db_) message += std::string(": ") + sqlite3_errmsg(db_);
    message += "; the value answers from memory for this run";
    if (db_) message += " and is written again with the next change";
    // Tested after the increment, so the tenth message carries the note and the eleventh failure
    // is the first one not logged.
    if (failuresLogged_ == kMaxFailureMessages)
        message += " (further failures are not logged until a write succeeds)";
    Log::Error(message);
}

void SqliteSettingsStore::ReportRecovered() {
    // Flushes that follow no logged failure stay silent; otherwise the full allowance of messages
    // is restored.
    if (failuresLogged_ == 0) return;
    failuresLogged_ = 0;
    Log::Info("stored settings: writes reach " + path_ + " again; every held change is written");
}

// --- the typed operations -----------------------------------------------------------------------

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    // An absent key causes no write. If its earlier deletion failed, it is already in pendingKeys_
    // and needs no second entry.
    if (mirror_.Erase(key)) Persist(key);
}

void SqliteSettingsStore::DeleteAll() {
    mirror_.Clear();
    // Emptying the table covers any change held for a single key, so those entries are dropped
    // whether or not the deletion succeeds now.
    pendingKeys_.clear();
    if (!db_) return;
    if (WriteClear()) {
        pendingClear_ = false;
        ReportRecovered();
        return;
    }
    // Makes PendingWrites nonzero, so the next set value goes through FlushPending and is written
    // after the deletion, not before it.
    pendingClear_ = true;
    ReportWriteFailure("the deletion of every key");
}

void SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
    // Persist gets the key alone and reads the value from the mirror, so the mirror must be set
    // first. The other setters follow the same order.
    mirror_.Set(key, value);
    Persist(key);
}

int32_t SqliteSettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return mirror_.GetInt(key, defaultValue);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    mirror_.Set(key, value);
    Persist(key);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return mirror_.GetFloat(key, defaultValue);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    mirror_.Set(key, std::string(value));
    Persist(key);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return mirror_.GetString(key, defaultValue);
}

// --- copies and replacement ---------------------------------------------------------------------

bool SqliteSettingsStore::WriteCopy(const std::string& path, const std::string& why,
                                    std::string& error) const {
    // Changes held back by a failing disk are in the mirror only: copy what the game sees.
    if (!db_ || PendingWrites() > 0) return SaveFile::WriteRows(*this, path, why, error);
    // With nothing held back, the file has every change made through the store, so the database
    // itself can be copied.
    return SaveFile::CopyDatabase(db_, path, why, error);
}

// Changes the file in one transaction and the mirror only after the commit, so a failure leaves
// the mirror and the held changes as they were.
bool SqliteSettingsStore::ReplaceAll(const SaveFile::Rows& rows, std::string& error) {
    if (!db_) {
        error = "no database is open at " + path_;
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so a file locked by another program fails here,
    // before any row is deleted.
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK && WriteClear();
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
        // Bound directly and not through WriteKey, which would look the key up in the mirror,
        // where the old values still are.
        ok = BindText(upsert_, 1, it->first) &&
             sqlite3_bind_int(upsert_, 2, static_cast<int>(TypeOf(it->second))) == SQLITE_OK &&
             BindValue(upsert_, 3, it->second) && sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
    }
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // The message is built before the rollback, whose own result would replace the error text.
        error = std::string("cannot replace the values in ") + path_ + ": " + sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    mirror_.Clear();
    for (const auto& [key, value] : rows)
        mirror_.Set(key, value);
    pendingKeys_.clear();
    // A deletion still marked as held would wipe the rows just committed at the next flush.
    pendingClear_ = false;
    return true;
}

} // namespace Quillon::Platform
