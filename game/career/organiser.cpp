/*
 * Keeps the pocket organiser's state: the morning plan of the day's four turns, and during the day
 * the trial info, media analysis and personal log views. open() picks planning or the menu from
 * planningOpen. In planning, clickSlot puts one slot into choosing mode (1..4), and ok() either
 * writes the picked place into career.schedule and goes back to the overview, or in mode 0 reports
 * the whole plan and sets confirmed. Modes 5 and 6 switch between the log list and one open entry,
 * and the stage reads everything back through the getters.
 */
#include "organiser.h"

#include "clock.h"
#include "game.h"

namespace qv {

bool isShortSaturday(const Game& g) { return isSaturday(g.career.currentDay) && g.career.playerSkill != SkillFullHourSaturday; }

Organiser::Organiser(Game& g) : m_g(g) {}

QString Organiser::placeLabel(int turn) const
{
    // A turn outside 1..4 gives an empty label instead of a schedule read.
    return FixedArray<quint8, 1, 4>::has(turn) ? placeName(m_g, m_g.career.schedule[turn]) : QString();
}

void Organiser::offerSlots()
{
    const auto& sched = m_g.career.schedule;
    m_offered = {};
    m_offered[1] = true;
    // On a court day setDefaultSchedules puts the court in turns 2 and 3, so sched[2] == 1 locks
    // both slots. A weekday of the trial therefore offers only slots 1 and 4.
    m_offered[2] = sched[2] != 1;
    if (!isShortSaturday(m_g)) {
        m_offered[3] = sched[2] != 1;
        m_offered[4] = true;
    }
    // Shown slots start as the offered ones; clickSlot narrows them to one and ok restores them.
    m_slotShown = m_offered;
}

void Organiser::open()
{
    m_confirmed = false;
    if (m_g.planningOpen) {
        m_menuShown = false;
        m_locations.clear();
        const DynArray<qint16>& known = m_g.career.knownPlaces;
        for (int p = 0; p <= m_g.loadedCase.placeLast; ++p) {
            // The court (place 1) is never a choice and indices without a place record are
            // dropped; the office (0) is always listed, other places only once their knownPlaces
            // flag is set.
            if (p == 1 || !placeAt(m_g, p))
                continue;
            if (p == 0 || flagSet(known, p))
                m_locations.append({placeName(m_g, p), p});
        }
        // Index 0 is unused. Labels 1 and 2 always show, and 3 and 4 only outside a short
        // Saturday.
        m_labelShown = {false, true, true, false, false};
        if (!isShortSaturday(m_g))
            m_labelShown[3] = m_labelShown[4] = true;
        offerSlots();
        m_listShown = false;
        m_okShown = true;
        m_title = QStringLiteral("Paw's Daily Schedule");
        m_okCaption = QStringLiteral("Confirm Schedule");
        m_mode = 0;
    } else {
        m_menuShown = true;
        m_title = QStringLiteral("Select the desired menu");
        m_okShown = false;
        m_mode = 0;
    }
}

void Organiser::clickSlot(int turn)
{
    // A click on a hidden or out-of-range slot does nothing. While a slot's list is open, clicking
    // it again acts as OK.
    if (turn < 1 || turn > 4 || !m_slotShown[turn])
        return;
    if (m_listShown) {
        ok();
        return;
    }
    static const char* const titles[] = {"", "Location for 8:00-10:00", "Location for 10:00-12:00", "Location for 12:00-14:00",
                                         "Location for 14:00-16:00"};
    // The first place is preselected, so OK without a pick sets the office. With an empty list the
    // selection is -1 and OK leaves the slot as it was.
    m_selected = m_locations.isEmpty() ? -1 : 0;
    m_title = QLatin1String(titles[turn]);
    m_okCaption = QStringLiteral("Set location");
    m_slotShown = {};
    m_slotShown[turn] = true;
    m_listShown = true;
    m_mode = turn;
}

void Organiser::ok()
{
    CareerState& s = m_g.career;
    if (m_mode >= 1 && m_mode <= 4) {
        if (m_selected >= 0 && m_selected < m_locations.size())
            s.schedule[m_mode] = quint8(m_locations[m_selected].data);
        m_listShown = false;
        m_slotShown = m_offered;
        m_mode = 0;
        m_title = QStringLiteral("Paw's Daily Schedule");
        m_okCaption = QStringLiteral("Confirm Schedule");
    } else if (m_mode == 0) {
        // The viewing menu has no schedule to confirm.
        if (!m_g.planningOpen)
            return;
        QStringList names;
        for (int t = 1; t <= 4; ++t)
            names << placeName(m_g, s.schedule[t]);
        m_g.st().showPlacesToGo(names, !isShortSaturday(m_g));
        m_g.st().showActionInfo(QStringLiteral("SETTING SCHEDULE"));
        // checkClock reads this flag; when it is still false after planDay, checkClock presses OK
        // until mode 0 and once more to get here.
        m_confirmed = true;
    } else if (m_mode == 5) {
        // m_logSelected counts from 0 while logNotes counts from 1, and the entry must also lie
        // within logCount.
        if (m_logSelected >= 0 && s.logNotes.has(m_logSelected + 1) && m_logSelected + 1 <= s.logCount) {
            m_logText = s.logNotes(m_logSelected + 1);
            m_okCaption = QStringLiteral("Close log entry");
            m_mode = 6;
        }
    } else if (m_mode == 6) {
        m_logText.clear();
        m_okCaption = QStringLiteral("Select log entry");
        m_mode = 5;
    }
}

QStringList Organiser::trialInfo()
{
    const CaseFile& c = m_g.loadedCase;
    const CareerState& s = m_g.career;
    m_title = QStringLiteral("Case ") + c.caseName;
    const OpponentProfile* opp = currentOpponent(m_g);
    const QString player = QStringLiteral("Lawyer: ") + s.playerName;
    const QString opponent = QStringLiteral("Lawyer: ") + (opp ? opp->name : QString());
    // A nonzero playerSide means the player prosecutes, so the player's name goes under the
    // prosecution and the opponent's under the defense.
    const bool prosecutes = s.playerSide != 0;
    m_okShown = false;
    return {
        QStringLiteral("Judge: ") + c.judgeName,
        QStringLiteral("Prosecution: ") + c.prosecutionParty,
        prosecutes ? player : opponent,
        QStringLiteral("Defense: ") + c.defenseParty,
        prosecutes ? opponent : player,
        QStringLiteral("Charge: ") + c.charge,
        QStringLiteral("Place of trial: ") + placeName(m_g, 1),
        QStringLiteral("Start of trial: ") + dateText(c.startDate, c.trialStartDay),
    };
}

Organiser::Media Organiser::mediaAnalysis()
{
    const CareerState& s = m_g.career;
    m_title = QStringLiteral("Media Analysis");
    m_okShown = false;
    Media m;
    m.labels << QStringLiteral("Deloonies: ") + QString::number(s.juryRaceCount[1])
             << QStringLiteral("Bedoras: ") + QString::number(s.juryRaceCount[2])
             << QStringLiteral("Zannatis: ") + QString::number(s.juryRaceCount[3]);
    // endOfDay writes a trial day's tally before it moves to the next day, so days counts the
    // tallied days. On trialStartDay + 2 it is 2.
    const int days = int(s.currentDay) - int(m_g.loadedCase.trialStartDay);
    if (days > 0) {
        // The tally holds 100 trial days; later days have nothing to draw.
        const int shown = qMin(days, 100);
        for (int d = 1; d <= shown; ++d) {
            // Each day is a column one unit wide on a 0..100 scale with a blue background. Green
            // rises from 0 by 5 per innocent juror and red hangs from 100 by 5 per guilty one, so
            // all 20 jurors fill it: 8 innocent jurors make green reach 40.
            m.boxes.push_back({double(d - 1), 0, double(d), 100, 0, 0, 150});
            if (s.juryTally(1, d) > 0)
                m.boxes.push_back({double(d - 1), 0, double(d), 5.0 * s.juryTally(1, d), 0, 150, 0});
            if (s.juryTally(2, d) > 0)
                m.boxes.push_back({double(d - 1), 100 - 5.0 * s.juryTally(2, d), double(d), 100, 150, 0, 0});
        }
        for (int i = 1; i <= shown; ++i)
            m.lines.push_back(i);
        // Both texts give the tally of the last day drawn.
        m.innocentText = QStringLiteral("INNOCENT: ") + QString::number(s.juryTally(1, shown));
        m.guiltyText = QStringLiteral("GUILTY: ") + QString::number(s.juryTally(2, shown));
    }
    return m;
}

QStringList Organiser::personalLog()
{
    const CareerState& s = m_g.career;
    QStringList titles;
    // Titles stop at logCount or at the end of logTopics, whichever comes first.
    for (int i = 1; i <= s.logCount && s.logTopics.has(i); ++i)
        titles << s.logTopics(i);
    m_title = QStringLiteral("Personal Log");
    m_mode = 5;
    m_okCaption = QStringLiteral("Select log entry");
    m_okShown = true;
    m_okEnabled = !titles.isEmpty();
    m_logSelected = -1;
    m_logText.clear();
    return titles;
}

} // namespace qv
