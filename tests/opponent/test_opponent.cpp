// The opposing lawyer: plan, turn work and costs, inference, estimates, tone, and its court decisions.
#include "opponent.h"
#include "rulesfixture.h"

#include <map>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

bool on(const DynArray<qint16>& flags, int i, int j) { return flags.has(i, j) && flags(i, j) != 0; }

struct OpponentTest : RulesTest {
    // Plays against table lawyer 1 with the given level and skill.
    void against(int level, int skill = 0, bool prosecution = false)
    {
        start(prosecution);
        g.opponentTable[1].level = quint8(level);
        g.opponentTable[1].skill = quint8(skill);
        g.career.opponentIndex = 1;
        installOpponent(g);
    }
    CareerState& s() { return g.career; }
    void knowAllPersons()
    {
        for (int p = 1; p <= 3; ++p)
            s().opponentKnownPersons(p) = -1;
    }
    void reachAll()
    {
        for (int p = 1; p <= 3; ++p) {
            s().opponentKnownPersons(p) = -1;
            s().aiPersonReached(p) = -1;
            s().aiContactArranged(p) = -1;
        }
    }
    void setEffects(int k, int side, int p, int e1, int e2, int e3)
    {
        Dialogue& d = g.loadedCase.keywords(k).dialogues(side, p);
        d.sensitiveEffect = qint16(e1);
        d.exactEffect = qint16(e2);
        d.protectiveEffect = qint16(e3);
    }
    void estimate(int k, int p, int e1, int e2, int e3)
    {
        s().opponentEstimates(k, p, 1) = qint16(e1);
        s().opponentEstimates(k, p, 2) = qint16(e2);
        s().opponentEstimates(k, p, 3) = qint16(e3);
    }
    void turn(int day, int t, int place, int minutes = 120)
    {
        s().currentDay = quint8(day);
        s().currentTurn = quint8(t);
        s().opponentPlace = quint8(place);
        s().opponentMinutes = qint16(minutes);
    }
    void addMeeting(int person, int day, int t)
    {
        const int n = s().opponentMeetingCount + 1;
        s().opponentMeetings.redimPreserve(1, n);
        s().opponentMeetings(n) = Meeting{quint8(person), quint8(day), quint8(t)};
        s().opponentMeetingCount = quint8(n);
    }
};

// ---- estimates ----

TEST_F(OpponentTest, EstimatesStayInRangeAndFollowTheLevelRules)
{
    const int sizes[] = {0, 1, -2, 3, -4, 5, -7, 200, -32768};
    for (int level = 1; level <= 9; ++level) {
        against(level);
        std::set<int> seen;
        for (int round = 0; round < 300; ++round)
            for (int v : sizes) {
                setEffects(2, 2, 1, v, v, v);
                OpponentLearnEffects(g, 2, 1);
                const int sg = (v > 0) - (v < 0);
                for (int e = 1; e <= 3; ++e) {
                    const int b = s().opponentEstimates(2, 1, e);
                    ASSERT_LE(std::abs(b), 3) << "level " << level << " v " << v;
                    if (level <= 3) {
                        ASSERT_LT(std::abs(b), 3) << "level " << level << " v " << v;
                    } else {
                        ASSERT_EQ(b == 0, v == 0) << "level " << level << " v " << v; // the direction is always right
                        ASSERT_EQ((b > 0) - (b < 0), sg);
                    }
                    if (level == 9) {
                        ASSERT_EQ(b, std::abs(v) >= 5 ? 3 * sg : std::abs(v) >= 3 ? 2 * sg : sg);
                    }
                    if (level == 6 && std::abs(v) >= 3) {
                        ASSERT_GE(std::abs(b), 2);
                    }
                    if (v == 0)
                        seen.insert(b);
                }
            }
        if (level <= 2) {
            EXPECT_TRUE(seen.count(1) && seen.count(-1)) << "level " << level << " guesses blindly";
        }
        if (level == 3) {
            EXPECT_EQ(seen, std::set<int>{0}) << "level 3 never guesses blindly";
        }
    }
}

