#pragma once
// Persons as the case writes them (the name followed by a three-character portrait code) and the two
// transcripts that the turn engine and the investigation both write to.
#include <QString>

namespace qv {

struct Game;

// The name part of the person's entry. A name shorter than the code is shown whole (it has no code).
QString PersonName(const Game& g, int person);
// The portrait, relative to the program folder: "\" & the last three characters & ".jpg".
QString PersonPicturePath(const Game& g, int person);
// Race letter and sex letter: the first two characters of the portrait code.
QString personVoiceSet(const Game& g, int person);
QString playerVoiceSet(const Game& g);
// The portrait and voice set read from a person entry as the case stores it ("Rix Valozm1": "\zm1.jpg" and
// "zm"). An entry shorter than the code has no voice set ("") and a portrait that names no file ("\.jpg").
QString portraitFileOfEntry(const QString& entry);
QString voiceSetOfEntry(const QString& entry);

// Voices a line: for `seconds` × 0.8 the set's two samples alternate (a short line starts again with the
// second); Escape (skipSpeech) ends it. speechActive is set meanwhile.
void PlayVoice(Game& g, double seconds, const QString& voiceSet);

// One transcript entry of the talk panel, voiced for its length / 15 seconds. Speaker 1 is the player,
// anyone else the current person.
void AppendTalkLine(Game& g, const QString& line, int speaker);
// One chat line: speaker 0 none (forces plain), 1 the player, any other the chat partner.
void AppendChatLine(Game& g, const QString& text, int speaker, bool plain);

} // namespace qv
