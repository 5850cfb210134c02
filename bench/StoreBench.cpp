// Cost of the stored settings as the game uses them: every formula re-reads the store, every
// change writes through to the SQLite file at once.
#include "platform/store/SqliteSettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Quillon::Platform::SqliteSettingsStore;

// Wipes and recreates one directory named after the process id, so each call hands out a path with
// no database in it. A store from an earlier call must already be closed, as its file is deleted
// here.
std::string FreshPath() {
    const fs::path dir = fs::temp_directory_path() / ("quillon-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return (dir / "settings.db").string();
}

void BM_StoreReadFromMirror(benchmark::State& state) {
    SqliteSettingsStore store(FreshPath());
    for (int i = 0; i < 500; ++i)
        store.SetInt("BuildingItemLv" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state) {
        // The modulo keeps every lookup on one of the 500 seeded keys, so no read misses. Building
        // the key string is part of the measured time.
        benchmark::DoNotOptimize(store.GetInt("BuildingItemLv" + std::to_string(i % 500)));
        ++i;
    }
}
BENCHMARK(BM_StoreReadFromMirror);

void BM_StoreWriteThrough(benchmark::State& state) {
    SqliteSettingsStore store(FreshPath());
    int i = 0;
    // The counter gives each write a new value, so none repeats the text already stored.
    for (auto _ : state)
        store.SetString("Money", std::to_string(i++));
}
BENCHMARK(BM_StoreWriteThrough);

void BM_StoreOpenWithRows(benchmark::State& state) {
    const std::string path = FreshPath();
    {
        // The inner scope closes the seeding store before the timed loop opens the same file.
        SqliteSettingsStore store(path);
        for (int i = 0; i < state.range(0); ++i)
            store.SetInt("Key" + std::to_string(i), i);
    }
    for (auto _ : state) {
        // Each iteration times the open, one read and the close, since the store is destroyed at
        // the end of the body.
        SqliteSettingsStore store(path);
        benchmark::DoNotOptimize(store.GetInt("Key0"));
    }
}
BENCHMARK(BM_StoreOpenWithRows)->Arg(100)->Arg(1000);

} // namespace
