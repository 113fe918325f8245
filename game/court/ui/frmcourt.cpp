/*
 * Builds the court screen and carries out what the hearing asks of it: speech-balloon lines, the
 * witness-selection panel, the keyword list and the objection button. The game code waits on it
 * synchronously. askQuestion and waitForClick each run a nested QEventLoop that talkOK, a click, a
 * key or the destructor quits, and each checks a QPointer afterwards because the screen may be
 * gone by then. Clicks go back into the game through ConfirmWitnessSelection, SpyButtonClick and
 * PlayerObjectionClick, and ConfirmWitnessSelection runs the whole hearing from inside ISok's
 * click. Key handling lets Escape, T and the arrows work whichever control has the keyboard.
 */
#include "frmcourt.h"

#include "court.h"
#include "frmnews.h"
#include "game.h"
#include "media.h"
#include "persons.h"
#include "shadowlabel.h"
#include "shell.h"
#include "transcriptview.h"
#include "ucpicture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qv {

namespace {

QPushButton* pictureButton(QWidget* parent, const QString& name, const QString& caption, QRect r, const QString& picture,
                           const QString& extraStyle = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFocusPolicy(Qt::TabFocus);
    b->setCursor(Qt::PointingHandCursor);
    // The picture is stretched as a border image behind the caption; disabled buttons show grey
    // text.
    b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1); %2} QPushButton:disabled{color:#808080;}")
                         .arg(mediaPath(picture, QStringLiteral(".png")), extraStyle));
    return b;
}

// Height of lblWho for names that fit; fitWho grows it only as far as the caller allows.
constexpr int kWhoHeight = 31;
constexpr int kSmallestText = 11;

QListWidget* listBox(QWidget* parent, const QString& name, QRect r)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(gameFont(QStringLiteral("Arial"), 13));
    return l;
}

// lblWho is one small box over the portrait: a long name takes a smaller font, down to the smallest the
// stage still reads well, then a third line in the gap above the keyword list; only a name longer still
// loses its end, shown whole in the tooltip.
void fitWho(QLabel* label, const QString& text, int maxHeight)
{
    label->setText(text);
    label->setToolTip(QString());
    label->resize(label->width(), kWhoHeight);
    // Tries 12 px and then 11 px at the normal height; a name that still wraps past the box at 11
    // px falls through to the steps below.
    for (int px = 12; px >= kSmallestText; --px) {
        label->setFont(gameFont(QStringLiteral("Arial"), px, true));
        if (label->heightForWidth(label->width()) <= label->height())
            return;
    }
    // Grows the box to the text's height, never below 31 px or above maxHeight.
    label->resize(label->width(), qBound(kWhoHeight, label->heightForWidth(label->width()), maxHeight));
    QString shown = text;
    // Chops one character at a time and adds an ellipsis until the text fits or one character is
    // left.
    while (shown.size() > 1 && label->heightForWidth(label->width()) > label->height()) {
        shown.chop(1);
        label->setText(shown.trimmed() + QChar(0x2026));
    }
    if (label->text() != text)
        label->setToolTip(text);
}

} // namespace

