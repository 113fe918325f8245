#pragma once
// The game's main loop: the clock, the turn boundaries, the start and end of each day.
#include <QString>

namespace qv {

struct Game;
struct CareerState;

// Spends minutes in the wait window (0 or fewer: up to the next turn boundary), then shows the watch.
void advanceClock(Game& g, int minutes);
// The turn and day engine; after it returns an action in progress stops if turnEnded is -1.
void checkClock(Game& g);
void showClock(Game& g);
// The game screen's reputation: "Reputation: " and the whole number.
void showReputation(Game& g);

// Opening the game screen each morning ("Start New Day" on the night screen), after the morning news or
// after a load.
void openGameScreen(Game& g);
// The end-turn buttons of the office and the places.
void endTurn(Game& g);
// Makes a loaded save's clock and turn a state the day engine goes on from: the turn is the one its clock lies
// in, a short Saturday past noon ends, and a turn in court (a hearing cannot resume halfway) ends as the hearing
// would. False, with the reason, for a clock that is no time of a working day.
bool resumableDay(CareerState& s, bool shortSaturday, QString* why = nullptr);
// The night screen's "Quick save": folder/"Quick Save.sav", replacing an earlier one; a failure is shown.
bool quickSave(Game& g, const QString& folder, QString* error = nullptr);

} // namespace qv
