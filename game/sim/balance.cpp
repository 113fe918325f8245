/*
 * Plays a case many times with bots and reports how balanced it is. The runs cover 36 cells: each
 * side, each of three court bots and each of six opposing lawyers. runBalance splits the
 * investigations among worker threads through Pool, and each worker fills its own Tally. The
 * Tallies are then added together in thread order into a BalanceReport. balanceJson, balanceTable
 * and balanceReading only read that report, so they can be called in any order once it exists.
 */
#include "balance.h"

#include "botplayer.h"
#include "court.h"
#include "game.h"
#include "headlessstage.h"
#include "simulation.h"

#include <QJsonArray>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

namespace {

// The order of this array sets the bot part of every cell index and the row order of the table, so
// planOf, Pool::work and balanceTable all depend on it.
constexpr CourtBot kBots[] = {CourtBot::Idle, CourtBot::Diligent, CourtBot::Oracle};
constexpr int kSides = 2, kBotCount = 3, kLawyers = 6;
// 2 sides times 3 bots times 6 lawyers gives 36 cells, laid out side-major, then bot, then lawyer.
constexpr int kCells = kSides * kBotCount * kLawyers;
// Swings are summed in millionths of an opinion point: integer sums do not depend on which thread played
// which game, so the report is the same for any number of threads.
constexpr double kSwingUnit = 1e6;

struct CellPlan {
    bool prosecution = false;
    CourtBot bot = CourtBot::Idle;
    int opponent = 1;
};

// Decodes a cell index into its side, bot and lawyer, the inverse of the index built in
// Pool::work. For example, cell 25 gives 25 / 18 = 1, so prosecution; (25 / 6) % 3 = 1, so
// Diligent; 25 % 6 + 1 = 2, so lawyer 2.
CellPlan planOf(int cell)
{
    // Lawyers are numbered 1 to 6, so the remainder 0 to 5 is shifted up by one.
    return {cell / (kBotCount * kLawyers) != 0, kBots[(cell / kLawyers) % kBotCount], cell % kLawyers + 1};
}

struct CellCount {
    long long games = 0, verdicts = 0, wins = 0;
};

struct DaySum {
    long long games = 0, innocent = 0, guilty = 0;
};

struct KeywordSum {
    long long asked = 0, swing = 0;
};

// What one worker saw; added up once all are done.
struct Tally {
    // One counter per cell, sized up front because every cell index below 36 can be hit.
    std::vector<CellCount> cells = std::vector<CellCount>(kCells);
    // Index 0 holds the defense and index 1 the prosecution. Element d holds trial day d + 1, and
    // the vectors grow to the longest trial seen.
    std::vector<DaySum> jury[kSides];
    // Indexed by keyword number and grown on demand, because the highest number asked is not known
    // beforehand.
    std::vector<KeywordSum> keywords;

