// The balance report: the pool of threads plays what the single-threaded simulation plays, cell for cell; it
// can be cancelled in the middle of a game; damaged cases still give a report and are never changed.
#include "balance.h"
#include "balancecommand.h"
#include "casegen.h"
#include "game.h"
#include "headlessstage.h"
#include "recordlayout.h"
#include "simulatecommand.h"
#include "simulation.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace qv;

namespace {

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 10; // instrumented builds run the rules several times slower
#else
constexpr int kSlowdown = 1;
#endif

CaseFile smallCase()
{
    Rnd r(2024);
    return makeCase(r, CaseShape{});
}

QByteArray bytesOf(const CaseFile& c)
{
    QByteArray out;
    QString error;
    if (!encodeRecord(c, out, &error))
        return QByteArrayLiteral("not encodable: ") + error.toUtf8();
    return out;
}

const char* botName(CourtBot b) { return b == CourtBot::Idle ? "idle" : b == CourtBot::Diligent ? "diligent" : "oracle"; }

} // namespace

// Cells in the documented order with each lawyer's level, whatever the number of threads; the whole report
// (cells, jury days, keywords) is the same with one thread as with several.
TEST(Balance, ThreadsChangeNothing)
{
    const CaseFile c = smallCase();
    BalanceOptions o;
    o.games = 4;
    o.seed = 7;
    o.threads = 1;
    const BalanceReport one = runBalance(c, QStringLiteral("gen.qvx"), o);
    o.threads = 3;
    const BalanceReport three = runBalance(c, QStringLiteral("gen.qvx"), o);
    o.threads = 0;
    const BalanceReport cores = runBalance(c, QStringLiteral("gen.qvx"), o);
    ASSERT_TRUE(one.error.isEmpty()) << one.error.toStdString();
    ASSERT_EQ(one.cells.size(), 36);
    const OpponentTable lawyers = makeOpponentTable();
    for (int i = 0; i < 36; ++i) {
        const BalanceCell& cell = one.cells[i];
        EXPECT_EQ(cell.prosecution, i >= 18);
        EXPECT_EQ(int(cell.bot), (i / 6) % 3);
        EXPECT_EQ(cell.opponent, i % 6 + 1);
        EXPECT_EQ(cell.level, int(lawyers[cell.opponent].level));
        EXPECT_EQ(cell.games, 4);
    }
    EXPECT_FALSE(one.cancelled);
    EXPECT_FALSE(one.juryDefense.isEmpty());
    EXPECT_FALSE(one.keywords.isEmpty());
    const QJsonObject json = balanceJson(one);
    EXPECT_EQ(balanceJson(three), json);
    EXPECT_EQ(balanceJson(cores), json);
    EXPECT_EQ(balanceTable(three), balanceTable(one));
    EXPECT_EQ(balanceLawyersByLevel(), (QList<int>{1, 2, 6, 4, 5, 3}));
}

