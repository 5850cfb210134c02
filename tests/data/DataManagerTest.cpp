// Loading the tables and configuration objects, lookups by ID, and what broken files do.
#include "DataWorld.h"
#include "TempDir.h"
#include "data/ConfigManager.h"
#include "data/DataIDs.h"
#include "data/DogCollection.h"
#include "data/GameDataManager.h"
#include "data/Progress.h"
#include "data/Statistics.h"
#include "data/TableReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Quillon;
using Platform::LogCapture;
using Platform::LogLevel;
using Quillon::Testing::DataWorld;

namespace {

// Looking up by enum member or by name gives the same pointer into the list, so a change made
// through one is seen through the other.
TEST(DataManagerTest, LookupsReturnTheFirstMatchingSharedRecord) {
    DataWorld w;
    DataManager& data = w.data();
    BuildingData* byMember = data.GetBuildingData(BuildingID::前厅);
    ASSERT_NE(byMember, nullptr);
    EXPECT_EQ(byMember, data.GetBuildingData("前厅"));
    EXPECT_EQ(byMember->Index, 1) << "the earlier of two rows with one ID";
    EXPECT_EQ(data.GetAllBuildingData().size(), 4u) << "rows keep the file's order and count";
    // GetID leads from an outside name to the table's ID, and an unknown name gives nullopt
    // instead of an empty text.
    EXPECT_EQ(data.GetID("com.quillon.diamond1"), std::optional<std::string>("钻石1"));
    EXPECT_EQ(data.GetID("com.other"), std::nullopt);
}

// Lookups go through an index made at the first one; rows added or removed later (tests and
// tools change the lists) are found, or not, exactly as a walk of the list would.
TEST(DataManagerTest, LookupsFollowRowsAddedOrRemovedAfterTheFirstLookup) {
    DataWorld w;
    DataManager& data = w.data();
    std::vector<BuildingData>& rows = data.GetAllBuildingData();
    BuildingData* first = data.GetBuildingData("前厅");
    ASSERT_NE(first, nullptr);
    const auto firstAt = first - rows.data(); // the list may move as it grows
    // A copy of an existing row, so that the new one differs in nothing but its ID.
    BuildingData added = rows.back();
    added.ID = "新楼";
    rows.push_back(added);
    // Taken after the list has grown, so the answer must point into its present memory and not to
    // where the rows lay at the first lookup.
    EXPECT_EQ(data.GetBuildingData("新楼"), &rows.back());
    // Removes the row that answered so far. The second row with the same ID, hidden until now, has
    // to take over, and the rows behind the gap move down by one.
    rows.erase(rows.begin() + firstAt);
    BuildingData* second = data.GetBuildingData("前厅");
    ASSERT_NE(second, nullptr) << "the other row with that ID";
    EXPECT_NE(second->Index, 1);
    EXPECT_EQ(data.GetBuildingData("新楼"), &rows.back()) << "found at its new place";
    // Now the added row goes as well, and an index entry left over from before must not answer for
    // it.
    rows.pop_back();
    EXPECT_EQ(data.GetBuildingData("新楼"), nullptr);
}

// The buildings' figures are cached against the store's stamp. Tallies (statistics, the
// collection's counts), which no figure reads, are stored without moving it; every other write
// moves it, also one made to the store directly.
TEST(DataManagerTest, TalliesAreStoredWithoutMovingTheFiguresStamp) {
    DataWorld w;
    GameDataManager& store = w.store();
    const Progress::StoreStamp start = Progress::Stamp();
    Statistics::CountService("前厅");
    DogCollection::AddServed("Husky");
    Statistics::AddMoneyEarned(12.5);
    // The stamp has to stay while the three values checked next really are stored; a tally that
    // was simply dropped would fail there.
    EXPECT_EQ(Progress::Stamp(), start);
    EXPECT_EQ(store.GetInt(std::string(Statistics::kServedPrefix) + "前厅", 0), 1);
    EXPECT_EQ(DogCollection::Served("Husky"), 1);
    EXPECT_EQ(store.GetDouble(Statistics::kMoneyEarned, 0.0), 12.5);

    // The writes take different routes: through the manager, straight to the store behind it, and
    // straight to the key of a tally. The last one shows that the exemption belongs to the tally
    // functions and not to the key they write.
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { store.SetInt("BuildingLv前厅", 2); },
             [&] { store.Store()->SetInt("BuildingItemLv前厅1", 3); },
             [&] { store.Store()->SetInt(std::string(Statistics::kServedPrefix) + "前厅", 9); }}) {
        // Read anew for each write, so every one of them has to move the stamp by itself.
        const Progress::StoreStamp before = Progress::Stamp();
        write();
        EXPECT_NE(Progress::Stamp(), before);
    }
}

// An empty ID is treated like an unknown one: a null result and a warning that names the table's
// type and the ID, here with nothing between the colour tags.
TEST(DataManagerTest, AnUnknownOrEmptyIDWarnsAndAnswersNothing) {
    DataWorld w;
    // Created after the world, so the messages from loading stay out of it.
    LogCapture log;
    EXPECT_EQ(w.data().GetStaffData("没有"), nullptr);
    EXPECT_EQ(w.data().GetBuildingData(""), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "找不到ID为<color=red>没有</color>的StaffData数据"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "找不到ID为<color=red></color>的BuildingData数据"));
}

