#pragma once
// The saves a player can load: the per-user saves folder's, then those an older portable copy left in the
// program folder (loadable, never written again); a name the player's folder has already is the player's.
#include <QDateTime>
#include <QList>
#include <QString>

namespace qv {

struct SaveEntry {
    QString name; // the file name, "Quick Save.sav"
    QString path;
    QDateTime modified;
    bool autosave = false;
};

// Newest first; saves of the same moment by name.
QList<SaveEntry> listSaves();
// "Autosave 1.sav" to "Autosave 3.sav".
bool isAutosaveName(const QString& fileName);
constexpr int kAutosaveSlots = 3;
// The autosave to write next in `folder`: the first missing slot, else the one written longest ago.
QString nextAutosavePath(const QString& folder);

} // namespace qv
