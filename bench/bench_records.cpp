// Reading and writing the largest case and the largest save: load against a plain read of the same bytes,
// decode throughput, encode and atomic save, and the memory a decoded case holds.
#include "largestcase.h"
#include "recordlayout.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>

using namespace qv;

namespace {

// The QTemporaryDir member removes the directory with the object. As a function static, that
// happens at program exit.
struct Files {
    QTemporaryDir dir;
    QString casePath;
    QByteArray caseBytes;
    Files()
    {
        casePath = dir.filePath(QStringLiteral("largest.qvx"));
        QString error;
        // Every benchmark here reads this file, so failing to write it ends the program.
        if (!saveCaseFile(casePath, bench::largestCase(), &error))
            qFatal("%s", qPrintable(error));
        QFile f(casePath);
        f.open(QIODevice::ReadOnly);
        caseBytes = f.readAll();
    }
};

// Built on the first call, so each benchmark that calls it before its loop keeps the save out of
// its timing.
Files& files()
{
    static Files f;
    return f;
}

// This is the floor for BM_LoadCase, which reads the same bytes and also decodes them.
void BM_ReadCaseBytesOnly(benchmark::State& state)
{
    Files& f = files();
    for (auto _ : state) {
        QFile file(f.casePath);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    // Reporting file bytes per iteration makes the throughput comparable with the load and decode
    // benchmarks.
    state.SetBytesProcessed(state.iterations() * f.caseBytes.size());
}
BENCHMARK(BM_ReadCaseBytesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times `fill` reading into a fresh case each round; freeing the previous case is not part of the time.
template <class Fill>
void intoFreshCase(benchmark::State& state, Fill fill)
{
    const Files& f = files(); // made before the clock starts
    // The optional lets the previous case be destroyed and a new one built while the clock is
    // paused.
    std::optional<CaseFile> c;
    for (auto _ : state) {
        state.PauseTiming();
        c.reset();
        c.emplace();
        state.ResumeTiming();
        if (!fill(*c))
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(&*c);
    }
    state.SetBytesProcessed(state.iterations() * f.caseBytes.size());
}

void BM_LoadCase(benchmark::State& state)
{
    // Includes disk reading; BM_DecodeCase decodes the same bytes from memory, so the difference
    // is the I/O cost.
    intoFreshCase(state, [](CaseFile& c) { return loadCaseFile(files().casePath, c); });
    state.counters["fileMB"] = double(files().caseBytes.size()) / 1e6;
}
BENCHMARK(BM_LoadCase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeCase(benchmark::State& state)
{
    intoFreshCase(state, [](CaseFile& c) { return decodeRecord(files().caseBytes, c); });
}
BENCHMARK(BM_DecodeCase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodedCaseMemory(benchmark::State& state)
{
    Files& f = files();
    for (auto _ : state) {
        // Trimming first returns free heap to the system, and the change in uordblks is taken as
        // the heap the decoded case holds. For example, 30 MB held for a 10 MB file gives a ratio
        // of 3.0.
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        auto* c = new CaseFile;
        decodeRecord(f.caseBytes, *c);
        const size_t after = mallinfo2().uordblks;
        state.counters["heldMB"] = double(after - before) / 1e6;
        state.counters["fileMB"] = double(f.caseBytes.size()) / 1e6;
        state.counters["ratio"] = double(after - before) / double(f.caseBytes.size());
        delete c;
    }
}
BENCHMARK(BM_DecodedCaseMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EncodeCase(benchmark::State& state)
{
    const CaseFile c = bench::largestCase();
    QByteArray out;
    for (auto _ : state) {
        // The output buffer is reused each round, and the byte count uses its size after the last
        // encode.
        encodeRecord(c, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * out.size());
}
BENCHMARK(BM_EncodeCase)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveCaseAtomically(benchmark::State& state)
{
    const CaseFile c = bench::largestCase();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("save.qvx"));
    // Each round overwrites the same path.
    for (auto _ : state)
        if (!saveCaseFile(path, c))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveCaseAtomically)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveLargestCareer(benchmark::State& state)
{
    const CareerState s = bench::largestCareer();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quick Save.sav"));
    for (auto _ : state)
        if (!saveCareer(path, s))
            state.SkipWithError("save failed");
    // Size of the file left by the last save.
    state.counters["fileMB"] = double(QFile(path).size()) / 1e6;
}
BENCHMARK(BM_SaveLargestCareer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
