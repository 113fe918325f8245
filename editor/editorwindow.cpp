#include "editorwindow.h"

#include "aboutbox.h"
#include "cluemapwindow.h"
#include "playcase.h"
#include "cp1250.h"
#include "programfolder.h"
#include "textboxes.h"

#include <controlsvarnok/controlfactory.h>

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv::editor {
namespace {

// The window is 6200 twips wide, 10000 with the help panel: 15 twips a pixel, times the ratio of today's
// default type to the small dialog font these widths were drawn for.
constexpr int kTwipsPerPixel = 15;
constexpr double kTypeScale = 1.5;
constexpr int kNarrowTwips = 6200;
constexpr int kWideTwips = 10000;
constexpr int kWindowHeight = 640;
constexpr int kNumberWidth = 52;

const QString kTitle = QStringLiteral("Casewright");

// Redraw fills the boxes in this order; each box shows its field only when its item is selected.
const std::pair<Box, int> kRedrawOrder[] = {
    {Box::Planet, 0}, {Box::Planet, 1}, {Box::Planet, 2}, {Box::Planet, 3}, {Box::Planet, 4}, {Box::Planet, 5},
    {Box::Case, 0}, {Box::Case, 1}, {Box::Case, 2}, {Box::Case, 3}, {Box::Case, 4}, {Box::Case, 5}, {Box::Case, 6},
    {Box::Trial, 2}, {Box::Trial, 4}, {Box::Trial, 0}, {Box::Trial, 1}, {Box::Trial, 3}, {Box::Trial, 5}, {Box::Trial, 6},
    {Box::Law, 1},
    {Box::Persons, 1}, {Box::Persons, 3}, {Box::Persons, 4},
    {Box::Places, 0}, {Box::Places, 1}, {Box::Places, 8}, {Box::Places, 3}, {Box::Places, 4}, {Box::Places, 5}, {Box::Places, 6},
    {Box::Keyword, 1}, {Box::Keyword, 30},
    {Box::Keyword, 2}, {Box::Keyword, 3}, {Box::Keyword, 4}, {Box::Keyword, 5}, {Box::Keyword, 6}, {Box::Keyword, 7},
    {Box::Keyword, 8}, {Box::Keyword, 9}, {Box::Keyword, 10}, {Box::Keyword, 11}, {Box::Keyword, 12}, {Box::Keyword, 13},
    {Box::Keyword, 14}, {Box::Keyword, 15}, {Box::Keyword, 16}, {Box::Keyword, 17}, {Box::Keyword, 18}, {Box::Keyword, 19},
    {Box::Keyword, 20}, {Box::Keyword, 21}, {Box::Keyword, 22}, {Box::Keyword, 23}, {Box::Keyword, 24}, {Box::Keyword, 25},
    {Box::Keyword, 26}, {Box::Keyword, 27}, {Box::Keyword, 28}, {Box::Keyword, 29},
};

QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// Which box edits a field that the case check names (the last part of its "where").
std::optional<std::pair<Box, int>> boxForField(CaseProblem::Area area, const QString& field, int side)
{
    static const QHash<QString, std::pair<Box, int>> top = {
        {QStringLiteral("planetName"), {Box::Planet, 0}},     {QStringLiteral("planetPicture"), {Box::Planet, 1}},
        {QStringLiteral("planetDescription"), {Box::Planet, 2}}, {QStringLiteral("deloonyPercent"), {Box::Planet, 3}},
        {QStringLiteral("bedoraPercent"), {Box::Planet, 4}},  {QStringLiteral("zanattiPercent"), {Box::Planet, 5}},
        {QStringLiteral("caseName"), {Box::Case, 0}},         {QStringLiteral("casePicture"), {Box::Case, 1}},
        {QStringLiteral("levelIntroduction"), {Box::Case, 2}}, {QStringLiteral("defenseIntroduction"), {Box::Case, 3}},
        {QStringLiteral("prosecutionIntroduction"), {Box::Case, 4}}, {QStringLiteral("songNumber"), {Box::Case, 5}},
        {QStringLiteral("textColor"), {Box::Case, 6}},        {QStringLiteral("judgeName"), {Box::Trial, 0}},
        {QStringLiteral("judgePicture"), {Box::Trial, 1}},    {QStringLiteral("charge"), {Box::Trial, 2}},
        {QStringLiteral("prosecutionParty"), {Box::Trial, 3}}, {QStringLiteral("defenseParty"), {Box::Trial, 4}},
        {QStringLiteral("startDate"), {Box::Trial, 5}},       {QStringLiteral("trialStartDay"), {Box::Trial, 6}},
    };
    static const QHash<QString, int> dialogue = {
        {QStringLiteral("newKeywords"), 6}, {QStringLiteral("newPlaces"), 7}, {QStringLiteral("newPersons"), 8},
        {QStringLiteral("newNetKeywords"), 9}, {QStringLiteral("logNote"), 10}, {QStringLiteral("sensitiveEffect"), 11},
        {QStringLiteral("exactEffect"), 12}, {QStringLiteral("protectiveEffect"), 13},
    };
    switch (area) {
    case CaseProblem::Planet:
    case CaseProblem::Trial:
        if (top.contains(field))
            return top.value(field);
        break;
    case CaseProblem::Law: return std::pair{Box::Law, 1};
    case CaseProblem::Persons:
        if (field == QLatin1String("daysAfterStart"))
            return std::pair{Box::Persons, 3};
        if (field == QLatin1String("placeIndex"))
            return std::pair{Box::Persons, 4};
        return std::pair{Box::Persons, 1};
    case CaseProblem::Places: {
        static const QHash<QString, int> place = {{QStringLiteral("picture"), 1}, {QStringLiteral("x1"), 3},
                                                  {QStringLiteral("y1"), 4},      {QStringLiteral("x2"), 5},
                                                  {QStringLiteral("y2"), 6},      {QStringLiteral("monologueKeyword"), 8}};
        return std::pair{Box::Places, place.value(field, 0)};
    }
    case CaseProblem::Keywords:
        if (field == QLatin1String("kind"))
            return std::pair{Box::Keyword, 1};
        if (side != 0 && dialogue.contains(field))
            return std::pair{Box::Keyword, dialogue.value(field) + (side == 1 ? 2 : 16)};
        return std::pair{Box::Keyword, 30};
    }
    return std::nullopt;
}

} // namespace

QPixmap editorPicture(int size)
{
    // A case file under a planet's ring.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    QLinearGradient planet(10, 6, 38, 34);
    planet.setColorAt(0, QColor(120, 170, 255));
    planet.setColorAt(1, QColor(40, 60, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(planet);
    p.drawEllipse(QRectF(10, 4, 28, 28));
    p.setPen(QPen(QColor(230, 190, 90), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 14, 42, 9));
    p.setPen(QPen(QColor(60, 50, 30), 1));
    p.setBrush(QColor(250, 244, 225));
    QPainterPath page;
    page.moveTo(14, 22);
    page.lineTo(30, 22);
    page.lineTo(36, 28);
    page.lineTo(36, 46);
    page.lineTo(14, 46);
    page.closeSubpath();
    p.drawPath(page);
    p.setPen(QPen(QColor(90, 80, 60), 1.2));
    for (int y = 30; y <= 42; y += 4)
        p.drawLine(QPointF(18, y), QPointF(32, y));
    return pm;
}

int EditorWindow::narrowWidth()
{
    return int(kNarrowTwips * kTypeScale / kTwipsPerPixel);
}

int EditorWindow::wideWidth()
{
    return int(kWideTwips * kTypeScale / kTwipsPerPixel);
}

EditorWindow::EditorWindow(EditorPrompts* prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint),
      m_prompts(prompts),
      m_sysInfoPrograms(defaultSystemInfoPrograms())
{
    if (!m_prompts) {
        m_ownPrompts = std::make_unique<DialogPrompts>();
        m_prompts = m_ownPrompts.get();
    }
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Quorvane - Casewright"));
    setWindowIcon(QIcon(editorPicture(48)));

    // One file dialog for Open and Save As, set up once so it keeps its folder between uses.
    CommonDialog1 = new QFileDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    CommonDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // An installed program folder is read-only: new cases go where the game looks for the player's own.
    if (QFileInfo(programFolder()).isWritable() || !QDir().mkpath(userCasesFolder()))
        CommonDialog1->setDirectory(programFolder());
    else
        CommonDialog1->setDirectory(userCasesFolder());
    CommonDialog1->setDefaultSuffix(QStringLiteral("qvx"));
    CommonDialog1->setNameFilter(QStringLiteral("Case File (*.qvx)"));

    m_case = newCaseFile();
    buildMenus();
    buildPages();
    buildHelpPanel();

    applyCounts();
    setWindowWidth(narrowWidth());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(narrowWidth() / 2, kWindowHeight / 2));
    lblHelp->setText(helpFileText(0));
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    auto item = [this](QMenu* menu, const char* name, const QString& text, QKeySequence key = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        return a;
    };
    mnuNew = item(mnuFile, "mnuNew", QStringLiteral("&New"), QKeySequence::New);
    mnuOpen = item(mnuFile, "mnuOpen", QStringLiteral("&Open..."), QKeySequence::Open);
    mnuSave = item(mnuFile, "mnuSave", QStringLiteral("&Save"), QKeySequence::Save);
    mnuSaveAs = item(mnuFile, "mnuSaveAs", QStringLiteral("Save &As..."));
    mnuCheck = item(mnuFile, "mnuCheck", QStringLiteral("&Check case"));
    mnuSep1 = mnuFile->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"));
    buildWorkbenchMenu();
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHowto = item(mnuHelp, "mnuHowto", QStringLiteral("Help!"), QKeySequence::HelpContents);
    mnuHowto->setCheckable(true);
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("About"));

    connect(mnuNew, &QAction::triggered, this, &EditorWindow::mnuNew_Click);
    connect(mnuOpen, &QAction::triggered, this, &EditorWindow::mnuOpen_Click);
    connect(mnuSave, &QAction::triggered, this, &EditorWindow::mnuSave_Click);
    connect(mnuSaveAs, &QAction::triggered, this, &EditorWindow::mnuSaveAs_Click);
    connect(mnuCheck, &QAction::triggered, this, &EditorWindow::mnuCheck_Click);
    connect(mnuExit, &QAction::triggered, this, &EditorWindow::mnuExit_Click);
    connect(mnuHowto, &QAction::triggered, this, &EditorWindow::mnuHowto_Click);
    connect(mnuAbout, &QAction::triggered, this, &EditorWindow::mnuAbout_Click);
}

QWidget* EditorWindow::makeSelector(const char* name, const char* tooltip, bool grows)
{
    // Created by class name and driven through its named properties and events, as any host of the library.
    QWidget* w = ControlsVarnok::createControl(QStringLiteral("SlideText"), nullptr);
    if (!w)
        qFatal("casewright: the control library does not offer SlideText");
    w->setObjectName(QLatin1String(name));
    w->setToolTip(QLatin1String(tooltip));
    // The window's stored layout for each selector, in the order the control reads it back.
    w->setProperty("Min", 0);
    w->setProperty("Max", 0);
    w->setProperty("Num", 0);
    w->setProperty("AllowChangeMax", grows);
    w->setProperty("Modulo", false);
    w->setProperty("ChangeNum", 1);
    w->setFixedSize(84, 26);
    return w;
}

QWidget* EditorWindow::makeBox(Box array, int index)
{
    const BoxSpec* spec = findBox(array, index);
    Q_ASSERT(spec);
    QWidget* w = nullptr;
    if (spec->multiLine) {
        auto* e = new LinesBox;
        if (spec->kind == Conversion::Text)
            e->setPlaceholderText(QLatin1String(spec->tooltip));
        connect(e, &QPlainTextEdit::textChanged, this, [this, array, index] { boxEdited(array, index); });
        w = e;
    } else {
        auto* e = new LineBox;
        if (spec->kind == Conversion::Shown) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        const QString tip = QLatin1String(spec->tooltip).trimmed();
        // Most boxes carry no caption; an empty box shows its field's name where that fits.
        if (spec->kind == Conversion::Text)
            e->setPlaceholderText(tip == QLatin1String("New internet keywords") ? QStringLiteral("New net keywords") : tip);
        if (spec->kind != Conversion::Text) {
            e->setFixedWidth(kNumberWidth);
            if (spec->kind != Conversion::Shown && tip.size() <= 6)
                e->setPlaceholderText(tip);
        }
        connect(e, &QLineEdit::textChanged, this, [this, array, index] { boxEdited(array, index); });
        w = e;
    }
    w->setObjectName(QStringLiteral("%1(%2)").arg(boxArrayName(array)).arg(index));
    w->setToolTip(QLatin1String(spec->tooltip));
    BoxArray* arrays[] = {&txtPlanet, &txtCase, &txtTrial, &txtLaw, &txtPersons, &txtPlaces, &txtKeyword};
    arrays[int(array)]->insert(index, w);
    return w;
}

QWidget* EditorWindow::box(Box array, int index) const
{
    const BoxArray* arrays[] = {&txtPlanet, &txtCase, &txtTrial, &txtLaw, &txtPersons, &txtPlaces, &txtKeyword};
    return arrays[int(array)]->value(index);
}

QWidget* EditorWindow::selector(Selector s) const
{
    QWidget* const all[] = {SlideText1, SlideText2, SlideText3, SlideText4, SlideText5, SlideText6};
    return all[int(s) - 1];
}

void EditorWindow::buildPages()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildCasePage(), QStringLiteral("Case information"));
    SSTab1->addTab(buildTrialPage(), QStringLiteral("Trial Data && Law"));
    SSTab1->addTab(buildPersonsPage(), QStringLiteral("Persons && Places"));
    SSTab1->addTab(buildKeywordsPage(), QStringLiteral("Keywords"));
    SSTab1->setUsesScrollButtons(false);
    const int menuHeight = menuBar()->sizeHint().height();
    SSTab1->setGeometry(4, 4, narrowWidth() - 8, kWindowHeight - menuHeight - 8);
    connect(SSTab1, &QTabWidget::currentChanged, this, &EditorWindow::SSTab1_Click);
}

