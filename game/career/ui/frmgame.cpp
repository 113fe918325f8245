/*
 * Builds the investigation-day screen: a background picture, stacked activity panels on the left
 * (office, place, talk, chat, computer, monologue, crash picture), an action-info box, and a fixed
 * right column with the portrait, reputation, watch, mini organiser and buttons. Other code
 * switches panels through panel(), showPanel() and hidePanels(), and showPanel() keeps the action
 * info and the transcript raised above whichever panel it shows. Office buttons run their game
 * actions through act(), which blocks re-entrant clicks with m_busy and stays safe if the action
 * destroys this screen. An application-wide event filter drives the hotspot outline while the help
 * key is held on a place, and lets T toggle the transcript from a focused list.
 */
#include "frmgame.h"

#include "chat.h"
#include "clock.h"
#include "computer.h"
#include "conversation.h"
#include "dayengine.h"
#include "places.h"
#include "frmvisor.h"
#include "game.h"
#include "media.h"
#include "options.h"
#include "shadowlabel.h"
#include "shell.h"
#include "transcriptview.h"
#include "ucpicture.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {

// The hotspot help: outlines of the hotspots the player has examined, drawn over the place picture while
// the help key is held.
class HotspotOutline : public QWidget {
public:
    // The overlay ignores the mouse, so presses fall through to the place picture beneath it, and
    // it stays hidden until the help key is pressed.
    explicit HotspotOutline(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("hotspotOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    // The geometry is reset to the parent's full rect on every show, so the rects, given in
    // place-picture coordinates, line up with the picture. raise() puts the overlay above the
    // picture's other children.
    void showRects(const QList<QRect>& rects)
    {
        m_rects = rects;
        setGeometry(parentWidget()->rect());
        show();
        raise();
        update();
    }
    QList<QRect> rects() const { return m_rects; }

protected:
    // Each rect is stroked twice: first a 4-pixel dark translucent pen, then a 2-pixel light pen
    // over its middle. This leaves a dark rim on both sides, so the outline reads on light and
    // dark pictures alike.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (const QRect& r : m_rects) {
            p.setPen(QPen(QColor(7, 6, 28, 200), 4));
            p.drawRect(r);
            p.setPen(QPen(QColor(0x5f, 0xf0, 0xe6), 2));
            p.drawRect(r);
        }
    }

private:
    QList<QRect> m_rects;
};

// A button of the bottom row: its picture, and a caption (TALK) under it within the same square.
class RowButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // With a caption, the icon gets a square of side height minus 14. For a 51-high, 51-wide
    // button that is 37, centred at x = (51 - 37) / 2 = 7, and the caption band runs from y 37 to
    // 51. A button without text is painted as a plain QPushButton.
    void paintEvent(QPaintEvent* e) override
    {
        if (text().isEmpty())
            return QPushButton::paintEvent(e);
        QPainter p(this);
        const int captionHeight = 14;
        const int side = height() - captionHeight;
        // A disabled button is drawn disabled even while pressed; the pressed state is checked
        // only for enabled buttons.
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : isDown() ? QIcon::Active : QIcon::Normal;
        icon().paint(&p, QRect((width() - side) / 2, 0, side, side), Qt::AlignCenter, mode);
        const QRect caption(0, side, width(), captionHeight);
        p.setFont(font());
        p.setPen(Qt::black);
        // A black copy of the caption, 1 pixel lower right, is drawn first so the light caption on
        // top gets a shadow.
        p.drawText(caption.translated(1, 1), Qt::AlignCenter, text());
        p.setPen(QColor(255, 255, 192));
        p.drawText(caption, Qt::AlignCenter, text());
    }
};
} // namespace

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    // Taken here, so a label's press never reaches the panel under it as a second click.
    e->accept();
    emit pressed(e->position().toPoint());
}

// The move is reported first and then handed on to QLabel, so the label's normal handling still
// runs.
void ClickLabel::mouseMoveEvent(QMouseEvent* e)
{
    emit moved(e->position().toPoint());
    QLabel::mouseMoveEvent(e);
}


