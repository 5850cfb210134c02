// Buildings: the three that build themselves on the first start, the single construction slot,
// constructions that survive a restart, finishing with diamonds, and what each level shows.
#include "WorldFixture.h"

#include "core/EventManager.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/StaffData.h"
#include "platform/engine/Log.h"
#include "platform/scene/ParticleSystem.h"
#include "world/BuildCountdown.h"
#include "world/ChangeByLevel.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {

// Asks for activeInHierarchy, so an object that is switched on under a hidden parent counts as not
// shown; null counts as not shown too.
bool Shown(Platform::GameObject* o) {
    return o && o->activeInHierarchy();
}

// Returns the 1-based place of the first active child in the building's model group: with the
// second child on, the result is 2. A missing group, a switched-off group and a group with no
// active child all give 0. The search includes inactive objects, so a hidden group is still found
// and then reported as 0.
int ShownModelLevel(BuildingBase& b) {
    auto* group = b.gameObject()->GetComponentInChildren<ChangeByLevel>(true);
    if (!group || !group->gameObject()->activeSelf()) return 0;
    for (int i = 0; i < group->gameObject()->childCount(); ++i)
        if (group->gameObject()->GetChild(i)->activeSelf()) return i + 1;
    return 0;
}

// Counts the stages' own switches, not their visibility in the scene, so a hidden parent does not
// change the number.
int ShownEnvStages(BuildingBase& b) {
    int n = 0;
    for (Platform::GameObject* stage : b.EnvStages())
        n += stage->activeSelf() ? 1 : 0;
    return n;
}

} // namespace

TEST(BuildingTest, TheFirstStartBuildsTheFrontHallRestAreaAndVaultForFree) {
    WorldFixture w(nullptr, false);
    for (BuildingBase* b : w.map().AllBuilding) {
        const bool starter =
            b->ID == BuildingID::前厅 || b->ID == BuildingID::休息处 || b->ID == BuildingID::金库;
        EXPECT_EQ(b->Data->Level(), starter ? 1 : 0) << EnumName(b->ID);
        EXPECT_EQ(Shown(b->LockObject()), !starter) << EnumName(b->ID);
        EXPECT_FALSE(b->Data->InBuilding());
    }
    EXPECT_EQ(w.data().Diamond(), 1.0);
    EXPECT_EQ(w.data().Money(), 2500.0);
    EXPECT_TRUE(w.map().BuildingList().empty());
    // The first desk is open and stored so; other buildings' station 1 is open by default.
    EXPECT_TRUE(w.store()->GetInt("前厅1", 0) != 0);
    EXPECT_EQ(w.Building(BuildingID::前厅).UnlockEquipsNum(), 1);
    EXPECT_EQ(w.Building(BuildingID::休息处).UnlockEquipsNum(), 1);
    // An open first station is only a default here: nothing is written to the store for it, unlike
    // the front hall's desk above.
    EXPECT_FALSE(w.store()->HasKey("休息处1"));
    EXPECT_EQ(ShownModelLevel(w.Building(BuildingID::休息处)), 1);
    // A locked building hides its stations.
    for (EquipmentBase* s : w.Building(BuildingID::喂食区).Equipments)
        EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST(BuildingTest, OneConstructionAtATime) {
    WorldFixture w;
    Platform::LogCapture log;
    BuildingBase& feeding = w.Building(BuildingID::喂食区);
    BuildingBase& checkup = w.Building(BuildingID::体检处);
    ASSERT_TRUE(feeding.DoBuild(false));
    EXPECT_TRUE(feeding.Data->InBuilding());
    EXPECT_TRUE(Shown(feeding.ObjBuilder));
    EXPECT_FALSE(Shown(feeding.LockObject()));
    EXPECT_TRUE(feeding.Countdown()->Running());
    // The refusal must leave no trace on the second building: the call returns false, its record
    // stays out of construction, and the reason goes to the log.
    EXPECT_FALSE(checkup.DoBuild(false));
    EXPECT_FALSE(checkup.Data->InBuilding());
    EXPECT_TRUE(log.Contains("Page_UnLockBuilding_QueueIsFull"));
    EXPECT_EQ(w.map().GetMinTimerWorkdingBuilding(), &feeding);

    // The construction runs on the wall clock and completes on a physics step.
    const int seconds = feeding.Data->CurBuildTime();
    // Stops one second short of the end to show that the level does not rise early. The next run
    // carries the clock to half a second past the build time, which leaves room for the physics
    // step that completes it.
    w.Run(seconds - 1.0);
    EXPECT_EQ(feeding.Data->Level(), 0);
    EXPECT_GT(feeding.Countdown()->Fill(), 0.8f);
    w.Run(1.5);
    EXPECT_EQ(feeding.Data->Level(), 1);
    EXPECT_FALSE(feeding.Data->InBuilding());
    EXPECT_FALSE(Shown(feeding.ObjBuilder));
    EXPECT_TRUE(w.map().BuildingList().empty());
    EXPECT_TRUE(feeding.Equipments[0]->gameObject()->activeSelf());
    // The building refused above is accepted now, which shows that completion freed the slot.
    EXPECT_TRUE(checkup.DoBuild(false));
}

TEST(BuildingTest, ARestartResumesTheConstructionFromItsStoredStart) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    // Declared outside the block because the first world is gone when the remaining time is worked
    // out; only the store passes from one world to the next.
    int total = 0;
    {
        WorldFixture w(store);
        BuildingBase& feeding = w.Building(BuildingID::喂食区);
        total = feeding.Data->CurBuildTime();
        ASSERT_TRUE(feeding.DoBuild(false));
        w.Run(2.0);
    }
    // Back 5 seconds later (wall clock): the construction comes back after 0.1 s, with the time
    // spent away counted.
    WorldFixture w(
        store, true,
        Platform::OleDate::AddSeconds(Platform::OleDate::FromCivil({2026, 3, 5, 12, 0, 0.0}), 7.0));
    BuildingBase& feeding = w.Building(BuildingID::喂食区);
    // The list is still empty right after the start, since the construction is restored with a
    // delay; the 0.2 s run below gets past it.
    EXPECT_TRUE(w.map().BuildingList().empty());
    w.Run(0.2);
    ASSERT_EQ(w.map().BuildingList().size(), 1u);
    EXPECT_TRUE(feeding.Countdown()->Running());
    // The 7 seconds are the 2 played in the first world and the 5 spent away. The tolerance of one
    // second covers the 0.2 s already run and rounding to whole seconds.
    EXPECT_NEAR(feeding.Countdown()->RemainingSeconds(), total - 7, 1);
    w.Run(total - 7 + 0.5);
    EXPECT_EQ(feeding.Data->Level(), 1);
    EXPECT_TRUE(w.map().BuildingList().empty());
}

