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

// One line of a full case check. A warning does not keep the case from being played: a missing picture, or
// a clue reachable only the hard way.
struct CheckFinding {
    CaseProblem problem;
    bool warning = false;
};

// The full check of a case, as `casewright --check` prints it and the editor lists it: what the game cannot
// use and the missing pictures (none looked for when `mediaFolder` is empty), then, once nothing the game
// cannot use is left, what can never be reached and what only the hard way.
QList<CheckFinding> checkCaseFully(const CaseFile& c, const QString& mediaFolder = QString());

} // namespace qv
