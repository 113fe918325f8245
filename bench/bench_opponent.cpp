// One full day of the opposing lawyer (morning plan and its four turns) on the largest case the format
// allows: 255 persons, 256 places, 256 keywords. Measured on the first day and after two days of work,
// for each of the six lawyers; and a late day (3) on which everything is known and half the argument written,
// so every topic is open at once (day argument 0).
#include "careerstart.h"
#include "game.h"
#include "headlessstage.h"
#include "largestcase.h"
#include "opponent.h"

#include <benchmark/benchmark.h>

using namespace qv;

namespace {

void opponentDay(Game& g, int day)
{
    CareerState& s = g.career;
    s.currentDay = quint8(day);
    const bool court = day >= g.loadedCase.trialStartDay && day % 6 != 0;
    for (int t = 1; t <= 4; ++t)
        s.opponentSchedule[t] = quint8(court && (t == 2 || t == 3) ? 1 : 0);
    PlanOpponentDay(g);
    for (int t = 1; t <= 4; ++t) {
        if (s.opponentSchedule[t] == 1)
            continue;
        s.currentTurn = quint8(t);
        s.opponentPlace = s.opponentSchedule[t];
        s.opponentMinutes = 120;
        RunOpponentTurn(g);
    }
}

void BM_OpponentDay(benchmark::State& state)
{
    static const CaseFile largest = bench::largestCase();
    const int opponent = int(state.range(0));
    const int day = int(state.range(1));
    HeadlessStage stage;
    Game prepared;
    prepared.stage = &stage;
    prepared.waitSpeed = 0;
    prepared.rnd.seed(7);
    prepared.loadedCase = largest;
    startCase(prepared, false);
    prepared.career.opponentIndex = quint8(opponent);
    for (int d = 1; d < day; ++d)
        opponentDay(prepared, d);
    if (day == 0) {
        CareerState& s = prepared.career;
        for (auto* flags : {&s.opponentKnownKeywords, &s.opponentKnownPlaces, &s.opponentKnownPersons})
            for (qint16& f : flags->items())
                f = -1;
        s.opponentArgumentProgress = 1.5;
        s.aiPoliceReportRead = -1;
    }
    Game g;
    g.stage = &stage;
    g.loadedCase = largest;
    long draws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.career = prepared.career;
        g.rnd = prepared.rnd;
        state.ResumeTiming();
        opponentDay(g, day == 0 ? 3 : day);
        draws += long(g.rnd.draws() - prepared.rnd.draws());
        benchmark::DoNotOptimize(g.career.opponentMinutes);
    }
    state.counters["draws"] = double(draws) / double(state.iterations());
    state.counters["level"] = opponentLevel(g);
}
BENCHMARK(BM_OpponentDay)->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 3, 0}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
