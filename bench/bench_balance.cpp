// The balance report of a case (the villa unless a .qvx is given): 3 bots x 2 sides x 6 lawyers x N games,
// on every core and then on one thread in the same process, with wall and CPU time, games per second per
// thread and the speed-up. The two reports must be equal; the run fails otherwise.
//   bench_balance [CASE.qvx] [--games N] [--threads N] [--single-only|--multi-only]
#include "balance.h"
#include "casefile.h"

#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

using namespace qv;

namespace {

struct Run {
    BalanceReport report;
    double wall = 0, cpu = 0;
};

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

Run timed(const CaseFile& c, const QString& name, BalanceOptions o)
{
    Run r;
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    r.report = runBalance(c, name, o);
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.cpu = cpuSeconds() - cpu0;
    return r;
}

void print(const char* what, const Run& r, int threads, long long games)
{
    std::printf("%-16s %2d thread(s): wall %7.2f s, CPU %7.2f s, %8.0f games/s, %8.0f games/s per thread\n", what, threads, r.wall,
                r.cpu, double(games) / r.wall, double(games) / r.wall / threads);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString path = QStringLiteral(QV_BENCH_VILLA);
    BalanceOptions o;
    int threads = int(std::thread::hardware_concurrency());
    bool single = true, multi = true;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--games") && i + 1 < args.size())
            o.games = args[++i].toInt();
        else if (args[i] == QLatin1String("--threads") && i + 1 < args.size())
            threads = args[++i].toInt();
        else if (args[i] == QLatin1String("--single-only"))
            multi = false;
        else if (args[i] == QLatin1String("--multi-only"))
            single = false;
        else
            path = args[i];
    }
    CaseFile c;
    QString error;
    if (!loadCaseFile(path, c, &error)) {
        std::fprintf(stderr, "bench_balance: cannot read %s: %s\n", qPrintable(path), qPrintable(error));
        return 2;
    }
    const QString name = QFileInfo(path).fileName();
    const long long games = 36LL * o.games;
    std::printf("%s: %lld games (%d a cell), %u cores\n", qPrintable(name), games, o.games, std::thread::hardware_concurrency());
    Run many, one;
    if (multi) {
        o.threads = threads;
        many = timed(c, name, o);
        print("every core", many, threads, games);
    }
    if (single) {
        o.threads = 1;
        one = timed(c, name, o);
        print("single thread", one, 1, games);
    }
    if (multi && single) {
        std::printf("speed-up %.2f on %d threads (%.2f a thread)\n", one.wall / many.wall, threads, one.wall / many.wall / threads);
        if (balanceJson(many.report) != balanceJson(one.report)) {
            std::fprintf(stderr, "bench_balance: the reports differ\n");
            return 1;
        }
    }
    return 0;
}
