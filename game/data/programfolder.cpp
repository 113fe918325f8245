#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace qv {
namespace {

QString& folderSetting()
{
    static QString folder;
    return folder;
}

// Lower-case name -> real name, per folder; listed again when a name is not found, so new files show up.
struct Listing {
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

QString findIn(const QString& dir, const QString& component)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + component))
        return component;
    QMutexLocker lock(&listingsLock);
    Listing& listing = listings()[dir];
    auto it = listing.names.constFind(component.toLower());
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
    if (folderSetting().isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return folderSetting();
}

void setProgramFolder(const QString& folder) { folderSetting() = QDir(folder).absolutePath(); }

namespace {
QString& caseSetting()
{
    static QString folder;
    return folder;
}
} // namespace

QString caseFolder() { return caseSetting(); }
void setCaseFolder(const QString& folder) { caseSetting() = folder.isEmpty() ? QString() : QDir(folder).absolutePath(); }

QString resolveProgramFile(const QString& name, const QString& extension)
{
    const QString program = programFolder();
    const QString own = caseFolder();
    if (!own.isEmpty() && own != program) {
        const QString path = resolveFile(own, name, extension);
        if (!path.isEmpty())
            return path;
    }
    return resolveFile(program, name, extension);
}

QString resolveFile(const QString& folder, const QString& name, const QString& extension)
{
    QString rel = name;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return QString();
    if (!extension.isEmpty() && !parts.last().endsWith(extension, Qt::CaseInsensitive))
        parts.last() += extension;
    QString path = folder.isEmpty() ? QStringLiteral(".") : folder;
    for (const QString& p : parts) {
        const QString real = findIn(path, p);
        if (real.isEmpty())
            return QString();
        path += QLatin1Char('/') + real;
    }
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace qv
