#pragma once
// frmNews: the channel's anchor in the studio, one sentence at a time in a balloon.
#include <QLabel>
#include <QWidget>

namespace qv {

class Shell;

// Sizes a speech balloon to the sentence in `text`: the label keeps `width` and grows with its wrapped text;
// the balloon is `plainHeight` high, or the label's height plus `margin` once the label is taller than
// `tallerThan`. The news, the court and the monologue balloons differ only in these numbers.
void fitSpeechBalloon(QLabel* text, int width, QWidget* balloon, int plainHeight, int tallerThan, int margin);

class frmNews : public QWidget {
    Q_OBJECT
public:
    explicit frmNews(Shell& shell, QWidget* parent = nullptr);
    // Shows the sentence in the balloon sized to it; an empty sentence hides balloon, text and tail.
    void say(const QString& sentence);

    QLabel* newsTalk = nullptr;
    QLabel* baloon = nullptr;
    QLabel* tail = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Shell& m_shell;
};

} // namespace qv
