#pragma once
// Random cases for tests and benchmarks: mid-size, optionally without persons, law paragraphs or hotspots,
// and optionally with the mistakes hand-made cases carry (malformed comma lists, indices out of range,
// counts that disagree with their arrays, person names without a portrait code).
#include "casefile.h"
#include "rnd.h"

namespace qv {

struct CaseShape {
    int persons = 8;
    int placeLast = 5;
    int keywordLast = 39;
    int paragraphs = 3;
    int hotspotsPerPlace = 3;
    int trialStartDay = 5;
    bool malformed = false;
};

CaseFile makeCase(Rnd& r, const CaseShape& shape);
// A shape drawn at random (sizes from none to mid-size; malformed about half the time).
CaseShape randomShape(Rnd& r);

} // namespace qv
