#pragma once
// frmVisor: the pocket organiser, a 300 x 400 hand-held device shown modally over the game.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <array>
#include <memory>

namespace qv {

class Shell;
struct Game;
class Organiser;

class frmVisor : public QWidget {
    Q_OBJECT
public:
    frmVisor(Shell& shell, Game& g, Organiser& organiser, QWidget* parent = nullptr);
    // Modal; with `organiser` null a viewing organiser of its own is made.
    static void run(Shell& shell, Game& g, Organiser* organiser);

    QLabel* PawTitle = nullptr;
    std::array<QPushButton*, 4> Command{}; // Command1..Command4
    std::array<QLabel*, 4> Place{};
    QListWidget* Locationlist = nullptr;
    QPushButton* OK = nullptr;
    QWidget* picInfo = nullptr;
    std::array<QLabel*, 8> lbliNFO{};
    QWidget* picMedia = nullptr;
    std::array<QLabel*, 5> lblMedia{};
    QLabel* graph = nullptr;
    QListWidget* LogList = nullptr;
    QTextEdit* txtlogEntry = nullptr;
    std::array<QPushButton*, 4> Image{}; // Image1..Image4
    Organiser& organiser() { return m_o; }
    // Redraws the device after its organiser was changed from outside (a demo's planner).
    void refresh() { sync(); }

private:
    void sync();
    void clickSlot(int turn);
    void okClicked();
    void showInfo();
    void showMedia();
    void showLog();
    void hideViews();
    Shell& m_shell;
    Game& m_g;
    Organiser& m_o;
    // What the viewing device shows: 0 its menu, 1 trial info, 2 media analysis, 3 the personal log.
    int m_view = 0;
};

} // namespace qv