TEST_F(OpponentTest, EstimatesUseTheOpponentsSideAndSkipMissingCells)
{
    against(9, 0, true); // the player prosecutes: the opponent reads defense texts
    setEffects(2, 1, 3, -6, 4, 1);
    setEffects(2, 2, 3, 6, 6, 6);
    OpponentLearnEffects(g, 2, 3);
    EXPECT_EQ(s().opponentEstimates(2, 3, 1), -3);
    EXPECT_EQ(s().opponentEstimates(2, 3, 2), 2);
    EXPECT_EQ(s().opponentEstimates(2, 3, 3), 1);
    const std::uint64_t draws = g.rnd.draws();
    OpponentLearnEffects(g, 99, 1); // a keyword the case lacks
    OpponentLearnEffects(g, 2, 9);
    EXPECT_EQ(g.rnd.draws(), draws);
}

// ---- writing ----

TEST_F(OpponentTest, WritingCostsAndProgress)
{
    against(1);
    struct Case {
        int minutes;
        double progress;
        int minutesAfter;
        double progressAfter;
    } cases[] = {
        {120, 0, 60, 0.25},
        {30, 1, 0, 1.125},
        {120, 2.4, 96, 2.5},  // finishes early: only 24 minutes needed
        {50, 2.45, 38, 2.5},
        {0, 1.0, 0, 1.0},     // no time left: nothing written, nothing lost
        {-25, 2.0, 0, 2.0},
    };
    for (const Case& c : cases) {
        s().opponentMinutes = qint16(c.minutes);
        s().opponentArgumentProgress = c.progress;
        WriteOpponentArgument(g, 2);
        EXPECT_EQ(s().opponentMinutes, c.minutesAfter) << c.minutes << " " << c.progress;
        EXPECT_DOUBLE_EQ(s().opponentArgumentProgress, c.progressAfter) << c.minutes << " " << c.progress;
        EXPECT_EQ(s().opponentArgumentTone, 2);
    }
}

// ---- meetings and contacts ----

TEST_F(OpponentTest, MeetingSlotsSkipCourtTurnsBegunTurnsAndTakenSlots)
{
    against(9);
    struct Case {
        int day, currentTurn, busyTurn; // busyTurn: today's schedule holds a place there
        int meetingDay, meetingTurn;    // an existing meeting, 0 none
        int offset, slot;
    } cases[] = {
        {1, 1, 0, 0, 0, 0, 2},
        {1, 2, 0, 0, 0, 0, 3},
        {1, 4, 0, 0, 0, 1, 1},
        {1, 1, 2, 0, 0, 0, 3},
        {1, 1, 0, 1, 2, 0, 3},
        {3, 1, 0, 0, 0, 0, 4}, // trial day 3: turns 2 and 3 are court
        {2, 4, 0, 0, 0, 1, 1},
        {3, 4, 0, 4, 1, 1, 4},
    };
    for (const Case& c : cases) {
        s().opponentMeetingCount = 0;
        for (int t = 1; t <= 4; ++t)
            s().opponentSchedule[t] = quint8(t == c.busyTurn ? 2 : 0);
        if (c.meetingDay)
            addMeeting(2, c.meetingDay, c.meetingTurn);
        s().currentDay = quint8(c.day);
        s().currentTurn = quint8(c.currentTurn);
        int slot = 0;
        EXPECT_EQ(FindMeetingSlot(g, slot), c.offset) << c.day << "/" << c.currentTurn;
        EXPECT_EQ(slot, c.slot) << c.day << "/" << c.currentTurn;
    }
    // Whatever the day and turn, a slot is never a court turn or a turn of today that has begun.
    for (int day = 1; day <= 8; ++day)
        for (int t = 1; t <= 4; ++t) {
            s().opponentMeetingCount = 0;
            s().currentDay = quint8(day);
            s().currentTurn = quint8(t);
            for (int n = 0; n < 12; ++n) {
                int slot = 0;
                const int offset = FindMeetingSlot(g, slot);
                if (offset < 0)
                    break;
                EXPECT_FALSE(offset == 0 && slot <= t);
                EXPECT_FALSE((slot == 2 || slot == 3) && day + offset >= 3);
                addMeeting(2, day + offset, slot);
            }
        }
}

