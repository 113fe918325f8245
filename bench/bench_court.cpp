// Whole headless cases on a mid-size generated case (8 persons, 6 places, 40 keywords, trial on day 5):
// a fresh career, the investigation with the bot player, then the trial with the diligent court bot to the
// verdict. Games per second on one core, for each of the six lawyers.
#include "casegen.h"
#include "game.h"
#include "headlessstage.h"
#include "simulation.h"
#include "trialrun.h"

#include <benchmark/benchmark.h>

using namespace qv;

namespace {

void BM_CaseToVerdict(benchmark::State& state)
{
    Rnd r(2024);
    const CaseFile c = makeCase(r, CaseShape{}); // the case write_generated_case writes by default
    HeadlessStage stage;
    Game g;
    g.stage = &stage;
    SimulationOptions o;
    o.opponent = int(state.range(0));
    o.untilVerdict = true;
    o.courtBot = CourtBot::Diligent;
    std::uint64_t seed = 1;
    long wins = 0, days = 0;
    for (auto _ : state) {
        o.seed = seed++;
        simulateGame(g, c, o);
        const QJsonObject v = verdictSummary(g);
        wins += v.value(QStringLiteral("playerWon")).toBool();
        days += g.career.currentDay;
        benchmark::DoNotOptimize(g.career.currentDay);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["winRate"] = double(wins) / double(state.iterations());
    state.counters["lastDay"] = double(days) / double(state.iterations());
}
BENCHMARK(BM_CaseToVerdict)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