    // Adds another worker's counts into this one. The shorter vectors are grown first, so neither
    // tally has to be the longer one.
    void add(const Tally& o)
    {
        for (int c = 0; c < kCells; ++c) {
            cells[size_t(c)].games += o.cells[size_t(c)].games;
            cells[size_t(c)].verdicts += o.cells[size_t(c)].verdicts;
            cells[size_t(c)].wins += o.cells[size_t(c)].wins;
        }
        for (int side = 0; side < kSides; ++side) {
            if (jury[side].size() < o.jury[side].size())
                jury[side].resize(o.jury[side].size());
            for (size_t d = 0; d < o.jury[side].size(); ++d) {
                jury[side][d].games += o.jury[side][d].games;
                jury[side][d].innocent += o.jury[side][d].innocent;
                jury[side][d].guilty += o.jury[side][d].guilty;
            }
        }
        if (keywords.size() < o.keywords.size())
            keywords.resize(o.keywords.size());
        for (size_t k = 0; k < o.keywords.size(); ++k) {
            keywords[k].asked += o.keywords[k].asked;
            keywords[k].swing += o.keywords[k].swing;
        }
    }
};

// Thrown from the polling callbacks to unwind out of a game in progress when cancellation is seen.
// It is caught only in Pool::work.
struct Cancelled {};

// `to` becomes `from` but keeps the case it holds; `from` holds none meanwhile (the case is handed over by
// moving it, never copied).
void copyKeepingCase(Game& to, const Game& from)
{
    // The case is moved aside before the assignment and moved back after it, so the Game
    // assignment never touches a case.
    CaseFile held = std::move(to.loadedCase);
    to = from;
    to.loadedCase = std::move(held);
}

// The lawyer of the given level, or 0 when none has it.
int lawyerOfLevel(const OpponentTable& table, int level)
{
    // Scans lawyers 1 to 6 in order, so the lowest number wins when two lawyers share a level.
    for (int i = 1; i <= kLawyers; ++i)
        if (table[i].level == level)
            return i;
    return 0;
}

// Investigations (a side, a lawyer and a seed) are handed out one at a time from a shared counter, so every
// worker stays busy to the end; each worker keeps its stage and Games for all the games it plays.
class Pool {
public:
    // The case is held by reference, so the caller must keep it alive until every worker is done.
    // runBalance ensures this by waiting. There are 2 * 6 * games tasks, and the lawyer of level 5
    // is looked up once here for the jury record.
    Pool(const CaseFile& c, const QString& fileName, const BalanceOptions& o, const std::atomic<bool>* cancel)
        : m_case(c), m_fileName(fileName), m_options(o), m_cancel(cancel),
          m_tasks(std::int64_t(kSides) * kLawyers * o.games), m_juryLawyer(lawyerOfLevel(makeOpponentTable(), 5))
    {
    }

    // Games in all; each task is one investigation and its three trials.
    std::int64_t total() const { return m_tasks * kBotCount; }
    // Used by runBalance to cap the thread count, so no thread starts without a task.
    std::int64_t tasks() const { return m_tasks; }
    std::int64_t done() const { return m_done.load(std::memory_order_relaxed); }
    // Relaxed loads are enough: the flag is only polled, and a late sight of it costs at most one
    // more check.
    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }

