// The game's typed layer over the stored settings: defaults of a fresh store, the bool and
// double encodings, the mend for unreadable texts, and the absent-key delete error.
#include "data/GameDataManager.h"
#include "TempDir.h"
#include "data/Serialization.h"
#include "data/UserData.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace Quillon;
using Platform::LogCapture;
using Platform::LogLevel;
using Quillon::Testing::TempDir;

namespace {

// Runs the typed settings layer against a real SQLite file and checks what comes back for missing,
// valid and unreadable values. Tests write through the manager and read through it again, or look
// at the store beneath it to see what was really kept. Restart closes the game and reopens the
// same file, which separates values that reached the disk from values that merely sat in memory.
// The last test leaves the store out altogether.
bool SameBits(double a, double b) {
    // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Members are destroyed in reverse order, so the game and its store go before the log capture and
// the directory that holds the file. data is a plain pointer that must not be used once its game
// is gone.
struct GameDataTest : ::testing::Test {
    TempDir dir;
    std::string path = dir.File(Platform::SqliteSettingsStore::kFileName);
    LogCapture log;
    std::unique_ptr<Platform::Game> game;
    GameDataManager* data = nullptr;

    void SetUp() override { Start(); }

    void Start() {
        // The new Game is built before the assignment frees an old one, so Restart empties the
        // pointer first and two games never overlap.
        game = std::make_unique<Platform::Game>();
        game->SetService<Platform::ISettingsStore>(std::make_shared<Platform::SqliteSettingsStore>(path));
        data = GameDataManager::Instance();
        // A fatal assertion leaves just the function it stands in. When it fails during SetUp,
        // gtest skips the test body.
        ASSERT_NE(data, nullptr);
    }
    // Closes the world and its store, then starts a new one on the same file: a game restart.
    void Restart() {
        data = nullptr;
        game.reset();
        Start();
    }
    Platform::ISettingsStore& Store() { return *game->FindService<Platform::ISettingsStore>(); }
};

TEST_F(GameDataTest, FreshStoreAnswersTheGamesDefaultsAndWritesNothing) {
    // Read once, so that the default passed in and the value expected are the same bits even if
    // the clock moves.
    const double now = game->clock().NowOle();
    EXPECT_EQ(data->GetDouble(UserData::Money, 2500), 2500.0);
    EXPECT_EQ(data->GetDouble(UserData::Diamond, 1), 1.0);
    EXPECT_EQ(data->GetInt(UserData::ResearcherNum, 1), 1);
    EXPECT_EQ(data->GetInt(std::string(UserData::BuildingLv) + "前厅"), 0);
    EXPECT_EQ(data->GetInt(UserData::MapLv), 0);
    EXPECT_TRUE(SameBits(data->GetDouble(UserData::LastTime, now), now))
        << "a date default reads back exactly";
    EXPECT_FALSE(data->GetBool(std::string(UserData::GuideID) + "新手引导"));
    EXPECT_TRUE(data->GetBool(UserData::Vibrate, true));
    EXPECT_EQ(data->GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(data->GetString("Name", "none"), "none");
    EXPECT_EQ(data->GetObject<Serialization<int>>(UserData::StudyData).ToList(), std::vector<int>{});
    for (const char* key : {UserData::Money, UserData::LastTime, UserData::Vibrate, UserData::StudyData})
        EXPECT_FALSE(data->HasKey(key)) << key << ": reading never writes";
    // A missing key is an ordinary case and must not be logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameDataTest, BoolIsTrueExactlyWhenTheStoredIntegerIsOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // 2 and -1 would count as true in plain C++, but here they read as false. The default matters
    // just when the key is absent, which is why each value is read with both defaults.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        data->SetInt("Flag", c.stored);
        EXPECT_EQ(data->GetBool("Flag", false), c.expected) << c.stored;
        EXPECT_EQ(data->GetBool("Flag", true), c.expected) << c.stored << ": the default plays no part";
    }
    data->SetBool("Flag", true);
    // Asking the store with -1 as default keeps a missing key from passing as the 0 expected
    // further down.
    EXPECT_EQ(Store().GetInt("Flag", -1), 1);
    data->SetBool("Flag", false);
    EXPECT_EQ(Store().GetInt("Flag", -1), 0);
}

struct DoubleCase {
    double value;
    const char* text;
};

// Each text is the shortest one that reads back to the same double: 0.1 stays "0.1" instead of
// growing to 17 digits, and the OLE date needs 16 digits where its literal has 17. Whole numbers
// carry no ".0".
const DoubleCase kDoubles[] = {
    {0.1, "0.1"},
    {2500.5, "2500.5"},
    {2500.0, "2500"},
    {1e300, "1e+300"},
    {-0.0, "-0"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    {2.2250738585072009e-308, "2.225073858507201e-308"}, // largest subnormal
    {DBL_MAX, "1.7976931348623157e+308"},
    {1.0 / 3.0, "0.3333333333333333"},
    {46379.500011574074, "46379.50001157408"}, // an OLE date with seconds
    {9007199254740993.0, "9007199254740992"},  // rounds at assignment; the text is exact
    {-123456.789, "-123456.789"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
};

TEST_F(GameDataTest, DoublesReadBackExactlyFromShortestText) {
    for (const DoubleCase& c : kDoubles) {
        data->SetDouble(UserData::Money, c.value);
        EXPECT_EQ(data->GetString(UserData::Money), c.text);
        // The default 7 is not in the table, so a failed read cannot look like a success.
        EXPECT_TRUE(SameBits(data->GetDouble(UserData::Money, 7), c.value)) << c.text;
        // The key must be gone before the next read, or the stored value would answer in place of
        // the default.
        data->DeleteKey(UserData::Money);
        EXPECT_TRUE(SameBits(data->GetDouble(UserData::Money, c.value), c.value))
            << c.text << " as a default";
    }
    data->SetDouble(UserData::Money, std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal even to itself, so it is tested by kind and not by value.
    EXPECT_TRUE(std::isnan(data->GetDouble(UserData::Money, 7)));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Gives D0, D1 and so on, so that the whole table can sit in the store at once across the restart.
std::string NumberedKey(std::size_t i) {
    std::string key = "D";
    key += std::to_string(i);
    return key;
}

TEST_F(GameDataTest, DoublesSurviveARestart) {
    for (std::size_t i = 0; i < std::size(kDoubles); ++i)
        data->SetDouble(NumberedKey(i), kDoubles[i].value);
    Restart();
    for (std::size_t i = 0; i < std::size(kDoubles); ++i)
        EXPECT_TRUE(SameBits(data->GetDouble(NumberedKey(i)), kDoubles[i].value)) << kDoubles[i].text;
}

// A locale with a decimal comma must change neither the text written nor how it is read.
TEST_F(GameDataTest, DoubleTextIsTheSameInACommaLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* chosen = nullptr;
    // Locale names differ between systems. setlocale answers null for one that is not installed
    // and leaves the current locale as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            chosen = name;
            break;
        }
    char probe[16];
    // Proves that the chosen locale really prints a comma; otherwise the test would pass without
    // testing anything.
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    if (!chosen || std::string(probe) != "0,5") {
        // The locale belongs to the whole process and GTEST_SKIP returns at once, so it is
        // restored first.
        std::setlocale(LC_NUMERIC, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Everything that depends on the locale is gathered into variables here, and the checks wait
    // until the old locale is back.
    data->SetDouble(UserData::Money, 2500.5);
    const std::string text = data->GetString(UserData::Money);
    const double back = data->GetDouble(UserData::Money);
    data->SetString(UserData::Diamond, "0.25"); // written by a run in another locale
    const double diamonds = data->GetDouble(UserData::Diamond);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "2500.5") << "in " << chosen;
    EXPECT_EQ(back, 2500.5);
    EXPECT_EQ(diamonds, 0.25);
}

TEST_F(GameDataTest, UnreadableDoubleAnswersTheDefaultAndLogs) {
    // Several of these would get through a lenient parser such as strtod, which skips leading
    // spaces, accepts "+1" and hex, and stops quietly at the second point of "2500.5.5". An empty
    // text is an error here, unlike for GetObject.
    for (const char* text : {"abc", "0,5", "", " 1", "1 ", "+1", "0x10", "1e999", "2500.5.5"}) {
        log.Clear();
        data->SetString(UserData::Money, text);
        EXPECT_EQ(data->GetDouble(UserData::Money, 2500), 2500.0) << '"' << text << '"';
        EXPECT_TRUE(log.Contains(LogLevel::Error, "无法解析数据:Money")) << '"' << text << '"';
    }
}

TEST_F(GameDataTest, UnreadableObjectAnswersTheDefaultAndLogs) {
    // The 9 tells the caller's default apart from an empty list.
    const Serialization<int> fallback(std::vector<int>{9});
    // The first text is broken JSON; the others parse but have the wrong shape at the top, in Data
    // or in an element.
    for (const char* text : {"{not json", "[1,2]", "{\"Data\":\"x\"}", "{\"Data\":[\"a\"]}", "null"}) {
        log.Clear();
        data->SetString(UserData::StudyData, text);
        EXPECT_EQ(data->GetObject(UserData::StudyData, fallback).ToList(), std::vector<int>{9}) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "无法解析数据:StudyData")) << text;
    }
    log.Clear();
    data->SetString(UserData::StudyData, "");
    EXPECT_EQ(data->GetObject(UserData::StudyData, fallback).ToList(), std::vector<int>{9});
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "an empty text is simply no value";
}

TEST_F(GameDataTest, ObjectsRoundTripThroughTheStore) {
    Serialization<std::string, int>::Map levels;
    levels["休息处"] = 3;
    levels["前厅"] = 1;
    levels["bath"] = 2;
    data->SetObject("Levels", Serialization<std::string, int>(levels));
    data->SetObject("List", Serialization<double>(std::vector<double>{0.1, 2500.5}));
    Restart();
    using Levels = Serialization<std::string, int>;
    EXPECT_EQ(data->GetObject<Levels>("Levels").ToDictionary(), levels);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(data->GetObject<Serialization<double>>("List").ToList(), (std::vector<double>{0.1, 2500.5}));
}

TEST_F(GameDataTest, DeleteKeyOfAnAbsentKeyLogsAndChangesNothing) {
    data->SetInt("Kept", 1);
    data->DeleteKey("Missing");
    // Fatal, because the next lines index the first record.
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Records()[0].message, "不存在数据:Missing,删除失败");
    EXPECT_EQ(data->GetInt("Kept"), 1);
    EXPECT_FALSE(data->HasKey("Missing"));

    data->DeleteKey("Kept");
    EXPECT_FALSE(data->HasKey("Kept"));
    EXPECT_EQ(log.Records().size(), 1u) << "deleting a present key logs nothing";
}

TEST_F(GameDataTest, WritesGoStraightToTheStoreAndReadsAreNeverCached) {
    data->SetInt("Level", 2);
    EXPECT_EQ(Store().GetInt("Level"), 2);
    // Changed behind the manager's back: a cached 2 would show up in the next read.
    Store().SetInt("Level", 3);
    EXPECT_EQ(data->GetInt("Level"), 3);
    data->SetString("Name", "Rex");
    data->SetFloat("Speed", 1.25f);
    data->DeleteAll();
    EXPECT_FALSE(Store().HasKey("Level"));
    EXPECT_FALSE(Store().HasKey("Name"));
    data->SetInt("Level", 4);
    Restart();
    EXPECT_EQ(data->GetInt("Level"), 4);
    // Checked after the restart, so the deletion has to have reached the file.
    EXPECT_FALSE(data->HasKey("Speed"));
}

// Uses no fixture, since the fixture registers a store. Writes are dropped and reads answer their
// defaults.
TEST(GameDataWithoutStore, BehavesAsAnEmptyStoreAndReportsOnce) {
    LogCapture log;
    Platform::Game game;
    GameDataManager* data = GameDataManager::Instance();
    data->SetInt("Level", 5);
    data->SetDouble(UserData::Money, 10);
    data->SetObject("List", Serialization<int>(std::vector<int>{1}));
    EXPECT_EQ(data->GetInt("Level", 1), 1);
    EXPECT_EQ(data->GetDouble(UserData::Money, 2500), 2500.0);
    EXPECT_TRUE(data->GetBool(UserData::Vibrate, true));
    EXPECT_EQ(data->GetObject<Serialization<int>>("List").ToList(), std::vector<int>{});
    EXPECT_FALSE(data->HasKey("Level"));
    data->DeleteAll();
    // Nine calls above need the store, yet the missing service may be reported once, not once per
    // call.
    int reports = 0;
    for (const auto& record : log.Records())
        if (record.message.find("no stored-settings service") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

} // namespace
