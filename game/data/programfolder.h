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
// The same, in the case's folder first and then in the program folder.
QString resolveProgramFile(const QString& name, const QString& extension = QString());

// The folder of the case being played (empty, the default, for none). A case played from elsewhere
// (quorvane --play) brings its pictures: the resolver looks there before the program folder.
void setCaseFolder(const QString& folder);
QString caseFolder();

} // namespace qv
