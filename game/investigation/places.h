#pragma once
// What the player does at a place besides talking, and the police report in the office.
#include <QList>
#include <QRect>

namespace qv {

struct Game;

// "Police Report" in the office: 30 minutes, the report's text and its discoveries.
void readPoliceReport(Game& g);
// "Examine Location": toggles the examine mode; no time passes.
void toggleExamineMode(Game& g);
// Whether the pointer at (x, y) picture pixels shows the hotspot cursor.
bool pointerOverHotspot(const Game& g, double x, double y);
// A press at (x, y): examines every hotspot that strictly contains the point, in order. Returns how many.
int pressOnPlace(Game& g, double x, double y);
// The hotspots of the current place whose keyword the player already has (an examined hotspot always gives
// it), as picture rectangles from (x1, y1) to (x2, y2): what the hotspot help outlines.
QList<QRect> examinedHotspots(const Game& g);

} // namespace qv
