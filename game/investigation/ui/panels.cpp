// The investigation panels of frmGame: a place, a conversation, the balloon, the chat and the computer.
#include "panels.h"

#include "chat.h"
#include "computer.h"
#include "conversation.h"
#include "dayengine.h"
#include "game.h"
#include "knowledge.h"
#include "media.h"
#include "places.h"
#include "shadowlabel.h"
#include "stagewindow.h"
#include "ucpicture.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace qv {


// Creates a caption button in 13-point Arial that takes focus only by Tab. When a picture name is
// given, the whole button face is drawn from that picture's .png through a border-image style
// sheet, and a disabled button's text turns grey. Without a picture it keeps the default look.
static QPushButton* textButton(QWidget* parent, const QString& name, const QString& caption, QRect r,
                               const QString& picture = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFont(gameFont(QStringLiteral("Arial"), 13));
    b->setFocusPolicy(Qt::TabFocus);
    if (!picture.isEmpty())
        b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1);} QPushButton:disabled{color:#808080;}")
                             .arg(mediaPath(picture, QStringLiteral(".png"))));
    return b;
}

// Creates a list box with the same 13-point Arial font and Tab-only focus as textButton, so every
// list in the panels matches.
static QListWidget* listBox(QWidget* parent, const QString& name, QRect r)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(gameFont(QStringLiteral("Arial"), 13));
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

// A close box drawn by the window's picture: the button only takes the click.
static QPushButton* closeBox(QWidget* window, const QString& name, QPoint at)
{
    auto* close = new QPushButton(window);
    close->setObjectName(name);
    close->setGeometry(QRect(at, QSize(21, 21)));
    close->setFlat(true);
    close->setFocusPolicy(Qt::TabFocus);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(QStringLiteral("background:transparent; border:none;"));
    return close;
}

// Rebuilds a list from entries, storing each entry's data under Qt::UserRole. The blocker keeps
// clear() and setCurrentRow() from emitting currentRowChanged, whose handlers write selections
// into the game state. The row chosen here is therefore never reported back. An out-of-range index
// leaves no row selected: with 3 entries, a selected value of 3 or -1 both give row -1.
static void fillList(QListWidget* list, const QList<ListEntry>& entries, int selected)
{
    const QSignalBlocker block(list);
    list->clear();
    for (const ListEntry& e : entries) {
        auto* item = new QListWidgetItem(e.text, list);
        item->setData(Qt::UserRole, e.data);
    }
    list->setCurrentRow(selected >= 0 && selected < entries.size() ? selected : -1);
}

