/*
 * Handles examining a place. Examine mode toggles between -1 (on) and 0 (off), and the pointer and
 * presses are tested against the current place's hotspots. A press shows each hit hotspot's
 * monologue, marks its keyword known, applies its discoveries and leaves examine mode. Reading the
 * police report in the office does the same for keyword 0 after 30 minutes. examinedHotspots
 * returns the rectangles of hotspots whose keyword is already known.
 */
#include "places.h"

#include "dayengine.h"
#include "game.h"
#include "knowledge.h"

namespace qv {

namespace {
// Edges are exclusive, and a hotspot with x1 > x2 or y1 > y2 contains no point at all.
bool inside(const Hotspot& h, double x, double y) { return h.x1 < x && x < h.x2 && h.y1 < y && y < h.y2; }

// The place's hotspots that exist in the array (hotspotCount may promise more than the case holds).
int hotspotLimit(const CasePlace& place)
{
    // Example: hotspotCount 5 with ubound 3 gives 3; a count of 0 gives 0.
    return place.hotspots.has(place.hotspotCount) || place.hotspotCount == 0 ? place.hotspotCount : qMax(0, place.hotspots.ubound());
}
} // namespace

void readPoliceReport(Game& g)
{
    if (g.career.currentPlace != 0) // the report lies in the office
        return;
    Stage& st = g.st();
    st.showActionInfo(QStringLiteral("READING POLICE REPORT"));
    advanceClock(g, 30);
    st.hideActionInfo();
    ShowMonologue(g, QStringLiteral("shipoffice"), 0);
    setFlag(g.career.knownKeywords, 0);
    // The report's discoveries come from its defense record whichever side the player is on.
    ApplyDiscoveries(g, 0, 1, 1, false);
    checkClock(g);
}

void toggleExamineMode(Game& g)
{
    // -1 marks the mode on and 0 marks it off; the stage only sees a bool.
    g.examineMode = g.examineMode ? 0 : -1;
    g.st().setExamineMode(g.examineMode != 0);
}

bool pointerOverHotspot(const Game& g, double x, double y)
{
    const CasePlace* place = placeAt(g, g.career.currentPlace);
    if (!place || place->hotspotCount == 0 || !g.examineMode)
        return false;
    bool over = false;
    for (int i = 1; i <= hotspotLimit(*place); ++i)
        over = over || (place->hotspots.has(i) && inside(place->hotspots(i), x, y));
    return over;
}

QList<QRect> examinedHotspots(const Game& g)
{
    QList<QRect> out;
    const CasePlace* place = placeAt(g, g.career.currentPlace);
    if (!place)
        return out;
    for (int i = 1; i <= hotspotLimit(*place); ++i) {
        if (!place->hotspots.has(i))
            continue;
        const Hotspot& h = place->hotspots(i);
        // Only hotspots whose keyword is known are returned, with corners normalised into a proper
        // rectangle.
        if (flagSet(g.career.knownKeywords, h.monologueKeyword))
            out << QRect(QPoint(qMin(h.x1, h.x2), qMin(h.y1, h.y2)), QPoint(qMax(h.x1, h.x2), qMax(h.y1, h.y2)));
    }
    return out;
}

int pressOnPlace(Game& g, double x, double y)
{
    const CasePlace* place = placeAt(g, g.career.currentPlace);
    if (!place || place->hotspotCount == 0 || !g.examineMode)
        return 0;
    int hits = 0;
    const QString picture = place->picture;
    const int last = hotspotLimit(*place);
    // Every hotspot under the point is handled, so overlapping spots each show their monologue
    // even after examine mode is cleared within the loop; the return value counts them.
    for (int i = 1; i <= last; ++i) {
        if (!place->hotspots.has(i) || !inside(place->hotspots(i), x, y))
            continue;
        const int k = place->hotspots(i).monologueKeyword;
        if (!keywordAt(g, k))
            continue; // a hotspot naming a keyword the case does not have is skipped
        ShowMonologue(g, picture, k);
        setFlag(g.career.knownKeywords, k);
        ApplyDiscoveries(g, k, playerSideIndex(g), 1, false);
        g.examineMode = 0;
        g.st().setExamineMode(false);
        ++hits;
    }
    return hits;
}

} // namespace qv