TEST(BuildingTest, AConstructionOverdueAtRestartCompletesOnItsFirstCheck) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    const double start = Platform::OleDate::FromCivil({2026, 3, 5, 12, 0, 0.0});
    {
        WorldFixture w(store, true, start);
        ASSERT_TRUE(w.Building(BuildingID::体检处).DoBuild(false));
    }
    // An hour has passed on the wall clock, far more than the construction needs, so it finishes
    // within the first 0.2 s instead of starting its time again.
    WorldFixture w(store, true, Platform::OleDate::AddSeconds(start, 3600.0));
    w.Run(0.2);
    EXPECT_EQ(w.Building(BuildingID::体检处).Data->Level(), 1);
    EXPECT_TRUE(w.map().BuildingList().empty());
}

TEST(BuildingTest, ARestoredConstructionFindsTheSlotTakenAndIsRefused) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    // Two records flagged as under construction (a damaged or hand-edited store).
    store->SetInt("InBuilding喂食区", 1);
    store->SetInt("InBuilding体检处", 1);
    Platform::LogCapture log;
    WorldFixture w(store);
    w.Run(0.2);
    // Only the number is checked, not which of the two got the slot: the test does not depend on
    // the order in which buildings are restored.
    EXPECT_EQ(w.map().BuildingList().size(), 1u);
    EXPECT_TRUE(log.Contains("Page_UnLockBuilding_QueueIsFull"));
}

TEST(BuildingTest, CompleteByDiamondSpendsAndFinishesAtOnce) {
    WorldFixture w;
    w.data().SetDiamond(20);
    int refreshData = 0, refreshBuilding = 0;
    GameEntry::Event()->Register(EventID::RefreshDataUI,
                                 {nullptr, 0, [&](int, const EventParams&) { ++refreshData; }});
    GameEntry::Event()->Register(EventID::RefreshBuildingUI,
                                 {nullptr, 0, [&](int, const EventParams&) { ++refreshBuilding; }});
    BuildingBase& hall = w.Building(BuildingID::前厅);
    // The hall is already at level 1 from the first start, so this construction is an upgrade and
    // ends at level 2.
    ASSERT_TRUE(hall.DoBuild(false));
    // Finishes at the given price without any time being run: 20 diamonds less 3 leaves 17. The
    // slot, the countdown and the model must all be up to date when the call returns.
    hall.CompleteByDiamond(3);
    EXPECT_EQ(w.data().Diamond(), 17.0);
    EXPECT_EQ(hall.Data->Level(), 2);
    EXPECT_FALSE(hall.Data->InBuilding());
    EXPECT_FALSE(hall.Countdown()->Running());
    EXPECT_TRUE(w.map().BuildingList().empty());
    EXPECT_EQ(ShownModelLevel(hall), 2);
    EXPECT_GE(refreshData, 2);     // the diamond spend and the completion
    EXPECT_GE(refreshBuilding, 2); // the level-up and the completion
}

