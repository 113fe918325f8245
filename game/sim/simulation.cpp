#include "simulation.h"

#include "botplayer.h"
#include "careerstart.h"
#include "game.h"
#include "headlessstage.h"
#include "news.h"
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
    g.loadedCase = caseFile;
    g.career.caseFileName = o.caseFileName;
    g.career.caseInProgress = 0;
    startCase(g, o.prosecution);
    MorningNews(g);
    playUntilTrial(g, bot, afterAction);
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
    return out;
}

} // namespace qv