// Each cell counts what quorvane --simulate counts for the same side, bot, lawyer and seeds; the jury days are
// the mean of the verdict lines' tallies and the keywords' questions add up to the lines' questions.
TEST(Balance, EveryCellEqualsTheSimulation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gen.qvx"));
    const CaseFile c = smallCase();
    ASSERT_TRUE(saveCaseFile(path, c));
    BalanceOptions o;
    o.games = 3;
    o.seed = 11;
    const BalanceReport report = runBalance(c, QStringLiteral("gen.qvx"), o);
    long long questions = 0, asked = 0;
    for (const BalanceKeyword& k : report.keywords)
        asked += k.asked;
    QList<BalanceJuryDay> jury[2];
    for (const BalanceCell& cell : report.cells) {
        SCOPED_TRACE(testing::Message() << (cell.prosecution ? "prosecution " : "defense ") << botName(cell.bot) << " " << cell.opponent);
        QByteArray out;
        QString err;
        ASSERT_EQ(runSimulate({QStringLiteral("--simulate"), path, QStringLiteral("--until"), QStringLiteral("verdict"),
                               QStringLiteral("--side"), cell.prosecution ? QStringLiteral("prosecution") : QStringLiteral("defense"),
                               QStringLiteral("--bot"), QLatin1String(botName(cell.bot)), QStringLiteral("--opponent"),
                               QString::number(cell.opponent), QStringLiteral("--games"), QStringLiteral("3"), QStringLiteral("--seed"),
                               QStringLiteral("11")},
                              out, err),
                  0)
            << err.toStdString();
        int games = 0, verdicts = 0, wins = 0;
        for (const QByteArray& line : out.split('\n')) {
            if (!line.startsWith('{'))
                continue;
            const QJsonObject game = QJsonDocument::fromJson(line).object();
            ++games;
            verdicts += !game.value(QStringLiteral("verdict")).toString().isEmpty();
            wins += game.value(QStringLiteral("playerWon")).toBool();
            questions += game.value(QStringLiteral("questions")).toInt();
            if (cell.bot != CourtBot::Diligent || cell.level != 5)
                continue;
            const QJsonArray tally = game.value(QStringLiteral("juryTally")).toArray();
            QList<BalanceJuryDay>& days = jury[cell.prosecution ? 1 : 0];
            for (int d = 0; d < tally.size(); ++d) {
                if (days.size() <= d)
                    days.append(BalanceJuryDay{d + 1, 0, 0, 0});
                ++days[d].games;
                days[d].innocent += tally[d].toArray()[0].toInt();
                days[d].guilty += tally[d].toArray()[1].toInt();
            }
        }
        EXPECT_EQ(cell.games, games);
        EXPECT_EQ(cell.verdicts, verdicts);
        EXPECT_EQ(cell.wins, wins);
    }
    EXPECT_EQ(asked, questions);
    EXPECT_GT(asked, 0);
    for (int side = 0; side < 2; ++side) {
        const QList<BalanceJuryDay>& got = side ? report.juryProsecution : report.juryDefense;
        ASSERT_EQ(got.size(), jury[side].size());
        ASSERT_FALSE(got.isEmpty());
        for (int d = 0; d < got.size(); ++d) {
            EXPECT_EQ(got[d].trialDay, d + 1);
            EXPECT_EQ(got[d].games, jury[side][d].games);
            EXPECT_DOUBLE_EQ(got[d].innocent, jury[side][d].innocent / jury[side][d].games);
            EXPECT_DOUBLE_EQ(got[d].guilty, jury[side][d].guilty / jury[side][d].games);
        }
    }
}

// Cancelling in the middle of games on a case whose games are long (many persons and keywords, a late trial)
// returns within 200 ms, well inside one game, with what was played; progress is told on the caller's thread.
TEST(Balance, CancelReturnsAtOnceEvenInTheMiddleOfAGame)
{
    Rnd r(5);
    CaseShape shape;
    // Instrumented builds play a smaller one: its games are as long there as this one's are in a release build.
    shape.persons = kSlowdown > 1 ? 30 : 120;
    shape.keywordLast = kSlowdown > 1 ? 100 : 255;
    shape.placeLast = kSlowdown > 1 ? 20 : 60;
    shape.trialStartDay = kSlowdown > 1 ? 30 : 60;
    const CaseFile c = makeCase(r, shape);
    // How long one game of this case takes here: the cancel must come well inside it.
    HeadlessStage stage;
    Game g;
    g.stage = &stage;
    SimulationOptions so;
    so.untilVerdict = true;
    so.courtBot = CourtBot::Oracle;
    const auto start = std::chrono::steady_clock::now();
    simulateGame(g, c, so);
    const auto oneGame = std::chrono::steady_clock::now() - start;

    std::atomic<bool> cancel{false};
    BalanceOptions o;
    o.games = 1000;
    o.threads = 2;
    const std::thread::id caller = std::this_thread::get_id();
    bool otherThread = false;
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(oneGame / 4);
        cancelledAt = std::chrono::steady_clock::now();
        cancel = true;
    });
    const BalanceReport report = runBalance(c, QStringLiteral("long.qvx"), o, &cancel, [&](int, int) {
        otherThread = otherThread || std::this_thread::get_id() != caller;
    });
    const auto returned = std::chrono::steady_clock::now();
    canceller.join();
    const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(returned - cancelledAt).count();
    std::printf("cancel returned after %lld ms; one game takes %lld ms\n", (long long)late, (long long)std::chrono::duration_cast<std::chrono::milliseconds>(oneGame).count());
    // Well inside the game in hand: the polls reach into it. (Instrumented builds only keep the plain bound.)
    if (kSlowdown == 1) {
        // Without polls inside the game, the first game (a task holds one or more) would run to its end.
        EXPECT_LT(late, std::chrono::duration_cast<std::chrono::milliseconds>(oneGame).count() * 3 / 4);
    }
    EXPECT_LT(late, 200 * kSlowdown) << "one game takes " << std::chrono::duration_cast<std::chrono::milliseconds>(oneGame).count() << " ms";
    EXPECT_TRUE(report.cancelled);
    EXPECT_FALSE(otherThread);
    int played = 0;
    for (const BalanceCell& cell : report.cells)
        played += cell.games;
    EXPECT_LT(played, 36 * 1000);
    EXPECT_TRUE(balanceReading(report).contains(QStringLiteral("Cancelled")));

    // A flag already up plays nothing.
    const BalanceReport none = runBalance(c, QStringLiteral("long.qvx"), o, &cancel);
    EXPECT_TRUE(none.cancelled);
    for (const BalanceCell& cell : none.cells)
        EXPECT_EQ(cell.games, 0);
}

