// The balance report window: the heat map's figures and colours, the keyword table's order, the run on a
// worker with the case as edited, cancelling at any moment, the same figures as casewright --balance, and
// damaged cases that still give a report. The report never changes the case.
#include "balance.h"
#include "balancewindow.h"
#include "editorprompts.h"
#include "quietprompts.h"
#include "editorwindow.h"
#include "heatmapwidget.h"
#include "jurychartwidget.h"
#include "recordjson.h"
#include "testcase.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace qv;
using namespace qv::editor;

namespace {

// Reads a shipped case from its JSON file under QV_CASES_DIR. On a read error it only warns, then
// returns whatever recordFromJson left in the case, so the warning shows the cause while the test
// goes on.
CaseFile shippedCase(const QString& name)
{
    CaseFile c;
    QString error;
    if (!recordFromJson(fileBytes(QStringLiteral(QV_CASES_DIR "/") + name + QStringLiteral(".json")), c, &error))
        qWarning("%s: %s", qPrintable(name), qPrintable(error));
    return c;
}

// The six lawyers with levels out of number order: by level the columns are lawyers 2, 4, 1, 6, 5, 3.
constexpr int kLevels[] = {3, 1, 6, 2, 5, 4};
// Lawyer n sits at level kLevels[n-1]. Sorted by level this gives level 1 lawyer 2, level 2 lawyer
// 4, level 3 lawyer 1, and so on, which is the column order the heat map must show.
const QList<int> kColumns{2, 4, 1, 6, 5, 3};

// Every cell won in half of its ten games.
BalanceReport halfWonReport()
{
    BalanceReport r;
    r.gamesPerCell = 10;
    // Thirty-six cells: two sides by three bots by six opponents, each opponent carrying its level
    // from kLevels. Tests alter just one of them.
    for (bool prosecution : {false, true})
        for (CourtBot bot : {CourtBot::Idle, CourtBot::Diligent, CourtBot::Oracle})
            for (int opponent = 1; opponent <= 6; ++opponent)
                r.cells << BalanceCell{prosecution, bot, opponent, kLevels[opponent - 1], 10, 10, 5};
    return r;
}

// Heat-map row of a side and bot: defense rows 0 to 2, prosecution rows 3 to 5, with the bot's
// number as the offset. Prosecution with bot 1 is row 4, the row headed "Prosecution: diligent".
int rowOf(bool prosecution, int bot) { return (prosecution ? 3 : 0) + bot; }

} // namespace

// Each test function gets a fresh editor window with quiet prompts from init and loses it in
// cleanup. The temporary folder lives as long as the test object, so files written by earlier
// functions stay until the end.
class TestBalance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void heatMapFiguresAndColours_data();
    void heatMapFiguresAndColours();
    void keywordTableSortsByValue();
    void juryChartPlacesTheMeans();
    void runPlaysTheEditedCaseOnAWorker();
    void cancelStopsQuicklyAndChangesNothing_data();
    void cancelStopsQuicklyAndChangesNothing();
    void closingStopsTheRun_data();
    void closingStopsTheRun();
    void tableEqualsTheCommandLine();
    void damagedCaseGivesAReport_data();
    void damagedCaseGivesAReport();

private:
    void openInWindow(const CaseFile& c, const QString& name = QStringLiteral("open.qvx"));
    // Runs the report from the menu and waits for it; false when it did not end in time.
    bool runFromMenu(int games, int seed, int timeoutMs);
    // Scratch folder for the cases opened and for the byte snapshots compared before and after a
    // run.
    QTemporaryDir dir;
    // Where openInWindow last saved the case; tests compare its bytes to show the file was left
    // untouched.
    QString openPath;
    // Declared before window, so the window is destroyed first even without cleanup; the window
    // holds only a raw pointer to these prompts.
    std::unique_ptr<QuietPrompts> prompts;
    std::unique_ptr<EditorWindow> window;
};

void TestBalance::init()
{
    // The prompts are made before the window that points to them; cleanup drops them in the
    // reverse order.
    prompts = std::make_unique<QuietPrompts>();
    window = std::make_unique<EditorWindow>(prompts.get());
    window->show();
}

