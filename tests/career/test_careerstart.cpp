// The character, the case selection and the setting up of a case; the jury it draws.
#include "careerstart.h"
#include "jury.h"
#include "rulesfixture.h"

#include <QTemporaryDir>

using namespace qv;
using qv::test::RulesTest;

TEST(Character, PortraitNumbersAndName)
{
    // Row 0 is padding so the race can index the table directly. Race r gives 2r-1 for male and 2r
    // for female, so race 2 female is 4.
    const int expected[4][2] = {{0, 0}, {1, 2}, {3, 4}, {5, 6}};
    for (int race = 1; race <= 3; ++race)
        for (int female : {0, -1})
            EXPECT_EQ(portraitNumber(race, female), expected[race][female ? 1 : 0]);
    // The large portrait path uses the same number, 4 for race 2 female.
    EXPECT_EQ(bigPortraitPath(2, -1), QStringLiteral("\\lawyerBig4.jpg"));
    CharacterSheet sheet;
    // A sheet with no name cannot start.
    EXPECT_FALSE(sheet.canStart());
    // The 21-character name is cut to 20, and once a name is set the sheet can start.
    sheet.setName(QStringLiteral("A23456789012345678901"));
    EXPECT_EQ(sheet.name.size(), 20);
    EXPECT_TRUE(sheet.canStart());
    EXPECT_TRUE(skillDescription(2).startsWith(QStringLiteral("Normaly you only work")));
    EXPECT_TRUE(raceDescription(1).contains(QStringLiteral("becouse")));
}

TEST_F(RulesTest, StartGameSetsUpTheCase)
{
    // These values are set before start() to check which ones it resets and which it keeps.
    g.career.playerSkill = 3;
    g.career.reputation = 61;
    g.career.logCount = 4;
    g.career.juryTally(1, 1) = 9;
    start(true, 3);
    const CareerState& s = g.career;
    EXPECT_EQ(s.playerSide, -1);
    EXPECT_EQ(s.currentDay, 1);
    EXPECT_EQ(s.currentTime, QStringLiteral("0750"));
    EXPECT_EQ(s.officePicture, QStringLiteral("ShipOffice"));
    EXPECT_EQ(s.caseInProgress, -1);
    // The log is cleared, while the jury tally and the reputation below carry over.
    EXPECT_EQ(s.logCount, 0);
    EXPECT_EQ(s.juryTally(1, 1), 9); // kept, like the lawyer and the reputation
    EXPECT_EQ(s.reputation, 61);
    // places 0 and 1, keyword 1 "Fire$" (not 0 "Police report#"), persons of day 0
    for (const auto* flags : {&s.knownPlaces, &s.opponentKnownPlaces}) {
        // A value of -1 marks an entry as known. Both lawyers start with the same places, keywords
        // and persons.
        EXPECT_EQ(flags->items(), (std::vector<qint16>{-1, -1, 0, 0}));
    }
    for (const auto* flags : {&s.knownKeywords, &s.opponentKnownKeywords})
        EXPECT_EQ(flags->items(), (std::vector<qint16>{0, -1, 0, 0, 0, 0}));
    for (const auto* flags : {&s.knownPersons, &s.opponentKnownPersons})
        EXPECT_EQ(flags->items(), (std::vector<qint16>{0, -1, -1, 0}));
    // Each of the six entries starts with 2.
    EXPECT_EQ(s.callsLeft.items(), std::vector<quint8>(6, 2));
    EXPECT_EQ(s.questionAsked.total(), 6 * 3 * 2);
    EXPECT_EQ(s.aiTopicDiscussed.lbound(1), 0);
    EXPECT_EQ(s.aiTopicDiscussed.ubound(2), 5);
    EXPECT_EQ(s.aiHotspotExamined.ubound(1), 3);
    EXPECT_EQ(s.opponentEstimates.total(), 6 * 3 * 3);
    // The jury takes 100 draws (5 per juror), then the opponent is the 101st.
    Rnd replay(5);
    for (int i = 0; i < 100; ++i)
        replay();
    EXPECT_EQ(s.opponentIndex, replay.below(6) + 1);
    // The opponent's reputation is copied from the table row of the drawn index.
    EXPECT_EQ(s.opponentReputation, g.opponentTable[s.opponentIndex].reputation);
}

