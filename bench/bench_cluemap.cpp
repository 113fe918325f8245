// The clue map of the largest case the format allows, from the case to the SVG (Graphviz's layout
// included), for each side. It must stay under a second to be drawn after every edit.
#include "cluemap.h"
#include "largestcase.h"

#include <benchmark/benchmark.h>

namespace {

const qv::CaseFile& largest()
{
    static const qv::CaseFile c = qv::bench::largestCase();
    return c;
}

void BM_ClueMapLargestCase(benchmark::State& state)
{
    const int side = int(state.range(0));
    largest(); // made once, outside the timing
    for (auto _ : state) {
        const qv::editor::ClueMapDrawing d = qv::editor::drawClueMap(largest(), side);
        if (!d.error.isEmpty() || d.svg.isEmpty())
            state.SkipWithError("no drawing");
        benchmark::DoNotOptimize(d.svg.data());
        state.counters["nodes"] = d.graph.nodes;
        state.counters["arrows"] = d.graph.arrows;
        state.counters["left_out"] = d.graph.arrowsLeftOut;
    }
}
BENCHMARK(BM_ClueMapLargestCase)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The graph alone, without Graphviz: what the editor spends reading the case.
void BM_ClueMapGraphLargestCase(benchmark::State& state)
{
    largest();
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::editor::clueMapGraph(largest(), 1).dot.size());
}
BENCHMARK(BM_ClueMapGraphLargestCase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
