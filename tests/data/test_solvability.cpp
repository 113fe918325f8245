#include "randomrecord.h"
#include "solvability.h"
#include "testcase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qv;

namespace {

// A clue chain in which every way of learning is used once:
// police report -> the dock (place 2) and "Alibi"; the dock's hotspot -> "Crate" -> net search "Registry"
// -> "Debt"; Ivo (at the dock) names Bel (comes to the office from day 1) and the warehouse (place 3);
// Bel tells of the "Night shift", which Cas (at the warehouse from day 2) knows about.
CaseFile chain()
{
    CaseFile c = test::smallCase();
    c.personCount = 3;
    c.persons.redim(1, 3);
    c.persons(1) = CasePerson{QStringLiteral("Ivo Dankdm1"), 0, 2};
    c.persons(2) = CasePerson{QStringLiteral("Bel Orrabf1"), 1, 0};
    c.persons(3) = CasePerson{QStringLiteral("Cas Vemzm1"), 2, 3};
    c.placeLast = 3;
    c.places.redim(0, 3);
    c.places(0).name = QStringLiteral("Office");
    c.places(1).name = QStringLiteral("Court");
    c.places(2) = CasePlace{QStringLiteral("Dock"), QStringLiteral("hangar"), 1, {}};
    c.places(2).hotspots.redim(1, 1);
    c.places(2).hotspots(1) = Hotspot{10, 20, 10, 20, 0, 2};
    c.places(3) = CasePlace{QStringLiteral("Warehouse"), QStringLiteral("mine"), 0, {}};
    c.keywordLast = 5;
    c.keywords.redim(0, 5);
    const struct {
        const char* name;
        quint8 kind;
    } keywords[] = {{"Police report#", KeywordPolice}, {"Alibi", KeywordDialog}, {"Crate", KeywordExamination},
                    {"Registry", KeywordInternet},   {"Debt", KeywordDialog},  {"Night shift", KeywordDialog}};
    for (int k = 0; k <= 5; ++k) {
        c.keywords(k).name = QString::fromLatin1(keywords[k].name);
        c.keywords(k).kind = keywords[k].kind;
        c.keywords(k).dialogues.redim(1, 2, 1, 3);
    }
    auto say = [&](int k, int p, const char* lists) {
        for (int side = 1; side <= 2; ++side) {
            Dialogue& d = c.keywords(k).dialogues(side, p);
            d.lines[1] = QStringLiteral("Tell me.");
            d.lines[2] = QStringLiteral("Here it is.");
            const QStringList l = QString::fromLatin1(lists).split(QLatin1Char('|'));
            d.newKeywords = l.value(0);
            d.newPlaces = l.value(1);
            d.newPersons = l.value(2);
            d.newNetKeywords = l.value(3);
        }
    };
    say(0, 1, "1|2||");
    c.keywords(0).dialogues(2, 1) = Dialogue{}; // the report's discoveries always come from its defense record
    c.keywords(0).dialogues(2, 1).lines[1] = QStringLiteral("The report, as the prosecution reads it.");
    say(1, 1, "|3|2|");
    say(2, 1, "|||3");
    say(3, 1, "4|||");
    say(4, 2, "5|||");
    say(5, 3, "|||");
    return c;
}

QString describe(const QList<CaseProblem>& problems)
{
    QString out;
    for (const CaseProblem& p : problems)
        out += p.where + QStringLiteral(": ") + p.what + QLatin1Char('\n');
    return out;
}

} // namespace

TEST(Solvability, FollowsEveryWayOfLearning)
{
    const SolvabilityReport r = checkSolvability(chain());
    EXPECT_EQ(describe(r.errors), QString());
    EXPECT_EQ(describe(r.warnings), QString());
    // The fixture the other checks start from is solvable too.
    const SolvabilityReport small = checkSolvability(test::smallCase());
    EXPECT_EQ(describe(small.errors) + describe(small.warnings), QString());
}

