// The case checker: a clean case passes; each kind of fault is reported where it is.
#include "casecheck.h"
#include "commalist.h"
#include "programfolder.h"
#include "testcase.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Each problem becomes one "where: what" line, so an empty list gives an empty string and a failed
// comparison prints every finding.
QString describe(const QList<CaseProblem>& problems)
{
    QString s;
    for (const CaseProblem& p : problems)
        s += p.where + QStringLiteral(": ") + p.what + QLatin1Char('\n');
    return s;
}

TEST(CaseCheck, CleanCaseHasNoProblems)
{
    EXPECT_EQ(describe(checkCase(test::smallCase())), QString());
    // A new case still needs its playlist, its judge and the kind of its first keyword.
    QStringList where;
    for (const CaseProblem& p : checkCase(newCaseFile()))
        where << p.where;
    // QStringList equality is exact and ordered, so the checker must report just these four
    // locations, in this sequence.
    EXPECT_EQ(where, (QStringList{"songNumber", "judgePicture", "startDate", "keywords(0).kind"}));
}

TEST(CaseCheck, ReportsEachFault)
{
    // Each row damages one field of the small case and names a location fragment, a message
    // fragment, an area and an item index that one finding must carry; setting zanattiPercent to
    // 31, for example, makes the three shares total 101.
    struct Case {
        const char* name;
        std::function<void(CaseFile&)> change;
        const char* where;
        const char* what;
        CaseProblem::Area area;
        int item;
    } cases[] = {
        {"shares", [](CaseFile& c) { c.zanattiPercent = 31; }, "deloonyPercent + bedoraPercent + zanattiPercent", "101", CaseProblem::Planet, -1},
        {"song", [](CaseFile& c) { c.songNumber = 7; }, "songNumber", "7 is not a playlist", CaseProblem::Planet, -1},
        {"judge", [](CaseFile& c) { c.judgePicture = 0; }, "judgePicture", "0 is not a judge", CaseProblem::Trial, -1},
        {"date", [](CaseFile& c) { c.startDate = QStringLiteral("x.3.2310"); }, "startDate", "is not a date", CaseProblem::Trial, -1},
        {"law bounds", [](CaseFile& c) { c.paragraphCount = 2; }, "lawParagraphs", "(1 To 1), (1 To 2) expected", CaseProblem::Law, -1},
        {"person bounds", [](CaseFile& c) { c.persons.redim(0, 1); }, "persons", "(0 To 1), (1 To 2) expected", CaseProblem::Persons, -1},
        {"person place", [](CaseFile& c) { c.persons(2).placeIndex = 3; }, "persons(2).placeIndex", "place 3", CaseProblem::Persons, 2},
        {"short name", [](CaseFile& c) { c.persons(1).name = QStringLiteral("dm1"); }, "persons(1).name", "too short", CaseProblem::Persons, 1},
        {"bad code", [](CaseFile& c) { c.persons(1).name = QStringLiteral("Ann Velxf1"); }, "persons(1).name", "portrait code \"xf1\"", CaseProblem::Persons, 1},
        {"bad sex", [](CaseFile& c) { c.persons(1).name = QStringLiteral("Ann Veldq1"); }, "persons(1).name", "portrait code \"dq1\"", CaseProblem::Persons, 1},
        {"places undimensioned", [](CaseFile& c) { c.places.clear(); }, "places", "not dimensioned", CaseProblem::Places, -1},
        {"hotspot count", [](CaseFile& c) { c.places(2).hotspotCount = 0; }, "places(2).hotspots", "(1 To 1), (1 To 0) expected", CaseProblem::Places, 2},
        {"flat hotspot", [](CaseFile& c) { c.places(2).hotspots(1).x2 = 10; }, "places(2).hotspots(1)", "enclose no point", CaseProblem::Places, 2},
        {"hotspot keyword", [](CaseFile& c) { c.places(2).hotspots(1).monologueKeyword = 3; }, "places(2).hotspots(1).monologueKeyword", "keyword 3", CaseProblem::Places, 2},
        {"keyword kind", [](CaseFile& c) { c.keywords(1).kind = 5; }, "keywords(1).kind", "5 is not a kind", CaseProblem::Keywords, 1},
        {"dialogue bounds", [](CaseFile& c) { c.keywords(2).dialogues.redim(1, 2, 1, 1); }, "keywords(2).dialogues", "(1 To 2, 1 To 2) expected", CaseProblem::Keywords, 2},
        {"keyword list", [](CaseFile& c) { c.keywords(1).dialogues(2, 1).newKeywords = QStringLiteral("1,3"); }, "keywords(1).dialogues(2, 1).newKeywords", "keyword 3 does not exist (0 to 2)", CaseProblem::Keywords, 1},
        {"place list", [](CaseFile& c) { c.keywords(0).dialogues(1, 2).newPlaces = QStringLiteral("9"); }, "keywords(0).dialogues(1, 2).newPlaces", "place 9", CaseProblem::Keywords, 0},
        {"person 0", [](CaseFile& c) { c.keywords(0).dialogues(1, 1).newPersons = QStringLiteral("0"); }, "newPersons", "person 0 does not exist (1 to 2)", CaseProblem::Keywords, 0},
        {"net list", [](CaseFile& c) { c.keywords(2).dialogues(1, 1).newNetKeywords = QStringLiteral("1,,2"); }, "newNetKeywords", "malformed list: item 2 is empty", CaseProblem::Keywords, 2},
        {"big number", [](CaseFile& c) { c.keywords(2).dialogues(1, 1).newPlaces = QStringLiteral("256"); }, "newPlaces", "256 is above 255", CaseProblem::Keywords, 2},
    };
    // Every row starts from a fresh small case so faults never combine, and a row passes if any
    // finding matches it, since one fault may produce several findings.
    for (const Case& t : cases) {
        CaseFile c = test::smallCase();
        t.change(c);
        const QList<CaseProblem> problems = checkCase(c);
        ASSERT_FALSE(problems.isEmpty()) << t.name;
        bool found = false;
        for (const CaseProblem& p : problems)
            found = found || (p.where.contains(QLatin1String(t.where)) && p.what.contains(QLatin1String(t.what)) && p.area == t.area && p.item == t.item);
        EXPECT_TRUE(found) << t.name << ":\n" << describe(problems).toStdString();
    }
}

