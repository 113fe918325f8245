#pragma once
// "Play this case": the game started on the case being edited, unsaved edits included. The case is written
// to a temporary copy (under its own file name, so the game's saves name it as the case list would); the
// game looks for its pictures in the folder of the case being edited first.
#include "casefile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace qv::editor {

class CasePlayer {
public:
    // Starts a program with its arguments; returns false with the reason when it cannot. Tests put their
    // own in place to see what would be started.
    using Launcher = std::function<bool(const QString& program, const QStringList& args, QString* error)>;

    CasePlayer();
    ~CasePlayer(); // the temporary copies go with it

    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // Where the game is looked for before PATH; the editor's own folder unless set.
    void setSearchFolders(const QStringList& folders) { m_folders = folders; }

    // The game program: "quorvane" in one of the search folders, else on PATH; empty when not found.
    QString findGame() const;

    // Writes the copy and starts the game on it for `side` (1 defense, 2 prosecution). `casePath` is the
    // file the case was opened from or saved to (empty for a new case). On failure returns false and says
    // why in `message`, in words for the author.
    bool play(const CaseFile& c, const QString& casePath, int side, QString* message);

    // The temporary copy the last play wrote (empty before the first).
    QString lastCopy() const { return m_lastCopy; }

private:
    Launcher m_launcher;
    QStringList m_folders;
    std::vector<std::unique_ptr<QTemporaryDir>> m_copies;
    QString m_lastCopy;
};

} // namespace qv::editor
