// Whole-game runs of the visitors: dogs arrive at the spawn point, register, use the rooms and
// the park, leave and go back to their pool.
#include "TestGame.h"
#include "core/PoolManager.h"
#include "data/BuildingData.h"
#include "harness/WorldReport.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavSystem.h"
#include "visitors/Doggy.h"
#include "visitors/DoggyManager.h"
#include "visitors/VisitorTasks.h"
#include "world/BuildingBase.h"
#include "world/EquipmentBase.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

void BuildEverything(TestGame& game, int level) {
    for (const char* id : {"前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥", "游泳",
                           "隧道", "飞盘", "金库"})
        game.store().SetInt(std::string("BuildingLv") + id, level);
}

TEST(VisitTest, TheShippedTreeLoadsAndTheWalkAreasMakeTwoGraphs) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    RegisterVisitorTasks();
    auto tree = Platform::TreeLibrary::Of(game.game()).Load("AI_Doggy");
    ASSERT_TRUE(tree) << tree.error;
    Platform::NavSystem& nav = Platform::NavSystem::Of(game.game());
    EXPECT_TRUE(nav.Graph(0));
    EXPECT_TRUE(nav.Graph(1));
}

TEST(VisitTest, DogsArriveEveryTwoSecondsAfterTheLoadingScreen) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    DoggyManager* doggies = GameEntry::Doggy();
    EXPECT_EQ(doggies->SpawnedCount(), 0u);
    game.Run(2.05);
    EXPECT_EQ(doggies->SpawnedCount(), 1u);
    game.Run(4.0);
    EXPECT_EQ(doggies->SpawnedCount(), 3u);
}

// The one desk of the first minutes registers a dog about as often as dogs arrive: the shipped
// front hall serves in no more than the stream's two seconds, and a minute of the stream leaves
// few dogs turned away at the door (a six-second desk turned two of every three away).
TEST(VisitTest, TheFirstDeskKeepsUpWithTheStream) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    BuildingBase* hall = GameEntry::Map()->GetBuilding(BuildingID::前厅);
    ASSERT_EQ(hall->UnlockEquipsNum(), 1);
    EXPECT_LE(hall->Data->Duration(), DoggyManager::kSpawnPeriod);
    game.Run(60.0);
    DoggyManager* doggies = GameEntry::Doggy();
    const auto& angry = doggies->AngryByBuilding();
    const auto atDoor = angry.count("前厅") ? angry.at("前厅") : 0u;
    EXPECT_GE(doggies->SpawnedCount(), 29u);
    EXPECT_LE(atDoor * 5, doggies->SpawnedCount()) << atDoor << " of " << doggies->SpawnedCount();
}

TEST(VisitTest, ADogRegistersVisitsAndReturnsToThePool) {
    TestGame game;
    game.SeedFinishedTutorial();
    BuildEverything(game, 1);
    game.OpenAndPlay();
    Platform::LogCapture log;
    DoggyManager* doggies = GameEntry::Doggy();
    game.Run(2.05);
    ASSERT_EQ(doggies->SpawnedCount(), 1u);
    // No second dog: the test follows one visit.
    Doggy* dog = game.game().scene().FindObjectOfType<Doggy>();
    ASSERT_TRUE(dog);
    ASSERT_TRUE(dog->_behavior);
    ASSERT_TRUE(dog->_behavior->HasBehavior()) << "tree not set";
    auto loopTimes = dog->_behavior->GetVariable<Platform::SharedInt>("LoopTimes");
    ASSERT_TRUE(loopTimes);
    int bestLoop = 0;
    for (int i = 0; i < 600 && dog->gameObject()->activeSelf(); ++i) {
        game.Run(0.5);
        bestLoop = std::max(bestLoop, loopTimes->Value);
    }
    EXPECT_GE(bestLoop, 3) << "registered and used at least one station";
    EXPECT_GE(doggies->ExitedCount(), 1u);
    for (const auto& r : log.Records())
        if (r.level == Platform::LogLevel::Error) ADD_FAILURE() << r.message;
}

} // namespace

