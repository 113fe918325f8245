// The author's workbench in the editor: the clue map (its colours agree with the case check, it survives a
// damaged case, a click selects the item, it never changes the case) and Play this case (the game started
// on a temporary copy holding the unsaved edits, or a clear message when there is no game).
#include "cluemap.h"
#include "cluemapwindow.h"
#include "editorprompts.h"
#include "quietprompts.h"
#include "editorwindow.h"
#include "playcase.h"
#include "solvability.h"
#include "testcase.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace qv;
using namespace qv::editor;

namespace {

// The small case with two more keywords: "Locked box" has texts nobody ever reveals, "Ledger" is revealed
// only by a witness's answer in court.
CaseFile mapCase()
{
    CaseFile c = test::smallCase();
    c.keywordLast = 4;
    c.keywords.redimPreserve(0, 4);
    for (int k = 3; k <= 4; ++k) {
        c.keywords(k).name = k == 3 ? QStringLiteral("Locked box") : QStringLiteral("Ledger");
        c.keywords(k).kind = KeywordDialog;
        c.keywords(k).dialogues.redim(1, 2, 1, 2);
        for (int side = 1; side <= 2; ++side)
            c.keywords(k).dialogues(side, 1).lines[1] = QStringLiteral("And this?");
    }
    // Kob (person 2) is found at the court: only as a witness there does he name the ledger.
    c.persons(2).placeIndex = 1;
    for (int side = 1; side <= 2; ++side)
        c.keywords(1).dialogues(side, 2).newKeywords = QStringLiteral("1,2,4");
    return c;
}

// The fill colour the DOT text gives a node.
QString fillOf(const QByteArray& dot, const QString& id)
{
    const QString text = QString::fromUtf8(dot);
    const qsizetype at = text.indexOf(QStringLiteral("  %1 [id=%1,").arg(id));
    if (at < 0)
        return QString();
    const qsizetype f = text.indexOf(QStringLiteral("fillcolor=\""), at);
    return text.mid(f + 11, 7);
}

} // namespace

class TestWorkbench : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mapColoursAgreeWithTheCheck_data();
    void mapColoursAgreeWithTheCheck();
    void mapOfADamagedCase();
    void mapWindowClickSelectsTheItem_data();
    void mapWindowClickSelectsTheItem();
    void mapNeverChangesTheCase();
    void playStartsTheGameOnACopyWithTheUnsavedEdit_data();
    void playStartsTheGameOnACopyWithTheUnsavedEdit();
    void playWithoutAGameSaysSo();

private:
    void openInWindow(const CaseFile& c);
    QTemporaryDir dir;
    std::unique_ptr<QuietPrompts> prompts;
    std::unique_ptr<EditorWindow> window;
    QStringList launched; // program, then its arguments
};

void TestWorkbench::init()
{
    prompts = std::make_unique<QuietPrompts>();
    window = std::make_unique<EditorWindow>(prompts.get());
    window->show();
    launched.clear();
    window->casePlayer().setLauncher([this](const QString& program, const QStringList& args, QString*) {
        launched = QStringList{program} + args;
        return true;
    });
}

void TestWorkbench::cleanup()
{
    window.reset();
    prompts.reset();
}

void TestWorkbench::openInWindow(const CaseFile& c)
{
    const QString path = dir.filePath(QStringLiteral("open.qvx"));
    QVERIFY(saveCaseFile(path, c));
    QVERIFY(window->loadCase(path));
}

void TestWorkbench::mapColoursAgreeWithTheCheck_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("defense") << 1;
    QTest::newRow("prosecution") << 2;
}

