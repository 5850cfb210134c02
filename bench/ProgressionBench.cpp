// The managers' per-frame cost: the research completion check over the running list (every
// running item re-reads its start date and staff bonus from the store each frame), and whole
// minutes of a finished-tutorial game (revenue, last-seen, double income, research checks).
#include "TestGame.h"
#include "ads/AdsManager.h"
#include "progression/StudyManager.h"

#include <benchmark/benchmark.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

void BM_ResearchCheckPerFrame(benchmark::State& state) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.store().SetInt("ResearcherNum", 100);
    game.OpenAndPlay();
    game.data().SetMoney(1e12);
    int started = 0;
    for (StudyItemData& item : game.data().GetAllStudyItemData()) {
        if (started >= state.range(0)) break;
        item.BuildTime = 1000000; // never due while measured
        if (GameEntry::Study()->DoStudy(&item)) ++started;
    }
    for (auto _ : state)
        GameEntry::Study()->Update();
    state.counters["running"] = started;
}
BENCHMARK(BM_ResearchCheckPerFrame)->Arg(1)->Arg(8)->Arg(48);

void BM_OneMinuteOfPlay(benchmark::State& state) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    GameEntry::Ads()->AddDoubleIncomeByAd();
    for (auto _ : state)
        game.Run(60);
    state.counters["frames/s"] =
        benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneMinuteOfPlay)->Unit(benchmark::kMillisecond);

} // namespace
