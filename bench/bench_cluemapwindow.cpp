// The clue map window drawing the largest case the format allows: the graph, Graphviz's layout and SVG,
// and the window reading the SVG and finding its nodes, as the author waits for it after an edit.
#include "cluemapwindow.h"
#include "largestcase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_ClueMapWindowLargestCase(benchmark::State& state)
{
    static const qv::CaseFile c = qv::bench::largestCase();
    qv::editor::ClueMapWindow window;
    for (auto _ : state) {
        window.showCase(c);
        if (window.picClueMap->nodeIds().size() < 700)
            state.SkipWithError("nodes missing");
    }
}
BENCHMARK(BM_ClueMapWindowLargestCase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
