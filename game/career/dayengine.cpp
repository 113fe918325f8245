#include "dayengine.h"

#include "careerstart.h"
#include "clock.h"
#include "game.h"
#include "jury.h"
#include "news.h"
#include "organiser.h"
#include "persons.h"
#include "programfolder.h"
#include "savelist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv {

namespace {

void closeActivities(Game& g)
{
    g.talkOpen = false;
    g.chatOpen = false;
    g.monologueOpen = false;
    g.computer = ComputerView{};
}

void setDefaultSchedules(Game& g)
{
    CareerState& s = g.career;
    const bool courtDay = !isSaturday(s.currentDay) && s.currentDay >= g.loadedCase.trialStartDay;
    const quint8 plan[4] = {0, quint8(courtDay ? 1 : 0), quint8(courtDay ? 1 : 0), 0};
    for (int t = 1; t <= 4; ++t) {
        s.schedule[t] = plan[t - 1];
        s.opponentSchedule[t] = plan[t - 1];
    }
}

void expireMeetings(Game& g)
{
    CareerState& s = g.career;
    const int turn = s.currentTurn;
    const int day = s.currentDay;
    for (int i = 1; i <= s.meetingCount && s.meetings.has(i); ++i) {
        Meeting& m = s.meetings(i);
        const bool passed = (m.turn + 1 == turn && m.day == day) || (m.day + 1 == day && m.turn == 4)
            // a meeting on a day that ended early (a short Saturday's afternoon) would otherwise never pass
            || (m.person != 0 && m.day < day);
        if (passed)
            m = Meeting{};
    }
}

// The meeting due in this turn: the last one in the array that matches.
int findDueMeeting(const Game& g)
{
    const CareerState& s = g.career;
    int found = 0;
    for (int i = 1; i <= s.meetingCount && s.meetings.has(i); ++i) {
        const Meeting& m = s.meetings(i);
        if (m.day == s.currentDay && m.turn == s.currentTurn && m.person != 0)
            found = i;
    }
    return found;
}

void prepareOffice(Game& g)
{
    g.personsPresent.clear();
    g.personSelected = -1;
    g.dueMeeting = findDueMeeting(g);
    if (g.dueMeeting)
        g.st().showMeetingNotice(PersonName(g, g.career.meetings(g.dueMeeting).person) + QStringLiteral(" is waiting to see you."));
    else
        g.st().showMeetingNotice(QString());
    g.st().showPanel(Panel::Office);
}

void preparePlace(Game& g, bool markKnown)
{
    CareerState& s = g.career;
    g.dueMeeting = 0;
    g.personsPresent.clear();
    QList<ListEntry> entries;
    for (int p = 1; p <= g.loadedCase.personCount; ++p) {
        const CasePerson* person = personAt(g, p);
        if (!person || person->placeIndex != s.currentPlace || person->daysAfterStart > s.currentDay)
            continue;
        g.personsPresent.push_back(p);
        entries.append({PersonName(g, p), p});
        if (markKnown)
            setFlag(s.knownPersons, p);
    }
    g.personSelected = g.personsPresent.empty() ? -1 : 0;
    g.st().showPersonsPresent(entries, g.personSelected);
    const CasePlace* place = placeAt(g, s.currentPlace);
    g.st().showPlacePicture(place ? place->picture : QString());
    g.st().showPanel(Panel::Other);
}

void endOfDay(Game& g)
{
    CareerState& s = g.career;
    Stage& st = g.st();
    const bool saturday = isSaturday(s.currentDay);
    if (saturday && s.playerSkill != SkillFullHourSaturday) {
        const OpponentProfile* opp = currentOpponent(g);
        if (opp && opp->skill == SkillFullHourSaturday) {
            s.currentTurn = 3;
            g.RunOpponentTurn(g);
            s.currentTurn = 4;
            g.RunOpponentTurn(g);
        }
    }
    if (s.currentDay >= g.loadedCase.trialStartDay) {
        const JuryCount n = CountJury(g);
        const int day = s.currentDay - g.loadedCase.trialStartDay + 1;
        // The tally has room for 100 trial days; later days are not recorded.
        if (s.juryTally.has(1, day)) {
            s.juryTally(1, day) = qint16(n.innocent);
            s.juryTally(2, day) = qint16(n.guilty);
        }
        if (!saturday)
            EveningNews(g);
    }
    s.currentTurn = 0;
    if (s.currentDay < 255)
        ++s.currentDay;
    s.currentTime = QStringLiteral("0750");
    closeActivities(g);
    g.examineMode = 0;
    st.closeGameScreen();
    st.showNight(g);
}

void turnBoundary(Game& g)
{
    CareerState& s = g.career;
    Stage& st = g.st();
    g.turnEnded = -1;
    st.setLogInCover(false);
    if (g.computer.monitorShown) {
        st.showPanel(Panel::Crash);
        st.processEvents();
        st.pause(2500);
        st.hidePanel(Panel::Crash);
    }
    if (g.chatOpen) {
        for (int i = 0; i < 5; ++i)
            AppendChatLine(g, QString(), 0, true);
        for (const char* line : {"*****************************", "*                           *", "* Connection disconected!!! *",
                                 "*                           *", "*            :(             *", "*                           *",
                                 "*****************************"})
            AppendChatLine(g, QLatin1String(line), 0, true);
        st.processEvents();
        st.pause(2500);
        g.chatOpen = false;
        st.hidePanel(Panel::Irc);
    }
    if (g.talkOpen) {
        AppendTalkLine(g, QStringLiteral("I'm afraid I don't have more time to talk. Good bye."), 1);
        st.processEvents();
        st.pause(3000);
        g.talkOpen = false;
        st.hidePanel(Panel::Talk);
    }
    // A damaged save may hold any turn; past the fourth the day ends here rather than wrapping the byte.
    s.currentTurn = quint8(qMin<int>(s.currentTurn, 4) + 1);
    if (s.currentTurn >= 2)
        st.showTurnTick(s.currentTurn - 1);
    expireMeetings(g);

    const bool dayEnds = s.currentTurn >= 5 || (isShortSaturday(g) && s.currentTurn >= 3);
    if (dayEnds) {
        endOfDay(g);
        return;
    }

    s.currentPlace = s.schedule[s.currentTurn];
    s.opponentPlace = s.opponentSchedule[s.currentTurn];
    // The court sits from the second turn; in any other turn (a damaged save's) there is no hearing to hold, and
    // an empty courtroom would have no control to leave it by: the lawyer works in the office instead.
    if (s.currentPlace == 1 && s.currentTurn != 2)
        s.currentPlace = 0;

    st.hidePanels();
    closeActivities(g);
    st.showNewTurn(s.currentTurn, bigPortraitPath(s.playerRace, s.playerFemale));

    if (s.currentPlace == 0) {
        s.opponentMinutes = 120;
        g.RunOpponentTurn(g);
        prepareOffice(g);
    } else if (s.currentPlace == 1) {
        g.dueMeeting = 0;
        g.personsPresent.clear();
        g.personSelected = -1;
        st.showCourt();
        if (s.currentTurn == 2) {
            // The hearing may run to its end inside this call (a stage that confirms at once) and hand the day
            // back at 13:59, so the turn's clock is set first and left alone afterwards.
            s.currentTime = makeClock(clockHours(s.currentTime) + 1, 0);
            g.OpenWitnessSelection(g);
            return;
        }
    } else {
        s.opponentMinutes = 120;
        g.RunOpponentTurn(g);
        preparePlace(g, true);
    }
    s.currentTime = makeClock(clockHours(s.currentTime) + 1, 0);
}

} // namespace

