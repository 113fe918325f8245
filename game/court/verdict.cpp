/*
 * Runs the spoken parts of a trial around the interrogations: the opening arguments, the closing
 * arguments and the verdict. It also shifts the twenty jurors' opinions when a question is asked
 * or an argument is read. Each effect weighs a strength by a juror's sensitive, exact and
 * protective weights, then scales it by raceFactor and sexFactor for the speaker.
 * ReadOpeningArguments must come first, because it zeroes both argument progress values so later
 * writing counts toward the closing. CloseTrial reads the closings, counts the jury, changes
 * reputation, posts the verdict news and returns to case selection.
 */
#include "court.h"

#include "dayengine.h"
#include "game.h"
#include "jury.h"
#include "news.h"
#include "opponent.h"

namespace qv {

namespace {

// The defaults (race 0, male, skill 0) are used when there is no opponent; race 0 lies outside
// 1..3, so raceFactor then gives 1.0.
struct SpeakerTraits {
    int race = 0;
    bool female = false;
    int skill = 0;
};

// The player's traits come from the career state, and the opponent's from currentOpponent. A
// missing opponent yields the default traits.
SpeakerTraits traitsOf(const Game& g, bool byOpponent)
{
    const CareerState& s = g.career;
    if (!byOpponent)
        return {s.playerRace, s.playerFemale != 0, s.playerSkill};
    const OpponentProfile* opp = currentOpponent(g);
    return opp ? SpeakerTraits{opp->race, opp->female != 0, opp->skill} : SpeakerTraits{};
}

// The factor is 1.1 only when the speaker is of the other sex and has SkillSexAppeal. A speaker of
// the same sex, or with any other skill, gets 1.0.
double sexFactor(const JurorState& j, const SpeakerTraits& t)
{
    if ((j.female != 0) == t.female)
        return 1.0;
    return t.skill == SkillSexAppeal ? 1.1 : 1.0;
}

// Pending events are processed before the pause so the screen catches up before the wait.
void courtPause(Game& g, int ms)
{
    g.st().processEvents();
    g.st().pause(ms);
}

// Any nonzero playerSide means the player prosecutes, and 0 means the player defends.
bool playerProsecutes(const Game& g) { return g.career.playerSide != 0; }

// Reads one side's argument: the effect first, then the line for the progress it had.
void readArgument(Game& g, bool prosecution, bool opening)
{
    // The opponent reads whenever the reading side isn't the player's. For example, with the
    // player defending (false), a prosecution reading gives true != false, so the opponent reads.
    const bool byOpponent = prosecution != playerProsecutes(g);
    CareerState& s = g.career;
    // Progress is captured before the effect is applied and before the reset, so the chosen line
    // matches the progress that counted.
    const double progress = byOpponent ? s.opponentArgumentProgress : s.argumentProgress;
    ApplyArgumentEffect(g, byOpponent);
    if (!opening && prosecution)
        (byOpponent ? s.opponentArgumentProgress : s.argumentProgress) = 0;
    CourtSay(g, argumentLine(prosecution, opening, progress), byOpponent ? kOpponentSpeaker : kPlayerSpeaker);
}

} // namespace

double raceFactor(int jurorRace, int speakerRace)
{
    // Rows are the juror's race and columns the speaker's race, so the diagonal gives 1.1 for the
    // same race. For example, juror 1 with speaker 2 gives 0.9.
    static const double table[3][3] = {{1.1, 0.9, 1.0}, {1.0, 1.1, 0.9}, {0.9, 1.0, 1.1}};
    // Any race outside 1..3 on either side is neutral.
    if (jurorRace < 1 || jurorRace > 3 || speakerRace < 1 || speakerRace > 3)
        return 1.0;
    return table[jurorRace - 1][speakerRace - 1];
}

// The dialogue is looked up by keyword, the speaking side's index and the person. When there is
// none, no juror changes.
void ApplyQuestionEffect(Game& g, int keyword, bool byOpponent, int person)
{
    const int side = byOpponent ? opponentSideIndex(g) : playerSideIndex(g);
    const Dialogue* d = dialogueAt(g, keyword, side, person);
    if (!d)
        return;
    const SpeakerTraits t = traitsOf(g, byOpponent);
    // Jurors are indexed 1 to 20.
    for (int i = 1; i <= 20; ++i) {
        JurorState& j = g.career.jurors[i];
        const double appeal = d->sensitiveEffect * j.sensitiveWeight + d->exactEffect * j.exactWeight + d->protectiveEffect * j.protectiveWeight;
        j.opinion += appeal * raceFactor(j.race, t.race) * sexFactor(j, t);
    }
}

// Progress is doubled for SkillExpertWriter. Tone 1, 2 or 3 weights one trait by twice the
// progress and the other two by half; any other tone adds the plain progress. For example,
// progress 1, tone 2 and all weights 1 give 0.5 + 2 + 0.5 = 3.
void ApplyArgumentEffect(Game& g, bool byOpponent)
{
    const CareerState& s = g.career;
    const SpeakerTraits t = traitsOf(g, byOpponent);
    double progress = byOpponent ? s.opponentArgumentProgress : s.argumentProgress;
    if (t.skill == SkillExpertWriter)
        progress *= 2;
    const int tone = byOpponent ? s.opponentArgumentTone : s.argumentTone;
    // A defense speaker's amount is negated, so the two sides move opinion in opposite directions.
    const bool forDefense = byOpponent ? s.playerSide != 0 : s.playerSide == 0;
    for (int i = 1; i <= 20; ++i) {
        JurorState& j = g.career.jurors[i];
        double a = progress;
        const double big = 2 * progress, small = progress / 2;
        if (tone == 1)
            a = big * j.sensitiveWeight + small * j.exactWeight + small * j.protectiveWeight;
        else if (tone == 2)
            a = small * j.sensitiveWeight + big * j.exactWeight + small * j.protectiveWeight;
        else if (tone == 3)
            a = small * j.sensitiveWeight + small * j.exactWeight + big * j.protectiveWeight;
        if (forDefense)
            a = -a;
        j.opinion += a * raceFactor(j.race, t.race) * sexFactor(j, t);
    }
}

QString argumentLine(bool prosecution, bool opening, double x)
{
    static const char* const lines[2][2][6] = {
        {// defense: closing, opening
         {"The defendant is guilty, ups, innocent.", "The defendant is innocent. That's all.",
          "You have to see now, that the defendant is NOT guilty.", "We have given you all the evidence to find the defendant innocent.",
          "It's your conscience that tels you that our client couldn't commit such a crime. He is innocent. Thank you.",
          "Dear members of the jury. We've done our best to show you that this all is just a big mistake and our client is an "
          "innocent victim of the process. It's your duty to find him innocent."},
         {"Everything the prosecution said is crap.", "Our defendant here is not guilty.",
          "The defendant is surely not guilty and that's why we're here for.",
          "Don't be fooled by the prosecution's lawyer. We'll prove that our client is not guilty at all.",
          "There is no proof that our defendant is guilty. It would be a crime to decide otherwise and we'll give you a reason to "
          "belive our way.",
          "Members of the jury. Our client is totaly innocent and the defence here will show you that he didn't commit the crime. "
          "It's your duty to see the truth and in this case the truth is on our side."}},
        {// prosecution: closing, opening
         {"No comment", "The Defendant is gulty as the sky is blue. Too bad it's cloudy today.", "Well now. I guess the defendant is guilty.",
          "Criminals belong into jails. You will decide right if you find him guilty.",
          "This person here is a dangerous criminal who must face the punishment for the crimes he commited.",
          "Dear Jury. You were selected to decide the truth about this case and we've shown you that here is no excuse for the "
          "terrible crimes the defendant commited. The truth is he is guilty."},
         {"Eeem... What should I say??? Nothing I guess.", "We're going to prove the defendant is guilty.",
          "The defendant has commited a serious crime and must be punnished.",
          "The prosecution is going to give you the facts that clearly show that the defendant is guilty.",
          "We have a very clear case here. It's obvious the defendant is guilty and we'll prove that.",
          "Dear members of the jury. The defendant has been arrested for a very serious crime. We will prove that he is guilty "
          "and that the defendant deserves the punishment for the crime!"}}};
    // Band 0 applies only to exactly 0, and the bands then step every 0.5 up to 5 at 2 or more.
    // For example, x = 1.2 gives band 3. A negative x falls into band 1.
    const int band = x == 0 ? 0 : x < 0.5 ? 1 : x < 1 ? 2 : x < 1.5 ? 3 : x < 2 ? 4 : 5;
    return QLatin1String(lines[prosecution ? 1 : 0][opening ? 1 : 0][band]);
}

void ReadOpeningArguments(Game& g)
{
    const CaseFile& c = g.loadedCase;
    CourtSay(g, QStringLiteral("We now begin this trial where ") + c.prosecutionParty + QStringLiteral(" prosecutes ") + c.defenseParty
                    + QStringLiteral(" for ") + c.charge + QLatin1Char('.'),
             kJudge, true);
    courtPause(g, 250);
    CourtSay(g, QStringLiteral("Let now the prosecution read the opening argument."), kJudge);
    courtPause(g, 500);
    // The prosecution always reads first, and each reading applies its effect on the jury before
    // its line is spoken.
    readArgument(g, true, true);
    courtPause(g, 500);
    CourtSay(g, QStringLiteral("Let now the defense read their opening argument."), kJudge);
    courtPause(g, 500);
    readArgument(g, false, true);
    // What is written from now on is the closing argument.
    g.career.argumentProgress = 0;
    g.career.opponentArgumentProgress = 0;
}

// A win gives 5 plus the opponent's level, and a loss gives the level minus 15. For example, level
// 3 gives +8 or -12. With no opponent, level 0 gives +5 or -15.
int verdictReputationChange(const Game& g, bool won)
{
    const OpponentProfile* opp = currentOpponent(g);
    const int level = opp ? opp->level : 0;
    return won ? 5 + level : level - 15;
}

void CloseTrial(Game& g)
{
    CareerState& s = g.career;
    const CaseFile& c = g.loadedCase;
    Stage& st = g.st();
    CourtSay(g, QStringLiteral("All witnesses have been interrogated."), kJudge, true);
    courtPause(g, 250);
    CourtSay(g, QStringLiteral("Let now the prosecution read the closing argument."), kJudge);
    courtPause(g, 500);
    readArgument(g, true, false);
    courtPause(g, 500);
    CourtSay(g, QStringLiteral("Let now the defense read their closing argument."), kJudge);
    courtPause(g, 500);
    readArgument(g, false, false);
    courtPause(g, 1000);

    CourtSay(g, QStringLiteral("It's now time for the jury to take their decision."), kJudge);
    const JuryCount n = CountJury(g);
    const int day = tallyDay(g);
    // The counts are stored only when the tally array is two-dimensional and holds row 1 and this
    // day; otherwise this day's tally is not recorded.
    if (s.juryTally.has(1, day)) {
        s.juryTally(1, day) = qint16(n.innocent);
        s.juryTally(2, day) = qint16(n.guilty);
    }
    courtPause(g, 2000);
    CourtSay(g, QStringLiteral("The jury made their decision and it is the following:"), kJudge, true);
    courtPause(g, 1000);
    CourtSay(g, QStringLiteral("We found ") + c.defenseParty + QStringLiteral(" in the case of ") + c.charge + QStringLiteral(" ..."), kJudge, true);
    courtPause(g, 1500);

    // A tie, 0 to 0 included, acquits.
    const bool guilty = n.innocent < n.guilty;
    CourtSay(g, guilty ? QStringLiteral("GUILTY!") : QStringLiteral("INNOCENT!"), kJudge, true);
    // The prosecutor wins on GUILTY and the defender wins on INNOCENT.
    const bool won = guilty == playerProsecutes(g);
    s.reputation += verdictReputationChange(g, won);
    showReputation(g);
    courtPause(g, 500);
    CourtSay(g, guilty ? QStringLiteral("Take the defendant to his cell.") : QStringLiteral("You're free to go."), kJudge);
    // The verdict is stored as 1 for guilty and 2 for acquitted, together with the day it fell on.
    g.court.verdict = guilty ? 1 : 2;
    g.court.verdictDay = s.currentDay;

    // The court screen closes before the verdict news. caseInProgress is then cleared before the
    // game screen gives way to case selection.
    st.closeCourt();
    VerdictNews(g, guilty);
    s.caseInProgress = 0;
    st.closeGameScreen();
    st.showCaseSelection();
}

} // namespace qv
