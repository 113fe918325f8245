/*
 * Builds a case and a career state at their largest sizes with fixed loops and no randomness, so
 * each run produces the same data. largestCase fills persons, places, keywords and a full grid of
 * dialogues per keyword. largestCareer sizes its arrays to the same 0..255 and 1..255 ranges;
 * nothing links the two except those bounds and the case file name it records.
 */
#pragma once
// The largest case the file format allows: 255 persons, 256 places with 10 hotspots each, 256 keywords,
// every dialogue with six 80-character lines and short lists. About 70 MB on disk.
#include "careerstate.h"
#include "casefile.h"

namespace qv::bench {

// Makes every generated line exactly 80 characters: line(1, 0) is 74 characters, so resize appends
// six dots. Even the longest salt used here, 255255, gives 79 characters, so text is never cut.
inline QString line(int n, int salt)
{
    QString s = QStringLiteral("Line %1/%2: the cargo manifest does not match what the dock crew signed for.").arg(n).arg(salt);
    s.resize(80, QLatin1Char('.'));
    return s;
}

inline CaseFile largestCase()
{
    CaseFile c = newCaseFile();
    c.planetName = QStringLiteral("Largest");
    c.songNumber = 1;
    c.judgePicture = 1;
    c.startDate = QStringLiteral("1.1.2400");
    c.trialStartDay = 5;
    c.paragraphCount = 255;
    // Law paragraphs, persons and hotspots start at index 1, while places and keywords start at 0,
    // matching the bounds passed to each redim.
    c.lawParagraphs.redim(1, 255);
    for (int i = 1; i <= 255; ++i)
        c.lawParagraphs(i) = line(i, 0);
    c.personCount = 255;
    c.persons.redim(1, 255);
    for (int p = 1; p <= 255; ++p)
        c.persons(p) = CasePerson{QStringLiteral("Person %1dm1").arg(p), quint8(p % 4), quint8(p % 256)};
    // placeLast is the highest index rather than a count, so 255 means 256 places (0..255), unlike
    // personCount.
    c.placeLast = 255;
    c.places.redim(0, 255);
    for (int i = 0; i <= 255; ++i) {
        CasePlace& pl = c.places(i);
        pl.name = QStringLiteral("Place %1").arg(i);
        pl.picture = QStringLiteral("place%1").arg(i);
        pl.hotspotCount = 10;
        pl.hotspots.redim(1, 10);
        for (int h = 1; h <= 10; ++h)
            pl.hotspots(h) = Hotspot{qint16(h * 10), qint16(h * 10 + 40), 20, 80, 0, quint8(h)};
    }
    c.keywordLast = 255;
    c.keywords.redim(0, 255);
    for (int k = 0; k <= 255; ++k) {
        CaseKeyword& kw = c.keywords(k);
        kw.name = QStringLiteral("Keyword %1").arg(k);
        kw.kind = quint8(1 + k % 4);
        // A 2 by 255 grid per keyword gives 256 * 2 * 255 = 130,560 dialogues with six lines each,
        // 783,360 lines of 80 characters, which is where most of the size comes from.
        kw.dialogues.redim(1, 2, 1, 255);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 255; ++p) {
                Dialogue& d = kw.dialogues(side, p);
                for (int l = 1; l <= 6; ++l)
                    d.lines[l] = line(l, k * 1000 + p);
                // The modulo keeps referenced keywords in 0..255; k = 255 gives "0,6".
                d.newKeywords = QStringLiteral("%1,%2").arg((k + 1) % 256).arg((k + 7) % 256);
                d.newPlaces = QString::number(p % 256);
                // Keeps person numbers in 1..255: p = 252 gives 1 + 0 = 1.
                d.newPersons = QString::number(1 + (p + 3) % 255);
                d.logNote = QStringLiteral("Note %1").arg(p);
                d.sensitiveEffect = qint16(side == 1 ? -2 : 2);
                d.exactEffect = 1;
                d.protectiveEffect = -1;
            }
    }
    return c;
}

// The largest career state of that case: every array at its full size, the log at its 32,767 entries.
inline CareerState largestCareer()
{
    CareerState s;
    s.playerName = QStringLiteral("Tamsin Oru");
    s.knownPlaces.redim(0, 255);
    s.knownKeywords.redim(0, 255);
    s.knownPersons.redim(0, 255);
    // The log count and both log arrays must agree, so all three use the same 32,767.
    s.logCount = 32767;
    s.logTopics.redim(1, 32767);
    s.logNotes.redim(1, 32767);
    for (int i = 1; i <= 32767; ++i) {
        s.logTopics(i) = QStringLiteral("Keyword %1 (Person %2)").arg(i % 256).arg(i % 255);
        s.logNotes(i) = line(i, 1);
    }
    s.meetingCount = 255;
    s.meetings.redim(1, 255);
    // 256 * 255 * 3 = 195,840 estimates, the largest array in the career.
    s.opponentEstimates.redim(0, 255, 1, 255, 1, 3);
    s.opponentKnownPlaces.redim(0, 255);
    s.opponentKnownKeywords.redim(0, 255);
    s.opponentKnownPersons.redim(0, 255);
    s.opponentMeetingCount = 255;
    s.opponentMeetings.redim(1, 255);
    s.aiPersonReached.redim(1, 255);
    s.aiPlaceVisited.redim(0, 255);
    s.aiTopicDiscussed.redim(0, 255, 1, 255);
    s.aiTopicClosed.redim(0, 255, 1, 255);
    s.aiContactArranged.redim(1, 255);
    s.aiHotspotExamined.redim(1, 255, 1, 10);
    s.callsLeft.redim(1, 255, 1, 2);
    // 256 * 255 * 2 = 130,560 entries, the same shape as a keyword's dialogue grid times 256.
    s.questionAsked.redim(0, 255, 1, 255, 1, 2);
    s.caseFileName = QStringLiteral("largest.qvx");
    return s;
}

} // namespace qv::bench
