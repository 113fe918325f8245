#pragma once
// A throw-away program folder and settings store for the shell's tests.
#include "careerstate.h"
#include "media.h"
#include "programfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qv::test {

// Dates a file `seconds` back (the save list is ordered by date).
inline bool setFileAge(const QString& path, int seconds)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite)
        && f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

struct ProgramFolderFixture {
    QTemporaryDir dir;

    ProgramFolderFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        QDir().mkpath(dir.filePath(QStringLiteral("program/ui")));
        setProgramFolder(dir.filePath(QStringLiteral("program")));
        setUserFolder(dir.filePath(QStringLiteral("user")));
        setCaseFolder(QString());
        resetMissingReports();
        // Songs only need to exist: the silent player times a file it cannot read with its default length.
        for (int n = 1; n <= 10; ++n)
            touch(QStringLiteral("song%1.mp3").arg(n));
        touch(QStringLiteral("intro.mp3"));
        saveCareer(path(QStringLiteral("empty.dat")), CareerState{});
    }
    ~ProgramFolderFixture()
    {
        setProgramFolder(QString());
        setUserFolder(QString());
        setCaseFolder(QString());
    }

    QString path(const QString& name) const { return dir.filePath(QStringLiteral("program/") + name); }
    // The per-user folder: saves/ and cases/.
    QString userPath(const QString& name) const { return dir.filePath(QStringLiteral("user/") + name); }
    void touch(const QString& name, const QByteArray& bytes = QByteArray()) const
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    void picture(const QString& name, QSize size, QColor color) const
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        img.save(path(name));
    }
    void clearSettings() const
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
        s.clear();
    }
};

} // namespace qv::test
