// Whole investigations through the headless stage: many seeds on generated cases, and the command.
#include "botplayer.h"
#include "careerstart.h"
#include "casegen.h"
#include "clock.h"
#include "dayengine.h"
#include "game.h"
#include "headlessstage.h"
#include "simulatecommand.h"
#include "simulation.h"
#include "trialrun.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace qv;

namespace {

// Checks after every player action that the state only moves the documented ways.
struct InvariantWatch {
    // Snapshot of the state after the previous check; the next check compares against it and then
    // replaces it with a full copy.
    CareerState last;
    // Stays true until the first check, so the comparisons that need an earlier snapshot (clock,
    // day, known flags) are skipped on the first action.
    bool first = true;
    int failures = 0;
    // Used only to label the failure messages, so a broken game can be replayed by its seed.
    std::uint64_t seed = 0;

    // Every failure is counted, but only the first five are reported, so a game that breaks a rule
    // on every action does not flood the output.
    void fail(const std::string& what)
    {
        if (++failures <= 5)
            ADD_FAILURE() << "seed " << seed << ": " << what;
    }
    // True when both arrays have the same dimensions and every item that was nonzero before is
    // still nonzero after. Items may go from zero to set, never back. For example, {0,3} becoming
    // {5,3} passes, {5,0} fails, and any resize fails.
    static bool onlySet(const DynArray<qint16>& before, const DynArray<qint16>& after)
    {
        if (before.dims() != after.dims())
            return false;
        for (size_t i = 0; i < before.items().size(); ++i)
            if (before.items()[i] && !after.items()[i])
                return false;
        return true;
    }
    // Runs after each player action. It checks the current state on its own and against the last
    // snapshot, then stores the current state as the new snapshot.
    void check(const Game& g)
    {
        const CareerState& s = g.career;
        // A turn number above 4 is reported as a failure.
        if (s.currentTurn > 4)
            fail("currentTurn " + std::to_string(s.currentTurn));
        // The times are four-digit strings compared as text, which orders them correctly only
        // because the width is fixed, so "0830" < "0900". The check applies only within one day.
        if (!first && s.currentDay == last.currentDay && s.currentTime < last.currentTime)
            fail("clock went back from " + last.currentTime.toStdString() + " to " + s.currentTime.toStdString());
        if (!first && s.currentDay < last.currentDay)
            fail("day went back");
        if (!first && !(onlySet(last.knownKeywords, s.knownKeywords) && onlySet(last.knownPlaces, s.knownPlaces)
                        && onlySet(last.knownPersons, s.knownPersons)))
            fail("a known flag was cleared");
        // Log topics are one-based up to logCount, and no title may appear twice.
        std::set<QString> titles;
        for (int i = 1; i <= s.logCount; ++i)
            if (!titles.insert(s.logTopics(i)).second)
                fail("log title twice: " + s.logTopics(i).toStdString());
        for (int i = 1; i <= s.meetingCount; ++i) {
            const Meeting& m = s.meetings(i);
            // A meeting has passed if its day is earlier, or if it is today and its turn is
            // earlier.
            const bool passed = m.day < s.currentDay || (m.day == s.currentDay && m.turn < s.currentTurn);
            // A passed meeting that still names a person is a failure, except in a state at
            // "0750", the time the sweep below counts as having reached the trial.
            if (m.person != 0 && passed && s.currentTime != QLatin1String("0750"))
                fail("meeting " + std::to_string(i) + " passed but kept");
            // An empty slot (person 0) must also have day and turn zeroed.
            if (m.person == 0 && (m.day != 0 || m.turn != 0))
                fail("meeting half zeroed");
        }
        last = s;
        first = false;
    }
};

} // namespace

