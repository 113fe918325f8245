/*
 * Builds the editor's main window and moves text between its numbered boxes and the case held in
 * m_case. Reading goes through redraw, which asks the binding for each box's field under the
 * current Selection and writes it with fillBox. Writing goes through boxEdited, which stores the
 * box's text with storeBox and marks the case modified. m_filling is the shared state that keeps
 * those two paths apart. New and Open run applyCounts, redraw and clearUnselected in that order,
 * and every question to the user goes through m_prompts.
 */
#include "editorwindow.h"

#include "aboutbox.h"
#include "casemedia.h"
#include "cluemapwindow.h"
#include "editorparts.h"
#include "fieldnames.h"
#include "hotspotpicture.h"
#include "playcase.h"
#include "programfolder.h"
#include "textboxes.h"

#include <controlsvarnok/controlfactory.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

namespace qv::editor {
namespace {

// The window is 6200 twips wide, 10000 with the help panel: 15 twips a pixel, times the ratio of today's
// default type to the small dialog font these widths were drawn for.
constexpr int kTwipsPerPixel = 15;
constexpr double kTypeScale = 1.5;
constexpr int kNarrowTwips = 6200;
constexpr int kWideTwips = 10000;

// Built once when the file's statics are set up; the warnings below use it as their title.
const QString kTitle = editorTitle();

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

} // namespace

// The label is parented at once, so the caller does not delete it; with no name it keeps an empty
// objectName.
QLabel* caption(const QString& text, QWidget* parent, const char* name)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// Takes two passes over every QFormLayout under the page: the first finds the widest label's size
// hint, and the second sets that width as each label's minimum. Rows whose label slot holds no
// widget are skipped in both passes, and a page with no forms is left alone.
void alignFormLabels(QWidget* page)
{
    const QList<QFormLayout*> forms = page->findChildren<QFormLayout*>();
    int width = 0;
    for (QFormLayout* f : forms)
        for (int r = 0; r < f->rowCount(); ++r)
            if (QLayoutItem* l = f->itemAt(r, QFormLayout::LabelRole); l && l->widget())
                width = std::max(width, l->widget()->sizeHint().width());
    for (QFormLayout* f : forms)
        for (int r = 0; r < f->rowCount(); ++r)
            if (QLayoutItem* l = f->itemAt(r, QFormLayout::LabelRole); l && l->widget())
                l->widget()->setMinimumWidth(width);
}

// Draws on a 48-unit grid scaled to `size`, so at size 24 every coordinate is halved. The planet,
// then its ring, then the page are painted in that order, so the page covers both. The loop draws
// four text lines, at y = 30, 34, 38 and 42.
QPixmap editorPicture(int size)
{
    // A case file under a planet's ring.
    QPixmap pm(size, size);
    // A new QPixmap's pixels are undefined, so it is cleared before anything is drawn on it.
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
    // 6200 x 1.5 / 15 = 620 pixels; int() drops any fraction.
    return int(kNarrowTwips * kTypeScale / kTwipsPerPixel);
}

int EditorWindow::wideWidth()
{
    // 10000 x 1.5 / 15 = 1000 pixels, the width with the help panel.
    return int(kWideTwips * kTypeScale / kTwipsPerPixel);
}

// The flags leave out the minimize and maximize buttons. Together with the fixed size set below,
// this keeps the window at its two widths.
EditorWindow::EditorWindow(EditorPrompts* prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint),
      m_prompts(prompts),
      m_sysInfoPrograms(defaultSystemInfoPrograms())
{
    // With no prompts given, the window makes and owns real dialogs, so m_prompts is never null
    // after this. A prompts object passed in is not owned and must outlive the window.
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
    // Qt's own dialog is used instead of the platform's. The program folder stays the start folder
    // when it is writable, and also when the user cases folder cannot be created; otherwise Open
    // and Save As start in the user cases folder.
    CommonDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // An installed program folder is read-only: new cases go where the game looks for the player's own.
    if (QFileInfo(programFolder()).isWritable() || !QDir().mkpath(userCasesFolder()))
        CommonDialog1->setDirectory(programFolder());
    else
        CommonDialog1->setDirectory(userCasesFolder());
    // A name typed without an extension gets .qvx added.
    CommonDialog1->setDefaultSuffix(QStringLiteral("qvx"));
    CommonDialog1->setNameFilter(QStringLiteral("Case File (*.qvx)"));

    // m_case and m_media are set before the pages are built, and applyCounts reads them
    // afterwards.
    m_case = newCaseFile();
    // The lambda reads m_loadedPath each time it is called, so the media folder follows later
    // loads and saves without being told.
    m_media = new CaseMedia([this] { return m_loadedPath; }, this);
    buildMenus();
    buildPages();
    // Saved elsewhere, the case may find another picture for its place.
    connect(m_media, &CaseMedia::folderChanged, this, &EditorWindow::updatePlacePicture);
    buildHelpPanel();

    // Needs the boxes and selectors made during buildPages, so it runs after them.
    applyCounts();
    setWindowWidth(narrowWidth());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(narrowWidth() / 2, kWindowHeight / 2));
    lblHelp->setText(helpFileText(0));