QWidget* EditorWindow::buildCasePage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    Frame1 = new QGroupBox(QStringLiteral("Planet description"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(makeBox(Box::Planet, 0));
    f1->addWidget(makeBox(Box::Planet, 1));
    f1->addWidget(makeBox(Box::Planet, 2), 1);
    auto* races = new QHBoxLayout;
    for (int i = 3; i <= 5; ++i) {
        races->addWidget(caption(QStringLiteral("DBZ").mid(i - 3, 1), Frame1));
        races->addWidget(makeBox(Box::Planet, i));
        races->addSpacing(8);
    }
    races->addStretch();
    f1->addLayout(races);
    v->addWidget(Frame1, 2);

    Frame2 = new QGroupBox(QStringLiteral("Case introduction"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addWidget(makeBox(Box::Case, 0));
    f2->addWidget(makeBox(Box::Case, 1));
    for (int i = 2; i <= 4; ++i)
        f2->addWidget(makeBox(Box::Case, i), 1);
    auto* row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral("Song"), Frame2));
    row->addWidget(makeBox(Box::Case, 5));
    row->addSpacing(8);
    row->addWidget(caption(QStringLiteral("Color"), Frame2));
    QWidget* colour = makeBox(Box::Case, 6);
    colour->setFixedWidth(kNumberWidth * 2);
    row->addWidget(colour);
    Command5 = new QPushButton(QStringLiteral("RGB"), Frame2);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Make the colour from red, green and blue"));
    connect(Command5, &QPushButton::clicked, this, &EditorWindow::Command5_Click);
    row->addWidget(Command5);
    row->addStretch();
    f2->addLayout(row);
    v->addWidget(Frame2, 3);
    return page;
}

QWidget* EditorWindow::buildTrialPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    Frame3 = new QGroupBox(QStringLiteral("Trial Data"), page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g = new QGridLayout(Frame3);
    g->addWidget(makeBox(Box::Trial, 0), 0, 0);
    g->addWidget(makeBox(Box::Trial, 1), 0, 1);
    g->addWidget(makeBox(Box::Trial, 2), 1, 0, 1, 2);
    g->addWidget(makeBox(Box::Trial, 3), 2, 0, 1, 2);
    g->addWidget(makeBox(Box::Trial, 4), 3, 0, 1, 2);
    g->addWidget(makeBox(Box::Trial, 5), 4, 0);
    g->addWidget(makeBox(Box::Trial, 6), 4, 1);
    static_cast<QLineEdit*>(box(Box::Trial, 1))->setPlaceholderText(QStringLiteral("judge"));
    static_cast<QLineEdit*>(box(Box::Trial, 6))->setPlaceholderText(QStringLiteral("trial"));
    v->addWidget(Frame3);

    Frame4 = new QGroupBox(QStringLiteral("Law paragraphs"), page);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QVBoxLayout(Frame4);
    auto* row = new QHBoxLayout;
    SlideText1 = makeSelector("SlideText1", "Current paragraph", true);
    row->addWidget(SlideText1);
    row->addWidget(makeBox(Box::Law, 0));
    row->addStretch();
    f4->addLayout(row);
    f4->addWidget(makeBox(Box::Law, 1), 1);
    v->addWidget(Frame4, 1);

    connect(SlideText1, SIGNAL(NewMax(int)), this, SLOT(SlideText1_NewMax(int)));
    connect(SlideText1, SIGNAL(Change(int)), this, SLOT(SlideText1_Change(int)));
    return page;
}

QWidget* EditorWindow::buildPersonsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    Frame5 = new QGroupBox(QStringLiteral("Persons"), page);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* g5 = new QGridLayout(Frame5);
    SlideText2 = makeSelector("SlideText2", "Current person", true);
    g5->addWidget(SlideText2, 0, 0);
    g5->addWidget(makeBox(Box::Persons, 0), 0, 1);
    g5->addWidget(makeBox(Box::Persons, 1), 0, 2, 1, 2);
    g5->addWidget(caption(QStringLiteral("days after start"), Frame5), 1, 2, Qt::AlignRight);
    g5->addWidget(makeBox(Box::Persons, 3), 1, 3);
    g5->addWidget(caption(QStringLiteral("place index"), Frame5), 2, 2, Qt::AlignRight);
    g5->addWidget(makeBox(Box::Persons, 4), 2, 3);
    g5->setColumnStretch(2, 1);
    v->addWidget(Frame5);

    Frame6 = new QGroupBox(QStringLiteral("Places"), page);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    SlideText3 = makeSelector("SlideText3", "Current place", true);
    g6->addWidget(SlideText3, 0, 0);
    g6->addWidget(makeBox(Box::Places, 7), 0, 1);
    g6->addWidget(makeBox(Box::Places, 0), 0, 2, 1, 2);
    g6->addWidget(makeBox(Box::Places, 1), 1, 2, 1, 2);
    SlideText4 = makeSelector("SlideText4", "Current hotspot", true);
    g6->addWidget(SlideText4, 2, 0);
    g6->addWidget(makeBox(Box::Places, 2), 2, 1);
    g6->addWidget(caption(QStringLiteral("object monologue index"), Frame6), 2, 2, Qt::AlignRight);
    g6->addWidget(makeBox(Box::Places, 8), 2, 3);
    g6->setColumnStretch(2, 1);

    // The corner boxes stand at the dots of the sketch: x1, y1 above the upper left, x2, y2 below the lower right.
    picHotspot = new HotspotSketch(Frame6);
    picHotspot->setObjectName(QStringLiteral("picHotspot"));
    const int boxH = QLineEdit().sizeHint().height();
    const int w = narrowWidth() - 60;
    const int gap = 6;
    const QRect area(30, boxH + gap + 4, w - 60, 150);
    picHotspot->setArea(area);
    picHotspot->setFixedSize(w, area.bottom() + 4 + gap + boxH + 2);
    auto place = [&](int index, int x, int y) {
        QWidget* b = makeBox(Box::Places, index);
        b->setParent(picHotspot);
        b->move(x, y);
    };
    place(3, area.left() - 8, 0);
    place(4, area.left() - 8 + kNumberWidth + gap, 0);
    place(5, area.right() + 8 - 2 * kNumberWidth - gap, area.bottom() + 4 + gap);
    place(6, area.right() + 8 - kNumberWidth, area.bottom() + 4 + gap);
    g6->addWidget(picHotspot, 3, 0, 1, 4, Qt::AlignHCenter);
    v->addWidget(Frame6);
    v->addStretch(1);

    connect(SlideText2, SIGNAL(NewMax(int)), this, SLOT(SlideText2_NewMax(int)));
    connect(SlideText2, SIGNAL(Change(int)), this, SLOT(SlideText2_Change(int)));
    connect(SlideText3, SIGNAL(NewMax(int)), this, SLOT(SlideText3_NewMax(int)));
    connect(SlideText3, SIGNAL(Change(int)), this, SLOT(SlideText3_Change(int)));
    connect(SlideText4, SIGNAL(NewMax(int)), this, SLOT(SlideText4_NewMax(int)));
    connect(SlideText4, SIGNAL(Change(int)), this, SLOT(SlideText4_Change(int)));
    return page;
}