TEST(BuildingTest, EachLevelShowsItsModelAndAddsDecoration) {
    WorldFixture w;
    BuildingBase& vault = w.Building(BuildingID::金库);
    struct Case {
        int level, model, stages;
    };
    // Model and decoration part ways after level 5: level 6 shows model 6 but still 5 stages, and
    // level 12 shows model 12 with the same 5.
    for (Case c : {Case{1, 1, 1}, Case{3, 3, 3}, Case{5, 5, 5}, Case{6, 6, 5}, Case{12, 12, 5}}) {
        vault.Data->SetLevel(c.level);
        vault.RefreshModel();
        EXPECT_EQ(ShownModelLevel(vault), c.model) << c.level;
        EXPECT_EQ(ShownEnvStages(vault), c.stages) << c.level;
    }
    // Stages are never hidden again by a redraw.
    vault.Data->SetLevel(1);
    // Going back from level 12 to level 1 must leave all 5 stages on, because a redraw only adds
    // to them.
    vault.RefreshModel();
    EXPECT_EQ(ShownEnvStages(vault), 5);
}

TEST(BuildingTest, StationsShowTheModelOfTheStaffLevel) {
    WorldFixture w;
    BuildingBase& rest = w.Building(BuildingID::休息处);
    EquipmentBase* bed = rest.Equipments[0];
    // The station's children 0 to MaxFBX, both included, are its models, hence the <= in the loop.
    // Gives the index of the first active one, or -1 when none is on.
    auto shownModel = [&]() {
        for (int i = 0; i <= bed->MaxFBX; ++i)
            if (bed->gameObject()->GetChild(i)->activeSelf()) return i;
        return -1;
    };
    // The model index is the staff level less one, held between 0 and 4: levels 0 and 1 both give
    // 0, level 2 gives 1, level 5 gives 4, and level 7 stays at 4.
    for (auto [staff, model] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {5, 4}, {7, 4}}) {
        rest.StaffData->SetLevel(staff);
        // The level is set directly on the data, so the test sends the event that makes the
        // stations redraw; its argument names the building concerned.
        GameEntry::Event()->Send(EventID::RefreshStaffUI, {EventArg(std::string("休息处"))});
        EXPECT_EQ(shownModel(), model) << staff;
    }
    // Redraws never add queue places.
    BuildingBase& hall = w.Building(BuildingID::前厅);
    for (int i = 0; i < 3; ++i)
        hall.RefreshModel();
    // Three redraws in a row would show up here as more than 5 places per desk if a redraw
    // appended to the queue.
    for (EquipmentBase* desk : hall.Equipments)
        EXPECT_EQ(desk->QueueList.size(), 5u);
}

TEST(BuildingTest, PositionItemsOpenOneStationEachWithAPopIn) {
    WorldFixture w;
    BuildingBase& rest = w.Building(BuildingID::休息处);
    std::vector<BuildingItemData*> positions;
    // Bound by reference because the addresses are kept: a copy made by the loop would be gone
    // before DoLevelUp is called on it.
    for (BuildingItemData& item : w.data().GetAllBuildingItemData())
        if (item.BuildingID == "休息处" && item.Type == 3) positions.push_back(&item);
    // Five items for six stations, as the first station is open from the start.
    ASSERT_EQ(positions.size(), 5u);
    for (size_t i = 0; i < positions.size(); ++i) {
        positions[i]->DoLevelUp();
        // One station was open before the loop, so the first item makes it 2. That station sits at
        // index 1 while its store key ends in 2: the list counts from 0 and the keys from 1.
        EXPECT_EQ(rest.UnlockEquipsNum(), int(i) + 2);
        EquipmentBase* opened = rest.Equipments[i + 1];
        EXPECT_TRUE(opened->gameObject()->activeSelf());
        EXPECT_LT(opened->transform().localScale.x, 0.5f); // pops in from nothing
        EXPECT_TRUE(w.store()->GetInt("休息处" + std::to_string(i + 2), 0) != 0);
    }
    // Long enough for the last station's pop-in to reach full size; the loop above saw it while
    // still below half.
    w.Run(0.3);
    EXPECT_NEAR(rest.Equipments[5]->transform().localScale.x, 1.0f, 1e-3f);
    // Everything open: one more event changes nothing.
    GameEntry::Event()->Send(EventID::UnlockNewEquipment, {EventArg(std::string("休息处"))});
    EXPECT_EQ(rest.UnlockEquipsNum(), 6);
    // An event for another building opens that one's station, not one here.
    w.Building(BuildingID::喂食区).Data->SetLevel(1);
    // The feeding area is raised to level 1 and redrawn first, so that the event below reaches an
    // unlocked building and takes it from one open station to two.
    w.Building(BuildingID::喂食区).RefreshModel();
    GameEntry::Event()->Send(EventID::UnlockNewEquipment, {EventArg(std::string("喂食区"))});
    EXPECT_EQ(rest.UnlockEquipsNum(), 6);
    EXPECT_EQ(w.Building(BuildingID::喂食区).UnlockEquipsNum(), 2);
}