// Each seed builds its own shape and case from a Rnd seeded with seed*7919, so any failing seed
// can be reproduced alone; the player options are derived from the same seed.
TEST(Simulation, ManySeedsOnGeneratedCasesKeepTheInvariants)
{
    // QV_SIM_SEEDS runs a longer sweep by hand; the suite keeps to 300.
    const int seeds = qMax(300, qEnvironmentVariableIntValue("QV_SIM_SEEDS"));
    HeadlessStage stage;
    int played = 0, withoutPersons = 0, withoutLaw = 0, withoutHotspots = 0, malformed = 0, reachedTrial = 0;
    for (std::uint64_t seed = 1; seed <= std::uint64_t(seeds); ++seed) {
        Rnd shapeRnd(seed * 7919);
        const CaseShape shape = randomShape(shapeRnd);
        const CaseFile c = makeCase(shapeRnd, shape);
        Game g;
        g.stage = &stage;
        SimulationOptions o;
        o.seed = seed;
        // For example, seed 10 gives prosecution, skill 5 (10%6=4, plus 1), race 2 (10%3=1, plus
        // 1) and female (10%5=0).
        o.prosecution = seed % 2 == 0;
        o.skill = int(seed % 6) + 1;
        o.race = int(seed % 3) + 1;
        o.female = seed % 5 == 0;
        InvariantWatch watch;
        watch.seed = seed;
        // The callback makes the watch run its checks after every player action of this game.
        simulateGame(g, c, o, [&watch](Game& game) { watch.check(game); });
        ++played;
        withoutPersons += shape.persons == 0;
        withoutLaw += shape.paragraphs == 0;
        withoutHotspots += shape.hotspotsPerPlace == 0;
        malformed += shape.malformed;
        // A game counts only if it stopped at "0750" on or after the case's trial start day.
        reachedTrial += g.career.currentTime == QLatin1String("0750") && (g.career.currentDay >= c.trialStartDay);
    }
    EXPECT_EQ(played, seeds);
    // Every seed, including those with no persons, no law, no hotspots or malformed lists, must
    // reach the trial.
    EXPECT_EQ(reachedTrial, seeds);
    // The generator really produced the awkward kinds of case.
    EXPECT_GT(withoutPersons, 10);
    EXPECT_GT(withoutLaw, 10);
    EXPECT_GT(withoutHotspots, 10);
    EXPECT_GT(malformed, 50);
}

TEST(Simulation, SameSeedSameGame)
{
    Rnd r(42);
    const CaseFile c = makeCase(r, CaseShape{});
    auto play = [&c](std::uint64_t seed) {
        HeadlessStage stage;
        // Recording keeps the stage's events, so two runs can be compared event by event.
        stage.recording = true;
        Game g;
        g.stage = &stage;
        SimulationOptions o;
        o.seed = seed;
        simulateGame(g, c, o);
        return std::make_pair(stage.events, g.career);
    };
    const auto a = play(7), b = play(7), other = play(8);
    EXPECT_EQ(a.first, b.first);
    EXPECT_TRUE(a.second == b.second);
    // A different seed must change what was shown, not only the state.
    EXPECT_NE(a.first, other.first);
    // With the default shape, the game ends on day 5.
    EXPECT_EQ(a.second.currentDay, 5);
    EXPECT_GT(a.second.logCount, 0);
}

// The headless stage without a transcript skips the texts only a screen would read; the games must not notice,
// nor may a Game reused for another case keep anything of the last one.
TEST(Simulation, TextsAndTheReusedGameChangeNothing)
{
    Rnd r(42);
    const CaseFile first = makeCase(r, CaseShape{});
    const CaseFile second = makeCase(r, CaseShape{});
    // Comparing the count of random draws as well catches a text-only path that takes a draw
    // without visibly changing the state.
    struct Result {
        CareerState career;
        QJsonObject verdict;
        std::uint64_t draws = 0;
        int voiceSample = 0;
    };
    auto play = [](Game& g, HeadlessStage& stage, const CaseFile& c, const SimulationOptions& o) {
        g.stage = &stage;
        simulateGame(g, c, o);
        return Result{g.career, verdictSummary(g), g.rnd.draws(), g.voiceSample};
    };
    for (const CourtBot bot : {CourtBot::Idle, CourtBot::Diligent, CourtBot::Oracle})
        for (const bool prosecution : {false, true})
            for (const int opponent : {1, 3, 5}) {
                SCOPED_TRACE(testing::Message() << "bot " << int(bot) << " prosecution " << prosecution << " opponent " << opponent);
                SimulationOptions o;
                // For example, opponent 3 playing prosecution gets seed 31.
                o.seed = std::uint64_t(opponent * 10 + prosecution);
                o.prosecution = prosecution;
                o.opponent = opponent;
                o.untilVerdict = true;
                o.courtBot = bot;
                HeadlessStage shown, quiet;
                shown.recording = true;
                // The fresh game plays the second case while recording. The reused game first
                // plays the other case without recording, then the second one, and must end
                // exactly like the fresh game.
                Game fresh, reused;
                const Result a = play(fresh, shown, second, o);
                // The result is discarded; this run only leaves the first case's state behind in
                // the reused Game.
                play(reused, quiet, first, o);
                const Result b = play(reused, quiet, second, o);
                EXPECT_TRUE(a.career == b.career);
                EXPECT_EQ(a.verdict, b.verdict);
                EXPECT_EQ(a.draws, b.draws);
                EXPECT_EQ(a.voiceSample, b.voiceSample);
                EXPECT_FALSE(shown.events.isEmpty());
                // The quiet stage records nothing, which shows that the comparison above ran
                // without the texts.
                EXPECT_TRUE(quiet.events.isEmpty());
            }
}

