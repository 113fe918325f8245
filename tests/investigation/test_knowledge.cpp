// Discoveries, the personal log and the examination balloon.
#include "knowledge.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

// Each item that parses as a number from 0 to 255 and lies inside the array's bounds gets the flag
// -1. Any other item is ignored: "300" exceeds 255, 13 lies past the end, and text or negative
// numbers do not count.
TEST(CommaLists, SetOnlyWellFormedNumbersInsideTheArray)
{
    struct Case {
        const char* list;
        std::vector<qint16> flags; // 0..12
    } cases[] = {
        {"3,12,7", {0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, 0, -1}},
        {"5", {0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0}},
        {"", std::vector<qint16>(13, 0)},
        {"1,,2,", {0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},   // empty items skipped
        {"300,13,99999999999,0", {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // above 255 or beyond the array
        {"a,-1, 4,4", {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DynArray<qint16> flags;
        // The array runs from 0 to 12, which is thirteen items.
        flags.redim(0, 12);
        applyCommaList(QLatin1String(c.list), flags);
        EXPECT_EQ(flags.items(), c.flags) << c.list;
    }
    DynArray<qint16> never; // not dimensioned: nothing to set, nothing breaks
    applyCommaList(QStringLiteral("0,1"), never);
    EXPECT_FALSE(never.dimensioned());
}

TEST_F(RulesTest, ApplyDiscoveriesMarksTheRightFlagSet)
{
    start();
    Dialogue& d = g.loadedCase.keywords(2).dialogues(1, 1);
    d.newKeywords = QStringLiteral("3");
    d.newPlaces = QStringLiteral("2,9");
    d.newPersons = QStringLiteral("0,3");
    d.newNetKeywords = QStringLiteral("5");
    // ApplyDiscoveries(g, keyword, side, person, opponent) applies one dialogue's lists to either
    // the player's flags or the opponent's.
    ApplyDiscoveries(g, 2, 1, 1, false);
    // Keyword 1 is known from the start, 3 comes from newKeywords, and 5 from newNetKeywords; both
    // lists go into the same array.
    EXPECT_EQ(g.career.knownKeywords.items(), (std::vector<qint16>{0, -1, 0, -1, 0, -1}));
    EXPECT_EQ(g.career.knownPlaces(2), -1);
    EXPECT_EQ(g.career.knownPersons(3), -1);
    EXPECT_EQ(g.career.knownPersons(0), 0); // no person 0
    EXPECT_EQ(g.career.knownKeywords(2), 0); // the keyword itself is not marked here
    // A call for the player leaves the opponent's flags untouched.
    EXPECT_EQ(g.career.opponentKnownKeywords(3), 0);
    ApplyDiscoveries(g, 2, 1, 1, true);
    EXPECT_EQ(g.career.opponentKnownKeywords(5), -1);
    EXPECT_EQ(g.career.opponentKnownPlaces(2), -1);
    // Records that do not exist change nothing.
    const CareerState before = g.career;
    // None of these exists: keyword 9, side 3, person 0, person 4, keyword -1.
    for (auto [k, side, p] : {std::tuple{9, 1, 1}, {2, 3, 1}, {2, 1, 0}, {2, 1, 4}, {-1, 1, 1}})
        ApplyDiscoveries(g, k, side, p, false);
    EXPECT_TRUE(before == g.career);
}

TEST_F(RulesTest, LogTitlesStayUnique)
{
    start();
    AddLogEntry(g, QStringLiteral("Smoke(Ann Veld)"), QStringLiteral("first"));
    AddLogEntry(g, QStringLiteral("Smoke(Ann Veld)"), QStringLiteral("second"));
    AddLogEntry(g, QStringLiteral("smoke(Ann Veld)"), QStringLiteral("case differs"));
    AddLogEntry(g, QStringLiteral("Smoke(Kob Rulz)"), QString());
    // Titles are compared exactly and with case: "smoke(Ann Veld)" counts as new, so there are
    // three entries, and an empty note is still logged.
    EXPECT_EQ(g.career.logCount, 3);
    EXPECT_EQ(g.career.logNotes(1), QStringLiteral("first"));
    EXPECT_EQ(g.career.logTopics(3), QStringLiteral("Smoke(Kob Rulz)"));
    // A new case starts the count again and overwrites old entries.
    start();
    AddLogEntry(g, QStringLiteral("Fire"), QStringLiteral("new"));
    EXPECT_EQ(g.career.logCount, 1);
    EXPECT_EQ(g.career.logTopics(1), QStringLiteral("Fire"));
}

TEST_F(RulesTest, MonologueShowsLineOneOrTheNothingFoundText)
{
    start(true);
    ShowMonologue(g, QStringLiteral("silo"), 3);
    g.loadedCase.keywords(4).dialogues(2, 1).lines[1].clear();
    ShowMonologue(g, QStringLiteral("silo"), 4);
    ShowMonologue(g, QStringLiteral("silo"), 40); // no such keyword: the text, no log entry
    EXPECT_EQ(eventsOf(QStringLiteral("monologue")),
              (QStringList{QStringLiteral("silo|k3 s2 p1 line 1"), QStringLiteral("silo|I found nothing concerning this keyword."),
                           QStringLiteral("silo|I found nothing concerning this keyword.")}));
    EXPECT_EQ(g.career.logCount, 2);
    EXPECT_EQ(g.career.logTopics(1), QStringLiteral("Ladder")); // marker cut off
    EXPECT_EQ(g.career.logNotes(2), QStringLiteral("note k4 s2 p1"));
    EXPECT_TRUE(g.monologueOpen);
    closeMonologue(g);
    EXPECT_FALSE(g.monologueOpen);
}