TEST(CaseCheck, StartDates)
{
    // Each row sets the date and the trial start day together, and an error is expected only when
    // problem is non-null.
    struct Case {
        const char* date;
        int trialStartDay;
        const char* problem; // nullptr: none
    } cases[] = {
        {"2.3.2310", 3, nullptr},
        {"0.1.2400", 5, nullptr},
        {"9.2.2412", 18, nullptr},  // a leap year: the second court day, 20, is the 29th
        {"9.2.2413", 18, "dated 29.2., in a month of 28 days"},
        {"9.4.2413", 21, "dated 31.4., in a month of 30 days"},
        {"7.6.2412", 23, "day 25"}, // day 24 is a Saturday: the second court day is 25
        {"14.6.2412", 3, "is not a date"},
        {"22.2.2414", 4, "is not a date"},
        {"3.13.2310", 3, "is not a date"},
        {"3.0.2310", 3, "is not a date"},
        {"3.3", 3, "is not a date"},
        {"3.3.", 3, "is not a date"},
        {"3.3.2310x", 3, "is not a date"},
        {" 3.3.2310", 3, "is not a date"},
        {"0", 3, "is not a date"},
        {"", 3, "is not a date"},
    };
    for (const Case& t : cases) {
        CaseFile c = test::smallCase();
        c.startDate = QLatin1String(t.date);
        c.trialStartDay = quint8(t.trialStartDay);
        QString found;
        for (const CaseProblem& p : checkCase(c))
            if (p.where == QLatin1String("startDate") && p.area == CaseProblem::Trial && p.severity == CaseProblem::Error)
                found += p.what;
        if (t.problem)
            EXPECT_TRUE(found.contains(QLatin1String(t.problem))) << t.date << ": " << found.toStdString();
        else
            EXPECT_EQ(found, QString()) << t.date;
    }
}

