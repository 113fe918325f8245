/*
 * Lists the .sav files of the saves folder and then of the program folder, keeping only the first
 * file of each name (compared without case), and sorts them newest first. It also picks which
 * numbered autosave slot to overwrite next.
 */
#include "savelist.h"

#include "programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace qv {

bool isAutosaveName(const QString& fileName)
{
    // The character class is built from kAutosaveSlots, so with 3 it is [1-3]. It matches
    // "Autosave 2.sav" or "autosave 2.SAV".
    static const QRegularExpression re(QStringLiteral("^Autosave [1-%1]\\.sav$").arg(kAutosaveSlots),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

QList<SaveEntry> listSaves()
{
    QStringList seen;
    QList<SaveEntry> found;
    for (const QString& folder : {savesFolder(), programFolder()}) {
        const QDir dir(folder);
        // QDir::Hidden makes hidden save files appear in the list too.
        for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral("*.sav")}, QDir::Files | QDir::Hidden)) {
            // The saves folder is read first, so its file wins over a program-folder file of the
            // same name.
            if (seen.contains(fi.fileName(), Qt::CaseInsensitive))
                continue;
            seen << fi.fileName();
            found.append(SaveEntry{fi.fileName(), fi.absoluteFilePath(), fi.lastModified(), isAutosaveName(fi.fileName())});
        }
    }
    std::sort(found.begin(), found.end(), [](const SaveEntry& a, const SaveEntry& b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return found;
}

QString nextAutosavePath(const QString& folder)
{
    const QDir dir(folder);
    QString oldest;
    QDateTime oldestTime;
    // Ties go to the lower number: slots written within one clock tick are still taken in turn.
    for (int i = 1; i <= kAutosaveSlots; ++i) {
        const QString path = dir.filePath(QStringLiteral("Autosave %1.sav").arg(i));
        const QFileInfo fi(path);
        if (!fi.exists())
            return path;
        // The strict < keeps the earlier slot on equal times. Example: slots written at 10:00,
        // 09:00 and 09:00 give slot 2.
        if (oldest.isEmpty() || fi.lastModified() < oldestTime) {
            oldest = path;
            oldestTime = fi.lastModified();
        }
    }
    return oldest;
}

} // namespace qv