QWidget* EditorWindow::buildKeywordsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    Frame7 = new QGroupBox(QStringLiteral("Keywords"), page);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto* f7 = new QVBoxLayout(Frame7);
    v->addWidget(Frame7);

    auto* top = new QGridLayout;
    SlideText5 = makeSelector("SlideText5", "Current keyword", true);
    top->addWidget(SlideText5, 0, 0);
    top->addWidget(makeBox(Box::Keyword, 0), 0, 1);
    QWidget* name = makeBox(Box::Keyword, 30);
    static_cast<QLineEdit*>(name)->setAlignment(Qt::AlignCenter);
    top->addWidget(name, 0, 2);
    top->addWidget(makeBox(Box::Keyword, 1), 0, 3);
    auto* personRow = new QHBoxLayout;
    personRow->addStretch();
    personRow->addWidget(caption(QStringLiteral("dialog with person number:"), Frame7, "lblPersonNumber"));
    SlideText6 = makeSelector("SlideText6", "Person index", false);
    personRow->addWidget(SlideText6);
    top->addLayout(personRow, 1, 0, 1, 4);
    top->setColumnStretch(2, 1);
    f7->addLayout(top);

    auto* columns = new QHBoxLayout;
    for (int side = 1; side <= 2; ++side) {
        const int base = side == 1 ? 2 : 16;
        auto* col = new QVBoxLayout;
        col->setSpacing(3);
        auto* head = caption(side == 1 ? QStringLiteral("defense text") : QStringLiteral("prosecution text"), Frame7);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        head->setAlignment(Qt::AlignCenter);
        col->addWidget(head);
        for (int i = 0; i < 6; ++i)
            col->addWidget(makeBox(Box::Keyword, base + i), 1);
        col->addWidget(caption(QStringLiteral("new things:   5,6,34,2"), Frame7));
        auto* lists = new QGridLayout;
        lists->setSpacing(3);
        for (int i = 0; i < 4; ++i)
            lists->addWidget(makeBox(Box::Keyword, base + 6 + i), i / 2, i % 2);
        col->addLayout(lists);
        col->addWidget(makeBox(Box::Keyword, base + 10), 1);
        col->addWidget(caption(QStringLiteral("+ more guilty   - more innocent"), Frame7));
        auto* effects = new QHBoxLayout;
        for (int i = 11; i <= 13; ++i) {
            auto* effect = static_cast<QLineEdit*>(makeBox(Box::Keyword, base + i));
            effect->setFixedWidth(kNumberWidth + 28);
            effect->setPlaceholderText(effect->toolTip());
            effects->addWidget(effect);
        }
        effects->addStretch();
        col->addLayout(effects);
        columns->addLayout(col, 1);
        if (side == 1) {
            auto* line = new QFrame(Frame7);
            line->setObjectName(QStringLiteral("Line2"));
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            columns->addWidget(line);
        }
    }
    f7->addLayout(columns, 1);

    connect(SlideText5, SIGNAL(NewMax(int)), this, SLOT(SlideText5_NewMax(int)));
    connect(SlideText5, SIGNAL(Change(int)), this, SLOT(SlideText5_Change(int)));
    connect(SlideText6, SIGNAL(Change(int)), this, SLOT(SlideText6_Change(int)));
    return page;
}

