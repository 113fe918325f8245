#include "simulation.h"

#include "botplayer.h"
#include "careerstart.h"
#include "game.h"
#include "headlessstage.h"
#include "news.h"
#include "opponent.h"
#include "organiser.h"

namespace qv {

namespace {
int countFlags(const DynArray<qint16>& flags, int from = 0)
{
    int n = 0;
    for (int i = qMax(from, flags.lbound()); i <= flags.ubound(); ++i)
        n += flags(i) != 0;
    return n;
}
} // namespace

void simulateGame(Game& g, const CaseFile& caseFile, const SimulationOptions& o, const std::function<void(Game&)>& afterAction)
{
    auto* stage = static_cast<HeadlessStage*>(g.stage);
    BotPlayer bot(o.seed);
    stage->planner = [&bot](Game& game, Organiser& organiser) { bot.plan(game, organiser); };
    g.rnd.seed(o.seed);
    g.waitSpeed = 0;
    newCareer(g);
    CharacterSheet sheet;
    sheet.setName(QStringLiteral("Bot Lawyer"));
    sheet.race = o.race;
    sheet.female = o.female ? -1 : 0;
    sheet.skill = o.skill;
    applyCharacter(g, sheet);
    // Sweeps play one case game after game: the copy left by the last game is kept when it still equals the
    // case, which costs a comparison of shared texts instead of a copy of every one of them. The rules never
    // change the case, so a caller handing the Game's own copy (the balance report's workers) skips even that.
    if (&g.loadedCase != &caseFile && !(g.loadedCase == caseFile))
        g.loadedCase = caseFile;
    g.career.caseFileName = o.caseFileName;
    g.career.caseInProgress = 0;
    startCase(g, o.prosecution);
    // The draw at case start still happens, so a seed plays the same game against each lawyer.
    if (g.opponentTable.has(o.opponent)) {
        g.career.opponentIndex = quint8(o.opponent);
        g.career.opponentReputation = g.opponentTable[o.opponent].reputation;
    }
    installOpponent(g);
    MorningNews(g);
    playUntilTrial(g, bot, afterAction);
    if (o.untilVerdict) {
        installCourtBot(*stage, o.courtBot);
        playUntilVerdict(g, bot, afterAction);
    }
    stage->planner = nullptr;
}

QJsonObject simulationSummary(const Game& g, const SimulationOptions& o)
{
    const CareerState& s = g.career;
    QJsonObject out;
    out.insert(QStringLiteral("seed"), qint64(o.seed));
    out.insert(QStringLiteral("case"), o.caseFileName);
    out.insert(QStringLiteral("side"), o.prosecution ? QStringLiteral("prosecution") : QStringLiteral("defense"));
    out.insert(QStringLiteral("skill"), o.skill);
    out.insert(QStringLiteral("days"), qMax(0, s.currentDay - 1));
    out.insert(QStringLiteral("knownKeywords"), countFlags(s.knownKeywords));
    out.insert(QStringLiteral("knownPlaces"), countFlags(s.knownPlaces));
    out.insert(QStringLiteral("knownPersons"), countFlags(s.knownPersons, 1));
    out.insert(QStringLiteral("logEntries"), s.logCount);
    out.insert(QStringLiteral("meetings"), s.meetingCount);
    out.insert(QStringLiteral("argumentProgress"), s.argumentProgress);
    out.insert(QStringLiteral("argumentTone"), s.argumentTone);
    out.insert(QStringLiteral("opponentIndex"), s.opponentIndex);
    out.insert(QStringLiteral("currentDay"), s.currentDay);
    out.insert(QStringLiteral("opponentLevel"), opponentLevel(g));
    out.insert(QStringLiteral("opponentKnownKeywords"), countFlags(s.opponentKnownKeywords));
    out.insert(QStringLiteral("opponentKnownPlaces"), countFlags(s.opponentKnownPlaces));
    out.insert(QStringLiteral("opponentKnownPersons"), countFlags(s.opponentKnownPersons, 1));
    out.insert(QStringLiteral("opponentArgumentProgress"), s.opponentArgumentProgress);
    out.insert(QStringLiteral("opponentArgumentTone"), s.opponentArgumentTone);
    out.insert(QStringLiteral("opponentMeetings"), s.opponentMeetingCount);
    return out;
}

} // namespace qv
