/*
 * Generates random case files: randomShape draws the sizes and whether the case is malformed, and
 * makeCase fills a CaseFile from that shape drawing further choices from the same Rnd. A malformed
 * shape mixes in counts larger than their arrays, indices past the listed places and keywords, odd
 * entries in comma lists, names of zero to two letters, zero-width hotspots and keywords without
 * dialogues.
 */
#include "casegen.h"

#include <QStringList>

namespace qv {

namespace {

// Draws 0..maxItems numbers in 0..last and joins them with commas, so the list can be empty. In a
// malformed case 30% of lists get one entry from `bad` at the back or front, e.g. "3,7" becomes
// "3,7,,,".
QString commaList(Rnd& r, int last, bool malformed, int maxItems)
{
    QStringList items;
    const int n = r.below(maxItems + 1);
    for (int i = 0; i < n; ++i)
        items << QString::number(r.below(last + 1));
    QString text = items.join(QLatin1Char(','));
    if (malformed && r() < 0.3) {
        static const char* const bad[] = {",", ",,", "300", "999999999999", "x", " 2", "-1", "254", "255"};
        const QString extra = QLatin1String(bad[r.below(9)]);
        text = r() < 0.5 ? text + QLatin1Char(',') + extra : extra + QLatin1Char(',') + text;
    }
    return text;
}

// Gives a name followed by one of the codes; in a malformed case 15% of names are "", "X" or "Xy".
QString personName(Rnd& r, bool malformed)
{
    static const char* const names[] = {"Ann Veld", "Kob Rulz", "Mira Tesk", "Oto Lanz", "Rhea Dun", "Vil Oberk", "Zed Amar", "Ula Pin"};
    static const char* const codes[] = {"dm1", "df2", "bm3", "bf4", "zm5", "zf6"};
    if (malformed && r() < 0.15)
        return QString::fromLatin1("Xy").left(r.below(3));
    return QLatin1String(names[r.below(8)]) + QLatin1String(codes[r.below(6)]);
}

} // namespace

// Persons are 0 (15%) or 1..10; trialStartDay is 0..8; half the shapes are malformed.
CaseShape randomShape(Rnd& r)
{
    CaseShape s;
    s.persons = r() < 0.15 ? 0 : 1 + r.below(10);
    s.placeLast = r.below(8);
    s.keywordLast = r.below(45);
    s.paragraphs = r() < 0.25 ? 0 : 1 + r.below(5);
    s.hotspotsPerPlace = r() < 0.25 ? 0 : 1 + r.below(5);
    s.trialStartDay = r.below(9);
    s.malformed = r() < 0.5;
    return s;
}

CaseFile makeCase(Rnd& r, const CaseShape& shape)
{
    const bool bad = shape.malformed;
    CaseFile c = newCaseFile();
    c.planetName = QStringLiteral("Ostrava Prime");
    c.planetPicture = QStringLiteral("planet");
    // The three percentages always add to 100: e.g. 40 and 25 leave 35 for zanatti.
    c.deloonyPercent = quint8(r.below(60));
    c.bedoraPercent = quint8(r.below(100 - c.deloonyPercent));
    c.zanattiPercent = quint8(100 - c.deloonyPercent - c.bedoraPercent);
    c.caseName = QStringLiteral("The Silo Fire");
    c.casePicture = QStringLiteral("silo");
    c.judgeName = QStringLiteral("Judge Orm");
    c.prosecutionParty = QStringLiteral("Silo Union");
    c.defenseParty = QStringLiteral("Dax Morrow");
    c.charge = QStringLiteral("arson");
    c.startDate = bad && r() < 0.2 ? QStringLiteral("x.3.2310") : QStringLiteral("%1.3.2310").arg(r.below(10));
    c.trialStartDay = quint8(shape.trialStartDay);

    c.paragraphCount = quint8(shape.paragraphs + (bad && r() < 0.2 ? 2 : 0)); // more than the array holds
    if (shape.paragraphs > 0) {
        c.lawParagraphs.redim(1, shape.paragraphs);
        for (int i = 1; i <= shape.paragraphs; ++i)
            c.lawParagraphs(i) = QStringLiteral("Paragraph %1").arg(i);
    }

    c.personCount = quint8(shape.persons);
    if (shape.persons > 0) {
        c.persons.redim(1, shape.persons);
        for (int p = 1; p <= shape.persons; ++p) {
            CasePerson& person = c.persons(p);
            person.name = personName(r, bad);
            person.daysAfterStart = quint8(r() < 0.6 ? 0 : r.below(5));
            // 35% of persons get place 0; in a malformed case 10% point 1..50 places past
            // placeLast.
            const int place = r() < 0.35 ? 0 : r.below(shape.placeLast + 1);
            person.placeIndex = quint8(bad && r() < 0.1 ? shape.placeLast + 1 + r.below(50) : place);
        }
    }

    c.placeLast = quint8(shape.placeLast);
    c.places.redim(0, shape.placeLast);
    for (int p = 0; p <= shape.placeLast; ++p) {
        CasePlace& place = c.places(p);
        place.name = p == 0 ? QStringLiteral("Office") : p == 1 ? QStringLiteral("Court") : QStringLiteral("Place %1").arg(p);
        place.picture = QStringLiteral("place%1").arg(p);
        // Places 0 and 1 get no hotspots; hotspotCount can overstate the array by 3.
        const int n = p >= 2 ? r.below(shape.hotspotsPerPlace + 1) : 0;
        place.hotspotCount = quint8(n + (bad && n > 0 && r() < 0.2 ? 3 : 0));
        if (n > 0) {
            place.hotspots.redim(1, n);
            for (int h = 1; h <= n; ++h) {
                Hotspot& hs = place.hotspots(h);
                hs.x1 = qint16(r.below(500));
                // Width is 2..121, or 0 in a malformed case.
                hs.x2 = qint16(hs.x1 + (bad && r() < 0.1 ? 0 : 2 + r.below(120)));
                hs.y1 = qint16(r.below(400));
                hs.y2 = qint16(hs.y1 + 2 + r.below(120));
                const int k = r.below(shape.keywordLast + 1);
                hs.monologueKeyword = quint8(bad && r() < 0.15 ? shape.keywordLast + 1 + r.below(20) : k);
            }
        }
    }

    c.keywordLast = quint8(shape.keywordLast);
    c.keywords.redim(0, shape.keywordLast);
    static const char* const markers[] = {"", "", "", "", "$", "#", "%"};
    for (int k = 0; k <= shape.keywordLast; ++k) {
        CaseKeyword& kw = c.keywords(k);
        kw.name = k == 0 ? QStringLiteral("Police report#") : QStringLiteral("Clue %1").arg(k) + QLatin1String(markers[r.below(7)]);
        // Keyword 0 is the police report; the rest are dialog 60%, internet 24% (0.4 * 0.6),
        // examination 16%.
        kw.kind = quint8(k == 0 ? KeywordPolice : r() < 0.6 ? KeywordDialog : r() < 0.6 ? KeywordInternet : KeywordExamination);
        if (shape.persons == 0 || (bad && r() < 0.1))
            continue; // dialogues never dimensioned
        kw.dialogues.redim(1, 2, 1, shape.persons);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= shape.persons; ++p) {
                Dialogue& d = kw.dialogues(side, p);
                const int lines = r() < 0.2 ? 0 : 1 + r.below(6);
                for (int i = 1; i <= lines; ++i)
                    d.lines[i] = QStringLiteral("Line %1 about %2.").arg(i).arg(k);
                // Malformed lists reach 300 for keywords and 40 for places and persons, past the
                // case's own counts.
                const int listLast = bad ? 300 : shape.keywordLast;
                d.newKeywords = commaList(r, listLast, bad, 3);
                d.newPlaces = commaList(r, bad ? 40 : shape.placeLast, bad, 1);
                d.newPersons = commaList(r, bad ? 40 : shape.persons, bad, 1);
                d.newNetKeywords = commaList(r, listLast, bad, 1);
                d.logNote = r() < 0.2 ? QString() : QStringLiteral("Note on %1 by %2.").arg(k).arg(p);
                // Each effect is drawn from -5..5.
                d.sensitiveEffect = qint16(r.below(11) - 5);
                d.exactEffect = qint16(r.below(11) - 5);
                d.protectiveEffect = qint16(r.below(11) - 5);
            }
    }
    // Raises the counts after the arrays were sized, so they exceed them.
    if (bad && r() < 0.15) {
        // Counts that promise more than the arrays hold, as a hand-edited file may.
        c.personCount = quint8(c.personCount + 1 + r.below(3));
        c.placeLast = quint8(c.placeLast + r.below(3));
        c.keywordLast = quint8(c.keywordLast + r.below(3));
    }
    return c;
}

} // namespace qv