    auto* recheck = new QTimer(this);
    recheck->setSingleShot(true);
    recheck->setInterval(600);
    // Each edit restarts the single-shot timer, because start() on a running QTimer starts it
    // over. A burst of typing therefore yields one recheck, 600 ms after the last keystroke.
    connect(this, &EditorWindow::caseEdited, recheck, qOverload<>(&QTimer::start));
    // A list that grows is an edit too.
    for (QWidget* list : {SlideText1, SlideText2, SlideText3, SlideText4, SlideText5})
        connect(list, SIGNAL(NewMax(int)), recheck, SLOT(start()));
    // The lists above are connected with string-based SIGNAL and SLOT because NewMax belongs to a
    // control created by class name and known only at run time. SlideText6 is not among them.
    connect(recheck, &QTimer::timeout, this, &EditorWindow::recheckProblems);
}

EditorWindow::~EditorWindow()
{
    // QPointer is null once the thread object is gone, so only a still-existing worker is waited
    // for, and destruction blocks until it finishes.
    if (m_checkThread)
        m_checkThread->wait();
}

void EditorWindow::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // Each action gets an objectName so it can be looked up by name; the default, empty key
    // sequence means no shortcut.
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
    // Checkable, so the action carries an on/off state as well as triggering mnuHowto_Click.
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
    // The window cannot work without its selectors, so a library that lacks SlideText stops the
    // program here.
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
    // Every box must have a BoxSpec; Q_ASSERT checks this only in debug builds.
    const BoxSpec* spec = findBox(array, index);
    Q_ASSERT(spec);
    QWidget* w = nullptr;
    // Multi-line fields get a LinesBox and the rest a LineBox. Both send their change signal into
    // boxEdited with the array and index captured, so one handler serves every box.
    if (spec->multiLine) {
        auto* e = new LinesBox;
        // Two lines at least; a scroll area's own minimum would leave no room for the labelled form.
        e->setMinimumHeight(e->sizeHint().height());
        if (spec->kind == Conversion::Text)
            e->setPlaceholderText(QLatin1String(spec->tooltip));
        connect(e, &QPlainTextEdit::textChanged, this, [this, array, index] { boxEdited(array, index); });
        w = e;
    } else {
        auto* e = new LineBox;
        // Shown fields only display a value: they are read-only and left out of the tab order.
        if (spec->kind == Conversion::Shown) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        const QString tip = QLatin1String(spec->tooltip).trimmed();
        // Most boxes carry no caption; an empty box shows its field's name where that fits.
        if (spec->kind == Conversion::Text)
            e->setPlaceholderText(tip == QLatin1String("New internet keywords") ? QStringLiteral("New net keywords") : tip);
        // Number boxes are kNumberWidth (52) pixels wide, so a tooltip is used as placeholder only
        // if it has six characters or fewer. A tip of seven characters leaves the box blank.
        if (spec->kind != Conversion::Text) {
            e->setFixedWidth(kNumberWidth);
            if (spec->kind != Conversion::Shown && tip.size() <= 6)
                e->setPlaceholderText(tip);
        }
        connect(e, &QLineEdit::textChanged, this, [this, array, index] { boxEdited(array, index); });
        w = e;
    }
    // The objectName takes the form arrayName(index), which labelFor later matches against
    // boxSpecs.
    w->setObjectName(QStringLiteral("%1(%2)").arg(boxArrayName(array)).arg(index));
    w->setToolTip(QLatin1String(spec->tooltip));
    // The list is indexed by int(array), so its order must follow the Box enumeration, and box()
    // keeps the same list. QMap::insert replaces a box made twice for one index.
    BoxArray* arrays[] = {&txtPlanet, &txtCase, &txtTrial, &txtLaw, &txtPersons, &txtPlaces, &txtKeyword};
    arrays[int(array)]->insert(index, w);
    return w;
}

