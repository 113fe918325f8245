// Places: the police report, examine mode and hotspot hits.
#include "places.h"
#include "knowledge.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

TEST_F(RulesTest, PoliceReportShowsTheSidesTextButAppliesTheDefenseRecord)
{
    // The player prosecutes: the report text comes from side 2, but the known places come from the
    // side 1 record (place 3, not 2).
    start(true);
    placeAt(1, 1, 0, "0810");
    g.loadedCase.keywords(0).dialogues(1, 1).newPlaces = QStringLiteral("3");
    g.loadedCase.keywords(0).dialogues(2, 1).newPlaces = QStringLiteral("2");
    readPoliceReport(g);
    // Reading the report costs 30 minutes and makes keyword 0 known.
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0840"));
    EXPECT_EQ(eventsOf(QStringLiteral("monologue")), QStringList{QStringLiteral("shipoffice|k0 s2 p1 line 1")});
    EXPECT_EQ(eventsOf(QStringLiteral("action")), QStringList{QStringLiteral("READING POLICE REPORT")});
    EXPECT_EQ(g.career.knownKeywords(0), -1);
    EXPECT_EQ(g.career.knownPlaces(3), -1);
    EXPECT_EQ(g.career.knownPlaces(2), 0);
    readPoliceReport(g);
    // Reading it again costs another 30 minutes but adds no second log entry.
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0910"));
    EXPECT_EQ(g.career.logCount, 1);
    EXPECT_EQ(g.career.logTopics(1), QStringLiteral("Police report"));
    placeAt(1, 1, 2, "0810"); // only in the office
    readPoliceReport(g);
    // At place 2 the report is not read, and the clock stays at 08:10.
    EXPECT_EQ(g.career.currentTime, QStringLiteral("0810"));
}

TEST_F(RulesTest, HotspotsReactOnlyInExamineModeAndStrictlyInside)
{
    start();
    placeAt(1, 1, 2, "0810");
    struct Case {
        double x, y;
        std::vector<int> keywords; // examined, in order
    } cases[] = {
        {12, 32, {3}},     {18, 38, {3, 4}}, {30, 50, {4}}, {10, 32, {}}, {20, 36, {4}}, // x = x2 of hotspot 1
        {12, 30, {}},      {12, 40, {}},     {50, 50, {}},  {16, 35, {3}},               // y = y1 of hotspot 2
    };
    for (const Case& c : cases) {
        // Each case starts afresh, so no keyword or log entry carries over.
        start();
        placeAt(1, 1, 2, "0810");
        stage.events.clear();
        // An examineMode of 0 means the mode is off.
        g.examineMode = 0;
        EXPECT_EQ(pressOnPlace(g, c.x, c.y), 0); // examine mode off: nothing
        toggleExamineMode(g);
        EXPECT_EQ(pointerOverHotspot(g, c.x, c.y), !c.keywords.empty()) << c.x << "," << c.y;
        // pressOnPlace returns the number of hotspots examined.
        EXPECT_EQ(pressOnPlace(g, c.x, c.y), int(c.keywords.size())) << c.x << "," << c.y;
        std::vector<int> known;
        for (int k = 3; k <= 4; ++k)
            if (g.career.knownKeywords(k))
                known.push_back(k);
        EXPECT_EQ(known, c.keywords);
        EXPECT_EQ(g.career.logCount, int(c.keywords.size()));
        EXPECT_EQ(g.examineMode != 0, c.keywords.empty()); // a hit switches the mode off
        if (c.keywords.size() == 2) // the second text stays in the balloon
            EXPECT_EQ(eventsOf(QStringLiteral("monologue")).last(), QStringLiteral("silo|k4 s1 p1 line 1"));
        // Examining costs no time.
        EXPECT_EQ(g.career.currentTime, QStringLiteral("0810"));
    }
}

TEST_F(RulesTest, BrokenHotspotsAreSkipped)
{
    start();
    placeAt(1, 1, 2, "0810");
    CasePlace& silo = g.loadedCase.places(2);
    // The count says 9, and hotspot 1 names keyword 77. At (18,38), which hits both hotspots in
    // the earlier test, only one is now examined and logged.
    silo.hotspotCount = 9;                  // more than the array holds
    silo.hotspots(1).monologueKeyword = 77; // a keyword the case does not have
    toggleExamineMode(g);
    EXPECT_EQ(pressOnPlace(g, 18, 38), 1);
    EXPECT_EQ(g.career.logCount, 1);
    // A place without hotspots ignores everything.
    placeAt(1, 1, 3, "0810");
    g.examineMode = -1;
    EXPECT_FALSE(pointerOverHotspot(g, 18, 38));
    EXPECT_EQ(pressOnPlace(g, 18, 38), 0);
    // Place 99 does not exist, so a press there does nothing.
    placeAt(1, 1, 99, "0810");
    EXPECT_EQ(pressOnPlace(g, 18, 38), 0);
}
