#pragma once
// The opposing lawyer: its morning plan, its work during a turn, its estimates of the jury effects and its
// decisions in court. Everything it does is computed at once, with the game's one random generator.
namespace qv {

struct Game;

// Sets the day engine's opponent hooks of `g` to the routines below.
void installOpponent(Game& g);

// The opponent's level (1 to 9) from its table entry; 1 for an entry the table does not have.
int opponentLevel(const Game& g);
// True when the opponent prosecutes (the player defends).
bool opponentProsecutes(const Game& g);

// Daily work.
void PlanOpponentDay(Game& g);
void RunOpponentTurn(Game& g);

// Actions; each lowers opponentMinutes by its cost.
void ReadPoliceReportOnce(Game& g);
void ContactPerson(Game& g, int person);
// The first free meeting slot as a day offset (0..2, -1 none) and a turn.
int FindMeetingSlot(const Game& g, int& turn);
bool ArrangeOrLocate(Game& g, int person, int dayOffset, int turn);
void OpponentTalk(Game& g, int keyword, int person);
void OpponentSurfNet(Game& g, int keyword);
void OpponentExamineHotspot(Game& g, int hotspot);
void WriteOpponentArgument(Game& g, int tone);
void EndOpponentTurn(Game& g);

// Discussing and examining with what a skilled lawyer infers from new keywords.
void DiscussAndInfer(Game& g, int person, int keyword);
void ExamineAndInfer(Game& g, int hotspot);

// Topic bookkeeping; person 0 is the net.
bool HasDialogue(const Game& g, int person, int keyword);
void CloseUnavailableTopics(Game& g, int person);
void CountOpenTopics(Game& g);
int ChooseOpponentTone(Game& g);

// Effect estimates for keyword k as told by person p (p = 1 for hotspots and the police report).
void OpponentLearnEffects(Game& g, int keyword, int person);
// What an estimate promises the opponent: the summed estimate when it points its way, else 0.
int favourableWorth(const Game& g, int keyword, int person);

// Court. Witness slots are numbered 1..4 as shown; witnessSlot and witnessCaller store them at 0..3.
// spyState: 0 nobody spies, 1 the player, 2 the opponent, 3 both.
void OpponentPickWitnesses(Game& g, int spyState);
inline constexpr int kNoFurtherQuestions = 100;
// The keyword to ask witness w next, or kNoFurtherQuestions.
int OpponentPickQuestion(Game& g, int witness);
// Objection to the player's question about `chosenKeyword` put to g.currentPerson: 0 none, or its kind 1..3.
int OpponentObjects(Game& g, int chosenKeyword);

} // namespace qv
