// Whole investigations against each of the six lawyers on generated and malformed cases, and the simulate
// command's opponent fields.
#include "botplayer.h"
#include "careerstart.h"
#include "casegen.h"
#include "game.h"
#include "headlessstage.h"
#include "news.h"
#include "opponent.h"
#include "organiser.h"
#include "simulatecommand.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Follows one game's opponent turns: it counts the turns begun with the full 120 minutes apart
// from the extra runs begun with less, and it records every broken rule with the seed and lawyer
// that caused it.
struct TurnWatch {
    int turns = 0, extraRuns = 0, failures = 0;
    std::uint64_t seed = 0;
    int opponent = 0;
    double lastProgress = 0;

    void fail(const std::string& what)
    {
        // Every failure is counted, but only the first five are reported, so one broken game
        // cannot flood the output.
        if (++failures <= 5)
            ADD_FAILURE() << "opponent " << opponent << " seed " << seed << ": " << what;
    }
    // Called after each opponent turn with the minutes it had before the turn. A start at 120
    // counts as a full turn; any other start counts as an extra run. An extra run must start and
    // end at zero or below and may fall at most 30 below its start: from -10 it may end anywhere
    // from -40 to 0.
    void after(const Game& g, int minutesBefore)
    {
        const CareerState& s = g.career;
        const int m = s.opponentMinutes;
        if (minutesBefore == 120) {
            ++turns;
            // The last action may overrun by less than the dearest action, 30 minutes.
            if (m > 0 || m < -29)
                fail("turn ended with " + std::to_string(m) + " minutes");
        } else {
            ++extraRuns;
            if (minutesBefore > 0 || m > 0 || m < minutesBefore - 30)
                fail("extra run from " + std::to_string(minutesBefore) + " to " + std::to_string(m));
        }
        // An estimate must stay within -3..3, and the extreme values 3 and -3 are allowed only
        // above level 3.
        const int level = opponentLevel(g);
        for (qint16 e : s.opponentEstimates.items())
            if (std::abs(e) > 3 || (level <= 3 && std::abs(e) == 3))
                fail("estimate " + std::to_string(e) + " at level " + std::to_string(level));
        // Argument progress may never fall from one turn to the next and may never exceed 2.5. It
        // is checked from 0, the value lastProgress starts at for each game.
        if (s.opponentArgumentProgress < lastProgress || s.opponentArgumentProgress > 2.5)
            fail("argument progress " + std::to_string(s.opponentArgumentProgress));
        lastProgress = s.opponentArgumentProgress;
        if (s.opponentArgumentTone > 3)
            fail("tone");
    }
};

// Starts a fresh career for a bot lawyer, loads case `c`, installs lawyer `opponent` and plays
// until the trial. The opponent's planning and turn hooks are read only after installOpponent, so
// the wrappers call whatever it installed and check each day's plan and each turn through `watch`.
void playAgainst(Game& g, const CaseFile& c, std::uint64_t seed, int opponent, TurnWatch& watch)
{
    // The cast holds only because the test points g.stage at a HeadlessStage before calling.
    auto* stage = static_cast<HeadlessStage*>(g.stage);
    BotPlayer bot(seed);
    // The planner holds `bot` by reference, so it is cleared at the end, before the bot goes out
    // of scope while the stage lives on.
    stage->planner = [&bot](Game& game, Organiser& organiser) { bot.plan(game, organiser); };
    g.rnd.seed(seed);
    g.waitSpeed = 0;
    newCareer(g);
    CharacterSheet sheet;
    sheet.setName(QStringLiteral("Bot Lawyer"));
    // The skill cycles through 1..6 with the seed: seed 7 gives skill 2.
    sheet.skill = int(seed % 6) + 1;
    applyCharacter(g, sheet);
    g.loadedCase = c;
    // Even seeds pass true to startCase and odd seeds false, so both values are played.
    startCase(g, seed % 2 == 0);
    // The lawyer is chosen after startCase and before installOpponent, which reads the index.
    g.career.opponentIndex = quint8(opponent);
    installOpponent(g);
    auto plan = g.PlanOpponentDay;
    auto run = g.RunOpponentTurn;
    // After each day's plan, the four scheduled slots must name no place beyond the case's last
    // place.
    g.PlanOpponentDay = [plan, &watch](Game& game) {
        plan(game);
        for (int t = 1; t <= 4; ++t)
            if (game.career.opponentSchedule[t] > game.loadedCase.placeLast)
                watch.fail("planned place " + std::to_string(game.career.opponentSchedule[t]));
    };
    g.RunOpponentTurn = [run, &watch](Game& game) {
        // The minutes are read before the turn so that after() can tell a full turn from an extra
        // run.
        const int before = game.career.opponentMinutes;
        run(game);
        watch.after(game, before);
    };
    MorningNews(g);
    playUntilTrial(g, bot);
    stage->planner = nullptr;
}

