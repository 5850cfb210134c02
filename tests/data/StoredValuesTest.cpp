// What a read finds in a store written by another build or by hand: a number of the other
// numeric kind reads as its value; a number too big for its type, a fraction where a whole
// number belongs, or a text that is no number answers the default, names the key once and leaves
// the stored value alone. Out-of-range JSON numbers never reach a plain cast.
#include "TempDir.h"
#include "data/GameDataManager.h"
#include "data/RecordJson.h"
#include "data/Serialization.h"
#include "data/StudyItemData.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace Quillon;
using Platform::LogCapture;
using Platform::LogLevel;
using Quillon::Testing::TempDir;

namespace {

// Plants values in the store that the typed layer would not have written itself, then reads them
// through GameDataManager. The fixture keeps its own handle on a memory store, so a test can act
// as another build by writing to store and as the game by writing to data. Which side wrote
// matters, because a write by the game lets a bad key be reported again. The last test does the
// same with raw rows in a SQLite file.
struct StoredValuesTest : ::testing::Test {
    LogCapture log;
    std::shared_ptr<Platform::MemorySettingsStore> store = std::make_shared<Platform::MemorySettingsStore>();
    std::unique_ptr<Platform::Game> game;
    GameDataManager* data = nullptr;

    void SetUp() override {
        game = std::make_unique<Platform::Game>();
        game->SetService<Platform::ISettingsStore>(store);
        data = GameDataManager::Instance();
    }
    // Matches the key anywhere in an error's text, so the log has to be cleared between cases that
    // share a key.
    bool Reported(const std::string& key) const { return log.Contains(LogLevel::Error, key); }
};

TEST_F(StoredValuesTest, JsonNumbersOutsideTheirTypeAnswerTheDefault) {
    // Each text once stored under "Language" (an int) or as a stored map of ints or list of floats.
    const char* languages[] = {"1e300",
                               "-1e300",
                               "2147483648",
                               "-2147483649",
                               "1.5",
                               "95653333368933930.51",
                               "18446744073709551615",
                               "\"English\"",
                               "true"};
    for (const char* text : languages) {
        log.Clear();
        data->SetString("Language", text);
        EXPECT_EQ(data->GetObject<int>("Language", 10), 10) << text;
        EXPECT_TRUE(Reported("Language")) << text;
    }
    using Levels = Serialization<std::string, int>;
    // One bad element rejects the whole map: the first text also holds a valid 2, yet the result
    // is empty. In the last text the key is a number where a string belongs.
    for (const char* text : {R"({"keys":["b"],"values":[95653333368933930.51,2]})",
                             R"({"keys":["b"],"values":[1e19]})", R"({"keys":[1e300],"values":[1]})"}) {
        data->SetString("Levels", text);
        EXPECT_TRUE(data->GetObject<Levels>("Levels").ToDictionary().empty()) << text;
    }
    data->SetString("List", "{\"Data\":[1e300]}");
    EXPECT_TRUE(data->GetObject<Serialization<float>>("List").ToList().empty()) << "beyond a float's range";
    data->SetString("Kind", "1e300");
    EXPECT_EQ(data->GetObject<Platform::SettingType>("Kind", Platform::SettingType::String),
              Platform::SettingType::String)
        << "an enumeration reads through its underlying type";
}

TEST_F(StoredValuesTest, JsonNumbersThatFitReadAsTheirValue) {
    data->SetString("Language", "10.0");
    // The default is 3, so the 10 can have come from nowhere but the text.
    EXPECT_EQ(data->GetObject<int>("Language", 3), 10) << "a whole float is that integer";
    // Both ends of the int range are still accepted; one step further is refused in the test
    // above.
    data->SetString("Levels", R"({"keys":["前厅","休息处"],"values":[2147483647,-2147483648]})");
    const auto levels = data->GetObject<Serialization<std::string, int>>("Levels").ToDictionary();
    EXPECT_EQ(levels.at("前厅"), 2147483647);
    EXPECT_EQ(levels.at("休息处"), -2147483648);
    // A float reaches to about 3.4028e38, so -3.4e38 just fits.
    data->SetString("List", "{\"Data\":[3, 0.5, -3.4e38]}");
    EXPECT_EQ(data->GetObject<Serialization<float>>("List").ToList(),
              (std::vector<float>{3.0f, 0.5f, -3.4e38f}));
    // Here the bad number is a field of a record. Price is given up while the entry and its
    // BuildTime stay, unlike a list of plain numbers, which is rejected as a whole.
    data->SetString("Research", R"({"Data":[{"ID":"x","Price":1e300,"BuildTime":5}]})");
    const auto research = data->GetObject<Serialization<StudyItemData>>("Research").ToList();
    ASSERT_EQ(research.size(), 1u) << "a record's own reader keeps the entry";
    EXPECT_EQ(research[0].BuildTime, 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "and names the one field it could not take";
}

TEST_F(StoredValuesTest, ANumberOfTheOtherNumericKindReadsAsItsValue) {
    store->SetInt("Money", 12345);
    EXPECT_EQ(data->GetDouble("Money", 2500), 12345.0) << "money stored as an integer";
    // 0.5 is exact in binary, so widening it from float to double leaves it unchanged and an exact
    // comparison holds.
    store->SetFloat("Diamond", 0.5f);
    EXPECT_EQ(data->GetDouble("Diamond", 1), 0.5) << "a double stored as a float";
    store->SetFloat("BuildingLv前厅", 3.0f);
    EXPECT_EQ(data->GetInt("BuildingLv前厅"), 3) << "a level stored as a whole float";
    store->SetString("GuideID新手引导", "1");
    EXPECT_TRUE(data->GetBool("GuideID新手引导")) << "a flag stored as a text that holds 1";
    // The same key changes its kind twice here, and each read goes by the kind stored at that
    // moment.
    store->SetInt("Volume", 2);
    EXPECT_EQ(data->GetFloat("Volume", 0.5f), 2.0f);
    store->SetString("Volume", "0.25");
    EXPECT_EQ(data->GetFloat("Volume", 0.5f), 0.25f);
    store->SetInt("Name", 7);
    EXPECT_EQ(data->GetString("Name"), "7");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StoredValuesTest, AValueThatIsNotTheNumberAskedForIsReportedOnceAndKept) {
    const struct {
        Platform::SettingValue stored;
        const char* why;
    } cases[] = {
        {3.5f, "a fraction"},
        {1e10f, "beyond 32 bits"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::string("abc"), "no number"},
        {std::string("1 "), "trailing space"},
        {std::string("3000000000"), "text beyond 32 bits"},
    };
    for (const auto& c : cases) {
        // A write by the game clears the key's mark as already reported, so every case starts
        // fresh even though they all share "Lv".
        data->SetInt("Lv", 0); // the game wrote the key last, then another build left this value
        log.Clear();
        std::visit(
            [&](const auto& value) {
                // The branch is chosen by type at compile time, because SetString and SetFloat do
                // not take each other's values. The table holds just strings and floats.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    store->SetString("Lv", value);
                else
                    store->SetFloat("Lv", value);
            },
            c.stored);
        data->SetInt("Other", 1); // an unrelated write clears nothing
        EXPECT_EQ(data->GetInt("Lv", 4), 4) << c.why;
        EXPECT_EQ(data->GetInt("Lv", 4), 4) << c.why;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.why << ": the key is named once, not on every read";
        EXPECT_TRUE(Reported("\"Lv\"")) << c.why;
        ASSERT_NE(store->Find("Lv"), nullptr);
        // Compares the kind held and not the value, since the NaN case would be unequal to itself.
        EXPECT_EQ(store->Find("Lv")->index(), c.stored.index()) << c.why << ": the stored value stays";
        data->SetInt("Lv", 2);
        EXPECT_EQ(data->GetInt("Lv", 4), 2) << "the game's own write replaces it";
        // The read of the 2 reported nothing, and this write by the game opens the key for one new
        // report.
        data->SetString("Lv", "x");
        log.Clear();
        (void)data->GetInt("Lv", 4);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "after a write, a new bad value is reported again";
    }
    // The integer is replaced at once by a text of another kind, so the read must judge the text
    // and not the earlier 5.
    store->SetInt("Money", 5);
    store->SetString("Money", "{}");
    EXPECT_EQ(data->GetDouble("Money", 2500), 2500.0);
    EXPECT_TRUE(Reported("Money"));
}

// Rows as another build or a hand edit may leave them in the file: the type column disagrees
// with the value, or names no type this build knows.
TEST(StoredRowsTest, RowsWhoseValueDisagreesWithTheirTypeKeepTheirValue) {
    TempDir dir;
    const std::string path = dir.File(Platform::SqliteSettingsStore::kFileName);
    {
        // Creates the file and its settings table. The inner scope closes the store before the raw
        // connection opens the same file.
        Platform::SqliteSettingsStore create(path);
        create.SetInt("Seed", 1);
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // Each row is key, type number and value. Type 0 marks an integer row, here also given a text,
    // a fraction form and a number too wide for it; 9 is a type this build does not know.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO settings VALUES ('GuideID新手引导', 0, '1');"
                           "INSERT INTO settings VALUES ('Money', 0, 123456);"
                           "INSERT INTO settings VALUES ('Diamond', 1, 1e300);"
                           "INSERT INTO settings VALUES ('BuildingLv前厅', 0, 3.0);"
                           "INSERT INTO settings VALUES ('BuildingLv休息处', 0, 8589934592);"
                           "INSERT INTO settings VALUES ('StaffLv前厅', 9, 4);"
                           "INSERT INTO settings VALUES ('Gone', 0, NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the game opens the file, so the two connections do not meet.
    sqlite3_close(raw);

    // Set up before the store opens, so warnings raised while the rows are loaded are caught too.
    LogCapture log;
    Platform::Game game;
    game.SetService<Platform::ISettingsStore>(std::make_shared<Platform::SqliteSettingsStore>(path));
    GameDataManager* data = GameDataManager::Instance();
    EXPECT_TRUE(data->GetBool("GuideID新手引导")) << "an integer row holding the text '1'";
    EXPECT_EQ(data->GetDouble("Money", 2500), 123456.0);
    EXPECT_EQ(data->GetInt("BuildingLv前厅"), 3);
    EXPECT_EQ(data->GetInt("StaffLv前厅"), 4) << "a row of unknown type, read by its value";
    // 8589934592 is 2 to the power 33, whose low 32 bits are all zero. Cutting it down would give
    // 0, which the default of -1 tells apart.
    EXPECT_EQ(data->GetInt("BuildingLv休息处", -1), -1) << "beyond 32 bits, not cut down to size";
    EXPECT_EQ(data->GetFloat("Diamond", 1.0f), 1.0f) << "beyond a float's range";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BuildingLv休息处"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Diamond"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown type"));
    // A row whose value is NULL counts as no key at all.
    EXPECT_FALSE(data->HasKey("Gone"));
}

} // namespace