TEST(Solvability, ReportsWhatCannotBeReached)
{
    const struct {
        const char* name;
        std::function<void(CaseFile&)> change;
        QStringList errors;   // each a part of one error line
        QStringList warnings; // each a part of one warning line
    } cases[] = {
        {"broken link", [](CaseFile& c) { for (int s : {1, 2}) c.keywords(4).dialogues(s, 2).newKeywords.clear(); },
         {"keywords(5): \"Night shift\" has texts but can never become known to either side"}, {}},
        {"no hotspot", [](CaseFile& c) { c.places(2).hotspotCount = 0; c.places(2).hotspots.clear(); },
         {"keywords(2)", "keywords(3)", "keywords(4)", "keywords(5)"}, {}},
        // A net search is never repeated in court, so only the defense ever hears of the debt.
        {"one side", [](CaseFile& c) { c.keywords(3).dialogues(2, 1).newKeywords.clear(); },
         {"keywords(4): \"Debt\" has texts but can never become known to the prosecution"}, {}},
        {"unknown place", [](CaseFile& c) { for (int s : {1, 2}) c.keywords(1).dialogues(s, 1).newPlaces.clear(); },
         {"places(3): \"Warehouse\" can never become known to either side", "persons(3): Cas Vem can never become known to either side",
         }, {"keywords(5): \"Night shift\" can never be asked in court by either side (no witness has a line 1 for it)"}},
        // The prosecution's answer names the night shift; a defending lawyer hears it only when Bel testifies.
        {"court only", [](CaseFile& c) { c.keywords(4).dialogues(1, 2).newKeywords.clear(); },
         {}, {"keywords(5): \"Night shift\" becomes known to the defense only in court"}},
        {"found by calling", [](CaseFile& c) {
             for (int s : {1, 2}) {
                 c.keywords(1).dialogues(s, 1).newPlaces.clear();
                 c.keywords(1).dialogues(s, 1).newPersons = QStringLiteral("2,3");
             }
         },
         {}, {"persons(3): nobody tells either side where to find Cas Vem; only calling Cas Vem names the Warehouse"}},
        {"fact without a statement", [](CaseFile& c) { for (int s : {1, 2}) c.keywords(2).dialogues(s, 1).lines[2].clear(); },
         {}, {"keywords(2): \"Crate\" can never be asked in court by either side"}},
        {"marked for the investigation", [](CaseFile& c) {
             c.keywords(2).name = QStringLiteral("Crate%");
             for (int s : {1, 2}) c.keywords(2).dialogues(s, 1).lines[2].clear();
         },
         {}, {}},
        {"witness only", [](CaseFile& c) { c.persons(1).placeIndex = 1; },
         {}, {"persons(1): Ivo Dank is found at the court and can be questioned only as a witness",
              "persons(2): Bel Orra becomes known to either side only in court",
              "places(3): \"Warehouse\" becomes known to either side only in court"}},
        {"silent stranger", [](CaseFile& c) { c.persons(3).placeIndex = 0; for (int s : {1, 2}) c.keywords(5).dialogues(s, 3) = Dialogue{}; },
         {"persons(3): Cas Vem can never become known to either side"}, {"keywords(5): \"Night shift\" can never be asked in court"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        CaseFile c = chain();
        t.change(c);
        const SolvabilityReport r = checkSolvability(c);
        const QString errors = describe(r.errors), warnings = describe(r.warnings);
        if (t.errors.isEmpty()) {
            EXPECT_EQ(errors, QString());
        }
        for (const QString& e : t.errors)
            EXPECT_TRUE(errors.contains(e)) << errors.toStdString() << "expected: " << e.toStdString();
        for (const QString& w : t.warnings)
            EXPECT_TRUE(warnings.contains(w)) << warnings.toStdString() << "expected: " << w.toStdString();
        if (t.warnings.isEmpty()) {
            EXPECT_EQ(warnings, QString());
        }
    }
}

// Counts that disagree with their arrays, odd bounds and lists naming anything: nothing is read out of range.
TEST(Solvability, DamagedCasesAreFollowedWithoutHarm)
{
    for (quint64 seed = 1; seed <= 300; ++seed) {
        test::RandomRecord gen(seed);
        CaseFile c = gen.make<CaseFile>();
        if (seed % 2 && c.keywords.dimensioned() && c.keywords.rank() == 1 && c.keywords.extent() > 0) {
            const int k = c.keywords.lbound();
            c.keywords(k).dialogues.redim(1, 2, 1, 3);
            c.keywords(k).dialogues(1, 1).newKeywords = QStringLiteral("0,1,2,255");
            c.keywords(k).dialogues(2, 3).newPersons = QStringLiteral("0,3,200");
        }
        (void)checkSolvability(c);
    }
}
