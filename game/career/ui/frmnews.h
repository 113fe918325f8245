#pragma once
// frmNews: the channel's anchor in the studio, one sentence at a time in a balloon.
#include <QLabel>
#include <QWidget>

namespace qv {

class Shell;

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