TEST_F(OpponentTest, ContactCosts)
{
    against(9);
    turn(1, 1, 0);
    struct Case {
        int person, day, minutesSpent;
        bool reached;
    } cases[] = {
        {2, 1, 20, true},  // comes to the office: a meeting is arranged
        {1, 1, 5, true},   // at the silo: its place becomes known
        {3, 1, 5, false},  // not available before day 2
        {3, 2, 5, true},
    };
    for (const Case& c : cases) {
        s().aiPersonReached(c.person) = 0;
        s().aiContactArranged(c.person) = 0;
        s().opponentKnownPlaces(2) = 0;
        turn(c.day, 1, 0, 120);
        g.aiPersonUnreachable.assign(4, 0);
        const int meetings = s().opponentMeetingCount;
        ContactPerson(g, c.person);
        EXPECT_EQ(120 - s().opponentMinutes, c.minutesSpent) << c.person;
        EXPECT_EQ(flagSet(s().aiPersonReached, c.person), c.reached) << c.person;
        EXPECT_EQ(flagSet(s().aiContactArranged, c.person), c.reached);
        EXPECT_EQ(g.aiPersonUnreachable[size_t(c.person)] != 0, !c.reached);
        EXPECT_EQ(s().opponentMeetingCount - meetings, c.person == 2 ? 1 : 0);
        if (c.person == 1) {
            EXPECT_TRUE(flagSet(s().opponentKnownPlaces, 2));
        }
    }
    // With every slot of three days taken, a person who only comes to the office cannot be reached: no cost.
    s().opponentMeetingCount = 0;
    for (int d = 1; d <= 3; ++d)
        for (int t = 1; t <= 4; ++t)
            addMeeting(1, d, t);
    turn(1, 1, 0, 120);
    ContactPerson(g, 2);
    EXPECT_EQ(s().opponentMinutes, 120);
    EXPECT_NE(g.aiPersonUnreachable[2], 0);

    // The meeting count is a byte: with 255 meetings the call ends after 5 minutes and nothing wraps.
    s().opponentMeetingCount = 0;
    for (int n = 0; n < 255; ++n)
        addMeeting(1, 200, 1);
    g.aiPersonUnreachable.assign(4, 0);
    ContactPerson(g, 2);
    EXPECT_EQ(s().opponentMinutes, 115);
    EXPECT_EQ(s().opponentMeetingCount, 255);
    EXPECT_NE(g.aiPersonUnreachable[2], 0);
}

// ---- turns ----

TEST_F(OpponentTest, FirstOfficeTurnReadsTheReportAndPhonesEveryone)
{
    against(9);
    knowAllPersons();
    turn(1, 1, 0);
    RunOpponentTurn(g);
    EXPECT_EQ(s().aiPoliceReportRead, -1);
    EXPECT_TRUE(flagSet(s().opponentKnownKeywords, 0));
    EXPECT_TRUE(flagSet(s().aiPlaceVisited, 0));
    // 30 report + 20 Kob's meeting + 5 Ann's whereabouts + 5 Zed not yet available, then writing
    EXPECT_TRUE(flagSet(s().aiPersonReached, 1));
    EXPECT_TRUE(flagSet(s().aiPersonReached, 2));
    EXPECT_FALSE(flagSet(s().aiPersonReached, 3));
    EXPECT_EQ(s().opponentMeetingCount, 1);
    EXPECT_EQ(s().opponentMeetings(1).day, 1);
    EXPECT_EQ(s().opponentMeetings(1).turn, 2);
    EXPECT_DOUBLE_EQ(s().opponentArgumentProgress, 60 * 0.25 / 60);
    EXPECT_EQ(s().opponentMinutes, 0);
}

