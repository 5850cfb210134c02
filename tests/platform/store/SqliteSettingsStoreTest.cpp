// The SQLite store's own promises: values survive a restart, a damaged file is moved aside and
// never deleted, and a write the disk refuses is logged, keeps answering, and reaches the file
// with the next write that gets through.
#include "platform/store/SqliteSettingsStore.h"
#include "TempDir.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

using namespace Quillon::Platform;
using Quillon::Testing::ReadBytes;
using Quillon::Testing::TempDir;
using Quillon::Testing::WriteBytes;
namespace fs = std::filesystem;

namespace {

// A second connection to the same file, as another program (or a curious player) would have.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // First column of the first row, as text.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text = "<error>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* column = sqlite3_column_text(statement, 0);
            text = column ? reinterpret_cast<const char*>(column) : "<null>";
        }
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
};

std::vector<fs::path> MovedAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// A write that meets another connection's lock fails at once instead of waiting.
SqliteStoreOptions NoWait() {
    SqliteStoreOptions options;
    options.busyTimeoutMs = 0;
    return options;
}

SqliteStoreOptions CappedAt(int pages) {
    SqliteStoreOptions options;
    options.maxPageCount = pages;
    return options;
}

struct SqliteStoreTest : ::testing::Test {
    TempDir dir;
    std::string path = dir.File(SqliteSettingsStore::kFileName);
    LogCapture log;
};

TEST_F(SqliteStoreTest, ValuesAndDeletionsSurviveReopening) {
    {
        SqliteSettingsStore store(path);
        store.SetInt("BuildingLv前厅", 4);
        store.SetFloat("Volume", 0.75f);
        store.SetString("Money", "1e+300");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        store.SetInt("BuildingLv前厅", 5);
    }
    {
        SqliteSettingsStore store(path);
        EXPECT_EQ(store.GetInt("BuildingLv前厅"), 5);
        EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
        EXPECT_EQ(store.GetString("Money"), "1e+300");
        EXPECT_FALSE(store.HasKey("Gone"));
        store.DeleteAll();
    }
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.HasKey("Money")) << "a delete-all reaches the file";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SqliteStoreTest, FileUsesWalAndKeepsEachTypeDistinct) {
    SqliteSettingsStore store(path);
    store.SetInt("i", 1);
    store.SetFloat("f", 1.0f);
    store.SetString("s", "1");
    store.SetString("x'); DROP TABLE settings; --", "still here");
    RawDb raw(path);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM settings WHERE key = 'i'"), "integer");
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM settings WHERE key = 'f'"), "real");
    EXPECT_EQ(raw.Text("SELECT typeof(value) FROM settings WHERE key = 's'"), "text");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM settings"), "4") << "a key is data, never SQL";
}

TEST_F(SqliteStoreTest, MissingFolderIsCreated) {
    const std::string nested = (dir.path() / "a" / "b" / SqliteSettingsStore::kFileName).string();
    {
        SqliteSettingsStore store(nested);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("k", 1);
    }
    EXPECT_EQ(SqliteSettingsStore(nested).GetInt("k"), 1);
}

// --- damaged files ---------------------------------------------------------------------------

std::string Garbage() {
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += "this is not a database, just a text file " + std::to_string(i) + "\n";
    return bytes;
}

// A real SQLite file of some other program, with its own table called "settings".
void MakeForeignDatabase(const std::string& path) {
    RawDb raw(path);
    raw.Exec("CREATE TABLE settings (name TEXT, colour TEXT); INSERT INTO settings VALUES ('a', 'red')");
}

