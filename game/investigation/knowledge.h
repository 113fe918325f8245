#pragma once
// What the two lawyers know, the player's personal log and the examination balloon.
#include <QString>

namespace qv {

struct Game;
class DynArrayBase;

// Marks as known what the keyword's record for (side, person) lists: new keywords, places, persons and net
// keywords, in that order, for the player or the opposing lawyer. Items that are malformed or name nothing
// in this case are skipped.
void ApplyDiscoveries(Game& g, int keyword, int side, int person, bool forOpponent);
// Sets flags(i) = -1 for every well-formed number of the comma list that lies inside the array.
template <class Flags>
void applyCommaList(const QString& list, Flags& flags);

// Adds an entry unless one with exactly this title exists.
void AddLogEntry(Game& g, const QString& title, const QString& text);
// The keyword's name as shown (without its marker); empty for a keyword the case does not have.
QString KeywordDisplayName(const Game& g, int keyword);
// Shows the keyword's examination text for the player's side (person 1) over the picture and logs it.
void ShowMonologue(Game& g, const QString& picture, int keyword);
// "Close" on the balloon.
void closeMonologue(Game& g);

inline constexpr const char* kNothingFound = "I found nothing concerning this keyword.";

} // namespace qv

#include "commalist.h"

template <class Flags>
void qv::applyCommaList(const QString& list, Flags& flags)
{
    if (list.isEmpty())
        return;
    // Discoveries apply after every question and answer: walk the list without building it.
    forEachCommaNumber(list, [&flags](int n) {
        if (flags.has(n))
            flags(n) = -1;
    });
}
