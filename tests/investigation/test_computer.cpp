// The office computer: boot, law database, net browser and argument writing.
#include "computer.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

// The boot takes three ticks: the doors picture appears on switch-on, the screen is black only
// after the second tick, and the third tick shows the icons and the desktop and clears the booting
// flag. Leaving the computer hides the monitor.
TEST_F(RulesTest, BootShowsTheDesktopAfterThreeTicks)
{
    start();
    placeAt(1, 1, 0, "0810");
    switchComputerOn(g);
    EXPECT_EQ(g.computer.monitorPicture, QStringLiteral("doors"));
    bootTick(g);
    EXPECT_FALSE(g.computer.blackScreen);
    bootTick(g);
    EXPECT_TRUE(g.computer.blackScreen);
    bootTick(g);
    EXPECT_FALSE(g.computer.blackScreen);
    EXPECT_TRUE(g.computer.iconsShown);
    EXPECT_EQ(g.computer.monitorPicture, QStringLiteral("desktop"));
    EXPECT_FALSE(g.computer.booting);
    leaveComputer(g);
    EXPECT_FALSE(g.computer.monitorShown);
}

TEST_F(RulesTest, LawDatabasePaging)
{
    // Each case gives the number of paragraphs, the expected title (singular only for exactly
    // one), whether Next is enabled right after the search, and the first page's text.
    struct Case {
        int paragraphs;
        const char* title;
        bool nextAfterSearch;
        const char* firstText;
    } cases[] = {
        {3, "FOUND 3 LAW CONNECTIONS", true, "Law 1"},
        {1, "FOUND 1 LAW CONNECTION", false, "Law 1"},
        {0, "FOUND 0 LAW CONNECTIONS", false, ""}, // nothing to page through
    };
    for (const Case& c : cases) {
        // start() resets the game for each case, so the paragraph count is the only thing that
        // differs between runs.
        start();
        placeAt(1, 1, 0, "0810");
        g.loadedCase.paragraphCount = quint8(c.paragraphs);
        switchComputerOn(g);
        openLawDatabase(g);
        lawSearch(g);
        const ComputerView& v = g.computer;
        EXPECT_EQ(v.lawTitle, QLatin1String(c.title));
        EXPECT_TRUE(v.lawTitleShown);
        EXPECT_FALSE(v.lawSearchEnabled);
        EXPECT_FALSE(v.lawBackEnabled);
        EXPECT_EQ(v.lawNextEnabled, c.nextAfterSearch);
        EXPECT_EQ(v.lawText, QLatin1String(c.firstText));
        // A law search costs 15 minutes in every case, taking 08:10 to 08:25.
        EXPECT_EQ(g.career.currentTime, QStringLiteral("0825"));
        // Three Next presses are more than any case has pages, so Next must stop at the last page:
        // 3 stays 3, 1 stays 1, and 0 stays 0.
        lawNext(g);
        lawNext(g);
        lawNext(g);
        EXPECT_EQ(v.lawPage, qMax(c.paragraphs, 0));
        EXPECT_FALSE(v.lawNextEnabled);
        EXPECT_EQ(v.lawBackEnabled, c.paragraphs > 1);
        // Two Back presses take page 3 down to page 1 but cannot go below page 1, and with no
        // paragraphs the page stays 0; hence qMin(paragraphs, 1).
        lawBack(g);
        lawBack(g);
        EXPECT_EQ(v.lawPage, qMin(c.paragraphs, 1));
        EXPECT_FALSE(v.lawBackEnabled);
    }
    // More paragraphs promised than stored: the missing pages are empty.
    g.loadedCase.paragraphCount = 5;
    // This is the state left by the last loop case; reopening and searching again restarts paging
    // at page 1.
    openLawDatabase(g);
    lawSearch(g);
    // Four Next presses go from page 1 to page 5. The empty text there shows that a page with no
    // stored law reads as an empty string.
    for (int i = 0; i < 4; ++i)
        lawNext(g);
    EXPECT_EQ(g.computer.lawPage, 5);
    EXPECT_EQ(g.computer.lawText, QString());
}

TEST_F(RulesTest, NetBrowserListsKnownInternetKeywordsAndSearches)
{
    // The same steps run with skill 1 and with the hacker skill, and only the time cost of the
    // search is expected to differ.
    for (int skill : {1, int(SkillHacker)}) {
        start(false, skill);
        placeAt(1, 1, 0, "0810");
        switchComputerOn(g);
        openBrowser(g);
        // At the start no net keyword is known, so the list is empty and searching is disabled.
        EXPECT_TRUE(g.computer.browserList.isEmpty());
        EXPECT_FALSE(g.computer.browserSearchEnabled);
        g.career.knownKeywords(5) = -1;
        g.career.knownKeywords(2) = -1; // kind 1: not listed
        // Searching keyword 5 as side 1, person 1 should reveal keyword 4.
        g.loadedCase.keywords(5).dialogues(1, 1).newKeywords = QStringLiteral("4");
        // The browser is reopened so that the list is rebuilt from the changed known flags.
        openBrowser(g);
        ASSERT_EQ(g.computer.browserList.size(), 1);
        // A ListEntry pairs the shown title with its keyword number.
        EXPECT_EQ(g.computer.browserList[0], (ListEntry{QStringLiteral("Owner"), 5}));
        EXPECT_EQ(g.computer.browserSelected, 0);
        // The events are cleared so that only this search's action and monologue are checked.
        stage.events.clear();
        browserSearch(g);
        // A search costs 30 minutes (08:10 to 08:40), but the hacker searches for free.
        EXPECT_EQ(g.career.currentTime, skill == SkillHacker ? QStringLiteral("0810") : QStringLiteral("0840"));
        EXPECT_EQ(g.career.knownKeywords(4), -1);
        EXPECT_EQ(eventsOf(QStringLiteral("action")), QStringList{QStringLiteral("SEARCHING THE INTER-STELLAR-NET")});
        EXPECT_EQ(eventsOf(QStringLiteral("monologue")), QStringList{QStringLiteral("shipoffice|k5 s1 p1 line 1")});
        openBrowser(g);
        browserSearch(g);
        // A second search of the same keyword adds no second log entry.
        EXPECT_EQ(g.career.logCount, 1);
    }
}

