/*
 * Validates a CaseFile through a single-use Checker. checkCase builds one, and run calls the
 * planet, trial, law, persons, places and keywords checks in that order, each appending
 * CaseProblem entries to one list that comes back in that order. Picture checks look in the media
 * folder and then the shared one. Each name looked for is remembered, so a picture used many times
 * gets one finding at most. Dialogue comma lists are parsed item by item, with a cap on findings
 * per list.
 */
#include "casecheck.h"

#include "commalist.h"
#include "programfolder.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace qv {
namespace {

class Checker {
public:
    // A shared folder equal to the media folder is dropped, so that folder is searched only once
    // and messages name it once.
    Checker(const CaseFile& c, const QString& media, const QString& shared)
        : m_case(c), m_media(media), m_shared(shared == media ? QString() : shared)
    {
    }

    // The Checker keeps its findings and the set of pictures already seen, so one object serves
    // one run; a second run would repeat every finding except the pictures.
    QList<CaseProblem> run()
    {
        planet();
        trial();
        law();
        persons();
        places();
        keywords();
        return m_problems;
    }

private:
    // Every finding is an Error unless the caller passes MissingMedia, which only picture does.
    void add(CaseProblem::Area area, int item, const QString& where, const QString& what,
             CaseProblem::Severity severity = CaseProblem::Error)
    {
        m_problems.append(CaseProblem{severity, area, item, where, what});
    }

    // With no media folder, nothing is checked, not even an empty name. An empty name gives a
    // finding but is not recorded. Other names are compared lower-cased, so "Court" and "court"
    // count as one. A picture counts as found when resolveFile returns a non-empty result in
    // either folder.
    void picture(CaseProblem::Area area, int item, const QString& where, const QString& name)
    {
        if (m_media.isEmpty())
            return;
        if (name.isEmpty()) {
            add(area, item, where, QStringLiteral("no picture named"), CaseProblem::MissingMedia);
            return;
        }
        if (m_seenPictures.contains(name.toLower()))
            return;
        m_seenPictures.insert(name.toLower());
        const QString file = pictureFileName(name);
        if (!resolveFile(m_media, file).isEmpty() || (!m_shared.isEmpty() && !resolveFile(m_shared, file).isEmpty()))
            return;
        add(area, item, where,
            m_shared.isEmpty() ? QStringLiteral("picture \"%1\" is not in %2").arg(file, m_media)
                               : QStringLiteral("picture \"%1\" is neither in %2 nor in %3").arg(file, m_media, m_shared),
            CaseProblem::MissingMedia);
    }

    // A dynamic array must be (lower To lower + count - 1), or not dimensioned where that is allowed.
    template <class T>
    void bounds(CaseProblem::Area area, int item, const QString& where, const DynArray<T>& a, int lower, int count,
                bool mayBeUndimensioned)
    {
        // Callers allow an undimensioned array only when its count is 0. Places and keywords never
        // allow it.
        if (!a.dimensioned()) {
            if (!mayBeUndimensioned)
                add(area, item, where, QStringLiteral("is not dimensioned, (%1 To %2) expected").arg(lower).arg(lower + count - 1));
            return;
        }
        // For example, lower 1 and count 3 expect (1 To 3). An array (0 To 2) has the right extent
        // but the wrong lower bound, so it is reported.
        if (a.rank() != 1 || a.lbound() != lower || a.extent() != count)
            add(area, item, where,
                QStringLiteral("has bounds (%1 To %2), (%3 To %4) expected").arg(a.lbound()).arg(a.ubound()).arg(lower).arg(lower + count - 1));
    }

    void planet()
    {
        // The shares are promoted to int before adding, so 50 + 40 + 20 gives 110 and is reported.
        // A total below 100 is accepted.
        const int sum = m_case.deloonyPercent + m_case.bedoraPercent + m_case.zanattiPercent;
        if (sum > 100)
            add(CaseProblem::Planet, -1, QStringLiteral("deloonyPercent + bedoraPercent + zanattiPercent"),
                QStringLiteral("the shares add up to %1, more than 100").arg(sum));
        picture(CaseProblem::Planet, -1, QStringLiteral("planetPicture"), m_case.planetPicture);
        picture(CaseProblem::Planet, -1, QStringLiteral("casePicture"), m_case.casePicture);
        if (m_case.songNumber < 1 || m_case.songNumber > 6)
            add(CaseProblem::Planet, -1, QStringLiteral("songNumber"), QStringLiteral("%1 is not a playlist from 1 to 6").arg(m_case.songNumber));
    }

