#pragma once
// Finding the program's files. Names come as the game and its cases write them ("\lawyer3.jpg",
// "ShipOffice", "judge2"): a backslash is a folder separator, a missing extension is added, and the letters'
// case does not matter, because cases name the same file "ShipOffice" in one place and "shipoffice" in another.
#include <QString>

namespace qv {

// The folder the programs run from (their executable's folder unless set, e.g. by --folder).
QString programFolder();
void setProgramFolder(const QString& folder);

// The path of the file `name` in `folder`, adding `extension` (with its dot) unless the name already ends in it;
// an empty string when there is no such file.
QString resolveFile(const QString& folder, const QString& name, const QString& extension = QString());
// The file a picture name stands for. Cases, saves and the program name pictures by a base name to which
// ".jpg" is added, whatever dots the base name holds ("St.Ann" is "St.Ann.jpg"); only names that already end
// in ".jpg" or ".png" (the program's own "\menu.jpg", "ui\frame.png") are files as they stand.
QString pictureFileName(const QString& name);

inline QString resolveProgramFile(const QString& name, const QString& extension = QString())
{
    return resolveFile(programFolder(), name, extension);
}

} // namespace qv
