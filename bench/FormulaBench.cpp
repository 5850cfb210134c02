// Cost of the economy formulas over the shipped tables: every property re-reads the store and
// re-scans the tables, and the revenue tick and the panels evaluate them a few times a second.
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "data/UserData.h"
#include "platform/store/MemorySettingsStore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Quillon;

struct World {
    World() {
        WorldOptions options;
        options.paths.contentDir = QUILLON_CONTENT_DIR;
        options.store = std::make_shared<Platform::MemorySettingsStore>();
        world = std::make_unique<GameWorld>(std::move(options));
        world->Start();
        data = GameEntry::Data();
        // A mid-game centre: every building built, a few items bought.
        for (BuildingData& b : data->GetAllBuildingData())
            b.SetLevel(3);
        for (BuildingItemData& item : data->GetAllBuildingItemData())
            GameEntry::GameData()->SetInt(UserData::BuildingItemLv + item.ID, 2);
    }
    std::unique_ptr<GameWorld> world;
    DataManager* data = nullptr;
};

void BM_AllBuildIncomeSpeed(benchmark::State& state) {
    World w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.data->AllBuildIncomeSpeed());
}
BENCHMARK(BM_AllBuildIncomeSpeed);

// The formula sweep: the income speed of every building record.
void BM_ProperyIncomeSpeedSweep(benchmark::State& state) {
    World w;
    for (auto _ : state)
        for (const BuildingData& b : w.data->GetAllBuildingData())
            benchmark::DoNotOptimize(b.ProperyIncomeSpeed());
}
BENCHMARK(BM_ProperyIncomeSpeedSweep);

// Typed writes and reads through the game's layer over the store (doubles as shortest text).
void BM_GameDataTypedWriteRead(benchmark::State& state) {
    World w;
    GameDataManager* store = GameEntry::GameData();
    double money = 1.0;
    for (auto _ : state) {
        store->SetDouble(UserData::Money, money);
        store->SetInt("BuildingLv前厅", 3);
        benchmark::DoNotOptimize(store->GetDouble(UserData::Money, 0.0));
        benchmark::DoNotOptimize(store->GetInt("BuildingLv前厅", 0));
        money += 0.25;
    }
}
BENCHMARK(BM_GameDataTypedWriteRead);

void BM_BuildingPriceAndDuration(benchmark::State& state) {
    World w;
    BuildingData* hall = w.data->GetBuildingData(BuildingID::前厅);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hall->CurPrice());
        benchmark::DoNotOptimize(hall->Duration());
        benchmark::DoNotOptimize(hall->IsReady2LevelUp());
    }
}
BENCHMARK(BM_BuildingPriceAndDuration);

void BM_StartUpWithTables(benchmark::State& state) {
    for (auto _ : state)
        World w;
}
BENCHMARK(BM_StartUpWithTables)->Unit(benchmark::kMillisecond);

} // namespace
