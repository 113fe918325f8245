/*
 * Checks a trial day. Tests cover the witness selection panel and its spy report, confirming picks
 * into the day's four witness slots, and who questions first. Others cover how idle days and the
 * tally and day limits close a trial, both sides' interrogations, and objections with the judge's
 * ruling, down to the hand-over lines. Stage subclasses replace single hooks: one leaves the panel
 * open so the test confirms by hand, another clicks objection during the pauses after a question.
 * TrialTest adds helpers that mark every person and keyword known, empty the slots and script the
 * player's questions.
 */
#include "courtfixture.h"

#include "jury.h"

#include <QSet>

namespace qv::test {
namespace {

// A screen-like stage: the selection panel stays open until the test confirms.
struct PanelStage : HeadlessStage {
    // Returning false leaves the panel open, so OpenWitnessSelection stops with the list built and
    // the test calls ConfirmWitnessSelection itself.
    bool chooseWitnesses(Game&, QList<int>&) override { return false; }
};

// A player who clicks "objection" in the moment after the opponent's question, and the waits around it.
struct LateObjectionStage : HeadlessStage {
    Game* game = nullptr;
    bool questionSaid = false;
    bool objected = false;
    int windowMs = 0; // waited between the end of the question and the objection line
    void showCourtLine(const QString& name, const QString& picture, const QString& text) override
    {
        HeadlessStage::showCourtLine(name, picture, text);
        questionSaid = questionSaid || text.endsWith(QStringLiteral("line 1"));
        objected = objected || text.startsWith(QStringLiteral("Objection"));
    }
    // Between the question and the objection, each pause adds its length to windowMs and clicks
    // objection. The click therefore lands in the first pause after the question, and windowMs
    // holds what was waited until then.
    void pause(int ms) override
    {
        HeadlessStage::pause(ms);
        if (!questionSaid || objected)
            return;
        windowMs += ms;
        PlayerObjectionClick(*game);
    }
};

struct TrialTest : CourtTest {
    void knowAll()
    {
        // -1 marks a flag as set in these arrays; 0 means unknown.
        for (qint16& f : g.career.knownPersons.items())
            f = -1;
        for (qint16& f : g.career.knownKeywords.items())
            f = -1;
    }
    void emptySlots()
    {
        // Clears all four slots, 0 to 3, so a test fills only the ones it needs.
        for (int i = 0; i <= 3; ++i) {
            g.career.witnessSlot[i] = 99;
            g.career.witnessCaller[i] = 0;
        }
    }
    // Scripted player questions by keyword, then "End interogation".
    void askInOrder(QList<int> keywords)
    {
        // The mutable lambda keeps its queue across calls. Each call tries the queued keywords in
        // order, drops each one it tries and returns the first row still offered. The loop never
        // matches the last row, "End interogation", which is returned once the queue runs out.
        stage.questionChooser = [keywords](Game&, const QList<ListEntry>& list) mutable {
            while (!keywords.isEmpty()) {
                const int k = keywords.takeFirst();
                for (int row = 0; row + 1 < list.size(); ++row)
                    if (list[row].data == k)
                        return row;
            }
            return int(list.size()) - 1;
        };
    }
    QStringList listTexts(const QList<ListEntry>& list) const
    {
        QStringList out;
        for (const ListEntry& e : list)
            out << e.text;
        return out;
    }
};

// A person is listed only when known (-1), available on the trial day and left with calls. The
// number in parentheses is callsLeft(p, 1), so Kob, who is unknown, is missing.
TEST_F(TrialTest, SelectionListsKnownAvailablePersonsWithCallsLeft)
{
    startTrial();
    PanelStage panel;
    g.stage = &panel;
    g.career.knownPersons(1) = -1;
    g.career.knownPersons(2) = 0; // never met or heard of
    g.career.knownPersons(3) = -1;
    g.career.callsLeft(1, 1) = 1;
    OpenWitnessSelection(g);
    EXPECT_EQ(listTexts(g.court.selection), (QStringList{QStringLiteral("Ann Veld (1)"), QStringLiteral("Zed Amar (2)")}));
    g.career.callsLeft(1, 1) = 0;
    g.loadedCase.persons(3).daysAfterStart = 4; // not yet available on day 3
    OpenWitnessSelection(g);
    EXPECT_TRUE(g.court.selection.isEmpty());
    g.stage = &stage;
}

// spyState is 0 without spies, 1 when only the player spies, 2 when only the opponent does and 3
// when both do. The button and its report appear only for a spying player.
TEST_F(TrialTest, SpyStatesAndReports)
{
    const struct {
        bool opponentSpy, playerSpy;
        int state;
    } cases[] = {{false, false, 0}, {false, true, 1}, {true, false, 2}, {true, true, 3}};
    PanelStage panel;
    for (const auto& c : cases) {
        startTrial(false, c.playerSpy ? SkillSpy : SkillFastTalking);
        g.stage = &panel;
        g.opponentTable[1].skill = c.opponentSpy ? SkillSpy : SkillFastTalking;
        knowAll();
        OpenWitnessSelection(g);
        EXPECT_EQ(g.court.spyState, c.state);
        EXPECT_EQ(g.court.spyButtonShown, c.playerSpy);
        SpyButtonClick(g);
        EXPECT_EQ(g.court.spyReportShown, c.playerSpy) << c.state;
    }
    // The player spies alone: the report names the opponent's picks, or says there are none.
    startTrial(false, SkillSpy);
    g.stage = &panel;
    knowAll();
    // The opponent has no estimates here, so all slots are left empty and the report says no one
    // will be called.
    OpenWitnessSelection(g); // an opponent without estimates calls nobody on the first day
    SpyButtonClick(g);
    EXPECT_EQ(g.court.spyReport, QStringLiteral("You found out that the other lawyer will not call any persons today."));
    // A second click hides the report again.
    SpyButtonClick(g);
    EXPECT_FALSE(g.court.spyReportShown);
    // The report names the slotted persons in slot order, one per line ended by CRLF.
    g.career.witnessSlot[0] = 3;
    g.career.witnessSlot[1] = 1;
    SpyButtonClick(g);
    EXPECT_EQ(g.court.spyReport, QStringLiteral("You found out that the other lawyer will interrogate:\r\nZed Amar\r\nAnn Veld\r\n"));
    g.court.spyState = 3;
    // With both sides spying, the text reveals nothing whatever the slots hold.
    EXPECT_EQ(spyReportText(g), QStringLiteral("Unfortunatly the other lawyer is also a spy and you were unable to find out anything."));
    g.stage = &stage;
}

TEST_F(TrialTest, ConfirmingFillsSlotsAndCountsCalls)
{
    startTrial();
    PanelStage panel;
    panel.recording = true;
    g.stage = &panel;
    knowAll();
    OpenWitnessSelection(g);
    ASSERT_EQ(g.court.selection.size(), 3);
    EXPECT_FALSE(ConfirmWitnessSelection(g, {0, 1, 2})); // three ticked: the button is disabled
    EXPECT_EQ(g.career.callsLeft(1, 1), 2);
    // Ann is in slot 0, called by the opponent (caller 2). The player picking her as well turns
    // the caller into 3.
    g.career.witnessSlot[0] = 1; // as if the opponent had called Ann
    g.career.witnessCaller[0] = 2;
    g.career.reputation = 50; // equal to the opponent's table reputation: the opponent goes first
    // Rows 2 and 0 are Zed and Ann. Ann keeps slot 0, Zed goes into slot 1 with caller 1, and each
    // picked person loses one call while Kob keeps 2.
    ASSERT_TRUE(ConfirmWitnessSelection(g, {2, 0}));
    EXPECT_EQ(g.career.witnessSlot[0], 1);
    EXPECT_EQ(g.career.witnessCaller[0], 3);
    EXPECT_EQ(g.career.witnessSlot[1], 3);
    EXPECT_EQ(g.career.witnessCaller[1], 1);
    EXPECT_EQ(g.career.callsLeft(1, 1), 1);
    EXPECT_EQ(g.career.callsLeft(3, 1), 1);
    EXPECT_EQ(g.career.callsLeft(2, 1), 2);
    QStringList said;
    for (const QString& e : panel.events)
        if (e.startsWith(QStringLiteral("line: ")))
            said << e.mid(6);
    ASSERT_GE(said.size(), 4);
    EXPECT_EQ(said[0], QStringLiteral("Judge Orm: Order in the court!"));
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("Judge Orm: We now begin this trial"))); // the first trial day
    const int first = int(said.indexOf(QStringLiteral("Judge Orm: The 1st person to interrogate is Ann Veld.")));
    ASSERT_GE(first, 0);
    // With equal reputation the opponent questions first, so the line two after the announcement
    // is the opponent's.
    EXPECT_TRUE(said[first + 2].startsWith(QStringLiteral("Rex Pallo: "))) << said[first + 2].toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Judge Orm: The 2nd person to interrogate today is Zed Amar.")));
    EXPECT_TRUE(said.contains(QStringLiteral("Judge Orm: The trial is finished for today. We'll proceed on the next workday.")));
    // After the trial the day engine moves on to turn 4 at 1400.
    EXPECT_EQ(g.career.currentTurn, 4); // the day engine went on to the fourth turn
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1400"));
    g.stage = &stage;
}

