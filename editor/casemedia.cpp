/*
 * Keeps the folder of the case being edited, read through the path callback given at construction,
 * and resolves picture and voice names against it. refresh reads the path again. Only when the
 * folder differs does it pass the folder to setCaseFolder and emit folderChanged. An unsaved case
 * has an empty folder.
 */
#include "casemedia.h"

#include "programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace qv::editor {

CaseMedia::CaseMedia(std::function<QString()> caseFile, QObject* parent) : QObject(parent), m_caseFile(std::move(caseFile))
{
    const QString path = m_caseFile ? m_caseFile() : QString();
    // The constructor sets the folder without emitting folderChanged.
    m_folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    setCaseFolder(m_folder);
}

void CaseMedia::refresh()
{
    const QString path = m_caseFile ? m_caseFile() : QString();
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    if (folder == m_folder)
        return;
    m_folder = folder;
    // The sound player resolves its files as the game does, by the folder of the case being played.
    setCaseFolder(folder);
    emit folderChanged();
}

QString CaseMedia::resolvePicture(const QString& name) const
{
    return qv::resolvePicture(m_folder, name);
}

QString CaseMedia::resolveSound(const QString& name) const
{
    return resolveCaseFile(m_folder, name, QStringLiteral(".wav"));
}

QString CaseMedia::lookedIn() const
{
    const QString program = QDir::toNativeSeparators(programFolder());
    // With no case folder, or one equal to the program folder, only the program folder is named,
    // once.
    if (m_folder.isEmpty() || QDir(m_folder) == QDir(programFolder()))
        return program;
    return QStringLiteral("%1 or %2").arg(QDir::toNativeSeparators(m_folder), program);
}

} // namespace qv::editor