// The amount is minutes / 60 * 0.25, so a full hour adds a quarter. The minutes run to the next
// full hour (09:15 gives 45, 13:40 gives 20). Near the 2.5 total they are cut to what is still
// needed: 2.4 needs 0.1, which is 24 minutes. Even a tiny remainder of 1e-12 costs 1 minute.
TEST(Argument, WritingStepArithmetic)
{
    struct Case {
        const char* time;
        double progress;
        int minutes;
        double amount;
    } cases[] = {
        {"0800", 0, 60, 0.25},   {"0915", 0, 45, 0.1875}, {"1000", 1.0, 60, 0.25}, {"1340", 0.5, 20, 20 / 60.0 * 0.25},
        {"0800", 2.4, 24, 0.1},  {"0930", 2.45, 12, 0.05}, {"1000", 2.5 - 1e-12, 1, 1e-12},
    };
    for (const Case& c : cases) {
        const WritingStep s = writingStepFor(QLatin1String(c.time), c.progress);
        // The time and progress are printed with each failure so the failing case can be found.
        EXPECT_EQ(s.minutes, c.minutes) << c.time << " " << c.progress;
        EXPECT_NEAR(s.amount, c.amount, 1e-9) << c.time << " " << c.progress;
    }
}

TEST_F(RulesTest, ArgumentWindowTextsToneAndProgress)
{
    start();
    placeAt(1, 1, 0, "0800");
    switchComputerOn(g);
    openArgumentWindow(g);
    const ComputerView& v = g.computer;
    EXPECT_EQ(v.argumentLabel, QStringLiteral("Opening argument is not yet written"));
    EXPECT_EQ(v.argumentButton, QStringLiteral("Start writing opening argument"));
    // The first button press offers the tones and writes nothing yet.
    argumentButton(g);
    EXPECT_EQ(v.argumentLabel, QStringLiteral("Select a special tone if you want to write for a specific personality:"));
    EXPECT_TRUE(v.argumentTonesShown);
    selectArgumentTone(g, 2);
    // Writing from 08:00 runs 60 minutes, which adds 0.25 and moves the clock to 09:00.
    startWriting(g);
    EXPECT_EQ(g.career.argumentTone, 2);
    EXPECT_EQ(g.career.argumentProgress, 0.25);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0900"));
    openArgumentWindow(g);
    // The percentage is progress out of 2.5, so 0.25 / 2.5 shows as 10%.
    EXPECT_EQ(v.argumentLabel, QStringLiteral("Opening argument is 10% written"));
    EXPECT_EQ(v.argumentButton, QStringLiteral("Continue writing opening argument"));
    selectArgumentTone(g, 3); // the tone is fixed once writing began
    // Continuing goes straight to writing, without the tone step.
    argumentButton(g);
    EXPECT_EQ(g.career.argumentTone, 2);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1000")); // 09:00 is odd: 59 minutes to the boundary, then 10:00
    // Writing until 10:00 leaves turnEnded at -1.
    EXPECT_EQ(g.turnEnded, -1);

    // 09:15 writes 45 minutes: 0.1875, shown as 8 %.
    start();
    // This run never switches the computer on; the argument window still opens and writes.
    placeAt(1, 1, 0, "0915");
    openArgumentWindow(g);
    argumentButton(g);
    startWriting(g);
    EXPECT_EQ(g.career.argumentProgress, 0.1875);
    // 0.1875 / 2.5 is 7.5%, which the label shows as 8.
    placeAt(1, 2, 0, "1010");
    openArgumentWindow(g);
    EXPECT_EQ(v.argumentLabel, QStringLiteral("Opening argument is 8% written"));

    // With 2.4 written, 0.1 remains: 24 minutes from 10:10 end at 10:34, and progress stops at
    // 2.5.
    g.career.argumentProgress = 2.4;
    argumentButton(g);
    EXPECT_DOUBLE_EQ(g.career.argumentProgress, 2.5);
    EXPECT_EQ(g.career.currentTime, QStringLiteral("1034"));
    openArgumentWindow(g);
    // At 2.5 the label shows a word instead of a percentage, and the button is hidden.
    EXPECT_EQ(v.argumentLabel, QStringLiteral("Opening argument is excelently written"));
    EXPECT_FALSE(v.argumentButtonShown);
}

TEST_F(RulesTest, OpeningOrClosingArgument)
{
    start();
    struct Case {
        int day, turn;
        bool opening;
    } cases[] = {{1, 1, true}, {2, 4, true}, {3, 1, true}, {3, 4, false}, {4, 1, false}};
    for (const Case& c : cases) {
        placeAt(c.day, c.turn, 0, "0810");
        EXPECT_EQ(writingOpeningArgument(g), c.opening) << c.day << "/" << c.turn;
    }
    placeAt(4, 1, 0, "0810");
    // On day 4 the status names the closing argument, which has not been written yet.
    EXPECT_EQ(argumentStatus(g), QStringLiteral("Closing argument is not yet written"));
}
