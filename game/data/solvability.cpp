/*
 * Works out, for each side of a case, which keywords, places and persons a lawyer can come to
 * know, and turns the gaps into errors and warnings. Follower::follow starts from the first-day
 * knowledge and the police report. It then repeats passes over known places, met persons, internet
 * keywords and, when allowed, court questioning, until a pass adds nothing; each dialogue record's
 * lists are applied at most once. reachOfSide runs this three times with growing sets of ways.
 * checkSolvability compares those results item by item, and checkCaseFully runs it only after
 * checkCase finds nothing but missing media.
 */
#include "solvability.h"

#include "commalist.h"

#include <vector>

namespace qv {
namespace {

bool endsWith(const QString& name, QChar c)
{
    return !name.isEmpty() && name.back() == c;
}

// What one lawyer can know at the most.
struct Known {
    std::vector<char> keywords, places, persons;
    std::vector<char> applied; // records already followed: their lists are read once
};

struct Ways {
    bool chat = false;  // calling a known person tells where they are
    bool court = false; // witnesses answer in court
};

class Follower {
public:
    explicit Follower(const CaseFile& c) : m_case(c) {}

    // Each existence test also requires a dimensioned one-dimensional list, so a damaged list
    // reads as empty instead of being indexed.
    bool keywordExists(int k) const { return m_case.keywords.dimensioned() && m_case.keywords.rank() == 1 && m_case.keywords.has(k); }
    bool placeExists(int q) const { return m_case.places.dimensioned() && m_case.places.rank() == 1 && m_case.places.has(q); }
    bool personExists(int p) const { return m_case.persons.dimensioned() && m_case.persons.rank() == 1 && m_case.persons.has(p); }

    // The record, or null where the keyword has none for this side and person.
    const Dialogue* dialogue(int k, int side, int person) const
    {
        if (!keywordExists(k))
            return nullptr;
        const auto& d = m_case.keywords(k).dialogues;
        // Dialogues are indexed (side, person). A missing or wrongly shaped table, or an absent
        // pair, yields null.
        return d.dimensioned() && d.rank() == 2 && d.has(side, person) ? &d(side, person) : nullptr;
    }
    bool line(int k, int side, int person, int n) const
    {
        const Dialogue* d = dialogue(k, side, person);
        // A line counts only when its text is non-empty; hasText probes line numbers 1 to 6.
        return d && !d->lines[n].isEmpty();
    }
    // Anything written for this side: lines to speak or a text to show.
    bool hasText(int k, int side) const
    {
        for (int p = 1; p <= m_case.personCount; ++p)
            for (int n = 1; n <= 6; ++n)
                if (line(k, side, p, n))
                    return true;
        return false;
    }

