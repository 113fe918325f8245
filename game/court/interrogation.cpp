/*
 * Runs both lawyers' interrogations of a called witness. PlayerInterrogation lists the keywords
 * the player may ask and loops on the stage's choice. OpponentInterrogation loops on
 * OpponentPickQuestion. Both hand each keyword to exchange, which wraps exchangeInCourt and
 * reports the jury's mean change to an optional watcher. exchangeInCourt speaks the dialogue's
 * line pairs, opens the objection window, rules on objections and moves reputation; only a
 * completed exchange sways the jury and spreads knowledge. The questionAsked array, where -1 marks
 * a question as asked, ties together the question list, the objection button and the repeat
 * objection.
 */
#include "court.h"

#include "dayengine.h"
#include "game.h"
#include "knowledge.h"
#include "opponent.h"
#include "persons.h"

namespace qv {

namespace {

// Waiting events are handled first, so a click already queued takes effect before the pause
// starts.
void courtPause(Game& g, int ms)
{
    g.st().processEvents();
    g.st().pause(ms);
}

// True only when the entry exists and holds -1, the mark markAsked leaves; indices outside the
// array count as not asked.
bool asked(const DynArray<qint16>& a, int k, int p, int side) { return a.has(k, p, side) && a(k, p, side) == -1; }
// Indices outside the array are ignored rather than written.
void markAsked(DynArray<qint16>& a, int k, int p, int side)
{
    if (a.has(k, p, side))
        a(k, p, side) = -1;
}

// Looked at for every keyword each time the question list is filled.
bool askableName(const QString& name)
{
    // A name ending in '%' or '#' keeps its keyword out of the player's list; an empty name stays
    // askable.
    const QChar last = name.isEmpty() ? QChar() : name.back();
    return last != u'%' && last != u'#';
}

void handOver(Game& g, bool byOpponent, int witness)
{
    // With playerSide 0 the opponent's questions count as the prosecution's and the player's as
    // the defense's; with any other playerSide it is the reverse.
    const bool prosecution = byOpponent == (g.career.playerSide == 0);
    QString name = g.career.playerName;
    if (byOpponent) {
        const OpponentProfile* opp = currentOpponent(g);
        name = opp ? opp->name : QString();
    }
    QString line;
    // Half the time the judge just names the lawyer; otherwise the line depends on the side.
    if (g.rnd.below(2) == 0)
        line = name + QStringLiteral(", ask the questions.");
    else if (prosecution)
        line = QStringLiteral("The prosecution will now start the interrogation");
    else
        line = QStringLiteral("The defense will now interrogate ") + PersonName(g, witness);
    CourtSay(g, line, kJudge);
}

void closingPhrase(Game& g, int speaker)
{
    // One of three closing lines is picked at random to end each interrogation.
    static const char* const phrases[] = {"No further questions.", "That's all.", "We're done."};
    CourtSay(g, QLatin1String(phrases[g.rnd.below(3)]), speaker);
}

// Returns a reference, so callers change the stored standing directly.
double& reputationOf(Game& g, bool opponent) { return opponent ? g.career.opponentReputation : g.career.reputation; }

// A ruling moves 2.5 from the loser to the winner; the game screen shows the player's new standing at once.
void moveReputation(Game& g, bool winnerIsOpponent)
{
    // The sum of both reputations stays the same.
    reputationOf(g, winnerIsOpponent) += 2.5;
    reputationOf(g, !winnerIsOpponent) -= 2.5;
    showReputation(g);
}

double meanOpinion(const Game& g)
{
    // Averages jurors 1 to 20; index 0 is never read.
    double sum = 0;
    for (int i = 1; i <= 20; ++i)
        sum += g.career.jurors[i].opinion;
    return sum / 20;
}

// One question-and-answer exchange about keyword k with the current witness.
void exchangeInCourt(Game& g, int k, bool byOpponent)
{
    CareerState& s = g.career;
    CourtHearing& h = g.court;
    Stage& st = g.st();
    const CaseKeyword* kw = keywordAt(g, k);
    if (!kw)
        return;
    const int w = g.currentPerson;
    const bool dialog = kw->kind == KeywordDialog;
    // Dialog keywords use the witness's own dialogue; every other kind reads the entry stored
    // under person 1, whoever is on the stand.
    const int who = dialog ? w : 1;
    const int side = byOpponent ? opponentSideIndex(g) : playerSideIndex(g);
    const Dialogue* d = dialogueAt(g, k, side, who);
    if (!d)
        return;
    int m = 2;
    if (dialog) {
        m = 0;
        for (int i = 1; i <= 6; ++i)
            m += !d->lines[i].isEmpty();
    }
    const int questioner = byOpponent ? kOpponentSpeaker : kPlayerSpeaker;
    const int objector = byOpponent ? kPlayerSpeaker : kOpponentSpeaker;
    // A non-dialog answer is read out by the questioning lawyer, not by the witness.
    const int answerer = dialog ? w : questioner;
    // exchange compares this counter before and after to tell whether an exchange actually ran.
    ++h.questions;
    ++h.questionsBy[byOpponent ? 1 : 0];
    const int objectingSide = byOpponent ? 0 : 1;
    bool sustained = false;
    // The player's exchange counts from the start; the opponent's counts only once its last pair
    // has been heard, set at the loop's end.
    bool complete = !byOpponent;
    for (int q = 1; q <= m && q <= 5; q += 2) {
        h.pendingObjection = 0;
        if (dialog) {
            // Only the opponent's first question offers the objection button, and it is shown
            // before the question is said so it can be clicked while the line plays.
            if (byOpponent && q == 1) {
                h.objectionOpen = true;
                st.showObjectionButton(g, true);
            }
            CourtSay(g, d->lines[q], questioner);
            if (q == 1) {
                if (!byOpponent) {
                    // The opponent's decision comes right after the player's first question; later
                    // pairs start with no objection pending and get none.
                    h.pendingObjection = OpponentObjects(g, k);
                } else {
                    // The button stays up a moment after the question; a click in that moment objects at once.
                    for (int waited = 0; waited < 500 && h.pendingObjection == 0; waited += 50)
                        courtPause(g, 50);
                    h.objectionOpen = false;
                    st.showObjectionButton(g, false);
                    // Marked only after the wait, so a click during this question checks earlier
                    // asks, not this one.
                    markAsked(s.questionAsked, k, who, 2);
                }
            }
        } else if (byOpponent && q == 1) {
            // A non-dialog question has no objection window, so it is marked at once.
            markAsked(s.questionAsked, k, who, 2);
        }

        const int kind = h.pendingObjection;
        if (kind == 0) {
            courtPause(g, 500);
            CourtSay(g, d->lines[q + 1], answerer);
        } else {
            ++h.objections;
            ++h.objectionsBy[objectingSide];
            static const char* const lines[] = {"", "Objection! That's not important", "Objection, your honor! He's not making any sense.",
                                                "Objection! He already asked that question!"};
            // Kinds 1 to 3 pick their own line; any other value says the first one.
            CourtSay(g, QLatin1String(lines[kind >= 1 && kind <= 3 ? kind : 1]), objector);
            courtPause(g, 500);
            // A repeated question (kind 3) is sustained without a ruling.
            if (kind == 3) {
                sustained = true;
                CourtSay(g, byOpponent ? QStringLiteral("Sustained! Don't repeat yourself.")
                                       : QStringLiteral("Sustained! Don't repeat yourself, ") + s.playerName,
                         kJudge);
            } else {
                // The ruling weighs the objecting lawyer's reputation: the player's when the
                // opponent asks, the opponent's when the player asks.
                sustained = RuleObjection(g, k, w, side, reputationOf(g, !byOpponent));
                if (sustained) {
                    CourtSay(g, QStringLiteral("Sustained! Try not to ask questions like this any more."), kJudge);
                } else {
                    CourtSay(g, QStringLiteral("Overruled! This might be important. Answer the question."), kJudge);
                    courtPause(g, 500);
                    CourtSay(g, d->lines[q + 1], w);
                    // Overruled: the questioner wins 2.5 reputation from the objector.
                    moveReputation(g, byOpponent);
                }
            }
            if (sustained) {
                ++h.sustainedBy[objectingSide];
                // Sustained: the objector wins 2.5 reputation from the questioner.
                moveReputation(g, !byOpponent);
            }
        }
        courtPause(g, 1000);
        if (sustained) {
            // A sustained player question is still marked as asked; the exchange then stops
            // without touching the jury.
            if (!byOpponent)
                markAsked(s.questionAsked, k, w, 1);
            break;
        }
        // The opponent's exchange counts only when its last line pair was heard in full.
        if (byOpponent && q + 1 == m)
            complete = true;
    }
    h.pendingObjection = 0;
    // A sustained or cut-short exchange changes no opinions, discoveries or knowledge.
    if (sustained || !complete)
        return;
    ApplyQuestionEffect(g, k, byOpponent, who);
    // Both sides heard the answer, so discoveries apply to each side.
    ApplyDiscoveries(g, k, playerSideIndex(g), who, false);
    if (!byOpponent)
        markAsked(s.questionAsked, k, who, 1);
    ApplyDiscoveries(g, k, opponentSideIndex(g), who, false);
    // The listening side learns the keyword: an opponent question adds it to the player's known
    // keywords, a player question adds it to the opponent's.
    setFlag(byOpponent ? s.knownKeywords : s.opponentKnownKeywords, k);
}

// The exchange, and what it did to the jury for a watcher.
void exchange(Game& g, int k, bool byOpponent)
{
    // Without a watcher no opinion averages are computed.
    if (!g.ExchangeHeard) {
        exchangeInCourt(g, k, byOpponent);
        return;
    }
    const int questions = g.court.questions;
    const double before = meanOpinion(g);
    exchangeInCourt(g, k, byOpponent);
    // Only a question actually put: an unknown keyword or missing text starts no exchange.
    if (g.court.questions != questions)
        g.ExchangeHeard(g, k, byOpponent, meanOpinion(g) - before);
}

} // namespace

QList<ListEntry> playerQuestionList(const Game& g, int w, bool withTexts)
{
    const CareerState& s = g.career;
    const int side = playerSideIndex(g);
    QList<ListEntry> out;
    out.reserve(int(g.loadedCase.keywordLast) + 2); // listed again after every question
    for (int k = 0; k <= g.loadedCase.keywordLast; ++k) {
        const CaseKeyword* kw = keywordAt(g, k);
        // Only keywords the player knows, whose name is askable and which are not internet
        // keywords are considered.
        if (!kw || !askableName(kw->name) || !flagSet(s.knownKeywords, k) || kw->kind == KeywordInternet)
            continue;
        bool offered = false;
        if (kw->kind == KeywordDialog) {
            const Dialogue* d = dialogueAt(g, k, side, w);
            // A dialog keyword is offered whenever the witness has a first question line for the
            // player's side, whether or not it was asked before.
            offered = d && !d->lines[1].isEmpty();
        } else if (kw->kind == KeywordExamination || kw->kind == KeywordPolice) {
            const Dialogue* d = dialogueAt(g, k, side, 1);
            // Examination and police keywords come from person 1's entry, need an answer line, and
            // drop out once the player's mark at (k, 1, 1) is no longer 0.
            offered = d && !d->lines[2].isEmpty() && s.questionAsked.has(k, 1, 1) && s.questionAsked(k, 1, 1) == 0;
        }
        if (offered)
            out.append({withTexts ? KeywordDisplayName(g, k) : QString(), k});
    }
    // The closing entry has data 0, which keyword 0 can also carry; callers tell them apart by
    // row, and the last row always ends the questioning.
    out.append({withTexts ? QStringLiteral("End interogation") : QString(), 0});
    return out;
}

void PlayerInterrogation(Game& g, int slot)
{
    (void)slot;
    const int w = g.currentPerson;
    handOver(g, false, w);
    // The list is filled again after every question; a stage that shows no texts chooses by the numbers.
    const bool texts = g.st().showsText();
    const QString who = texts ? QStringLiteral("Currently interogating ") + PersonName(g, w) : QString();
    while (true) {
        const QList<ListEntry> list = playerQuestionList(g, w, texts);
        g.court.chosenKeyword = 99;
        const int row = g.st().chooseQuestion(g, who, list);
        // A negative row or the last row ends the questioning; the Qt stage maps any out-of-range
        // answer to the last row.
        if (row < 0 || row >= list.size() - 1) {
            closingPhrase(g, kPlayerSpeaker);
            return;
        }
        g.court.chosenKeyword = list[row].data;
        exchange(g, g.court.chosenKeyword, false);
    }
}

void OpponentInterrogation(Game& g, int slot)
{
    (void)slot;
    const int w = g.currentPerson;
    handOver(g, true, w);
    // A keyword can be asked at most once per side and person outside the fallback, and the fallback runs
    // once per called witness; the bound only guards against damaged data.
    for (int guard = 0; guard < 10000; ++guard) {
        g.court.chosenKeyword = OpponentPickQuestion(g, w);
        if (g.court.chosenKeyword == kNoFurtherQuestions)
            break;
        exchange(g, g.court.chosenKeyword, true);
    }
    closingPhrase(g, kOpponentSpeaker);
}

void PlayerObjectionClick(Game& g)
{
    CourtHearing& h = g.court;
    // One objection per window: a click while the window is closed or an objection is already
    // pending does nothing.
    if (!h.objectionOpen || h.pendingObjection != 0)
        return;
    // The objection is to a repeat when the opponent already asked this keyword of this witness;
    // otherwise the reason is 1 or 2 at random.
    if (asked(g.career.questionAsked, h.chosenKeyword, g.currentPerson, 2))
        h.pendingObjection = 3;
    else
        h.pendingObjection = g.rnd.below(2) + 1;
    // Setting pendingObjection also ends exchangeInCourt's 500 ms wait early, since that wait
    // checks it every 50 ms.
    h.objectionOpen = false;
    g.st().showObjectionButton(g, false);
}

bool RuleObjection(Game& g, int k, int person, int side, double r)
{
    const Dialogue* d = dialogueAt(g, k, side, person);
    // s is the absolute sum of the dialogue's three effect values; a missing dialogue counts as 0.
    const int s = d ? std::abs(int(d->sensitiveEffect) + d->exactEffect + d->protectiveEffect) : 0;
    const double limit = s <= 2 ? 100 : s <= 4 ? 500 : 1000;
    // Larger effects make an objection harder to sustain. With reputation 50, s = 1 gives limit
    // 100 and a sustain when rnd() * 100 < 50; s = 5 gives limit 1000 and needs rnd() * 1000 < 50.
    // The reputation is rounded to float before the comparison.
    return g.rnd() * limit < double(float(r));
}

} // namespace qv