QLabel* EditorWindow::labelFor(QWidget* w, const QString& text)
{
    // The label names the box the way the check panel names its field; a click on it goes to the box.
    const QString name = w->objectName();
    // With no text given, the caption is found by rebuilding each BoxSpec's name and comparing it
    // with the box's name. If none matches, the label stays empty; if several match, the last one
    // wins.
    QString shown = text;
    if (shown.isEmpty())
        for (const BoxSpec& b : boxSpecs())
            if (QStringLiteral("%1(%2)").arg(boxArrayName(b.array)).arg(b.index) == name)
                shown = boxLabel(b.array, b.index);
    // Parented to the box's current parent, so the box must already be placed on its page.
    auto* l = new QLabel(shown, w->parentWidget());
    l->setObjectName(QStringLiteral("lbl_") + name);
    l->setBuddy(w);
    return l;
}

// A page that scrolls down when its form is taller than the tab, never sideways.
QWidget* EditorWindow::scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    // widgetResizable lets the page stretch to the area's width; with the horizontal bar off, the
    // form narrows to fit instead of scrolling sideways.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(page);
    return area;
}

QWidget* EditorWindow::box(Box array, int index) const
{
    const BoxArray* arrays[] = {&txtPlanet, &txtCase, &txtTrial, &txtLaw, &txtPersons, &txtPlaces, &txtKeyword};
    // QMap::value returns nullptr for an index that no box was made for.
    return arrays[int(array)]->value(index);
}

QWidget* EditorWindow::selector(Selector s) const
{
    QWidget* const all[] = {SlideText1, SlideText2, SlideText3, SlideText4, SlideText5, SlideText6};
    // Selector values 1 to 6 map to SlideText1 to SlideText6.
    return all[int(s) - 1];
}

void EditorWindow::buildPages()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    SSTab1 = new QTabWidget(central);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Each page is wrapped in its own scroll area. The && in the titles shows as one ampersand,
    // since a single & marks a mnemonic.
    SSTab1->addTab(scrolled(buildCasePage()), QStringLiteral("Case information"));
    SSTab1->addTab(scrolled(buildTrialPage()), QStringLiteral("Trial Data && Law"));
    SSTab1->addTab(scrolled(buildPersonsPage()), QStringLiteral("Persons && Places"));
    SSTab1->addTab(scrolled(buildKeywordsPage()), QStringLiteral("Keywords"));
    // Without scroll buttons, all four tabs share the bar.
    SSTab1->setUsesScrollButtons(false);
    const int menuHeight = menuBar()->sizeHint().height();
    // No layout manages the tab widget; it is placed by hand with 4-pixel margins, so it is 620 -
    // 8 = 612 pixels wide, and its height leaves room for the menu bar.
    SSTab1->setGeometry(4, 4, narrowWidth() - 8, kWindowHeight - menuHeight - 8);
    connect(SSTab1, &QTabWidget::currentChanged, this, &EditorWindow::SSTab1_Click);
}