void TestWorkbench::mapColoursAgreeWithTheCheck()
{
    QFETCH(int, side);
    const CaseFile c = mapCase();
    const ClueMapGraph g = clueMapGraph(c, side);
    QCOMPARE(fillOf(g.dot, QStringLiteral("k3")), QStringLiteral("#e53935")); // lost: red
    QCOMPARE(fillOf(g.dot, QStringLiteral("k4")), QStringLiteral("#ce93d8")); // only in court: violet
    QCOMPARE(fillOf(g.dot, QStringLiteral("k1")), QStringLiteral("#e3f2fd"));
    QCOMPARE(fillOf(g.dot, QStringLiteral("q2")), QStringLiteral("#c8e6c9"));
    // The check says the same of them.
    const SolvabilityReport r = checkSolvability(c);
    bool lost = false, late = false;
    for (const CaseProblem& p : r.errors)
        lost = lost || (p.item == 3 && p.area == CaseProblem::Keywords);
    for (const CaseProblem& p : r.warnings)
        late = late || (p.item == 4 && p.area == CaseProblem::Keywords && p.what.contains(QStringLiteral("only in court")));
    QVERIFY(lost);
    QVERIFY(late);
    // Every item is a node; the police report leads to what its defense record lists, the hotspot to its keyword.
    for (const char* id : {"start", "k0", "k1", "k2", "k3", "k4", "q0", "q1", "q2", "p1", "p2"})
        QVERIFY2(g.dot.contains(QByteArray("  ") + id + " [id=" + id), id);
    QVERIFY(g.dot.contains("  k0 -> k1 ["));
    QVERIFY(g.dot.contains("  q2 -> k1 ["));
    QVERIFY(g.dot.contains("  k1 -> k4 [color=\"#8e24aa\""));
    QCOMPARE(g.arrowsLeftOut, 0);
    const ClueMapDrawing d = drawClueMap(c, side);
    QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
    QSvgRenderer svg(d.svg);
    QVERIFY(svg.isValid());
    QVERIFY(svg.elementExists(QStringLiteral("k3")));
}

void TestWorkbench::mapOfADamagedCase()
{
    CaseFile c = mapCase();
    c.keywordLast = 9;       // beyond the list
    c.personCount = 5;       // beyond the persons
    c.placeLast = 7;         // beyond the places
    c.keywords(1).dialogues(1, 1).newKeywords = QStringLiteral("1,,999,x,300,4,");
    c.keywords(1).dialogues(1, 1).newPersons = QStringLiteral("0,77");
    c.places(2).hotspots(1).monologueKeyword = 200;
    c.persons(1).placeIndex = 250;
    c.keywords(2).dialogues.redim(1, 1, 1, 1); // a table too small for the persons
    c.keywords(3).dialogues = {};              // none at all
    for (int side = 1; side <= 2; ++side) {
        const ClueMapDrawing d = drawClueMap(c, side);
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        QVERIFY(QSvgRenderer(d.svg).isValid());
        QVERIFY(!d.graph.dot.contains("k9"));
        QVERIFY(!d.graph.dot.contains("p5"));
    }
    // A new, empty case has a map too.
    QVERIFY(drawClueMap(newCaseFile(), 1).error.isEmpty());
}

void TestWorkbench::mapWindowClickSelectsTheItem_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("keyword");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("place");
    QTest::newRow("keyword") << "k2" << 3 << 2 << 0 << 0;
    QTest::newRow("police report") << "k0" << 3 << 0 << 0 << 0;
    QTest::newRow("person") << "p2" << 2 << 0 << 2 << 0;
    QTest::newRow("place") << "q2" << 2 << 0 << 0 << 2;
}

