#pragma once
// The silo case in court: the trial's first day, a known opponent, jurors set by hand where chance matters.
#include "court.h"
#include "rulesfixture.h"

namespace qv::test {

struct CourtTest : RulesTest {
    void startTrial(bool prosecution = false, int skill = 1)
    {
        start(prosecution, skill);
        installCourt(g);
        g.career.opponentIndex = 1;
        OpponentProfile& opp = g.opponentTable[1];
        opp.name = QStringLiteral("Rex Pallo");
        opp.race = RaceBedora;
        opp.female = 0;
        opp.level = 5;
        opp.skill = SkillFastTalking;
        opp.reputation = 50;
        g.career.opponentReputation = 50;
        placeAt(g.loadedCase.trialStartDay, 2, 1, "1000");
        stage.events.clear();
    }
    // Every juror the same: race, sex, weights and opinion.
    void uniformJury(int race, bool female, double opinion = 50, double s = 1.0 / 3, double e = 1.0 / 3, double p = 1.0 / 3)
    {
        for (int i = 1; i <= 20; ++i)
            g.career.jurors[i] = JurorState{quint8(race), s, e, p, opinion, qint16(female ? -1 : 0)};
    }
    void setOpinions(int innocent, int guilty)
    {
        for (int i = 1; i <= 20; ++i)
            g.career.jurors[i].opinion = i <= innocent ? 40 : i <= innocent + guilty ? 60 : 50;
    }
    QStringList lines() const { return eventsOf(QStringLiteral("line")); }
};

} // namespace qv::test