    // Runs until the tasks run out or cancellation is seen, filling `t`, which only this thread
    // touches. Exceptions other than Cancelled leave this method and are caught by runBalance's
    // worker lambda.
    void work(Tally& t)
    {
        HeadlessStage stage;
        Game g;
        g.stage = &stage;
        // Called for each exchange in court. A negative keyword number is ignored. The swing is
        // stored as a whole number of millionths: a swing of 0.25 adds 250000.
        g.ExchangeHeard = [&t](Game&, int k, bool, double swing) {
            if (k < 0)
                return;
            if (size_t(k) >= t.keywords.size())
                t.keywords.resize(size_t(k) + 1);
            ++t.keywords[size_t(k)].asked;
            t.keywords[size_t(k)].swing += std::llround(swing * kSwingUnit);
        };
        // Given to investigate and playTrial; it turns a raised cancel flag into a Cancelled
        // throw.
        const std::function<void(Game&)> poll = [this](Game&) {
            if (cancelled())
                throw Cancelled{};
        };
        // Between the bot's actions and at every wait of the court, whose days can be long on a big case.
        stage.atPause = [this] {
            if (cancelled())
                throw Cancelled{};
        };
        SimulationOptions o;
        o.caseFileName = m_fileName;
        o.skill = m_options.skill;
        o.race = m_options.race;
        o.female = m_options.female;
        // Each game runs only until the verdict.
        o.untilVerdict = true;
        // The court bots play no part before the trial: each investigation is played once and every court bot
        // goes on from a copy of it, as three separate games would have played it. The worker's one copy of the
        // case, made once, moves to the court's Game for the trials and back, so no game compares or copies it.
        Game court;
        // The case is copied from the caller once per worker, on the first task. After that it
        // moves between g and court.
        bool haveCase = false;
        for (;;) {
            if (cancelled())
                return;
            // Tasks are claimed in any order across threads. The seed and the cell each depend
            // only on the index, so the totals do not depend on which thread took which task.
            const std::int64_t i = m_next.fetch_add(1, std::memory_order_relaxed);
            if (i >= m_tasks)
                return;
            const int line = int(i / m_options.games); // side and lawyer
            o.seed = m_options.seed + std::uint64_t(i % m_options.games);
            o.prosecution = line / kLawyers != 0;
            o.opponent = line % kLawyers + 1;
            try {
                if (!haveCase) {
                    g.loadedCase = m_case;
                    haveCase = true;
                }
                // The investigation bot is seeded with the game's seed, so a given task always
                // plays the same investigation.
                BotPlayer bot(o.seed);
                investigate(g, bot, g.loadedCase, o, poll);
                // The case moves to court before the loop, so g holds none while copyKeepingCase
                // assigns g over court three times.
                court.loadedCase = std::move(g.loadedCase);
                for (int b = 0; b < kBotCount; ++b) {
                    copyKeepingCase(court, g);
                    // Each court bot gets a fresh copy of the player as it stood after the
                    // investigation, so no trial sees another's moves.
                    BotPlayer player(bot);
                    playTrial(court, player, kBots[b], poll);
                    // The same layout that planOf decodes: 18 for the prosecution, plus 6 per bot,
                    // plus the lawyer number minus one.
                    const int cell = (o.prosecution ? kBotCount * kLawyers : 0) + b * kLawyers + (o.opponent - 1);
                    count(court, t, cell, planOf(cell));
                    // Counted per trial, so done() advances three times per task and reaches
                    // total().
                    m_done.fetch_add(1, std::memory_order_relaxed);
                }
                // The case returns to g for the next investigation.
                g.loadedCase = std::move(court.loadedCase);
                // Cleared after each task and on cancellation, so no planner carries over to the
                // worker's next game.
                stage.planner = nullptr;
            } catch (const Cancelled&) {
                // The game in hand is dropped; the Games are not played again.
                stage.planner = nullptr;
                // Counts already made for earlier trials of this task stay in the tally. done()
                // then stays below total(), which is how runBalance detects a cancelled run.
                return;
            }
        }
    }

private:
    // Records one finished trial. Every trial adds to games, but only verdicts other than 0 add to
    // verdicts and wins.
    void count(const Game& g, Tally& t, int cell, const CellPlan& plan) const
    {
        CellCount& c = t.cells[size_t(cell)];
        ++c.games;
        const int verdict = g.court.verdict;
        if (verdict == 0)
            return;
        ++c.verdicts;
        // A verdict counts as a win when verdict 1 meets a nonzero playerSide, or any other
        // verdict meets playerSide 0.
        c.wins += (verdict == 1) == (g.career.playerSide != 0);
        // The jury is recorded only for the Diligent bot against the level-5 lawyer. If no lawyer
        // has level 5, m_juryLawyer is 0 and no cell matches.
        if (plan.bot != CourtBot::Diligent || plan.opponent != m_juryLawyer)
            return;
        // The tally of every trial day the game sat, as the verdict's summary gives it.
        const int days = qMin(tallyDay(g), 100);
        std::vector<DaySum>& jury = t.jury[plan.prosecution ? 1 : 0];
        // A day count of 0 or below leaves the vector alone and skips the loop. Counts above 100
        // were already capped.
        if (jury.size() < size_t(qMax(days, 0)))
            jury.resize(size_t(days));
        for (int n = 1; n <= days; ++n) {
            DaySum& d = jury[size_t(n - 1)];
            ++d.games;
            d.innocent += g.career.juryTally(1, n);
            d.guilty += g.career.juryTally(2, n);
        }
    }

    const CaseFile& m_case;
    const QString m_fileName;
    const BalanceOptions m_options;
    const std::atomic<bool>* m_cancel;
    const std::int64_t m_tasks;
    // The lawyer whose trials feed the jury record, or 0.
    const int m_juryLawyer;
    // The next task index to hand out. It may run past m_tasks while workers are stopping, which
    // is harmless because they return then.
    std::atomic<std::int64_t> m_next{0};
    std::atomic<std::int64_t> m_done{0};
};

