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
// A save at `path`, then its transcript side file, each replaced atomically; when the side file cannot be
// written the save is left without one rather than with an older one.
bool writeSaveFiles(const Game& g, const QString& path, QString* error = nullptr);
// The morning's autosave in `folder`: the first free of "Autosave 1.sav" to "Autosave 3.sav", else the
// oldest of them. A failure leaves every earlier autosave as it was.
bool writeAutosave(const Game& g, const QString& folder, QString* error = nullptr);

} // namespace qv
