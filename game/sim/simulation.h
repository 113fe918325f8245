#pragma once
// One headless game: a fresh lawyer, the case, the bot, to the trial morning or on to the verdict.
#include "casefile.h"
#include "trialrun.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace qv {

struct Game;
class BotPlayer;

struct SimulationOptions {
    std::uint64_t seed = 1;
    bool prosecution = false;
    int skill = 1;
    int race = 1;
    bool female = false;
    QString caseFileName;
    int opponent = 0; // 1..6 plays against that lawyer; 0 keeps the one drawn at case start
    bool untilVerdict = false; // go on through the trial to the verdict
    CourtBot courtBot = CourtBot::Diligent;
};

// Sets up `g` (whose stage must be a HeadlessStage) and plays until the trial morning (or the verdict).
void simulateGame(Game& g, const CaseFile& caseFile, const SimulationOptions& options,
                  const std::function<void(Game&)>& afterAction = {});
// The two halves of simulateGame, `bot` (seeded with the options' seed) playing both: the new career and the
// investigation to the trial's first morning, then the trial with a court bot to the verdict. The court bot
// plays no part before the trial, so a sweep may copy the Game and the bot in between and play every court
// bot from one investigation. Both leave the stage's planner pointing at `bot`.
void investigate(Game& g, BotPlayer& bot, const CaseFile& caseFile, const SimulationOptions& options,
                 const std::function<void(Game&)>& afterAction = {});
void playTrial(Game& g, BotPlayer& bot, CourtBot courtBot, const std::function<void(Game&)>& afterAction = {});
QJsonObject simulationSummary(const Game& g, const SimulationOptions& options);

} // namespace qv
