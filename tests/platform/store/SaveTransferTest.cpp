// Backups, restore, export and import: a save leaves as one file and comes back whole; a
// damaged, foreign or newer file is refused and changes nothing; backups rotate; a damaged store
// starts again from the newest backup that can be read.
#include "platform/store/SaveTransfer.h"
#include "TempDir.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SaveFile.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/store/StoreBackups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>
#include <thread>

using namespace Quillon::Platform;
using Quillon::Testing::ReadBytes;
using Quillon::Testing::TempDir;
using Quillon::Testing::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Five known values are moved between stores through save files and backups, and the tests check
// what arrives. FillProgress writes the set and ExpectProgress recognises it, which shows that an
// import or a recovery gave back all of it. Exec edits a file by raw SQL, past the store classes,
// to make files that are sound databases but wrong saves. The tests share a temporary folder and a
// log capture, and the recovery test closes its store by ending a scope before it overwrites the
// file.
void Exec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The export test expects exactly five values, and ExpectProgress names each one, so a key added
// here has to be added in both places.
void FillProgress(ISettingsStore& store) {
    store.SetInt("GuideID新手引导", 1);
    store.SetInt("BuildingLv前厅", 4);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Money", "123456.5");
    store.SetString("StudyData", R"({"Data":[]})");
}

void ExpectProgress(const ISettingsStore& store) {
    EXPECT_EQ(store.GetInt("GuideID新手引导"), 1);
    EXPECT_EQ(store.GetInt("BuildingLv前厅"), 4);
    // Exact comparison works because 0.5 has an exact binary form.
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.GetString("Money"), "123456.5");
    EXPECT_EQ(store.GetString("StudyData"), R"({"Data":[]})");
}

struct SaveTransferTest : ::testing::Test {
    TempDir dir;
    std::string storePath = dir.File("home/settings.db");
    std::string savePath = dir.File("quillon.save");
    LogCapture log;
};

TEST_F(SaveTransferTest, AnExportedSaveImportsWholeAndKeepsTheReplacedOneAsABackup) {
    {
        SqliteSettingsStore source(dir.File("away/settings.db"));
        FillProgress(source);
        const SaveTransferResult exported = SaveTransfer::Export(source, savePath);
        ASSERT_TRUE(exported.ok) << exported.message;
        EXPECT_EQ(exported.values, 5u);
    }
    EXPECT_FALSE(fs::exists(savePath + ".tmp"));
    EXPECT_FALSE(fs::exists(savePath + "-wal")) << "the save stands alone";

    SqliteSettingsStore target(storePath);
    // These two values make up the whole replaced store, which is why the backup read below must
    // hold 2 rows. The 9 also differs from the 4 in the save, so a skipped overwrite would show.
    target.SetInt("BuildingLv前厅", 9);
    target.SetInt("OnlyHere", 1);
    const SaveTransferResult imported = SaveTransfer::Import(target, savePath);
    ASSERT_TRUE(imported.ok) << imported.message;
    ExpectProgress(target);
    EXPECT_FALSE(target.HasKey("OnlyHere")) << "the save replaces the store, it does not merge";
    ASSERT_FALSE(imported.backupPath.empty());
    std::string error;
    const auto previous = SaveFile::Read(imported.backupPath, error);
    ASSERT_TRUE(previous) << error;
    EXPECT_EQ(previous->rows.size(), 2u) << "the replaced save is the backup";

    SqliteSettingsStore reopened(dir.File("again/settings.db"));
    ASSERT_TRUE(SaveTransfer::Import(reopened, savePath).ok);
    MemorySettingsStore memory;
    // Only success and the values are checked here, not a backup path.
    ASSERT_TRUE(SaveTransfer::Import(memory, savePath).ok) << "a store in memory takes a save too";
    ExpectProgress(memory);
}