// Turns day sums into means per trial day. Each day divides only by the games that sat that day,
// so later days can have fewer games. A day with no games keeps its default means.
QList<BalanceJuryDay> juryDays(const std::vector<DaySum>& sums)
{
    QList<BalanceJuryDay> out;
    for (size_t d = 0; d < sums.size(); ++d) {
        BalanceJuryDay day;
        day.trialDay = int(d) + 1;
        day.games = int(sums[d].games);
        if (day.games > 0) {
            day.innocent = double(sums[d].innocent) / double(day.games);
            day.guilty = double(sums[d].guilty) / double(day.games);
        }
        out << day;
    }
    return out;
}

QString sideName(bool prosecution) { return prosecution ? QStringLiteral("prosecution") : QStringLiteral("defense"); }

QString botName(CourtBot bot)
{
    switch (bot) {
    case CourtBot::Idle:
        return QStringLiteral("idle");
    case CourtBot::Diligent:
        return QStringLiteral("diligent");
    case CourtBot::Oracle:
        return QStringLiteral("oracle");
    }
    return QString();
}

// Wins over all games, not over verdicts: a game without a verdict counts as a loss. Returns 0 for
// an empty cell.
double rate(const BalanceCell& c) { return c.games > 0 ? double(c.wins) / double(c.games) : 0; }

} // namespace

// Blocks until all workers end, calling `progress` from the caller's thread. It rethrows the first
// exception any worker raised.
BalanceReport runBalance(const CaseFile& caseFile, const QString& caseFileName, const BalanceOptions& options,
                         const std::atomic<bool>* cancel, const BalanceProgress& progress)
{
    BalanceReport report;
    report.caseFileName = caseFileName;
    report.gamesPerCell = options.games;
    report.seed = options.seed;
    const OpponentTable lawyers = makeOpponentTable();
    // The 36 cells and their lawyer levels are filled before the options are checked, so even an
    // error report lists every cell.
    for (int cell = 0; cell < kCells; ++cell) {
        const CellPlan plan = planOf(cell);
        BalanceCell c;
        c.prosecution = plan.prosecution;
        c.bot = plan.bot;
        c.opponent = plan.opponent;
        c.level = lawyers[plan.opponent].level;
        report.cells << c;
    }
    if (options.games < 1 || options.skill < 1 || options.skill > 6 || options.race < 1 || options.race > 3) {
        report.error = QStringLiteral("games must be 1 or more, skill 1 to 6 and race 1 to 3");
        return report;
    }

    // The workers read the caller's case (each Game copies it once): the caller waits here, so it cannot change.
    const CaseFile& shared = caseFile;
    Pool pool(shared, caseFileName, options, cancel);
    // hardware_concurrency may return 0. The clamp then lifts the count to 1, and it also caps the
    // count at the number of tasks.
    int threads = options.threads > 0 ? options.threads : int(std::thread::hardware_concurrency());
    threads = int(std::clamp<std::int64_t>(threads, 1, pool.tasks()));
    std::vector<Tally> tallies(static_cast<size_t>(threads));
    std::mutex lock;
    std::condition_variable finished;
    int running = threads;
    std::exception_ptr failure;
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads));
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            try {
                pool.work(tallies[size_t(w)]);
            } catch (...) {
                std::lock_guard<std::mutex> hold(lock);
                if (!failure)
                    failure = std::current_exception();
            }
            // Runs after a failure too, so the loop below always sees running reach 0.
            std::lock_guard<std::mutex> hold(lock);
            --running;
            finished.notify_all();
        });
    // Progress is told on the caller's thread, a few times a second and once at the end.
    {
        std::unique_lock<std::mutex> hold(lock);
        std::int64_t told = -1;
        while (running > 0) {
            // The timed wait wakes the loop every 50 ms for progress, even when no worker has
            // finished.
            finished.wait_for(hold, std::chrono::milliseconds(50));
            const std::int64_t done = pool.done();
            // Reported only when the count has changed and workers are still running, since the
            // final figure is given once after the join.
            if (progress && done != told && running > 0) {
                told = done;
                // The lock is dropped during the callback so that workers ending meanwhile are not
                // held up.
                hold.unlock();
                progress(int(done), int(pool.total()));
                hold.lock();
            }
        }
    }
    for (std::thread& t : workers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);

    Tally all;
    // Tallies are added in thread order. The sums are integers, so the result matches for any
    // thread count.
    for (const Tally& t : tallies)
        all.add(t);
    for (int cell = 0; cell < kCells; ++cell) {
        BalanceCell& c = report.cells[cell];
        c.games = int(all.cells[size_t(cell)].games);
        c.verdicts = int(all.cells[size_t(cell)].verdicts);
        c.wins = int(all.cells[size_t(cell)].wins);
    }
    report.juryDefense = juryDays(all.jury[0]);
    report.juryProsecution = juryDays(all.jury[1]);
    // Every keyword of the case, asked or not, in number order.
    const int lastKeyword = qMax(int(all.keywords.size()) - 1, shared.keywords.ubound());
    for (int k = 0; k <= lastKeyword; ++k) {
        const CaseKeyword* kw = shared.keywords.find(k);
        const KeywordSum sum = size_t(k) < all.keywords.size() ? all.keywords[size_t(k)] : KeywordSum{};
        // Numbers that are neither in the case nor asked are skipped.
        if (!kw && sum.asked == 0)
            continue;
        BalanceKeyword out;
        out.keyword = k;
        out.name = kw ? KeywordDisplayName(kw->name) : QString();
        out.asked = int(sum.asked);
        // The millionths are turned back into points before dividing by the number of times asked.
        out.meanSwing = sum.asked > 0 ? double(sum.swing) / kSwingUnit / double(sum.asked) : 0;
        report.keywords << out;
    }
    // Set only when the flag was raised before every game was counted. A flag raised after the
    // last game leaves the report complete.
    report.cancelled = pool.cancelled() && pool.done() < pool.total();
    if (progress)
        progress(int(pool.done()), int(pool.total()));
    return report;
}

