/*
 * Drives a headless bot through the days before the trial by pressing the buttons a player would,
 * through its PlayerHands. act() first deals with whatever is open (a talk, a monologue, examine
 * mode, the computer), then hands over to officeWork at place 0 or placeWork at places above 1,
 * and ends the turn when neither reports work. The bot's memories of discussed pairs, examined
 * hotspots, searched keywords, called persons and its flags let each piece of work happen once, so
 * a day runs out of work and turns end. playUntilTrial repeats act() until the trial's morning.
 */
#include "botplayer.h"

#include "chat.h"
#include "computer.h"
#include "conversation.h"
#include "dayengine.h"
#include "game.h"
#include "knowledge.h"
#include "organiser.h"
#include "places.h"

namespace qv {

// For each shown slot 1..4, picks the office (entry 0) when a meeting with a person falls in that
// slot, on the first slot of day 1, or in slot 4; otherwise one of the other listed places. OK is
// pressed after each slot and once more after the loop.
void BotPlayer::plan(Game& g, Organiser& org)
{
    const CareerState& s = g.career;
    const QList<ListEntry>& places = org.locationList();
    for (int t = 1; t <= 4; ++t) {
        if (!org.slotShown(t))
            continue;
        bool meeting = false;
        // The scan stops at the first index missing from `meetings`, even when meetingCount is
        // larger.
        for (int i = 1; i <= s.meetingCount && s.meetings.has(i); ++i)
            meeting = meeting || (s.meetings(i).day == s.currentDay && s.meetings(i).turn == t && s.meetings(i).person);
        int want = 0; // the office
        if (!meeting && places.size() > 1 && !(t == 1 && s.currentDay == 1) && t != 4) {
            // Visit the other known places in turn, now and then one at random.
            m_placeCursor = m_rnd() < 0.2 ? m_rnd.below(int(places.size()) - 1) : m_placeCursor + 1;
            // Maps the cursor onto entries 1..size-1, skipping the office; e.g. with 4 places and
            // a cursor of 5, want = 1 + 5 % 3 = 3.
            want = 1 + m_placeCursor % (int(places.size()) - 1);
        }
        m_hands->organiserSlot(org, t);
        m_hands->organiserPlace(org, want);
        m_hands->organiserOk(org);
    }
    m_hands->organiserOk(org);
}

// Always true, so callers that return its result report an action taken.
bool BotPlayer::chooseRow(Game& g, List list, int row, Button then)
{
    m_hands->choose(g, list, row);
    m_hands->press(g, then);
    return true;
}

bool BotPlayer::chooseChat(Game& g, int data)
{
    for (int i = 0; i < g.chat.list.size(); ++i)
        if (g.chat.list[i].data == data)
            return chooseRow(g, List::Chat, i, Button::ChatOk);
    return false;
}

bool BotPlayer::chooseChatText(Game& g, const QString& text)
{
    for (int i = 0; i < g.chat.list.size(); ++i)
        if (g.chat.list[i].text == text)
            return chooseRow(g, List::Chat, i, Button::ChatOk);
    return false;
}

bool BotPlayer::discuss(Game& g, int keyword)
{
    for (int i = 0; i < int(g.talkList.size()); ++i)
        if (g.talkList[i] == keyword)
            return chooseRow(g, List::Talk, i, Button::DiscussKeyword);
    return false;
}

// Calls the first chat person not yet called who has no pending meeting and whose place is 0 or
// not yet known, then walks the chat: the person, "Meeting", day 1 (70%) or 2, then a random
// offered row. The person goes into m_called before the call, so a call that stops early is never
// retried.
bool BotPlayer::arrangeMeeting(Game& g)
{
    const CareerState& s = g.career;
    // Someone to call: a person who comes to the office without a pending meeting, or one whose place is unknown.
    int who = 0;
    for (const ListEntry& e : chatPersons(g)) {
        const CasePerson* p = personAt(g, e.data);
        if (!p || m_called.count(e.data))
            continue;
        bool pending = false;
        for (int i = 1; i <= s.meetingCount && s.meetings.has(i); ++i)
            pending = pending || s.meetings(i).person == e.data;
        if (!pending && (p->placeIndex == 0 || !flagSet(s.knownPlaces, p->placeIndex))) {
            who = e.data;
            break;
        }
    }
    if (!who)
        return false;
    m_called.insert(who);
    m_hands->press(g, Button::Chat);
    // Returning true even when the chat closes or is not in the state the next step needs counts
    // the attempt as work done; a chat left open is hung up.
    if (!chooseChat(g, who) || !g.chatOpen)
        return true;
    if (g.chat.state != 2 || !chooseChatText(g, QStringLiteral("Meeting")) || !g.chatOpen)
        return true;
    if (g.chat.state == 3) {
        const int day = m_rnd() < 0.7 ? 1 : 2;
        if (!chooseChat(g, day) || !g.chatOpen)
            return true;
        if (g.chat.state == 4 && !g.chat.list.isEmpty()) {
            chooseChat(g, g.chat.list[m_rnd.below(int(g.chat.list.size()))].data);
            if (!g.chatOpen)
                return true;
        }
    }
    if (g.chatOpen)
        m_hands->press(g, Button::HangUp);
    return true;
}

// Prefers, in order: the law search once per case, one known and unsearched internet keyword per
// visit, then writing the argument while argumentProgress is below 2.5. Returns false without
// pressing anything when none is left.
bool BotPlayer::useComputer(Game& g)
{
    const CareerState& s = g.career;
    std::vector<int> net;
    for (int k = 0; k <= g.loadedCase.keywordLast; ++k) {
        const CaseKeyword* kw = keywordAt(g, k);
        if (kw && kw->kind == KeywordInternet && flagSet(s.knownKeywords, k) && !m_searched.count(k))
            net.push_back(k);
    }
    const bool law = !m_lawSearched;
    const bool write = s.argumentProgress < 2.5;
    if (!law && net.empty() && !write)
        return false;
    m_hands->press(g, Button::Computer);
    m_hands->awaitDesktop(g);
    if (law) {
        m_lawSearched = true;
        m_hands->press(g, Button::Law);
        m_hands->press(g, Button::LawSearch);
        // When the search leaves turnEnded at -1 the bot stops pressing and returns; the next
        // act() call takes over.
        if (g.turnEnded == -1)
            return true;
        // Presses LawNext paragraphCount - 1 times, e.g. 3 paragraphs give 2 presses, before
        // quitting.
        for (int i = 1; i < g.loadedCase.paragraphCount; ++i)
            m_hands->press(g, Button::LawNext);
        m_hands->press(g, Button::LawQuit);
    } else if (!net.empty()) {
        m_searched.insert(net.front());
        m_hands->press(g, Button::Browser);
        // Every matching row is chosen; with duplicates the last one stays chosen.
        for (int i = 0; i < g.computer.browserList.size(); ++i)
            if (g.computer.browserList[i].data == net.front())
                m_hands->choose(g, List::Browser, i);
        m_hands->press(g, Button::BrowserSearch);
        if (g.turnEnded == -1)
            return true;
        m_hands->press(g, Button::CloseMonologue);
        return true;
    } else {
        m_hands->press(g, Button::Argument);
        // At progress 0 the argument is started with one of four tone rows at random; later visits
        // only press the argument button.
        if (s.argumentProgress == 0) {
            m_hands->press(g, Button::ArgumentButton);
            m_hands->choose(g, List::ArgumentTone, m_rnd.below(4));
            m_hands->press(g, Button::ArgumentStart);
        } else {
            m_hands->press(g, Button::ArgumentButton);
        }
        if (g.turnEnded == -1)
            return true;
    }
    if (g.computer.monitorShown)
        m_hands->press(g, Button::LeaveComputer);
    return true;
}

// Encodes day and turn as day * 8 + turn so a due meeting is received at most once a turn. Then
// the police report once, a coin-flip call, the computer and a call as the last resort; false
// means no work is left and act() ends the turn.
bool BotPlayer::officeWork(Game& g)
{
    const CareerState& s = g.career;
    const int now = s.currentDay * 8 + s.currentTurn;
    if (g.dueMeeting && m_receivedAt != now) {
        m_receivedAt = now;
        m_hands->press(g, Button::Meeting);
        if (g.talkOpen)
            return true;
    }
    if (!m_policeRead) {
        m_policeRead = true;
        m_hands->press(g, Button::PoliceReport);
        if (g.monologueOpen)
            m_hands->press(g, Button::CloseMonologue);
        return true;
    }
    if (m_rnd() < 0.5 && arrangeMeeting(g))
        return true;
    if (useComputer(g))
        return true;
    return arrangeMeeting(g);
}

// Opens a talk with the first present person who still has an undiscussed talk keyword and returns
// whether it opened; act() asks the keywords on later calls. Otherwise examines one unexamined
// hotspot.
bool BotPlayer::placeWork(Game& g)
{
    for (int i = 0; i < int(g.personsPresent.size()); ++i) {
        const int p = g.personsPresent[i];
        for (int k = 1; k <= g.loadedCase.keywordLast; ++k)
            if (!m_discussed.has(p, k) && isTalkKeyword(g, p, k)) {
                m_hands->choose(g, List::PersonsPresent, i);
                m_hands->press(g, Button::Talk);
                return g.talkOpen;
            }
    }
    const CasePlace* place = placeAt(g, g.career.currentPlace);
    if (!place)
        return false;
    for (int h = 1; h <= place->hotspotCount; ++h) {
        if (m_examined.count({g.career.currentPlace, h}))
            continue;
        // Marked before the existence check, so hotspot numbers beyond the array are skipped once
        // and never again.
        m_examined.insert({g.career.currentPlace, h});
        if (!place->hotspots.has(h))
            continue;
        const Hotspot& hs = place->hotspots(h);
        if (!g.examineMode)
            m_hands->press(g, Button::Examine);
        // Clicks the hotspot's centre, e.g. x1 = 10, x2 = 30 gives 20.0.
        m_hands->pressPicture(g, (hs.x1 + hs.x2) / 2.0, (hs.y1 + hs.y2) / 2.0);
        if (g.examineMode)
            m_hands->press(g, Button::Examine);
        if (g.monologueOpen)
            m_hands->press(g, Button::CloseMonologue);
        return true;
    }
    return false;
}

// In an open talk, the first listed keyword (0 or above) not yet discussed with the current person
// is marked, then asked; marking first means a keyword is never asked twice even if discuss()
// fails. With none left, -1 ends the talk.
void BotPlayer::act(Game& g)
{
    const CareerState& s = g.career;
    if (g.talkOpen) {
        for (int k : g.talkList)
            if (k >= 0 && !m_discussed.has(g.currentPerson, k)) {
                m_discussed.insert(g.currentPerson, k);
                discuss(g, k);
                return;
            }
        discuss(g, -1); // "End talking"
        return;
    }
    if (g.monologueOpen)
        m_hands->press(g, Button::CloseMonologue);
    if (g.examineMode)
        m_hands->press(g, Button::Examine);
    // A player leaves the computer before doing anything else in the office.
    if (g.computer.monitorShown)
        m_hands->press(g, Button::LeaveComputer);
    bool busy = false;
    // Place 1 does no work, so the turn simply ends there.
    if (s.currentPlace == 0)
        busy = officeWork(g);
    else if (s.currentPlace > 1)
        busy = placeWork(g);
    if (!busy)
        m_hands->press(g, Button::EndTurn);
}

// Loops act() until 07:50 on the trial's start day or on day 255; at 07:50 of earlier days it
// opens the game screen instead of acting.
void playUntilTrial(Game& g, BotPlayer& bot, const std::function<void(Game&)>& afterAction)
{
    int idle = 0;
    QString lastTime;
    int lastDay = -1;
    while (true) {
        CareerState& s = g.career;
        if (s.currentTime == QLatin1String("0750")) {
            if (s.currentDay >= g.loadedCase.trialStartDay || s.currentDay >= 255)
                return;
            openGameScreen(g);
            if (afterAction)
                afterAction(g);
            continue;
        }
        bot.act(g);
        if (afterAction)
            afterAction(g);
        // Actions that cost no time are bounded by the bot's memory; this only guards against a bot mistake.
        if (s.currentTime == lastTime && s.currentDay == lastDay) {
            if (++idle > 1000) {
                endTurn(g);
                idle = 0;
            }
        } else {
            idle = 0;
            lastTime = s.currentTime;
            lastDay = s.currentDay;
        }
    }
}

} // namespace qv