TEST_F(SaveTransferTest, DamagedForeignAndNewerFilesAreRefusedAndChangeNothing) {
    {
        SqliteSettingsStore source(dir.File("away/settings.db"));
        FillProgress(source);
        ASSERT_TRUE(SaveTransfer::Export(source, savePath).ok);
    }
    const std::string good = ReadBytes(savePath);
    const auto variant = [&](const std::string& name, const std::string& bytes) {
        const std::string path = dir.File(name);
        WriteBytes(path, bytes);
        return path;
    };
    std::string damaged = good;
    // The first 4096 bytes stay intact, so the file still begins with a SQLite header and the
    // damage lies further in. XOR with a nonzero value changes every byte it touches.
    for (std::size_t i = 4096; i < damaged.size(); i += 7)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    std::string truncated = good.substr(0, good.size() / 2);
    const std::string foreign = dir.File("foreign.db");
    Exec(foreign, "CREATE TABLE photos (id INTEGER, name TEXT); INSERT INTO photos VALUES (1, 'dog')");
    // A copy of the good save with one thing altered by SQL, so the file still opens as a database
    // and the refusal has to come from checking its contents. The next two variants are made the
    // same way.
    const std::string otherFormat = variant("other.save", good);
    Exec(otherFormat, "UPDATE save_info SET format = 'somebody-else'");
    const std::string newer = variant("newer.save", good);
    Exec(newer, "UPDATE save_info SET version = 99");
    const std::string badRow = variant("badrow.save", good);
    Exec(badRow, "INSERT INTO settings VALUES ('Odd', 7, x'00')");
    const std::string noColumns = dir.File("nocolumns.db");
    Exec(noColumns, "CREATE TABLE settings (name TEXT)");

    // The reason is searched for as part of the message. An empty one is found at position 0 in
    // any text, so the damaged and truncated cases accept whatever message comes, but still demand
    // a refusal. A zero-length file counts as an empty database to SQLite, hence the complaint
    // about the table and not about the format.
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {dir.File("missing.save"), "no file"},
        {dir.path().string(), "no file"},
        {variant("text.save", "this is not a save\n"), "not a database"},
        {variant("empty.save", ""), "settings table"},
        {variant("damaged.save", damaged), ""},
        {variant("truncated.save", truncated), ""},
        {foreign, "without a settings table"},
        {noColumns, "columns"},
        {otherFormat, "another format"},
        {newer, "version 99"},
        {badRow, "known type"},
    };
    SqliteSettingsStore target(storePath);
    // The good save holds 4 for this key, so a refused file that was partly applied would show up
    // as something other than 9.
    target.SetInt("BuildingLv前厅", 9);
    for (const auto& c : cases) {
        // Without this, the error logged for an earlier case would satisfy the check for a later
        // one.
        log.Clear();
        const SaveTransferResult result = SaveTransfer::Import(target, c.path);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_NE(result.message.find(c.why), std::string::npos) << c.path << ": " << result.message;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "was not imported")) << c.path;
        EXPECT_EQ(target.GetInt("BuildingLv前厅"), 9) << c.path;
        EXPECT_FALSE(SaveTransfer::Check(c.path).ok) << c.path;
    }
    EXPECT_TRUE(StoreBackups::List(storePath).empty()) << "a refused import backs nothing up";
}

TEST_F(SaveTransferTest, BackupsRotateAndTheScheduleWritesOneAtStartAndEveryHour) {
    SqliteSettingsStore store(storePath);
    FillProgress(store);
    // The value changes before each backup, so Round tells which write a backup came from. The
    // number of writes must be above kKept for the test to prove that old backups go.
    for (int i = 0; i < 7; ++i) {
        store.SetInt("Round", i);
        ASSERT_FALSE(StoreBackups::Write(store, "test").empty());
    }
    const auto backups = StoreBackups::List(storePath);
    ASSERT_EQ(backups.size(), StoreBackups::kKept);
    std::string error;
    for (std::size_t i = 0; i < backups.size(); ++i) {
        EXPECT_NE(fs::path(backups[i]).filename().string().find("backup"), std::string::npos);
        const auto contents = SaveFile::Read(backups[i], error);
        ASSERT_TRUE(contents) << error;
        const auto round = std::find_if(contents->rows.begin(), contents->rows.end(),
                                        [](const auto& row) { return row.first == "Round"; });
        ASSERT_NE(round, contents->rows.end());
        // The last write stored 6, so index 0 must hold 6, index 1 must hold 5, and so on.
        EXPECT_EQ(std::get<int32_t>(round->second), static_cast<int32_t>(6 - i))
            << "newest first, oldest gone";
    }

    Game game;
    auto shared = std::make_shared<SqliteSettingsStore>(dir.File("played/settings.db"));
    FillProgress(*shared);
    game.SetService<ISettingsStore>(shared);
    auto* schedule = game.scene().CreateGameObject("Backups")->AddComponent<StoreBackupSchedule>();
    // Checked before the game has run at all, so the first backup has to be written while the
    // component is being added.
    EXPECT_EQ(schedule->written(), 1) << "one at start";
    // One second past the period: enough for the second backup to fall due, too short for a third.
    game.RunFor(StoreBackupSchedule::kPeriodSeconds + 1.0, 1.0);
    EXPECT_EQ(schedule->written(), 2) << "one after an hour of play";
}

TEST_F(SaveTransferTest, ADamagedStoreStartsAgainFromTheNewestBackupThatCanBeRead) {
    {
        SqliteSettingsStore store(storePath);
        FillProgress(store);
        ASSERT_FALSE(StoreBackups::Write(store, "test").empty());
        // Changed after the backup was written. ExpectProgress wants 4 here, so it passes only if
        // the values come from the backup and not from the later state.
        store.SetInt("BuildingLv前厅", 5);
    }
    // A newer backup that is itself damaged is passed over.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Both the year 2999 in the name and the later write time put this file ahead of the real
    // backup, so it has to be tried and rejected first.
    WriteBytes(dir.File("home/settings.backup-29991231-235959.db"), "not a database at all");
    // The store was closed at the end of the scope above, so no open connection can write over
    // these bytes. They hold no SQLite header.
    WriteBytes(storePath, std::string(8192, '\x17'));

    SqliteSettingsStore reopened(storePath);
    ExpectProgress(reopened);
    EXPECT_FALSE(reopened.MovedAsidePath().empty()) << "the damaged file is kept";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "started again from the backup"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be used"));
}

} // namespace
