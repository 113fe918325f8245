// The turn and day engine: planning, boundaries, interruptions, Saturdays, meetings, the day's end.
#include "conversation.h"
#include "chat.h"
#include "dayengine.h"
#include "organiser.h"
#include "rulesfixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qv;
using qv::test::RulesTest;

namespace {

struct DayEngine : RulesTest {
    int opponentTurns = 0, opponentPlans = 0, witnessSelections = 0;
    DayEngine()
    {
        g.RunOpponentTurn = [this](Game&) { ++opponentTurns; };
        g.PlanOpponentDay = [this](Game&) { ++opponentPlans; };
        g.OpenWitnessSelection = [this](Game&) { ++witnessSelections; };
    }
    // Plays a whole day with End Turn only; returns the turns played.
    int playDayByEndTurn()
    {
        openGameScreen(g);
        int turns = 0;
        while (g.career.currentTime != QLatin1String("0750") && turns < 10) {
            ++turns;
            endTurn(g);
        }
        return turns;
    }
};

} // namespace

TEST_F(DayEngine, FirstMorningPlansThenStartsTurnOneAtEight)
{
    start();
    openGameScreen(g);
    EXPECT_EQ(g.career.currentTurn, 1);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0800"));
    EXPECT_EQ(g.turnEnded, -1); // the 07:59 boundary was crossed
    EXPECT_EQ(g.planningOpen, 0);
    EXPECT_EQ(opponentPlans, 1);
    EXPECT_EQ(opponentTurns, 1); // office turn
    EXPECT_EQ(eventsOf(QStringLiteral("action")), QStringList{QStringLiteral("SETTING SCHEDULE")});
    EXPECT_TRUE(eventsOf(QStringLiteral("newTurn")).contains(QStringLiteral("1 \\lawyerBig1.jpg")));
    EXPECT_EQ(eventsOf(QStringLiteral("clock")).last(), QStringLiteral("4.5.2310 08:00"));
    EXPECT_EQ(eventsOf(QStringLiteral("rep")).first(), QStringLiteral("Reputation: 50"));
}

TEST_F(DayEngine, MorningWhoseWaitIsCutShortEndsThere)
{
    // A screen that is closing returns from its waits at once, and the clock never moves.
    struct ClosingStage : HeadlessStage {
        void runWaitWindow(Game&, WaitWindow&) override {}
    } closing;
    start();
    g.stage = &closing;
    openGameScreen(g);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0750"));
    EXPECT_EQ(opponentPlans, 1);
}

TEST_F(DayEngine, ActionsStopAtTheTurnBoundary)
{
    start();
    placeAt(1, 1, 0, "0950");
    advanceClock(g, 30);
    checkClock(g);
    EXPECT_EQ(g.turnEnded, -1);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1000"));
    EXPECT_EQ(g.career.currentTurn, 2);
    EXPECT_TRUE(eventsOf(QStringLiteral("tick")).contains(QStringLiteral("1")));

    placeAt(1, 1, 0, "0805");
    endTurn(g);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1000"));
    EXPECT_EQ(g.career.currentTurn, 2);

    placeAt(1, 2, 0, "1015");
    advanceClock(g, 15);
    checkClock(g);
    EXPECT_EQ(g.turnEnded, 0);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1030"));
}