void TestBalance::cleanup()
{
    window.reset();
    prompts.reset();
}

void TestBalance::openInWindow(const CaseFile& c, const QString& name)
{
    // The case goes through a real file so the window's own load path is exercised. A failing
    // QVERIFY here returns only from this helper, so callers check the window's state afterwards.
    openPath = dir.filePath(name);
    QVERIFY(saveCaseFile(openPath, c));
    QVERIFY(window->loadCase(openPath));
}

bool TestBalance::runFromMenu(int games, int seed, int timeoutMs)
{
    // The spin boxes are set before the menu action fires, which is when the run takes them.
    BalanceWindow& w = window->balanceWindow();
    w.spnGames->setValue(games);
    w.spnSeed->setValue(seed);
    // The spy exists before the trigger, so a run that ends at once is still counted.
    QSignalSpy done(&w, &BalanceWindow::finished);
    window->mnuBalance->trigger();
    // An invisible report window means the menu started nothing; wait returns false when the
    // timeout passes first.
    return w.isVisible() && done.wait(timeoutMs);
}

void TestBalance::heatMapFiguresAndColours_data()
{
    QTest::addColumn<bool>("prosecution");
    QTest::addColumn<int>("bot");
    QTest::addColumn<int>("opponent");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("verdicts");
    QTest::addColumn<int>("wins");
    QTest::addColumn<QString>("text");
    // The hue is 120 times the share won: 0% gives 0, 50% gives 60, 33.3% gives 40 and 40% gives
    // 48. The share is wins over games, and a star marks a cell where some games (6 of 10 in that
    // row) ended without a verdict.
    QTest::addColumn<int>("hue"); // -1: the grey of no verdict
    QTest::newRow("never won") << false << 0 << 1 << 10 << 10 << 0 << "0.0%" << 0;
    QTest::newRow("always won") << true << 2 << 3 << 10 << 10 << 10 << "100.0%" << 120;
    QTest::newRow("half") << false << 1 << 5 << 1000 << 1000 << 500 << "50.0%" << 60;
    QTest::newRow("a third") << true << 1 << 6 << 3 << 3 << 1 << "33.3%" << 40;
    QTest::newRow("some without verdict") << true << 0 << 2 << 10 << 4 << 4 << "40.0%*" << 48;
    QTest::newRow("no verdict") << false << 2 << 4 << 10 << 0 << 0 << "no verdict" << -1;
    QTest::newRow("no games") << true << 0 << 1 << 0 << 0 << 0 << "no verdict" << -1;
}

