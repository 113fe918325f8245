#pragma once
// Talking to a person about keywords, at a place (TALK) or in the office (a received meeting).
#include "stage.h"

#include <vector>

namespace qv {

struct Game;

// The keywords that can be discussed with `person`, ascending: known, kind 1, with a line 1 for the player's
// side. Keyword 0 never.
std::vector<int> talkKeywords(const Game& g, int person);
// Whether keyword k is one of them (1 <= k <= keywordLast).
bool isTalkKeyword(const Game& g, int person, int k);

// TALK: opens the conversation with the selected person present. Nothing happens when nobody is selected.
bool openTalk(Game& g);
// Receive person: opens the conversation with the person of the meeting due now.
bool receivePerson(Game& g);
// Selects an entry of the talk list (index into Game::talkList, -1 none).
void selectTalkEntry(Game& g, int entry);
// "Discuss keyword" on the selected entry ("End talking" included).
void talkOk(Game& g);
// Convenience for scripts and the bot: select the keyword's entry and discuss it.
bool discussKeyword(Game& g, int keyword);
void endTalking(Game& g);

} // namespace qv