void TestWorkbench::mapWindowClickSelectsTheItem()
{
    QFETCH(QString, node);
    QFETCH(int, tab);
    QFETCH(int, keyword);
    QFETCH(int, person);
    QFETCH(int, place);
    openInWindow(mapCase());
    window->mnuClueMap->trigger();
    ClueMapWindow* map = window->frmClueMap;
    QVERIFY(map && map->isVisible());
    QVERIFY(map->picClueMap->nodeIds().contains(node));
    const QPoint at = map->picClueMap->nodeCenter(node);
    QCOMPARE(map->picClueMap->nodeAt(at), node);
    map->scrMap->ensureVisible(at.x(), at.y());
    QTest::mouseClick(map->picClueMap, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(window->SSTab1->currentIndex(), tab);
    const Selection s = window->selection();
    if (tab == 3)
        QCOMPARE(s.keyword, keyword);
    else if (person)
        QCOMPARE(s.person, person);
    else
        QCOMPARE(s.place, place);
    // A click beside the nodes selects nothing.
    QCOMPARE(map->picClueMap->nodeAt(QPoint(1, 1)), QString());
}

void TestWorkbench::mapNeverChangesTheCase()
{
    CaseFile damaged = mapCase();
    damaged.keywords(1).dialogues(1, 1).newPlaces = QStringLiteral(",,9,");
    for (const CaseFile& c : {mapCase(), damaged}) {
        openInWindow(c);
        // An unsaved edit is part of what the map reads, and stays as it was.
        qobject_cast<QLineEdit*>(window->box(Box::Case, 0))->setText(QStringLiteral("Edited"));
        const QByteArray before = bytesOf(window->caseFile(), dir.filePath(QStringLiteral("before.qvx")));
        window->mnuClueMap->trigger();
        window->frmClueMap->cboSide->setCurrentIndex(1);
        window->frmClueMap->cmdRedraw->click();
        window->frmClueMap->cmdZoomIn->click();
        QCOMPARE(bytesOf(window->caseFile(), dir.filePath(QStringLiteral("after.qvx"))), before);
        QVERIFY(window->isModified());
        QCOMPARE(window->frmClueMap->side(), 2);
    }
}

void TestWorkbench::playStartsTheGameOnACopyWithTheUnsavedEdit_data()
{
    QTest::addColumn<bool>("prosecution");
    QTest::addColumn<bool>("saved"); // opened from a file, or a new case never saved
    QTest::newRow("defense, opened") << false << true;
    QTest::newRow("prosecution, opened") << true << true;
    QTest::newRow("new case") << false << false;
}

void TestWorkbench::playStartsTheGameOnACopyWithTheUnsavedEdit()
{
    QFETCH(bool, prosecution);
    QFETCH(bool, saved);
    // A game beside the editor: only its name and its being executable matter here.
    QTemporaryDir gameDir;
    const QString game = gameDir.filePath(QStringLiteral("quorvane"));
    {
        QFile f(game);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->casePlayer().setSearchFolders({gameDir.path()});

    const QString path = dir.filePath(QStringLiteral("open.qvx"));
    QByteArray onDisk;
    if (saved) {
        openInWindow(mapCase());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        onDisk = f.readAll();
    }
    qobject_cast<QLineEdit*>(window->box(Box::Case, 0))->setText(QStringLiteral("Not saved yet"));
    QCOMPARE(window->mnuPlay->shortcut(), QKeySequence(Qt::Key_F5));
    (prosecution ? window->mnuPlayProsecution : window->mnuPlayDefense)->trigger();
    window->mnuPlay->trigger();

    QVERIFY2(prompts->messages.isEmpty(), qPrintable(prompts->messages.join('\n')));
    const QString copy = window->casePlayer().lastCopy();
    QStringList expected{game, "--windowed", "--play", copy, "--side", prosecution ? "prosecution" : "defense"};
    if (saved)
        expected << "--pictures" << dir.path();
    QCOMPARE(launched, expected);
    QCOMPARE(QFileInfo(copy).fileName(), saved ? QStringLiteral("open.qvx") : QStringLiteral("untitled.qvx"));
    QVERIFY(QFileInfo(copy).absolutePath() != QFileInfo(path).absolutePath());
    CaseFile played;
    QVERIFY(loadCaseFile(copy, played));
    QCOMPARE(played, window->caseFile());
    QCOMPARE(played.caseName, QStringLiteral("Not saved yet"));
    // The file being edited is untouched and the edit is still unsaved.
    if (saved) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), onDisk);
    }
    QVERIFY(window->isModified());
}

void TestWorkbench::playWithoutAGameSaysSo()
{
    QTemporaryDir empty;
    window->casePlayer().setSearchFolders({empty.path()});
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    window->mnuPlay->trigger();
    qputenv("PATH", path);
    QVERIFY(launched.isEmpty());
    QCOMPARE(prompts->messages.size(), 1);
    QVERIFY2(prompts->messages.first().contains(QStringLiteral("was not found next to Casewright nor on the PATH")),
             qPrintable(prompts->messages.first()));
}

QTEST_MAIN(TestWorkbench)
#include "test_workbench.moc"
