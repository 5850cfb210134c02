// Frame cost of a centre with many live dogs (10, 100, 1000) and how fast a mid-game centre
// simulates headless. Dogs are taken from the pool at once and run their whole visits; the
// figure is the wall time of one 1/60 s frame of the whole world.
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "visitors/DoggyManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace Quillon;

std::unique_ptr<GameWorld> MidGameCentre(int level) {
    Platform::Log::SetConsoleLevel(Platform::LogLevel::Error);
    WorldOptions options;
    options.paths.contentDir = QUILLON_CONTENT_DIR;
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    store->SetInt("GuideID新手引导", 1);
    for (const char* id : {"前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥", "游泳",
                           "隧道", "飞盘", "金库"})
        store->SetInt(std::string("BuildingLv") + id, level);
    options.store = store;
    auto world = std::make_unique<GameWorld>(std::move(options));
    world->Start();
    world->game().RunFor(3.1);
    return world;
}

void BM_FrameWithLiveDogs(benchmark::State& state) {
    auto world = MidGameCentre(3);
    DoggyManager* doggies = GameEntry::Doggy();
    const auto target = static_cast<size_t>(state.range(0));
    // The spawn stream is stopped, so that every timed frame has exactly the target's dogs and
    // none is taken from the pool inside one; dogs that leave are replaced between timed frames.
    world->game().routines().StopAll(doggies);
    auto topUp = [&] {
        while (doggies->AliveCount() < target)
            doggies->CreateOneDoggy();
    };
    topUp();
    world->game().RunFor(5.0);
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
        world->game().Frame(1.0 / 60.0);
    }
    state.counters["dogs"] = static_cast<double>(doggies->AliveCount());
}
BENCHMARK(BM_FrameWithLiveDogs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SimulatedSecondsPerWallSecond(benchmark::State& state) {
    auto world = MidGameCentre(3);
    world->game().RunFor(120.0); // let the stream of dogs fill the centre
    double simulated = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world->game().RunFor(10.0);
        simulated += 10.0;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["dogs"] = static_cast<double>(GameEntry::Doggy()->AliveCount());
}
BENCHMARK(BM_SimulatedSecondsPerWallSecond)->Unit(benchmark::kMillisecond);

} // namespace
