#pragma once
// The trial on the headless stage: the player's court answers for each kind of bot, and the run from the
// trial's first morning to the verdict.
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace qv {

struct Game;
class BotPlayer;
class HeadlessStage;

// idle: calls nobody, asks nothing, never objects. diligent: calls the known persons it may call (two a day)
// and asks each of them every keyword it may ask, once. oracle: reads the true effects: calls and asks only
// what helps its side and objects to the opponent's harmful questions.
enum class CourtBot { Idle, Diligent, Oracle };
bool courtBotFromName(const QString& name, CourtBot& out);

void installCourtBot(HeadlessStage& stage, CourtBot kind);
// Plays the trial days until the verdict (or until the calendar cannot go on).
void playUntilVerdict(Game& g, BotPlayer& bot, const std::function<void(Game&)>& afterAction = {});
// verdict, playerWon, verdictDay, trialDays, idleTrialDays, reputationBefore/After, juryTally, questions,
// objections.
QJsonObject verdictSummary(const Game& g);

} // namespace qv
