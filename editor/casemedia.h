#pragma once
// Where the case being edited takes its pictures and voices from: its own folder first, then the program
// folder, as the game will find them when it plays the case. A case not yet saved has no folder of its own.
#include <QObject>
#include <QString>

#include <functional>

namespace qv::editor {

class CaseMedia : public QObject {
    Q_OBJECT
public:
    // `caseFile` gives the path of the case being edited ("" while it is not saved yet).
    explicit CaseMedia(std::function<QString()> caseFile, QObject* parent = nullptr);

    QString folder() const { return m_folder; }
    // Reads the case's path again; says folderChanged when its folder is another.
    void refresh();
    // The file of the picture `name` as the game resolves it, or "" when there is none.
    QString resolvePicture(const QString& name) const;
    // The file of a voice sample ("zm1" -> ".../zm1.wav"), or "".
    QString resolveSound(const QString& name) const;
    // Where a missing file was looked for, for a message: "FOLDER" or "FOLDER or PROGRAM FOLDER".
    QString lookedIn() const;

signals:
    void folderChanged();

private:
    std::function<QString()> m_caseFile;
    QString m_folder;
};

} // namespace qv::editor