TEST_F(OpponentTest, FinishedOfficeTurnEndsAtOnceAndHackerSurfsForFree)
{
    for (int skill : {0, int(SkillHacker)}) {
        against(4, skill);
        reachAll();
        s().opponentArgumentProgress = 2.0;
        s().opponentKnownKeywords(5) = -1; // the net keyword
        turn(1, 1, 0);
        RunOpponentTurn(g);
        EXPECT_TRUE(on(s().aiTopicDiscussed, 0, 5));
        EXPECT_EQ(s().opponentMinutes, 0);
        // 30 for the report and 30 for the look-up leave an hour to write; a hacker looks up for free.
        EXPECT_DOUBLE_EQ(s().opponentArgumentProgress, skill ? 2.375 : 2.25);
        // Written out and nothing left to do: the next office turn ends without a single draw.
        s().opponentArgumentProgress = 2.5;
        turn(1, 2, 0);
        const std::uint64_t draws = g.rnd.draws();
        RunOpponentTurn(g);
        EXPECT_EQ(s().opponentMinutes, 0);
        EXPECT_EQ(g.rnd.draws(), draws);
        EXPECT_DOUBLE_EQ(s().opponentArgumentProgress, 2.5);
    }
}

TEST_F(OpponentTest, MeetingInTheOfficeTalksAndFastTalkingIsCheaper)
{
    for (int skill : {0, int(SkillFastTalking)}) {
        against(4, skill);
        reachAll();
        s().aiPoliceReportRead = -1;
        s().opponentKnownKeywords(2) = -1; // Kob can talk about Fire$ and Smoke
        addMeeting(2, 1, 2);
        s().aiContactArranged(2) = -1;
        s().opponentArgumentProgress = 2.5;
        turn(1, 2, 0);
        RunOpponentTurn(g);
        EXPECT_TRUE(on(s().aiTopicDiscussed, 2, 1));
        EXPECT_TRUE(on(s().aiTopicDiscussed, 2, 2));
        EXPECT_EQ(s().opponentMinutes, 0); // nothing more to do: ended
        EXPECT_FALSE(flagSet(s().aiContactArranged, 2)) << "the meeting was held";
        // Measured directly: one talk.
        s().opponentMinutes = 120;
        OpponentTalk(g, 2, 2);
        EXPECT_EQ(s().opponentMinutes, skill ? 110 : 105);
    }
}

TEST_F(OpponentTest, PlaceTurnExaminesHotspotsAndTalksToThoseThere)
{
    against(4);
    g.loadedCase.keywords(3).dialogues(2, 1).newKeywords = QStringLiteral("2"); // a hotspot reveals Smoke
    s().opponentKnownPlaces(2) = -1;
    turn(1, 1, 2);
    RunOpponentTurn(g);
    EXPECT_TRUE(flagSet(s().aiPlaceVisited, 2));
    EXPECT_TRUE(on(s().aiHotspotExamined, 2, 1));
    EXPECT_TRUE(on(s().aiHotspotExamined, 2, 2));
    EXPECT_TRUE(flagSet(s().opponentKnownKeywords, 2));
    EXPECT_TRUE(flagSet(s().opponentKnownPersons, 1));
    EXPECT_TRUE(flagSet(s().aiPersonReached, 1));
    EXPECT_TRUE(on(s().aiTopicDiscussed, 1, 1)); // Fire$ is known from the start
    EXPECT_TRUE(on(s().aiTopicDiscussed, 1, 2));
    EXPECT_FALSE(flagSet(s().aiPersonReached, 3)) << "Zed is at the dock";
    EXPECT_EQ(s().opponentMinutes, 0) << "two talks, then nothing left to ask";

    // Zed comes to the dock only on day 2.
    s().opponentKnownPlaces(3) = -1;
    turn(1, 3, 3);
    RunOpponentTurn(g);
    EXPECT_FALSE(flagSet(s().aiPersonReached, 3));
    turn(2, 1, 3);
    RunOpponentTurn(g);
    EXPECT_TRUE(flagSet(s().aiPersonReached, 3));
    EXPECT_TRUE(on(s().aiTopicDiscussed, 3, 2));
}

