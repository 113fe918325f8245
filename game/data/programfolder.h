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
// A file of the program folder, or else of the case-picture folder: a case played from elsewhere
// (quorvane --play) finds the pictures that lie beside it.
QString resolveProgramFile(const QString& name, const QString& extension = QString());

// The second folder resolveProgramFile looks in; empty (the default) for none.
QString casePictureFolder();
void setCasePictureFolder(const QString& folder);

} // namespace qv