TEST(Simulation, ALoadedSaveThatDisagreesWithTheCaseStillPlays)
{
    Rnd r(9);
    HeadlessStage stage;
    Game g;
    g.stage = &stage;
    g.loadedCase = makeCase(r, CaseShape{});
    startCase(g, false);
    CareerState& s = g.career;
    // As if the save belonged to another case or was damaged.
    s.knownKeywords.redim(0, 3);
    s.knownPersons.clear();
    s.meetingCount = 9;
    s.meetings.redim(1, 2);
    s.meetings(1) = Meeting{200, 1, 2};
    s.logCount = 5;
    s.logTopics.redim(1, 2);
    s.schedule[2] = 200;
    s.currentPlace = 77;
    s.currentTurn = 1;
    s.currentTime = QStringLiteral("0830");
    s.opponentIndex = 0;
    g.justLoaded = -1;
    BotPlayer bot(1);
    // The stage asks the planner whenever a day needs organising, and the bot answers.
    stage.planner = [&bot](Game& game, Organiser& o) { bot.plan(game, o); };
    openGameScreen(g);
    playUntilTrial(g, bot);
    // Despite the damage, play still ends at the trial morning on day 5.
    EXPECT_EQ(s.currentDay, 5);
    EXPECT_EQ(s.currentTime, QStringLiteral("0750"));
}

TEST(SimulateCommand, PrintsOneJsonLinePerGameAndRepeatsByteForByte)
{
    QTemporaryDir dir;
    Rnd r(3);
    const QString path = dir.filePath(QStringLiteral("gen.qvx"));
    ASSERT_TRUE(saveCaseFile(path, makeCase(r, CaseShape{})));
    const QStringList args{QStringLiteral("--simulate"), path, QStringLiteral("--until"), QStringLiteral("trial"), QStringLiteral("--seed"),
                           QStringLiteral("11"), QStringLiteral("--games"), QStringLiteral("3"), QStringLiteral("--side"),
                           QStringLiteral("prosecution"), QStringLiteral("--skill"), QStringLiteral("6"), QStringLiteral("--save-at-end"),
                           dir.filePath(QStringLiteral("end.sav"))};
    QByteArray out1, out2;
    QString err1, err2;
    ASSERT_EQ(runSimulate(args, out1, err1), 0) << err1.toStdString();
    // A second run with the same arguments must print the same bytes, even though it writes over
    // the same save file.
    ASSERT_EQ(runSimulate(args, out2, err2), 0);
    EXPECT_EQ(out1, out2);
    const QList<QByteArray> lines = out1.trimmed().split('\n');
    // There are three game lines plus one summary line.
    ASSERT_EQ(lines.size(), 4);
    // The first game line must carry these fields; "days":4 follows from running with --until
    // trial.
    for (const char* key : {"\"seed\":11", "\"case\":\"gen.qvx\"", "\"side\":\"prosecution\"", "\"skill\":6", "\"days\":4",
                            "\"knownKeywords\"", "\"knownPlaces\"", "\"knownPersons\"", "\"logEntries\"", "\"meetings\"",
                            "\"argumentProgress\"", "\"opponentIndex\""})
        EXPECT_TRUE(lines[0].contains(key)) << key << " in " << lines[0].constData();
    EXPECT_TRUE(lines[3].startsWith("summary: games 3"));
    CareerState saved;
    ASSERT_TRUE(loadCareer(dir.filePath(QStringLiteral("end.sav")), saved));
    EXPECT_EQ(saved.currentDay, 5);
    EXPECT_EQ(saved.currentTime, QStringLiteral("0750"));
}

