/*
 * Provides the clock's screens. frmWait is a modal overlay that steps a WaitWindow minute by
 * minute and shows its day and time. frmNight is the page between days, offering a new day, a
 * quick save and options. frmNewTurn is a full-stage overlay that waits for START TURN.
 * screenButton gives each of them the same styled button. Each static run() creates its widget,
 * blocks in execOverlay until finishOverlay is called, then deletes the widget and repaints the
 * stage surface.
 */
#include "clockscreens.h"

#include "comfort.h"
#include "clock.h"
#include "dayengine.h"
#include "game.h"
#include "media.h"
#include "programfolder.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace qv {

QPushButton* screenButton(QWidget* parent, const QString& name, const QString& caption, QRect rect, int pixelSize)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setFont(gameFont(QStringLiteral("BroadwayEngraved BT"), pixelSize));
    b->setCursor(Qt::PointingHandCursor);
    // The button face is an image from the media folder, and disabled buttons get a dimmer text
    // colour.
    b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1); color:#ffffc0;} QPushButton:disabled{color:#707060;}")
                         .arg(mediaPath(QStringLiteral("ui\\button"), QStringLiteral(".png"))));
    return b;
}

frmWait::frmWait(Shell& shell, Game& game, WaitWindow& window, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_g(game)
    , m_window(window)
{
    setObjectName(QStringLiteral("frmWait"));
    setFixedSize(150, 121);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmWait{background:#101018; border:2px solid #8a8a60; border-radius:10px;}"));
    setCursor(Qt::WaitCursor);
    lblDay = makeLabel(this, QStringLiteral("lblDay"), QRect(5, 18, 140, 30), gameFont(QStringLiteral("Quartz"), 20),
                       QColor(120, 255, 120), window.dayText());
    lblTime = makeLabel(this, QStringLiteral("lblTime"), QRect(5, 52, 140, 52), gameFont(QStringLiteral("Quartz"), 40),
                        QColor(120, 255, 120), watchText(game.career.currentTime));
    lblDay->setAlignment(Qt::AlignCenter);
    lblTime->setAlignment(Qt::AlignCenter);
    // The timer fires once after the overlay is shown, so the stepping loop runs inside
    // execOverlay's wait rather than in the constructor.
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmWait::tick);
    Timer1->start();
}

void frmWait::tick()
{
    // The timer is stopped at once: one tick runs the whole wait in its own loop.
    Timer1->stop();
    QPointer<frmWait> self(this);
    for (;;) {
        const bool done = m_window.step();
        // Escape hurries the minutes still to go: they pass one by one as before, without the wait.
        StageWindow::pause(m_hurry ? 0 : 50);
        // pause and processEvents run other events, which may delete this widget. The QPointer is
        // checked before any member is touched.
        if (!self)
            return;
        lblDay->setText(m_window.dayText());
        lblTime->setText(m_window.timeText());
        QCoreApplication::processEvents();
        if (done || !self)
            break;
    }
    // Ending the overlay returns control to run(), which deletes the widget.
    if (self)
        m_shell.stage().finishOverlay(this);
}

void frmWait::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        m_hurry = true;
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmWait::run(Shell& shell, Game& game, WaitWindow& window)
{
    auto* w = new frmWait(shell, game, window);
    // The game's own cursor is hidden for the length of the wait and shown again afterwards.
    game.st().setCursorVisible(false);
    shell.stage().execOverlay(w, QPoint(650, 230));
    delete w;
    // The scaled stage does not always repaint where an overlay was.
    shell.stage().surface()->update();
    game.st().setCursorVisible(true);
}

frmNight::frmNight(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmNight"));
    setFixedSize(800, 600);
    auto* bg = new QLabel(this);
    bg->setGeometry(0, 0, 800, 600);
    bg->setScaledContents(true);
    bg->setPixmap(loadPicture(QStringLiteral("night"), QSize(800, 600)));
    auto title = ShadowLabel::make(this, QStringLiteral("lblTitle"), QStringLiteral("lblTitleShadow"), QRect(0, 60, 800, 80),
                                   gameFont(QStringLiteral("HuxleyVertical BT"), 64), QColor(255, 255, 192));
    title.setText(QStringLiteral("New Day"));
    title.setAlignment(Qt::AlignCenter);
    btnStartNewDay = screenButton(this, QStringLiteral("btnStartNewDay"), QStringLiteral("Start New Day"), QRect(290, 380, 220, 50));
    btnQuickSave = screenButton(this, QStringLiteral("btnQuickSave"), QStringLiteral("Quick save"), QRect(290, 440, 220, 50));
    btnOptions = screenButton(this, QStringLiteral("btnOptions"), QStringLiteral("Options"), QRect(290, 500, 220, 50));
    connect(btnStartNewDay, &QPushButton::clicked, this, [this] {
        // The shell is taken before closePage so that nothing of this widget is read after the
        // page is closed.
        Shell& shell = m_shell;
        shell.stage().closePage(this);
        openGameScreen(shell.game());
    });
    // A failure is told by the rule; a success needs no answer.
    connect(btnQuickSave, &QPushButton::clicked, this, [this] {
        if (quickSave(m_shell.game(), savesFolder()))
            showNotice(QStringLiteral("Quick save done"));
    });
    connect(btnOptions, &QPushButton::clicked, this, [this] { m_shell.openOptions(this); });
}

frmNewTurn::frmNewTurn(int turn, const QString& photo, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmNewTurn"));
    setFixedSize(800, 600);
    auto* bg = new QLabel(this);
    bg->setGeometry(0, 0, 800, 600);
    bg->setScaledContents(true);
    bg->setPixmap(loadPicture(QStringLiteral("turn"), QSize(800, 600)));
    Photo = new QLabel(this);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(80, 100, 300, 400);
    Photo->setScaledContents(true);
    Photo->setPixmap(loadPicture(photo, QSize(300, 400)));
    auto label = ShadowLabel::make(this, QStringLiteral("lblTurn"), QStringLiteral("lblTurnShadow"), QRect(420, 180, 340, 100),
                                   gameFont(QStringLiteral("HuxleyVertical BT"), 80), QColor(255, 255, 192));
    // No space is put between the word and the number: turn 3 shows "Turn3".
    label.setText(QStringLiteral("Turn") + QString::number(turn));
    label.setAlignment(Qt::AlignCenter);
    // lblTurn keeps the label in front, the one whose text was set.
    lblTurn = label.text;
    btnStartTurn = screenButton(this, QStringLiteral("btnStartTurn"), QStringLiteral("START TURN"), QRect(505, 400, 170, 50));
    // Enter on the screen and Escape press START TURN as a click does.
    btnStartTurn->setDefault(true);
    btnStartTurn->setProperty("qvEscape", true);
}

void frmNewTurn::run(Shell& shell, int turn, const QString& photo)
{
    auto* w = new frmNewTurn(turn, photo);
    // A click ends execOverlay with result 1, after which run() deletes the screen.
    connect(w->btnStartTurn, &QPushButton::clicked, w, [&shell, w] { shell.stage().finishOverlay(w, 1); });
    shell.stage().execOverlay(w, QPoint(0, 0));
    delete w;
    // The scaled stage does not always repaint where an overlay was.
    shell.stage().surface()->update();
}

} // namespace qv