// Cases the editor can hold while being written: each still gives a report of 36 cells, says which cells
// reached no verdict, and is left exactly as it was.
TEST(Balance, DamagedCasesGiveAReportAndStayUntouched)
{
    struct Bad {
        const char* name;
        CaseFile c;
    };
    Rnd r(77);
    auto shaped = [&r](auto change) {
        CaseShape s;
        change(s);
        return makeCase(r, s);
    };
    QList<Bad> cases;
    cases.append({"nothing at all", CaseFile{}});
    cases.append({"new case", newCaseFile()});
    cases.append({"no persons", shaped([](CaseShape& s) { s.persons = 0; })});
    cases.append({"no court place", shaped([](CaseShape& s) { s.placeLast = 0; })});
    cases.append({"malformed lists", shaped([](CaseShape& s) { s.malformed = true; })});
    CaseFile counts = smallCase();
    counts.keywordLast = 200;         // more than there are
    counts.personCount = 30;
    counts.keywords(3).dialogues.redim(1, 1, 1, 2); // one side only, two persons
    counts.keywords(4).dialogues.clear();
    counts.places.redim(0, 0);
    cases.append({"counts that disagree with their lists", counts});
    CaseFile late = smallCase();
    late.trialStartDay = 255;
    cases.append({"trial on the last day", late});
    int casesWithoutVerdicts = 0;
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.name);
        const CaseFile copy = bad.c;
        const QByteArray before = bytesOf(bad.c);
        BalanceOptions o;
        o.games = 2;
        const BalanceReport report = runBalance(bad.c, QStringLiteral("bad.qvx"), o);
        EXPECT_TRUE(report.error.isEmpty());
        ASSERT_EQ(report.cells.size(), 36);
        int verdicts = 0;
        for (const BalanceCell& cell : report.cells) {
            EXPECT_EQ(cell.games, 2);
            EXPECT_GE(cell.verdicts, 0);
            EXPECT_LE(cell.verdicts, 2);
            EXPECT_LE(cell.wins, cell.verdicts);
            verdicts += cell.verdicts;
        }
        bool noVerdictCell = false;
        for (const BalanceCell& cell : report.cells)
            noVerdictCell = noVerdictCell || cell.verdicts == 0;
        casesWithoutVerdicts += noVerdictCell;
        const QString table = balanceTable(report);
        EXPECT_EQ(table.contains(QStringLiteral("no verdict")), noVerdictCell) << table.toStdString();
        EXPECT_EQ(balanceJson(report).value(QStringLiteral("cells")).toArray().size(), 36);
        EXPECT_TRUE(copy == bad.c);
        EXPECT_EQ(bytesOf(bad.c), before);
    }
    // The rules bring even these to a verdict; a cell without one (the court never sat) is named in the table.
    if (casesWithoutVerdicts == 0) {
        BalanceOptions o;
        o.games = 1;
        BalanceReport report = runBalance(newCaseFile(), QStringLiteral("bad.qvx"), o);
        report.cells[0].verdicts = report.cells[0].wins = 0;
        report.cells[1].games = 2;
        const QString table = balanceTable(report);
        EXPECT_TRUE(table.contains(QStringLiteral("no verdict"))) << table.toStdString();
        EXPECT_TRUE(table.contains(QStringLiteral("*: some games of the cell reached no verdict"))) << table.toStdString();
        EXPECT_EQ(balanceJson(report).value(QStringLiteral("cells")).toArray()[0].toObject().value(QStringLiteral("verdicts")).toInt(-1), 0);
    }
}