void EditorWindow::buildHelpPanel()
{
    const int menuHeight = menuBar()->sizeHint().height();
    picHelp = new QWidget(centralWidget());
    picHelp->setObjectName(QStringLiteral("picHelp"));
    picHelp->setGeometry(narrowWidth(), 4, wideWidth() - narrowWidth() - 6, kWindowHeight - menuHeight - 8);
    auto* v = new QVBoxLayout(picHelp);
    v->setContentsMargins(4, 24, 0, 0);
    auto* head = new QHBoxLayout;
    Image1 = new QLabel(picHelp);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(editorPicture(32));
    Image1->setFixedSize(32, 32);
    head->addWidget(Image1, 0, Qt::AlignTop);
    Label2 = new QLabel(QStringLiteral("hold mouse over a field to show the tooltip containing the field name."), picHelp);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    head->addWidget(Label2, 1);
    v->addLayout(head);
    m_helpScroll = new QScrollArea(picHelp);
    m_helpScroll->setObjectName(QStringLiteral("scrHelp"));
    m_helpScroll->setWidgetResizable(true);
    m_helpScroll->setFrameShape(QFrame::StyledPanel);
    lblHelp = new QLabel(QStringLiteral("Label2"));
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblHelp->setTextFormat(Qt::PlainText);
    lblHelp->setMargin(6);
    lblHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_helpScroll->setWidget(lblHelp);
    v->addWidget(m_helpScroll, 1);
}