QJsonObject balanceJson(const BalanceReport& report)
{
    QJsonObject out;
    out.insert(QStringLiteral("case"), report.caseFileName);
    out.insert(QStringLiteral("games"), report.gamesPerCell);
    out.insert(QStringLiteral("seed"), qint64(report.seed));
    QJsonArray cells;
    for (const BalanceCell& c : report.cells)
        cells.append(QJsonObject{{QStringLiteral("side"), sideName(c.prosecution)},
                                 {QStringLiteral("bot"), botName(c.bot)},
                                 {QStringLiteral("opponent"), c.opponent},
                                 {QStringLiteral("level"), c.level},
                                 {QStringLiteral("games"), c.games},
                                 {QStringLiteral("verdicts"), c.verdicts},
                                 {QStringLiteral("wins"), c.wins}});
    out.insert(QStringLiteral("cells"), cells);
    // Writes one JSON object per trial day, in list order.
    auto days = [](const QList<BalanceJuryDay>& list) {
        QJsonArray a;
        for (const BalanceJuryDay& d : list)
            a.append(QJsonObject{{QStringLiteral("trialDay"), d.trialDay},
                                 {QStringLiteral("games"), d.games},
                                 {QStringLiteral("innocent"), d.innocent},
                                 {QStringLiteral("guilty"), d.guilty}});
        return a;
    };
    out.insert(QStringLiteral("jury"), QJsonObject{{QStringLiteral("defense"), days(report.juryDefense)},
                                                   {QStringLiteral("prosecution"), days(report.juryProsecution)}});
    QJsonArray keywords;
    for (const BalanceKeyword& k : report.keywords)
        keywords.append(QJsonObject{{QStringLiteral("keyword"), k.keyword},
                                    {QStringLiteral("name"), k.name},
                                    {QStringLiteral("asked"), k.asked},
                                    {QStringLiteral("meanSwing"), k.meanSwing}});
    out.insert(QStringLiteral("keywords"), keywords);
    out.insert(QStringLiteral("cancelled"), report.cancelled);
    // The error key appears only when the report has one.
    if (!report.error.isEmpty())
        out.insert(QStringLiteral("error"), report.error);
    return out;
}

