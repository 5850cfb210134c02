// The world's costs over the shipped map: building the map object tree from its content, the
// centre's income sum with every building's open stations (it walks all buildings, their item
// levels and their stations), a cached way-point lookup, and one frame of the world without dogs.
#include "WorldFixture.h"

#include "data/BuildingData.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Scene.h"

#include <benchmark/benchmark.h>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {

void BM_BuildMapTree(benchmark::State& state) {
    WorldFixture w;
    const Platform::TemplateFactory* factory = Platform::Templates::Find("Map");
    for (auto _ : state) {
        Platform::GameObject* root = (*factory)(w.game().scene(), nullptr);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        w.game().scene().Destroy(root);
        w.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMapTree)->Unit(benchmark::kMillisecond);

void BM_AllBuildIncomeSpeedWithStations(benchmark::State& state) {
    WorldFixture w;
    // Every building built, every station open: the longest walk.
    for (BuildingBase* b : w.map().AllBuilding) {
        b->Data->SetLevel(3);
        b->RefreshModel();
        for (size_t i = 0; i < b->Equipments.size(); ++i)
            b->ShowNextEquipment();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(w.data().AllBuildIncomeSpeed());
}
BENCHMARK(BM_AllBuildIncomeSpeedWithStations);

void BM_FindNodeCached(benchmark::State& state) {
    WorldFixture w;
    w.points().FindNode("飞盘检测点");
    for (auto _ : state)
        benchmark::DoNotOptimize(w.points().FindNode("飞盘检测点"));
}
BENCHMARK(BM_FindNodeCached);

void BM_WorldFrameWithoutDogs(benchmark::State& state) {
    WorldFixture w;
    w.Run(1.0);
    for (auto _ : state)
        w.Frame();
}
BENCHMARK(BM_WorldFrameWithoutDogs)->Unit(benchmark::kMicrosecond);

} // namespace