void EditorWindow::setHelpFolder(const QString& folder)
{
    m_helpFolder = folder;
    lblHelp->setText(helpFileText(SSTab1->currentIndex()));
}

QString EditorWindow::helpFileText(int tab) const
{
    const QString folder = m_helpFolder.isEmpty() ? programFolder() : m_helpFolder;
    const QString name = QStringLiteral("help%1.dat").arg(tab + 1);
    const QString path = resolveFile(folder, name);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("The help for this page (%1) is missing from %2.").arg(name, QDir::toNativeSeparators(folder));
    return toBoxLines(fromCp1250(f.readAll()));
}

void EditorWindow::setWindowWidth(int width)
{
    setFixedSize(width, kWindowHeight);
}

// ---- the selectors

Selection EditorWindow::selection() const
{
    return Selection{num(Selector::Paragraph), num(Selector::Person),  num(Selector::Place),
                     num(Selector::Hotspot),   num(Selector::Keyword), num(Selector::DialoguePerson)};
}

int EditorWindow::num(Selector s) const
{
    return selector(s)->property("Num").toInt();
}

void EditorWindow::setNum(Selector s, int n)
{
    selector(s)->setProperty("Num", n);
}

void EditorWindow::setBounds(Selector s, Bounds b)
{
    selector(s)->setProperty("Min", b.min);
    selector(s)->setProperty("Max", b.max);
}

