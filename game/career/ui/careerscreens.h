#pragma once
// The way into a case: the character screen, the case list, the planet welcome and the case introduction.
#include "careerstart.h"
#include "shadowlabel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace qv {

class Shell;

// The name box takes at most 20 characters, all of them writable in the game's code page.
class NameValidator;

class frmCharacter : public QWidget {
    Q_OBJECT
public:
    explicit frmCharacter(Shell& shell, QWidget* parent = nullptr);

    QLineEdit* txtName = nullptr;
    QRadioButton* opMale = nullptr;
    QRadioButton* opFemale = nullptr;
    std::array<QRadioButton*, 3> opRace{};
    std::array<QRadioButton*, 6> opSkill{};
    QLabel* lblRaceInfo = nullptr;
    QLabel* lblSkillInfo = nullptr;
    QLabel* Photo = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnBack = nullptr;
    const CharacterSheet& sheet() const { return m_sheet; }

private:
    void redraw();
    Shell& m_shell;
    CharacterSheet m_sheet;
};

class frmVarnok : public QWidget {
    Q_OBJECT
public:
    explicit frmVarnok(Shell& shell, QWidget* parent = nullptr);

    QListWidget* File1 = nullptr;
    ShadowLabel lblTitle;
    QLabel* lblIntro = nullptr;
    QLabel* frame = nullptr;
    QLabel* lblSide = nullptr;
    QRadioButton* opDefense = nullptr;
    QRadioButton* opProsecution = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnOptions = nullptr;
    QPushButton* btnBack = nullptr;

private:
    void caseClicked(QListWidgetItem* item);
    void setCaseShown(bool shown);
    Shell& m_shell;
};

class frmPlanetWelcome : public QWidget {
    Q_OBJECT
public:
    explicit frmPlanetWelcome(Shell& shell, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void goOn();
    Shell& m_shell;
    bool m_done = false;
};

class frmCaseIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmCaseIntro(Shell& shell, QWidget* parent = nullptr);
    ShadowLabel lblIntro;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void goOn();
    Shell& m_shell;
    bool m_done = false;
};

// Opens the screen as "New Career" does (empty.dat has been read).
void showCharacterScreen(Shell& shell);
void showCaseList(Shell& shell);

} // namespace qv
