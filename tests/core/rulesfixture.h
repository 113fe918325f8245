#pragma once
// A small case and a game on the headless stage that tests change one thing at a time.
#include "careerstart.h"
#include "game.h"
#include "headlessstage.h"

#include <gtest/gtest.h>

namespace qv::test {

// Persons: 1 Ann Veld at the silo (day 0), 2 Kob Rulz who comes to the office (day 0), 3 Zed Amar at the
// dock from day 2. Places: 0 Office, 1 Court, 2 Silo (two overlapping hotspots), 3 Dock.
// Keywords: 0 police report, 1 "Fire$" and 2 "Smoke" (dialog), 3 "Ladder%" and 4 "Tracks" (examination),
// 5 "Owner" (internet).
inline CaseFile fixtureCase()
{
    CaseFile c = newCaseFile();
    c.caseName = QStringLiteral("The Silo Fire");
    c.judgeName = QStringLiteral("Judge Orm");
    c.prosecutionParty = QStringLiteral("Silo Union");
    c.defenseParty = QStringLiteral("Dax Morrow");
    c.charge = QStringLiteral("arson");
    c.startDate = QStringLiteral("3.5.2310");
    c.trialStartDay = 3;
    c.deloonyPercent = 40;
    c.bedoraPercent = 30;
    c.paragraphCount = 3;
    c.lawParagraphs.redim(1, 3);
    for (int i = 1; i <= 3; ++i)
        c.lawParagraphs(i) = QStringLiteral("Law %1").arg(i);
    c.personCount = 3;
    c.persons.redim(1, 3);
    c.persons(1) = CasePerson{QStringLiteral("Ann Velddf1"), 0, 2};
    c.persons(2) = CasePerson{QStringLiteral("Kob Rulzbm2"), 0, 0};
    c.persons(3) = CasePerson{QStringLiteral("Zed Amarzm3"), 2, 3};
    c.placeLast = 3;
    c.places.redim(0, 3);
    c.places(0) = CasePlace{QStringLiteral("Office"), QStringLiteral("office"), 0, {}};
    c.places(1) = CasePlace{QStringLiteral("Court"), QStringLiteral("court"), 0, {}};
    c.places(2) = CasePlace{QStringLiteral("Silo"), QStringLiteral("silo"), 2, {}};
    c.places(2).hotspots.redim(1, 2);
    c.places(2).hotspots(1) = Hotspot{10, 20, 30, 40, 0, 3};
    c.places(2).hotspots(2) = Hotspot{15, 50, 35, 60, 0, 4};
    c.places(3) = CasePlace{QStringLiteral("Dock"), QStringLiteral("dock"), 0, {}};
    c.keywordLast = 5;
    c.keywords.redim(0, 5);
    const char* names[] = {"Police report#", "Fire$", "Smoke", "Ladder%", "Tracks", "Owner"};
    const quint8 kinds[] = {KeywordPolice, KeywordDialog, KeywordDialog, KeywordExamination, KeywordExamination, KeywordInternet};
    for (int k = 0; k <= 5; ++k) {
        CaseKeyword& kw = c.keywords(k);
        kw.name = QLatin1String(names[k]);
        kw.kind = kinds[k];
        kw.dialogues.redim(1, 2, 1, 3);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 3; ++p) {
                Dialogue& d = kw.dialogues(side, p);
                for (int i = 1; i <= 4; ++i)
                    d.lines[i] = QStringLiteral("k%1 s%2 p%3 line %4").arg(k).arg(side).arg(p).arg(i);
                d.logNote = QStringLiteral("note k%1 s%2 p%3").arg(k).arg(side).arg(p);
            }
    }
    return c;
}

struct RulesTest : ::testing::Test {
    HeadlessStage stage;
    Game g;

    RulesTest()
    {
        stage.recording = true;
        g.stage = &stage;
        g.waitSpeed = 0;
        g.rnd.seed(5);
        g.loadedCase = fixtureCase();
        CharacterSheet sheet;
        sheet.setName(QStringLiteral("Vera Lind"));
        applyCharacter(g, sheet);
    }
    void start(bool prosecution = false, int skill = 1)
    {
        g.career.playerSkill = quint8(skill);
        startCase(g, prosecution);
    }
    // Puts the game in the middle of a day at `place` and `time`, without running the engine.
    void placeAt(int day, int turn, int place, const char* time)
    {
        g.career.currentDay = quint8(day);
        g.career.currentTurn = quint8(turn);
        g.career.currentPlace = quint8(place);
        g.career.currentTime = QLatin1String(time);
        for (int t = 1; t <= 4; ++t)
            g.career.schedule[t] = quint8(place);
    }
    QStringList eventsOf(const QString& kind) const
    {
        QStringList out;
        for (const QString& e : stage.events)
            if (e.startsWith(kind + QStringLiteral(": ")))
                out << e.mid(kind.size() + 2);
        return out;
    }
};

} // namespace qv::test