// The counts and the selectors' bounds after a load or a New; the selectors keep their numbers where they can.
void EditorWindow::applyCounts()
{
    fillBox(Box::Law, 0, countText(m_case, Box::Law, 0, 0));
    setBounds(Selector::Paragraph, selectorBounds(m_case, Selector::Paragraph, 0));
    fillBox(Box::Persons, 0, countText(m_case, Box::Persons, 0, 0));
    setBounds(Selector::Person, selectorBounds(m_case, Selector::Person, 0));
    setBounds(Selector::DialoguePerson, selectorBounds(m_case, Selector::DialoguePerson, 0));
    fillBox(Box::Places, 7, countText(m_case, Box::Places, 7, 0));
    setBounds(Selector::Place, selectorBounds(m_case, Selector::Place, 0));
    fillBox(Box::Keyword, 0, countText(m_case, Box::Keyword, 0, 0));
    setBounds(Selector::Keyword, selectorBounds(m_case, Selector::Keyword, 0));
    const int place = num(Selector::Place);
    fillBox(Box::Places, 2, countText(m_case, Box::Places, 2, place));
    setBounds(Selector::Hotspot, selectorBounds(m_case, Selector::Hotspot, place));
}

bool EditorWindow::refuseGrowth(Selector s, int m)
{
    // Taking the new number back pulls the selector down to the last real item.
    selector(s)->setProperty("Max", m - 1);
    m_prompts->message(this, kTitle, listLimitMessage(s), EditorPrompts::Tone::Warning);
    return false;
}

void EditorWindow::SlideText1_NewMax(int m)
{
    if (!growList(m_case, Selector::Paragraph, m))
        return void(refuseGrowth(Selector::Paragraph, m));
    m_modified = true;
    fillBox(Box::Law, 0, QString::number(m));
    if (m == 1)
        SlideText1->setProperty("Min", 1);
}

void EditorWindow::SlideText2_NewMax(int m)
{
    if (!growList(m_case, Selector::Person, m))
        return void(refuseGrowth(Selector::Person, m));
    m_modified = true;
    fillBox(Box::Persons, 0, QString::number(m));
    if (m == 1)
        SlideText2->setProperty("Min", 1);
    setBounds(Selector::DialoguePerson, Bounds{1, m});
}

void EditorWindow::SlideText3_NewMax(int m)
{
    if (!growList(m_case, Selector::Place, m))
        return void(refuseGrowth(Selector::Place, m));
    m_modified = true;
    fillBox(Box::Places, 7, QString::number(m + 1));
}

void EditorWindow::SlideText4_NewMax(int m)
{
    if (!growList(m_case, Selector::Hotspot, m, num(Selector::Place)))
        return void(refuseGrowth(Selector::Hotspot, m));
    m_modified = true;
    fillBox(Box::Places, 2, QString::number(m));
    if (m == 1)
        SlideText4->setProperty("Min", 1);
}

void EditorWindow::SlideText5_NewMax(int m)
{
    if (!growList(m_case, Selector::Keyword, m))
        return void(refuseGrowth(Selector::Keyword, m));
    m_modified = true;
    fillBox(Box::Keyword, 0, QString::number(m + 1));
}

void EditorWindow::SlideText1_Change(int)
{
    redraw();
}

void EditorWindow::SlideText2_Change(int)
{
    redraw();
}

void EditorWindow::SlideText3_Change(int n)
{
    fillBox(Box::Places, 2, countText(m_case, Box::Places, 2, n));
    setBounds(Selector::Hotspot, selectorBounds(m_case, Selector::Hotspot, n));
    redraw();
}

void EditorWindow::SlideText4_Change(int)
{
    redraw();
}

void EditorWindow::SlideText5_Change(int)
{
    redraw();
}

void EditorWindow::SlideText6_Change(int)
{
    redraw();
}

// ---- the boxes

void EditorWindow::fillBox(Box array, int index, const QString& text)
{
    // Showing a value stores it back unchanged, so filling skips the store (and the line-break conversion).
    const bool was = m_filling;
    m_filling = true;
    setBoxText(box(array, index), text);
    m_filling = was;
    markRejected(box(array, index), false);
}

void EditorWindow::boxEdited(Box array, int index)
{
    if (m_filling)
        return;
    QWidget* w = box(array, index);
    const Selection s = selection();
    const StoreResult r = storeBox(m_case, s, array, index, boxText(w));
    if (r == StoreResult::Stored)
        m_modified = true;
    // A number the field cannot take stays in the box but not in the case: show it in red until mended.
    const BoxSpec* spec = findBox(array, index);
    if (spec->kind == Conversion::Byte || spec->kind == Conversion::Int16 || spec->kind == Conversion::Int32)
        markRejected(w, r == StoreResult::Ignored && qv::editor::boxText(m_case, s, array, index).has_value());
}