// Builds the place panel: the full-size place picture with the examine, talk and end-turn controls
// along its bottom strip. It also wires the pointer to the hotspot tests.
void frmGame::buildPlace()
{
    picOther = new ClickLabel(this);
    picOther->setObjectName(QStringLiteral("picOther"));
    picOther->setGeometry(0, 0, 651, 600);
    picOther->setScaledContents(true);
    // Mouse tracking lets the label report movement with no button held, which the hotspot cursor
    // below needs.
    picOther->setMouseTracking(true);
    Command10 = iconButton(picOther, QStringLiteral("Command10"), QStringLiteral("examine"), QStringLiteral("Examine Location"), {20, 530});
    listOther = listBox(picOther, QStringLiteral("listOther"), QRect(90, 530, 261, 52));
    Command9 = iconButton(picOther, QStringLiteral("Command9"), QStringLiteral("talk"), QStringLiteral("Talk"), {360, 530});
    Command9->setText(QStringLiteral("TALK")); // the place prompt names it
    Command11 = iconButton(picOther, QStringLiteral("Command11"), QStringLiteral("endturn"), QStringLiteral("End Turn"), {580, 530});
    placePrompt = ShadowLabel::make(picOther, QStringLiteral("meeting(2)"), QStringLiteral("meeting(3)"), QRect(20, 480, 601, 31),
                                    gameFont(QStringLiteral("Andy"), 24, true), QColor(255, 255, 192), Qt::black, 2, 4);
    placePrompt.setText(QStringLiteral("Select the person you want to talk to and click TALK"));
    // Each of the five frame rectangles is made twice. First comes a black copy shifted 2 pixels
    // right and down, then the pale yellow line itself. Because it is created later, the yellow
    // line sits above its shadow. The list holds the ten widgets, shadows first, with the yellow
    // lines named lnMeeting(10) to lnMeeting(14). The fifth rectangle, at x 80, divides the
    // examine button from the list.
    lnMeeting = [this] {
        QList<QWidget*> lines;
        const QList<QRect> rects = {QRect(0, 520, 650, 2), QRect(0, 588, 650, 2), QRect(0, 520, 2, 70), QRect(648, 520, 2, 70),
                                    QRect(80, 520, 2, 70)};
        for (const QRect& r : rects) {
            auto* s = new QWidget(picOther);
            s->setGeometry(r.translated(2, 2));
            s->setStyleSheet(QStringLiteral("background:black;"));
            s->setAttribute(Qt::WA_StyledBackground);
            lines << s;
        }
        int n = 10;
        for (const QRect& r : rects) {
            auto* l = new QWidget(picOther);
            l->setObjectName(QStringLiteral("lnMeeting(%1)").arg(n++));
            l->setGeometry(r);
            l->setStyleSheet(QStringLiteral("background:#ffffc0;"));
            l->setAttribute(Qt::WA_StyledBackground);
            lines << l;
        }
        return lines;
    }();
    // The frame widgets are created after the controls, so without this raise they would stack
    // above the buttons and the list.
    for (QWidget* w : {static_cast<QWidget*>(Command10), static_cast<QWidget*>(listOther), static_cast<QWidget*>(Command9),
                       static_cast<QWidget*>(Command11)})
        w->raise();

    StageWindow::pressOnEnter(listOther, Command9);
    // The row is written straight into the game state, outside act. The row set by
    // setPersonsPresent does not pass through here, because fillList blocks the signal.
    connect(listOther, &QListWidget::currentRowChanged, this, [this](int row) { m_g.personSelected = row; });
    connect(Command9, &QPushButton::clicked, this, [this] { act([](Game& g) { openTalk(g); }); });
    connect(Command10, &QPushButton::clicked, this, [this] { act([](Game& g) { toggleExamineMode(g); }); });
    connect(Command11, &QPushButton::clicked, this, [this] { act([](Game& g) { endTurn(g); }); });
    // The place picture is loaded at the label's own 651 by 600 size, so a label point is also a
    // picture pixel for the hotspot test. The cursor image is loaded once, on the first move, with
    // its hot point at (12, 12) of the 32 by 32 image.
    connect(picOther, &ClickLabel::moved, this, [this](QPoint p) {
        static const QCursor examine(loadPicture(QStringLiteral("ui\\cursor-examine.png"), QSize(32, 32)), 12, 12);
        if (pointerOverHotspot(m_g, p.x(), p.y()))
            picOther->setCursor(examine);
        else
            picOther->unsetCursor();
    });
    // The count returned by pressOnPlace is not used. The cursor falls back to the arrow after
    // each press until the next move tests the point again.
    connect(picOther, &ClickLabel::pressed, this, [this](QPoint p) {
        act([p](Game& g) { pressOnPlace(g, p.x(), p.y()); });
        picOther->unsetCursor();
    });
}

void frmGame::setPersonsPresent(const QList<ListEntry>& persons, int selected) { fillList(listOther, persons, selected); }

// The picture is scaled to exactly the label's size, which the pointer handlers above rely on.
void frmGame::setPlacePicture(const QString& picture) { picOther->setPixmap(loadPicture(picture, QSize(651, 600))); }

void frmGame::setExamineMode(bool on)
{
    // While examining, the turn cannot be ended from the place and nobody can be talked to.
    for (QWidget* w : lnMeeting)
        w->setVisible(!on);
    // The examine button itself stays visible, so the mode can be switched off again.
    placePrompt.setVisible(!on);
    listOther->setVisible(!on);
    Command9->setVisible(!on);
    Command11->setVisible(!on);
}