// One of our files with several pages, then one page in the middle overwritten.
void MakeDamagedPages(const std::string& path) {
    {
        SqliteSettingsStore store(path);
        for (int i = 0; i < 400; ++i)
            store.SetString("Key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    WriteBytes(path, bytes);
}

struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

class DamagedFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideUntouchedAndAFreshStoreWorks) {
    GetParam().make(path);
    const std::string before = ReadBytes(path);
    {
        SqliteSettingsStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to")) << GetParam().name;
        ASSERT_FALSE(store.MovedAsidePath().empty());
        EXPECT_EQ(ReadBytes(store.MovedAsidePath()), before) << "the old file is kept byte for byte";
        EXPECT_NE(store.MovedAsidePath().find(path + ".corrupt-"), std::string::npos);
        store.SetInt("AfterRepair", 11);
    }
    EXPECT_EQ(MovedAsideFiles(dir.path()).size(), 1u);
    log.Clear();
    SqliteSettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("AfterRepair"), 11);
    EXPECT_TRUE(reopened.MovedAsidePath().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(RawDb(path).Text("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest,
                         ::testing::Values(Damage{"text file",
                                                  [](const std::string& p) { WriteBytes(p, Garbage()); }},
                                           Damage{"foreign database", MakeForeignDatabase},
                                           Damage{"damaged page", MakeDamagedPages}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(SqliteStoreTest, ReadableRowsOfADamagedFileAreCarriedOver) {
    MakeDamagedPages(path);
    SqliteSettingsStore store(path);
    ASSERT_FALSE(store.MovedAsidePath().empty());
    int carried = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (!store.HasKey(key)) continue;
        ++carried;
        EXPECT_EQ(store.GetString(key), std::string(40, 'v')) << key;
    }
    // Whether the scan reaches the damage before or after the last row depends on the page;
    // either way the carried rows are the originals and they are in the fresh file too.
    RawDb raw(path);
    EXPECT_EQ(raw.Text("SELECT count(*) FROM settings"), std::to_string(carried));
}

TEST_F(SqliteStoreTest, PathThatCannotBeOpenedRunsFromMemory) {
    fs::create_directories(path); // a folder where the file should be
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open"));
    EXPECT_TRUE(fs::is_directory(path)) << "nothing is moved or deleted";
    EXPECT_TRUE(MovedAsideFiles(dir.path()).empty());
    store.SetInt("Money", 3);
    EXPECT_EQ(store.GetInt("Money"), 3);
}

// --- writes the disk refuses ------------------------------------------------------------------
//
// The tests run as root on the build machines, where a read-only file does not stop a write.
// Two refusals that hold for root too stand in: another connection holding the write lock
// (SQLITE_BUSY), and a ceiling on the file's size (SQLITE_FULL, the code a full disk gives).
// Both go through the same failure path as a read-only file; the real read-only case is
// checked as well when the tests do not run as root.

TEST_F(SqliteStoreTest, LockedFileKeepsTheValueAndWritesItOnceFree) {
    SqliteSettingsStore store(path, NoWait());
    RawDb other(path);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    store.SetInt("Money", 100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write \"Money\""));
    EXPECT_EQ(store.GetInt("Money"), 100) << "the value answers for the rest of the run";
    EXPECT_EQ(store.PendingWrites(), 1u);

    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    store.SetInt("Diamond", 2);
    EXPECT_EQ(store.PendingWrites(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "again"));

    EXPECT_EQ(RawDb(path).Text("SELECT value FROM settings WHERE key = 'Money'"), "100");
    EXPECT_EQ(RawDb(path).Text("SELECT value FROM settings WHERE key = 'Diamond'"), "2");
}

// A delete-all that could not be written must not let the old values come back: it reaches the
// file before the writes made after it.
TEST_F(SqliteStoreTest, HeldDeleteAllIsWrittenBeforeLaterValues) {
    {
        SqliteSettingsStore store(path, NoWait());
        store.SetInt("Old", 1);
        RawDb other(path);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store.DeleteAll();
        store.SetInt("New", 2);
        EXPECT_EQ(store.PendingWrites(), 2u);
        ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
        store.SetInt("Newer", 3);
        EXPECT_EQ(store.PendingWrites(), 0u);
    }
    SqliteSettingsStore store(path);
    EXPECT_FALSE(store.HasKey("Old"));
    EXPECT_EQ(store.GetInt("New"), 2);
    EXPECT_EQ(store.GetInt("Newer"), 3);
}

TEST_F(SqliteStoreTest, ChangesStillHeldAtCloseAreReported) {
    {
        // Declared first so that it is destroyed last: it still holds the lock when the store closes.
        std::optional<RawDb> other;
        SqliteSettingsStore store(path, NoWait());
        other.emplace(path);
        ASSERT_EQ(other->Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store.SetInt("Money", 5);
        log.Clear();
    } // the store closes while the other connection still holds the lock
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lost"));
}

TEST_F(SqliteStoreTest, FullFileRefusesOneValueWithoutHoldingBackTheOthers) {
    {
        SqliteSettingsStore store(path, CappedAt(2));
        store.SetInt("Small", 1);
        const std::string big(20000, 'b');
        store.SetString("Big", big);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write \"Big\""));
        EXPECT_EQ(store.GetString("Big"), big);
        store.SetInt("Later", 2);
        EXPECT_EQ(store.PendingWrites(), 1u) << "only the value that does not fit is held";
    }
    SqliteSettingsStore store(path);
    EXPECT_EQ(store.GetInt("Small"), 1);
    EXPECT_EQ(store.GetInt("Later"), 2);
    EXPECT_FALSE(store.HasKey("Big"));
}

TEST_F(SqliteStoreTest, ReadOnlyFileAnswersButIsNotChanged) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through read-only permissions";
    {
        SqliteSettingsStore store(path);
        store.SetInt("Money", 7);
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = ReadBytes(path);
    {
        SqliteSettingsStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "read-only") ||
                    log.Contains(LogLevel::Error, "cannot open"));
        store.SetInt("Diamond", 3);
        EXPECT_EQ(store.GetInt("Diamond"), 3);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write \"Diamond\""));
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(MovedAsideFiles(dir.path()).empty());
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    SqliteSettingsStore store(path);
    EXPECT_EQ(store.GetInt("Money"), 7);
    EXPECT_FALSE(store.HasKey("Diamond"));
}

// --- where the store lives ---------------------------------------------------------------------

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDir, FollowsXdgDataHomeAndCreatesTheFolder) {
    TempDir dir;
    const std::string xdg = dir.File("xdg");
    ScopedEnv env("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(DefaultDataDir(), (fs::path(xdg) / "quillon").string());
    EXPECT_TRUE(fs::is_directory(fs::path(xdg) / "quillon"));
}

TEST(DataDir, FallsBackToHomeWhenXdgIsUnsetOrRelative) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().c_str());
    const std::string expected = (dir.path() / ".local" / "share" / "quillon").string();
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv env("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DefaultDataDir(), expected) << (xdg ? xdg : "(unset)");
    }
    EXPECT_TRUE(fs::is_directory(expected));
}

} // namespace