void EditorWindow::markRejected(QWidget* w, bool rejected)
{
    if (w->property("rejected").toBool() == rejected)
        return;
    w->setProperty("rejected", rejected);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, rejected ? QColor(200, 0, 0) : palette().color(QPalette::Text));
    w->setPalette(pal);
}

void EditorWindow::redraw()
{
    const Selection s = selection();
    for (const auto& [array, index] : kRedrawOrder)
        if (const auto text = qv::editor::boxText(m_case, s, array, index))
            fillBox(array, index, *text);
}

// ---- files

bool EditorWindow::loadCase(const QString& path)
{
    CaseFile loaded;
    QString error;
    if (!loadCaseFile(path, loaded, &error)) {
        m_prompts->message(this, kTitle, QStringLiteral("The case could not be opened.\n\n%1").arg(error),
                           EditorPrompts::Tone::Warning);
        return false;
    }
    m_case = std::move(loaded);
    m_loadedPath = path;
    m_modified = false;
    applyCounts();
    redraw();
    if (frmProblems && frmProblems->isVisible())
        mnuCheck_Click();
    return true;
}

void EditorWindow::openFromCommandLine(const QString& commandLine)
{
    const QString path = commandLine.trimmed();
    if (path.isEmpty())
        return;
    // Save still asks for a name; the dialog offers the file that was opened.
    if (loadCase(path))
        CommonDialog1->selectFile(QFileInfo(path).absoluteFilePath());
}

bool EditorWindow::maybeKeepChanges()
{
    if (!m_modified)
        return false;
    switch (m_prompts->askSaveChanges(this, QStringLiteral("The case has unsaved changes. Save them first?"))) {
    case EditorPrompts::Answer::Yes: return !mnuSave_Click();
    case EditorPrompts::Answer::No: return false;
    case EditorPrompts::Answer::Cancel: return true;
    }
    return true;
}

void EditorWindow::mnuNew_Click()
{
    if (maybeKeepChanges())
        return;
    m_fileName.clear();
    m_loadedPath.clear();
    resetCase(m_case);
    applyCounts();
    redraw();
    m_modified = false;
    if (frmProblems && frmProblems->isVisible())
        mnuCheck_Click();
}

void EditorWindow::mnuOpen_Click()
{
    if (maybeKeepChanges())
        return;
    CommonDialog1->setWindowTitle(QStringLiteral("Open Quorvane Case"));
    const QString path = m_prompts->openFileName(this, *CommonDialog1);
    if (path.isEmpty())
        return;
    if (loadCase(path))
        m_fileName = path;
}

bool EditorWindow::writeCase(const QString& path)
{
    QString error;
    if (!saveCaseFile(path, m_case, &error)) {
        m_prompts->message(this, kTitle, QStringLiteral("The case could not be saved.\n\n%1").arg(error),
                           EditorPrompts::Tone::Warning);
        return false;
    }
    m_modified = false;
    m_loadedPath = path;
    return true;
}

bool EditorWindow::mnuSave_Click()
{
    if (m_fileName.isEmpty())
        return mnuSaveAs_Click();
    return writeCase(m_fileName);
}

bool EditorWindow::mnuSaveAs_Click()
{
    CommonDialog1->setWindowTitle(QStringLiteral("Save Quorvane Case As"));
    const QString path = m_prompts->saveFileName(this, *CommonDialog1);
    if (path.isEmpty())
        return false;
    if (!writeCase(path))
        return false;
    m_fileName = path;
    return true;
}

void EditorWindow::mnuExit_Click()
{
    close();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (maybeKeepChanges()) {
        event->ignore();
        return;
    }
    if (frmProblems)
        frmProblems->close();
    if (frmClueMap)
        frmClueMap->close();
    event->accept();
}

// ---- colour, help, About

void EditorWindow::Command5_Click()
{
    qint64 parts[3] = {0, 0, 0};
    const QString prompts[3] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 0; i < 3; ++i) {
        const std::optional<QString> answer = m_prompts->inputText(this, kTitle, prompts[i]);
        if (!answer)
            return;
        // Any whole number is taken; the colour holds each part to 0..255.
        if (!parseWholeNumber(*answer, std::numeric_limits<qint64>::min() / 2, std::numeric_limits<qint64>::max() / 2, &parts[i])) {
            m_prompts->message(this, kTitle, QStringLiteral("\"%1\" is not a whole number; the colour is unchanged.").arg(*answer),
                               EditorPrompts::Tone::Warning);
            return;
        }
    }
    setBoxText(box(Box::Case, 6), QString::number(rgbColor(parts[0], parts[1], parts[2])));
}

void EditorWindow::SSTab1_Click(int tab)
{
    lblHelp->setText(helpFileText(tab));
}

void EditorWindow::mnuHowto_Click()
{
    m_helpShown = !m_helpShown;
    mnuHowto->setChecked(m_helpShown);
    if (!m_helpShown) {
        setWindowWidth(narrowWidth());
        return;
    }
    setWindowWidth(wideWidth());
    // Only the first page's file is read here; the others show their file from the next tab change on.
    switch (SSTab1->currentIndex()) {
    case 0: lblHelp->setText(helpFileText(0)); break;
    case 1: lblHelp->setText(QStringLiteral("HELP ''")); break;
    case 2: lblHelp->setText(QStringLiteral("HELP #")); break;
    case 3: lblHelp->setText(QStringLiteral("HELP $")); break;
    }
}

