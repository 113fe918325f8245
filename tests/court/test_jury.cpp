/*
 * Checks how the jury moves. Question and argument effects shift each juror's opinion by the
 * juror's three weights, a race factor and, for a sex-appeal speaker, a factor for the opposite
 * sex. Opinions are then counted into innocent, guilty and undecided. Further tests cover the
 * argument line picked for each progress band and how opening arguments and the verdict change the
 * jury, the reputation and the screen. Each test starts a trial through CourtTest and then sets
 * jurors and dialogue effects by hand, so no random draw decides the expected numbers.
 */
#include "courtfixture.h"

#include "jury.h"

namespace qv::test {
namespace {

using JuryTest = CourtTest;

// Writes the three effects of keyword k's dialogue for side and person p. A juror's shift blends
// them by its sensitive, exact and protective weights.
void setEffects(Game& g, int k, int side, int p, int s, int e, int pr)
{
    Dialogue& d = g.loadedCase.keywords(k).dialogues(side, p);
    d.sensitiveEffect = qint16(s);
    d.exactEffect = qint16(e);
    d.protectiveEffect = qint16(pr);
}

TEST_F(JuryTest, QuestionEffectWeighsRaceAndSexAppeal)
{
    startTrial(false, SkillSexAppeal); // a male Deloony defender
    g.career.playerRace = RaceDeloony;
    g.career.playerFemale = 0;
    // With weights 1, 0, 0, each juror's shift is 3 times the race factor times the sex-appeal
    // factor when that applies.
    uniformJury(RaceDeloony, false, 50, 1, 0, 0);
    g.career.jurors[2].race = RaceBedora;
    g.career.jurors[2].female = -1;
    g.career.jurors[3].race = RaceZanatti;
    g.career.jurors[3].female = -1;
    setEffects(g, 1, 1, 2, 3, 7, 7); // only the sensitive effect counts with these weights
    // The player defends and asks keyword 1 of person 2, so the effects come from side 1 of that
    // dialogue.
    ApplyQuestionEffect(g, 1, false, 2);
    // Juror 1 is a male Deloony like the speaker. The 1.1 is the same-race factor, and there is no
    // sex appeal between men.
    EXPECT_DOUBLE_EQ(g.career.jurors[1].opinion, 50 + 3 * 1.1);
    EXPECT_DOUBLE_EQ(g.career.jurors[2].opinion, 50 + 3 * 1.0 * 1.1); // a Bedora juror hearing a Deloony
    EXPECT_DOUBLE_EQ(g.career.jurors[3].opinion, 50 + 3 * 0.9 * 1.1); // a Zanatti juror hearing a Deloony

    // The opponent (a Bedora man without the skill) asks with the prosecution's text.
    uniformJury(RaceZanatti, true, 50, 0, 0, 1);
    setEffects(g, 1, 2, 2, 0, 0, -4);
    ApplyQuestionEffect(g, 1, true, 2);
    // The protective weight is 1 and the opponent has no sex appeal, so the -4 reaches a Zanatti
    // woman with factor 1.0.
    EXPECT_DOUBLE_EQ(g.career.jurors[5].opinion, 50 - 4 * 1.0);
    // A dialogue the case does not have moves nobody.
    ApplyQuestionEffect(g, 40, true, 2);
    ApplyQuestionEffect(g, 1, true, 9);
    EXPECT_DOUBLE_EQ(g.career.jurors[5].opinion, 46);
}

// The expert writer doubles the progress from 2.5 to 5. Tone 0 applies 5 as it is. Tones 1 to 3
// give 10 to the sensitive, exact or protective weight in turn and 2.5 to the other two. For tone
// 1 that is 10×0.5 + 2.5×0.25 + 2.5×0.25 = 6.25.
TEST_F(JuryTest, ArgumentsByToneSideAndSkill)
{
    startTrial(false, SkillExpertWriter);
    g.career.playerRace = RaceBedora;
    g.career.playerFemale = -1;
    uniformJury(RaceBedora, true, 50, 0.5, 0.25, 0.25);
    const struct {
        int tone;
        double appeal; // for progress 2.5, doubled to 5 for the expert writer
    } tones[] = {{0, 5}, {1, 10 * 0.5 + 2.5 * 0.25 + 2.5 * 0.25}, {2, 2.5 * 0.5 + 10 * 0.25 + 2.5 * 0.25}, {3, 2.5 * 0.5 + 2.5 * 0.25 + 10 * 0.25}};
    for (const auto& t : tones) {
        uniformJury(RaceBedora, true, 50, 0.5, 0.25, 0.25);
        g.career.argumentProgress = 2.5;
        g.career.argumentTone = quint8(t.tone);
        ApplyArgumentEffect(g, false); // the player defends: towards innocent
        // Defending pulls opinions down towards innocent. The 1.1 is the same-race factor for a
        // Bedora juror hearing a Bedora player.
        EXPECT_DOUBLE_EQ(g.career.jurors[1].opinion, 50 - t.appeal * 1.1) << t.tone;
    }
    // A female Bedora player with sex appeal and no expert writing, prosecuting, before male Deloony jurors.
    g.career.playerSkill = SkillSexAppeal;
    // With playerSide -1 the argument pushes opinions up, towards guilty.
    g.career.playerSide = -1;
    uniformJury(RaceDeloony, false);
    g.career.argumentTone = 0;
    g.career.argumentProgress = 2;
    ApplyArgumentEffect(g, false);
    // 0.9 is the factor for a Deloony juror hearing a Bedora, and 1.1 is her sex appeal on a male
    // juror.
    EXPECT_DOUBLE_EQ(g.career.jurors[1].opinion, 50 + 2 * 0.9 * 1.1);
    g.career.jurors[2].female = -1; // no appeal to her own sex
    g.career.jurors[2].opinion = 50;
    g.career.argumentProgress = 1;
    ApplyArgumentEffect(g, false);
    EXPECT_DOUBLE_EQ(g.career.jurors[2].opinion, 50 + 1 * 0.9);
    // Juror 1 was not reset, so 1 × 0.9 × 1.1 adds to its earlier 2 × 0.9 × 1.1.
    EXPECT_DOUBLE_EQ(g.career.jurors[1].opinion, 50 + 3 * 0.9 * 1.1);
}

// Only opinions below 45 count as innocent and only those above 55 as guilty. The five values
// repeat four times over 20 jurors, so 44.999 gives 4 innocent and 55.001 gives 4 guilty.
TEST_F(JuryTest, JurorsAt45And55AreUndecided)
{
    startTrial();
    const double opinions[] = {44.999, 45, 50, 55, 55.001};
    for (int i = 1; i <= 20; ++i)
        g.career.jurors[i].opinion = opinions[(i - 1) % 5];
    const JuryCount n = CountJury(g);
    EXPECT_EQ(n.innocent, 4);
    EXPECT_EQ(n.guilty, 4);
}

TEST_F(JuryTest, ArgumentLinesByBand)
{
    // The two flags and the progress choose the sentence. The cases pin the band edges at 0, 0.49,
    // 0.5, 1.99 and 2.5, so moving a threshold changes one of these lines.
    EXPECT_EQ(argumentLine(true, true, 0), QStringLiteral("Eeem... What should I say??? Nothing I guess."));
    EXPECT_EQ(argumentLine(false, true, 0.49), QStringLiteral("Our defendant here is not guilty."));
    EXPECT_EQ(argumentLine(true, false, 0.5), QStringLiteral("Well now. I guess the defendant is guilty."));
    EXPECT_EQ(argumentLine(false, false, 1.99),
              QStringLiteral("It's your conscience that tels you that our client couldn't commit such a crime. He is innocent. Thank you."));
    EXPECT_TRUE(argumentLine(true, false, 2.5).startsWith(QStringLiteral("Dear Jury.")));
    EXPECT_EQ(argumentLine(false, false, 0), QStringLiteral("The defendant is guilty, ups, innocent."));
}

TEST_F(JuryTest, OpeningArgumentsMoveTheJuryAndClearBothProgresses)
{
    // The player prosecutes, so the judge calls the prosecution first and the player's line comes
    // before the opponent's.
    startTrial(true); // the player prosecutes
    g.career.playerRace = RaceDeloony;
    uniformJury(RaceDeloony, false);
    g.career.argumentProgress = 0.3;
    g.career.opponentArgumentProgress = 0;
    ReadOpeningArguments(g);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("Judge Orm: We now begin this trial where Silo Union prosecutes Dax Morrow for arson."),
                                    QStringLiteral("Judge Orm: Let now the prosecution read the opening argument."),
                                    QStringLiteral("Vera Lind: We're going to prove the defendant is guilty."),
                                    QStringLiteral("Judge Orm: Let now the defense read their opening argument."),
                                    QStringLiteral("Rex Pallo: Everything the prosecution said is crap.")}));
    // Only the player's 0.3 progress moves the jury, scaled by the same-race 1.1. Both progress
    // values are zero afterwards.
    EXPECT_DOUBLE_EQ(g.career.jurors[1].opinion, 50 + 0.3 * 1.1);
    EXPECT_EQ(g.career.argumentProgress, 0);
    EXPECT_EQ(g.career.opponentArgumentProgress, 0);
}