    void trial()
    {
        // The judge's picture is only looked up for a number in range, under the name "judge" plus
        // the number, e.g. "judge3".
        if (m_case.judgePicture < 1 || m_case.judgePicture > 6)
            add(CaseProblem::Trial, -1, QStringLiteral("judgePicture"), QStringLiteral("%1 is not a judge from 1 to 6").arg(m_case.judgePicture));
        else
            picture(CaseProblem::Trial, -1, QStringLiteral("judgePicture"), QStringLiteral("judge%1").arg(m_case.judgePicture));
        startDate();
    }

    // The game shows a day as the first digit of startDate plus the day number, and never moves on to the next
    // month: a two-digit day ("14.6.2412" shows "15.6" as "24.6") or a trial past the month's last day shows a
    // date that does not exist.
    void startDate()
    {
        // The Check case panel runs this on a worker while the window may check too: one pattern a thread.
        static thread_local const QRegularExpression form(QStringLiteral("^([0-9])\\.([0-9]{1,2})\\.([0-9]{1,4})$"));
        // The pattern accepts a one-digit day, a one- or two-digit month and a year of up to four
        // digits. Without a match, month stays 0 and the date is reported.
        const QRegularExpressionMatch m = form.match(m_case.startDate);
        const int month = m.hasMatch() ? m.captured(2).toInt() : 0;
        const int year = m.hasMatch() ? m.captured(3).toInt() : 0;
        if (month < 1 || month > 12 || year < 1) {
            add(CaseProblem::Trial, -1, QStringLiteral("startDate"),
                QStringLiteral("\"%1\" is not a date \"d.m.y\" whose day of the month d is one digit").arg(m_case.startDate));
            return;
        }
        // The earliest verdict comes on the second court day (Saturdays have no court).
        int courtDays = 0, day = qMax(1, int(m_case.trialStartDay)) - 1;
        while (courtDays < 2)
            if (++day % 6 != 0)
                ++courtDays;
        const int first = m.captured(1).toInt();
        const int monthDays = QDate(year, month, 1).daysInMonth();
        // For "9.2.2413" with trialStartDay 20, day ends at 21 and 9 + 21 = 30 exceeds February's
        // 28 days, so it is reported. With "3.2.2413" and trialStartDay 5, 3 + 7 = 10 passes.
        if (first + day > monthDays)
            add(CaseProblem::Trial, -1, QStringLiteral("startDate"),
                QStringLiteral("the trial runs past the month's end: its second court day, day %1, would be dated %2.%3., "
                               "in a month of %4 days")
                    .arg(day)
                    .arg(first + day)
                    .arg(month)
                    .arg(monthDays));
    }

    void law()
    {
        bounds(CaseProblem::Law, -1, QStringLiteral("lawParagraphs"), m_case.lawParagraphs, 1, m_case.paragraphCount,
               m_case.paragraphCount == 0);
    }

    void persons()
    {
        bounds(CaseProblem::Persons, -1, QStringLiteral("persons"), m_case.persons, 1, m_case.personCount, m_case.personCount == 0);
        // Wrong bounds alone do not stop the per-person pass; it walks the array's own bounds so
        // every element present is still checked.
        if (!m_case.persons.dimensioned() || m_case.persons.rank() != 1)
            return;
        // Counted loops: an upper bound at the top of the int range must not overflow the index.
        for (int n = 0; n < m_case.persons.extent(); ++n) {
            const int p = m_case.persons.lbound() + n;
            const CasePerson& person = m_case.persons(p);
            const QString where = QStringLiteral("persons(%1)").arg(p);
            // placeIndex is unsigned, so only the upper limit needs checking.
            if (person.placeIndex > m_case.placeLast)
                add(CaseProblem::Persons, p, where + QStringLiteral(".placeIndex"),
                    QStringLiteral("place %1 does not exist (the last place is %2)").arg(person.placeIndex).arg(m_case.placeLast));
            const QString& name = person.name;
            // At least one name character is needed before the code. A shorter entry gets only
            // this finding.
            if (name.size() < 4) {
                add(CaseProblem::Persons, p, where + QStringLiteral(".name"),
                    QStringLiteral("\"%1\" is too short for a name followed by a three-character portrait code").arg(name));
                continue;
            }
            // Only the race and sex letters are checked, case-insensitively; the third character
            // is not. A valid code is looked up as the picture's name.
            const QString code = name.right(3);
            const QChar race = code.at(0).toLower(), sex = code.at(1).toLower();
            if ((race != u'd' && race != u'b' && race != u'z') || (sex != u'm' && sex != u'f'))
                add(CaseProblem::Persons, p, where + QStringLiteral(".name"),
                    QStringLiteral("portrait code \"%1\" must start with a race letter d, b or z and a sex letter m or f").arg(code));
            else
                picture(CaseProblem::Persons, p, where + QStringLiteral(".name"), code);
        }
    }

