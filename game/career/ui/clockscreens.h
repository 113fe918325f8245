#pragma once
// The screens of the clock: the wait window at the watch, the night screen and the new-turn screen.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace qv {

class Shell;
struct Game;
class WaitWindow;

class frmWait : public QWidget {
    Q_OBJECT
public:
    frmWait(Shell& shell, Game& game, WaitWindow& window, QWidget* parent = nullptr);
    // Modal over the watch until the minutes have passed or a turn boundary was reached.
    static void run(Shell& shell, Game& game, WaitWindow& window);

    QLabel* lblDay = nullptr;
    QLabel* lblTime = nullptr;
    QTimer* Timer1 = nullptr;

    bool hurried() const { return m_hurry; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void tick();
    bool m_hurry = false;
    Shell& m_shell;
    Game& m_g;
    WaitWindow& m_window;
};

class frmNight : public QWidget {
    Q_OBJECT
public:
    explicit frmNight(Shell& shell, QWidget* parent = nullptr);
    QPushButton* btnStartNewDay = nullptr;
    QPushButton* btnQuickSave = nullptr;
    QPushButton* btnOptions = nullptr;

private:
    Shell& m_shell;
};

class frmNewTurn : public QWidget {
    Q_OBJECT
public:
    frmNewTurn(int turn, const QString& photo, QWidget* parent = nullptr);
    static void run(Shell& shell, int turn, const QString& photo);
    QLabel* lblTurn = nullptr;
    QLabel* Photo = nullptr;
    QPushButton* btnStartTurn = nullptr;
};

// A wide button of the game's screens: the documented caption in the game's engraved face.
QPushButton* screenButton(QWidget* parent, const QString& name, const QString& caption, QRect rect, int pixelSize = 18);

} // namespace qv
