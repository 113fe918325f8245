// The generator, the clock strings and the wait window.
#include "clock.h"
#include "game.h"
#include "persons.h"
#include "rulesfixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;

// a and b share seed 99, so every draw must match. c uses seed 100 and must differ at least once
// in 60000 draws. Every draw has to lie in [0, 1).
TEST(Rnd, SameSeedSameDrawsAllInUnitInterval)
{
    Rnd a(99), b(99), c(100);
    bool differs = false;
    int hits[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const double x = a();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, b());
        differs = differs || x != c();
        // Each index i seeds a fresh generator and takes its first below(6) draw. Over 60000 seeds
        // each of the six buckets should land near 10000, within 500.
        ++hits[Rnd(i).below(6)];
    }
    EXPECT_TRUE(differs);
    for (int n : hits) // Int(Rnd * 6) is roughly uniform over 0..5
        EXPECT_NEAR(n, 10000, 500);
    // An empty range, below(0), must give 0 and not divide by zero.
    EXPECT_EQ(a.below(0), 0);
}

// Each row gives a four-digit clock text, the text one minute later, whether that minute ends a
// turn and the watch form with a colon. "0759" rolls over to "0800", so the minute carry reaches
// the hour digits. Of the rows, 0759, 0959 and 1559 are boundaries, while 1059 and 0858 are not.
TEST(Clock, TimeStrings)
{
    struct Case {
        const char* time;
        const char* next;
        bool boundary;
        const char* watch;
    } cases[] = {
        {"0750", "0751", false, "07:50"}, {"0758", "0759", false, "07:58"}, {"0759", "0800", true, "07:59"},
        {"0959", "1000", true, "09:59"},  {"1059", "1100", false, "10:59"}, {"1559", "1600", true, "15:59"},
        {"0809", "0810", false, "08:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(addOneMinute(QLatin1String(c.time)), QLatin1String(c.next));
        EXPECT_EQ(isTurnBoundary(QLatin1String(c.time)), c.boundary);
        EXPECT_EQ(watchText(QLatin1String(c.time)), QLatin1String(c.watch));
    }
}

// dateText adds the day offset to the leading day-of-month digits of the start text and keeps the
// rest unchanged. For example, "3.5.2310" plus 12 gives "15.5.2310", and an empty start plus 4
// gives "4".
TEST(Clock, DateTextGrowsOnlyTheDayOfMonth)
{
    struct Case {
        const char* start;
        int day;
        const char* text;
    } cases[] = {
        {"3.5.2310", 1, "4.5.2310"}, {"3.5.2310", 12, "15.5.2310"}, {"0", 1, "1"}, {"9/12", 0, "9/12"},
        {"", 4, "4"},                {"x.1.1", 2, "2.1.1"}, // no leading digit counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateText(QLatin1String(c.start), c.day), QLatin1String(c.text)) << c.start << " " << c.day;
}

// The window moves the clock one minute per step until the requested minutes have passed or a turn
// boundary is reached, whichever comes first. For example, 0805 plus 120 stops at 0959 after 114
// steps. A request of 0 or less runs to the boundary.
TEST(WaitWindow, StepsMinuteByMinuteToTheRequestOrTheBoundary)
{
    struct Case {
        const char* from;
        int minutes;
        const char* to;
        int steps;
    } cases[] = {
        {"0950", 30, "0959", 9},   // stops at the boundary
        {"0805", 120, "0959", 114},
        {"0800", 15, "0815", 15},
        {"0750", 9, "0759", 9},
        {"1000", 0, "1159", 119},  // 0 runs to the boundary
        {"1000", -5, "1159", 119},
        {"0858", 1, "0859", 1},    // 08:59 is no boundary (even hour)
        {"1158", 200, "1159", 1},
    };
    HeadlessStage stage;
    Game g;
    g.stage = &stage;
    for (const Case& c : cases) {
        g.career.currentTime = QLatin1String(c.from);
        g.waitMinutes = c.minutes;
        WaitWindow w(g);
        // The headless stage drives the window to its end; steps() then reports how many minutes
        // it moved.
        stage.runWaitWindow(g, w);
        EXPECT_EQ(g.career.currentTime, QLatin1String(c.to)) << c.from << " + " << c.minutes;
        EXPECT_EQ(w.steps(), c.steps) << c.from << " + " << c.minutes;
    }
}

// finish() is step() repeated until it says the window is done, for any clock text and request.
TEST(WaitWindow, FinishIsStepToTheEnd)
{
    HeadlessStage stage;
    Game a, b;
    a.stage = b.stage = &stage;
    // The clock texts include malformed ones (minutes above 59, hours above 23, too short, too
    // long, letters, empty). This makes the step/finish equivalence cover inputs that may never
    // hit a boundary.
    for (const char* from : {"0750", "0805", "0959", "1158", "0875", "9858", "9930", "9959", "2359", "0000", "123", "12345", "ab12", ""})
        for (int minutes : {-3, 0, 1, 2, 59, 60, 61, 119, 120, 500}) {
            a.career.currentTime = b.career.currentTime = QLatin1String(from);
            a.waitMinutes = b.waitMinutes = minutes;
            WaitWindow stepped(a), finished(b);
            // The guard caps the manual loop at 100000 steps, so the stepped side always stops.
            for (int guard = 0; guard < 100000 && !stepped.step(); ++guard) {
            }
            finished.finish();
            EXPECT_EQ(b.career.currentTime, a.career.currentTime) << from << " + " << minutes;
            EXPECT_EQ(finished.steps(), stepped.steps()) << from << " + " << minutes;
        }
}

// A stored person name ends in a three-character code. The text before the code is the display
// name, the code forms the portrait path, and its first two letters form the voice set. For
// example, "Ann Velddf1" shows as "Ann Veld" with "\\df1.jpg".
TEST(Persons, NamesPortraitsAndVoices)
{
    HeadlessStage stage;
    Game g;
    g.stage = &stage;
    g.loadedCase = test::fixtureCase();
    g.loadedCase.persons(3).name = QStringLiteral("Al"); // shorter than a portrait code
    EXPECT_EQ(PersonName(g, 1), QStringLiteral("Ann Veld"));
    EXPECT_EQ(PersonPicturePath(g, 1), QStringLiteral("\\df1.jpg"));
    EXPECT_EQ(personVoiceSet(g, 2), QStringLiteral("bm"));
    EXPECT_EQ(PersonName(g, 3), QStringLiteral("Al"));
    // Indices 0 and 9 fall outside persons 1..3 and give an empty name.
    EXPECT_EQ(PersonName(g, 0), QString());
    EXPECT_EQ(PersonName(g, 9), QString());
    g.career.playerRace = 3;
    // Sex flags here use -1 for female and 0 for male, as uniformJury also writes them.
    g.career.playerFemale = -1;
    EXPECT_EQ(playerVoiceSet(g), QStringLiteral("zf"));
}

// Halves round to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0). A value above the long long
// range saturates to its maximum, while infinity gives 0.
TEST(Game, Rounding)
{
    const std::pair<double, long long> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {49.5, 50}, {50.4999, 50}, {7.5, 8}, {1e300, std::numeric_limits<long long>::max()}, {std::numeric_limits<double>::infinity(), 0}};
    for (auto [v, rounded] : cases)
        EXPECT_EQ(roundHalfEven(v), rounded) << v;
}