TEST(BuildingTest, OpenStationsSurviveARestart) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    {
        WorldFixture w(store);
        GameEntry::Event()->Send(EventID::UnlockNewEquipment, {EventArg(std::string("休息处"))});
        // Checked before the world closes, so a failure after the restart points at storing or
        // loading and not at the event itself.
        EXPECT_EQ(w.Building(BuildingID::休息处).UnlockEquipsNum(), 2);
    }
    WorldFixture w(store);
    EXPECT_EQ(w.Building(BuildingID::休息处).UnlockEquipsNum(), 2);
    EXPECT_TRUE(w.Building(BuildingID::休息处).Equipments[1]->gameObject()->activeSelf());
}

TEST(BuildingTest, DeskItemsRaiseThePassNumberAndOpenTheNextDesk) {
    WorldFixture w;
    BuildingBase& hall = w.Building(BuildingID::前厅);
    BuildingItemData* desk2 = w.data().GetBuildingItemData("前厅前台2");
    BuildingItemData* desk4 = w.data().GetBuildingItemData("前厅前台4");
    ASSERT_NE(desk2, nullptr);
    ASSERT_NE(desk4, nullptr);
    ASSERT_EQ(desk2->Type, 6);
    EXPECT_EQ(hall.UnlockEquipsNum(), 1);
    desk2->DoLevelUp();
    EXPECT_EQ(desk2->PassNum(), 1);
    EXPECT_EQ(hall.UnlockEquipsNum(), 2);
    EXPECT_TRUE(hall.Equipments[1]->IsUnlock);
    desk4->DoLevelUp();
    EXPECT_EQ(desk4->PassNum(), 2);
    // Desks open in list order whatever the item's number: the item for desk 4 is the second one
    // upgraded and opens the third desk.
    EXPECT_EQ(hall.UnlockEquipsNum(), 3);
}

TEST(BuildingTest, TheDevelopmentKeyBuildsAndFinishes) {
    WorldFixture w;
    BuildingBase& feeding = w.Building(BuildingID::喂食区);
    ASSERT_TRUE(feeding.DoBuild(false));
    w.input().PressKey("A");
    // One frame is enough for the key to take effect; hardly any build time has passed, so the
    // level gained comes from the key and not from the countdown.
    w.Frame();
    w.input().BeginFrame();
    EXPECT_EQ(feeding.Data->Level(), 1);
    EXPECT_TRUE(w.map().BuildingList().empty());
}

TEST(BuildingTest, AnItemUpgradeSparklesOnlyOverItsOwnBuilding) {
    WorldFixture w;
    w.Run(2.0); // the start-up bursts are over
    auto sparkle = [&](BuildingID id) {
        // The burst is taken from the first child of the building's VFX object, so the order of
        // the children matters to this test.
        return w.Building(id).VFX->gameObject()->GetChild(0)->GetComponent<Platform::ParticleSystem>();
    };
    ASSERT_NE(sparkle(BuildingID::休息处), nullptr);
    EXPECT_FALSE(sparkle(BuildingID::休息处)->isPlaying());
    GameEntry::Event()->Send(EventID::RefreshBuildingItemUI, {EventArg(std::string("休息处"))});
    EXPECT_TRUE(sparkle(BuildingID::休息处)->isPlaying());
    EXPECT_FALSE(sparkle(BuildingID::前厅)->isPlaying());
    // The event switches the system on at once, but particles are counted only after a frame has
    // run.
    w.Frame();
    EXPECT_GT(sparkle(BuildingID::休息处)->ParticleCount(), 0);
}