void showClock(Game& g)
{
    // Shown after every action and every wait; a stage without texts is spared the date and the watch.
    if (g.st().showsText())
        g.st().showClock(dateText(g.loadedCase.startDate, g.career.currentDay), watchText(g.career.currentTime));
    g.st().processEvents();
}

void showReputation(Game& g)
{
    g.st().showReputation(QStringLiteral("Reputation: ") + QString::number(roundHalfEven(g.career.reputation)));
}

void advanceClock(Game& g, int minutes)
{
    g.st().setCursorVisible(false);
    g.waitMinutes = minutes;
    WaitWindow window(g);
    g.st().runWaitWindow(g, window);
    g.st().setCursorVisible(true);
    showClock(g);
}

void checkClock(Game& g)
{
    CareerState& s = g.career;
    Stage& st = g.st();
    showReputation(g);
    g.turnEnded = 0;
    if (s.currentTime == QLatin1String("0750")) {
        // At most the day being played is lost: the morning is kept before it is planned.
        g.Autosave(g);
        st.hidePanels();
        st.showPanel(Panel::Office);
        g.planningOpen = -1;
        setDefaultSchedules(g);
        Organiser organiser(g);
        organiser.open();
        st.planDay(g, organiser);
        if (!organiser.confirmed()) { // a stage that returned without confirming keeps the schedule as set
            while (organiser.mode() != 0)
                organiser.ok();
            organiser.ok();
        }
        g.planningOpen = 0;
        g.PlanOpponentDay(g);
        advanceClock(g, 9);
        st.hideActionInfo();
        // A wait cut short (the program is ending) leaves the morning where it was; going round again would
        // plan the same morning for ever.
        if (s.currentTime == QLatin1String("0750"))
            return;
        checkClock(g);
        if (g.turnEnded == -1)
            return;
    } else if (isTurnBoundary(s.currentTime)) {
        turnBoundary(g);
        if (s.currentTurn == 0)
            return; // the day ended: the night screen is up
    } else if (g.justLoaded == -1) {
        g.justLoaded = 0;
        if (s.currentPlace == 0)
            prepareOffice(g);
        else if (s.currentPlace > 1)
            preparePlace(g, false);
    }
    showClock(g);
}

