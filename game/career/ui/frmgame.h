#pragma once
// frmGame: the screen of an investigation day. The left 651 x 600 shows one activity panel at a time; the
// right column always shows the lawyer, the reputation, the watch, the mini organiser and "options".
#include "shadowlabel.h"
#include "stage.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>

namespace qv {

struct Game;
class Shell;
class ucPicture;

// A label that reports clicks (the mini organiser's labels and ticks, the place picture's presses).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void pressed(QPoint pos);
    void moved(QPoint pos);
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

class frmGame : public QWidget {
    Q_OBJECT
public:
    explicit frmGame(Shell& shell, QWidget* parent = nullptr);

    QWidget* panel(Panel p) const;
    void hidePanels();
    void showPanel(Panel p);
    void hidePanel(Panel p);
    // A keyboard player lands in the list of a panel that opens or is refilled.
    void offerListFocus(Panel p);
    void setActionInfo(const QString& caption, bool shown);
    void setPlacesToGo(const QStringList& names, bool lastTwoVisible);
    void setPersonsPresent(const QList<ListEntry>& persons, int selected);
    void setPlacePicture(const QString& picture);
    void setExamineMode(bool on);
    void setMeetingNotice(const QString& text);
    void showMonologue(const QString& picture, const QString& text);
    void setFixedColumnVisible(bool shown);
    void openOrganiser();
    // The computer panel drawn again from Game::computer.
    void updateComputer(ComputerPart part);

    // Activity panels.
    QLabel* background = nullptr;
    QLabel* picOffice = nullptr;
    ClickLabel* picOther = nullptr;
    QLabel* picTalk = nullptr;
    QLabel* picIRC = nullptr;
    QLabel* picComputer = nullptr;
    QLabel* picMonolog = nullptr;
    QLabel* picCrash = nullptr;
    QLabel* picActionInfo = nullptr;
    QLabel* lblActionInfo = nullptr;

    // Fixed column.
    ucPicture* picPlayer = nullptr;
    QLabel* picReputation = nullptr;
    QLabel* lblREP = nullptr;
    QLabel* picWatch = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* lblTime = nullptr;
    ClickLabel* picMiniVisor = nullptr;
    std::array<ClickLabel*, 4> lblPlaceToGo{};
    std::array<ClickLabel*, 4> imgCheck{};
    QLabel* picLogIn = nullptr;
    QPushButton* btnOptions = nullptr;
    QPushButton* btnF1 = nullptr;
    QPushButton* btnTranscript = nullptr;

    // Office.
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* btnMeeting = nullptr;
    QPushButton* Command4 = nullptr;
    ShadowLabel officeNotice;
    QList<QWidget*> officeLines;

    // Place.
    QListWidget* listOther = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    ShadowLabel placePrompt;
    QList<QWidget*> lnMeeting;

    // Conversation.
    ucPicture* TalkPicture = nullptr;
    QTextEdit* talkDisplay = nullptr;
    QListWidget* TalkList = nullptr;
    QPushButton* talkOK = nullptr;

    // Monologue.
    QLabel* baloon = nullptr;
    QLabel* lblMonolog = nullptr;
    QLabel* monologTail = nullptr;
    QPushButton* Command7 = nullptr;

    // Chat.
    QTextEdit* IRCdisplay = nullptr;
    QLineEdit* IRCinput = nullptr;
    QListWidget* IRClist = nullptr;
    QPushButton* IRCok = nullptr;
    QPushButton* Command8 = nullptr;
    ucPicture* IRCpicture = nullptr;

    // Computer.
    QLabel* compMonitor = nullptr;
    QPushButton* compSwitch = nullptr;
    QPushButton* Image1 = nullptr; // browser
    QPushButton* Image2 = nullptr; // argument
    QPushButton* Image3 = nullptr; // law
    QPushButton* Image4 = nullptr; // leave
    QLabel* lawWindow = nullptr;
    QLabel* lawTitle = nullptr;
    QTextEdit* lawText = nullptr;
    QPushButton* LAWsearch = nullptr;
    QPushButton* lawBackBtn = nullptr;
    QPushButton* lawNextBtn = nullptr;
    QPushButton* LAWquit = nullptr;
    QPushButton* Image9 = nullptr; // the law window's close box
    QLabel* lblBrowser = nullptr;
    QLabel* browserWindow = nullptr;
    QListWidget* browserList = nullptr;
    QPushButton* BrowserSearch = nullptr;
    QPushButton* BrowserQuit = nullptr;
    QPushButton* Image7 = nullptr; // the browser's close box
    QLabel* argWindow = nullptr;
    QLabel* argLabel = nullptr;
    QPushButton* ArgBtn = nullptr;
    QPushButton* argQuit = nullptr;
    std::array<QRadioButton*, 4> argTone{};
    QPushButton* argStart = nullptr;

    // The hotspot help (an option): while this key is held on a place, the examined hotspots are outlined.
    static constexpr int kHotspotHelpKey = Qt::Key_H;
    bool hotspotHelpShown() const;
    QList<QRect> hotspotHelpRects() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_hotspotOutline = nullptr;
    void buildColumn();
    void buildOffice();
    void buildPlace();
    void buildTalk();
    void buildMonolog();
    void buildChat();
    void buildComputer();
    QPushButton* iconButton(QWidget* parent, const QString& name, const QString& icon, const QString& tip, QPoint pos);
    // An action's handler runs rules that may close this screen under it.
    void act(const std::function<void(Game&)>& action);

    Shell& m_shell;
    Game& m_g;
    bool m_busy = false;
};

} // namespace qv
