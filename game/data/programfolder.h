#pragma once
// Finding the program's files. Names come as the game and its cases write them ("\lawyer3.jpg",
// "ShipOffice", "judge2"): a backslash is a folder separator, a missing extension is added, and the letters'
// case does not matter, because cases name the same file "ShipOffice" in one place and "shipoffice" in another.
#include <QString>

namespace qv {

// The folder the programs take their data from: set by --folder, else the installed data folder beside the
// executable's (bin/../share/quorvane), else the executable's own folder (the portable build).
QString programFolder();
void setProgramFolder(const QString& folder);

// What a player or an author writes lives per user, never in the program folder (read-only when installed):
// $XDG_DATA_HOME/Quorvane (~/.local/share/Quorvane) unless set, e.g. by a test.
QString userFolder();
void setUserFolder(const QString& folder);
QString savesFolder();
QString userCasesFolder();
// Makes `folder` (and its parents) if needed; false, with the reason in `error`, when it cannot be made.
bool makeFolder(const QString& folder, QString* error = nullptr);
// Makes the saves folder if needed; an empty string, with the reason in `error`, when it cannot be made.
QString makeSavesFolder(QString* error = nullptr);

// Where the case `fileName` (a bare file name, as a save keeps it) lies: the program folder's shipped case,
// else the user's own; the program folder's path when neither has it, so a failure names the usual place.
QString caseFilePath(const QString& fileName);

// The folder of the case being played. A user case brings its pictures and sounds: the resolver looks there
// before the program folder.
void setCaseFolder(const QString& folder);
QString caseFolder();

// The path of the file `name` in `folder`, adding `extension` (with its dot) unless the name already ends in it;
// an empty string when there is no such file.
QString resolveFile(const QString& folder, const QString& name, const QString& extension = QString());
// The same, in the case's folder first and then in the program folder.
QString resolveProgramFile(const QString& name, const QString& extension = QString());
// The same for a case whose folder is `caseFolder` ("" for a case not yet saved: the program folder only).
// The editor resolves the pictures of the case it edits with this, as the game will when it plays the case.
QString resolveCaseFile(const QString& caseFolder, const QString& name, const QString& extension = QString());
// The file the picture `name` of a case stands for (pictureFileName), found as resolveCaseFile finds it.
QString resolvePicture(const QString& caseFolder, const QString& name);
// The file a picture name stands for. Cases, saves and the program name pictures by a base name to which
// ".jpg" is added, whatever dots the base name holds ("St.Ann" is "St.Ann.jpg"); only names that already end
// in ".jpg" or ".png" (the program's own "\menu.jpg", "ui\frame.png") are files as they stand.
QString pictureFileName(const QString& name);


} // namespace qv
