#include "game.h"

#include <cmath>
#include <limits>

namespace qv {

QString placeName(const Game& g, int p)
{
    const CasePlace* place = placeAt(g, p);
    return place ? place->name : QString();
}

long long roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    // A reputation from a damaged save may be anything; keep the conversion defined.
    if (std::fabs(v) >= 9.2e18)
        return v < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return static_cast<long long>(std::nearbyint(v)); // the default rounding mode is to nearest, ties to even
}

const OpponentProfile* currentOpponent(const Game& g)
{
    const int i = g.career.opponentIndex;
    return g.opponentTable.has(i) ? &g.opponentTable[i] : nullptr;
}

} // namespace qv
