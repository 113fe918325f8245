// The pocket organiser: what planning offers, setting slots, the trial information, the graph, the log.
#include "organiser.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

namespace {
// Lists the turns 1..4 whose slot button the organiser currently shows.
std::vector<int> shownSlots(const Organiser& o)
{
    std::vector<int> out;
    for (int t = 1; t <= 4; ++t)
        if (o.slotShown(t))
            out.push_back(t);
    return out;
}
} // namespace

TEST_F(RulesTest, PlanningOffersSlotsByDayAndSchedule)
{
    start();
    struct Case {
        int day, skill, court2;
        std::vector<int> offered;
        std::vector<int> labels;
    } cases[] = {
        {1, 1, 0, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {3, 1, 1, {1, 4}, {1, 2, 3, 4}},
        {6, 1, 0, {1, 2}, {1, 2}},
        {6, 2, 0, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {12, 1, 1, {1}, {1, 2}},
    };
    for (const Case& c : cases) {
        g.career.currentDay = quint8(c.day);
        g.career.playerSkill = quint8(c.skill);
        g.career.schedule[2] = quint8(c.court2);
        // planningOpen -1 opens the organiser for planning; 0 (as further down) opens it for
        // viewing only.
        g.planningOpen = -1;
        Organiser o(g);
        o.open();
        EXPECT_EQ(shownSlots(o), c.offered) << c.day;
        std::vector<int> labels;
        for (int t = 1; t <= 4; ++t)
            if (o.placeLabelShown(t))
                labels.push_back(t);
        EXPECT_EQ(labels, c.labels) << c.day;
        EXPECT_FALSE(o.menuShown());
        EXPECT_EQ(o.title(), QStringLiteral("Paw's Daily Schedule"));
        // Setting turn 1 brings back exactly the same buttons.
        o.clickSlot(1);
        // While a slot is being set, only its own button stays visible. OK brings the case's full
        // set back.
        EXPECT_EQ(shownSlots(o), std::vector<int>{1});
        o.ok();
        EXPECT_EQ(shownSlots(o), c.offered);
    }
}

TEST_F(RulesTest, PlanningOffersKnownPlacesButNeverTheCourt)
{
    start();
    g.planningOpen = -1;
    // The office is listed even when not known. The court, place 1, is never listed.
    g.career.knownPlaces(0) = 0; // the office is offered even so
    g.career.knownPlaces(3) = -1;
    Organiser o(g);
    o.open();
    QStringList names;
    for (const ListEntry& e : o.locationList())
        names << e.text;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Office"), QStringLiteral("Dock")}));

    o.clickSlot(2);
    EXPECT_EQ(o.title(), QStringLiteral("Location for 10:00-12:00"));
    EXPECT_EQ(o.okCaption(), QStringLiteral("Set location"));
    EXPECT_EQ(o.selectedLocation(), 0);
    // Index 1 of the list is the Dock, stored in the schedule as place 3.
    o.selectLocation(1);
    o.clickSlot(2); // the same button again confirms the choice
    EXPECT_EQ(g.career.schedule[2], 3);
    EXPECT_EQ(o.placeLabel(2), QStringLiteral("Dock"));
    EXPECT_EQ(o.mode(), 0);
    // A schedule is confirmed only by OK, not by setting a slot.
    EXPECT_FALSE(o.confirmed());
    o.ok();
    EXPECT_TRUE(o.confirmed());
    EXPECT_EQ(eventsOf(QStringLiteral("placesToGo")), QStringList{QStringLiteral("Office|Dock|Office|Office")});
    EXPECT_EQ(eventsOf(QStringLiteral("action")), QStringList{QStringLiteral("SETTING SCHEDULE")});
}

TEST_F(RulesTest, ViewingShowsTrialInfoMediaAndLog)
{
    start(true);
    g.career.opponentIndex = 4;
    g.planningOpen = 0;
    Organiser o(g);
    o.open();
    EXPECT_TRUE(o.menuShown());
    // In viewing mode a slot click does not leave mode 0.
    o.clickSlot(1); // the schedule cannot be changed while viewing
    EXPECT_EQ(o.mode(), 0);
    o.ok();
    EXPECT_FALSE(o.confirmed());
    EXPECT_EQ(o.trialInfo(), (QStringList{QStringLiteral("Judge: Judge Orm"), QStringLiteral("Prosecution: Silo Union"),
                                          QStringLiteral("Lawyer: Vera Lind"), QStringLiteral("Defense: Dax Morrow"),
                                          QStringLiteral("Lawyer: Velda Morrick"), QStringLiteral("Charge: arson"),
                                          QStringLiteral("Place of trial: Court"), QStringLiteral("Start of trial: 6.5.2310")}));
    EXPECT_EQ(o.title(), QStringLiteral("Case The Silo Fire"));

    // Before a trial day was tallied: race counts only.
    Organiser::Media m = o.mediaAnalysis();
    EXPECT_EQ(m.labels.size(), 3);
    EXPECT_TRUE(m.labels[2].startsWith(QStringLiteral("Zannatis: ")));
    EXPECT_TRUE(m.boxes.empty());
    // Two tallied days: blue, then green from the top and red from the bottom where jurors lean.
    g.career.currentDay = 5;
    g.career.juryTally(1, 1) = 4;
    g.career.juryTally(2, 2) = 3;
    m = o.mediaAnalysis();
    ASSERT_EQ(m.boxes.size(), 4u);
    EXPECT_EQ(m.boxes[1].y2, 20);
    EXPECT_EQ(m.boxes[1].green, 150);
    EXPECT_EQ(m.boxes[3].y1, 85);
    EXPECT_EQ(m.boxes[3].red, 150);
    EXPECT_EQ(m.lines, (std::vector<double>{1, 2}));
    // The texts show the last tallied day: tally(1,2) is 0 and tally(2,2) is 3.
    EXPECT_EQ(m.innocentText, QStringLiteral("INNOCENT: 0"));
    EXPECT_EQ(m.guiltyText, QStringLiteral("GUILTY: 3"));

    // The log: empty disables OK; with entries, selecting opens and closes one.
    EXPECT_TRUE(o.personalLog().isEmpty());
    // OK stays disabled with an empty log, and pressing it leaves the organiser in log mode 5.
    EXPECT_FALSE(o.okEnabled());
    o.ok(); // "Select log entry" with nothing selected does nothing
    EXPECT_EQ(o.mode(), 5);
    // The count and both arrays are set together, bounds 1..1, since the log list reads them side
    // by side.
    g.career.logCount = 1;
    g.career.logTopics.redim(1, 1);
    g.career.logNotes.redim(1, 1);
    g.career.logTopics(1) = QStringLiteral("Smoke(Ann Veld)");
    g.career.logNotes(1) = QStringLiteral("She saw it.");
    EXPECT_EQ(o.personalLog(), QStringList{QStringLiteral("Smoke(Ann Veld)")});
    o.selectLogEntry(0);
    o.ok();
    // Mode 6 shows one entry. OK closes it back to mode 5 and restores the caption.
    EXPECT_EQ(o.mode(), 6);
    EXPECT_EQ(o.logEntryText(), QStringLiteral("She saw it."));
    EXPECT_EQ(o.okCaption(), QStringLiteral("Close log entry"));
    o.ok();
    EXPECT_EQ(o.mode(), 5);
    EXPECT_EQ(o.okCaption(), QStringLiteral("Select log entry"));
}
