/*
 * Runs the office chat as a small state machine kept in g.chat: state 1 picks a person to call,
 * state 2 offers a meeting (or its cancellation) or quitting, state 3 a day and state 4 a time
 * slot. openChat fills the list and shows the panel. The player's pick goes through
 * selectChatEntry and chatOk, or through chooseChat and chooseChatText, and chatOk dispatches on
 * the state to the step handlers. Those handlers type the lawyer's lines, show the partner's
 * answers, update the career's meetings and known places, and spend game minutes. Each finished
 * exchange ends with the termination banner and a return to state 1.
 */
#include "chat.h"

#include "dayengine.h"
#include "game.h"
#include "persons.h"

namespace qv {

namespace {

QString pick(Game& g, std::initializer_list<const char*> texts)
{
    const int i = g.rnd.below(int(texts.size()));
    return QString::fromLatin1(texts.begin()[i]);
}

void showList(Game& g, const QString& caption)
{
    g.chat.caption = caption;
    // Every new list starts with nothing selected, so chatOk ignores OK until an entry is picked
    // again.
    g.chat.selected = -1;
    g.st().showChatList(g.chat.list, g.chat.selected, caption);
}

void plain(Game& g, const QString& line) { AppendChatLine(g, line, 0, true); }

void terminatedBanner(Game& g)
{
    for (const char* line : {"", "*************************", "* CONNECTION TERMINATED *", "*************************", ""})
        plain(g, QLatin1String(line));
}

void backToChoosing(Game& g)
{
    // The person list is rebuilt, so persons due on a later day appear once the day has come.
    g.chat.list = chatPersons(g);
    g.st().showChatPortrait(QString(), QString());
    plain(g, QStringLiteral("Select the person that you want to call!"));
    g.chat.state = 1;
    showList(g, QStringLiteral("Talk to person"));
}

void partnerSays(Game& g, const QString& text) { AppendChatLine(g, text, 2, false); }

// Spends chat minutes; false when the turn ended under the chat.
bool spend(Game& g, int minutes)
{
    advanceClock(g, minutes);
    checkClock(g);
    return g.turnEnded != -1;
}

void choosePerson(Game& g, int person)
{
    Stage& st = g.st();
    ChatSession& c = g.chat;
    c.partner = person;
    plain(g, QString());
    plain(g, QStringLiteral("ESTABLISHING CONNECTION... please wait"));
    st.processEvents();
    // If the five minutes end the turn, the call stops before connecting; state stays 1 and the
    // person list remains.
    if (!spend(g, 5))
        return;
    st.pause(1000);
    for (const char* line : {"", "**************************", "* CONNECTION ESTABLISHED *", "**************************", ""})
        plain(g, QLatin1String(line));
    st.showChatPortrait(PersonName(g, person), PersonPicturePath(g, person));
    st.processEvents();
    st.pause(1000);
    const int greeting = g.rnd.below(3);
    partnerSays(g, greeting == 0 ? QStringLiteral("Hello, ") + g.career.playerName + QStringLiteral(". How can I help you?")
                   : greeting == 1 ? QStringLiteral("Hello!")
                                   : QStringLiteral("Hello. What can I do for you?"));
    c.meetingIndex = 0;
    const CareerState& s = g.career;
    // The last stored meeting with this person wins. The loop also stops at the first index the
    // array does not have.
    for (int i = 1; i <= s.meetingCount && s.meetings.has(i); ++i)
        if (s.meetings(i).person == person)
            c.meetingIndex = i;
    // Entry 0 is the meeting or its cancellation and entry 1 is Quit; connected tests the entry
    // index.
    c.list = {{c.meetingIndex ? QStringLiteral("Cancel Meeting") : QStringLiteral("Meeting"), 0}, {QStringLiteral("Quit"), 1}};
    c.state = 2;
    showList(g, QStringLiteral("Discuss"));
}

void connected(Game& g, int entry)
{
    Stage& st = g.st();
    ChatSession& c = g.chat;
    CareerState& s = g.career;
    if (entry == 1) { // "Quit"
        TypeChatMessage(g, pick(g, {"Good Bye!", "Nice talking to you!", "I'll talk to you later!"}));
        st.processEvents();
        st.pause(1000);
        terminatedBanner(g);
        backToChoosing(g);
        return;
    }
    if (c.meetingIndex) {
        TypeChatMessage(g, pick(g, {"I don't have time for that meeting we had arranged.", "I am busy at the time we arranged the meeting.",
                                    "Our meeting will have to be cancled."}));
        partnerSays(g, pick(g, {"OK. Maybe some other time.", "That's OK. We'll meet sometimes else."}));
        st.processEvents();
        st.pause(1000);
        // Cancelling resets the slot to a default Meeting instead of removing it, so meetingCount
        // does not change.
        if (s.meetings.has(c.meetingIndex))
            s.meetings(c.meetingIndex) = Meeting{};
        terminatedBanner(g);
        backToChoosing(g);
        st.processEvents();
        spend(g, 10);
        return;
    }
    TypeChatMessage(g, pick(g, {"I need to speak with you. Where can we meet?", "I'd like to talk with you.",
                                "I want to ask a few questions. Where can I find you?"}));
    const CasePerson* partner = personAt(g, c.partner);
    // An unknown partner counts as place 0, the office.
    const int place = partner ? partner->placeIndex : 0;
    st.processEvents();
    st.pause(1000);
    if (place == 0) {
        partnerSays(g, pick(g, {"I can come to your office. Which day do you want to meet?", "Why don't I get to your office? When will you be there?"}));
        c.list.clear();
        // Today is offered only before turn 4. Each entry's data is the day offset that chooseDay
        // receives.
        if (s.currentTurn < 4)
            c.list.append({QStringLiteral("Today"), 0});
        c.list.append({QStringLiteral("Tommorow"), 1});
        c.list.append({QStringLiteral("Day after tommorow"), 2});
        c.state = 3;
        showList(g, QStringLiteral("Discuss day"));
        st.processEvents();
        spend(g, 10);
        return;
    }
    const QString name = placeName(g, place);
    const int answer = g.rnd.below(3);
    partnerSays(g, answer == 0 ? QStringLiteral("You can find me at the ") + name + QStringLiteral(".")
                   : answer == 1 ? QStringLiteral("I'm always at the ") + name + QStringLiteral(".")
                                 : QStringLiteral("Come to the ") + name + QStringLiteral(". You'll find me here."));
    setFlag(s.knownPlaces, place); // a place the case does not have is not marked
    st.processEvents();
    st.pause(1000);
    terminatedBanner(g);
    backToChoosing(g);
    st.processEvents();
    spend(g, 10);
}

void chooseDay(Game& g, int d)
{
    Stage& st = g.st();
    ChatSession& c = g.chat;
    static const char* const says[] = {"Today will be just fine.", "I have time tommorow.",
                                       "I'm quite busy these days. How about the day after tommorow?"};
    // d is clamped to 0 to 2, both to index says and to set the offset.
    TypeChatMessage(g, QLatin1String(says[qBound(0, d, 2)]));
    c.dayOffset = qBound(0, d, 2);
    st.processEvents();
    st.pause(1000);
    partnerSays(g, pick(g, {"Ok. And what time?", "That's fine with me. When shall I come?"}));
    // freeSlots leaves out today's passed hours and slots already booked on that day.
    c.list = freeSlots(g, c.dayOffset);
    c.state = 4;
    showList(g, QStringLiteral("Discuss time"));
    spend(g, 5);
}

void chooseTime(Game& g, int slot)
{
    Stage& st = g.st();
    ChatSession& c = g.chat;
    CareerState& s = g.career;
    // slot indexes both tables below, whose entry 0 is padding.
    slot = qBound(1, slot, 4);
    static const char* const asks[] = {"", "Can you meet me at 8 o'clock?", "I'll be in the office at 10.", "Are you free at midday?",
                                       "We could meet at 2pm."};
    static const char* const answers[] = {"", "8 o'clock in the morning. OK. I'll meet you then.", "See you at 10.",
                                          "Yes, I'm free at that time. Good Bye.", "...14:00...meetting... Yes it's arranged. Till then."};
    TypeChatMessage(g, QLatin1String(asks[slot]));
    c.slot = slot;
    st.processEvents();
    st.pause(1000);
    // meetingCount is a byte: a 256th meeting cannot be stored, so the partner must not promise one.
    if (s.meetingCount < 255) {
        partnerSays(g, QLatin1String(answers[slot]));
        const int n = s.meetingCount + 1;
        // The array grows by one and keeps the earlier meetings at 1 to n-1.
        s.meetings.redimPreserve(1, n);
        // The day is capped at 255 to fit the byte field. Example: day 254 with offset 2 is stored
        // as 255.
        s.meetings(n) = Meeting{quint8(c.partner), quint8(qMin(255, s.currentDay + c.dayOffset)), quint8(slot)};
        s.meetingCount = quint8(n);
    } else {
        partnerSays(g, QStringLiteral("Sorry, my calendar is full."));
        plain(g, QString());
        plain(g, QStringLiteral("NO MEETING COULD BE ARRANGED"));
    }
    st.processEvents();
    st.pause(1000);
    terminatedBanner(g);
    backToChoosing(g);
    spend(g, 5);
}

} // namespace

QList<ListEntry> chatPersons(const Game& g)
{
    QList<ListEntry> out;
    for (int p = 1; p <= g.loadedCase.personCount; ++p) {
        const CasePerson* person = personAt(g, p);
        if (person && flagSet(g.career.knownPersons, p) && person->daysAfterStart <= g.career.currentDay)
            out.append({PersonName(g, p), p});
    }
    return out;
}

QList<ListEntry> freeSlots(const Game& g, int dayOffset)
{
    const CareerState& s = g.career;
    const int day = s.currentDay + dayOffset;
    static const char* const names[] = {"", "8h", "10h", "12h", "14h"};
    QList<ListEntry> out;
    for (int slot = 1; slot <= 4; ++slot) {
        // For today, slot 1 is never offered, slot 2 only before turn 2 and slot 3 only before
        // turn 3. Example: at turn 2, today offers 12h and 14h.
        if (dayOffset == 0 && (slot == 1 || (slot == 2 && s.currentTurn >= 2) || (slot == 3 && s.currentTurn >= 3)))
            continue;
        bool taken = false;
        // A slot is taken when any stored meeting has the same day and slot, whoever it is with.
        for (int i = 1; i <= s.meetingCount && s.meetings.has(i); ++i)
            taken = taken || (s.meetings(i).turn == slot && s.meetings(i).day == day);
        if (!taken)
            out.append({QLatin1String(names[slot]), slot});
    }
    return out;
}

void TypeChatMessage(Game& g, const QString& text)
{
    Stage& st = g.st();
    // Hacker skill uses the other sound, types every character in 40 ms instead of 100 and never
    // mistypes.
    const bool hacker = g.career.playerSkill == SkillHacker;
    const QString sound = hacker ? QStringLiteral("tipk2") : QStringLiteral("tipk1");
    st.playSoundEffect(sound, true);
    QString input;
    st.setChatInput(input);
    for (QChar c : text) {
        // A character is mistyped when below(30) returns 0: the wrong character shows, is erased
        // after a pause, and then the right one is typed.
        if (!hacker && g.rnd.below(30) == 0) {
            st.stopSound();
            // A neighbour of the right key: draw -2..2 until it differs (four of five draws do; cap the tries).
            char16_t wrong = c.unicode();
            for (int tries = 0; tries < 64 && wrong == c.unicode(); ++tries)
                wrong = char16_t(c.unicode() + g.rnd.below(5) - 2);
            // The fallback after 64 equal draws keeps the typo different from the right character.
            if (wrong == c.unicode())
                wrong = char16_t(c.unicode() + 1);
            input += QChar(wrong);
            st.setChatInput(input);
            st.processEvents();
            st.pause(250);
            input.chop(1);
            st.setChatInput(input);
            st.processEvents();
            st.pause(200);
            st.playSoundEffect(sound, true);
            input += c;
            st.setChatInput(input);
            st.processEvents();
            st.pause(50);
        } else {
            input += c;
            st.setChatInput(input);
            st.processEvents();
            st.pause(hacker ? 40 : 100);
        }
    }
    st.setChatInput(QString());
    AppendChatLine(g, text, 1, false);
    st.stopSound();
}

void openChat(Game& g)
{
    if (g.career.currentPlace != 0) // the chat runs on the office screen
        return;
    Stage& st = g.st();
    ChatSession& c = g.chat;
    st.showChatPortrait(QString(), QString());
    c.list = chatPersons(g);
    st.clearChat();
    plain(g, QStringLiteral("WELCOME to rUZO - Zadaderaz Inter-Stellar Chat"));
    plain(g, QString());
    plain(g, QStringLiteral("Select the person that you want to call!"));
    // busy starts false, so the first OK in this chat is accepted.
    c.busy = false;
    showList(g, QStringLiteral("Talk to person"));
    st.showPanel(Panel::Irc);
    g.chatOpen = true;
    c.state = 1;
}

void selectChatEntry(Game& g, int entry) { g.chat.selected = entry >= 0 && entry < g.chat.list.size() ? entry : -1; }

void chatOk(Game& g)
{
    ChatSession& c = g.chat;
    // busy turns away an OK that arrives while a step is still running, because the steps process
    // events during their pauses.
    if (!g.chatOpen || c.busy || c.selected < 0 || c.selected >= c.list.size())
        return;
    c.busy = true;
    const int entry = c.selected;
    const int data = c.list[entry].data;
    switch (c.state) {
    case 1:
        choosePerson(g, data);
        break;
    case 2:
        // State 2 receives the entry index; the other states receive the entry's data.
        connected(g, entry);
        break;
    case 3:
        chooseDay(g, data);
        break;
    case 4:
        chooseTime(g, data);
        break;
    }
    c.busy = false;
}

void hangUp(Game& g)
{
    plain(g, QString());
    plain(g, QStringLiteral("DISCONECTED"));
    g.st().processEvents();
    g.st().pause(500);
    g.st().hidePanel(Panel::Irc);
    g.chatOpen = false;
}

bool chooseChat(Game& g, int data)
{
    // The first entry with matching data is chosen and confirmed. When none matches, nothing
    // happens and false is returned.
    for (int i = 0; i < g.chat.list.size(); ++i)
        if (g.chat.list[i].data == data) {
            selectChatEntry(g, i);
            chatOk(g);
            return true;
        }
    return false;
}

bool chooseChatText(Game& g, const QString& text)
{
    // The match is by exact text, and the first equal entry is chosen.
    for (int i = 0; i < g.chat.list.size(); ++i)
        if (g.chat.list[i].text == text) {
            selectChatEntry(g, i);
            chatOk(g);
            return true;
        }
    return false;
}

} // namespace qv
