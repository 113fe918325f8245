#pragma once
// frmCaseSummary: after the verdict news, a card with the case's outcome (the verdict, the jury's last vote,
// the reputation before and after the verdict and the clues found) before the case list. A click or Escape
// closes it.
#include <QLabel>
#include <QWidget>

namespace qv {

struct Game;
class Shell;

class frmCaseSummary : public QWidget {
    Q_OBJECT
public:
    frmCaseSummary(const Game& game, QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblVerdict = nullptr;
    QLabel* lblVote = nullptr;
    QLabel* lblReputation = nullptr;
    QLabel* lblClues = nullptr;

    // The lines of the card, as shown.
    static QStringList lines(const Game& game);

signals:
    void closed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Shows the card over the stage and waits until it is closed.
void showCaseSummary(Shell& shell);

} // namespace qv
