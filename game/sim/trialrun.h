#pragma once
// The trial on the headless stage: the player's court answers for each kind of bot, and the run from the
// trial's first morning to the verdict.
#include "stage.h"

#include <QJsonObject>
#include <QList>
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

// A bot's court answers: the selection rows to tick, the question row to ask, and whether to object to the
// opponent's question in hand. Unset for the idle bot: nobody called, every interrogation ended, no objection.
struct CourtBotChoices {
    std::function<QList<int>(Game&, const QList<ListEntry>&)> witnesses;
    std::function<int(Game&, const QList<ListEntry>&)> question;
    std::function<bool(Game&)> objects;
};
CourtBotChoices makeCourtBot(CourtBot kind);
void installCourtBot(HeadlessStage& stage, CourtBot kind);
// Plays the trial days until the verdict (or until the calendar cannot go on).
void playUntilVerdict(Game& g, BotPlayer& bot, const std::function<void(Game&)>& afterAction = {});
// verdict, playerWon, verdictDay, trialDays, idleTrialDays, reputationBefore/After, juryTally, questions,
// objections, and both split by side: questionsPlayer/Opponent, objectionsPlayer/Opponent (raised by that
// lawyer) and objectionsSustainedPlayer/Opponent.
QJsonObject verdictSummary(const Game& g);

} // namespace qv
