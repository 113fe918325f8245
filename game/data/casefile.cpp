/*
 * Loads and saves a CaseFile through the generic record reader and writer, and adds small helpers:
 * a blank case, keyword names without their marker, and person entries that pack a display name
 * with a portrait code.
 */
#include "casefile.h"

namespace qv {

bool loadCaseFile(const QString& path, CaseFile& into, QString* error)
{
    return readRecordFile(path, into, error);
}

bool saveCaseFile(const QString& path, const CaseFile& caseFile, QString* error)
{
    return writeRecordFile(path, caseFile, error);
}

CaseFile newCaseFile()
{
    CaseFile c;
    c.startDate = QStringLiteral("0");
    // Bounds (0 To 0) give exactly one place and one keyword. Persons stay undimensioned, matching
    // personCount 0.
    c.places.redim(0, 0);
    c.keywords.redim(0, 0);
    return c;
}

QString KeywordDisplayName(const QString& name)
{
    // Only one final marker is removed: "Knife#" becomes "Knife", and "Knife##" becomes "Knife#".
    if (!name.isEmpty()) {
        const QChar last = name.back();
        if (last == u'#' || last == u'$' || last == u'%')
            return name.left(name.size() - 1);
    }
    return name;
}

PersonEntryParts splitPersonEntry(QStringView entry)
{
    if (entry.size() < kPortraitCodeLength)
        return {entry, QStringView()};
    return {entry.left(entry.size() - kPortraitCodeLength), entry.right(kPortraitCodeLength)};
}

QString joinPersonEntry(const QString& name, const QString& portrait)
{
    // Plain concatenation: a portrait that is not three characters long does not split back the
    // same way.
    return name + portrait;
}

} // namespace qv