// Lawyer numbers 1 to 6 in ascending level. The sort is stable, so lawyers of equal level keep
// their number order.
QList<int> balanceLawyersByLevel()
{
    const OpponentTable lawyers = makeOpponentTable();
    QList<int> order;
    for (int i = 1; i <= kLawyers; ++i)
        order << i;
    std::stable_sort(order.begin(), order.end(), [&lawyers](int a, int b) { return lawyers[a].level < lawyers[b].level; });
    return order;
}

QString balanceTable(const BalanceReport& report)
{
    QString out;
    // The games use seeds seed to seed + games - 1: seed 100 with 50 games shows 100 to 149.
    // Treating fewer than 1 game as 1 keeps the range from ending below its start.
    const QString lastSeed = QString::number(report.seed + std::uint64_t(qMax(report.gamesPerCell, 1)) - 1);
    out += QStringLiteral("Balance of %1: %2 games a cell, seeds %3 to %4\n")
               .arg(report.caseFileName.isEmpty() ? QStringLiteral("the case") : report.caseFileName)
               .arg(report.gamesPerCell)
               .arg(report.seed)
               .arg(lastSeed);
    if (!report.error.isEmpty())
        return out + report.error + QLatin1Char('\n');
    out += QStringLiteral("\nWin rate of the player's side; columns: the opposing lawyer by level (its number)\n");
    const QList<int> columns = balanceLawyersByLevel();
    const OpponentTable lawyers = makeOpponentTable();
    // A negative field width pads on the right, which left-aligns the labels.
    out += QStringLiteral("%1 %2").arg(QStringLiteral("side"), -12).arg(QStringLiteral("bot"), -9);
    for (int opponent : columns)
        out += QStringLiteral("%1").arg(QStringLiteral("level %1 (%2)").arg(lawyers[opponent].level).arg(opponent), 14);
    out += QLatin1Char('\n');
    bool partial = false, none = false;
    for (int side = 0; side < kSides; ++side)
        for (CourtBot bot : kBots) {
            out += QStringLiteral("%1 %2").arg(sideName(side != 0), -12).arg(botName(bot), -9);
            for (int opponent : columns) {
                // Stays "-" when no cell matches or the cell played no games.
                QString figure = QStringLiteral("-");
                for (const BalanceCell& c : report.cells) {
                    if (c.prosecution != (side != 0) || c.bot != bot || c.opponent != opponent || c.games == 0)
                        continue;
                    if (c.verdicts == 0) {
                        figure = QStringLiteral("no verdict");
                        none = true;
                    } else {
                        // Uses rate, so the starred cells count their no-verdict games as losses,
                        // as the footnote says.
                        figure = QStringLiteral("%1%").arg(100.0 * rate(c), 0, 'f', 1);
                        if (c.verdicts < c.games) {
                            figure += QLatin1Char('*');
                            partial = true;
                        }
                    }
                }
                out += QStringLiteral("%1").arg(figure, 14);
            }
            out += QLatin1Char('\n');
        }
    if (partial)
        out += QStringLiteral("*: some games of the cell reached no verdict (counted as not won)\n");
    if (none)
        out += QStringLiteral("no verdict: no game of the cell reached a verdict\n");

    out += QStringLiteral("\nJury of the diligent bot against the level-5 lawyer: mean jurors for innocent and guilty each trial day\n");
    out += QStringLiteral("%1 %2 %3 %4   %5 %6 %7\n")
               .arg(QStringLiteral("day"), 3)
               .arg(QStringLiteral("defense"), 9)
               .arg(QStringLiteral("innocent"), 9)
               .arg(QStringLiteral("guilty"), 7)
               .arg(QStringLiteral("prosecution"), 11)
               .arg(QStringLiteral("innocent"), 9)
               .arg(QStringLiteral("guilty"), 7);
    // The two sides may have sat different numbers of days. The shorter side is padded with
    // default days.
    const qsizetype days = qMax(report.juryDefense.size(), report.juryProsecution.size());
    if (days == 0)
        out += QStringLiteral("  (no trial day was sat)\n");
    for (qsizetype d = 0; d < days; ++d) {
        auto part = [d](const QList<BalanceJuryDay>& list, int width) {
            const BalanceJuryDay day = d < list.size() ? list[d] : BalanceJuryDay{};
            return QStringLiteral("%1 %2 %3")
                .arg(QStringLiteral("%1 games").arg(day.games), width)
                .arg(day.innocent, 9, 'f', 2)
                .arg(day.guilty, 7, 'f', 2);
        };
        out += QStringLiteral("%1 %2   %3\n").arg(d + 1, 3).arg(part(report.juryDefense, 9), part(report.juryProsecution, 11));
    }

    out += QStringLiteral("\nKeywords asked in court (every question put, by either lawyer, in all games) and the jury's mean "
                          "swing (+ towards guilty)\n");
    out += QStringLiteral("%1  %2 %3 %4\n")
               .arg(QStringLiteral("#"), 4)
               .arg(QStringLiteral("keyword"), -32)
               .arg(QStringLiteral("asked"), 9)
               .arg(QStringLiteral("mean swing"), 11);
    for (const BalanceKeyword& k : report.keywords)
        out += QStringLiteral("%1  %2 %3 %4\n")
                   .arg(k.keyword, 4)
                   .arg(k.name.left(32), -32)
                   .arg(k.asked, 9)
                   .arg(k.asked ? QStringLiteral("%1%2").arg(k.meanSwing >= 0 ? QStringLiteral("+") : QString()).arg(k.meanSwing, 0, 'f', 2)
                                : QStringLiteral("-"),
                        11);
    // The table ends with the same verdict line that balanceReading gives.
    out += QLatin1Char('\n') + balanceReading(report) + QLatin1Char('\n');
    return out;
}