TEST_F(TrialTest, WhoQuestionsFirstWhenBothCalled)
{
    const struct {
        quint8 caller;
        double reputation;
        bool playerFirst;
    } cases[] = {{1, 0, true}, {2, 90, false}, {3, 50, false}, {3, 60, false}, {3, 49, true}};
    for (const auto& c : cases) {
        startTrial();
        emptySlots();
        g.career.witnessSlot[0] = 2;
        g.career.witnessCaller[0] = c.caller;
        g.career.reputation = c.reputation;
        RunTrialDay(g);
        const QStringList said = lines();
        ASSERT_GE(said.size(), 3);
        EXPECT_EQ(said[2].startsWith(QStringLiteral("Vera Lind: ")), c.playerFirst) << int(c.caller) << " " << c.reputation;
        // Calling a witness makes the person known to both sides.
        EXPECT_EQ(g.career.knownPersons(2), -1);
        EXPECT_EQ(g.career.opponentKnownPersons(2), -1);
    }
}

TEST_F(TrialTest, IdleDaysEndTheTrial)
{
    // The first trial day idle: the trial goes on.
    startTrial();
    emptySlots();
    RunTrialDay(g);
    EXPECT_EQ(lines().last(), QStringLiteral("Judge Orm: The trail is finished for today. We'll proceed on the next workday."));
    // The idle day is counted, and caseInProgress stays -1 while the case runs.
    EXPECT_EQ(g.career.idleTrialDays, 1);
    EXPECT_EQ(g.career.caseInProgress, -1);
    // A later idle day after a leaning tally closes it.
    g.career.juryTally(1, 1) = 3;
    g.career.juryTally(2, 1) = 2;
    placeAt(4, 2, 1, "1000");
    emptySlots();
    setOpinions(2, 5);
    RunTrialDay(g);
    EXPECT_EQ(g.career.caseInProgress, 0);
    EXPECT_EQ(g.court.verdict, 1);

    // A tied tally closes only on the third idle day, with every opinion reset: INNOCENT.
    startTrial(true);
    g.career.reputation = 50;
    // Each earlier day stores a 4:4 tie and the opinions lean 0:9 guilty. The case still stays
    // open on days 3 and 4 and closes only on day 5.
    for (int day = 3; day <= 5; ++day) {
        placeAt(day, 2, 1, "1000");
        emptySlots();
        setOpinions(0, 9);
        if (day > 3) { // the previous trial day's tally
            g.career.juryTally(1, day - 3) = 4;
            g.career.juryTally(2, day - 3) = 4;
        }
        RunTrialDay(g);
        EXPECT_EQ(g.career.caseInProgress, day == 5 ? 0 : -1) << day;
    }
    EXPECT_EQ(g.court.verdict, 2);
    // Day 5 is the third trial day, so column 3 records all 20 reset jurors as innocent.
    EXPECT_EQ(g.career.juryTally(1, 3), 20);
    EXPECT_EQ(g.career.juryTally(2, 3), 0);
    EXPECT_DOUBLE_EQ(g.career.reputation, 50 + 5 - 15); // the prosecutor lost against level 5
}