// A verdict is guilty only when the guilty count exceeds the innocent count, so 0:0, 5:5 and 6:5
// all give INNOCENT. The winner gains 5 plus the opponent's level and the loser drops 15 minus it.
// For example, a level-9 defense win gives +14 and a level-9 prosecution loss gives -6.
TEST_F(JuryTest, VerdictDecidesAndMovesReputationByLevel)
{
    const struct {
        int level;
        bool prosecution;
        int innocent, guilty;
        bool guiltyVerdict;
        double change;
    } cases[] = {
        {9, false, 0, 0, false, 14}, {9, true, 0, 0, false, -6}, {1, false, 3, 5, true, -14},
        {1, true, 3, 5, true, 6},    {5, false, 5, 5, false, 10}, {5, true, 6, 5, false, -10},
    };
    for (const auto& c : cases) {
        stage.events.clear();
        startTrial(c.prosecution);
        g.opponentTable[1].level = quint8(c.level);
        g.career.argumentProgress = 0;
        g.career.opponentArgumentProgress = 0;
        g.career.reputation = 50;
        // Day trialStartDay + 4 puts the closing tally in column 5 of juryTally, which is read
        // back below.
        placeAt(g.loadedCase.trialStartDay + 4, 2, 1, "1000");
        setOpinions(c.innocent, c.guilty);
        CloseTrial(g);
        SCOPED_TRACE(testing::Message() << c.level << " " << c.prosecution << " " << c.innocent << ":" << c.guilty);
        EXPECT_DOUBLE_EQ(g.career.reputation, 50 + c.change);
        const QStringList said = lines();
        ASSERT_GE(said.size(), 2);
        EXPECT_EQ(said[said.size() - 2], c.guiltyVerdict ? QStringLiteral("Judge Orm: GUILTY!") : QStringLiteral("Judge Orm: INNOCENT!"));
        EXPECT_EQ(said.last(), c.guiltyVerdict ? QStringLiteral("Judge Orm: Take the defendant to his cell.")
                                               : QStringLiteral("Judge Orm: You're free to go."));
        EXPECT_TRUE(eventsOf(QStringLiteral("say")).contains(
            c.guiltyVerdict ? QStringLiteral("Dax Morrow has been found guilty for arson.") : QStringLiteral("Dax Morrow has not been found guilty for arson.")));
        EXPECT_EQ(g.career.juryTally(1, 5), c.innocent);
        EXPECT_EQ(g.career.juryTally(2, 5), c.guilty);
        EXPECT_EQ(g.career.caseInProgress, 0);
        // Verdict 1 is guilty and 2 innocent. Closing sets caseInProgress to 0 and ends on the
        // case selection screen.
        EXPECT_EQ(g.court.verdict, c.guiltyVerdict ? 1 : 2);
        EXPECT_EQ(stage.events.last(), QStringLiteral("screen: case selection"));
    }
}

} // namespace
} // namespace qv::test
