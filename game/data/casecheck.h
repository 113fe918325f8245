#pragma once
// Checks a case for what the game cannot use: broken array bounds, indices out of range, malformed comma
// lists, bad person codes, empty hotspots, and (as warnings of their own) pictures missing from the folder.
#include "casefile.h"

#include <QList>
#include <QString>

namespace qv {

struct CaseProblem {
    enum Severity { Error, MissingMedia };
    // Where it is, so an editor can jump there: the area and the item's number in it (-1 for the area itself).
    enum Area { Planet, Trial, Law, Persons, Places, Keywords };
    Severity severity = Error;
    Area area = Planet;
    int item = -1;
    QString where; // e.g. "keywords(4).dialogues(1, 2).newPlaces"
    QString what;
};

// `mediaFolder` empty: pictures are not looked for. A picture missing there is looked for in `sharedFolder`
// too, where one is given, as the game looks beside the case and then in its own folder.
QList<CaseProblem> checkCase(const CaseFile& c, const QString& mediaFolder = QString(), const QString& sharedFolder = QString());

} // namespace qv