void TestBalance::heatMapFiguresAndColours()
{
    QFETCH(bool, prosecution);
    QFETCH(int, bot);
    QFETCH(int, opponent);
    QFETCH(int, games);
    QFETCH(int, verdicts);
    QFETCH(int, wins);
    QFETCH(QString, text);
    QFETCH(int, hue);
    // Starting from 36 identical cells and changing only the one under test, every other cell must
    // still read 50.0%.
    BalanceReport r = halfWonReport();
    for (BalanceCell& c : r.cells)
        if (c.prosecution == prosecution && int(c.bot) == bot && c.opponent == opponent) {
            c.games = games;
            c.verdicts = verdicts;
            c.wins = wins;
        }
    // A stand-alone report window; showReport draws the given report without running any games.
    BalanceWindow w;
    w.showReport(r);
    HeatMapWidget* map = w.tblHeatMap;
    QCOMPARE(map->rowCount(), 6);
    QCOMPARE(map->columnCount(), 6);
    // Rows: defense idle, diligent, oracle, then prosecution; columns: the lawyers by level.
    QCOMPARE(map->verticalHeaderItem(4)->text(), QStringLiteral("Prosecution: diligent"));
    for (int col = 0; col < 6; ++col) {
        QCOMPARE(map->columnOpponent(col), kColumns[col]);
        QCOMPARE(map->horizontalHeaderItem(col)->text(), QStringLiteral("Lawyer %1\nlevel %2").arg(kColumns[col]).arg(col + 1));
    }
    // The opponent's column in level order; for example, opponent 5 (level 5) is column 4.
    const int row = rowOf(prosecution, bot), col = kColumns.indexOf(opponent);
    for (int r2 = 0; r2 < 6; ++r2)
        for (int c2 = 0; c2 < 6; ++c2) {
            const QTableWidgetItem* item = map->item(r2, c2);
            QVERIFY(item);
            if (r2 == row && c2 == col)
                continue;
            QCOMPARE(item->text(), QStringLiteral("50.0%"));
        }
    const QTableWidgetItem* cell = map->item(row, col);
    QCOMPARE(cell->text(), text);
    const QColor colour = cell->background().color();
    // No verdict is drawn in grey, recognised by zero saturation whatever its hue.
    if (hue < 0) {
        QCOMPARE(colour.hsvSaturation(), 0);
    } else {
        // Two degrees of rounding are allowed; on failure the message prints the actual hue.
        QVERIFY2(qAbs(colour.hsvHue() - hue) <= 2, qPrintable(QString::number(colour.hsvHue())));
        QVERIFY(colour.hsvSaturation() > 100);
        // Black figures stay readable on every colour.
        QVERIFY(colour.lightnessF() > 0.55);
    }
    // The figures must be dark: a lightness under 100 on the 0 to 255 scale.
    QCOMPARE(cell->foreground().color().lightness() < 100, true);
    // The tooltip gives the lawyer's number and level; the level is col + 1 because the columns go
    // by level.
    QVERIFY(cell->toolTip().contains(QStringLiteral("lawyer %1 (level %2)").arg(opponent).arg(col + 1)));
    // The reading label explains the star exactly when the cell shows one.
    QCOMPARE(w.lblReading->text().contains(QLatin1Char('*')), text.endsWith(QLatin1Char('*')));
}

void TestBalance::keywordTableSortsByValue()
{
    BalanceReport r = halfWonReport();
    // Per keyword, the third figure is shown in column 1 and the fourth in column 2, with two
    // decimals and a sign. Locked box has 0 for both and shows a dash for its value.
    r.keywords = {{1, QStringLiteral("Ledger"), 9, -1.5},
                  {2, QStringLiteral("Smoke"), 100, 0.8},
                  {3, QStringLiteral("Locked box"), 0, 0},
                  {4, QStringLiteral("Alibi"), 10, -0.2}};
    BalanceWindow w;
    w.showReport(r);
    QTableWidget* t = w.tblKeywords;
    auto column = [t](int c) {
        QStringList out;
        for (int row = 0; row < t->rowCount(); ++row)
            out << t->item(row, c)->text();
        return out;
    };
    // At first the most asked come first; the figures sort as numbers, not as text.
    QCOMPARE(column(0), (QStringList{"Smoke", "Alibi", "Ledger", "Locked box"}));
    // Sorted as text in descending order, "9" would come before "100" and "10"; sorting as numbers
    // gives 100, 10, 9, 0.
    QCOMPARE(column(1), (QStringList{"100", "10", "9", "0"}));
    t->sortByColumn(2, Qt::AscendingOrder);
    // The dash sorts between the negatives and the positives, so it is ordered by the value 0 and
    // not by its character.
    QCOMPARE(column(2), (QStringList{"-1.50", "-0.20", "–", "+0.80"}));
    t->sortByColumn(1, Qt::AscendingOrder);
    // Ascending by the asked figures: 0, 9, 10, 100.
    QCOMPARE(column(0), (QStringList{"Locked box", "Ledger", "Alibi", "Smoke"}));
    QVERIFY(t->isSortingEnabled());
}

