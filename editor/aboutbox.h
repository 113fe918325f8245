#pragma once
// frmAbout: the editor's About box, with a button that starts the machine's system-information program.
#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

namespace qv::editor {

class EditorPrompts;

// The programs tried in order when "System Info..." is pressed.
QStringList defaultSystemInfoPrograms();

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(EditorPrompts* prompts, const QStringList& sysInfoPrograms, QWidget* parent = nullptr);

    // Starts the first program of the list that is installed; otherwise says that none is.
    void cmdSysInfo_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblVersionNumber;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QFrame* Line1[2];
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

private:
    EditorPrompts* m_prompts;
    QStringList m_programs;
};

} // namespace qv::editor