TEST_F(OpponentTest, HigherLevelsInferWhoCannotTalkAboutANewKeyword)
{
    for (int level : {6, 9}) {
        against(level);
        reachAll();
        // Ann's Fire$ dialogue names Smoke; only Kob can talk about Smoke.
        g.loadedCase.keywords(1).dialogues(2, 1).newKeywords = QStringLiteral("2");
        g.loadedCase.keywords(2).dialogues(2, 1).lines[1].clear();
        g.loadedCase.keywords(2).dialogues(2, 3).lines[1].clear();
        turn(1, 1, 2, 120);
        g.aiPersonUnreachable.assign(4, 0);
        DiscussAndInfer(g, 1, 1);
        EXPECT_EQ(s().opponentMinutes, 105);
        EXPECT_TRUE(on(s().aiTopicClosed, 1, 1));
        EXPECT_EQ(on(s().aiTopicClosed, 1, 2), level == 9);
        EXPECT_EQ(on(s().aiTopicClosed, 3, 2), level == 9);
        EXPECT_EQ(on(s().aiTopicClosed, 0, 2), level == 9) << "Smoke is no net keyword";
        EXPECT_FALSE(on(s().aiTopicClosed, 2, 2)) << "Kob can talk about it";
        EXPECT_EQ(g.aiOpenTopics[2], 2) << "Fire$ and Smoke open for Kob";
    }
}

// ---- the plan ----

TEST_F(OpponentTest, PlanBandsMeetingsAndCourtTurns)
{
    // Levels 7 to 9: the meeting turn is the office; a person to phone takes the office once; unvisited
    // places fill the rest; court turns are left alone.
    against(8);
    knowAllPersons();
    for (int p : {2, 3})
        s().opponentKnownPlaces(p) = -1;
    s().currentDay = 1;
    addMeeting(2, 1, 4);
    s().opponentSchedule[2] = 1;
    PlanOpponentDay(g);
    EXPECT_EQ(s().opponentSchedule[1], 0);
    EXPECT_EQ(s().opponentSchedule[2], 1);
    EXPECT_EQ(std::set<int>({s().opponentSchedule[3], 2, 3}).size(), 2u);
    EXPECT_EQ(s().opponentSchedule[4], 0);
    EXPECT_EQ(s().aiHasWork, -1);
    EXPECT_TRUE(flagSet(s().aiContactArranged, 2)) << "pending meeting";

    // Levels 4 to 6 always keep a meeting; levels 1 to 3 keep it with probability L/3.
    for (int level : {1, 2, 3, 4, 5, 6}) {
        against(level);
        addMeeting(2, 1, 1);
        int kept = 0, court = 0;
        for (int n = 0; n < 600; ++n) {
            s().currentDay = 1;
            for (int t = 1; t <= 4; ++t)
                s().opponentSchedule[t] = 0;
            PlanOpponentDay(g);
            kept += s().opponentSchedule[1] == 0;
            for (int t = 2; t <= 4; ++t)
                court += s().opponentSchedule[t] == 1;
        }
        if (level >= 3)
            EXPECT_EQ(kept, 600) << "level " << level;
        else
            EXPECT_LT(kept, 600) << "level " << level;
        EXPECT_EQ(court > 0, level < 3) << "only levels 1 and 2 wander into court on an ordinary day";
    }
}