    void places()
    {
        // placeLast 4 expects (0 To 4), five places. The +1 is done in int, so placeLast 255 gives
        // a count of 256 without wrapping.
        bounds(CaseProblem::Places, -1, QStringLiteral("places"), m_case.places, 0, m_case.placeLast + 1, false);
        if (!m_case.places.dimensioned() || m_case.places.rank() != 1)
            return;
        for (int n = 0; n < m_case.places.extent(); ++n) {
            const int i = m_case.places.lbound() + n;
            const CasePlace& place = m_case.places(i);
            const QString where = QStringLiteral("places(%1)").arg(i);
            // Places 0 and 1 are never checked for a picture.
            if (i >= 2)
                picture(CaseProblem::Places, i, where + QStringLiteral(".picture"), place.picture);
            bounds(CaseProblem::Places, i, where + QStringLiteral(".hotspots"), place.hotspots, 1, place.hotspotCount,
                   place.hotspotCount == 0);
            if (!place.hotspots.dimensioned() || place.hotspots.rank() != 1)
                continue;
            for (int hn = 0; hn < place.hotspots.extent(); ++hn) {
                const int h = place.hotspots.lbound() + hn;
                const Hotspot& s = place.hotspots(h);
                const QString hw = where + QStringLiteral(".hotspots(%1)").arg(h);
                // The corners must be strictly ordered on both axes: (10, 5) and (10, 20) enclose
                // no point because the width is zero.
                if (s.x1 >= s.x2 || s.y1 >= s.y2)
                    add(CaseProblem::Places, i, hw,
                        QStringLiteral("corners (%1, %2) and (%3, %4) enclose no point").arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2));
                if (s.monologueKeyword > m_case.keywordLast)
                    add(CaseProblem::Places, i, hw + QStringLiteral(".monologueKeyword"),
                        QStringLiteral("keyword %1 does not exist (the last keyword is %2)").arg(s.monologueKeyword).arg(m_case.keywordLast));
            }
        }
    }

    // A finding names the item, never the whole list: a list of thousands of bad numbers must not make a
    // report (or the editor's panel) of its length squared. Past a few findings a field gets one count.
    void list(int item, const QString& where, const QString& text, int lo, int hi, const char* what)
    {
        // An empty list is valid and gives no findings.
        if (text.isEmpty())
            return;
        int shown = 0, more = 0;
        auto report = [&](const QString& finding) {
            if (shown < kFindingsPerList) {
                add(CaseProblem::Keywords, item, where, finding);
                ++shown;
            } else {
                ++more;
            }
        };
        // An overlong list is one finding, and it counts toward the cap like any other.
        if (text.size() > 255)
            report(QStringLiteral("list is %1 characters long, more than 255").arg(text.size()));
        const QStringView all(text);
        qsizetype start = 0;
        // Looping while start <= size makes a trailing comma yield a last empty item. For "5,,6,",
        // the items are "5", "", "6" and "", so items 2 and 4 are reported empty.
        for (int index = 1; start <= all.size(); ++index) {
            qsizetype end = all.indexOf(QLatin1Char(','), start);
            if (end < 0)
                end = all.size();
            const QStringView itemText = all.mid(start, end - start);
            start = end + 1;
            // commaItemValue's error results are tested before the range check, so a malformed
            // item is never also reported as out of range.
            const int n = commaItemValue(itemText);
            if (n == CommaItemEmpty)
                report(QStringLiteral("malformed list: item %1 is empty").arg(index));
            else if (n == CommaItemNotNumber)
                report(QStringLiteral("malformed list: item %1, \"%2\", is not a number")
                           .arg(index)
                           .arg(itemText.size() > 20 ? itemText.left(20).toString() + QStringLiteral("...") : itemText.toString()));
            else if (n == CommaItemAbove255)
                report(QStringLiteral("malformed list: item %1, %2 is above 255").arg(index).arg(itemText.left(12).toString()));
            else if (n < lo || n > hi)
                report(hi < lo ? QStringLiteral("%1 %2 does not exist (there are none)").arg(QLatin1String(what)).arg(n)
                               : QStringLiteral("%1 %2 does not exist (%3 to %4)").arg(QLatin1String(what)).arg(n).arg(lo).arg(hi));
        }
        // Eight bad items give five findings and then "and 3 more problems in this list".
        if (more)
            add(CaseProblem::Keywords, item, where, QStringLiteral("and %1 more problems in this list").arg(more));
    }

