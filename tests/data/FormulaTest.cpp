// The economy formulas over small fixture tables: the worked examples of the design, the
// single-precision steps and truncations, level-up operations and prerequisites.
#include "DataWorld.h"
#include "core/EventManager.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Platform::LogCapture;
using Platform::LogLevel;
using Quillon::Testing::DataWorld;

namespace {

// Sets levels, staff and research on the records of a small test world and checks the figures
// worked out from them. Each test gets its own world, so a level set in one does not reach
// another. Inputs go in through setters, level-up calls or the store, and the results read back
// often combine several records: revenue draws on items and research, duration on items and staff.
struct FormulaTest : ::testing::Test {
    DataWorld w;
    // w must stay declared above these references: members are initialised in declaration order,
    // and each initialiser calls into w.
    BuildingData& hall = w.Building(BuildingID::前厅);
    BuildingData& rest = w.Building(BuildingID::休息处);
    BuildingData& vault = w.Building(BuildingID::金库);
    // The lookup result is dereferenced directly, so an ID passed to these helpers has to exist in
    // the fixture tables.
    BuildingItemData& Item(const char* id) { return *w.data().GetBuildingItemData(std::string_view(id)); }
    StaffData& Staff(const char* id) { return *w.data().GetStaffData(std::string_view(id)); }
    StudyItemData& Study(const char* id) { return *w.data().GetStudyItemData(std::string_view(id)); }
};

TEST_F(FormulaTest, LevelOneWithoutBonusesEarnsTheBaseFigures) {
    hall.SetLevel(1); // base 12 s and 30 money per service
    EXPECT_FLOAT_EQ(hall.TotalRevenueBuff(), 1.0f);
    EXPECT_FLOAT_EQ(hall.TotalWorkSpeedBuff(), 1.0f);
    EXPECT_EQ(hall.Duration(), 12);
    // 60 s / 12 s gives 5 services a minute, and 5 x 30 money gives the 150 checked below.
    EXPECT_DOUBLE_EQ(hall.PropertyTime(), 5.0);
    EXPECT_EQ(hall.Revenue(), 30);
    EXPECT_DOUBLE_EQ(hall.ProperyIncomeSpeed(), 150.0);
}

TEST_F(FormulaTest, ItemsLevelsAndResearchAddUpInTheRevenueFactor) {
    hall.SetLevel(3);
    Item("前厅单价1").SetLevel(2);
    Item("前厅单价2").SetLevel(1);
    hall.SetRevenueBuffByStudy(20);
    EXPECT_EQ(hall.GetItemBuff(1), 30);
    EXPECT_EQ(hall.RevenueBuffByBuildingItem(), 230);
    // The percentages are added up before they scale the base: 1 + (230 + 20) / 100 = 3.5, and 30
    // x 3.5 = 105.
    EXPECT_FLOAT_EQ(hall.TotalRevenueBuff(), 3.5f);
    EXPECT_EQ(hall.Revenue(), 105);
}

TEST_F(FormulaTest, WorkSpeedFactorIsComputedInSinglePrecisionAndTruncated) {
    rest.SetLevel(1);                // base 10 s
    Item("休息处效率1").SetLevel(1); // 10 %
    Staff("休息处员工").SetLevel(1); // 20 % at level 1
    EXPECT_EQ(rest.WorkSpeedBuffByStaff(), 20);
    // The two cuts multiply: 0.9 x 0.8 = 0.72, where adding them would give 0.70. EXPECT_FLOAT_EQ
    // tolerates a few units in the last place, so the next check pins the side: the literal 0.72f
    // lies just above 0.72, the single-precision product just below.
    EXPECT_FLOAT_EQ(rest.TotalWorkSpeedBuff(), 0.72f);
    EXPECT_LT(rest.TotalWorkSpeedBuff(), 0.72) << "0.9f x 0.8f lies just below 0.72";
    // 10 s x 0.72 = 7.2, which is cut to 7.
    EXPECT_EQ(rest.Duration(), 7);
    EXPECT_FLOAT_EQ(rest.DurationAnim(), 0.3f);
}

TEST_F(FormulaTest, BuildTimesAndPricesIndexByLevel) {
    hall.SetLevel(7);
    EXPECT_EQ(hall.CurBuildTime(), 50) << "past level 4 a building keeps its last construction time";
    vault.SetLevel(7);
    EXPECT_EQ(vault.CurBuildTime(), 70) << "the vault has a time per level";
    hall.SetLevel(2);
    EXPECT_EQ(hall.CurPrice(), 300);
    hall.SetLevel(5);
    EXPECT_EQ(hall.CurPrice(), 500) << "at the maximum level the last price is shown";
    EXPECT_TRUE(hall.IsMaxLevel());
}

TEST_F(FormulaTest, QueuePlacesComeFromQueueItemsAndAreCapped) {
    EXPECT_EQ(hall.QueueNum(), 2) << "no queue item among the unlocked levels";
    hall.SetLevel(1);
    w.store().SetInt(std::string(UserData::QueueNum) + "前厅", 5);
    // 5 + 2 = 7 is held to the cap of 5; the 1 stored next gives 1 + 2 = 3.
    EXPECT_EQ(hall.QueueNum(), 5) << "stored places plus two, at most five";
    w.store().SetInt(std::string(UserData::QueueNum) + "前厅", 1);
    EXPECT_EQ(hall.QueueNum(), 3);
    EXPECT_EQ(rest.QueueNum(), 3) << "buildings without queue items always have three";
}

TEST_F(FormulaTest, ItemLevelUpAddsQueueAndDeskPlaces) {
    hall.SetLevel(2);
    int refreshed = 0;
    // Registered after SetLevel, so the count covers just the two level-ups below.
    GameEntry::Event()->Register(EventID::RefreshBuildingUI,
                                 {this, 0, [&](int, const EventParams&) { ++refreshed; }});
    Item("前厅前台2").DoLevelUp();
    Item("前厅队列1").DoLevelUp();
    EXPECT_EQ(w.store().GetInt(std::string(UserData::PassNum) + "前厅"), 1);
    EXPECT_EQ(w.store().GetInt(std::string(UserData::QueueNum) + "前厅"), 1);
    EXPECT_EQ(hall.GetItemBuff(6), 1);
    EXPECT_EQ(refreshed, 1) << "only the desk item refreshes the building";
    EXPECT_EQ(Item("前厅队列1").Level(), 1);
}

TEST_F(FormulaTest, AGatingItemBlocksTheNextLevelUntilItIsFull) {
    hall.SetLevel(1);
    EXPECT_FALSE(hall.IsReady2LevelUp());
    // One level fills this item, which is enough to open the building's next level.
    Item("前厅队列1").SetLevel(1);
    EXPECT_TRUE(hall.IsReady2LevelUp());
}

TEST_F(FormulaTest, StaffAtTheTopLevelLogsAndAnswersAsDesigned) {
    StaffData& staff = Staff("前厅员工");
    staff.SetLevel(5);
    LogCapture log;
    EXPECT_EQ(staff.NextRevenueBuff(), 7) << "the current entry, not 0";
    EXPECT_EQ(staff.NextWorkSpeedBuff(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "员工已满级:前厅员工"));
    EXPECT_EQ(staff.CurPrice(), 500);
    hall.SetLevel(1);
    // The 7 seen above is the entry of level 5 and is part of this sum; the levels below it bring
    // the other 20.
    EXPECT_EQ(hall.RevenueBuffByStaff(), 27) << "revenue entries are summed up to the staff level";
    EXPECT_EQ(hall.BuildTimeByStaff(), 50);
    EXPECT_EQ(vault.BuildTimeByStaff(), 0);
}

TEST_F(FormulaTest, ResearchTimeIsCutByTheFirstBuildingsStaff) {
    Staff("休息处员工").SetLevel(1); // 50 % shorter
    StudyItemData& study = Study("休息处Rank3");
    study.SetBuildDate(w.SecondsAgo(100));
    // The shortened length is 300 s. With 100 s gone 200 are left, and a running research shows
    // one second more, hence 201.
    EXPECT_EQ(study.RemainingTime(), 201);
}

TEST_F(FormulaTest, CompletingResearchTwiceGrantsItsBonusOnce) {
    Study("前厅收益增加").DoStudy();
    Study("前厅收益增加").DoStudy();
    Study("前厅消耗").DoStudy();
    // Granting on both calls would give 40. The price bonus below is kept apart from the revenue
    // bonus.
    EXPECT_EQ(hall.RevenueBuffByStudy(), 20);
    EXPECT_EQ(hall.PriceBuffByStudy(), 10);
    EXPECT_TRUE(Study("前厅收益增加").IsStudied());
    EXPECT_FALSE(Study("前厅收益增加").InBuilding());
}

TEST_F(FormulaTest, PrerequisitesOfEveryKind) {
    struct Case {
        DependyData condition;
        bool achieved;
    };
    hall.SetLevel(2);
    // Each condition is a kind, an ID and a required number. The 99 in the first two rows would
    // fail any level check, so they pass just because the kind or the ID is looked at first. The
    // hall at level 2 meets a required 2 and misses 3.
    const Case cases[] = {
        {{0, "休息处Rank3", 99}, true},                      // no condition whatever the rest says
        {{3, "null", 99}, true},                             // "null" is no condition either
        {{1, "休息处Rank3", 0}, false},                      // research not done
        {{2, "前厅", 0}, true},                              // built
        {{2, "休息处", 0}, false},                           // not built
        {{3, "前厅", 2}, true},                              // level reached
        {{3, "前厅", 3}, false},        {{4, "", 1}, false}, // map level 0
        {{7, "前厅", 0}, false},                             // unknown kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.condition.IsAchieved(), c.achieved) << c.condition.Type << " " << c.condition.ID;
    // Has to follow the loop, whose third case expects this same research to be undone.
    Study("休息处Rank3").DoStudy();
    EXPECT_TRUE(Study("前厅收益增加").BoolEnoughDependy());
    // A null pointer means that no condition is left open.
    EXPECT_EQ(Dependy{}.FirstNotAchieved(), nullptr) << "an empty list is always enough";
}

TEST_F(FormulaTest, TasksCountBuildingAndItemLevels) {
    TaskData& building = *w.data().GetTaskData(TaskID::task_1);
    TaskData& item = *w.data().GetTaskData(TaskID::task_2);
    hall.SetLevel(1);
    EXPECT_EQ(building.CurCount(), 1);
    // The task asks for level 2, so a count of 1 falls short. Readiness follows the level, while
    // OnTaskComplete records the completion.
    EXPECT_FALSE(building.IsReady2Complete());
    hall.SetLevel(2);
    EXPECT_TRUE(building.IsReady2Complete());
    Item("前厅单价1").SetLevel(1);
    EXPECT_TRUE(item.IsReady2Complete());
    building.OnTaskComplete();
    EXPECT_TRUE(building.IsCompleted());
}

} // namespace
