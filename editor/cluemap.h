#pragma once
// The clue map: how knowledge flows through a case for one side. Every keyword, place and person is a node,
// every way something becomes known an arrow; Graphviz lays it out. What the case check finds can never be
// reached is red, what only the court reveals is violet, so the drawing and the check agree.
#include "casecheck.h"
#include "casefile.h"

#include <QByteArray>
#include <QString>

namespace qv::editor {

// How an arrow's target becomes known; the order is also the preference when one way must stand for several.
enum class ClueWay { Start, Police, Hotspot, Talk, Net, Meet, Call, Court };

struct ClueMapGraph {
    QByteArray dot;        // the graph in Graphviz's language
    int nodes = 0;
    int arrows = 0;        // arrows drawn
    int arrowsLeftOut = 0; // further ways to the same items, left out of a large case to keep it readable
};

// The graph for `side` (1 defense, 2 prosecution). Never changes the case; damaged lists and counts are
// read as far as they go.
ClueMapGraph clueMapGraph(const CaseFile& c, int side);

struct ClueMapDrawing {
    QByteArray svg;
    QString error; // set when Graphviz failed; svg is then empty
    ClueMapGraph graph;
};
ClueMapDrawing drawClueMap(const CaseFile& c, int side);

// The node ids of the drawing ("k12", "q3", "p7", "start") name what they stand for; false for "start".
bool clueMapNodeItem(const QString& id, CaseProblem::Area& area, int& item);

} // namespace qv::editor