    Known follow(int side, Ways ways) const
    {
        // Each flag vector is indexed by number with slot 0 kept, so it is one longer than the
        // last index. applied holds one flag per keyword, side and person: for keywordLast 4 and
        // personCount 3 that is 5*2*4 = 40 entries.
        Known k{std::vector<char>(m_case.keywordLast + 1), std::vector<char>(m_case.placeLast + 1),
                std::vector<char>(m_case.personCount + 1),
                std::vector<char>(std::size_t(m_case.keywordLast + 1) * 2 * (m_case.personCount + 1))};
        // Keywords whose names end in "$" or "#" are known from the start.
        for (int i = 1; i <= m_case.keywordLast; ++i)
            if (keywordExists(i) && (endsWith(m_case.keywords(i).name, u'$') || endsWith(m_case.keywords(i).name, u'#')))
                k.keywords[i] = 1;
        // Places 0 and 1 start known; the place pass below visits only places from 2 on.
        k.places[0] = 1;
        if (m_case.placeLast >= 1)
            k.places[1] = 1;
        // Persons with daysAfterStart 0 start known.
        for (int p = 1; p <= m_case.personCount; ++p)
            if (personExists(p) && m_case.persons(p).daysAfterStart == 0)
                k.persons[p] = 1;
        // The police report always reveals what its defense record lists.
        k.keywords[0] = 1;
        // Keyword 0 is applied for side 1 and person 1 whichever side is followed, so the
        // prosecution also starts from that record's lists.
        apply(k, 0, 1, 1);

        // Passes only ever set flags, never clear them, so the loop ends at the latest once every
        // flag is set. applied is left out of the comparison: a pass that applies a record but
        // learns nothing new gives the next pass no new work.
        for (bool changed = true; changed;) {
            const Known before = k;
            // A known place makes the persons staying there known and reveals its hotspots'
            // monologue keywords, each applied with person 1's record.
            for (int q = 2; q <= m_case.placeLast; ++q) {
                if (!k.places[q] || !placeExists(q))
                    continue;
                for (int p = 1; p <= m_case.personCount; ++p)
                    if (personExists(p) && m_case.persons(p).placeIndex == q)
                        k.persons[p] = 1;
                const CasePlace& place = m_case.places(q);
                if (!place.hotspots.dimensioned() || place.hotspots.rank() != 1)
                    continue;
                for (int h = place.hotspots.lbound(); h <= place.hotspots.ubound(); ++h) {
                    const int kw = place.hotspots(h).monologueKeyword;
                    // A hotspot keyword above keywordLast is not followed.
                    if (kw <= m_case.keywordLast) {
                        k.keywords[kw] = 1;
                        apply(k, kw, side, 1);
                    }
                }
            }
            for (int p = 1; p <= m_case.personCount; ++p) {
                if (!k.persons[p] || !personExists(p))
                    continue;
                const int q = m_case.persons(p).placeIndex;
                // With calls, knowing a person is enough to learn their place, but only for places
                // from 2 on.
                if (ways.chat && q >= 2 && q <= m_case.placeLast)
                    k.places[q] = 1;
                // Met in the office after a call, or at a known place; the court is no place to talk.
                const bool met = q == 0 || (q >= 2 && q <= m_case.placeLast && k.places[q]);
                for (int kw = 1; kw <= m_case.keywordLast && met; ++kw)
                    if (k.keywords[kw] && keywordExists(kw) && m_case.keywords(kw).kind == KeywordDialog && line(kw, side, p, 1))
                        apply(k, kw, side, p);
            }
            // A known internet keyword is followed through person 1's record.
            for (int kw = 1; kw <= m_case.keywordLast; ++kw)
                if (k.keywords[kw] && keywordExists(kw) && m_case.keywords(kw).kind == KeywordInternet)
                    apply(k, kw, side, 1);
            // This pass starts from keyword 0, unlike the others, and needs both the keyword and
            // the witness known.
            if (ways.court)
                for (int kw = 0; kw <= m_case.keywordLast; ++kw)
                    for (int w = 1; w <= m_case.personCount; ++w)
                        if (k.keywords[kw] && k.persons[w] && askable(kw, side, w)) {
                            // A completed exchange teaches both sides' discoveries.
                            const int who = m_case.keywords(kw).kind == KeywordDialog ? w : 1;
                            // Dialogue keywords read the witness's record and stated facts read
                            // person 1's. 3 - side is the other side: 1 gives 2, and 2 gives 1.
                            apply(k, kw, side, who);
                            apply(k, kw, 3 - side, who);
                        }
            changed = before.keywords != k.keywords || before.places != k.places || before.persons != k.persons;
        }
        return k;
    }

    // Whether a lawyer of this side who knows the keyword can put it to this witness in court.
    bool askable(int kw, int side, int witness) const
    {
        if (!keywordExists(kw))
            return false;
        const CaseKeyword& k = m_case.keywords(kw);
        // Names ending in "#" or "%", and internet keywords, are never put to a witness.
        if (endsWith(k.name, u'#') || endsWith(k.name, u'%') || k.kind == KeywordInternet)
            return false;
        if (k.kind == KeywordDialog)
            return line(kw, side, witness, 1);
        // A stated fact: the lawyer says line 2 of the text kept with person 1.
        return (k.kind == KeywordExamination || k.kind == KeywordPolice) && line(kw, side, 1, 2);
    }

private:
    void apply(Known& k, int kw, int side, int person) const
    {
        const Dialogue* d = dialogue(kw, side, person);
        // A missing record, or an out-of-range keyword, person or side, leaves k unchanged.
        if (!d || kw > m_case.keywordLast || person > m_case.personCount || side < 1 || side > 2)
            return;
        // Index order is keyword, then side 0 or 1, then person. Example with personCount 3:
        // keyword 2, side 2, person 1 gives (2*2+1)*4+1 = 21.
        char& done = k.applied[(std::size_t(kw) * 2 + (side - 1)) * (m_case.personCount + 1) + person];
        if (done)
            return;
        done = 1;
        // Net keywords land in the same keyword flags as the others.
        mark(k.keywords, d->newKeywords);
        mark(k.places, d->newPlaces);
        mark(k.persons, d->newPersons);
        mark(k.keywords, d->newNetKeywords);
    }
    static void mark(std::vector<char>& flags, const QString& list)
    {
        // Numbers at or beyond the vector's size are dropped.
        for (int n : parseCommaList(list).numbers)
            if (n < int(flags.size()))
                flags[n] = 1;
    }