TEST(SimulateCommand, RefusesBadInput)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk.qvx")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("\x05\x00" "ab", 4)); // a planet name of 5 bytes, 2 present
    junk.close();
    const QString missing = dir.filePath(QStringLiteral("none.qvx"));
    // The cases are: a missing file, a truncated file, a call without --until, and a skill of 7.
    const QList<QStringList> cases = {
        {QStringLiteral("--simulate"), missing, QStringLiteral("--until"), QStringLiteral("trial")},
        {QStringLiteral("--simulate"), junk.fileName(), QStringLiteral("--until"), QStringLiteral("trial")},
        {QStringLiteral("--simulate"), junk.fileName()},
        {QStringLiteral("--simulate"), junk.fileName(), QStringLiteral("--until"), QStringLiteral("trial"), QStringLiteral("--skill"),
         QStringLiteral("7")},
    };
    for (const QStringList& args : cases) {
        QByteArray out;
        QString err;
        // Exit code 2, a reason given, and nothing on the output stream.
        EXPECT_EQ(runSimulate(args, out, err), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(err.isEmpty());
        EXPECT_TRUE(out.isEmpty());
    }
}

// Each verdict line splits the court's counts by side, the totals kept beside them; the summary ends with one
// line per side and opposing lawyer giving games, the player's wins and the win rate.
TEST(SimulateCommand, CourtCountsBySideAndWinRatesByLawyer)
{
    QTemporaryDir dir;
    Rnd r(5);
    const QString path = dir.filePath(QStringLiteral("gen.qvx"));
    ASSERT_TRUE(saveCaseFile(path, makeCase(r, CaseShape{})));
    QByteArray out;
    QString err;
    // There is no --simulate argument here and the first argument is the path, but the run must
    // still succeed.
    ASSERT_EQ(runSimulate({path, QStringLiteral("--seed"), QStringLiteral("2"), QStringLiteral("--games"), QStringLiteral("6"),
                           QStringLiteral("--bot"), QStringLiteral("oracle"), QStringLiteral("--opponent"), QStringLiteral("random")},
                          out, err),
              0)
        << err.toStdString();
    // The std::map keeps opponents in ascending index, the order the summary lines are compared
    // in.
    std::map<int, std::pair<int, int>> expected; // opponent: games, wins
    int raised = 0;
    const QList<QByteArray> lines = out.trimmed().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith('{'))
            continue;
        const QJsonObject game = QJsonDocument::fromJson(line).object();
        // A missing field reads as -1, so a missing split breaks the sums checked below.
        auto n = [&](const char* key) { return game.value(QLatin1String(key)).toInt(-1); };
        EXPECT_EQ(n("questions"), n("questionsPlayer") + n("questionsOpponent")) << line.constData();
        EXPECT_EQ(n("objections"), n("objectionsPlayer") + n("objectionsOpponent")) << line.constData();
        EXPECT_LE(n("objectionsSustainedPlayer"), n("objectionsPlayer"));
        EXPECT_LE(n("objectionsSustainedOpponent"), n("objectionsOpponent"));
        EXPECT_GE(n("objectionsSustainedPlayer"), 0);
        raised += n("objections");
        // The references point into the map entry, which is created on the first game against that
        // opponent.
        auto& [games, wins] = expected[n("opponentIndex")];
        ++games;
        wins += game.value(QStringLiteral("playerWon")).toBool();
    }
    EXPECT_GT(raised, 0) << "the oracle objects: the split is exercised";
    QStringList perLawyer;
    for (const QByteArray& line : lines)
        if (line.startsWith("summary: defense against "))
            perLawyer << QString::fromUtf8(line);
    // No --side is given, so only the defence summary lines are looked for, one per opponent that
    // was played.
    ASSERT_EQ(perLawyer.size(), int(expected.size())) << out.constData();
    int i = 0;
    const OpponentTable names = makeOpponentTable();
    for (const auto& [index, count] : expected) {
        // For example, 2 wins in 3 games prints "win rate 66.7%".
        const QString want = QStringLiteral("summary: defense against %1 (%2): games %3, wins %4, win rate %5%")
                                 .arg(names[index].name)
                                 .arg(index)
                                 .arg(count.first)
                                 .arg(count.second)
                                 .arg(100.0 * count.second / count.first, 0, 'f', 1);
        EXPECT_EQ(perLawyer[i++], want);
    }
}