// casewright --balance --json prints the report runBalance makes, the table the same figures; the case file
// is read, never written; bad arguments and unreadable files fail with 2 and say why.
// The reading of the targets from the cells alone: each target met, missed, or not played.
TEST(Balance, ReadingNamesEachTarget)
{
    struct Row {
        const char* name;
        int oracle, diligentLevel5, diligentLevel1, diligentLevel9, idleLevel5; // wins of 100
        const char* expected;
    };
    const Row rows[] = {
        {"all met", 90, 50, 100, 30, 10,
         "everywhere: met; diligent 35-80% against level 5: met, and less against level 9 than level 1: met; idle losing most from level 5 up: met."},
        {"weak oracle", 60, 50, 100, 30, 10, "everywhere: missed;"},
        {"diligent too strong", 90, 90, 100, 30, 10, "against level 5: missed,"},
        {"level 9 no harder", 90, 50, 40, 60, 10, "than level 1: missed;"},
        {"idle wins", 90, 50, 100, 30, 70, "from level 5 up: missed."},
    };
    for (const Row& row : rows) {
        BalanceReport report;
        for (bool prosecution : {false, true}) {
            auto cell = [&](CourtBot bot, int level, int wins) {
                BalanceCell c;
                c.prosecution = prosecution;
                c.bot = bot;
                c.level = level;
                c.games = c.verdicts = 100;
                c.wins = wins;
                report.cells << c;
            };
            cell(CourtBot::Oracle, 5, row.oracle);
            cell(CourtBot::Diligent, 5, row.diligentLevel5);
            cell(CourtBot::Diligent, 1, row.diligentLevel1);
            cell(CourtBot::Diligent, 9, row.diligentLevel9);
            cell(CourtBot::Idle, 5, row.idleLevel5);
        }
        EXPECT_TRUE(balanceReading(report).contains(QString::fromUtf8(row.expected))) << row.name << ": " << balanceReading(report).toStdString();
    }
    // Nothing played: the targets say so rather than claiming to be met.
    EXPECT_TRUE(balanceReading(BalanceReport{}).contains(QStringLiteral("level 1: not played")));
}

TEST(BalanceCommand, PrintsTheReportAndLeavesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gen.qvx"));
    const CaseFile c = smallCase();
    ASSERT_TRUE(saveCaseFile(path, c));
    QByteArray fileBefore;
    ASSERT_TRUE(readFileBytes(path, fileBefore, nullptr));
    const auto modified = QFileInfo(path).lastModified();

    QByteArray json, table;
    QString err;
    ASSERT_EQ(runBalanceCommand({path, QStringLiteral("--games"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("5"),
                                 QStringLiteral("--json")},
                                json, err),
              0)
        << err.toStdString();
    ASSERT_EQ(runBalanceCommand({path, QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--games"), QStringLiteral("2")}, table, err), 0);
    BalanceOptions o;
    o.games = 2;
    o.seed = 5;
    const BalanceReport report = runBalance(c, QStringLiteral("gen.qvx"), o);
    EXPECT_EQ(QJsonDocument::fromJson(json).object(), balanceJson(report));
    EXPECT_EQ(QString::fromUtf8(table), balanceTable(report));
    const QJsonObject doc = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(doc.value(QStringLiteral("case")).toString(), QStringLiteral("gen.qvx"));
    EXPECT_EQ(doc.value(QStringLiteral("cells")).toArray().size(), 36);
    for (const char* key : {"side", "bot", "opponent", "level", "games", "verdicts", "wins"})
        EXPECT_TRUE(doc.value(QStringLiteral("cells")).toArray()[0].toObject().contains(QLatin1String(key))) << key;
    EXPECT_TRUE(table.contains("level 5 (6)"));

    QByteArray after;
    ASSERT_TRUE(readFileBytes(path, after, nullptr));
    EXPECT_EQ(after, fileBefore);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);

    QFile junk(dir.filePath(QStringLiteral("junk.qvx")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("\x05\x00" "ab", 4));
    junk.close();
    const QList<QStringList> bad = {
        {},
        {dir.filePath(QStringLiteral("none.qvx"))},
        {junk.fileName()},
        {path, QStringLiteral("--games"), QStringLiteral("0")},
        {path, QStringLiteral("--games")},
        {path, QStringLiteral("--seed"), QStringLiteral("x")},
        {path, QStringLiteral("--threads"), QStringLiteral("2")},
        {path, path},
    };
    for (const QStringList& args : bad) {
        QByteArray out;
        QString why;
        EXPECT_EQ(runBalanceCommand(args, out, why), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(out.isEmpty());
    }
}