void openGameScreen(Game& g)
{
    g.turnEnded = 0;
    g.st().openGameScreen(g);
    g.st().showMeetingNotice(QString());
    showClock(g);
    checkClock(g);
}

void endTurn(Game& g)
{
    g.st().showActionInfo(QStringLiteral("WAITING FOR NEXT TURN"));
    advanceClock(g, 120);
    g.st().hideActionInfo();
    checkClock(g);
}

bool resumableDay(CareerState& s, bool shortSaturday, QString* why)
{
    const QString& t = s.currentTime;
    bool digits = t.size() == 4;
    for (QChar c : t)
        digits = digits && c >= u'0' && c <= u'9';
    const int hours = digits ? clockHours(t) : -1, minutes = digits ? clockMinutes(t) : -1;
    if (!digits || minutes > 59 || hours < 7 || hours > 15 || (hours == 7 && minutes < 50)) {
        if (why)
            *why = QStringLiteral("Its clock \"%1\" is not a time of a working day.").arg(t);
        return false;
    }
    // The clock drives the turn boundaries, so the turn follows the clock: 07:50 to 07:59 is the morning's
    // planning (turn 0), a boundary hh:59 still belongs to the turn it ends.
    const bool boundary = isTurnBoundary(t);
    int turn = hours == 7 ? 0 : boundary ? (hours - 7) / 2 : (hours - 8) / 2 + 1;
    s.currentTurn = quint8(turn);
    if (shortSaturday && turn >= 3) {
        // Past the end of a short Saturday: the day ends at its last boundary.
        s.currentTime = QStringLiteral("1159");
        s.currentTurn = 2;
        return true;
    }
    // A hearing cannot be picked up in the middle; the court day goes on as after its hearing.
    if (s.currentPlace == 1 && turn >= 1 && !boundary) {
        if (turn == 2 || turn == 3) {
            s.currentTurn = 3;
            s.currentTime = QStringLiteral("1359");
        } else {
            s.currentTime = makeClock(7 + 2 * turn, 59);
        }
    }
    return true;
}

bool writeSaveFiles(const Game& g, const QString& path, QString* error)
{
    // The save first: when it fails, the earlier save and its transcript stay as they were.
    if (!saveCareer(path, g.career, error))
        return false;
    if (writeTranscript(path, g.transcript, error))
        return true;
    // An older transcript must not pass for this save's.
    QFile::remove(transcriptPathFor(path));
    return false;
}

bool quickSave(Game& g, const QString& folder, QString* error)
{
    QString why;
    if (makeFolder(folder, &why) && writeSaveFiles(g, QDir(folder).filePath(QStringLiteral("Quick Save.sav")), &why))
        return true;
    if (g.stage)
        g.st().showMessage(QStringLiteral("The game could not be saved.\n") + why);
    if (error)
        *error = why;
    return false;
}

bool writeAutosave(const Game& g, const QString& folder, QString* error)
{
    return makeFolder(folder, error) && writeSaveFiles(g, nextAutosavePath(folder), error);
}

} // namespace qv
