// Conversations: the keyword list, the lines, time, log and refill.
#include "conversation.h"
#include "dayengine.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

namespace {
// The fixture places the player at place 2 on day 1, turn 1, with person 1 present and selected.
struct Talk : RulesTest {
    void atSilo(const char* time = "0815")
    {
        placeAt(1, 1, 2, time);
        // personsPresent holds person numbers, and personSelected indexes into it.
        g.personsPresent = {1};
        g.personSelected = 0;
    }
};
} // namespace

TEST_F(Talk, KeywordListRule)
{
    start();
    g.career.knownKeywords(2) = -1;
    g.career.knownKeywords(3) = -1; // kind 3: never listed
    g.career.knownKeywords(0) = -1; // keyword 0: never listed
    EXPECT_EQ(talkKeywords(g, 1), (std::vector<int>{1, 2}));
    g.loadedCase.keywords(2).dialogues(1, 1).lines[1].clear(); // no line 1 for this person and side
    EXPECT_EQ(talkKeywords(g, 1), std::vector<int>{1});
    EXPECT_EQ(talkKeywords(g, 2), (std::vector<int>{1, 2}));
    // A person number the case does not have gives an empty list.
    EXPECT_TRUE(talkKeywords(g, 7).empty());
}

TEST_F(Talk, DiscussingShowsLinePairsLogsAndSpendsTime)
{
    struct Case {
        int lines;
        int skill;
        const char* transcript;
        const char* after;
    } cases[] = {
        {4, 1, "VERA LIND: k1 s1 p1 line 1|ANN VELD: k1 s1 p1 line 2|VERA LIND: k1 s1 p1 line 3|ANN VELD: k1 s1 p1 line 4|", "0825"},
        {3, 3, "VERA LIND: k1 s1 p1 line 1|ANN VELD: k1 s1 p1 line 2|VERA LIND: k1 s1 p1 line 3|ANN VELD: |", "0830"},
        {0, 3, "", "0830"},
    };
    for (const Case& c : cases) {
        start(false, c.skill);
        atSilo();
        for (int i = c.lines + 1; i <= 6; ++i)
            g.loadedCase.keywords(1).dialogues(1, 1).lines[i].clear();
        // Discussing keyword 1 should make keyword 2 known.
        g.loadedCase.keywords(1).dialogues(1, 1).newKeywords = QStringLiteral("2");
        ASSERT_TRUE(openTalk(g));
        if (c.lines == 0) { // not listed without a line 1
            // The list always ends with a -1 entry, even when no keyword is listed.
            EXPECT_EQ(g.talkList, std::vector<int>{-1});
            continue;
        }
        EXPECT_EQ(g.talkList, (std::vector<int>{1, -1}));
        EXPECT_EQ(g.talkSelected, 0);
        talkOk(g);
        QString shown = stage.talkTranscript;
        // The blank-line separators are turned into bars so the transcript compares with the case
        // string.
        shown.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("|"));
        EXPECT_EQ(shown, QLatin1String(c.transcript));
        EXPECT_EQ(g.career.currentTime, QLatin1String(c.after));
        // The log title is the keyword title followed by the person's name in brackets.
        EXPECT_EQ(g.career.logTopics(1), QStringLiteral("Fire(Ann Veld)"));
        EXPECT_EQ(g.career.logNotes(1), QStringLiteral("note k1 s1 p1"));
        // The newly known keyword is listed at once; the discussed one stays; nothing is selected.
        EXPECT_EQ(g.talkList, (std::vector<int>{1, 2, -1}));
        EXPECT_EQ(g.talkSelected, -1);
        talkOk(g); // nothing selected: ignored
        EXPECT_EQ(g.career.currentTime, QLatin1String(c.after));
        // Discussing the same keyword again spends time but adds no second log entry.
        ASSERT_TRUE(discussKeyword(g, 1)); // again: time again, no second log entry
        EXPECT_EQ(g.career.logCount, 1);
    }
}

TEST_F(Talk, ProsecutorHearsTheProsecutionLines)
{
    // With start(true) the player prosecutes, so the line comes from the side 2 dialogue.
    start(true);
    atSilo();
    openTalk(g);
    talkOk(g);
    EXPECT_TRUE(stage.talkTranscript.startsWith(QStringLiteral("VERA LIND: k1 s2 p1 line 1")));
}

TEST_F(Talk, EndTalkingCostsNothingAndSaysOneOfThree)
{
    start();
    atSilo();
    std::set<QString> byes;
    // Forty rounds collect the farewells; exactly three different ones are expected, and none of
    // them costs time.
    for (int i = 0; i < 40; ++i) {
        openTalk(g);
        endTalking(g);
        EXPECT_FALSE(g.talkOpen);
        byes.insert(stage.talkTranscript);
    }
    EXPECT_EQ(byes, (std::set<QString>{QStringLiteral("VERA LIND: Nice talking to you.\r\n\r\n"),
                                        QStringLiteral("VERA LIND: Thanks for the information.\r\n\r\n"),
                                        QStringLiteral("VERA LIND: Good bye.\r\n\r\n")}));
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0815"));
}

TEST_F(Talk, TurnEndDuringADiscussionClosesTheConversation)
{
    start();
    // At 09:50 the discussion reaches 10:00. That ends the turn and closes the conversation, and a
    // farewell is appended to the transcript.
    atSilo("0950");
    openTalk(g);
    talkOk(g);
    EXPECT_EQ(g.turnEnded, -1);
    EXPECT_FALSE(g.talkOpen);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1000"));
    EXPECT_TRUE(stage.talkTranscript.endsWith(QStringLiteral("I'm afraid I don't have more time to talk. Good bye.\r\n\r\n")));
}

TEST_F(Talk, NobodyToTalkToOrNoMeetingDoesNothing)
{
    start();
    // No person is present here, so neither talking nor receiving starts.
    placeAt(1, 1, 3, "0815");
    g.personsPresent.clear();
    g.personSelected = -1;
    EXPECT_FALSE(openTalk(g));
    EXPECT_FALSE(receivePerson(g));
    EXPECT_FALSE(g.talkOpen);
}

TEST_F(Talk, ReceivingTheMeetingPersonInTheOffice)
{
    start();
    g.career.meetingCount = 1;
    g.career.meetings.redim(1, 1);
    // Meeting{person, day, turn}: person 2 is due on day 1, turn 2.
    g.career.meetings(1) = Meeting{2, 1, 2};
    placeAt(1, 1, 0, "0959");
    // At 09:59 the clock check marks meeting 1 as due.
    checkClock(g);
    ASSERT_EQ(g.dueMeeting, 1);
    ASSERT_TRUE(receivePerson(g));
    EXPECT_EQ(g.currentPerson, 2);
    // A portrait event is the person's name, a bar, and the image path.
    EXPECT_TRUE(eventsOf(QStringLiteral("portrait")).contains(QStringLiteral("Kob Rulz|\\bm2.jpg")));
    endTalking(g);
    EXPECT_TRUE(receivePerson(g)); // can be received again in the same turn
}