// Checks the cells against fixed targets and writes one sentence saying which were met. A target
// with no played cell reads "not played".
QString balanceReading(const BalanceReport& report)
{
    if (!report.error.isEmpty())
        return report.error;
    bool oracleOk = true, diligentOk = true, idleOk = true;
    bool anyDiligent = false, anyIdle = false;
    // The diligent bot's rate against the weakest and the strongest lawyer, for each side.
    double weakest[2] = {-1, -1}, strongest[2] = {-1, -1};
    for (const BalanceCell& c : report.cells) {
        if (c.games == 0)
            continue;
        const double r = rate(c);
        if (c.bot == CourtBot::Diligent && c.level == 1)
            weakest[c.prosecution] = r;
        if (c.bot == CourtBot::Diligent && c.level == 9)
            strongest[c.prosecution] = r;
        if (c.bot == CourtBot::Oracle)
            oracleOk = oracleOk && r >= 0.70;
        if (c.bot == CourtBot::Diligent && c.level == 5) {
            anyDiligent = true;
            diligentOk = diligentOk && r >= 0.35 && r <= 0.80;
        }
        // Idle cells against lawyers of level 5 and up must each stay below one half.
        if (c.bot == CourtBot::Idle && c.level >= 5) {
            anyIdle = true;
            idleOk = idleOk && r < 0.5;
        }
    }
    auto mark = [](bool ok) { return ok ? QStringLiteral("met") : QStringLiteral("missed"); };
    bool stepsPlayed = false, stepsOk = true;
    // The level 9 lawyer must beat the diligent bot more often than the level 1 lawyer does. This
    // is checked on each side where both cells were played.
    for (int side = 0; side < 2; ++side)
        if (weakest[side] >= 0 && strongest[side] >= 0) {
            stepsPlayed = true;
            stepsOk = stepsOk && strongest[side] < weakest[side];
        }
    QString line = QStringLiteral("Oracle at least 70% everywhere: %1; diligent 35-80% against level 5: %2, and less against level 9 "
                                  "than level 1: %3; idle losing most from level 5 up: %4.")
                       .arg(mark(oracleOk), anyDiligent ? mark(diligentOk) : QStringLiteral("not played"),
                            stepsPlayed ? mark(stepsOk) : QStringLiteral("not played"),
                            anyIdle ? mark(idleOk) : QStringLiteral("not played"));
    if (report.cancelled)
        line += QStringLiteral(" (Cancelled: only part of the games were played.)");
    return line;
}

} // namespace qv
