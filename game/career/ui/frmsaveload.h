#pragma once
// frmSaveLoad: saving the career under a name, or picking a save to go on with; deleting saves.
#include "careerstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace qv {

class Shell;
struct CaseFile;

// The file name for a typed save name: one ".sav" dropped when the name is longer than it, then ".sav"
// added. Empty when the name could reach outside the program folder or holds a control character.
QString saveFileName(const QString& typed);
// The preview of a save: the player and reputation, and the case lines when a case is in progress.
QString savePreviewText(const CareerState& state, const QString& caseName);

class frmSaveLoad : public QWidget {
    Q_OBJECT
public:
    frmSaveLoad(Shell& shell, QWidget* caller, bool saveMode, QWidget* parent = nullptr);

    QLabel* title = nullptr;
    QListWidget* slotList = nullptr;
    QLineEdit* SaveName = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblHelp = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnBack = nullptr;

private:
    void fillList();
    void refreshInfo();
    void save();
    void load();
    void back();
    void close();
    Shell& m_shell;
    QPointer<QWidget> m_caller;
    bool m_save;
    bool m_fromMenu;
};

void openSaveLoad(Shell& shell, QWidget* caller, bool saveMode);
// Reads the save at `path` (and its transcript) and replaces the running game with it, closing every page
// but the menu and `keep`; the game goes on from the main loop. False, after telling the player, when the save
// or its case cannot be read: the running game is then untouched.
bool loadSavedGame(Shell& shell, const QString& path, QWidget* keep = nullptr);
// After a load: the case list for a save made between cases, else the game screen with the day's plan.
void continueLoadedGame(Shell& shell);

} // namespace qv