// A long list of bad numbers gives a few findings that name the items, then a count: the report grows with
// the case, not with the square of a list's length.
TEST(CaseCheck, LongBadListsAreReportedByItemAndCapped)
{
    QStringList numbers, words;
    // The numbers repeat 200 to 249, all beyond the small case's keywords 0 to 2, and none of the
    // words x0, x1 and so on is a number, so every item in both lists is a fault.
    for (int i = 0; i < 12000; ++i) {
        numbers << QString::number(200 + i % 50);
        words << QStringLiteral("x%1").arg(i);
    }
    CaseFile c = test::smallCase();
    c.keywords(1).dialogues(1, 1).newKeywords = numbers.join(QLatin1Char(','));
    c.keywords(1).dialogues(2, 1).newPlaces = words.join(QLatin1Char(','));
    const QList<CaseProblem> problems = checkCase(c);
    const QString text = describe(problems);
    // Fewer than 3000 characters for 24000 faulty items shows the report stays bounded however
    // long a list grows.
    EXPECT_LT(text.size(), 3000) << text.toStdString();
    for (const char* field : {"dialogues(1, 1).newKeywords", "dialogues(2, 1).newPlaces"}) {
        QStringList found;
        for (const CaseProblem& p : problems)
            if (p.where.endsWith(QLatin1String(field)))
                found << p.what;
        // Each list yields exactly six findings, opening with a "list is" finding and closing with
        // a count of the problems not listed.
        ASSERT_EQ(found.size(), 6) << field << "\n" << text.toStdString();
        EXPECT_TRUE(found.first().startsWith(QLatin1String("list is"))) << found.first().toStdString();
        EXPECT_TRUE(found.last().startsWith(QLatin1String("and "))) << found.last().toStdString();
        EXPECT_TRUE(found.last().endsWith(QLatin1String(" more problems in this list"))) << found.last().toStdString();
    }
    EXPECT_TRUE(text.contains(QLatin1String("newKeywords: keyword 200 does not exist (0 to 2)"))) << text.toStdString();
    // Items are counted from 1, so item 2 of the word list is x1.
    EXPECT_TRUE(text.contains(QLatin1String("newPlaces: malformed list: item 2, \"x1\", is not a number"))) << text.toStdString();
}