void EditorWindow::setWindowWidth(int width)
{
    // The user cannot resize the window; switching between narrowWidth and wideWidth is the only
    // change of width.
    setFixedSize(width, kWindowHeight);
}

// ---- the selectors

Selection EditorWindow::selection() const
{
    // Each member is the current Num property of its selector, read fresh on every call.
    return Selection{num(Selector::Paragraph), num(Selector::Person),  num(Selector::Place),
                     num(Selector::Hotspot),   num(Selector::Keyword), num(Selector::DialoguePerson)};
}

int EditorWindow::num(Selector s) const
{
    // toInt gives 0 if the property is missing or not a number.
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
    // Each count box is filled before its selector's bounds are set.
    fillBox(Box::Law, 0, countText(m_case, Box::Law, 0, 0));
    setBounds(Selector::Paragraph, selectorBounds(m_case, Selector::Paragraph, 0));
    fillBox(Box::Persons, 0, countText(m_case, Box::Persons, 0, 0));
    setBounds(Selector::Person, selectorBounds(m_case, Selector::Person, 0));
    setBounds(Selector::DialoguePerson, selectorBounds(m_case, Selector::DialoguePerson, 0));
    fillBox(Box::Places, 7, countText(m_case, Box::Places, 7, 0));
    setBounds(Selector::Place, selectorBounds(m_case, Selector::Place, 0));
    fillBox(Box::Keyword, 0, countText(m_case, Box::Keyword, 0, 0));
    setBounds(Selector::Keyword, selectorBounds(m_case, Selector::Keyword, 0));
    // Read after the place selector's bounds are applied, so the hotspot count and bounds belong
    // to the place the selector now shows.
    const int place = num(Selector::Place);
    fillBox(Box::Places, 2, countText(m_case, Box::Places, 2, place));
    setBounds(Selector::Hotspot, selectorBounds(m_case, Selector::Hotspot, place));
}

bool EditorWindow::refuseGrowth(Selector s, int m)
{
    // Taking the new number back pulls the selector down to the last real item.
    selector(s)->setProperty("Max", m - 1);
    // Returns false in every case, after warning about the list's limit.
    m_prompts->message(this, kTitle, listLimitMessage(s), EditorPrompts::Tone::Warning);
    return false;
}


// ---- the boxes

void EditorWindow::fillBox(Box array, int index, const QString& text)
{
    // Showing a value stores it back unchanged, so filling skips the store (and the line-break conversion).
    const bool was = m_filling;
    // The previous value is restored rather than cleared, so a fill nested inside another keeps
    // boxEdited silent until the outer fill ends.
    m_filling = true;
    setBoxText(box(array, index), text);
    m_filling = was;
    // Filled text comes from the case, so any red mark left by an earlier rejected entry is
    // cleared.
    markRejected(box(array, index), false);
}

void EditorWindow::boxEdited(Box array, int index)
{
    // Changes made by fillBox come back here through the box's signal and are dropped.
    if (m_filling)
        return;
    QWidget* w = box(array, index);
    const Selection s = selection();
    const StoreResult r = storeBox(m_case, s, array, index, boxText(w));
    // Only a value that was actually stored marks the case modified and starts the delayed recheck
    // through caseEdited.
    if (r == StoreResult::Stored) {
        m_modified = true;
        emit caseEdited();
    }
    // A number the field cannot take stays in the box but not in the case: show it in red until mended.
    const BoxSpec* spec = findBox(array, index);
    // A rejection is shown only for the numeric kinds, and only when the current selection has a
    // field for this box, so a box of an unselected item is never marked.
    if (spec->kind == Conversion::Byte || spec->kind == Conversion::Int16 || spec->kind == Conversion::Int32)
        markRejected(w, r == StoreResult::Ignored && qv::editor::boxText(m_case, s, array, index).has_value());
}

