/*
 * Locates the program's data folder, the per-user folder and the folder of the case being played,
 * and resolves file names against them. The folder settings are plain strings behind one mutex; an
 * empty setting means the computed default. resolveFile turns a name into path components and
 * finds each one with findIn, which tries the exact spelling first and then a cached,
 * case-insensitive listing of that folder. The listing cache has its own mutex.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

namespace qv {
namespace {

// The folder settings are set by the program at start-up or by tests and read from any thread.
QMutex foldersLock;

// Empty until setProgramFolder stores a folder; programFolder then computes its default on every
// call.
QString& folderSetting()
{
    static QString folder;
    return folder;
}

// Lower-case name -> real name, per folder; listed again when a name is not found, so new files show up.
struct Listing {
    // Keyed by the entry's lower-case name; entries differing only in case keep whichever the
    // listing inserts last.
    QHash<QString, QString> names;
};

QMutex listingsLock;

QHash<QString, Listing>& listings()
{
    static QHash<QString, Listing> cache;
    return cache;
}

void relist(const QString& dir, Listing& listing)
{
    listing.names.clear();
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        listing.names.insert(e.toLower(), e);
}

// Returns the real spelling of `component` inside `dir`, or an empty string when no entry matches
// in any case.
QString findIn(const QString& dir, const QString& component)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + component))
        return component;
    QMutexLocker lock(&listingsLock);
    // operator[] creates an empty listing for a folder seen for the first time, so its first
    // lookup misses and lists the folder.
    Listing& listing = listings()[dir];
    auto it = listing.names.constFind(component.toLower());
    // A miss lists the folder again before giving up, so a file created since the last listing is
    // found; a name that still is not found costs a listing on every call.
    if (it == listing.names.constEnd()) {
        relist(dir, listing);
        it = listing.names.constFind(component.toLower());
        if (it == listing.names.constEnd())
            return QString();
    }
    return it.value();
}

} // namespace

QString programFolder()
{
    QMutexLocker lock(&foldersLock);
    // Without an application object there is no executable path, so the empty setting is returned
    // as it is.
    if (folderSetting().isEmpty() && QCoreApplication::instance()) {
        const QString bin = QCoreApplication::applicationDirPath();
#ifdef QV_DATA_FROM_BIN
        // Installed: the data lies in share/quorvane of the same prefix, wherever the prefix was moved.
        const QString installed = QDir::cleanPath(bin + QStringLiteral("/" QV_DATA_FROM_BIN));
        if (QFileInfo(installed).isDir())
            return installed;
#endif
        return bin;
    }
    return folderSetting();
}

void setProgramFolder(const QString& folder)
{
    QMutexLocker lock(&foldersLock);
    // A relative folder is made absolute against the working directory at the time of the call; an
    // empty one restores the default.
    folderSetting() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

namespace {

QString& userSetting()
{
    static QString folder;
    return folder;
}

QString& caseSetting()
{
    static QString folder;
    return folder;
}

} // namespace

QString userFolder()
{
    QMutexLocker lock(&foldersLock);
    if (!userSetting().isEmpty())
        return userSetting();
    // The application's own data folder, spelled out so that the tools (no application object) and the
    // windows agree on it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quorvane");
}

void setUserFolder(const QString& folder)
{
    QMutexLocker lock(&foldersLock);
    userSetting() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString savesFolder() { return userFolder() + QStringLiteral("/saves"); }
QString userCasesFolder() { return userFolder() + QStringLiteral("/cases"); }

bool makeFolder(const QString& folder, QString* error)
{
    // An existing folder succeeds without calling mkpath; mkpath also creates missing parents.
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return true;
    if (error)
        *error = QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
    return false;
}

QString makeSavesFolder(QString* error)
{
    const QString folder = savesFolder();
    return makeFolder(folder, error) ? folder : QString();
}

QString caseFilePath(const QString& fileName)
{
    const QString shipped = QDir(programFolder()).filePath(fileName);
    // A name with a separator, or an empty one, is always taken from the program folder; a shipped
    // case of the same name wins over the user's own.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || QFileInfo(shipped).isFile())
        return shipped;
    const QString own = QDir(userCasesFolder()).filePath(fileName);
    return QFileInfo(own).isFile() ? own : shipped;
}

void setCaseFolder(const QString& folder)
{
    QMutexLocker lock(&foldersLock);
    caseSetting() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString caseFolder()
{
    QMutexLocker lock(&foldersLock);
    return caseSetting();
}

QString resolveProgramFile(const QString& name, const QString& extension)
{
    const QString program = programFolder();
    const QString own = caseFolder();
    // Skipped when no case folder is set or it is the program folder, so that folder is not
    // searched twice.
    if (!own.isEmpty() && own != program) {
        const QString path = resolveFile(own, name, extension);
        if (!path.isEmpty())
            return path;
    }
    return resolveFile(program, name, extension);
}

QString pictureFileName(const QString& name)
{
    // Compared case-insensitively: "Title.PNG" is kept as it is.
    if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(".jpg");
}

QString resolveFile(const QString& folder, const QString& name, const QString& extension)
{
    QString rel = name;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes become slashes and empty parts are dropped, so "\lawyer3.jpg" is the single
    // component "lawyer3.jpg" and "ui\\frame" is two.
    QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    // Any ".." component is refused, so a name cannot reach above `folder`.
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return QString();
    // Only the last component gets the extension: "judge2" with ".jpg" becomes "judge2.jpg", and
    // "judge2.JPG" is left unchanged.
    if (!extension.isEmpty() && !parts.last().endsWith(extension, Qt::CaseInsensitive))
        parts.last() += extension;
    // Each step appends the spelling found on disk, so "ui/Frame.png" can resolve to
    // "./ui/frame.png".
    QString path = folder.isEmpty() ? QStringLiteral(".") : folder;
    for (const QString& p : parts) {
        const QString real = findIn(path, p);
        if (real.isEmpty())
            return QString();
        path += QLatin1Char('/') + real;
    }
    // A path that ends in a folder gives an empty string too.
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace qv