TEST_F(TrialTest, TrialsCloseAtTheTallyAndDayLimits)
{
    const struct {
        int trialStart, day;
    } cases[] = {{3, 102}, {200, 255}};
    // One row puts the day far past a trial start of 3, the other at 255, the top of the quint8
    // day. In both the case must close with a verdict even though a witness is called.
    for (const auto& c : cases) {
        startTrial();
        g.loadedCase.trialStartDay = quint8(c.trialStart);
        placeAt(c.day, 2, 1, "1000");
        emptySlots();
        g.career.witnessSlot[0] = 1;
        g.career.witnessCaller[0] = 1;
        RunTrialDay(g);
        EXPECT_EQ(g.career.caseInProgress, 0) << c.day;
        EXPECT_NE(g.court.verdict, 0);
    }
}

TEST_F(TrialTest, StatedFactsDropOutOfTheListDialogKeywordsStay)
{
    startTrial();
    knowAll();
    g.opponentTable[1].level = 1; // objects only to repeated questions
    g.currentPerson = 2;
    // Police, internet and the examination keyword Ladder are not offered for person 2, and names
    // show without their trailing mark characters.
    const QStringList before = listTexts(playerQuestionList(g, 2));
    EXPECT_EQ(before, (QStringList{QStringLiteral("Fire"), QStringLiteral("Smoke"), QStringLiteral("Tracks"), QStringLiteral("End interogation")}));
    askInOrder({4, 2});
    PlayerInterrogation(g, 1);
    // Examination keyword 4, once asked, counts as a stated fact and leaves the list. Dialog
    // keyword 2 stays although it was asked.
    EXPECT_EQ(g.career.questionAsked(4, 1, 1), -1);
    EXPECT_EQ(g.career.questionAsked(2, 2, 1), -1);
    EXPECT_EQ(listTexts(playerQuestionList(g, 2)),
              (QStringList{QStringLiteral("Fire"), QStringLiteral("Smoke"), QStringLiteral("End interogation")}));
    // The stated fact was spoken by the player himself, question and answer.
    EXPECT_TRUE(lines().contains(QStringLiteral("Vera Lind: k4 s1 p1 line 2")));
    EXPECT_FALSE(lines().contains(QStringLiteral("Vera Lind: k4 s1 p1 line 1")));
    // Stating a fact in court also makes the keyword known to the opponent.
    EXPECT_EQ(g.career.opponentKnownKeywords(4), -1);
}