namespace {

// What a dog is doing: the tasks it runs, its visit counter, where it is.
std::string Signature(Doggy* dog) {
    std::string s = std::to_string(dog->_behavior->GetVariable<Platform::SharedInt>("LoopTimes")->Value);
    for (Platform::Task* task : dog->_behavior->Tasks())
        if (task->IsRunning() && !task->IsParent()) s += "/" + task->Path();
    const glm::vec3 p = dog->transform().position();
    s += "@" + std::to_string(static_cast<int>(p.x * 10)) + "," + std::to_string(static_cast<int>(p.z * 10));
    return s;
}

TEST(VisitTest, WithEverythingBuiltNoDogGetsStuckAndThePoolIsReused) {
    TestGame game;
    game.SeedFinishedTutorial();
    BuildEverything(game, 3);
    game.OpenAndPlay();
    Platform::LogCapture log;
    std::map<Doggy*, std::pair<std::string, double>> lastChange; // signature and when it last changed
    const double window = 120.0;
    double now = 0.0;
    std::set<std::string> tasksSeen;
    std::set<std::string> buildingsServed;
    while (now < 3600.0) {
        game.Run(1.0);
        now += 1.0;
        for (Doggy* dog : game.game().scene().FindObjectsOfType<Doggy>()) {
            const std::string sig = Signature(dog);
            auto& [seen, since] = lastChange[dog];
            if (sig != seen) {
                seen = sig;
                since = now;
            }
            EXPECT_LT(now - since, window) << "a dog has done nothing for " << window << " s: " << sig;
            if (now - since >= window) return;
            for (Platform::Task* task : dog->_behavior->Tasks())
                if (task->IsRunning()) tasksSeen.insert(task->TypeName());
            if (dog->TargetBuilding && dog->_isDoing + dog->IsReach() > 0)
                buildingsServed.insert(std::string(EnumName(dog->TargetBuilding->ID)));
        }
        for (auto it = lastChange.begin(); it != lastChange.end();)
            it = it->first->gameObject()->activeSelf() ? std::next(it) : lastChange.erase(it);
    }
    DoggyManager* doggies = GameEntry::Doggy();
    EXPECT_GT(doggies->ExitedCount(), 1000u);
    Pool* pool = GameEntry::Pool()->FindPool("Doggy");
    ASSERT_TRUE(pool);
    EXPECT_LT(pool->CreatedCount(), 80u) << "dogs are reused, not made anew";
    for (const char* task : {"DoQueueAction", "DoSpecialEquipmentAction", "DoInSideQueueAction",
                             "DoEquipmentAction", "Go2Equipment", "PlayAnim", "ExitMap"})
        EXPECT_TRUE(tasksSeen.count(task)) << task;
    // The pole weaving is claimed through its own line (DoInSideQueueAction, seen above) and the
    // park stations after it are only reached past it.
    for (const char* id : {"休息处", "喂食区", "体检处", "跨栏", "A型障碍", "独木桥", "游泳", "隧道", "飞盘"})
        EXPECT_TRUE(buildingsServed.count(id)) << "no dog was served at " << id;
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
}

} // namespace

namespace {

// Every station of the park earns, so every station is used: the park's extra stations (hurdles
// #2 and #3, bridge #2, pool #2) served no dog while station 1 served them all. And no station
// stays claimed for good (the bridge's was never freed).
TEST(VisitTest, DogsUseEveryUnlockedStationOfTheParkAndFreeEachOne) {
    TestGame game;
    game.SeedFinishedTutorial();
    BuildEverything(game, 3);
    const std::vector<std::string> park = {"跨栏", "A型障碍", "独木桥", "游泳", "隧道"};
    for (const std::string& id : park)
        for (int n = 2; n <= 5; ++n)
            game.store().SetInt(id + std::to_string(n), 1);
    game.OpenAndPlay();
    std::map<EquipmentBase*, double> claimedSince; // a station's current claim began then
    std::map<EquipmentBase*, double> longestClaim;
    std::set<EquipmentBase*> used;
    const double dt = 1.0 / 30.0;
    for (double now = 0; now < 600.0; now += dt) {
        game.Run(dt, dt);
        for (const std::string& id : park)
            for (EquipmentBase* station : GameEntry::Map()->GetBuilding(id)->Equipments) {
                if (!station->IsUsing) {
                    claimedSince.erase(station);
                    continue;
                }
                used.insert(station);
                const double since = claimedSince.emplace(station, now).first->second;
                longestClaim[station] = std::max(longestClaim[station], now - since);
            }
    }
    for (const std::string& id : park) {
        BuildingBase* building = GameEntry::Map()->GetBuilding(id);
        if (id != "A型障碍" && id != "隧道") {
            EXPECT_GT(building->UnlockEquipsNum(), 1) << id;
        }
        for (EquipmentBase* station : building->Equipments) {
            if (!station->IsUnlock) continue;
            EXPECT_TRUE(used.count(station)) << id << " station " << station->Index << " was never used";
            EXPECT_LT(longestClaim[station], 60.0)
                << id << " station " << station->Index << " is held for good";
        }
    }
}

} // namespace