TEST(CaseCheck, MissingPicturesAreWarningsFoundWhateverTheCase)
{
    QTemporaryDir dir;
    // Empty files are enough, because only their names are looked up, and their letter case
    // differs from the names the case uses.
    for (const char* name : {"PLANET.jpg", "silo.JPG", "judge3.jpg", "df1.jpg"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QList<CaseProblem> problems = checkCase(test::smallCase(), dir.path());
    // With every other picture present, exactly one finding remains: person 2's portrait, reported
    // as missing media rather than as an error.
    ASSERT_EQ(problems.size(), 1) << describe(problems).toStdString();
    EXPECT_EQ(problems[0].severity, CaseProblem::MissingMedia);
    EXPECT_EQ(problems[0].where, QStringLiteral("persons(2).name"));
    EXPECT_TRUE(problems[0].what.contains(QLatin1String("\"zm2.jpg\"")));

    // A leading backslash is dropped and names match regardless of letter case, but a name that
    // climbs out with .. or an empty name resolves to nothing.
    EXPECT_EQ(resolveFile(dir.path(), QStringLiteral("\\Planet"), QStringLiteral(".jpg")), dir.filePath(QStringLiteral("PLANET.jpg")));
    EXPECT_EQ(resolveFile(dir.path(), QStringLiteral("silo.jpg"), QStringLiteral(".jpg")), dir.filePath(QStringLiteral("silo.JPG")));
    EXPECT_TRUE(resolveFile(dir.path(), QStringLiteral("..\\planet"), QStringLiteral(".jpg")).isEmpty());
    EXPECT_TRUE(resolveFile(dir.path(), QString(), QStringLiteral(".jpg")).isEmpty());
}

TEST(CaseCheck, PictureNamesAreBaseNamesWithJpg)
{
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"St.Ann", "St.Ann.jpg"},
        {"\\St.Ann", "\\St.Ann.jpg"},
        {"Dr.No", "Dr.No.jpg"},
        {"a.b.cde", "a.b.cde.jpg"},
        {"ShipOffice", "ShipOffice.jpg"},
        {"\\menu.jpg", "\\menu.jpg"},
        {"ui\\frame.PNG", "ui\\frame.PNG"},
    };
    // Dots inside a name are not read as an extension, as St.Ann and a.b.cde show, while a name
    // already ending in .jpg or .PNG is left unchanged, backslashes included.
    for (const Case& c : cases)
        EXPECT_EQ(pictureFileName(QLatin1String(c.name)), QLatin1String(c.file)) << c.name;

    // The checker looks for the same file the game loads.
    QTemporaryDir dir;
    for (const char* name : {"PLANET.jpg", "St.Ann.jpg", "judge3.jpg", "df1.jpg", "zm2.jpg"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CaseFile c = test::smallCase();
    // Places from 2 onward all use St.Ann, so the checker must find the St.Ann.jpg created above,
    // the file the game would load.
    for (int i = 2; i <= c.placeLast; ++i)
        c.places(i).picture = QStringLiteral("St.Ann");
    c.planetPicture = QStringLiteral("Planet");
    c.casePicture = QStringLiteral("Planet");
    EXPECT_EQ(describe(checkCase(c, dir.path())), QString());
}

TEST(CommaList, Items)
{
    struct Case {
        const char* text;
        std::vector<int> numbers;
        int problems;
    } cases[] = {
        {"", {}, 0},
        {"5", {5}, 0},
        {"3,12,7", {3, 12, 7}, 0},
        {"0,255", {0, 255}, 0},
        {"3,,7", {3, 7}, 1},
        {"3,", {3}, 1},
        {"256,1", {1}, 1},
        {"1, 2", {1}, 1},
        {"-1", {}, 1},
        {"99999999999999999999", {}, 1},
        {"0000000255,0000000256,007", {255, 7}, 1},
        {",4", {4}, 1},
        {"2x,9", {9}, 1},
    };
    // Each row checks the numbers kept and the count of problems, and that forEachCommaNumber
    // visits the same numbers in the same order.
    for (const Case& c : cases) {
        const CommaList l = parseCommaList(QLatin1String(c.text));
        EXPECT_EQ(l.numbers, c.numbers) << c.text;
        EXPECT_EQ(l.problems.size(), c.problems) << c.text;
        std::vector<int> visited;
        forEachCommaNumber(QString::fromLatin1(c.text), [&visited](int n) { visited.push_back(n); });
        EXPECT_EQ(visited, c.numbers) << c.text;
    }
    // Cut at 301 characters, the string is 151 items of 1, each separated by one comma and with no
    // trailing comma, so the one expected problem concerns the list as a whole and not any item.
    EXPECT_EQ(parseCommaList(QString(300, QLatin1Char('1')).replace(QLatin1Char('1'), QStringLiteral("1,")).left(301)).problems.size(), 1);
}

TEST(Keywords, DisplayName)
{
    // A trailing #, $ or % is dropped but ! is kept, and a name made only of a marker becomes
    // empty, as does an empty name.
    EXPECT_EQ(KeywordDisplayName(QStringLiteral("Alibi#")), QStringLiteral("Alibi"));
    EXPECT_EQ(KeywordDisplayName(QStringLiteral("Alibi$")), QStringLiteral("Alibi"));
    EXPECT_EQ(KeywordDisplayName(QStringLiteral("Alibi%")), QStringLiteral("Alibi"));
    EXPECT_EQ(KeywordDisplayName(QStringLiteral("Alibi!")), QStringLiteral("Alibi!"));
    EXPECT_EQ(KeywordDisplayName(QStringLiteral("#")), QString());
    EXPECT_EQ(KeywordDisplayName(QString()), QString());
}

} // namespace