TEST_F(TrialTest, OddLineCountsCompleteOnlyForThePlayer)
{
    startTrial(); // the opponent prosecutes
    uniformJury(RaceDeloony, false);
    // Both sides' Smoke dialogue for person 2 is cut to three lines, with every effect set to 5.
    for (int side = 1; side <= 2; ++side) {
        Dialogue& d = g.loadedCase.keywords(2).dialogues(side, 2);
        d.lines[4].clear();
        d.lines[3] = QStringLiteral("k2 s%1 p2 line 3").arg(side);
        d.sensitiveEffect = d.exactEffect = d.protectiveEffect = 5;
    }
    g.career.opponentEstimates(2, 2, 1) = 5; // the opponent wants to ask it
    g.currentPerson = 2;
    OpponentInterrogation(g, 1);
    EXPECT_EQ(g.career.questionAsked(2, 2, 2), -1);
    EXPECT_TRUE(lines().contains(QStringLiteral("Rex Pallo: k2 s2 p2 line 3")));
    EXPECT_DOUBLE_EQ(g.career.jurors[1].opinion, 50); // never complete: no effect
    EXPECT_EQ(g.career.knownKeywords(2), 0);
    knowAll();
    g.opponentTable[1].level = 1;
    askInOrder({2});
    PlayerInterrogation(g, 1);
    // The same three-line dialogue asked by the player does move the jury.
    EXPECT_GT(g.career.jurors[1].opinion, 50);
}

TEST_F(TrialTest, ObjectionsAreRuledByReputationAndEffect)
{
    startTrial();
    // Reputation 0 never wins; 100 always wins against a question of total effect 2 or less.
    for (int i = 0; i < 50; ++i) {
        // A negative reputation loses just like 0.
        EXPECT_FALSE(RuleObjection(g, 2, 2, 2, 0));
        EXPECT_FALSE(RuleObjection(g, 2, 2, 2, -20));
        EXPECT_TRUE(RuleObjection(g, 2, 2, 2, 100));
    }
    const struct {
        double reputation;
        bool sustained;
    } cases[] = {{0, false}, {1000, true}};
    // Reputation 0 is always overruled and 1000 always sustained. The winner of the ruling gains
    // 2.5 reputation and the loser drops 2.5.
    for (const auto& c : cases) {
        startTrial();
        uniformJury(RaceDeloony, false);
        g.loadedCase.keywords(2).dialogues(2, 2).sensitiveEffect = 9;
        g.career.opponentEstimates(2, 2, 1) = 5;
        g.career.reputation = c.reputation;
        // The stage objects at every chance it gets.
        stage.objector = [](Game&) { return true; };
        g.currentPerson = 2;
        OpponentInterrogation(g, 1);
        stage.objector = nullptr;
        const QStringList said = lines();
        // Either objection phrase may be drawn.
        EXPECT_TRUE(said.contains(QStringLiteral("Vera Lind: Objection! That's not important"))
                    || said.contains(QStringLiteral("Vera Lind: Objection, your honor! He's not making any sense.")));
        EXPECT_EQ(said.contains(QStringLiteral("Judge Orm: Sustained! Try not to ask questions like this any more.")), c.sustained);
        EXPECT_EQ(said.contains(QStringLiteral("Ann Veld: k2 s2 p2 line 2")) || said.contains(QStringLiteral("Kob Rulz: k2 s2 p2 line 2")),
                  !c.sustained);
        EXPECT_DOUBLE_EQ(g.career.reputation, c.reputation + (c.sustained ? 2.5 : -2.5));
        EXPECT_DOUBLE_EQ(g.career.opponentReputation, 50 + (c.sustained ? -2.5 : 2.5));
        EXPECT_EQ(g.career.jurors[1].opinion > 50, !c.sustained); // a sustained objection leaves the jury alone
        EXPECT_EQ(g.court.objections, 1);
    }
}

