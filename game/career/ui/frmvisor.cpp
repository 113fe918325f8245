/*
 * Builds the pocket organiser as a 300 x 400 widget whose controls lie over a green screen area
 * inside a body picture, and drives it from an Organiser that holds the state. Each click is
 * passed to the organiser, then sync() copies the organiser's title, menu, list, slot and OK state
 * back onto the widgets. When the game's planningOpen is set, the device shows four time slots and
 * a location list. Otherwise it shows a menu leading to trial info, media analysis or the personal
 * log, tracked in m_view. run() shows it as an overlay and deletes it afterwards.
 */
#include "frmvisor.h"

#include "game.h"
#include "media.h"
#include "organiser.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QPainter>

namespace qv {

// The device's screen, inside the body picture.
static const QRect kScreen(22, 40, 256, 290);

// Screen labels share dark green text and word wrap; only size and boldness vary.
static QLabel* screenLabel(QWidget* parent, const QString& name, QRect r, int size = 13, bool bold = false)
{
    QLabel* l = makeLabel(parent, name, r, gameFont(QStringLiteral("Arial"), size, bold), QColor(20, 40, 20));
    l->setWordWrap(true);
    return l;
}

frmVisor::frmVisor(Shell& shell, Game& g, Organiser& organiser, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_g(g)
    , m_o(organiser)
{
    setObjectName(QStringLiteral("frmVisor"));
    setFixedSize(300, 400);
    auto* body = new QLabel(this);
    body->setGeometry(0, 0, 300, 400);
    body->setScaledContents(true);
    body->setPixmap(loadPicture(QStringLiteral("ui\\paw.png"), QSize(300, 400)));
    auto* screen = new QLabel(this);
    screen->setGeometry(kScreen);
    screen->setStyleSheet(QStringLiteral("background:#b8d0a0;"));
    // Every screen control is placed relative to kScreen's top-left corner, (22, 40).
    const int x = kScreen.left(), y = kScreen.top();

    PawTitle = screenLabel(this, QStringLiteral("PawTitle"), QRect(x + 4, y + 2, 248, 36), 14, true);
    PawTitle->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        // The four slot buttons read 8:00, 10:00, 12:00 and 14:00 (8 + 2 * i). Button i reports
        // turn i + 1, so turns run from 1 to 4.
        Command[i] = new QPushButton(QStringLiteral("%1:00").arg(8 + 2 * i), this);
        Command[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        Command[i]->setGeometry(x + 6, y + 44 + i * 36, 70, 30);
        Command[i]->setFont(gameFont(QStringLiteral("Arial"), 12, true));
        connect(Command[i], &QPushButton::clicked, this, [this, i] { clickSlot(i + 1); });
        Place[i] = screenLabel(this, QStringLiteral("Place(%1)").arg(i), QRect(x + 82, y + 44 + i * 36, 170, 30), 13, true);
    }
    Locationlist = new QListWidget(this);
    Locationlist->setObjectName(QStringLiteral("Locationlist"));
    // The list covers the same area as the slot rows; sync hides the place labels while it shows.
    Locationlist->setGeometry(x + 6, y + 44, 244, 190);
    Locationlist->setFont(gameFont(QStringLiteral("Arial"), 13));
    // A row change goes straight to the organiser. sync blocks this signal while refilling, so a
    // refill never counts as a choice.
    connect(Locationlist, &QListWidget::currentRowChanged, this, [this](int row) { m_o.selectLocation(row); });
    OK = new QPushButton(this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(x + 40, y + 252, 176, 30);
    OK->setFont(gameFont(QStringLiteral("Arial"), 13, true));
    connect(OK, &QPushButton::clicked, this, [this] { okClicked(); });

    picInfo = new QWidget(this);
    picInfo->setObjectName(QStringLiteral("picInfo"));
    picInfo->setGeometry(x, y + 40, 256, 250);
    for (int i = 0; i < 8; ++i)
        lbliNFO[i] = screenLabel(picInfo, QStringLiteral("lbliNFO(%1)").arg(i), QRect(6, i * 31, 244, 30), 11);

    picMedia = new QWidget(this);
    picMedia->setObjectName(QStringLiteral("picMedia"));
    picMedia->setGeometry(x, y + 40, 256, 250);
    const QStringList media = {QStringLiteral("MEMBERS OF THE JURY"), QString(), QString(), QString(), QStringLiteral("JURY OPPINION")};
    // Labels 0 to 3 stack at 20 px steps and label 4 sits at y 84. Only the two headings are bold;
    // labels 1 to 3 are filled by showMedia.
    for (int i = 0; i < 5; ++i)
        lblMedia[i] = screenLabel(picMedia, QStringLiteral("lblMedia(%1)").arg(i), QRect(6, i < 4 ? i * 20 : 84, 244, 20), 12, i == 0 || i == 4);
    lblMedia[0]->setText(media[0]);
    lblMedia[4]->setText(media[4]);
    graph = new QLabel(picMedia);
    graph->setObjectName(QStringLiteral("graph"));
    graph->setGeometry(6, 106, 244, 140);

    LogList = new QListWidget(this);
    LogList->setObjectName(QStringLiteral("LogList"));
    LogList->setGeometry(x + 6, y + 44, 244, 200);
    LogList->setFont(gameFont(QStringLiteral("Arial"), 12));
    connect(LogList, &QListWidget::currentRowChanged, this, [this](int row) { m_o.selectLogEntry(row); });
    txtlogEntry = new QTextEdit(this);
    txtlogEntry->setObjectName(QStringLiteral("txtlogEntry"));
    txtlogEntry->setGeometry(x + 6, y + 44, 244, 200);
    txtlogEntry->setReadOnly(true);
    txtlogEntry->setFont(gameFont(QStringLiteral("Arial"), 12));

    const QStringList icons = {QStringLiteral("paw-info"), QStringLiteral("paw-media"), QStringLiteral("paw-log"), QStringLiteral("paw-close")};
    const QStringList tips = {QStringLiteral("Trial Info"), QStringLiteral("Media Analysis"), QStringLiteral("Personal Log"),
                              QStringLiteral("Close Paw Color")};
    for (int i = 0; i < 4; ++i) {
        Image[i] = new QPushButton(this);
        Image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        Image[i]->setGeometry(36 + i * 60, 342, 40, 40);
        Image[i]->setToolTip(tips[i]);
        Image[i]->setIcon(QIcon(loadPicture(QStringLiteral("ui\\") + icons[i] + QStringLiteral(".png"), QSize(40, 40))));
        Image[i]->setIconSize(QSize(40, 40));
        Image[i]->setFlat(true);
    }
    Image[3]->setProperty("qvEscape", true);
    connect(Image[0], &QPushButton::clicked, this, [this] { showInfo(); });
    connect(Image[1], &QPushButton::clicked, this, [this] { showMedia(); });
    connect(Image[2], &QPushButton::clicked, this, [this] { showLog(); });
    // Closing finishes the overlay with no result code, while a confirmed plan finishes it with 1.
    connect(Image[3], &QPushButton::clicked, this, [this] { m_shell.stage().finishOverlay(this); });

    // The organiser is opened before the panes are chosen, so sync reads its fresh state.
    m_o.open();
    // Planning hides the viewing panes. Viewing hides the planning controls and preloads the log
    // titles, keeping the list hidden until showLog.
    if (m_g.planningOpen) {
        picInfo->hide();
        picMedia->hide();
        LogList->hide();
        txtlogEntry->hide();
    } else {
        for (int i = 0; i < 4; ++i) {
            Command[i]->hide();
            Place[i]->hide();
        }
        Locationlist->hide();
        OK->hide();
        hideViews();
        LogList->clear();
        LogList->addItems(m_o.personalLog());
        LogList->hide();
        PawTitle->setText(QStringLiteral("Select the desired menu"));
    }
    sync();
}

void frmVisor::hideViews()
{
    picInfo->hide();
    picMedia->hide();
    LogList->hide();
    txtlogEntry->hide();
}

void frmVisor::sync()
{
    // The organiser's title replaces "Select the desired menu" only while planning or once a view
    // is picked; an empty title leaves the current text.
    if (!m_o.title().isEmpty() && (m_g.planningOpen || m_view != 0))
        PawTitle->setText(m_o.title());
    for (int i = 0; i < 4; ++i)
        Image[i]->setVisible(m_o.menuShown());
    if (!m_g.planningOpen) {
        // In viewing mode OK appears only in the log view, and the entry text appears only in
        // organiser mode 6.
        OK->setVisible(m_view == 3 && m_o.okShown());
        OK->setText(m_o.okCaption());
        OK->setEnabled(m_o.okEnabled());
        txtlogEntry->setVisible(m_view == 3 && m_o.mode() == 6);
        txtlogEntry->setPlainText(m_o.logEntryText());
        return;
    }
    const bool list = m_o.locationListShown();
    Locationlist->setVisible(list);
    if (list) {
        const QSignalBlocker block(Locationlist);
        Locationlist->clear();
        for (const ListEntry& e : m_o.locationList())
            Locationlist->addItem(e.text);
        // The refilled list takes back the organiser's own selection.
        Locationlist->setCurrentRow(m_o.selectedLocation());
    }
    for (int t = 1; t <= 4; ++t) {
        Command[t - 1]->setVisible(m_o.slotShown(t));
        Place[t - 1]->setText(m_o.placeLabel(t));
        // Place labels stay hidden while the location list covers them.
        Place[t - 1]->setVisible(m_o.placeLabelShown(t) && !list);
    }
    OK->setText(m_o.okCaption());
    OK->setVisible(true);
}

void frmVisor::clickSlot(int turn)
{
    m_o.clickSlot(turn);
    // A confirmed plan closes the device with result 1; otherwise it is only redrawn.
    if (m_o.confirmed()) {
        m_shell.stage().finishOverlay(this, 1);
        return;
    }
    sync();
}

void frmVisor::okClicked()
{
    m_o.ok();
    // OK closes the device only while planning; in the log it steps the organiser and redraws.
    if (m_g.planningOpen && m_o.confirmed()) {
        m_shell.stage().finishOverlay(this, 1);
        return;
    }
    sync();
}

void frmVisor::showInfo()
{
    const QStringList lines = m_o.trialInfo();
    for (int i = 0; i < 8; ++i)
        lbliNFO[i]->setText(lines.value(i));
    hideViews();
    m_view = 1;
    picInfo->show();
    OK->hide();
    sync();
}

void frmVisor::showMedia()
{
    const Organiser::Media m = m_o.mediaAnalysis();
    for (int i = 1; i <= 3; ++i)
        lblMedia[i]->setText(m.labels.value(i - 1));
    // Trial days across, 0 (top) to 100 (bottom) down; at least ten days fit before the bars narrow.
    QPixmap pix(graph->size());
    pix.fill(QColor(0, 0, 60));
    // The scale spans at least ten days. Boxes reaching day 14 on the 244 px graph give sx = 244 /
    // 14, about 17.4 px a day; otherwise sx is 24.4. sy is 140 / 100 = 1.4.
    double days = 10;
    for (const auto& b : m.boxes)
        days = qMax(days, b.x2);
    const double sx = graph->width() / days, sy = graph->height() / 100.0;
    {
        // The painter ends with this block, before the pixmap is handed to the label.
        QPainter p(&pix);
        for (const auto& b : m.boxes)
            p.fillRect(QRectF(b.x1 * sx, b.y1 * sy, (b.x2 - b.x1) * sx, (b.y2 - b.y1) * sy), QColor(b.red, b.green, b.blue));
        p.setPen(Qt::black);
        for (double lx : m.lines)
            p.drawLine(QPointF(lx * sx, 0), QPointF(lx * sx, graph->height()));
        // XOR drawing keeps the captions readable over any bar colour.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QColor(100, 100, 100));
        p.setFont(gameFont(QStringLiteral("Arial"), 11, true));
        p.drawText(QPointF(3, 12), m.innocentText);
        // The lower caption sits at 85 on the 0 to 100 scale: 85 * 1.4 + 12 = 131 px.
        p.drawText(QPointF(3, 85 * sy + 12), m.guiltyText);
    }
    graph->setPixmap(pix);
    hideViews();
    m_view = 2;
    picMedia->show();
    OK->hide();
    sync();
}

void frmVisor::showLog()
{
    const QStringList titles = m_o.personalLog();
    LogList->clear();
    LogList->addItems(titles);
    hideViews();
    m_view = 3;
    LogList->show();
    sync();
}

void frmVisor::run(Shell& shell, Game& g, Organiser* organiser)
{
    // An organiser made here lives until run returns, which is after the widget that refers to it
    // is deleted.
    std::unique_ptr<Organiser> own;
    if (!organiser) {
        own = std::make_unique<Organiser>(g);
        organiser = own.get();
    }
    auto* w = new frmVisor(shell, g, *organiser);
    // The widget is deleted once the overlay returns, while any organiser made here still exists.
    shell.stage().execOverlay(w);
    delete w;
    // The scaled stage does not always repaint where an overlay was.
    shell.stage().surface()->update();
}

} // namespace qv