// Builds the conversation panel: the person's picture, the scrolling conversation text, the
// keyword list and the button that discusses the selected keyword.
void frmGame::buildTalk()
{
    picTalk = pictureLabel(this, QStringLiteral("picTalk"), QRect(0, 0, 651, 600), QString());
    TalkPicture = new ucPicture(picTalk);
    TalkPicture->setObjectName(QStringLiteral("TalkPicture"));
    TalkPicture->setGeometry(20, 20, 150, 200);
    talkDisplay = new QTextEdit(picTalk);
    talkDisplay->setObjectName(QStringLiteral("talkDisplay"));
    talkDisplay->setGeometry(190, 20, 441, 565);
    talkDisplay->setReadOnly(true);
    talkDisplay->setFont(gameFont(QStringLiteral("Andy"), 19, true));
    talkDisplay->setFocusPolicy(Qt::NoFocus);
    // The scroll bar is always on, so the text width never changes as lines are added.
    talkDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TalkList = listBox(picTalk, QStringLiteral("TalkList"), QRect(20, 356, 161, 196));
    talkOK = textButton(picTalk, QStringLiteral("talkOK"), QStringLiteral("Discuss keyword"), QRect(20, 560, 161, 23),
                        QStringLiteral("ui\\talk-ok"));
    StageWindow::pressOnEnter(TalkList, talkOK);
    // Picking a row goes straight to the game rules, outside act; only the button runs through
    // act.
    connect(TalkList, &QListWidget::currentRowChanged, this, [this](int row) { selectTalkEntry(m_g, row); });
    connect(talkOK, &QPushButton::clicked, this, [this] {
        // A click during the lines being spoken is ignored.
        if (m_g.speechActive)
            return;
        act([](Game& g) { talkOk(g); });
    });
}

// Builds the monologue panel: a white rounded balloon with a tail picture at its right edge, a
// text label inset 30 pixels into the balloon, and a close button.
void frmGame::buildMonolog()
{
    picMonolog = pictureLabel(this, QStringLiteral("picMonolog"), QRect(0, 0, 651, 600), QString());
    baloon = new QLabel(picMonolog);
    baloon->setObjectName(QStringLiteral("baloon"));
    baloon->setGeometry(60, 40, 531, 119);
    baloon->setStyleSheet(QStringLiteral("background:white; border:1px solid black; border-radius:24px;"));
    monologTail = pictureLabel(picMonolog, QStringLiteral("monologTail"), QRect(588, 90, 56, 46), QStringLiteral("ui\\balloon-tail.png"));
    lblMonolog = makeLabel(picMonolog, QStringLiteral("lblMonolog"), QRect(90, 70, 471, 40), gameFont(QStringLiteral("Andy"), 21, true),
                           Qt::black);
    lblMonolog->setWordWrap(true);
    lblMonolog->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command7 = iconButton(picMonolog, QStringLiteral("Command7"), QStringLiteral("close"), QStringLiteral("Close"), {300, 530});
    connect(Command7, &QPushButton::clicked, this, [this] { act([](Game& g) { closeMonologue(g); }); });
}

void frmGame::showMonologue(const QString& picture, const QString& text)
{
    picMonolog->setPixmap(loadPicture(picture, QSize(651, 600)));
    lblMonolog->setText(text);
    // The label grows with its text and the balloon with the label.
    const int h = lblMonolog->heightForWidth(471);
    // The label keeps its 471-pixel width and is at least 20 pixels tall, which also covers a
    // negative height answer.
    lblMonolog->resize(471, qMax(20, h));
    // The balloon adds 60 pixels to the label's height, with a floor of 120. A 90-pixel label
    // gives a 150-pixel balloon. A 50-pixel label gives 120, as does any label up to 60 pixels.
    baloon->resize(531, lblMonolog->height() > 60 ? lblMonolog->height() + 60 : 120);
}

// Builds the chat panel: a hidden picture slot, the chat list, hang-up and OK picture buttons, a
// scrolling transcript and an input line.
void frmGame::buildChat()
{
    picIRC = pictureLabel(this, QStringLiteral("picIRC"), QRect(0, 0, 651, 600), QStringLiteral("misc"));
    IRCpicture = new ucPicture(picIRC);
    IRCpicture->setObjectName(QStringLiteral("IRCpicture"));
    IRCpicture->setGeometry(20, 20, 150, 200);
    IRCpicture->hide();
    IRClist = listBox(picIRC, QStringLiteral("IRClist"), QRect(20, 356, 161, 196));
    Command8 = textButton(picIRC, QStringLiteral("Command8"), QString(), QRect(20, 560, 31, 21), QStringLiteral("ui\\chat-hangup"));
    IRCok = textButton(picIRC, QStringLiteral("IRCok"), QString(), QRect(60, 560, 121, 23), QStringLiteral("ui\\chat-ok"));
    IRCdisplay = new QTextEdit(picIRC);
    IRCdisplay->setObjectName(QStringLiteral("IRCdisplay"));
    IRCdisplay->setGeometry(190, 20, 441, 533);
    IRCdisplay->setReadOnly(true);
    IRCdisplay->setFont(gameFont(QStringLiteral("Courier New"), 11));
    IRCdisplay->setFocusPolicy(Qt::NoFocus);
    IRCdisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    IRCinput = new QLineEdit(picIRC);
    IRCinput->setObjectName(QStringLiteral("IRCinput"));
    IRCinput->setGeometry(190, 560, 441, 25);
    // The input line is read-only and takes no focus: the player cannot type into it, and only
    // code can change what it shows.
    IRCinput->setReadOnly(true);
    IRCinput->setFont(gameFont(QStringLiteral("Courier New"), 13));
    IRCinput->setFocusPolicy(Qt::NoFocus);
    StageWindow::pressOnEnter(IRClist, IRCok);
    connect(IRClist, &QListWidget::currentRowChanged, this, [this](int row) { selectChatEntry(m_g, row); });
    // While the chat is busy, clicks on OK and on hang-up are dropped before they reach act.
    connect(IRCok, &QPushButton::clicked, this, [this] {
        if (m_g.chat.busy)
            return;
        act([](Game& g) { chatOk(g); });
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        if (m_g.chat.busy)
            return;
        act([](Game& g) { hangUp(g); });
    });
}