void EditorWindow::markRejected(QWidget* w, bool rejected)
{
    // The property remembers the state, so the palette changes only when the state does. A box
    // never marked reads false, and a call with false returns at once.
    if (w->property("rejected").toBool() == rejected)
        return;
    w->setProperty("rejected", rejected);
    QPalette pal = w->palette();
    // Unmarking uses the window's own text colour, not the box's earlier one.
    pal.setColor(QPalette::Text, rejected ? QColor(200, 0, 0) : palette().color(QPalette::Text));
    w->setPalette(pal);
}

void EditorWindow::redraw()
{
    m_media->refresh();
    const Selection s = selection();
    // Boxes without a field under the current selection keep whatever they showed before;
    // clearUnselected empties those after a load or a New.
    for (const auto& [array, index] : kRedrawOrder)
        if (const auto text = qv::editor::boxText(m_case, s, array, index))
            fillBox(array, index, *text);
    updatePlacePicture();
    updateDialoguePerson();
}

void EditorWindow::clearUnselected()
{
    const Selection s = selection();
    for (const auto& [array, index] : kRedrawOrder)
        if (!qv::editor::boxText(m_case, s, array, index))
            fillBox(array, index, QString());
    // An open discovery picker is closed too.
    if (frmPickList)
        frmPickList->close();
}

// ---- files

bool EditorWindow::loadCase(const QString& path)
{
    // Loads into a local CaseFile, so a failed load leaves m_case, m_loadedPath and the boxes
    // untouched.
    CaseFile loaded;
    QString error;
    if (!loadCaseFile(path, loaded, &error)) {
        m_prompts->message(this, kTitle, QStringLiteral("The case could not be opened.\n\n%1").arg(error),
                           EditorPrompts::Tone::Warning);
        return false;
    }
    m_case = std::move(loaded);
    m_loadedPath = path;
    // Clearing the key makes the place picture be looked up again for the new case.
    m_placePictureKey.clear();
    m_modified = false;
    // Bounds come first, then redraw, then clearUnselected: redraw reads the selectors, so it
    // needs their bounds for the new case.
    applyCounts();
    redraw();
    clearUnselected();
    // An open check panel and an open clue map are brought up to date with the loaded case.
    if (frmProblems && frmProblems->isVisible())
        mnuCheck_Click();
    if (frmClueMap && frmClueMap->isVisible())
        frmClueMap->showCase(m_case);
    return true;
}

void EditorWindow::openFromCommandLine(const QString& commandLine)
{
    // Surrounding spaces are dropped, and an empty line opens nothing.
    const QString path = commandLine.trimmed();
    if (path.isEmpty())
        return;
    // Save still asks for a name; the dialog offers the file that was opened.
    if (loadCase(path))
        CommonDialog1->selectFile(QFileInfo(path).absoluteFilePath());
}

bool EditorWindow::maybeKeepChanges()
{
    // Returns true when the caller must stop; an unmodified case asks nothing and returns false.
    if (!m_modified)
        return false;
    switch (m_prompts->askSaveChanges(this, QStringLiteral("The case has unsaved changes. Save them first?"))) {
    // Yes tries to save; a failed or cancelled save keeps the changes and stops the caller.
    case EditorPrompts::Answer::Yes: return !mnuSave_Click();
    case EditorPrompts::Answer::No: return false;
    case EditorPrompts::Answer::Cancel: return true;
    }
    // Any value outside the three answers is treated as Cancel.
    return true;
}

void EditorWindow::mnuNew_Click()
{
    if (maybeKeepChanges())
        return;
    m_fileName.clear();
    m_loadedPath.clear();
    // resetCase works on m_case in place; m_modified is cleared only after the boxes are refilled.
    resetCase(m_case);
    applyCounts();
    redraw();
    clearUnselected();
    m_modified = false;
    if (frmProblems && frmProblems->isVisible())
        mnuCheck_Click();
    if (frmClueMap && frmClueMap->isVisible())
        frmClueMap->showCase(m_case);
}

