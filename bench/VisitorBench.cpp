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

// Keeps exactly `target` dogs alive: the spawn stream is stopped, so that no timed frame takes
// a dog from the pool; dogs that leave are replaced between frames.
struct LiveDogs {
    std::unique_ptr<GameWorld> world = MidGameCentre(3);
    DoggyManager* doggies = GameEntry::Doggy();
    size_t target;

    explicit LiveDogs(size_t count) : target(count) {
        world->game().routines().StopAll(doggies);
        TopUp();
    }
    void TopUp() {
        while (doggies->AliveCount() < target)
            doggies->CreateOneDoggy();
    }
};

void BM_FrameWithLiveDogs(benchmark::State& state) {
    LiveDogs live(static_cast<size_t>(state.range(0)));
    live.world->game().RunFor(5.0);
    for (auto _ : state) {
        state.PauseTiming();
        live.TopUp();
        state.ResumeTiming();
        live.world->game().Frame(1.0 / 60.0);
    }
    state.counters["dogs"] = static_cast<double>(live.doggies->AliveCount());
}
BENCHMARK(BM_FrameWithLiveDogs)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

// The frames that tools/perf/dog_frame_counts.sh counts: valgrind collects inside this function
// only, so the set-up, the warm-up and the dogs topped up between frames are left out.
__attribute__((noinline)) void CountedDogFrame(Quillon::GameWorld& world) {
    world.game().Frame(1.0 / 60.0);
    asm volatile("");
}

namespace {

// The same centre as BM_FrameWithLiveDogs, run the same fixed span each time (15 s of warm-up,
// then 300 counted frames) so that instruction and cache-miss counts compare between builds and
// between dog counts; its wall time is not a figure to read.
void BM_DogFramesForCounting(benchmark::State& state) {
    LiveDogs live(static_cast<size_t>(state.range(0)));
    live.world->game().RunFor(5.0);
    for (int frame = 0; frame < 600; ++frame) {
        live.TopUp();
        live.world->game().Frame(1.0 / 60.0);
    }
    for (auto _ : state)
        for (int frame = 0; frame < 300; ++frame) {
            live.TopUp();
            CountedDogFrame(*live.world);
        }
}
BENCHMARK(BM_DogFramesForCounting)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
