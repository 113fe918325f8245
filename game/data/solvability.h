#pragma once
// Can a case be played through? Starting from what a lawyer knows on the first day (keywords marked "$" or
// "#", the office and the court, the persons of day 0) and the police report, follows every way the game
// reveals something: hotspots of known places, conversations with persons met at a known place or received
// in the office, net searches of known internet keywords, calls that tell where a known person is, and,
// from the trial on, the answers of witnesses in court. Each side is followed on its own texts.
#include "casecheck.h"

namespace qv {

struct SolvabilityReport {
    // What a side wrote for can never be reached: lost text, dead places and persons.
    QList<CaseProblem> errors;
    // Reachable only the hard way (in court, or by calling on the chance), or never askable in court.
    QList<CaseProblem> warnings;
};

// Expects a case that checkCase finds well formed; indices out of range are skipped, never followed.
SolvabilityReport checkSolvability(const CaseFile& c);

} // namespace qv