// Builds the computer panel: a black screen, four desktop icons and three windows (law, browser
// and argument), each with its own controls. The panel draws nothing by itself: updateComputer
// shows and hides every part from the game state.
void frmGame::buildComputer()
{
    picComputer = pictureLabel(this, QStringLiteral("picComputer"), QRect(0, 0, 651, 600), QStringLiteral("doors"));
    compMonitor = new QLabel(picComputer);
    compMonitor->setObjectName(QStringLiteral("picBlack"));
    compMonitor->setGeometry(30, 50, 580, 486);
    compMonitor->setStyleSheet(QStringLiteral("background:black;"));
    compMonitor->hide();
    // Makes a flat icon button whose picture is scaled to the button's own size.
    auto icon = [this](const QString& name, const QString& pic, QRect r) {
        auto* b = new QPushButton(picComputer);
        b->setObjectName(name);
        b->setGeometry(r);
        b->setIcon(QIcon(loadPicture(QStringLiteral("ui\\") + pic + QStringLiteral(".png"), r.size())));
        b->setIconSize(r.size());
        b->setFlat(true);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    Image1 = icon(QStringLiteral("Image1"), QStringLiteral("icon-browser"), QRect(50, 90, 121, 101));
    Image2 = icon(QStringLiteral("Image2"), QStringLiteral("icon-argument"), QRect(70, 220, 81, 91));
    Image3 = icon(QStringLiteral("Image3"), QStringLiteral("icon-law"), QRect(70, 340, 91, 81));
    Image4 = icon(QStringLiteral("Image4"), QStringLiteral("icon-leave"), QRect(40, 500, 61, 31));

    lawWindow = pictureLabel(picComputer, QStringLiteral("picLAW"), QRect(210, 80, 381, 381), QStringLiteral("thelaw"));
    lawWindow->setStyleSheet(QStringLiteral("background:rgb(192,192,255);"));
    lawTitle = makeLabel(lawWindow, QStringLiteral("lawTitle"), QRect(22, 150, 337, 24), gameFont(QStringLiteral("Arial"), 14, true), Qt::black);
    lawTitle->setStyleSheet(QStringLiteral("background:rgb(192,192,255);"));
    lawTitle->setAlignment(Qt::AlignCenter);
    lawText = new QTextEdit(lawWindow);
    lawText->setObjectName(QStringLiteral("lawText"));
    lawText->setGeometry(22, 178, 337, 150);
    lawText->setReadOnly(true);
    lawText->setFont(gameFont(QStringLiteral("Times New Roman"), 14));
    LAWsearch = textButton(lawWindow, QStringLiteral("LAWsearch"), QStringLiteral("SEARCH"), QRect(20, 335, 80, 26));
    lawBackBtn = textButton(lawWindow, QStringLiteral("lawBack"), QStringLiteral("<"), QRect(150, 335, 50, 26));
    lawNextBtn = textButton(lawWindow, QStringLiteral("lawNext"), QStringLiteral(">"), QRect(210, 335, 50, 26));
    LAWquit = textButton(lawWindow, QStringLiteral("LAWquit"), QStringLiteral("QUIT"), QRect(281, 335, 80, 26));
    // The close boxes sit at x 360, which is the 381-pixel window width minus the box's 21 pixels,
    // so each lies in the window's top-right corner.
    Image9 = closeBox(lawWindow, QStringLiteral("Image9"), QPoint(360, 0));

    browserWindow = pictureLabel(picComputer, QStringLiteral("picBrowser"), QRect(210, 80, 381, 381), QStringLiteral("browser"));
    lblBrowser = makeLabel(browserWindow, QStringLiteral("lblBrowser"), QRect(110, 169, 191, 21), gameFont(QStringLiteral("Arial"), 13),
                           Qt::black);
    lblBrowser->setText(QStringLiteral("What do you want to search for?"));
    lblBrowser->setAttribute(Qt::WA_TranslucentBackground, false);
    lblBrowser->setStyleSheet(QStringLiteral("QLabel#lblBrowser { background: white; color: black; }"));
    browserList = listBox(browserWindow, QStringLiteral("browserList"), QRect(75, 200, 215, 109));
    BrowserQuit = textButton(browserWindow, QStringLiteral("BrowserQuit"), QStringLiteral("QUIT"), QRect(75, 315, 101, 21));
    BrowserSearch = textButton(browserWindow, QStringLiteral("BrowserSearch"), QStringLiteral("SEARCH"), QRect(188, 315, 101, 21));
    Image7 = closeBox(browserWindow, QStringLiteral("Image7"), QPoint(360, 0));

    argWindow = pictureLabel(picComputer, QStringLiteral("PicArgument"), QRect(210, 80, 380, 380), QStringLiteral("argumentwelcome"));
    argWindow->setStyleSheet(QStringLiteral("background:rgb(255,192,192);"));
    argLabel = makeLabel(argWindow, QStringLiteral("lblArgument"), QRect(70, 160, 241, 41), gameFont(QStringLiteral("Arial"), 12, true), Qt::black);
    argLabel->setWordWrap(true);
    ArgBtn = textButton(argWindow, QStringLiteral("ArgBtn"), QString(), QRect(70, 190, 231, 31));
    argQuit = textButton(argWindow, QStringLiteral("argQuit"), QStringLiteral("Quit"), QRect(70, 240, 231, 31));
    const QStringList tones = {QStringLiteral("None"), QStringLiteral("Sensitive tone"), QStringLiteral("Exact tone"),
                               QStringLiteral("Protective tone")};
    // The group makes the four tone buttons exclusive, so checking one unchecks the others. A
    // click reports the tone straight to the rules, outside act.
    auto* toneGroup = new QButtonGroup(argWindow);
    for (int i = 0; i < 4; ++i) {
        argTone[i] = new QRadioButton(tones[i], argWindow);
        argTone[i]->setObjectName(QStringLiteral("argTone(%1)").arg(i));
        argTone[i]->setGeometry(70, 200 + i * 20, 141, 21);
        argTone[i]->setFont(gameFont(QStringLiteral("Arial"), 12));
        argTone[i]->setStyleSheet(QStringLiteral("background:white; color:black;"));
        argTone[i]->setFocusPolicy(Qt::TabFocus);
        toneGroup->addButton(argTone[i], i);
        connect(argTone[i], &QRadioButton::clicked, this, [this, i] { selectArgumentTone(m_g, i); });
    }
    argStart = textButton(argWindow, QStringLiteral("argStart"), QStringLiteral("Start writing"), QRect(180, 260, 121, 21));
    // Both close boxes of the argument window quit the argument, the same as argQuit.
    for (QPushButton* close : {closeBox(argWindow, QStringLiteral("Image6"), QPoint(360, 0)),
                               closeBox(argWindow, QStringLiteral("Image8"), QPoint(310, 100))})
        connect(close, &QPushButton::clicked, this, [this] { act([](Game& g) { quitArgument(g); }); });

    connect(Image1, &QPushButton::clicked, this, [this] { act([](Game& g) { openBrowser(g); }); });
    connect(Image2, &QPushButton::clicked, this, [this] { act([](Game& g) { openArgumentWindow(g); }); });
    connect(Image3, &QPushButton::clicked, this, [this] { act([](Game& g) { openLawDatabase(g); }); });
    connect(Image4, &QPushButton::clicked, this, [this] { act([](Game& g) { leaveComputer(g); }); });
    connect(LAWsearch, &QPushButton::clicked, this, [this] { act([](Game& g) { lawSearch(g); }); });
    connect(lawBackBtn, &QPushButton::clicked, this, [this] { act([](Game& g) { lawBack(g); }); });
    connect(lawNextBtn, &QPushButton::clicked, this, [this] { act([](Game& g) { lawNext(g); }); });
    for (QPushButton* close : {LAWquit, Image9})
        connect(close, &QPushButton::clicked, this, [this] { act([](Game& g) { closeLaw(g); }); });
    StageWindow::pressOnEnter(browserList, BrowserSearch);
    connect(browserList, &QListWidget::currentRowChanged, this, [this](int row) { selectBrowserEntry(m_g, row); });
    connect(BrowserSearch, &QPushButton::clicked, this, [this] { act([](Game& g) { browserSearch(g); }); });
    for (QPushButton* close : {BrowserQuit, Image7})
        connect(close, &QPushButton::clicked, this, [this] { act([](Game& g) { closeBrowser(g); }); });
    connect(ArgBtn, &QPushButton::clicked, this, [this] { act([](Game& g) { argumentButton(g); }); });
    connect(argStart, &QPushButton::clicked, this, [this] { act([](Game& g) { startWriting(g); }); });
    connect(argQuit, &QPushButton::clicked, this, [this] { act([](Game& g) { quitArgument(g); }); });
    // The first redraw makes the new widgets match the current computer state before the panel is
    // ever shown.
    updateComputer(ComputerPart::Monitor);
}

// Redraws every part of the computer panel from m_g.computer, whichever part is named, so any
// state change can be shown by one call. A picture is replaced only when its name is not empty; an
// empty name keeps the one shown before. The browser list is rebuilt on every call, with signals
// blocked by fillList.
void frmGame::updateComputer(ComputerPart)
{
    const ComputerView& c = m_g.computer;
    if (!c.monitorPicture.isEmpty())
        picComputer->setPixmap(loadPicture(c.monitorPicture, QSize(651, 600)));
    compMonitor->setVisible(c.blackScreen);
    for (QPushButton* b : {Image1, Image2, Image3})
        b->setVisible(c.iconsShown);
    // The way out stays there from the first moment of the boot.
    Image4->setVisible(c.monitorShown);
    lawWindow->setVisible(c.lawShown);
    lawTitle->setVisible(c.lawTitleShown);
    lawText->setVisible(c.lawTitleShown);
    lawTitle->setText(c.lawTitle);
    lawText->setPlainText(c.lawText);
    lawBackBtn->setEnabled(c.lawBackEnabled);
    lawNextBtn->setEnabled(c.lawNextEnabled);
    LAWsearch->setEnabled(c.lawSearchEnabled);
    browserWindow->setVisible(c.browserShown);
    if (!c.browserPicture.isEmpty())
        browserWindow->setPixmap(loadPicture(c.browserPicture, QSize(381, 381)));
    lblBrowser->setVisible(c.browserListShown);
    browserList->setVisible(c.browserListShown);
    fillList(browserList, c.browserList, c.browserSelected);
    BrowserSearch->setEnabled(c.browserSearchEnabled);
    argWindow->setVisible(c.argumentShown);
    if (!c.argumentPicture.isEmpty())
        argWindow->setPixmap(loadPicture(c.argumentPicture, QSize(381, 381)));
    argLabel->setText(c.argumentLabel);
    argLabel->setVisible(c.argumentLabelShown);
    ArgBtn->setText(c.argumentButton);
    ArgBtn->setVisible(c.argumentButtonShown);
    argQuit->setVisible(c.argumentQuitShown);
    // A tone is only ever checked here, never unchecked. The exclusive group unchecks the others.
    // A selected value outside 0 to 3 leaves the previous check in place.
    for (int i = 0; i < 4; ++i) {
        argTone[i]->setVisible(c.argumentTonesShown);
        if (c.argumentToneSelected == i)
            argTone[i]->setChecked(true);
    }
    argStart->setVisible(c.argumentTonesShown);
    // The boot runs on a one-second timer until the rules say it is over.
    if (c.booting) {
        // Each call made while booting queues its own tick. The pointer and the booting test at
        // firing time drop a tick that arrives after the window is gone or after the boot has
        // ended.
        QPointer<frmGame> self(this);
        QTimer::singleShot(scaledMs(1000), this, [self] {
            if (self && self->m_g.computer.booting)
                self->act([](Game& g) { bootTick(g); });
        });
    }
}

} // namespace qv
