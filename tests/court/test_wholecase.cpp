// Whole cases on generated (and damaged) case files, to the verdict, for many seeds, with each court bot.
#include "casegen.h"
#include "clock.h"
#include "game.h"
#include "headlessstage.h"
#include "simulatecommand.h"
#include "simulation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Watches the court as it speaks: no hearing on a Saturday, and the reputation just before the verdict.
struct WatchingStage : HeadlessStage {
    // The test points this at the running Game before the simulation starts, because every court
    // line reads the game's career through it.
    Game* game = nullptr;
    int saturdayLines = 0;
    double reputationAtVerdict = 0;
    void showCourtLine(const QString& name, const QString& picture, const QString& text) override
    {
        HeadlessStage::showCourtLine(name, picture, text);
        // Adding the bool counts one for each line spoken while the career day is a Saturday, and
        // the test expects the total to stay at zero.
        saturdayLines += isSaturday(game->career.currentDay);
        // The reputation is recorded on the verdict line itself, so the test can subtract it from
        // the final reputation and isolate the change applied once the verdict is spoken.
        if (text == QLatin1String("GUILTY!") || text == QLatin1String("INNOCENT!"))
            reputationAtVerdict = game->career.reputation;
    }
};

TEST(WholeCase, ManySeedsKeepTheVerdictInvariants)
{
    const int seeds = 1500; // 500 per court bot
    int verdicts = 0, guiltyVerdicts = 0, withQuestions = 0, withObjections = 0;
    for (std::uint64_t seed = 1; seed <= std::uint64_t(seeds); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The case is drawn from its own generator, seeded from a multiple of the seed, so the
        // case shape does not depend on the simulation's draws under o.seed.
        Rnd shapeRnd(seed * 104729);
        const CaseFile c = makeCase(shapeRnd, randomShape(shapeRnd));
        WatchingStage stage;
        Game g;
        g.stage = &stage;
        stage.game = &g;
        SimulationOptions o;
        o.seed = seed;
        // The seed's remainders choose every option: seed 7 plays the defence (7 % 2 is 1), skill
        // 7 % 6 + 1 = 2, opponent 0 (the drawn lawyer) and court bot 1.
        o.prosecution = seed % 2 == 0;
        o.skill = int(seed % 6) + 1;
        o.opponent = int(seed % 7); // 0 keeps the drawn lawyer
        o.untilVerdict = true;
        o.courtBot = CourtBot(seed % 3);
        DynArray<quint8> calls;
        bool callsGrew = false;
        // The callback compares each snapshot of callsLeft with the previous one element by
        // element, but only when the sizes match, so a resize never counts as growth; one rise
        // anywhere sets callsGrew for good.
        simulateGame(g, c, o, [&](Game& game) {
            const DynArray<quint8>& now = game.career.callsLeft;
            if (calls.items().size() == now.items().size())
                for (size_t i = 0; i < now.items().size(); ++i)
                    callsGrew = callsGrew || now.items()[i] > calls.items()[i];
            calls = now;
        });
        EXPECT_FALSE(callsGrew);
        EXPECT_EQ(stage.saturdayLines, 0);
        const int verdict = g.court.verdict;
        // A zero verdict means no verdict was reached, so the per-verdict checks are skipped, and
        // the count of verdicts after the loop then fails.
        if (verdict == 0)
            continue;
        ++verdicts;
        guiltyVerdicts += verdict == 1;
        withQuestions += g.court.questions > 0;
        withObjections += g.court.objections > 0;
        const CareerState& s = g.career;
        EXPECT_EQ(s.caseInProgress, 0);
        // n counts trial days including the start day: a trial that starts on day 10 and ends on
        // day 12 gives n = 3, the column the jury tally must hold.
        const int n = s.currentDay - c.trialStartDay + 1;
        ASSERT_TRUE(s.juryTally.has(1, n)) << n;
        // A guilty verdict (1) must match row 2 beating row 1 in the last column, so a tie has to
        // end in the other verdict.
        EXPECT_EQ(verdict == 1, s.juryTally(2, n) > s.juryTally(1, n));
        const int level = g.opponentTable[s.opponentIndex].level;
        // The player wins when a guilty verdict meets prosecution or an innocent verdict meets
        // defence; at opponent level 3 a win adds 8 and a loss adds -12.
        const bool won = (verdict == 1) == o.prosecution;
        EXPECT_DOUBLE_EQ(s.reputation - stage.reputationAtVerdict, won ? 5 + level : level - 15);
        EXPECT_LE(s.idleTrialDays, 3);
    }
    // Every generated case has a trial day the calendar reaches, so every game ends in a verdict.
    EXPECT_EQ(verdicts, seeds);
    EXPECT_GT(guiltyVerdicts, 0);
    // More than half of all games must have seen a question.
    EXPECT_GT(withQuestions, seeds / 2);
    EXPECT_GT(withObjections, 0);
}

TEST(WholeCase, SimulateReportsTheVerdict)
{
    QTemporaryDir dir;
    Rnd r(3);
    const QString path = dir.filePath(QStringLiteral("gen.qvx"));
    // The default shape is saved to a temporary file, so runSimulate loads it from disk as it
    // would from a command line.
    ASSERT_TRUE(saveCaseFile(path, makeCase(r, CaseShape{})));
    for (const char* bot : {"idle", "diligent", "oracle"}) {
        QByteArray out;
        QString err;
        ASSERT_EQ(runSimulate({QStringLiteral("--simulate"), path, QStringLiteral("--seed"), QStringLiteral("4"), QStringLiteral("--bot"),
                               QLatin1String(bot)},
                              out, err),
                  0)
            << err.toStdString();
        // Only the first output line is parsed as the JSON report, and anything after the first
        // newline is ignored.
        const QJsonObject o = QJsonDocument::fromJson(out.left(out.indexOf('\n'))).object();
        const QString verdict = o.value(QStringLiteral("verdict")).toString();
        EXPECT_TRUE(verdict == QLatin1String("GUILTY") || verdict == QLatin1String("INNOCENT")) << bot;
        for (const char* key : {"playerWon", "verdictDay", "trialDays", "idleTrialDays", "reputationBefore", "reputationAfter", "juryTally",
                                "questions", "objections"})
            EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
        // The tally has one entry per trial day, so its length must equal trialDays.
        EXPECT_EQ(o.value(QStringLiteral("juryTally")).toArray().size(), o.value(QStringLiteral("trialDays")).toInt());
    }
    QByteArray out;
    QString err;
    // An unknown bot name must make runSimulate return 2 rather than the 0 of a successful run.
    EXPECT_EQ(runSimulate({path, QStringLiteral("--bot"), QStringLiteral("clever")}, out, err), 2);
}

} // namespace
} // namespace qv