// Plays each of the six lawyers against the same run of generated cases, one game per seed, and
// checks every turn through TurnWatch.
TEST(OpponentSimulation, EveryLawyerKeepsItsAccountsOnManyCases)
{
    // The environment variable can only raise the number of seeds; it never goes below 300.
    const int seeds = qMax(300, qEnvironmentVariableIntValue("QV_SIM_SEEDS"));
    HeadlessStage stage;
    for (int opponent = 1; opponent <= 6; ++opponent) {
        int turns = 0, extraRuns = 0, malformed = 0;
        for (std::uint64_t seed = 1; seed <= std::uint64_t(seeds); ++seed) {
            // The case shape has its own generator, seeded from a multiple of the seed, while the
            // game's generator is seeded with the seed itself.
            Rnd shapeRnd(seed * 104729);
            const CaseShape shape = randomShape(shapeRnd);
            const CaseFile c = makeCase(shapeRnd, shape);
            malformed += shape.malformed;
            Game g;
            g.stage = &stage;
            TurnWatch watch;
            watch.seed = seed;
            watch.opponent = opponent;
            playAgainst(g, c, seed, opponent, watch);
            turns += watch.turns;
            extraRuns += watch.extraRuns;
            // The whole test stops at the first game with failures, so the remaining seeds and
            // lawyers are not played.
            if (watch.failures)
                return;
        }
        // This needs more than four full turns per game on average for this lawyer.
        EXPECT_GT(turns, seeds * 4) << opponent;
        // The seeds are the same for every lawyer, so the same malformed cases come up each time:
        // more than a quarter of them must be malformed.
        EXPECT_GT(malformed, seeds / 4);
        // Only the lawyer with the full-hour Saturday works on after a short Saturday.
        EXPECT_EQ(extraRuns > 0, opponent == 1) << opponent;
    }
}

// Runs the simulate command on a saved generated case against lawyer 3. The first line of the
// output must be JSON that names the lawyer, gives its level and reports its work. Unknown lawyer
// values must be refused with exit code 2.
TEST(OpponentSimulation, SimulateCommandNamesTheLawyerAndReportsItsWork)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Rnd r(77);
    const QString path = dir.filePath(QStringLiteral("generated.qvx"));
    ASSERT_TRUE(saveCaseFile(path, makeCase(r, CaseShape{})));
    QByteArray out;
    QString err;
    ASSERT_EQ(runSimulate({QStringLiteral("--simulate"), path, QStringLiteral("--until"), QStringLiteral("trial"),
                           QStringLiteral("--opponent"), QStringLiteral("3"), QStringLiteral("--games"), QStringLiteral("3")},
                          out, err),
              0)
        << err.toStdString();
    // Only the first output line is parsed; the command is run for three games.
    const QList<QByteArray> lines = out.split('\n');
    const QJsonObject first = QJsonDocument::fromJson(lines.first()).object();
    EXPECT_EQ(first.value(QStringLiteral("opponentIndex")).toInt(), 3);
    EXPECT_EQ(first.value(QStringLiteral("opponentLevel")).toInt(), 9);
    for (const char* key : {"opponentKnownKeywords", "opponentKnownPlaces", "opponentKnownPersons", "opponentArgumentProgress",
                            "opponentArgumentTone", "opponentMeetings"})
        EXPECT_TRUE(first.contains(QLatin1String(key))) << key;
    EXPECT_GT(first.value(QStringLiteral("opponentArgumentProgress")).toDouble(), 0);
    EXPECT_GT(first.value(QStringLiteral("opponentKnownKeywords")).toInt(), 1);

    // 0 and 7 fall outside the lawyers 1..6, and a word that is not a number is also refused.
    // These runs give the case path without the leading --simulate.
    for (const char* bad : {"0", "7", "someone"}) {
        out.clear();
        err.clear();
        EXPECT_EQ(runSimulate({path, QStringLiteral("--until"), QStringLiteral("trial"), QStringLiteral("--opponent"), QLatin1String(bad)},
                              out, err),
                  2)
            << bad;
    }
    out.clear();
    // "random" is accepted as a lawyer and the run succeeds.
    EXPECT_EQ(runSimulate({path, QStringLiteral("--until"), QStringLiteral("trial"), QStringLiteral("--opponent"), QStringLiteral("random")},
                          out, err),
              0);
}

} // namespace
