#pragma once
// The transcript overlay of the game screen and the court, and the short notices of the game screen.
#include <QWidget>

class QTextEdit;
class QPushButton;

namespace qv {

class Shell;
struct Game;

class frmTranscript : public QWidget {
    Q_OBJECT
public:
    frmTranscript(Game& game, QWidget* host);
    QTextEdit* txtTranscript = nullptr;
    QPushButton* btnCloseTranscript = nullptr;
    // Shows what was recorded since the last look, keeping the newest line at the bottom.
    void refresh();
    void keepOnTop();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& m_g;
    quint64 m_shown = ~quint64(0);
};

// Opens the transcript over `host` (the game screen or the court), or closes it when it is open there.
void toggleTranscript(Game& game, QWidget* host);
// Puts an open transcript of `host` back above what the screen has just raised.
void raiseTranscript(QWidget* host);
// The small button that opens it, in the game's button look.
QPushButton* transcriptButton(Game& game, QWidget* host, QPoint pos);
// One line for the player over whatever shows, for a few seconds; it never waits for a click.
void showNotice(Shell& shell, const QString& text);

} // namespace qv