void EditorWindow::mnuAbout_Click()
{
    AboutBox about(m_prompts, m_sysInfoPrograms, this);
    about.exec();
}

// ---- checking the case

QString EditorWindow::mediaFolder() const
{
    const QString path = !m_fileName.isEmpty() ? m_fileName : m_loadedPath;
    return path.isEmpty() ? programFolder() : QFileInfo(path).absolutePath();
}

void EditorWindow::mnuCheck_Click()
{
    if (!frmProblems) {
        auto* dlg = new QDialog(this, Qt::Tool);
        frmProblems = dlg;
        dlg->setObjectName(QStringLiteral("frmProblems"));
        dlg->setWindowTitle(QStringLiteral("Check case"));
        auto* v = new QVBoxLayout(dlg);
        lblProblems = new QLabel(dlg);
        lblProblems->setObjectName(QStringLiteral("lblProblems"));
        lblProblems->setTextFormat(Qt::PlainText); // it names the folder, which may look like markup
        lblProblems->setWordWrap(true);
        v->addWidget(lblProblems);
        lstProblems = new QListWidget(dlg);
        lstProblems->setObjectName(QStringLiteral("lstProblems"));
        lstProblems->setWordWrap(true);
        v->addWidget(lstProblems, 1);
        auto* buttons = new QDialogButtonBox(dlg);
        QPushButton* again = buttons->addButton(QStringLiteral("Check again"), QDialogButtonBox::ActionRole);
        again->setObjectName(QStringLiteral("cmdCheckAgain"));
        QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
        v->addWidget(buttons);
        connect(again, &QPushButton::clicked, this, &EditorWindow::mnuCheck_Click);
        connect(closeButton, &QPushButton::clicked, dlg, &QDialog::close);
        connect(lstProblems, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            const int i = item->data(Qt::UserRole).toInt();
            if (i >= 0 && i < m_problems.size())
                showProblem(m_problems.at(i).problem);
        });
        dlg->resize(520, 360);
        dlg->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    m_problems = checkCaseFully(m_case, mediaFolder());
    lstProblems->clear();
    int errors = 0;
    for (int i = 0; i < m_problems.size(); ++i) {
        const CaseProblem& p = m_problems.at(i).problem;
        const bool warning = m_problems.at(i).warning;
        errors += warning ? 0 : 1;
        auto* item = new QListWidgetItem(p.where + QStringLiteral(": ") + (warning ? QStringLiteral("warning: ") : QString()) + p.what,
                                         lstProblems);
        item->setIcon(style()->standardIcon(warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical));
        item->setData(Qt::UserRole, i);
    }
    const int warnings = int(m_problems.size()) - errors;
    const QString folder = QDir::toNativeSeparators(mediaFolder());
    if (m_problems.isEmpty())
        lblProblems->setText(QStringLiteral("No problems found; every clue can be reached. Pictures were looked for in %1.").arg(folder));
    else if (errors == 0)
        lblProblems->setText(QStringLiteral("Nothing the game cannot use; %1 warning(s): missing pictures (looked for in %2) or clues "
                                            "reachable only the hard way. Double-click a line to go there.")
                                 .arg(warnings)
                                 .arg(folder));
    else
        lblProblems->setText(QStringLiteral("%1 problem(s) the game cannot use or clues that can never be reached, %2 warning(s). "
                                            "Double-click a line to go there.")
                                 .arg(errors)
                                 .arg(warnings));
    frmProblems->show();
    frmProblems->raise();
}

void EditorWindow::showProblem(const CaseProblem& problem)
{
    static const int tabOf[] = {0, 1, 1, 2, 2, 3}; // Planet, Trial, Law, Persons, Places, Keywords
    SSTab1->setCurrentIndex(tabOf[problem.area]);
    static const QRegularExpression hotspotPattern(QStringLiteral("\\.hotspots\\((\\d+)\\)"));
    static const QRegularExpression dialoguePattern(QStringLiteral("\\.dialogues\\((\\d+), *(\\d+)\\)"));
    int side = 0;
    if (problem.item >= 0) {
        switch (problem.area) {
        case CaseProblem::Law: setNum(Selector::Paragraph, problem.item); break;
        case CaseProblem::Persons: setNum(Selector::Person, problem.item); break;
        case CaseProblem::Places: {
            setNum(Selector::Place, problem.item);
            const auto m = hotspotPattern.match(problem.where);
            if (m.hasMatch())
                setNum(Selector::Hotspot, m.captured(1).toInt());
            break;
        }
        case CaseProblem::Keywords: {
            setNum(Selector::Keyword, problem.item);
            const auto m = dialoguePattern.match(problem.where);
            if (m.hasMatch()) {
                side = m.captured(1).toInt();
                setNum(Selector::DialoguePerson, m.captured(2).toInt());
            }
            break;
        }
        default: break;
        }
    }
    const QString field = problem.where.section(QLatin1Char('.'), -1).section(QLatin1Char('('), 0, 0);
    if (const auto target = boxForField(problem.area, field, side))
        if (QWidget* w = box(target->first, target->second))
            w->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

} // namespace qv::editor