TEST(DataManagerTest, MissingFilesGiveEmptyTablesAndNamedErrors) {
    Quillon::Testing::TempDir empty;
    // Has to exist before the world, because the errors are logged while the world loads its
    // files.
    LogCapture log;
    DataWorld w(empty.File(""));
    EXPECT_TRUE(w.data().GetAllBuildingData().empty());
    EXPECT_TRUE(w.data().GetAllTaskData().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "表格Building读取失败"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "配置文件TestConfig加载失败:"));
    EXPECT_EQ(GameEntry::Config()->GetConfig<TestConfig>(), nullptr);
    EXPECT_EQ(w.data().Money(), 2500.0) << "the wallet still answers";
}

TEST(DataManagerTest, ConfigurationObjectsLoadByTypeName) {
    DataWorld w;
    // The type alone selects the object; no file name is passed. The result is null if its file
    // did not load, so it is checked before use.
    const TestConfig* test = GameEntry::Config()->GetConfig<TestConfig>();
    ASSERT_NE(test, nullptr);
    EXPECT_FALSE(test->ShowTestButton);
    EXPECT_TRUE(test->AdOpen);
    EXPECT_FALSE(test->ShowFPS) << "absent fields keep their defaults";
    EXPECT_NE(GameEntry::Config()->GetConfig<GameConfig>(), nullptr);
}

// Each fault costs as little as possible. A text that is no JSON array gives no rows, an entry
// that is not an object loses only itself, and a bad field loses only its value while the row
// stays.
TEST(TableReaderTest, BrokenTextsAndFieldsAreReportedWithoutLosingTheRest) {
    struct Case {
        const char* text;
        size_t rows;
        const char* error; // a fragment of the expected error, or nullptr for none
    };
    // Rows and list entries are counted from 0 in the messages, so the stray 1 in the third case
    // is row 0 and the text x in the fifth is Price[1]. The last case shows that an unknown field
    // and a null pass without an error.
    const Case cases[] = {
        {"{\"ID\": \"前厅单价1\"}", 0, "不是JSON数组"},
        {"[{\"ID\": ", 0, "不是有效的JSON"},
        {"[1, {\"ID\": \"前厅单价1\"}]", 1, "第0行不是对象"},
        {"[{\"ID\": \"前厅单价1\", \"Value\": \"ten\"}]", 1, "field Value"},
        {"[{\"ID\": \"前厅单价1\", \"Price\": [1, \"x\", 3]}]", 1, "Price[1]"},
        {"[{\"ID\": \"前厅单价1\", \"Unknown\": 5, \"Value\": null}]", 1, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto rows = ReadTable<BuildingItemData>("BuildingItem.json", c.text);
        EXPECT_EQ(rows.size(), c.rows) << c.text;
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.text;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "BuildingItem")) << "the file is named: " << c.text;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.text;
        }
    }
    LogCapture log;
    const auto rows =
        ReadTable<BuildingItemData>("BuildingItem.json", "[{\"ID\": \"a\", \"Price\": [1, \"x\", 3]}]");
    ASSERT_EQ(rows.size(), 1u);
    // The text x becomes 0 and 3 stays at index 2; leaving the entry out would move every later
    // one forward.
    EXPECT_EQ(rows[0].Price, (std::vector<int32_t>{1, 0, 3})) << "a bad entry keeps its place in the list";
}

// The numbers are fixed per enum, each with its own ten-thousands range. The cases pick members
// from several places, so that one added or removed in between shows up as a shift.
TEST(IdentifierTest, MembersHaveTheirFixedValues) {
    struct Case {
        int value, expected;
    };
    const Case cases[] = {
        {static_cast<int>(BuildingID::前厅), 10001},
        {static_cast<int>(BuildingID::金库), 10012},
        {static_cast<int>(BuildingItemID::前厅前台2), 20012},
        {static_cast<int>(BuildingItemID::前厅队列3), 20013},
        {static_cast<int>(BuildingItemID::休息处单价1), 20016},
        {static_cast<int>(BuildingItemID::绕桩单价1), 20061},
        {static_cast<int>(BuildingItemID::飞盘效率5), 20130},
        {static_cast<int>(StaffID::金库员工), 50012},
        {static_cast<int>(StudyItemID::A型障碍Rank3), 60021},
        {static_cast<int>(StudyItemID::跨栏Rank3), 60025},
        {static_cast<int>(StudyItemID::金库1), 60045},
        {static_cast<int>(StudyItemID::金库4), 60048},
        {static_cast<int>(StudyUIID::金库), 70012},
        {static_cast<int>(TaskID::task_229), 80229},
        {static_cast<int>(SpecialBuildingID::更衣室), 40002},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected);
    EXPECT_EQ(EnumName(BuildingItemID::前厅前台2), "前厅前台2");
    EXPECT_EQ(EnumFromName<StudyItemID>("跨栏消耗"), StudyItemID::跨栏消耗);
    // Each count is one more than the highest offset in the cases: 80229 goes with 230 members,
    // 20130 with 131 and 60048 with 49, which fits numbering from the round base without gaps.
    EXPECT_EQ(EnumCount<TaskID>(), 230);
    EXPECT_EQ(EnumCount<BuildingItemID>(), 131);
    EXPECT_EQ(EnumCount<StudyItemID>(), 49);
}

} // namespace