void TestBalance::juryChartPlacesTheMeans()
{
    JuryChartWidget chart;
    chart.resize(600, 300);
    // Given out of order; the prosecution sat one day only.
    chart.setDays({{2, 10, 4.0, 12.0}, {1, 10, 8.0, 6.0}}, {{1, 5, 10.0, 10.0}});
    // The days come back sorted by trial day.
    QCOMPARE(chart.days(false).first().trialDay, 1);
    // pointOf takes the prosecution panel flag, the guilty series flag and the trial day.
    const QPointF innocent1 = chart.pointOf(false, false, 1), innocent2 = chart.pointOf(false, false, 2);
    const QPointF guilty2 = chart.pointOf(false, true, 2);
    QVERIFY(innocent2.x() > innocent1.x());
    // Day 2 has 4 innocent jurors against day 1's 8, so its point sits at a larger y.
    QVERIFY(innocent2.y() > innocent1.y()); // fewer jurors, lower
    QVERIFY(guilty2.y() < innocent2.y());
    QCOMPARE(guilty2.x(), innocent2.x());
    // Both panels share a scale: ten jurors sit between four and twelve in either.
    const double ten = chart.pointOf(true, false, 1).y();
    QVERIFY(ten < innocent2.y() && ten > guilty2.y());
    QVERIFY(chart.pointOf(false, false, 1).x() < chart.width() / 2);
    QVERIFY(chart.pointOf(true, false, 1).x() > chart.width() / 2);
    // A day absent from a panel gives a null point.
    QVERIFY(chart.pointOf(true, false, 2).isNull());
    // A point's tooltip gives its day's figures.
    const QString tip = chart.textAt(guilty2.toPoint());
    QVERIFY2(tip.contains(QStringLiteral("trial day 2: 4.00 jurors innocent, 12.00 guilty, the mean of 10 games")), qPrintable(tip));
    // Away from every point the tooltip text is empty.
    QCOMPARE(chart.textAt(QPoint(2, 2)), QString());
    // Nothing to draw draws without fault.
    chart.setDays({}, {});
    // Empty data must still paint; grab renders the widget.
    QVERIFY(!chart.grab().isNull());
}

