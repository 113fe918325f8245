#pragma once
// frmCourt: the court room on a trial day. The interrogation-selection panel, the speech balloon with the
// speaker's portrait, the player's keyword list and the objection button. The hearing itself is the court's
// rules; this screen shows what they say and hands the player's clicks back to them.
#include "stage.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QEventLoop;

namespace qv {

struct Game;
class Shell;
class ucPicture;

class frmCourt : public QWidget {
    Q_OBJECT
public:
    explicit frmCourt(Shell& shell, QWidget* parent = nullptr);
    ~frmCourt() override;

    // The selection panel filled from the hearing's list and spy state; the player confirms with ISok.
    void openSelection();
    void closeSelection();
    // One line in the balloon; an empty picture keeps the portrait as it is.
    void showLine(const QString& name, const QString& picture, const QString& text);
    void hideLine(bool keepPortrait);
    // Shows lblWho, TalkList and talkOK and waits for "Disscuss Keyword" with a row selected. Returns the
    // row, or -1 when the screen went away before the player chose.
    int askQuestion(const QString& who, const QList<ListEntry>& entries);
    void setObjectionShown(bool shown);

    // Interrogation selection.
    QWidget* picIS = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ISlist = nullptr;
    ucPicture* ISpicture = nullptr;
    QPushButton* ISok = nullptr;
    QPushButton* isSPY = nullptr;
    QLabel* isSPYinfo = nullptr;
    // Speech.
    QLabel* background = nullptr;
    QLabel* baloon = nullptr;
    QLabel* courtTalk = nullptr; // courtTalk(0)
    QLabel* Image5 = nullptr;    // the balloon's tail
    ucPicture* talkPicture = nullptr;
    // Interrogation.
    QLabel* lblWho = nullptr;
    QListWidget* TalkList = nullptr;
    QPushButton* talkOK = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ISlist_Click(QListWidgetItem* item);
    void isSPY_Click();
    void ISok_Click();
    void talkOK_Click();
    void Command3_Click();
    void showSelected(int row);
    void hideQuestion();
    void keepKeyboard(QWidget* going);
    QList<int> tickedRows() const;

    Shell& m_shell;
    Game& m_g;
    bool m_confirming = false;
    QEventLoop* m_questionLoop = nullptr;
    int m_chosenRow = -1;
    // With the option "wait for a click after each court line": the wait after a spoken line, and whether
    // Escape cut the line short (it then skips the wait too).
    QEventLoop* m_clickLoop = nullptr;
    bool m_lineSkipped = false;
    void waitForClick();
    void escapePressed();

public:
    bool waitingForClick() const { return m_clickLoop != nullptr; }
};

} // namespace qv
