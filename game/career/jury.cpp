/*
 * Draws twenty jurors for a case from its race percentages and the game's random source, and
 * tallies how they lean. CreateJury must run first. It sets every opinion to 50, which lies in the
 * neutral band 45 to 55, so a fresh jury counts nobody as innocent or guilty.
 */
#include "jury.h"

#include "game.h"

namespace qv {

void CreateJury(Game& g)
{
    CareerState& s = g.career;
    const int deloony = g.loadedCase.deloonyPercent;
    const int bedora = g.loadedCase.bedoraPercent;
    for (int r = 1; r <= 3; ++r)
        s.juryRaceCount[r] = 0;
    for (int i = 1; i <= 20; ++i) {
        JurorState& j = s.jurors[i];
        const int r = g.rnd.below(100) + 1;
        // With deloonyPercent 30 and bedoraPercent 40, r from 1 to 29 gives Deloony, 30 to 70
        // Bedora, and 71 to 100 Zanatti.
        j.race = r < deloony ? RaceDeloony : r > deloony + bedora ? RaceZanatti : RaceBedora;
        s.juryRaceCount[j.race] += 1;
        const double a = g.rnd(), b = g.rnd(), c = g.rnd();
        const double sum = a + b + c;
        // Three draws of exactly 0 are all but impossible; equal weights keep the sum 1 even then.
        j.sensitiveWeight = sum > 0 ? a / sum : 1.0 / 3;
        j.exactWeight = sum > 0 ? b / sum : 1.0 / 3;
        j.protectiveWeight = sum > 0 ? c / sum : 1.0 / 3;
        j.opinion = 50;
        j.female = g.rnd.below(2) == 0 ? -1 : 0;
    }
}

JuryCount CountJury(const Game& g)
{
    JuryCount n;
    for (int i = 1; i <= 20; ++i) {
        const double o = g.career.jurors[i].opinion;
        if (o < 45)
            ++n.innocent;
        else if (o > 55)
            ++n.guilty;
    }
    return n;
}

} // namespace qv