void TestBalance::runPlaysTheEditedCaseOnAWorker()
{
    openInWindow(test::smallCase());
    // The name is changed in the window but not saved, so the run must take the case from the
    // editor rather than from the file.
    qobject_cast<QLineEdit*>(window->box(Box::Case, 0))->setText(QStringLiteral("Not saved yet"));
    const QByteArray onDisk = fileBytes(openPath);
    CaseFile seen;
    QString seenName;
    BalanceOptions seenOptions;
    std::thread::id seenThread;
    // Starts true, so the check at the end passes only if the runner got a non-null flag that was
    // not set.
    bool seenCancel = true;
    BalanceWindow& w = window->balanceWindow();
    // This runner stands in for the games. It records what it receives, on which thread, and the
    // cancel flag, then reports progress in quarters and returns the half-won report. With 250
    // games the total is 36 × 250 = 9000, so progress goes 0, 2250, 4500, 6750, 9000. The 20 ms
    // pauses keep the run going while the test edits the case.
    w.setRunner([&](const CaseFile& c, const QString& name, const BalanceOptions& o, const std::atomic<bool>* cancel,
                    const BalanceProgress& progress) {
        seen = c;
        seenName = name;
        seenOptions = o;
        seenThread = std::this_thread::get_id();
        seenCancel = cancel == nullptr || cancel->load();
        for (int done = 0; done <= 36 * o.games; done += 36 * o.games / 4) {
            progress(done, 36 * o.games);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        BalanceReport r = halfWonReport();
        r.gamesPerCell = o.games;
        r.seed = o.seed;
        return r;
    });
    // The defaults before the test changes them: 1000 games, and F6 for the menu entry.
    QCOMPARE(w.spnGames->value(), 1000);
    QCOMPARE(window->mnuBalance->shortcut(), QKeySequence(Qt::Key_F6));
    w.spnGames->setValue(250);
    w.spnSeed->setValue(9);
    QSignalSpy done(&w, &BalanceWindow::finished);
    window->mnuBalance->trigger();
    QVERIFY(w.isVisible() && w.isRunning());
    QVERIFY(!w.cmdRun->isEnabled());
    // The case at the moment the run began, to compare with what the runner received.
    const CaseFile atStart = window->caseFile();
    // The author goes on editing while the games are played: the run keeps the case as it was.
    qobject_cast<QLineEdit*>(window->box(Box::Case, 0))->setText(QStringLiteral("Edited meanwhile"));
    QVERIFY(done.wait(5000));
    // The runner got the case as it was at the start, although the editor now holds the later
    // edit.
    QCOMPARE(seen, atStart);
    QCOMPARE(seen.caseName, QStringLiteral("Not saved yet"));
    QCOMPARE(window->caseFile().caseName, QStringLiteral("Edited meanwhile"));
    QCOMPARE(seenName, QStringLiteral("open.qvx"));
    QCOMPARE(seenOptions.games, 250);
    QCOMPARE(seenOptions.seed, std::uint64_t(9));
    // The runner ran on a thread other than the test's.
    QVERIFY(seenThread != std::this_thread::get_id());
    QVERIFY(!seenCancel);
    QVERIFY(!w.isRunning());
    QCOMPARE(w.prgBalance->value(), w.prgBalance->maximum());
    QCOMPARE(w.tblHeatMap->item(0, 0)->text(), QStringLiteral("50.0%"));
    // 36 cells × 250 games = 9,000, written with a thousands separator.
    QVERIFY(w.lblStatus->text().contains(QStringLiteral("9,000 games")));
    QVERIFY(w.cmdRun->isEnabled());
    QVERIFY(!w.cmdCancel->isEnabled());
    // The edit is still unsaved and the file untouched.
    QVERIFY(window->isModified());
    QCOMPARE(fileBytes(openPath), onDisk);
}

void TestBalance::cancelStopsQuicklyAndChangesNothing_data()
{
    // Cancel at once, after 30 ms, or after 600 ms. The 1000-game run of the villa case must still
    // be going at each point, which is checked before the click.
    QTest::addColumn<int>("afterMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("while starting") << 30;
    QTest::newRow("well under way") << 600;
}

void TestBalance::cancelStopsQuicklyAndChangesNothing()
{
    QFETCH(int, afterMs);
    openInWindow(shippedCase(QStringLiteral("villa")), QStringLiteral("villa.qvx"));
    qobject_cast<QLineEdit*>(window->box(Box::Case, 0))->setText(QStringLiteral("Edited"));
    // Bytes of the edited case as the editor holds it, to show the cancelled run left it
    // unchanged.
    const QByteArray before = bytesOf(window->caseFile(), dir.filePath(QStringLiteral("before.qvx")));
    const QByteArray onDisk = fileBytes(openPath);
    BalanceWindow& w = window->balanceWindow();
    w.spnGames->setValue(1000);
    QSignalSpy done(&w, &BalanceWindow::finished);
    window->mnuBalance->trigger();
    QVERIFY(w.isRunning());
    if (afterMs)
        QTest::qWait(afterMs);
    QVERIFY2(w.isRunning(), "the run ended before it could be cancelled");
    w.cmdCancel->click();
    QVERIFY(done.wait(5000));
    // The window's lastStopMs must lie between 0 and 200 ms; on failure the message shows the
    // value.
    QVERIFY2(w.lastStopMs() >= 0 && w.lastStopMs() <= 200, qPrintable(QString::number(w.lastStopMs())));
    QVERIFY(w.lblStatus->text().startsWith(QStringLiteral("Cancelled after")));
    // Nothing partial is shown, and the case is as it was.
    QCOMPARE(w.report().cells.size(), 0);
    QCOMPARE(bytesOf(window->caseFile(), dir.filePath(QStringLiteral("after.qvx"))), before);
    QCOMPARE(fileBytes(openPath), onDisk);
    QVERIFY(window->isModified());
    QVERIFY(w.cmdRun->isEnabled());
    // A run after the cancelled one plays to the end.
    w.spnGames->setValue(2);
    // Two games per cell keep this second, complete run short.
    w.cmdRun->click();
    QVERIFY(done.wait(60000));
    QCOMPARE(w.report().cells.size(), 36);
    QCOMPARE(w.report().gamesPerCell, 2);
    QCOMPARE(w.tblHeatMap->columnCount(), 6);
}

void TestBalance::closingStopsTheRun_data()
{
    QTest::addColumn<bool>("editorToo");
    QTest::newRow("the report window") << false;
    QTest::newRow("the editor") << true;
}

void TestBalance::closingStopsTheRun()
{
    QFETCH(bool, editorToo);
    openInWindow(shippedCase(QStringLiteral("villa")), QStringLiteral("villa.qvx"));
    BalanceWindow& w = window->balanceWindow();
    QSignalSpy done(&w, &BalanceWindow::finished);
    window->mnuBalance->trigger();
    // Waits 100 ms so the run is under way before anything is closed.
    QTest::qWait(100);
    QVERIFY(w.isRunning());
    QElapsedTimer clock;
    clock.start();
    // Destroying the editor must return within a second. Nothing after the reset touches w or the
    // spy, since the report window goes with the editor.
    if (editorToo) {
        // The editor goes with its report window; the run must not outlive them.
        window.reset();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        return;
    }
    // Closing only the report window must end the run, signalled by finished, within the same 200
    // ms as a cancel.
    w.close();
    QVERIFY(done.wait(5000));
    QVERIFY(!w.isVisible());
    QVERIFY(w.lastStopMs() >= 0 && w.lastStopMs() <= 200);
}

void TestBalance::tableEqualsTheCommandLine()
{
    openInWindow(shippedCase(QStringLiteral("villa")), QStringLiteral("villa.qvx"));
    // Twelve games per cell with seed 5, the same as the command line below, so both must give
    // identical figures; two minutes are allowed.
    QVERIFY(runFromMenu(12, 5, 120000));
    BalanceWindow& w = *window->frmBalance;
    QVERIFY2(w.report().error.isEmpty(), qPrintable(w.report().error));

    QProcess cli;
    // CASEWRIGHT_BIN is the command-line program's path, given by the build. It plays the saved
    // file, which equals the opened case because nothing was edited.
    cli.start(QStringLiteral(CASEWRIGHT_BIN),
              {QStringLiteral("--balance"), openPath, QStringLiteral("--games"), QStringLiteral("12"), QStringLiteral("--seed"),
               QStringLiteral("5"), QStringLiteral("--json")});
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject doc = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonArray cells = doc.value(QStringLiteral("cells")).toArray();
    QCOMPARE(cells.size(), 36);
    const QStringList bots{QStringLiteral("idle"), QStringLiteral("diligent"), QStringLiteral("oracle")};
    int checked = 0;
    for (const QJsonValue& v : cells) {
        const QJsonObject cell = v.toObject();
        const bool prosecution = cell.value(QStringLiteral("side")).toString() == QLatin1String("prosecution");
        // Bot names map to 0 idle, 1 diligent and 2 oracle, the numbers rowOf takes; an unknown
        // name gives -1 and fails the next check.
        const int bot = int(bots.indexOf(cell.value(QStringLiteral("bot")).toString()));
        const int opponent = cell.value(QStringLiteral("opponent")).toInt();
        const int games = cell.value(QStringLiteral("games")).toInt(), wins = cell.value(QStringLiteral("wins")).toInt();
        const int verdicts = cell.value(QStringLiteral("verdicts")).toInt();
        QVERIFY(bot >= 0);
        QCOMPARE(games, 12);
        int col = -1;
        // Finds this opponent's heat-map column; col stays -1 when none matches.
        for (int c = 0; c < w.tblHeatMap->columnCount(); ++c)
            col = w.tblHeatMap->columnOpponent(c) == opponent ? c : col;
        QVERIFY(col >= 0);
        QVERIFY(w.tblHeatMap->horizontalHeaderItem(col)->text().endsWith(
            QStringLiteral("level %1").arg(cell.value(QStringLiteral("level")).toInt())));
        const QString shown = w.tblHeatMap->item(rowOf(prosecution, bot), col)->text();
        // Rebuilds the cell text from the JSON as the window should show it: wins over games to
        // one decimal (7 of 12 gives 58.3%), a star when some games lacked a verdict, and "no
        // verdict" when none had one.
        QString expected = verdicts ? QStringLiteral("%1%").arg(100.0 * wins / games, 0, 'f', 1) : QStringLiteral("no verdict");
        if (verdicts && verdicts < games)
            expected += QLatin1Char('*');
        QCOMPARE(shown, expected);
        // The report cells matching this JSON cell are counted; 36 matches in all show the report
        // holds the command line's figures.
        for (const BalanceCell& c : w.report().cells)
            if (c.prosecution == prosecution && int(c.bot) == bot && c.opponent == opponent) {
                QCOMPARE(c.wins, wins);
                QCOMPARE(c.verdicts, verdicts);
                ++checked;
            }
    }
    QCOMPARE(checked, 36);
    // The chart and the keywords are the command line's too.
    const QJsonArray keywords = doc.value(QStringLiteral("keywords")).toArray();
    QCOMPARE(w.tblKeywords->rowCount(), keywords.size());
    // Only the defense panel of the jury chart is compared, by the mean guilty jurors of each day
    // as exact doubles.
    const QJsonArray days = doc.value(QStringLiteral("jury")).toObject().value(QStringLiteral("defense")).toArray();
    QCOMPARE(w.picJuryChart->days(false).size(), days.size());
    for (int d = 0; d < days.size(); ++d)
        QCOMPARE(w.picJuryChart->days(false)[d].guilty, days[d].toObject().value(QStringLiteral("guilty")).toDouble());
}

void TestBalance::damagedCaseGivesAReport_data()
{
    // Cases that break the usual rules; each must still give a full 36-cell report, and the run
    // must not change the case.
    QTest::addColumn<CaseFile>("caseFile");
    QTest::newRow("new case") << newCaseFile();
    CaseFile noPersons = test::smallCase();
    noPersons.personCount = 0;
    noPersons.persons = {};
    QTest::newRow("no persons") << noPersons;
    CaseFile noCourt = test::smallCase();
    noCourt.placeLast = 0;
    // Keeps only place 0, so there is no place 1.
    noCourt.places.redimPreserve(0, 0);
    QTest::newRow("no court place") << noCourt;
    CaseFile damaged = test::smallCase();
    damaged.personCount = 5;  // beyond the persons
    damaged.keywordLast = 9;  // beyond the keywords
    damaged.placeLast = 7;    // beyond the places
    // A list with empty, out-of-range and non-numeric entries.
    damaged.keywords(1).dialogues(1, 1).newKeywords = QStringLiteral("1,,999,x,300,");
    damaged.persons(1).placeIndex = 250;
    // A trial start day of 0.
    damaged.trialStartDay = 0;
    QTest::newRow("damaged lists") << damaged;
}

void TestBalance::damagedCaseGivesAReport()
{
    QFETCH(CaseFile, caseFile);
    openInWindow(caseFile);
    const QByteArray before = bytesOf(window->caseFile(), dir.filePath(QStringLiteral("before.qvx")));
    // Three games per cell with seed 1; a minute is allowed.
    QVERIFY(runFromMenu(3, 1, 60000));
    BalanceWindow& w = *window->frmBalance;
    const BalanceReport& r = w.report();
    // On failure the status label's text is printed, since it carries the reason.
    QVERIFY2(r.error.isEmpty(), qPrintable(w.lblStatus->text()));
    QCOMPARE(r.cells.size(), 36);
    QCOMPARE(w.tblHeatMap->columnCount(), 6);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            const QString text = w.tblHeatMap->item(row, col)->text();
            // Every cell shows either a percentage or "no verdict", never empty or other text.
            QVERIFY2(text == QLatin1String("no verdict") || text.contains(QLatin1Char('%')), qPrintable(text));
        }
    QVERIFY(!w.lblReading->text().isEmpty());
    // The case as the editor holds it is byte for byte what it was before the run.
    QCOMPARE(bytesOf(window->caseFile(), dir.filePath(QStringLiteral("after.qvx"))), before);
}

QTEST_MAIN(TestBalance)
#include "test_balancewindow.moc"