    static constexpr int kFindingsPerList = 5;

    void keywords()
    {
        bounds(CaseProblem::Keywords, -1, QStringLiteral("keywords"), m_case.keywords, 0, m_case.keywordLast + 1, false);
        if (!m_case.keywords.dimensioned() || m_case.keywords.rank() != 1)
            return;
        for (int kn = 0; kn < m_case.keywords.extent(); ++kn) {
            const int k = m_case.keywords.lbound() + kn;
            const CaseKeyword& kw = m_case.keywords(k);
            const QString where = QStringLiteral("keywords(%1)").arg(k);
            // The accepted kinds 1 to 4 are the values of KeywordKind.
            if (kw.kind < 1 || kw.kind > 4)
                add(CaseProblem::Keywords, k, where + QStringLiteral(".kind"), QStringLiteral("%1 is not a kind from 1 to 4").arg(kw.kind));
            const auto& d = kw.dialogues;
            // A keyword with no dialogues at all gives no finding.
            if (!d.dimensioned())
                continue;
            if (d.rank() != 2 || d.lbound(1) != 1 || d.extent(1) != 2 || d.lbound(2) != 1 || d.extent(2) != m_case.personCount) {
                add(CaseProblem::Keywords, k, where + QStringLiteral(".dialogues"),
                    QStringLiteral("has bounds (%1 To %2, %3 To %4), (1 To 2, 1 To %5) expected")
                        .arg(d.lbound(1)).arg(d.ubound(1)).arg(d.lbound(2)).arg(d.ubound(2)).arg(m_case.personCount));
                // With rank 2 but wrong bounds, the lists are still checked over the array's
                // actual bounds. Any other rank ends the checks for this keyword.
                if (d.rank() != 2)
                    continue;
            }
            if (d.total() == 0)
                continue;
            for (int sn = 0; sn < d.extent(1); ++sn)
                for (int pn = 0; pn < d.extent(2); ++pn) {
                    const int side = d.lbound(1) + sn, p = d.lbound(2) + pn;
                    const Dialogue& dl = d(side, p);
                    const QString dw = where + QStringLiteral(".dialogues(%1, %2).").arg(side).arg(p);
                    // Keyword and place lists may name 0, for the police report and the office.
                    // Person lists start at 1.
                    list(k, dw + QStringLiteral("newKeywords"), dl.newKeywords, 0, m_case.keywordLast, "keyword");
                    list(k, dw + QStringLiteral("newPlaces"), dl.newPlaces, 0, m_case.placeLast, "place");
                    list(k, dw + QStringLiteral("newPersons"), dl.newPersons, 1, m_case.personCount, "person");
                    list(k, dw + QStringLiteral("newNetKeywords"), dl.newNetKeywords, 0, m_case.keywordLast, "keyword");
                }
        }
    }

    // Only a reference is held, so the CaseFile must outlive the Checker; checkCase keeps both
    // within one call.
    const CaseFile& m_case;
    QString m_media;
    QString m_shared;
    QSet<QString> m_seenPictures;
    QList<CaseProblem> m_problems;
};

} // namespace

QList<CaseProblem> checkCase(const CaseFile& c, const QString& mediaFolder, const QString& sharedFolder)
{
    return Checker(c, mediaFolder, sharedFolder).run();
}

} // namespace qv