TEST_F(DayEngine, SaturdaysAndCourtDays)
{
    struct Case {
        int day;
        int skill;
        int turns;       // played before the night
        bool courtPlan;  // default schedule office, court, court, office
        bool news;
    } cases[] = {
        {1, 1, 4, false, false}, {3, 1, 4, true, true},  {5, 1, 4, true, true},
        {6, 1, 2, false, false}, // short Saturday, no court, no news, but a tally
        {6, 2, 4, false, false}, {7, 1, 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        start(false, c.skill);
        g.career.currentDay = quint8(c.day);
        stage.events.clear();
        witnessSelections = 0;
        // Keep the court out of the way: the bot-less planner leaves the defaults, and court turns end by End Turn.
        const int turns = playDayByEndTurn();
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(g.career.currentDay, c.day + 1);
        EXPECT_EQ(g.career.currentTurn, 0);
        EXPECT_EQ(stage.nights > 0, true);
        const QStringList plan = eventsOf(QStringLiteral("placesToGo"));
        ASSERT_EQ(plan.size(), 1);
        EXPECT_EQ(plan[0].startsWith(QStringLiteral("Office|Court|Court|Office")), c.courtPlan) << plan[0].toStdString();
        EXPECT_EQ(plan[0].endsWith(QStringLiteral(" (2)")), c.turns == 2);
        EXPECT_EQ(eventsOf(QStringLiteral("say")).size() == 5, c.news);
        EXPECT_EQ(witnessSelections, c.courtPlan ? 1 : 0);
        if (c.day >= 3) {
            EXPECT_EQ(g.career.juryTally(1, c.day - 2), 0);
            EXPECT_EQ(g.career.juryTally(2, c.day - 2), 0);
        }
    }
}

TEST_F(DayEngine, JuryTallyAndEveningNewsAtTheEndOfATrialDay)
{
    start();
    for (int i = 1; i <= 20; ++i)
        g.career.jurors[i].opinion = i <= 3 ? 40 : i <= 10 ? 60 : 50;
    g.career.currentDay = 4;
    playDayByEndTurn();
    EXPECT_EQ(g.career.juryTally(1, 2), 3);
    EXPECT_EQ(g.career.juryTally(2, 2), 7);
    const QStringList said = eventsOf(QStringLiteral("say"));
    ASSERT_EQ(said.size(), 5);
    EXPECT_EQ(said[2], QStringLiteral("3 persons think that Dax Morrow is innocent."));
    EXPECT_EQ(said[3], QStringLiteral("7 persons think that Dax Morrow is guilty."));
    // The tally has room for 100 trial days; day 103 of the trial is not recorded anywhere.
    g.career.currentDay = 105;
    playDayByEndTurn();
    EXPECT_EQ(g.career.currentDay, 106);
}

TEST_F(DayEngine, OpponentHooksRunWhereTheDayEngineCallsThem)
{
    // The opposing lawyer with "full hour saturday" works the two afternoon turns of a short Saturday.
    start();
    g.career.opponentIndex = 1; // Rezo Razuv, skill 2
    g.career.currentDay = 6;
    opponentTurns = 0;
    std::vector<int> turnsSeen;
    g.RunOpponentTurn = [&](Game& game) { turnsSeen.push_back(game.career.currentTurn); };
    playDayByEndTurn();
    EXPECT_EQ(turnsSeen, (std::vector<int>{1, 2, 3, 4}));
    g.career.opponentIndex = 2; // no such skill
    g.career.currentDay = 12;
    turnsSeen.clear();
    playDayByEndTurn();
    EXPECT_EQ(turnsSeen, (std::vector<int>{1, 2}));
}

TEST_F(DayEngine, MeetingsExpireOnceTheirTurnIsOver)
{
    start();
    auto& s = g.career;
    s.meetingCount = 4;
    s.meetings.redim(1, 4);
    s.meetings(1) = Meeting{2, 1, 1}; // today, turn 1: gone at the 09:59 boundary
    s.meetings(2) = Meeting{2, 1, 3}; // today, turn 3
    s.meetings(3) = Meeting{2, 6, 4}; // Saturday afternoon: gone at the first boundary of day 7
    s.meetings(4) = Meeting{2, 6, 3}; // Saturday turn 3 never comes either
    placeAt(1, 1, 0, "0959");
    checkClock(g);
    EXPECT_EQ(s.meetings(1), Meeting{});
    EXPECT_EQ(s.meetings(2), (Meeting{2, 1, 3}));
    EXPECT_EQ(g.dueMeeting, 0);
    checkClock(g); // nothing at 10:00
    s.currentTime = QStringLiteral("1159");
    checkClock(g); // turn 3 begins: the meeting is due and shown
    EXPECT_EQ(g.dueMeeting, 2);
    EXPECT_TRUE(eventsOf(QStringLiteral("meeting")).contains(QStringLiteral("Kob Rulz is waiting to see you.")));
    s.currentTime = QStringLiteral("1359");
    checkClock(g);
    EXPECT_EQ(s.meetings(2), Meeting{});
    EXPECT_EQ(s.meetingCount, 4); // entries stay

    start();
    s.meetingCount = 2;
    s.meetings.redim(1, 2);
    s.meetings(1) = Meeting{2, 6, 4};
    s.meetings(2) = Meeting{2, 6, 3};
    s.currentDay = 6;
    playDayByEndTurn(); // ends after turn 2
    EXPECT_EQ(s.meetings(1), (Meeting{2, 6, 4}));
    openGameScreen(g); // day 7, the 07:59 boundary
    EXPECT_EQ(s.meetings(1), Meeting{});
    EXPECT_EQ(s.meetings(2), Meeting{});
}

TEST_F(DayEngine, TurnEndInterruptsOpenActivitiesWithTheirTexts)
{
    start();
    placeAt(1, 1, 2, "1000");
    openGameScreen(g); // redraw nothing: not a boundary, not loaded
    g.personsPresent = {1};
    g.personSelected = 0;
    ASSERT_TRUE(openTalk(g));
    g.career.currentTime = QStringLiteral("0959");
    checkClock(g);
    EXPECT_FALSE(g.talkOpen);
    EXPECT_TRUE(stage.talkTranscript.endsWith(QStringLiteral("VERA LIND: I'm afraid I don't have more time to talk. Good bye.\r\n\r\n")));

    placeAt(1, 2, 0, "1040");
    openChat(g);
    g.career.currentTime = QStringLiteral("1159");
    stage.pausedMs = 0;
    checkClock(g);
    EXPECT_FALSE(g.chatOpen);
    EXPECT_TRUE(stage.chatTranscript.endsWith(QStringLiteral("  \r\n  \r\n  \r\n  \r\n  \r\n"
                                                             "  *****************************\r\n"
                                                             "  *                           *\r\n"
                                                             "  * Connection disconected!!! *\r\n"
                                                             "  *                           *\r\n"
                                                             "  *            :(             *\r\n"
                                                             "  *                           *\r\n"
                                                             "  *****************************\r\n")));
    EXPECT_EQ(stage.pausedMs, 2500);
}

TEST_F(DayEngine, PlacesListThePersonsPresent)
{
    start();
    placeAt(1, 1, 2, "0959");
    checkClock(g);
    EXPECT_EQ(g.personsPresent, std::vector<int>{1});
    EXPECT_EQ(g.personSelected, 0);
    EXPECT_TRUE(eventsOf(QStringLiteral("persons")).contains(QStringLiteral("*Ann Veld")));
    // Zed is at the dock only from day 2; nobody there on day 1: an empty list with nothing selected.
    placeAt(1, 1, 3, "0959");
    checkClock(g);
    EXPECT_TRUE(g.personsPresent.empty());
    EXPECT_EQ(g.personSelected, -1);
    EXPECT_FALSE(g.career.knownPersons(3));
    placeAt(2, 1, 3, "0959");
    checkClock(g);
    EXPECT_EQ(g.personsPresent, std::vector<int>{3});
    EXPECT_EQ(g.career.knownPersons(3), -1); // met, so known
    // A place the case does not have shows nobody.
    placeAt(2, 1, 77, "0959");
    checkClock(g);
    EXPECT_TRUE(g.personsPresent.empty());
    // Nobody from the last place follows the lawyer into the office.
    placeAt(2, 1, 3, "0959");
    checkClock(g);
    g.career.schedule[3] = 0;
    g.career.currentTime = QStringLiteral("1159");
    checkClock(g);
    EXPECT_TRUE(g.personsPresent.empty());
    EXPECT_FALSE(openTalk(g));
}

TEST_F(DayEngine, JustLoadedRedrawsThePlaceWithoutOtherEffects)
{
    start();
    placeAt(2, 2, 3, "1030");
    g.justLoaded = -1;
    openGameScreen(g);
    EXPECT_EQ(g.justLoaded, 0);
    EXPECT_EQ(g.personsPresent, std::vector<int>{3});
    EXPECT_FALSE(g.career.knownPersons(3)); // not marked known by a redraw
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1030"));
    EXPECT_EQ(g.career.currentTurn, 2);
    EXPECT_EQ(opponentTurns, 0);
}

TEST_F(DayEngine, ADamagedTurnEndsTheDay)
{
    start();
    placeAt(2, 255, 0, "1159");
    checkClock(g);
    EXPECT_EQ(g.career.currentDay, 3);
    EXPECT_EQ(g.career.currentTurn, 0);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0750"));
}

TEST_F(DayEngine, QuickSaveWritesTheNightState)
{
    start();
    playDayByEndTurn();
    QTemporaryDir dir;
    ASSERT_TRUE(quickSave(g, dir.path()));
    CareerState saved;
    ASSERT_TRUE(loadCareer(dir.filePath(QStringLiteral("Quick Save.sav")), saved));
    EXPECT_EQ(saved.currentTurn, 0);
    EXPECT_EQ(saved.currentTime, QStringLiteral("0750"));
    EXPECT_EQ(saved.currentDay, 2);
    // A missing saves folder is made; one that cannot be made (a file lies in the way) is told once.
    EXPECT_TRUE(quickSave(g, dir.filePath(QStringLiteral("new/saves"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("new/saves/Quick Save.sav"))));
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(quickSave(g, dir.filePath(QStringLiteral("file/saves"))));
    EXPECT_EQ(eventsOf(QStringLiteral("message")).size(), 1);
}

// A save whose turn does not match its clock (damaged or edited by hand) is set right from the clock before the
// engine runs: the day goes on to its night, and the court only ever opens with its hearing.
TEST_F(DayEngine, LoadedClockAndTurnAreMadeResumable)
{
    struct Case {
        const char* time;
        int turn, place;
        bool shortSaturday;
        bool ok;
        const char* timeAfter;
        int turnAfter;
    } cases[] = {
        {"0750", 2, 0, false, true, "0750", 0},  // the morning is always turn 0
        {"0755", 3, 0, false, true, "0755", 0},
        {"1030", 4, 2, false, true, "1030", 2},  // the turn its clock lies in
        {"0959", 3, 0, false, true, "0959", 1},  // a boundary belongs to the turn it ends
        {"1030", 2, 1, false, true, "1359", 3},  // in court: the day goes on as after its hearing
        {"0830", 1, 1, false, true, "0959", 1},  // court in a turn without a hearing: that turn ends
        {"1430", 4, 0, true, true, "1159", 2},   // past the end of a short Saturday
        {"1600", 4, 0, false, false, "1600", 4}, // no time of a working day
        {"0700", 0, 0, false, false, "0700", 0},
        {"0875", 1, 0, false, false, "0875", 1},
        {"9x00", 1, 0, false, false, "9x00", 1},
        {"", 0, 0, false, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        CareerState s;
        s.currentTime = QLatin1String(c.time);
        s.currentTurn = quint8(c.turn);
        s.currentPlace = quint8(c.place);
        QString why;
        EXPECT_EQ(resumableDay(s, c.shortSaturday, &why), c.ok);
        EXPECT_EQ(why.isEmpty(), c.ok) << why.toStdString();
        EXPECT_EQ(s.currentTime, QLatin1String(c.timeAfter));
        EXPECT_EQ(s.currentTurn, c.turnAfter);
    }
}

TEST_F(DayEngine, ADamagedTrialDaySaveReachesItsNightWithTheHearingInItsTurn)
{
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed);
        start();
        placeAt(3, 2, 0, "0750"); // a trial day's morning holding turn 2
        witnessSelections = 0;
        stage.events.clear();
        if (resumed)
            ASSERT_TRUE(resumableDay(g.career, false));
        const int turns = playDayByEndTurn();
        EXPECT_EQ(g.career.currentTime, QStringLiteral("0750"));
        EXPECT_EQ(g.career.currentDay, 4);
        EXPECT_LT(turns, 5);
        // Every time the court opens, its hearing opens with it.
        EXPECT_EQ(eventsOf(QStringLiteral("court")).size(), witnessSelections);
        EXPECT_EQ(witnessSelections, resumed ? 1 : 0);
    }
}