TEST_F(TrialTest, ObjectionInTheMomentAfterTheQuestionIsRaisedAtOnce)
{
    startTrial();
    uniformJury(RaceDeloony, false);
    // The same setup as the previous test leads the opponent to ask keyword 2 of person 2.
    g.loadedCase.keywords(2).dialogues(2, 2).sensitiveEffect = 9;
    g.career.opponentEstimates(2, 2, 1) = 5;
    LateObjectionStage late;
    late.recording = true;
    late.game = &g;
    g.stage = &late;
    g.currentPerson = 2;
    OpponentInterrogation(g, 1);
    g.stage = &stage;
    EXPECT_TRUE(late.objected);
    EXPECT_EQ(g.court.objections, 1);
    // The click ends the 0.5 s window: the objection follows within one step of it.
    EXPECT_GT(late.windowMs, 0);
    EXPECT_LT(late.windowMs, 500);
}

TEST_F(TrialTest, RepeatedQuestionsAreAlwaysSustained)
{
    startTrial();
    knowAll();
    g.opponentTable[1].level = 3; // notices every repeat
    g.currentPerson = 2;
    // Keyword 1 is marked as already asked of person 2, so asking it again draws the opponent's
    // objection.
    g.career.questionAsked(1, 2, 1) = -1;
    g.career.reputation = 50;
    askInOrder({1});
    PlayerInterrogation(g, 1);
    const QStringList said = lines();
    EXPECT_TRUE(said.contains(QStringLiteral("Rex Pallo: Objection! He already asked that question!")));
    EXPECT_TRUE(said.contains(QStringLiteral("Judge Orm: Sustained! Don't repeat yourself, Vera Lind")));
    // The lost objection costs the player 2.5 and gives the opponent 2.5.
    EXPECT_DOUBLE_EQ(g.career.reputation, 47.5);
    EXPECT_DOUBLE_EQ(g.career.opponentReputation, 52.5);
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

// With no questions asked, each run yields exactly two lines: the judge's hand-over and the
// asker's closing phrase. Each setup has two possible hand-over lines, and the phrase is one of
// three.
TEST_F(TrialTest, HandOverLinesAndClosingPhrases)
{
    const struct {
        bool prosecution;
        bool opponentAsks;
        QStringList handOvers;
    } cases[] = {
        {false, false, {QStringLiteral("Judge Orm: Vera Lind, ask the questions."), QStringLiteral("Judge Orm: The defense will now interrogate Kob Rulz")}},
        {false, true, {QStringLiteral("Judge Orm: Rex Pallo, ask the questions."), QStringLiteral("Judge Orm: The prosecution will now start the interrogation")}},
        {true, false, {QStringLiteral("Judge Orm: Vera Lind, ask the questions."), QStringLiteral("Judge Orm: The prosecution will now start the interrogation")}},
    };
    const QStringList phrases{QStringLiteral("No further questions."), QStringLiteral("That's all."), QStringLiteral("We're done.")};
    for (const auto& c : cases) {
        QSet<QString> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            startTrial(c.prosecution);
            // A new seed per run varies the random choice of lines.
            g.rnd.seed(std::uint64_t(seed));
            g.currentPerson = 2;
            c.opponentAsks ? OpponentInterrogation(g, 1) : PlayerInterrogation(g, 1);
            const QStringList said = lines();
            ASSERT_EQ(said.size(), 2);
            EXPECT_TRUE(c.handOvers.contains(said[0])) << said[0].toStdString();
            seen.insert(said[0]);
            const QString who = c.opponentAsks ? QStringLiteral("Rex Pallo: ") : QStringLiteral("Vera Lind: ");
            EXPECT_TRUE(said[1].startsWith(who) && phrases.contains(said[1].mid(who.size()))) << said[1].toStdString();
        }
        // Over 40 seeds both hand-over forms for the setup appear.
        EXPECT_EQ(seen.size(), 2); // both lines come up
    }
}

} // namespace
} // namespace qv::test