TEST_F(OpponentTest, LevelSixWritesInTheOfficeOnceTheTrialHasBegun)
{
    // Nothing to visit and nobody to phone: before the trial, or with most of the argument written, it goes
    // to a known place; otherwise it stays in the office to write.
    struct Case {
        int day;
        double progress;
        bool office;
    } cases[] = {{2, 1.0, false}, {3, 1.0, true}, {4, 1.5, true}, {4, 1.6, false}};
    for (const Case& c : cases) {
        against(6);
        reachAll();
        s().opponentKnownPlaces(2) = -1;
        s().aiPlaceVisited(2) = -1;
        s().aiPlaceVisited(0) = -1;
        s().opponentArgumentProgress = c.progress;
        s().currentDay = quint8(c.day);
        int silo = 0;
        for (int n = 0; n < 20; ++n) {
            for (int t = 1; t <= 4; ++t)
                s().opponentSchedule[t] = 0;
            PlanOpponentDay(g);
            for (int t = 1; t <= 4; ++t) {
                if (c.office)
                    EXPECT_EQ(s().opponentSchedule[t], 0) << c.day << " " << c.progress;
                else
                    EXPECT_NE(s().opponentSchedule[t], 1);
                silo += s().opponentSchedule[t] == 2;
            }
            EXPECT_EQ(s().aiHasWork, 0);
        }
        EXPECT_EQ(silo > 0, !c.office) << c.day << " " << c.progress;
    }
}

TEST_F(OpponentTest, TopicPlanGoesWhereTopicsPromiseMost)
{
    // Level 9 with its argument written: Ann (silo) and Zed (dock) each have one open topic; Zed's past
    // talks promise more for a prosecutor.
    against(9);
    reachAll();
    for (int p : {2, 3}) {
        s().opponentKnownPlaces(p) = -1;
        s().aiPlaceVisited(p) = -1;
    }
    s().aiPlaceVisited(0) = -1;
    addMeeting(2, 9, 1); // Kob has a pending meeting: not eligible
    for (int k = 3; k <= 5; ++k)
        for (int p = 0; p <= 3; ++p)
            s().aiTopicClosed(p, k) = -1;
    s().opponentKnownKeywords(2) = -1;
    for (int p = 0; p <= 3; ++p)
        s().aiTopicClosed(p, 1) = -1;
    s().aiTopicDiscussed(1, 1) = -1;
    s().aiTopicDiscussed(3, 1) = -1;
    estimate(1, 1, 1, 0, 0);
    estimate(1, 3, 3, 3, 0);
    s().opponentArgumentProgress = 2.0;
    s().currentDay = 1;
    PlanOpponentDay(g);
    EXPECT_EQ(s().opponentSchedule[1], 3);
    EXPECT_EQ(s().opponentSchedule[2], 2) << "the dock is planned: Ann next";
    EXPECT_EQ(s().opponentSchedule[3], 0) << "nothing open left: write";
    EXPECT_EQ(s().aiHasWork, -1);

    // As defender the lowest average wins.
    against(9, 0, true);
    reachAll();
    for (int p : {2, 3}) {
        s().opponentKnownPlaces(p) = -1;
        s().aiPlaceVisited(p) = -1;
    }
    addMeeting(2, 9, 1);
    for (int k = 1; k <= 5; ++k)
        for (int p = 0; p <= 3; ++p)
            s().aiTopicClosed(p, k) = k == 2 && p != 0 ? 0 : -1;
    s().opponentKnownKeywords(2) = -1;
    s().aiTopicDiscussed(1, 1) = -1;
    s().aiTopicDiscussed(3, 1) = -1;
    estimate(1, 1, -2, 0, 0);
    estimate(1, 3, 1, 0, 0);
    s().opponentArgumentProgress = 2.0;
    s().currentDay = 1;
    PlanOpponentDay(g);
    EXPECT_EQ(s().opponentSchedule[1], 2);
}

// ---- tone ----

