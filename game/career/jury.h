#pragma once
// The twenty jurors: drawn at case start, counted at the end of every trial day.
namespace qv {

struct Game;

// Draws the jurors' races, weights and sexes (in that order per juror) and counts the races.
void CreateJury(Game& g);

struct JuryCount {
    int innocent = 0; // opinion below 45
    int guilty = 0;   // opinion above 55
};
JuryCount CountJury(const Game& g);

} // namespace qv