    const CaseFile& m_case;
};

QString sides(bool defense, bool prosecution)
{
    // Called only when at least one side is flagged; with only the prosecution flagged, the last
    // branch applies.
    return defense && prosecution ? QStringLiteral("either side") : defense ? QStringLiteral("the defense") : QStringLiteral("the prosecution");
}

} // namespace

SideReach reachOfSide(const CaseFile& c, int side)
{
    const Follower f(c);
    auto reach = [](const Known& k) { return KnowledgeReach{k.keywords, k.places, k.persons}; };
    // The three results are plain (no calls, no court), called (calls only) and all (calls and
    // court).
    SideReach r{reach(f.follow(side, {false, false})), reach(f.follow(side, {true, false})), reach(f.follow(side, {true, true})), {}, {}, {}};
    r.keywordWritten.assign(std::size_t(c.keywordLast) + 1, 0);
    for (int k = 0; k <= c.keywordLast; ++k)
        r.keywordWritten[k] = f.keywordExists(k) && f.hasText(k, side);
    r.personSpeaks.assign(std::size_t(c.personCount) + 1, 0);
    r.personSpeaksOther.assign(std::size_t(c.personCount) + 1, 0);
    for (int p = 1; p <= c.personCount; ++p)
        for (int k = 1; k <= c.keywordLast; ++k) {
            r.personSpeaks[p] = r.personSpeaks[p] || f.line(k, side, p, 1) || f.line(k, side, p, 2);
            r.personSpeaksOther[p] = r.personSpeaksOther[p] || f.line(k, 3 - side, p, 1) || f.line(k, 3 - side, p, 2);
        }
    return r;
}

bool askableInCourt(const CaseFile& c, int kw, int side, int witness)
{
    return Follower(c).askable(kw, side, witness);
}

SolvabilityReport checkSolvability(const CaseFile& c)
{
    SolvabilityReport r;
    const Follower f(c);
    // [side 1..2]
    SideReach reach[3];
    for (int s = 1; s <= 2; ++s)
        reach[s] = reachOfSide(c, s);
    auto error = [&](CaseProblem::Area a, int i, const QString& w, const QString& what) { r.errors.append(CaseProblem{CaseProblem::Error, a, i, w, what}); };
    auto warning = [&](CaseProblem::Area a, int i, const QString& w, const QString& what) { r.warnings.append(CaseProblem{CaseProblem::Error, a, i, w, what}); };

    for (int k = 1; k <= c.keywordLast; ++k) {
        if (!f.keywordExists(k))
            continue;
        const QString where = QStringLiteral("keywords(%1)").arg(k);
        const QString name = KeywordDisplayName(c.keywords(k).name);
        bool never[3] = {}, late[3] = {};
        for (int s = 1; s <= 2; ++s) {
            // never: written for but not reached even with the court. late: reached only once the
            // court is added.
            never[s] = reach[s].keywordLost(k);
            late[s] = reach[s].keywordOnlyInCourt(k);
        }
        if (never[1] || never[2])
            error(CaseProblem::Keywords, k, where,
                  QStringLiteral("\"%1\" has texts but can never become known to %2").arg(name, sides(never[1], never[2])));
        if (late[1] || late[2])
            warning(CaseProblem::Keywords, k, where,
                    QStringLiteral("\"%1\" becomes known to %2 only in court").arg(name, sides(late[1], late[2])));
        const CaseKeyword& kw = c.keywords(k);
        // Keywords ending in "#" or "%", internet keywords and kinds outside 1 to 4 skip the
        // askability test.
        if (endsWith(kw.name, u'#') || endsWith(kw.name, u'%') || kw.kind == KeywordInternet || kw.kind < 1 || kw.kind > 4)
            continue;
        // A keyword no side can learn is reported above already.
        if (!reach[1].all.keywords[k] && !reach[2].all.keywords[k])
            continue;
        bool asked = false;
        // The keyword counts as asked when some side knows both it and a witness it can be put to.
        for (int s = 1; s <= 2 && !asked; ++s)
            for (int w = 1; w <= c.personCount && !asked; ++w)
                asked = reach[s].all.keywords[k] && reach[s].all.persons[w] && f.askable(k, s, w);
        if (!asked)
            warning(CaseProblem::Keywords, k, where,
                    QStringLiteral("\"%1\" can never be asked in court by either side (%2); end its name in \"%\" if it belongs to the investigation only")
                        .arg(name, kw.kind == KeywordDialog ? QStringLiteral("no witness has a line 1 for it")
                                                            : QStringLiteral("its text for person 1 has no line 2 to state")));
    }

    for (int q = 2; q <= c.placeLast; ++q) {
        if (!f.placeExists(q))
            continue;
        const QString where = QStringLiteral("places(%1)").arg(q);
        const bool never1 = reach[1].placeLost(q), never2 = reach[2].placeLost(q);
        if (never1 || never2)
            error(CaseProblem::Places, q, where, QStringLiteral("\"%1\" can never become known to %2").arg(c.places(q).name, sides(never1, never2)));
        // As for keywords and persons: a place first named by a witness comes too late to be visited before the trial.
        const bool late1 = reach[1].placeOnlyInCourt(q), late2 = reach[2].placeOnlyInCourt(q);
        if (late1 || late2)
            warning(CaseProblem::Places, q, where, QStringLiteral("\"%1\" becomes known to %2 only in court").arg(c.places(q).name, sides(late1, late2)));
    }

    for (int p = 1; p <= c.personCount; ++p) {
        if (!f.personExists(p))
            continue;
        const CasePerson& person = c.persons(p);
        const QString where = QStringLiteral("persons(%1)").arg(p);
        // Names longer than three characters lose their last three for the messages; shorter ones
        // are shown whole.
        const QString name = person.name.size() > 3 ? person.name.chopped(3) : person.name;
        bool never[3] = {}, late[3] = {}, hidden[3] = {};
        for (int s = 1; s <= 2; ++s) {
            never[s] = reach[s].personLost(p);
            late[s] = reach[s].personOnlyInCourt(p);
            // Known, but where to find them is never told: only a lucky call finds the place.
            const int q = person.placeIndex;
            // hidden: a call makes the person known, yet no plain way reveals the place they stay
            // at.
            hidden[s] = q >= 2 && q <= c.placeLast && f.placeExists(q) && reach[s].called.persons[p] && !reach[s].plain.places[q];
        }
        if (never[1] || never[2])
            error(CaseProblem::Persons, p, where, QStringLiteral("%1 can never become known to %2").arg(name, sides(never[1], never[2])));
        if (late[1] || late[2])
            warning(CaseProblem::Persons, p, where, QStringLiteral("%1 becomes known to %2 only in court").arg(name, sides(late[1], late[2])));
        if (hidden[1] || hidden[2])
            warning(CaseProblem::Persons, p, where,
                    QStringLiteral("nobody tells %1 where to find %2; only calling %2 names the %3")
                        .arg(sides(hidden[1], hidden[2]), name, c.places(person.placeIndex).name));
        // follow never meets a person whose place is 1, so their lines are reached only through
        // questioning in court.
        if (person.placeIndex == 1 && (reach[1].personSpeaks[p] || reach[2].personSpeaks[p]))
            warning(CaseProblem::Persons, p, where, QStringLiteral("%1 is found at the court and can be questioned only as a witness").arg(name));
    }
    return r;
}

QList<CheckFinding> checkCaseFully(const CaseFile& c, const QString& mediaFolder, const QString& sharedFolder)
{
    QList<CheckFinding> out;
    bool wellFormed = true;
    for (const CaseProblem& p : checkCase(c, mediaFolder, sharedFolder)) {
        // Only MissingMedia findings are warnings; any other finding marks the case as not well
        // formed.
        const bool warning = p.severity == CaseProblem::MissingMedia;
        wellFormed = wellFormed && warning;
        out.append({p, warning});
    }
    // Following the clues only makes sense through well-formed lists and indices.
    if (!wellFormed)
        return out;
    // The solvability errors come after the structural findings, followed by the solvability
    // warnings.
    const SolvabilityReport s = checkSolvability(c);
    for (const CaseProblem& p : s.errors)
        out.append({p, false});
    for (const CaseProblem& p : s.warnings)
        out.append({p, true});
    return out;
}

} // namespace qv
