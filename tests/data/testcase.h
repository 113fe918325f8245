/*
 * Builds a small, fully filled-in case that tests copy and then change one field at a time. It has
 * two persons, three places of which only the last has a picture and a hotspot, and three
 * keywords. Each keyword has a dialogue for both sides and both persons.
 */
#pragma once
// A small well-formed case that tests change one thing at a time.
#include "casefile.h"

namespace qv::test {

inline CaseFile smallCase()
{
    CaseFile c = newCaseFile();
    c.planetName = QStringLiteral("Ostrava Prime");
    c.planetPicture = QStringLiteral("planet");
    c.deloonyPercent = 40;
    c.bedoraPercent = 30;
    c.zanattiPercent = 30;
    c.caseName = QStringLiteral("The Silo Fire");
    c.casePicture = QStringLiteral("silo");
    c.songNumber = 2;
    c.judgeName = QStringLiteral("Judge Orm");
    c.judgePicture = 3;
    c.startDate = QStringLiteral("2.3.2310");
    c.trialStartDay = 3;
    c.paragraphCount = 1;
    // Law paragraphs and persons are numbered from 1, and each count is kept equal to its array's
    // size.
    c.lawParagraphs.redim(1, 1);
    c.lawParagraphs(1) = QStringLiteral("§ 12 Arson");
    c.personCount = 2;
    c.persons.redim(1, 2);
    c.persons(1) = CasePerson{QStringLiteral("Ann Veldf1"), 0, 2};
    c.persons(2) = CasePerson{QStringLiteral("Kob Rulzm2"), 1, 0};
    c.placeLast = 2;
    // Places are numbered from 0, so placeLast 2 means three places.
    c.places.redim(0, 2);
    c.places(0).name = QStringLiteral("Office");
    c.places(1).name = QStringLiteral("Court");
    c.places(2) = CasePlace{QStringLiteral("Silo"), QStringLiteral("silo"), 1, {}};
    c.places(2).hotspots.redim(1, 1);
    c.places(2).hotspots(1) = Hotspot{10, 20, 30, 40, 0, 1};
    c.keywordLast = 2;
    c.keywords.redim(0, 2);
    // One keyword of each kind, in the order they are assigned to keywords 0, 1 and 2.
    const quint8 kinds[] = {KeywordPolice, KeywordDialog, KeywordInternet};
    for (int k = 0; k <= 2; ++k) {
        CaseKeyword& kw = c.keywords(k);
        kw.name = k == 0 ? QStringLiteral("Police report#") : QStringLiteral("Clue %1").arg(k);
        kw.kind = kinds[k];
        // One dialogue per side (1 to 2) and per person (1 to 2), matching personCount.
        kw.dialogues.redim(1, 2, 1, 2);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 2; ++p) {
                Dialogue& d = kw.dialogues(side, p);
                d.lines[1] = QStringLiteral("What about it?");
                d.lines[2] = QStringLiteral("I saw smoke.");
                d.newKeywords = QStringLiteral("1,2");
                d.newPlaces = QStringLiteral("2");
                d.newPersons = QStringLiteral("2");
                // Side 1 gets -2 and side 2 gets 3, so the two sides' dialogues can be told apart.
                d.sensitiveEffect = qint16(side == 1 ? -2 : 3);
            }
    }
    return c;
}

} // namespace qv::test