// The panels are built first and the column after them. The final hidePanels() leaves no activity
// panel visible until the game shows one, and the empty meeting notice hides the notice, its frame
// lines and the Receive-person button.
frmGame::frmGame(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_g(shell.game())
{
    makeStagePage(this, QStringLiteral("frmGame"));

    background = pictureLabel(this, QStringLiteral("background"), QRect(0, 0, 800, 600),
                              m_g.loadedCase.casePicture.isEmpty() ? QString() : m_g.loadedCase.casePicture);

    buildOffice();
    buildPlace();
    buildTalk();
    buildChat();
    buildComputer();
    buildMonolog();
    // The crash picture is 651 wide, like the office, so it covers only the activity area and
    // leaves the column visible.
    picCrash = pictureLabel(this, QStringLiteral("picCrash"), QRect(0, 0, 651, 600), QStringLiteral("bluescreen"));

    picActionInfo = pictureLabel(this, QStringLiteral("picActionInfo"), QRect(150, 250, 350, 100), QStringLiteral("ui\\action-panel.png"));
    auto* hourglass = pictureLabel(picActionInfo, QStringLiteral("imgActionInfo"), QRect(16, 26, 48, 48), QStringLiteral("ui\\hourglass.png"));
    // The hourglass is only placed; its parent owns it, so the pointer is not kept.
    Q_UNUSED(hourglass);
    lblActionInfo = makeLabel(picActionInfo, QStringLiteral("lblActionInfo"), QRect(72, 10, 270, 80),
                              gameFont(QStringLiteral("Andy"), 22, true), QColor(255, 255, 192));
    lblActionInfo->setAlignment(Qt::AlignCenter);
    lblActionInfo->setWordWrap(true);
    picActionInfo->hide();

    buildColumn();

    // The overlay is a child of the place picture, so it can only be seen while that panel is
    // shown, and its coordinates are the picture's own.
    m_hotspotOutline = new HotspotOutline(picOther);
    // The help key is watched for the whole application: a list or a button under the pointer may hold the
    // keyboard focus.
    qApp->installEventFilter(this);

    // Stacking order: the action info ends on top, then the balloon, the crash picture, the chat, the talk.
    picTalk->raise();
    picIRC->raise();
    picCrash->raise();
    picMonolog->raise();
    picActionInfo->raise();
    hidePanels();
    setMeetingNotice(QString());
}

// The column sits at x 650 and stacks from top to bottom: portrait 0-200, reputation 200-231,
// watch 230-351, mini organiser 350-550, and options 550-600. Neighbouring boxes overlap by one
// pixel.
void frmGame::buildColumn()
{
    picPlayer = new ucPicture(this);
    picPlayer->setObjectName(QStringLiteral("picPlayer"));
    picPlayer->setGeometry(650, 0, 150, 200);
    picPlayer->setToolTip(QStringLiteral("Your Picture"));
    picPlayer->setPicture(m_g.career.playerPortrait);
    picPlayer->setText(m_g.career.playerName);

    picReputation = new QLabel(this);
    picReputation->setObjectName(QStringLiteral("picReputation"));
    picReputation->setGeometry(650, 200, 150, 31);
    picReputation->setToolTip(QStringLiteral("Reputation"));
    picReputation->setStyleSheet(QStringLiteral("background:#1a1a30; border:1px solid #8a8a60;"));
    lblREP = makeLabel(picReputation, QStringLiteral("lblREP"), QRect(0, 0, 150, 31),
                       gameFont(QStringLiteral("Arial"), 14, true), QColor(255, 255, 192));
    lblREP->setAlignment(Qt::AlignCenter);
    lblREP->setStyleSheet(QStringLiteral("border:none; background:transparent;"));

    picWatch = new QLabel(this);
    picWatch->setObjectName(QStringLiteral("picWatch"));
    picWatch->setGeometry(650, 230, 150, 121);
    picWatch->setToolTip(QStringLiteral("DadoreD Watch"));
    picWatch->setStyleSheet(QStringLiteral("background:#101018; border:2px solid #8a8a60; border-radius:10px;"));
    lblDay = makeLabel(picWatch, QStringLiteral("lblDay"), QRect(5, 18, 140, 30), gameFont(QStringLiteral("Quartz"), 20),
                       QColor(120, 255, 120));
    lblTime = makeLabel(picWatch, QStringLiteral("lblTime"), QRect(5, 52, 140, 52), gameFont(QStringLiteral("Quartz"), 40),
                        QColor(120, 255, 120));
    for (QLabel* l : {lblDay, lblTime}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("border:none; background:transparent;"));
    }

    picMiniVisor = new ClickLabel(this);
    picMiniVisor->setObjectName(QStringLiteral("picMiniVisor"));
    picMiniVisor->setGeometry(650, 350, 150, 200);
    picMiniVisor->setToolTip(QStringLiteral("Paw Color"));
    picMiniVisor->setStyleSheet(QStringLiteral("background:#2a3a2a; border:2px solid #8a8a60; border-radius:8px;"));
    auto* title = makeLabel(picMiniVisor, QStringLiteral("lblPlacesToGo"), QRect(5, 8, 140, 26),
                            gameFont(QStringLiteral("Andy"), 20, true), QColor(255, 255, 192), QStringLiteral("Places to go"));
    title->setAlignment(Qt::AlignCenter);
    // The title ignores the mouse, so a press on it reaches picMiniVisor and still opens the
    // organiser.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(picMiniVisor, &ClickLabel::pressed, this, [this] { openOrganiser(); });
    // There are four rows, 36 pixels apart, with row i at y = 45 + 36i. Row 3 spans 153-183,
    // inside the 200-high box. Each tick sits 3 pixels lower than its 30-high label, which centres
    // the 24-high tick against it.
    for (int i = 0; i < 4; ++i) {
        lblPlaceToGo[i] = new ClickLabel(picMiniVisor);
        lblPlaceToGo[i]->setObjectName(QStringLiteral("lblPlaceToGo(%1)").arg(i));
        lblPlaceToGo[i]->setGeometry(10, 45 + i * 36, 106, 30);
        lblPlaceToGo[i]->setFont(gameFont(QStringLiteral("Arial"), 13, true));
        lblPlaceToGo[i]->setStyleSheet(QStringLiteral("color:#ffffc0; border:none; background:transparent;"));
        lblPlaceToGo[i]->setWordWrap(true);
        connect(lblPlaceToGo[i], &ClickLabel::pressed, this, [this] { openOrganiser(); });
        imgCheck[i] = new ClickLabel(picMiniVisor);
        imgCheck[i]->setObjectName(QStringLiteral("imgCheck(%1)").arg(i));
        imgCheck[i]->setGeometry(118, 48 + i * 36, 24, 24);
        imgCheck[i]->setStyleSheet(QStringLiteral("border:none; background:transparent;"));
        imgCheck[i]->setPixmap(loadPicture(QStringLiteral("ui\\tick.png"), QSize(24, 24)));
        imgCheck[i]->hide();
        connect(imgCheck[i], &ClickLabel::pressed, this, [this] { openOrganiser(); });
    }
    // The busy picture has exactly the mini organiser's rect. While it is visible it covers the
    // organiser, and openOrganiser() refuses to run.
    picLogIn = pictureLabel(this, QStringLiteral("picLogIn"), QRect(650, 350, 150, 200), QStringLiteral("ui\\busy.png"));
    picLogIn->hide();

    btnOptions = new QPushButton(QStringLiteral("options"), this);
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    btnOptions->setGeometry(651, 550, 149, 50);
    btnOptions->setToolTip(QStringLiteral("Options Menu"));
    btnOptions->setFont(gameFont(QStringLiteral("BroadwayEngraved BT"), 20));
    btnOptions->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1); color:#ffffc0;}")
                                  .arg(mediaPath(QStringLiteral("ui\\button"), QStringLiteral(".png"))));
    // Options are not opened while an act() action is running.
    connect(btnOptions, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            m_shell.openOptions(this);
    });

    btnF1 = new QPushButton(this);
    btnF1->setObjectName(QStringLiteral("btnF1"));
    btnF1->setGeometry(760, 10, 31, 31);
    btnF1->setIcon(QIcon(loadPicture(QStringLiteral("ui\\help.png"), QSize(31, 31))));
    btnF1->setIconSize(QSize(31, 31));
    btnF1->setFlat(true);
    btnF1->setFocusPolicy(Qt::TabFocus);
    connect(btnF1, &QPushButton::clicked, this, [this] { m_shell.openHelpModal(); });
    // The transcript button sits at x 724, just left of the help button at 760.
    btnTranscript = transcriptButton(m_g, this, QPoint(724, 10));
}