TEST_F(RulesTest, StartGameWithoutPersonsGivesEmptyArrays)
{
    // With no persons and only place 0, the per-person arrays must still be dimensioned, but with
    // zero size.
    g.loadedCase.personCount = 0;
    g.loadedCase.persons.clear();
    g.loadedCase.placeLast = 0;
    start();
    // Being dimensioned with total 0 is told apart from never being dimensioned.
    EXPECT_TRUE(g.career.callsLeft.dimensioned());
    EXPECT_EQ(g.career.callsLeft.total(), 0);
    EXPECT_EQ(g.career.knownPersons.items(), std::vector<qint16>{0});
    EXPECT_EQ(g.career.aiHotspotExamined.total(), 0);
    EXPECT_EQ(g.career.knownPlaces.items(), std::vector<qint16>{-1}); // place 1 does not exist: skipped
}

TEST_F(RulesTest, SelectingACaseReplacesOnlyTheCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(saveCaseFile(dir.filePath(QStringLiteral("a.qvx")), test::fixtureCase()));
    // This day must survive a case switch, since only the case is replaced.
    g.career.currentDay = 9;
    ASSERT_TRUE(selectCase(g, dir.path(), QStringLiteral("a.qvx")));
    EXPECT_EQ(g.career.caseFileName, QStringLiteral("a.qvx"));
    EXPECT_EQ(g.career.caseInProgress, 0);
    EXPECT_EQ(g.career.currentDay, 9);
    QString error;
    // A failed load posts exactly one message and keeps the case that was already selected.
    EXPECT_FALSE(selectCase(g, dir.path(), QStringLiteral("missing.qvx"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(eventsOf(QStringLiteral("message")).size(), 1);
    EXPECT_EQ(g.career.caseFileName, QStringLiteral("a.qvx"));
    EXPECT_EQ(g.loadedCase.caseName, QStringLiteral("The Silo Fire"));
}

TEST_F(RulesTest, CreateJuryDrawsRacesByThePlanetShares)
{
    struct Case {
        int deloony, bedora;
    } cases[] = {{40, 30}, {0, 0}, {100, 0}, {0, 100}, {200, 200}};
    for (const Case& c : cases) {
        g.loadedCase.deloonyPercent = quint8(c.deloony);
        g.loadedCase.bedoraPercent = quint8(c.bedora);
        // Each case gets its own fixed seed, so any failure can be replayed.
        g.rnd.seed(c.deloony * 1000 + c.bedora);
        CreateJury(g);
        int total = 0;
        for (int r = 1; r <= 3; ++r)
            total += g.career.juryRaceCount[r];
        EXPECT_EQ(total, 20);
        for (int i = 1; i <= 20; ++i) {
            const JurorState& j = g.career.jurors[i];
            // Each juror's three weights are normalised to sum to 1.
            EXPECT_NEAR(j.sensitiveWeight + j.exactWeight + j.protectiveWeight, 1.0, 1e-12);
            EXPECT_EQ(j.opinion, 50);
            EXPECT_TRUE(j.female == 0 || j.female == -1);
        }
        if (c.deloony == 0 && c.bedora == 0)
            EXPECT_EQ(g.career.juryRaceCount[3], 20);
        if (c.deloony == 0 && c.bedora == 100)
            EXPECT_EQ(g.career.juryRaceCount[2], 20); // r is 1..100, never above 100
    }
}

TEST_F(RulesTest, CountJuryLeavesTheMiddleOut)
{
    // Each value goes to four jurors (i % 5). Only 44.999 and 55.001 fall outside 45..55, so each
    // side counts 4, and the 12 jurors at 45, 50 and 55 count for neither.
    const double opinions[] = {44.999, 45, 50, 55, 55.001};
    for (int i = 1; i <= 20; ++i)
        g.career.jurors[i].opinion = opinions[i % 5];
    const JuryCount n = CountJury(g);
    EXPECT_EQ(n.innocent, 4);
    EXPECT_EQ(n.guilty, 4);
}
