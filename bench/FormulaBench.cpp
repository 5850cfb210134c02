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
        for (BuildingData& b : data->GetAllBuildingData()) b.SetLevel(3);
        for (BuildingItemData& item : data->GetAllBuildingItemData())
            GameEntry::GameData()->SetInt(UserData::BuildingItemLv + item.ID, 2);
    }
    std::unique_ptr<GameWorld> world;
    DataManager* data = nullptr;
};

void BM_AllBuildIncomeSpeed(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(w.data->AllBuildIncomeSpeed());
}
BENCHMARK(BM_AllBuildIncomeSpeed);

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
    for (auto _ : state) World w;
}
BENCHMARK(BM_StartUpWithTables)->Unit(benchmark::kMillisecond);

} // namespace
