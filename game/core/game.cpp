#include "game.h"

#include <cmath>
#include <limits>

namespace qv {

const CaseKeyword* keywordAt(const Game& g, int k)
{
    return g.loadedCase.keywords.has(k) ? &g.loadedCase.keywords(k) : nullptr;
}

const Dialogue* dialogueAt(const Game& g, int k, int side, int person)
{
    const CaseKeyword* kw = keywordAt(g, k);
    return kw && kw->dialogues.has(side, person) ? &kw->dialogues(side, person) : nullptr;
}

const CasePerson* personAt(const Game& g, int p)
{
    return p >= 1 && g.loadedCase.persons.has(p) ? &g.loadedCase.persons(p) : nullptr;
}

const CasePlace* placeAt(const Game& g, int p) { return g.loadedCase.places.has(p) ? &g.loadedCase.places(p) : nullptr; }

QString placeName(const Game& g, int p)
{
    const CasePlace* place = placeAt(g, p);
    return place ? place->name : QString();
}

double waitSpeedFromEnvironment()
{
    bool ok = false;
    const double v = qEnvironmentVariable("QV_WAIT_SPEED").toDouble(&ok);
    return ok && v >= 0 && std::isfinite(v) ? v : 1.0;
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
