#pragma once
// The office chat program: calling known persons, arranging and cancelling meetings.
#include "stage.h"

#include <QString>

namespace qv {

struct Game;

// Known persons available today, in person order.
QList<ListEntry> chatPersons(const Game& g);
// The free hour slots of day currentDay + dayOffset (item data: the slot 1..4).
QList<ListEntry> freeSlots(const Game& g, int dayOffset);

// Types the player's message letter by letter (with typos unless a hacker), then appends it.
void TypeChatMessage(Game& g, const QString& text);

void openChat(Game& g);               // "Arange Meeting" in the office
void selectChatEntry(Game& g, int entry);
void chatOk(Game& g);                 // IRCok: acts by the chat state
void hangUp(Game& g);                 // Command8
// Selects the entry carrying `data` (or the given text) and presses the chat button; false if absent.
bool chooseChat(Game& g, int data);
bool chooseChatText(Game& g, const QString& text);

} // namespace qv
