// Headless investigations of a mid-size case (8 persons, 6 places, 40 keywords, trial on day 5) from the
// case start to the trial morning: games per second on one core.
#include "casegen.h"
#include "game.h"
#include "headlessstage.h"
#include "simulation.h"

#include <benchmark/benchmark.h>

using namespace qv;

static void BM_InvestigationToTrial(benchmark::State& state)
{
    Rnd r(2024);
    CaseShape shape; // 8 persons, places 0..5, keywords 0..39, trial on day 5
    const CaseFile c = makeCase(r, shape);
    HeadlessStage stage;
    std::uint64_t seed = 1;
    long logEntries = 0;
    for (auto _ : state) {
        Game g;
        g.stage = &stage;
        SimulationOptions o;
        o.seed = seed++;
        o.skill = int(seed % 6) + 1;
        simulateGame(g, c, o);
        logEntries += g.career.logCount;
        benchmark::DoNotOptimize(g.career.currentDay);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["logEntriesPerGame"] = double(logEntries) / double(state.iterations());
}
BENCHMARK(BM_InvestigationToTrial)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