TEST_F(OpponentTest, ToneTakesTheSmallestTotalWithItsTieOrder)
{
    struct Case {
        int x, y, z, tone;
    } cases[] = {
        {3, 1, 2, 2}, {3, 2, 1, 3}, {1, 3, 2, 1}, {2, 3, 1, 3}, {1, 1, 1, 2}, {2, 2, 1, 3}, {1, 2, 1, 1}, {2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        against(9); // prosecutes: favourable estimates add as they are
        s().aiTopicDiscussed(1, 2) = -1;
        estimate(2, 1, c.x, c.y, c.z);
        s().aiTopicDiscussed(2, 2) = -1;
        estimate(2, 2, -3, -3, -3); // unfavourable: left out
        EXPECT_EQ(ChooseOpponentTone(g), c.tone) << c.x << c.y << c.z;

        against(9, 0, true); // defends: favourable estimates are negative and count negated
        s().aiTopicDiscussed(1, 2) = -1;
        estimate(2, 1, -c.x, -c.y, -c.z);
        EXPECT_EQ(ChooseOpponentTone(g), c.tone) << "defending " << c.x << c.y << c.z;
    }
    for (int level : {1, 4, 5}) {
        against(level);
        const std::uint64_t draws = g.rnd.draws();
        for (int n = 0; n < 50; ++n)
            EXPECT_EQ(ChooseOpponentTone(g), 0);
        EXPECT_EQ(g.rnd.draws() - draws, level == 5 ? 50u : 0u) << "level 5 draws but never takes a tone";
    }
}

// ---- court ----

struct CourtTest : OpponentTest {
    void courtDay(int level, bool prosecution = false)
    {
        against(level, 0, prosecution);
        knowAllPersons();
        s().currentDay = 3;
        for (int n = 0; n <= 3; ++n) {
            s().witnessSlot[n] = 99;
            s().witnessCaller[n] = 0;
        }
    }
};

TEST_F(CourtTest, WitnessPicksByWorthThresholdAndCoinFlips)
{
    // Favourable estimates decide; both picks are the opponent's slots 1 and 2.
    courtDay(9);
    estimate(1, 3, 2, 1, 0);
    estimate(2, 1, 1, 0, 0);
    estimate(2, 2, -3, -3, -3);
    OpponentPickWitnesses(g, 0);
    EXPECT_EQ(s().witnessSlot[0], 3);
    EXPECT_EQ(s().witnessSlot[1], 1);
    EXPECT_EQ(s().witnessCaller[0], 2);
    EXPECT_EQ(s().aiCalledPersons[1], 3);
    EXPECT_EQ(s().aiCalledPersons[2], 1);
    EXPECT_EQ(s().callsLeft(3, 2), 1);

    // All estimates zero: nobody on an ordinary day; on a later day going badly, someone, with ties split.
    std::map<int, int> firstPicks;
    for (int n = 0; n < 200; ++n) {
        courtDay(9);
        OpponentPickWitnesses(g, 0);
        EXPECT_EQ(s().witnessSlot[0], 99);
        s().currentDay = 4;
        s().aiHasWork = -1;
        s().juryTally(1, 1) = 12; // more lean innocent: bad for a prosecutor
        s().juryTally(2, 1) = 3;
        OpponentPickWitnesses(g, 0);
        ++firstPicks[s().witnessSlot[0]];
        EXPECT_EQ(s().witnessSlot[1], 99) << "the lower threshold is for the first pick only";
    }
    EXPECT_EQ(firstPicks.count(99), 0u);
    EXPECT_GT(firstPicks[1], 0);
    EXPECT_GT(firstPicks[2], 0);
    EXPECT_GT(firstPicks[3], 0);

    // No candidate: everyone called twice already.
    courtDay(9);
    estimate(1, 1, 3, 3, 3);
    for (int p = 1; p <= 3; ++p)
        s().callsLeft(p, 2) = 0;
    const std::uint64_t draws = g.rnd.draws();
    OpponentPickWitnesses(g, 0);
    EXPECT_EQ(s().witnessSlot[0], 99);
    EXPECT_EQ(g.rnd.draws(), draws);
}

TEST_F(CourtTest, SpyingOpponentPicksAfterThePlayer)
{
    courtDay(9);
    estimate(1, 1, 3, 3, 3);
    estimate(1, 2, 1, 0, 0);
    s().witnessSlot[0] = 1; // the player called Ann
    s().witnessCaller[0] = 1;
    OpponentPickWitnesses(g, 2);
    EXPECT_EQ(s().witnessSlot[0], 1);
    EXPECT_EQ(s().witnessCaller[0], 1) << "questioned by both anyway";
    EXPECT_EQ(s().callsLeft(1, 2), 2);
    EXPECT_EQ(s().witnessSlot[1], 2);
    EXPECT_EQ(s().witnessCaller[1], 2);
    EXPECT_EQ(s().callsLeft(2, 2), 1);
    EXPECT_EQ(s().aiCalledPersons[1], 0);
}

TEST_F(CourtTest, QuestionsBestFirstAndTheFallbackForItsOwnWitness)
{
    courtDay(9);
    estimate(1, 1, 1, 0, 0);
    estimate(2, 1, 2, 1, 0);
    estimate(3, 1, 3, 3, 3);  // Ladder%: never asked
    estimate(4, 1, 3, 1, 0);  // an examination keyword, asked of person 1
    estimate(5, 1, 3, 3, 3);  // a net keyword: never asked
    for (int expected : {4, 2, 1, 100}) {
        const int k = OpponentPickQuestion(g, 1);
        EXPECT_EQ(k, expected);
        if (k != 100)
            s().questionAsked(k, 1, 2) = -1;
    }

    // Unfavourable estimates only: nothing for the player's witness, one question for its own.
    courtDay(9);
    estimate(1, 2, -1, 0, 0);
    estimate(2, 2, -3, 0, 0);
    EXPECT_EQ(OpponentPickQuestion(g, 2), 100);
    s().aiCalledPersons[2] = 2;
    const int first = OpponentPickQuestion(g, 2);
    EXPECT_TRUE(first == 1 || first == 2);
    EXPECT_EQ(s().aiFallbackUsed[2], -1);
    s().questionAsked(first, 2, 2) = -1;
    EXPECT_EQ(OpponentPickQuestion(g, 2), 100) << "the fallback is once a day";

    // A stated fact counts only with a first line for person 1.
    courtDay(9);
    estimate(4, 1, 3, 0, 0);
    g.loadedCase.keywords(4).dialogues(2, 1).lines[1].clear();
    EXPECT_EQ(OpponentPickQuestion(g, 3), 100);
}

TEST_F(CourtTest, ObjectionsByLevel)
{
    const int n = 2000;
    for (int level : {1, 3, 4, 7, 9}) {
        courtDay(level, true); // the player prosecutes
        g.currentPerson = 1;
        std::map<int, int> repeated, pointless, helpful;
        for (int i = 0; i < n; ++i) {
            s().questionAsked(2, 1, 1) = -1;
            ++repeated[OpponentObjects(g, 2)];
            s().questionAsked(2, 1, 1) = 0;
            setEffects(2, 2, 1, 0, 0, 0);
            ++pointless[OpponentObjects(g, 2)];
            setEffects(2, 2, 1, 2, 1, 0); // rounds to 1: helps a prosecutor a little
            ++helpful[OpponentObjects(g, 2)];
        }
        if (level >= 3)
            EXPECT_EQ(repeated[3], n) << level;
        else
            EXPECT_GT(repeated[3], 0);
        if (level <= 4) {
            EXPECT_EQ(pointless[0], n) << level;
            EXPECT_EQ(helpful[0], n) << level;
        }
        if (level == 9) {
            EXPECT_EQ(pointless[0], n);
            EXPECT_NEAR(helpful[1] + helpful[2], n / 2, n / 10);
            EXPECT_GT(helpful[1], 0);
            EXPECT_GT(helpful[2], 0);
        }
        if (level == 7) {
            EXPECT_GT(pointless[1] + pointless[2], 0);
            EXPECT_GT(helpful[1] + helpful[2], 0);
        }
    }
}

} // namespace
