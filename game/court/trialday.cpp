/*
 * Runs a court day from the choice of witnesses to its end. OpenWitnessSelection resets the four
 * witness slots, lists the persons the player may call, lets the opponent pick, and hands the
 * choice to the stage. ConfirmWitnessSelection fills the player's slots and starts the hearing.
 * RunTrialDay then calls each slotted witness in slot order and either ends the day or closes the
 * trial. Slots hold person numbers (99 for empty), and witnessCaller, together with reputation,
 * decides who questions first; the spy state decides when the opponent picks and what the spy
 * report says.
 */
#include "court.h"

#include "dayengine.h"
#include "game.h"
#include "jury.h"
#include "opponent.h"
#include "persons.h"

#include <algorithm>

namespace qv {

namespace {

inline constexpr quint8 kEmptySlot = 99;

// A slot counts only if it is not empty and names a person the case has.
bool holdsPerson(const Game& g, quint8 v) { return v != kEmptySlot && personAt(g, v) != nullptr; }

void courtPause(Game& g, int ms)
{
    g.st().processEvents();
    g.st().pause(ms);
}

// Back to the day engine: the hearing used the second turn and the third.
void endCourtDay(Game& g)
{
    CareerState& s = g.career;
    s.currentTurn = quint8(s.currentTurn + 1);
    // currentTurn was just raised, so this ticks off the turn the hearing started in.
    g.st().showTurnTick(s.currentTurn - 1);
    s.currentTime = QStringLiteral("1359");
    g.st().closeCourt();
    // checkClock runs after the court screen is closed, with the new turn and time already set.
    checkClock(g);
}

// The tally has room for 100 trial days and the day count stops at 255: a trial that reaches either
// limit closes that day rather than running on without a record.
bool trialAtItsLimit(const Game& g) { return tallyDay(g) >= 100 || g.career.currentDay >= 255; }

} // namespace

// Day 12 of a trial that started on day 10 is tally day 3; days before the start give 0 or less.
int tallyDay(const Game& g) { return int(g.career.currentDay) - int(g.loadedCase.trialStartDay) + 1; }

void installCourt(Game& g) { g.OpenWitnessSelection = OpenWitnessSelection; }

void OpenWitnessSelection(Game& g)
{
    CareerState& s = g.career;
    CourtHearing& h = g.court;
    // All four slots are emptied so no picks carry over from the last court day.
    for (int i = 0; i <= 3; ++i) {
        s.witnessSlot[i] = kEmptySlot;
        s.witnessCaller[i] = 0;
    }
    h.selection.clear();
    h.pendingObjection = 0;
    h.objectionOpen = false;
    h.spyReportShown = false;
    h.spyReport.clear();
    for (int p = 1; p <= g.loadedCase.personCount; ++p) {
        const CasePerson* person = personAt(g, p);
        // A person is offered only if the player knows them (mark -1), they have appeared by today
        // and they have calls left; the row shows the calls left, e.g. "Name (2)".
        if (!person || !s.knownPersons.has(p) || s.knownPersons(p) != -1 || person->daysAfterStart > s.currentDay
            || !s.callsLeft.has(p, 1) || s.callsLeft(p, 1) == 0)
            continue;
        h.selection.append({PersonName(g, p) + QStringLiteral(" (") + QString::number(s.callsLeft(p, 1)) + QLatin1Char(')'), p});
    }
    const OpponentProfile* opp = currentOpponent(g);
    const bool opponentSpies = opp && opp->skill == SkillSpy;
    const bool playerSpies = s.playerSkill == SkillSpy;
    // spyState: 0 neither spies, 1 the player, 2 only the opponent, 3 both.
    h.spyState = (playerSpies ? 1 : 0) + (opponentSpies ? 2 : 0);
    h.spyButtonShown = playerSpies;
    h.selectionOpen = true;
    // The opponent picks now unless it alone spies; in that case it picks after the player
    // confirms.
    if (h.spyState != 2)
        OpponentPickWitnesses(g, h.spyState);

    QList<int> ticked;
    // A stage that answers at once is confirmed here; the Qt stage returns false, and the hearing
    // then waits for the panel's button.
    if (g.st().chooseWitnesses(g, ticked) && !ConfirmWitnessSelection(g, ticked))
        ConfirmWitnessSelection(g, {}); // an answer the panel would not accept leaves the player without witnesses
}

QString spyReportText(const Game& g)
{
    const CareerState& s = g.career;
    if (g.court.spyState == 3)
        return QStringLiteral("Unfortunatly the other lawyer is also a spy and you were unable to find out anything.");
    QString names;
    // The spy button only works in state 1 here, where the player has not confirmed yet, so every
    // filled slot is an opponent pick.
    for (int i = 0; i <= 3; ++i)
        if (holdsPerson(g, s.witnessSlot[i]))
            names += PersonName(g, s.witnessSlot[i]) + QStringLiteral("\r\n");
    if (names.isEmpty())
        return QStringLiteral("You found out that the other lawyer will not call any persons today.");
    return QStringLiteral("You found out that the other lawyer will interrogate:\r\n") + names;
}

void SpyButtonClick(Game& g)
{
    CourtHearing& h = g.court;
    // Works only while the panel is open and the player spies (states 1 and 3); each click toggles
    // the report.
    if (!h.selectionOpen || (h.spyState != 1 && h.spyState != 3))
        return;
    h.spyReportShown = !h.spyReportShown;
    h.spyReport = h.spyReportShown ? spyReportText(g) : QString();
}

bool ConfirmWitnessSelection(Game& g, const QList<int>& tickedRows)
{
    CareerState& s = g.career;
    CourtHearing& h = g.court;
    QList<int> rows = tickedRows;
    std::sort(rows.begin(), rows.end());
    // Sorting and removing duplicates means a row listed twice calls its person once.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // "CONFIRM SELECTION" is disabled with more than two ticked.
    if (!h.selectionOpen || rows.size() > 2)
        return false;
    // Any bad row rejects the whole answer before anything changes.
    for (int row : rows)
        if (row < 0 || row >= h.selection.size())
            return false;
    for (int row : rows) {
        const int p = h.selection[row].data;
        // Each call uses one of the person's calls left, never going below 0.
        if (s.callsLeft.has(p, 1) && s.callsLeft(p, 1) > 0)
            --s.callsLeft(p, 1);
        bool held = false;
        // A person already in a slot gets no second slot; the caller count of that slot goes up
        // instead.
        for (int i = 0; i <= 3; ++i)
            if (s.witnessSlot[i] == p) {
                s.witnessCaller[i] = quint8(s.witnessCaller[i] + 1);
                held = true;
            }
        if (held)
            continue;
        // The first empty slot of 0 to 2 takes the person; when those are full, slot 3 is used and
        // whatever it held is replaced.
        int slot = 3;
        for (int i = 0; i <= 2; ++i)
            if (s.witnessSlot[i] == kEmptySlot) {
                slot = i;
                break;
            }
        s.witnessSlot[slot] = quint8(p);
        s.witnessCaller[slot] = 1;
    }
    h.selectionOpen = false;
    h.spyReportShown = false;
    g.st().hideWitnessSelection();
    // An opponent that alone spies picks now, with the player's slots already filled.
    if (h.spyState == 2)
        OpponentPickWitnesses(g, 2);
    // keepPortrait keeps the judge's face up through the pause and any opening arguments; it is
    // hidden after them.
    CourtSay(g, QStringLiteral("Order in the court!"), kJudge, true);
    courtPause(g, 1000);
    if (s.currentDay == g.loadedCase.trialStartDay)
        ReadOpeningArguments(g);
    g.st().hideCourtLine(false);
    courtPause(g, 1000);
    RunTrialDay(g);
    return true;
}

void RunTrialDay(Game& g)
{
    CareerState& s = g.career;
    // Indexed by the count already called, so the day's first witness gets the first line whatever
    // slot holds them; four slots keep the index within the table.
    static const char* const announcements[] = {"The 1st person to interrogate is ", "The 2nd person to interrogate today is ",
                                                "The 3rd person to interrogate today is ", "The last person to interrogate is "};
    int called = 0;
    for (int i = 0; i <= 3; ++i) {
        if (!holdsPerson(g, s.witnessSlot[i]))
            continue;
        const int p = s.witnessSlot[i];
        CourtSay(g, QLatin1String(announcements[called]) + PersonName(g, p) + QLatin1Char('.'), kJudge);
        ++called;
        g.currentPerson = quint8(p);
        setFlag(s.knownPersons, p);
        setFlag(s.opponentKnownPersons, p);
        // Caller 1 lets the player start. Caller 3 lets the player start only with less reputation
        // than the opponent, and a tie goes to the opponent. Any other value lets the opponent
        // start.
        bool playerFirst = s.witnessCaller[i] == 1;
        if (s.witnessCaller[i] == 3) {
            const OpponentProfile* opp = currentOpponent(g);
            playerFirst = s.reputation < (opp ? opp->reputation : 0);
        }
        if (playerFirst) {
            PlayerInterrogation(g, i + 1);
            OpponentInterrogation(g, i + 1);
        } else {
            OpponentInterrogation(g, i + 1);
            PlayerInterrogation(g, i + 1);
        }
        CourtSay(g, QStringLiteral("Let's proceed"), kJudge);
    }
    // A day with witnesses ends normally unless the tally or the day count has reached its limit.
    if (called > 0) {
        if (trialAtItsLimit(g)) {
            CloseTrial(g);
            return;
        }
        CourtSay(g, QStringLiteral("The trial is finished for today. We'll proceed on the next workday."), kJudge);
        endCourtDay(g);
        return;
    }

    // Counted on every day without witnesses; nothing here resets it.
    s.idleTrialDays = qint16(s.idleTrialDays + 1);
    const int n = tallyDay(g);
    bool ends = false;
    // From the second trial day on, the previous day's tally decides. Unequal values in rows 1 and
    // 2 end the trial; equal ones end it only after three idle days, with every juror's opinion
    // reset to 0 first. On tally day 3, column 2 is read.
    if (s.currentDay > g.loadedCase.trialStartDay && s.juryTally.has(1, n - 1)) {
        if (s.juryTally(1, n - 1) != s.juryTally(2, n - 1)) {
            ends = true;
        } else if (s.idleTrialDays >= 3) {
            ends = true;
            for (int j = 1; j <= 20; ++j)
                s.jurors[j].opinion = 0;
        }
    }
    if (ends || trialAtItsLimit(g)) {
        CloseTrial(g);
        return;
    }
    CourtSay(g, QStringLiteral("The trail is finished for today. We'll proceed on the next workday."), kJudge);
    endCourtDay(g);
}

} // namespace qv
