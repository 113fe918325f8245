#pragma once
// The court: witness selection, the trial day, interrogations with objections, the jury's arguments and
// the verdict, and the court's speech balloon. Everything is said and waited for through the Stage.
#include "stage.h"

#include <QList>
#include <QString>

namespace qv {

struct Game;

// Speaker codes.
inline constexpr int kJudge = -3;
inline constexpr int kOpponentSpeaker = -2;
inline constexpr int kPlayerSpeaker = -1;

// Name, portrait and voice set of a speaker; all empty for an unknown code.
struct Speaker {
    QString name;
    QString picture;
    QString voice;
};
Speaker speakerFor(const Game& g, int speakerCode);
// The judge's voice set by picture number; empty outside 1..6.
QString judgeVoice(int judgePicture);
// Shows and voices one court line.
void CourtSay(Game& g, const QString& text, int speakerCode, bool keepPortrait = false);

// The jury's influence rules. Questioner / speaker: true for the opponent, false for the player.
void ApplyQuestionEffect(Game& g, int keyword, bool byOpponent, int person);
void ApplyArgumentEffect(Game& g, bool byOpponent);
double raceFactor(int jurorRace, int speakerRace);
// The argument lines by progress.
QString argumentLine(bool prosecution, bool opening, double progress);
void ReadOpeningArguments(Game& g);
// Closing arguments, decision, reputation, the verdict news and the end of the case.
void CloseTrial(Game& g);
// What a verdict does to the player's reputation: won, 5 + the opponent's level; lost, the level - 15.
int verdictReputationChange(const Game& g, bool won);

// The trial day.
void installCourt(Game& g);
void OpenWitnessSelection(Game& g);
// The spy button: shows or hides the report.
void SpyButtonClick(Game& g);
QString spyReportText(const Game& g);
// "CONFIRM SELECTION" with the ticked rows of the selection list; runs the whole hearing.
// False (and nothing done) when the panel is not open or more than two rows are ticked.
bool ConfirmWitnessSelection(Game& g, const QList<int>& tickedRows);
void RunTrialDay(Game& g);
// The trial-day number of the current day (1 on the first court day).
int tallyDay(const Game& g);

// Interrogation.
void PlayerInterrogation(Game& g, int slot);
void OpponentInterrogation(Game& g, int slot);
// The player's objection button during the opponent's first question.
void PlayerObjectionClick(Game& g);
// The judge's ruling for an objection by a lawyer of reputation `reputation`.
bool RuleObjection(Game& g, int keyword, int person, int side, double reputation);
// The keywords the player may ask witness w now (then "End interogation", data 0); without texts the entries
// carry only their numbers.
QList<ListEntry> playerQuestionList(const Game& g, int witness, bool withTexts = true);

} // namespace qv
