// The chat program: its state table, the free slots, meetings arranged and cancelled, the typing.
#include "chat.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

namespace {
// Rules fixture for the chat tests: it places the player, reads the chat list's texts and appends
// meetings straight into the career state without going through the chat.
struct Chat : RulesTest {
    // Defaults to turn 1 at 0810, the clock that every time check below starts from.
    void inOffice(int turn = 1, const char* time = "0810")
    {
        placeAt(1, turn, 0, time);
        g.career.playerSkill = SkillHacker; // no typos: the draws below are the chat's own
    }
    QStringList listTexts() const
    {
        QStringList out;
        for (const ListEntry& e : g.chat.list)
            out << e.text;
        return out;
    }
    // Appends at index meetingCount + 1, growing the 1-based array first so that extent and count
    // stay equal; the count is a quint8, so 255 is the most it can hold.
    void addMeeting(int person, int day, int turn)
    {
        auto& s = g.career;
        const int n = s.meetingCount + 1;
        s.meetings.redimPreserve(1, n);
        s.meetings(n) = Meeting{quint8(person), quint8(day), quint8(turn)};
        s.meetingCount = quint8(n);
    }
};
} // namespace

TEST_F(Chat, ArrangingAMeetingWalksTheStatesWithTheirTimes)
{
    start();
    inOffice();
    openChat(g);
    EXPECT_EQ(g.chat.state, 1);
    EXPECT_EQ(g.chat.caption, QStringLiteral("Talk to person"));
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Ann Veld"), QStringLiteral("Kob Rulz")}));
    EXPECT_TRUE(stage.chatTranscript.startsWith(QStringLiteral("  WELCOME to rUZO - Zadaderaz Inter-Stellar Chat\r\n  \r\n"
                                                               "  Select the person that you want to call!\r\n")));
    // Each choice is followed by the state, caption and clock it must leave. From 0810, picking a
    // person adds 5 minutes, Meeting 10, a day 5 and a time 5, ending at 0835 back in state 1.
    struct Step {
        QString choice;
        int state;
        const char* caption;
        const char* time;
    } steps[] = {
        {QStringLiteral("Kob Rulz"), 2, "Discuss", "0815"},
        {QStringLiteral("Meeting"), 3, "Discuss day", "0825"},
        {QStringLiteral("Tommorow"), 4, "Discuss time", "0830"},
        {QStringLiteral("10h"), 1, "Talk to person", "0835"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(chooseChatText(g, s.choice)) << s.choice.toStdString();
        EXPECT_EQ(g.chat.state, s.state);
        EXPECT_EQ(g.chat.caption, QLatin1String(s.caption));
        EXPECT_EQ(g.career.currentTime, QLatin1String(s.time));
    }
    ASSERT_EQ(g.career.meetingCount, 1);
    // Person 2 is Kob, day 2 is tomorrow counted from day 1, and turn 2 is the 10h slot.
    EXPECT_EQ(g.career.meetings(1), (Meeting{2, 2, 2}));
    EXPECT_TRUE(stage.chatTranscript.contains(QStringLiteral("<VERA LIND> I have time tommorow.\r\n")));
    EXPECT_TRUE(stage.chatTranscript.contains(QStringLiteral("<VERA LIND> I'll be in the office at 10.\r\n<KOB RULZ> See you at 10.\r\n")));
    EXPECT_TRUE(stage.chatTranscript.contains(QStringLiteral("  **************************\r\n  * CONNECTION ESTABLISHED *\r\n")));
    EXPECT_TRUE(stage.chatTranscript.endsWith(QStringLiteral("  *************************\r\n  * CONNECTION TERMINATED *\r\n"
                                                             "  *************************\r\n  \r\n"
                                                             "  Select the person that you want to call!\r\n")));

    // With the meeting pending, connecting offers "Cancel Meeting" instead; cancelling zeroes it (10 minutes).
    chooseChatText(g, QStringLiteral("Kob Rulz"));
    EXPECT_EQ(listTexts(), (QStringList{QStringLiteral("Cancel Meeting"), QStringLiteral("Quit")}));
    chooseChatText(g, QStringLiteral("Cancel Meeting"));
    EXPECT_EQ(g.career.meetings(1), Meeting{});
    // Cancelling zeroes the entry but keeps the count, so a cancelled meeting still uses one of
    // the 255 places.
    EXPECT_EQ(g.career.meetingCount, 1);
    // 0835, plus 5 to connect and 10 to cancel, gives 0850.
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0850"));
    EXPECT_EQ(g.chat.state, 1);

    // Quitting costs nothing beyond the connection.
    chooseChatText(g, QStringLiteral("Ann Veld"));
    chooseChatText(g, QStringLiteral("Quit"));
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0855"));
    EXPECT_EQ(g.chat.state, 1);
    hangUp(g);
    EXPECT_FALSE(g.chatOpen);
    EXPECT_TRUE(stage.chatTranscript.endsWith(QStringLiteral("  \r\n  DISCONECTED\r\n")));
}

TEST_F(Chat, NoMeetingPastTheLastOneAFileCanHold)
{
    start();
    inOffice();
    for (int i = 0; i < 255; ++i)
        addMeeting(0, 0, 0); // cancelled or over: they still fill the byte count
    openChat(g);
    // The same walk as a successful arrangement, and every step must still be accepted.
    for (const char* choice : {"Kob Rulz", "Meeting", "Tommorow", "10h"})
        ASSERT_TRUE(chooseChatText(g, QLatin1String(choice))) << choice;
    // Neither the count nor the array grows past 255, and the 0835 clock shows that every step is
    // still charged.
    EXPECT_EQ(g.career.meetingCount, 255);
    EXPECT_EQ(g.career.meetings.extent(), 255);
    EXPECT_FALSE(stage.chatTranscript.contains(QStringLiteral("See you at 10.")));
    EXPECT_TRUE(stage.chatTranscript.contains(QStringLiteral("  NO MEETING COULD BE ARRANGED\r\n")));
    EXPECT_EQ(g.chat.state, 1);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0835"));
}

TEST_F(Chat, APersonWithAPlaceNamesIt)
{
    start();
    inOffice();
    openChat(g);
    chooseChatText(g, QStringLiteral("Ann Veld"));
    EXPECT_EQ(g.career.knownPlaces(2), 0);
    chooseChatText(g, QStringLiteral("Meeting"));
    // Asking Ann for a meeting ends there: the place at index 2 becomes known as -1 and Silo is
    // named, the chat returns to state 1, and the clock stands at 0810 + 5 + 10 = 0825.
    EXPECT_EQ(g.career.knownPlaces(2), -1);
    EXPECT_EQ(g.chat.state, 1);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0825"));
    EXPECT_TRUE(stage.chatTranscript.contains(QStringLiteral("Silo")));
    // A person placed outside the case names an empty place and nothing is marked.
    g.loadedCase.persons(1).placeIndex = 200;
    chooseChatText(g, QStringLiteral("Ann Veld"));
    chooseChatText(g, QStringLiteral("Meeting"));
    // With the place index out of range, the chat still returns to state 1 instead of failing.
    EXPECT_EQ(g.chat.state, 1);
}

TEST_F(Chat, PersonsListAndFreeSlots)
{
    start();
    g.career.knownPersons(3) = -1; // known, but only available from day 2
    inOffice();
    EXPECT_EQ(chatPersons(g).size(), 2);
    g.career.currentDay = 2;
    EXPECT_EQ(chatPersons(g).size(), 3);

    auto slotTexts = [&](int offset) {
        QStringList out;
        for (const ListEntry& e : freeSlots(g, offset))
            out << e.text;
        return out.join(QLatin1Char(','));
    };
    addMeeting(3, 3, 2); // tomorrow at 10h
    // Turns 1 to 4 are the 8h, 10h, 12h and 14h slots. Offset 0 is today, day 2, and lists the
    // turns after the current one, with 14h still left in turn 4. Offset 1 is day 3, where the 10h
    // meeting drops out. Offset 2, day 4, is wholly free.
    struct Case {
        int turn, offset;
        const char* free;
    } cases[] = {
        {1, 0, "10h,12h,14h"}, {2, 0, "12h,14h"}, {3, 0, "14h"}, {4, 0, "14h"}, // "Today" is not offered in turn 4 at all
        {1, 1, "8h,12h,14h"},  {3, 2, "8h,10h,12h,14h"},
    };
    for (const Case& c : cases) {
        g.career.currentTurn = quint8(c.turn);
        EXPECT_EQ(slotTexts(c.offset), QLatin1String(c.free)) << c.turn << "/" << c.offset;
    }
    g.career.currentTurn = 4;
    openChat(g);
    chooseChatText(g, QStringLiteral("Kob Rulz"));
    g.career.currentTime = QStringLiteral("1410");
    // In turn 4 the Meeting choice leaves Today out, so only the two later days are listed.
    chooseChatText(g, QStringLiteral("Meeting"));
    QStringList days;
    for (const ListEntry& e : g.chat.list)
        days << e.text;
    EXPECT_EQ(days, (QStringList{QStringLiteral("Tommorow"), QStringLiteral("Day after tommorow")}));
    // Every slot of the day taken: an empty list, and the chat button does nothing.
    for (int t = 1; t <= 4; ++t)
        addMeeting(1, 3, t);
    // With the four new meetings, every turn of day 3 is taken, and the earlier 10h one is counted
    // twice.
    chooseChatText(g, QStringLiteral("Tommorow"));
    EXPECT_EQ(g.chat.state, 4);
    EXPECT_TRUE(g.chat.list.isEmpty());
    const QString time = g.career.currentTime;
    // On an empty list, OK changes neither the state nor the clock.
    chatOk(g);
    EXPECT_EQ(g.chat.state, 4);
    EXPECT_EQ(g.career.currentTime, time);
}

TEST_F(Chat, TypingDrawsTyposUnlessAHacker)
{
    start();
    const QString text = QStringLiteral("I need to speak with you. Where can we meet?");
    g.career.playerSkill = SkillHacker;
    std::uint64_t before = g.rnd.draws();
    stage.pausedMs = 0;
    TypeChatMessage(g, text);
    EXPECT_EQ(g.rnd.draws(), before);
    // A hacker types at 40 ms a character with no random draws, so 44 characters give 1760 ms.
    EXPECT_EQ(stage.pausedMs, 40 * text.size());
    EXPECT_TRUE(stage.chatTranscript.endsWith(QStringLiteral("<VERA LIND> ") + text + QStringLiteral("\r\n")));

    g.career.playerSkill = 1;
    // One draw per character, plus the wrong-key draws of each typo (250 + 200 + 50 ms instead of 100).
    int typos = 0, extra = 0;
    // A copy of the generator replays the draws ahead of time. Each character takes one below(30),
    // where a 0 means a typo. A typo then draws below(5) - 2 again until it is not 0, and each of
    // those draws is counted in extra.
    Rnd replay = g.rnd;
    for (int i = 0; i < text.size(); ++i)
        if (replay.below(30) == 0) {
            ++typos;
            int wrong;
            do {
                ++extra;
                wrong = replay.below(5) - 2;
            } while (wrong == 0);
        }
    before = g.rnd.draws();
    stage.pausedMs = 0;
    TypeChatMessage(g, text);
    EXPECT_EQ(g.rnd.draws() - before, std::uint64_t(text.size() + extra));
    // Each plain character costs 100 ms and each typo 500, so 44 characters with 2 typos would
    // give 4200 + 1000 = 5200 ms.
    EXPECT_EQ(stage.pausedMs, 100 * (text.size() - typos) + 500 * typos);
}