void EditorWindow::mnuOpen_Click()
{
    if (maybeKeepChanges())
        return;
    CommonDialog1->setWindowTitle(QStringLiteral("Open Quorvane Case"));
    const QString path = m_prompts->openFileName(this, *CommonDialog1);
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    // m_fileName is set only after a successful load, so Save writes back to that file. A case
    // opened from the command line keeps an empty name, and Save asks for one.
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
    // m_fileName is not touched here; mnuSaveAs_Click sets it after a successful write.
    m_modified = false;
    m_loadedPath = path;
    // m_loadedPath has changed, and the media reads it through the constructor's lambda, so the
    // media is refreshed.
    m_media->refresh();
    return true;
}

bool EditorWindow::mnuSave_Click()
{
    // Returns whether the case was written; with no name yet, this becomes Save As.
    if (m_fileName.isEmpty())
        return mnuSaveAs_Click();
    return writeCase(m_fileName);
}

QString EditorWindow::proposedSavePath() const
{
    const QString folder = userCasesFolder();
    // The file name wins over the loaded path, and with neither, the case's own name is used.
    const QString current = !m_fileName.isEmpty() ? m_fileName : m_loadedPath;
    // Named after the file or the case, numbered when that name is taken: Save As never proposes to overwrite.
    QString base = current.isEmpty() ? m_case.caseName : QFileInfo(current).completeBaseName();
    static const QRegularExpression unsafe(QStringLiteral("[^\\w .-]+"));
    static const QRegularExpression leading(QStringLiteral("^[. ]+"));
    // A case named "..My:Case?" becomes "My Case". Runs of characters other than word characters,
    // spaces, dots and hyphens turn into one space, spaces collapse, leading dots and spaces go,
    // and at most 60 characters stay.
    base = base.replace(unsafe, QStringLiteral(" ")).simplified().remove(leading).left(60).trimmed();
    // A name left empty, as from a case name made only of symbols, falls back to "New case".
    if (base.isEmpty())
        base = QStringLiteral("New case");
    const QDir dir(folder);
    QString name = base + QStringLiteral(".qvx");
    // If "My Case.qvx" is taken, the loop tries "My Case 2.qvx", then 3 and so on. It stops at
    // 9999 and returns that last name even if it exists.
    for (int n = 2; dir.exists(name) && n < 10000; ++n)
        name = QStringLiteral("%1 %2.qvx").arg(base).arg(n);
    return dir.absoluteFilePath(name);
}

bool EditorWindow::mnuSaveAs_Click()
{
    CommonDialog1->setWindowTitle(QStringLiteral("Save Quorvane Case As"));
    // Never over a shipped case: the proposal lies in the user's cases folder, made here if need be.
    const QString proposal = proposedSavePath();
    // The folder is made before the dialog is pointed at it.
    makeFolder(QFileInfo(proposal).absolutePath());
    CommonDialog1->setDirectory(QFileInfo(proposal).absolutePath());
    CommonDialog1->selectFile(proposal);
    const QString path = m_prompts->saveFileName(this, *CommonDialog1);
    // A cancelled dialog or a failed write returns false and leaves m_fileName as it was.
    if (path.isEmpty())
        return false;
    if (!writeCase(path))
        return false;
    m_fileName = path;
    return true;
}

void EditorWindow::mnuExit_Click()
{
    // close() goes through closeEvent, so Exit asks about unsaved changes in the same way.
    close();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user cancels or the save fails.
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

// ---- About

void EditorWindow::mnuAbout_Click()
{
    // Shown modally from the stack and destroyed when exec returns.
    AboutBox about(m_prompts, m_sysInfoPrograms, this);
    about.exec();
}

} // namespace qv::editor