// The button is a 51 x 51 RowButton whose icon is loaded from "ui\<icon>.png". No text is set
// here, so it paints as a plain button.
QPushButton* frmGame::iconButton(QWidget* parent, const QString& name, const QString& icon, const QString& tip, QPoint pos)
{
    auto* b = new RowButton(parent);
    b->setObjectName(name);
    b->setGeometry(QRect(pos, QSize(51, 51)));
    b->setToolTip(tip);
    b->setFont(gameFont(QStringLiteral("Arial"), 12, true));
    b->setIcon(QIcon(loadPicture(QStringLiteral("ui\\") + icon + QStringLiteral(".png"), QSize(51, 51))));
    b->setIconSize(QSize(51, 51));
    b->setFlat(true);
    b->setFocusPolicy(Qt::TabFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The result holds all shadows first, then all lines, so it has twice as many entries as rects.
// The numbering starts at first for both groups. For example, two rects with first 0 give
// lnMeetingShadow(0), lnMeetingShadow(1), lnMeeting(0), lnMeeting(1). Creating the shadows first
// keeps them under the lines.
static QList<QWidget*> frameLines(QWidget* parent, const QString& prefix, const QList<QRect>& rects, int first)
{
    // Light-yellow lines with a black copy 2 pixels lower right, the shadows made first so they lie under.
    QList<QWidget*> lines;
    for (const QRect& rr : rects) {
        auto* shadow = new QWidget(parent);
        shadow->setObjectName(QStringLiteral("%1Shadow(%2)").arg(prefix).arg(first + lines.size()));
        shadow->setGeometry(rr.translated(2, 2));
        shadow->setStyleSheet(QStringLiteral("background:black;"));
        shadow->setAttribute(Qt::WA_StyledBackground);
        lines << shadow;
    }
    int n = first;
    for (const QRect& rr : rects) {
        auto* line = new QWidget(parent);
        line->setObjectName(QStringLiteral("%1(%2)").arg(prefix).arg(n++));
        line->setGeometry(rr);
        line->setStyleSheet(QStringLiteral("background:#ffffc0;"));
        line->setAttribute(Qt::WA_StyledBackground);
        lines << line;
    }
    return lines;
}

void frmGame::buildOffice()
{
    // A career without its own office picture falls back to "ShipOffice".
    picOffice = pictureLabel(this, QStringLiteral("picOffice"), QRect(0, 0, 651, 600),
                             m_g.career.officePicture.isEmpty() ? QStringLiteral("ShipOffice") : m_g.career.officePicture);
    Command1 = iconButton(picOffice, QStringLiteral("Command1"), QStringLiteral("computer"), QStringLiteral("Computer"), {20, 530});
    Command3 = iconButton(picOffice, QStringLiteral("Command3"), QStringLiteral("organiser"), QStringLiteral("Paw Color"), {80, 530});
    Command5 = iconButton(picOffice, QStringLiteral("Command5"), QStringLiteral("report"), QStringLiteral("Police Report"), {140, 530});
    Command6 = iconButton(picOffice, QStringLiteral("Command6"), QStringLiteral("meeting"), QStringLiteral("Arange Meeting"), {200, 530});
    btnMeeting = iconButton(picOffice, QStringLiteral("btnMeeting"), QStringLiteral("receive"), QStringLiteral("Recive person"), {270, 530});
    Command4 = iconButton(picOffice, QStringLiteral("Command4"), QStringLiteral("endturn"), QStringLiteral("End Turn"), {570, 530});
    // The notice is one line above the button row; its lines run along the top of the row and around the
    // Receive-person button.
    officeLines = frameLines(picOffice, QStringLiteral("lnMeeting"),
                             {QRect(0, 520, 262, 2), QRect(260, 520, 390, 2), QRect(260, 520, 2, 70), QRect(330, 520, 2, 70),
                              QRect(260, 588, 72, 2)},
                             0);
    // The notice spans y 487-518, just above the frame's top lines at y 520. The frame's box (x
    // 260-332, y 520-590) surrounds the Receive-person button at x 270-321, y 530-581.
    officeNotice = ShadowLabel::make(picOffice, QStringLiteral("meeting(1)"), QStringLiteral("meeting(0)"), QRect(17, 487, 601, 31),
                                     gameFont(QStringLiteral("Andy"), 24, true), QColor(255, 255, 192), Qt::black, 3, 3);
    // The buttons are raised above the frame lines and the notice, which were created after them.
    for (QPushButton* b : {Command1, Command3, Command5, Command6, btnMeeting, Command4})
        b->raise();

    // Game actions go through act(). The organiser button does not, because openOrganiser() checks
    // m_busy itself.
    connect(Command1, &QPushButton::clicked, this, [this] { act([](Game& g) { switchComputerOn(g); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { openOrganiser(); });
    connect(Command5, &QPushButton::clicked, this, [this] { act([](Game& g) { readPoliceReport(g); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { act([](Game& g) { openChat(g); }); });
    connect(btnMeeting, &QPushButton::clicked, this, [this] { act([](Game& g) { receivePerson(g); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { act([](Game& g) { endTurn(g); }); });
}

// The QPointer detects that the action deleted this screen. In that case m_busy is left alone
// rather than written on a destroyed object.
void frmGame::act(const std::function<void(Game&)>& action)
{
    // Clicks that arrive while an action of this screen is still running are ignored.
    if (m_busy)
        return;
    QPointer<frmGame> self(this);
    m_busy = true;
    action(m_g);
    if (self)
        m_busy = false;
}

QWidget* frmGame::panel(Panel p) const
{
    switch (p) {
    case Panel::Office: return picOffice;
    case Panel::Other: return picOther;
    case Panel::Talk: return picTalk;
    case Panel::Irc: return picIRC;
    case Panel::Computer: return picComputer;
    case Panel::Monolog: return picMonolog;
    case Panel::Crash: return picCrash;
    }
    // nullptr is returned only for a value outside the seven listed panels.
    return nullptr;
}

void frmGame::hidePanels()
{
    for (Panel p : {Panel::Office, Panel::Computer, Panel::Monolog, Panel::Crash, Panel::Irc, Panel::Talk, Panel::Other})
        panel(p)->hide();
}

// Other panels are not hidden here. The chosen panel is raised, then the action info and the
// transcript are raised again so they stay on top, and finally keyboard focus is offered to the
// panel's list.
void frmGame::showPanel(Panel p)
{
    QWidget* w = panel(p);
    w->show();
    w->raise();
    picActionInfo->raise();
    raiseTranscript(this);
    offerListFocus(p);
}

void frmGame::offerListFocus(Panel p)
{
    // Only the place, talk and chat panels have a list. For any other panel nothing is offered.
    QWidget* list = p == Panel::Other ? static_cast<QWidget*>(listOther)
        : p == Panel::Talk            ? static_cast<QWidget*>(TalkList)
        : p == Panel::Irc             ? static_cast<QWidget*>(IRClist)
                                      : nullptr;
    // isVisible() also requires every ancestor to be visible, so no focus is offered while this
    // screen itself is hidden.
    if (list && panel(p)->isVisible())
        m_shell.stage().offerFocus(list);
}

void frmGame::hidePanel(Panel p) { panel(p)->hide(); }

void frmGame::setActionInfo(const QString& caption, bool shown)
{
    // When hiding, the old caption is kept; only a shown box takes the new text.
    if (shown)
        lblActionInfo->setText(caption);
    picActionInfo->setVisible(shown);
    if (shown) {
        picActionInfo->raise();
        raiseTranscript(this);
    }
}

// Missing names become empty strings through value(). For example, three names with lastTwoVisible
// false show rows 0 and 1, while rows 2 and 3 are hidden even though row 2 still receives its
// text.
void frmGame::setPlacesToGo(const QStringList& names, bool lastTwoVisible)
{
    for (int i = 0; i < 4; ++i) {
        lblPlaceToGo[i]->setText(names.value(i));
        lblPlaceToGo[i]->setVisible(i < 2 || lastTwoVisible);
    }
}

void frmGame::setMeetingNotice(const QString& text)
{
    // An empty text hides the notice, every frame line and the Receive-person button together; any
    // other text shows them all.
    const bool shown = !text.isEmpty();
    officeNotice.setText(text);
    officeNotice.setVisible(shown);
    for (QWidget* w : officeLines)
        w->setVisible(shown);
    btnMeeting->setVisible(shown);
}

void frmGame::setFixedColumnVisible(bool shown)
{
    for (QWidget* w : {static_cast<QWidget*>(picPlayer), static_cast<QWidget*>(btnF1), static_cast<QWidget*>(btnTranscript),
                       static_cast<QWidget*>(picReputation),
                       static_cast<QWidget*>(picWatch), static_cast<QWidget*>(picMiniVisor), static_cast<QWidget*>(btnOptions)})
        w->setVisible(shown);
}

void frmGame::openOrganiser()
{
    // The cover lies over the shortcut while a conversation or an examination is open.
    if (picLogIn->isVisible() || m_busy)
        return;
    // planningOpen is reset to 0 before the organiser runs.
    m_g.planningOpen = 0;
    frmVisor::run(m_shell, m_g, nullptr);
}

// Returns false before the overlay exists or while it is hidden.
bool frmGame::hotspotHelpShown() const { return m_hotspotOutline && m_hotspotOutline->isVisible(); }

QList<QRect> frmGame::hotspotHelpRects() const
{
    // The member is typed QWidget*, so it is cast back to reach rects().
    return m_hotspotOutline ? static_cast<HotspotOutline*>(m_hotspotOutline)->rects() : QList<QRect>();
}

// The help key counts only when the option is on, this screen and the place panel are visible, and
// no overlay is open. Inside text boxes it is left alone. Both press and release are consumed, so
// the key never reaches a list. Auto-repeats are swallowed without refreshing the rects, so
// holding the key shows one stable outline until release hides it.
bool frmGame::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && static_cast<QKeyEvent*>(event)->key() == kHotspotHelpKey
        && m_shell.comfort().hotspotHelp && isVisible() && picOther->isVisible() && m_shell.stage().overlayDepth() == 0) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Typing into a text box is typing.
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus->inherits("QLineEdit") || focus->inherits("QTextEdit") || focus->inherits("QPlainTextEdit")))
            return QWidget::eventFilter(watched, event);
        if (!key->isAutoRepeat()) {
            if (type == QEvent::KeyPress)
                static_cast<HotspotOutline*>(m_hotspotOutline)->showRects(examinedHotspots(m_g));
            else
                m_hotspotOutline->hide();
        }
        return true;
    }
    // T opens the transcript from a focused list too, instead of searching the list for a T.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_T
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && qobject_cast<QAbstractItemView*>(watched)
        && isAncestorOf(static_cast<QWidget*>(watched)) && m_shell.stage().overlayDepth() == 0) {
        // T is handled only for item views inside this screen, with no modifier and no overlay
        // open.
        toggleTranscript(m_g, this);
        return true;
    }
    // Losing the application's activation hides the outline, because the help key's release may
    // then never arrive here.
    if (type == QEvent::ApplicationDeactivate && m_hotspotOutline)
        m_hotspotOutline->hide();
    return QWidget::eventFilter(watched, event);
}

// F1 opens help and T toggles the transcript. Escape sets skipSpeech to -1 and consumes the key.
// Any other key goes to QWidget.
void frmGame::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        m_shell.openHelpModal();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        m_g.skipSpeech = -1;
        return;
    }
    if (e->key() == Qt::Key_T) {
        toggleTranscript(m_g, this);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace qv