frmCourt::frmCourt(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_g(shell.game())
{
    makeStagePage(this, QStringLiteral("frmCourt"));

    background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, 800, 600);
    background->setScaledContents(true);
    // The court room picture is the case's place 1; without it an empty path is loaded.
    const CasePlace* court = placeAt(m_g, 1);
    background->setPixmap(loadPicture(QStringLiteral("\\") + (court ? court->picture : QString()), QSize(800, 600)));

    // The balloon, its text and its tail; hidden while nobody speaks.
    baloon = new QLabel(this);
    baloon->setObjectName(QStringLiteral("baloon"));
    baloon->setGeometry(30, 70, 531, 119);
    baloon->setStyleSheet(QStringLiteral("background:white; border:1px solid black; border-radius:24px;"));
    Image5 = new QLabel(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(558, 110, 56, 46);
    Image5->setScaledContents(true);
    Image5->setPixmap(loadPicture(QStringLiteral("ui\\balloon-tail.png"), QSize(56, 46)));
    courtTalk = makeLabel(this, QStringLiteral("courtTalk(0)"), QRect(60, 90, 470, 40), gameFont(QStringLiteral("Andy"), 27, true),
                          Qt::black);
    courtTalk->setWordWrap(true);
    courtTalk->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    talkPicture = new ucPicture(this);
    talkPicture->setObjectName(QStringLiteral("talkPicture"));
    talkPicture->setGeometry(630, 20, 150, 200);

    lblWho = makeLabel(this, QStringLiteral("lblWho"), QRect(630, 20, 150, kWhoHeight), gameFont(QStringLiteral("Arial"), 12, true), Qt::white);
    lblWho->setAlignment(Qt::AlignCenter);
    lblWho->setWordWrap(true);
    lblWho->setStyleSheet(QStringLiteral("color:white; background:rgba(0,0,0,150);"));
    TalkList = listBox(this, QStringLiteral("TalkList"), QRect(630, 60, 151, 164));
    talkOK = pictureButton(this, QStringLiteral("talkOK"), QStringLiteral("Disscuss Keyword"), QRect(630, 230, 151, 21),
                           QStringLiteral("ui\\talk-ok"));
    talkOK->setFont(gameFont(QStringLiteral("Arial"), 13));
    Command3 = pictureButton(this, QStringLiteral("Command3"), QStringLiteral("objection"), QRect(630, 530, 149, 49),
                             QStringLiteral("ui\\objection"), QStringLiteral("color:#ffffc0; padding-left:46px; padding-right:4px;"));
    // The caption keeps clear of the hand at the picture's left.
    Command3->setFont(gameFont(QStringLiteral("BroadwayEngraved BT"), 17));
    transcriptButton(m_g, this, QPoint(10, 10));

    // The interrogation-selection panel.
    picIS = new QWidget(this);
    picIS->setObjectName(QStringLiteral("picIS"));
    picIS->setGeometry(200, 150, 400, 300);
    picIS->setAttribute(Qt::WA_StyledBackground);
    picIS->setStyleSheet(QStringLiteral("#picIS{background:rgb(255,255,192); border:2px solid #605020;}"));
    Label1 = makeLabel(picIS, QStringLiteral("Label1"), QRect(10, 6, 380, 24), gameFont(QStringLiteral("Arial"), 17, true),
                       Qt::black, QStringLiteral("Interrogation selection"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(picIS, QStringLiteral("Label2"), QRect(10, 32, 380, 48), gameFont(QStringLiteral("Arial"), 12), Qt::black,
                       QStringLiteral("Select maximum up to 2 persons you want to interrogate on court today.Note that you can ask "
                                      "to call up the same person only twice."));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ISlist = listBox(picIS, QStringLiteral("ISlist"), QRect(10, 85, 220, 168));
    ISpicture = new ucPicture(picIS);
    ISpicture->setObjectName(QStringLiteral("ISpicture"));
    ISpicture->setGeometry(240, 88, 150, 200);
    ISok = new QPushButton(QStringLiteral("CONFIRM SELECTION"), picIS);
    ISok->setObjectName(QStringLiteral("ISok"));
    ISok->setGeometry(10, 260, 220, 31);
    ISok->setFont(gameFont(QStringLiteral("Arial"), 13, true));
    ISok->setFocusPolicy(Qt::TabFocus);
    ISok->setCursor(Qt::PointingHandCursor);
    isSPY = new QPushButton(picIS);
    isSPY->setObjectName(QStringLiteral("isSPY"));
    isSPY->setGeometry(190, 260, 40, 31);
    isSPY->setToolTip(QStringLiteral("Spy"));
    isSPY->setIcon(QIcon(loadPicture(QStringLiteral("ui\\spy.png"), QSize(31, 31))));
    isSPY->setIconSize(QSize(27, 27));
    isSPY->setFocusPolicy(Qt::TabFocus);
    isSPY->setCursor(Qt::PointingHandCursor);
    isSPYinfo = makeLabel(picIS, QStringLiteral("isSPYinfo"), QRect(10, 85, 220, 168), gameFont(QStringLiteral("Arial"), 13, true),
                          Qt::black, QStringLiteral("The other lawyer has selected these persons: --------"));
    isSPYinfo->setWordWrap(true);
    isSPYinfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Everything but the background starts hidden; openSelection, showLine, askQuestion and
    // setObjectionShown bring each part up when it is needed.
    for (QWidget* w : {static_cast<QWidget*>(baloon), static_cast<QWidget*>(Image5), static_cast<QWidget*>(courtTalk),
                       static_cast<QWidget*>(talkPicture), static_cast<QWidget*>(lblWho), static_cast<QWidget*>(TalkList),
                       static_cast<QWidget*>(talkOK), static_cast<QWidget*>(Command3), static_cast<QWidget*>(picIS),
                       static_cast<QWidget*>(isSPY), static_cast<QWidget*>(isSPYinfo)})
        w->hide();
    picIS->raise();

    // The screen sees the keys before its lists do (Escape cuts a line short wherever the focus is).
    ISlist->installEventFilter(this);
    TalkList->installEventFilter(this);
    // By keyboard: Space ticks a person, Enter confirms; Enter on a keyword asks it.
    StageWindow::pressOnEnter(ISlist, ISok);
    StageWindow::pressOnEnter(TalkList, talkOK);

    connect(ISlist, &QListWidget::itemClicked, this, &frmCourt::ISlist_Click);
    // itemChanged also fires when a checkbox is ticked by keyboard, so the button state follows
    // every tick.
    connect(ISlist, &QListWidget::itemChanged, this, &frmCourt::ISlist_Click);
    // The face shown follows the current row, by mouse or by the arrow keys.
    connect(ISlist, &QListWidget::currentRowChanged, this, &frmCourt::showSelected);
    connect(isSPY, &QPushButton::clicked, this, &frmCourt::isSPY_Click);
    connect(ISok, &QPushButton::clicked, this, &frmCourt::ISok_Click);
    connect(talkOK, &QPushButton::clicked, this, &frmCourt::talkOK_Click);
    connect(Command3, &QPushButton::clicked, this, &frmCourt::Command3_Click);
}

frmCourt::~frmCourt()
{
    // Quits a pending wait so askQuestion or waitForClick returns; both see through their QPointer
    // that the screen is gone and touch no member.
    if (m_questionLoop)
        m_questionLoop->quit();
    if (m_clickLoop)
        m_clickLoop->quit();
}

void frmCourt::openSelection()
{
    const CourtHearing& h = m_g.court;
    {
        // Signals are blocked while the list is refilled so ISlist_Click and showSelected do not
        // run on half-built rows; showSelected is called once afterwards.
        const QSignalBlocker block(ISlist);
        ISlist->clear();
        for (const ListEntry& e : h.selection) {
            auto* item = new QListWidgetItem(e.text, ISlist);
            item->setData(Qt::UserRole, e.data);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        if (ISlist->count() > 0)
            ISlist->setCurrentRow(0);
    }
    showSelected(ISlist->currentRow());
    // Nothing is ticked yet, so the button starts enabled.
    ISok->setEnabled(true);
    // With the spy button, ISok shrinks to 161 px and the spy button sits 6 px to its right: from
    // x 10, ISok ends at 171 and the spy button spans 177 to 217.
    ISok->resize(h.spyButtonShown ? 161 : 220, ISok->height());
    isSPY->move(ISok->x() + 161 + 6, ISok->y());
    isSPY->setVisible(h.spyButtonShown);
    // Each opening shows the list again, not a report left from before.
    isSPYinfo->hide();
    ISlist->show();
    ISok->show();
    picIS->show();
    picIS->raise();
    raiseTranscript(this);
    // The screen takes the keyboard first, in case the stage declines to hand it to the list.
    setFocus();
    if (StageWindow* stage = StageWindow::instance())
        stage->offerFocus(ISlist);
}

void frmCourt::closeSelection()
{
    // The keyboard stays on the screen rather than moving to a control behind the panel.
    keepKeyboard(picIS);
    picIS->hide();
}

void frmCourt::keepKeyboard(QWidget* going)
{
    // A control about to hide would hand the keyboard to whatever comes next in the window; the screen
    // keeps it instead, so Escape and T go on working.
    if (QWidget* f = focusWidget(); f && (f == going || going->isAncestorOf(f)))
        setFocus(Qt::OtherFocusReason);
}

void frmCourt::showSelected(int row)
{
    const CourtHearing& h = m_g.court;
    // Nobody to call: the panel shows no face.
    if (row < 0 || row >= h.selection.size()) {
        ISpicture->hide();
        return;
    }
    const int p = h.selection[row].data;
    ISpicture->setText(PersonName(m_g, p));
    ISpicture->setPicture(PersonPicturePath(m_g, p));
    ISpicture->show();
}

QList<int> frmCourt::tickedRows() const
{
    QList<int> rows;
    // Row indices come out in list order, the form ConfirmWitnessSelection expects.
    for (int i = 0; i < ISlist->count(); ++i)
        if (ISlist->item(i)->checkState() == Qt::Checked)
            rows << i;
    return rows;
}

void frmCourt::ISlist_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    // Re-enabled on every change, then disabled while more than two rows are ticked, the same
    // limit ConfirmWitnessSelection enforces.
    ISok->setEnabled(true);
    showSelected(ISlist->row(item));
    if (tickedRows().size() > 2)
        ISok->setEnabled(false);
}

void frmCourt::isSPY_Click()
{
    SpyButtonClick(m_g);
    const bool shown = m_g.court.spyReportShown;
    isSPYinfo->setText(m_g.court.spyReport);
    // The report takes the list's place and ISok hides with it, so the selection cannot be
    // confirmed while the report is up.
    isSPYinfo->setVisible(shown);
    ISlist->setVisible(!shown);
    ISok->setVisible(!shown);
}

void frmCourt::ISok_Click()
{
    // The whole hearing runs from here; the panel is gone by the time a second click could come.
    if (m_confirming || !ISok->isEnabled())
        return;
    const QList<int> rows = tickedRows();
    if (rows.size() > 2)
        return;
    // Blocks re-entry while the hearing runs inside the call below, which spins nested event
    // loops.
    m_confirming = true;
    QPointer<frmCourt> self(this);
    ConfirmWitnessSelection(m_g, rows);
    // The hearing ends with the court page closed, which may destroy this screen before the call
    // returns; the flag is only reset if the screen still exists.
    if (self)
        m_confirming = false;
}

void frmCourt::showLine(const QString& name, const QString& picture, const QString& text)
{
    // A new line starts unskipped; escapePressed sets this so hideLine does not wait for a click.
    m_lineSkipped = false;
    courtTalk->setText(text);
    fitSpeechBalloon(courtTalk, 470, baloon, 120, 60, 60);
    // An empty picture keeps the portrait already shown; CourtSay sends empty details when the
    // stage shows no text.
    if (!picture.isEmpty())
        talkPicture->setPicture(picture);
    talkPicture->setText(name);
    baloon->show();
    Image5->show();
    courtTalk->show();
    baloon->raise();
    Image5->raise();
    courtTalk->raise();
    talkPicture->show();
    talkPicture->raise();
    raiseTranscript(this);
}

void frmCourt::hideLine(bool keepPortrait)
{
    // Fast waits (tests, the fast demo) never stop for a click.
    if (m_shell.comfort().clickAfterCourtLine && !m_lineSkipped && waitSpeed() > 0) {
        QPointer<frmCourt> self(this);
        waitForClick();
        // The screen may have been destroyed during the wait; nothing more is touched then.
        if (!self)
            return;
    }
    // keepPortrait leaves the speaker's face up for the next step.
    if (!keepPortrait)
        talkPicture->hide();
    baloon->hide();
    Image5->hide();
    courtTalk->hide();
}

void frmCourt::waitForClick()
{
    // Released so the next click reaches this screen.
    if (StageWindow* stage = StageWindow::instance())
        stage->releaseMouseGrab();
    // Enter and Space go on here, so no focused button may take them meanwhile.
    QPointer<QWidget> focused = focusWidget();
    setFocus(Qt::OtherFocusReason);
    QPointer<frmCourt> self(this);
    QEventLoop loop;
    m_clickLoop = &loop;
    // Runs until a click, a key, Escape or the destructor quits it.
    loop.exec();
    if (!self)
        return;
    m_clickLoop = nullptr;
    // Focus goes back only if the old control still shows and nothing else took the keyboard
    // meanwhile.
    if (focused && focused != this && focused->isVisible() && hasFocus())
        focused->setFocus(Qt::OtherFocusReason);
}

void frmCourt::mousePressEvent(QMouseEvent* e)
{
    // A click anywhere on the screen ends the wait and is consumed there.
    if (m_clickLoop) {
        m_clickLoop->quit();
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

int frmCourt::askQuestion(const QString& who, const QList<ListEntry>& entries)
{
    {
        const QSignalBlocker block(TalkList);
        TalkList->clear();
        for (const ListEntry& e : entries)
            (new QListWidgetItem(e.text, TalkList))->setData(Qt::UserRole, e.data);
        // No row is current, so talkOK does nothing until the player picks one.
        TalkList->setCurrentRow(-1);
    }
    // The gap down to the list, 60 - 20 = 40 px, is the most lblWho may grow.
    fitWho(lblWho, who, TalkList->y() - lblWho->y());
    // The portrait would sit under lblWho and the list, so it is hidden while they show.
    talkPicture->hide();
    for (QWidget* w : {static_cast<QWidget*>(lblWho), static_cast<QWidget*>(TalkList), static_cast<QWidget*>(talkOK)}) {
        w->show();
        w->raise();
    }
    raiseTranscript(this);
    if (StageWindow* stage = StageWindow::instance())
        stage->offerFocus(TalkList);
    // Waits for the click in the event loop; the screen closing (the program ending) ends the wait too.
    QPointer<frmCourt> self(this);
    if (StageWindow* stage = StageWindow::instance())
        stage->releaseMouseGrab();
    QEventLoop loop;
    m_questionLoop = &loop;
    // If the loop ends without talkOK, -1 stays; the Qt stage then turns it into the closing row.
    m_chosenRow = -1;
    loop.exec();
    if (!self)
        return -1;
    m_questionLoop = nullptr;
    hideQuestion();
    return m_chosenRow;
}

void frmCourt::talkOK_Click()
{
    // With nothing selected the list stays up.
    QListWidgetItem* item = TalkList->currentItem();
    // Acts only while a question wait is running and a row is actually selected.
    if (!m_questionLoop || !item || !item->isSelected())
        return;
    m_chosenRow = TalkList->row(item);
    // The keyword is stored here as well; PlayerInterrogation sets it again from the returned row.
    m_g.court.chosenKeyword = item->data(Qt::UserRole).toInt();
    hideQuestion();
    m_questionLoop->quit();
}

void frmCourt::hideQuestion()
{
    // The keyboard stays on the screen as the list and its button hide.
    keepKeyboard(TalkList);
    keepKeyboard(talkOK);
    lblWho->hide();
    TalkList->hide();
    talkOK->hide();
}

void frmCourt::setObjectionShown(bool shown)
{
    // Before the button hides, the keyboard is kept on the screen so Escape and T still work.
    if (!shown)
        keepKeyboard(Command3);
    Command3->setVisible(shown);
    if (shown) {
        Command3->raise();
        raiseTranscript(this);
    }
}

void frmCourt::Command3_Click() { PlayerObjectionClick(m_g); }

bool frmCourt::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in either list is handled by the screen and goes no further.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escapePressed();
        return true;
    }
    // T opens the transcript from the lists too, instead of searching them for a name with a T.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_T
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        toggleTranscript(m_g, this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCourt::escapePressed()
{
    // In the wait after a line Escape only goes on: the line is over, there is no speech left to cut.
    if (m_clickLoop) {
        m_clickLoop->quit();
        return;
    }
    // Sets the game's skipSpeech to -1 and marks the line skipped, so hideLine does not then wait
    // for a click.
    m_g.skipSpeech = -1;
    m_lineSkipped = true;
}

void frmCourt::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        escapePressed();
        return;
    }
    // Any other key ends the wait after a line too.
    if (m_clickLoop && !e->isAutoRepeat()) {
        m_clickLoop->quit();
        return;
    }
    if (e->key() == Qt::Key_T) {
        toggleTranscript(m_g, this);
        return;
    }
    // The arrows move in the list on show even before it has the keyboard, and give it the keyboard.
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        // ISlist while the selection panel shows, otherwise TalkList when it is up, otherwise no
        // list.
        QListWidget* list = ISlist->isVisibleTo(this) && picIS->isVisible() ? ISlist
            : TalkList->isVisibleTo(this)                                   ? TalkList
                                                                            : nullptr;
        if (list) {
            list->setFocus(Qt::TabFocusReason);
            // A copy goes to the list, which then moves its row as if it had received the key
            // itself.
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
            QCoreApplication::sendEvent(list, &copy);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

} // namespace qv
