#pragma once
// Can a case be played through? Starting from what a lawyer knows on the first day (keywords marked "$" or
// "#", the office and the court, the persons of day 0) and the police report, follows every way the game
// reveals something: hotspots of known places, conversations with persons met at a known place or received
// in the office, net searches of known internet keywords, calls that tell where a known person is, and,
// from the trial on, the answers of witnesses in court. Each side is followed on its own texts.
#include "casecheck.h"

#include <vector>

namespace qv {

struct SolvabilityReport {
    // What a side wrote for can never be reached: lost text, dead places and persons.
    QList<CaseProblem> errors;
    // Reachable only the hard way (in court, or by calling on the chance), or never askable in court.
    QList<CaseProblem> warnings;
};

// Expects a case that checkCase finds well formed; indices out of range are skipped, never followed.
SolvabilityReport checkSolvability(const CaseFile& c);

// What one lawyer can come to know, by number (1 = can become known).
struct KnowledgeReach {
    std::vector<char> keywords, places, persons;
};
// One side followed three ways: without calls and court, with calls, with calls and the court.
struct SideReach {
    KnowledgeReach plain, called, all;
    std::vector<char> keywordWritten; // the side has lines or a text for the keyword
    std::vector<char> personSpeaks;   // the person has a line 1 or 2 on some keyword for the side
    std::vector<char> personSpeaksOther;
    // The check's verdicts, so a drawing of the case agrees with it.
    bool keywordLost(int k) const { return keywordWritten[k] && !all.keywords[k]; }
    bool keywordOnlyInCourt(int k) const { return keywordWritten[k] && all.keywords[k] && !called.keywords[k]; }
    bool placeLost(int q) const { return q >= 2 && !all.places[q]; }
    bool placeOnlyInCourt(int q) const { return q >= 2 && all.places[q] && !called.places[q]; }
    bool personLost(int p) const { return p >= 1 && !all.persons[p] && (personSpeaks[p] || !personSpeaksOther[p]); }
    bool personOnlyInCourt(int p) const { return p >= 1 && all.persons[p] && !called.persons[p]; }
};
// `side` 1 defense, 2 prosecution. Safe on damaged lists and counts: what does not exist is not followed.
SideReach reachOfSide(const CaseFile& c, int side);
// Whether a lawyer of `side` who knows keyword `kw` can put it to `witness` in court.
bool askableInCourt(const CaseFile& c, int kw, int side, int witness);

// One line of a full case check. A warning does not keep the case from being played: a missing picture, or
// a clue reachable only the hard way.
struct CheckFinding {
    CaseProblem problem;
    bool warning = false;
};

// The full check of a case, as `casewright --check` prints it and the editor lists it: what the game cannot
// use and the missing pictures (none looked for when `mediaFolder` is empty), then, once nothing the game
// cannot use is left, what can never be reached and what only the hard way.
// `sharedFolder`: where pictures missing from `mediaFolder` are looked for next (see checkCase).
QList<CheckFinding> checkCaseFully(const CaseFile& c, const QString& mediaFolder = QString(),
                                   const QString& sharedFolder = QString());

} // namespace qv
