/*
 * Starts the game on the case being edited. CasePlayer looks for the game program in its search
 * folders or on PATH, and saves the case into a fresh temporary folder under the case's own file
 * name. It then starts the game detached, through a replaceable launcher, with the copy, the side
 * and the case's folder. Each folder whose game started is kept until the CasePlayer is destroyed,
 * because a QTemporaryDir removes its folder when it is destroyed.
 */
#include "playcase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qv::editor {

namespace {

const QString kGameName = QStringLiteral("quorvane");

bool startDetached(const QString& program, const QStringList& args, QString* error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    // The game's own folder is its program folder; starting it there keeps relative paths out of the way.
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

} // namespace

CasePlayer::CasePlayer() : m_launcher(startDetached) {}

CasePlayer::~CasePlayer() = default;

QString CasePlayer::findGame() const
{
    QStringList folders = m_folders;
    // With no folders set and no application object, only PATH is searched.
    if (folders.isEmpty() && QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    for (const QString& folder : folders) {
        // The bare name is tried in each folder in order, and the first executable file found is
        // used.
        const QFileInfo beside(QDir(folder).filePath(kGameName));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(kGameName);
}

bool CasePlayer::play(const CaseFile& c, const QString& casePath, int side, QString* message)
{
    const QString game = findGame();
    if (game.isEmpty()) {
        if (message)
            *message = QStringLiteral("The game (%1) was not found next to Casewright nor on the PATH, so the case cannot be played "
                                      "from here. Build or install the game beside the editor, or put its folder on the PATH.")
                           .arg(kGameName);
        return false;
    }
    // If any later step fails, the function returns and the unique_ptr deletes the folder along
    // with whatever was written into it.
    auto dir = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("casewright-play-XXXXXX")));
    if (!dir->isValid()) {
        if (message)
            *message = QStringLiteral("No temporary folder for the copy of the case: %1").arg(dir->errorString());
        return false;
    }
    // A new case becomes untitled.qvx. A name without the suffix has it added, so case.bak becomes
    // case.bak.qvx, while Case.QVX is kept as it is.
    QString name = casePath.isEmpty() ? QStringLiteral("untitled.qvx") : QFileInfo(casePath).fileName();
    if (!name.endsWith(QStringLiteral(".qvx"), Qt::CaseInsensitive))
        name += QStringLiteral(".qvx");
    const QString copy = dir->filePath(name);
    QString error;
    if (!saveCaseFile(copy, c, &error)) {
        if (message)
            *message = QStringLiteral("The copy of the case for the game could not be written.\n\n%1").arg(error);
        return false;
    }
    // Side 2 plays the prosecution; any other value, not only 1, plays the defense.
    QStringList args{QStringLiteral("--windowed"), QStringLiteral("--play"), copy, QStringLiteral("--side"),
                     side == 2 ? QStringLiteral("prosecution") : QStringLiteral("defense")};
    // The copy lies in a folder of its own: the pictures are beside the case being edited.
    if (!casePath.isEmpty())
        args << QStringLiteral("--pictures") << QFileInfo(casePath).absolutePath();
    if (!m_launcher(game, args, &error)) {
        if (message)
            *message = QStringLiteral("The game %1 could not be started.\n\n%2").arg(QDir::toNativeSeparators(game), error);
        return false;
    }
    // The folder is kept only on success, because the detached game reads the copy after this call
    // returns.
    m_lastCopy = copy;
    m_copies.push_back(std::move(dir));
    return true;
}

} // namespace qv::editor
