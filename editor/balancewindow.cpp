/*
 * Lays out a dialog with spin boxes for games and seed, Run and Cancel buttons, a progress bar, a
 * status line, a heat map with its reading, a jury chart and a sortable keyword table. run copies
 * the case and calls the runner on a std::thread. The GUI and the worker share a Job of atomics
 * through a shared_ptr, so the Job outlives the window's own reset. A 50 ms timer polls the Job
 * for progress. The worker posts onFinished to the GUI thread, which joins the thread, drops the
 * Job and shows the figures, the error or the cancellation. Closing the window cancels the run,
 * and destruction also joins the thread.
 */
#include "balancewindow.h"

#include "heatmapwidget.h"
#include "jurychartwidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <climits>
#include <exception>

namespace qv::editor {

namespace {

// Six rows of bots, six lawyers.
constexpr int kCells = 36;

// A steady clock in ms, read on both threads to time how long a cancelled run takes to stop;
// wall-clock changes do not move it.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A figure shown as text but sorted by its value.
class FigureItem : public QTableWidgetItem {
public:
    // The value under UserRole lets the shown text be formatted, as in "1,234", "+0.50" or "–",
    // while sorting still compares numbers.
    FigureItem(const QString& text, double value) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, value);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Qt's table sort calls this; an item without a UserRole value compares as 0.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Shared by the GUI and the worker without a lock, hence all atomics. cancel() stores cancelledAt
// before raising cancel, so a worker that sees the flag also sees the time.
struct BalanceWindow::Job {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0}, total{0};
    std::atomic<qint64> cancelledAt{0};
};

// The runner defaults to the real engine; setRunner can replace it before a run.
BalanceWindow::BalanceWindow(QWidget* parent) : QDialog(parent, Qt::Window), m_runner(&runBalance)
{
    setObjectName(QStringLiteral("frmBalance"));
    setWindowTitle(QStringLiteral("Balance report"));
    auto* v = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    auto* gamesLabel = new QLabel(QStringLiteral("&Games per cell:"), this);
    spnGames = new QSpinBox(this);
    spnGames->setObjectName(QStringLiteral("spnGames"));
    // Up to 100,000 games a cell times 36 cells gives 3,600,000 games, which still fits the int
    // counts and the progress range.
    spnGames->setRange(1, 100000);
    spnGames->setValue(1000);
    spnGames->setGroupSeparatorShown(true);
    spnGames->setToolTip(QStringLiteral("Games each bot plays against each lawyer, on each side"));
    gamesLabel->setBuddy(spnGames);
    auto* seedLabel = new QLabel(QStringLiteral("&Seed:"), this);
    spnSeed = new QSpinBox(this);
    spnSeed->setObjectName(QStringLiteral("spnSeed"));
    spnSeed->setRange(0, INT_MAX);
    spnSeed->setValue(1);
    spnSeed->setToolTip(QStringLiteral("The first game's seed; every cell plays the same seeds"));
    seedLabel->setBuddy(spnSeed);
    cmdRun = new QPushButton(QStringLiteral("&Run"), this);
    cmdRun->setObjectName(QStringLiteral("cmdRun"));
    cmdRun->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    prgBalance = new QProgressBar(this);
    prgBalance->setObjectName(QStringLiteral("prgBalance"));
    // A 0..1 range shows 0 % while idle; a 0..0 range would make QProgressBar show a busy bar.
    prgBalance->setRange(0, 1);
    prgBalance->setValue(0);
    prgBalance->setFormat(QStringLiteral("%p %"));
    bar->addWidget(gamesLabel);
    bar->addWidget(spnGames);
    bar->addSpacing(12);
    bar->addWidget(seedLabel);
    bar->addWidget(spnSeed);
    bar->addSpacing(12);
    bar->addWidget(cmdRun);
    bar->addWidget(cmdCancel);
    bar->addWidget(prgBalance, 1);
    v->addLayout(bar);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    v->addWidget(lblStatus);

    v->addWidget(heading(QStringLiteral("Win rate of the player's side"), this));
    tblHeatMap = new HeatMapWidget(this);
    v->addWidget(tblHeatMap);
    lblReading = new QLabel(this);
    lblReading->setObjectName(QStringLiteral("lblReading"));
    lblReading->setWordWrap(true);
    lblReading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(lblReading);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splBalance"));
    split->setChildrenCollapsible(false);
    auto* chartPane = new QWidget(split);
    auto* cv = new QVBoxLayout(chartPane);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->addWidget(heading(QStringLiteral("The jury's mood: mean jurors per trial day (diligent bot, level-5 lawyer)"), chartPane));
    picJuryChart = new JuryChartWidget(chartPane);
    cv->addWidget(picJuryChart, 1);
    auto* keywordPane = new QWidget(split);
    auto* kv = new QVBoxLayout(keywordPane);
    kv->setContentsMargins(0, 0, 0, 0);
    kv->addWidget(heading(QStringLiteral("Keywords asked in court"), keywordPane));
    tblKeywords = new QTableWidget(0, 3, keywordPane);
    tblKeywords->setObjectName(QStringLiteral("tblKeywords"));
    tblKeywords->setHorizontalHeaderLabels(
        {QStringLiteral("Keyword"), QStringLiteral("Asked"), QStringLiteral("Mean swing")});
    tblKeywords->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Times it was asked in court, over all games"));
    tblKeywords->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("The jury's mean change when it was asked: positive towards guilty, negative towards innocent"));
    tblKeywords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblKeywords->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblKeywords->setSortingEnabled(true);
    tblKeywords->verticalHeader()->setVisible(false);
    tblKeywords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblKeywords->setWordWrap(false);
    tblKeywords->setTextElideMode(Qt::ElideRight);
    tblKeywords->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblKeywords->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tblKeywords->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The table starts sorted by times asked, most first.
    tblKeywords->sortByColumn(1, Qt::DescendingOrder);
    kv->addWidget(tblKeywords, 1);
    split->addWidget(chartPane);
    split->addWidget(keywordPane);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({600, 420});
    v->addWidget(split, 1);

    // The worker only stores counts in atomics; this timer carries them to the widgets on the GUI
    // thread.
    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &BalanceWindow::showProgress);
    connect(cmdRun, &QPushButton::clicked, this, &BalanceWindow::runRequested);
    connect(cmdCancel, &QPushButton::clicked, this, &BalanceWindow::cancel);
    // Starts idle, with Run enabled, Cancel disabled and the timer stopped.
    setRunning(false);
    lblStatus->setText(QStringLiteral("Press Run to play the case as it stands, unsaved edits included."));
    resize(1040, 760);
}

// The worker lambda captures this, so the thread must end before the members go.
BalanceWindow::~BalanceWindow() { stopWorker(); }

// Only the flag is raised here, not cancelledAt. The join blocks until the runner returns, so how
// fast the window goes depends on the runner checking the flag.
void BalanceWindow::stopWorker()
{
    if (m_job)
        m_job->cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

// Reached after runRequested, when the editor hands over the case; it returns at once while
// running or with no runner set.
void BalanceWindow::run(const CaseFile& c, const QString& caseFileName)
{
    if (isRunning() || !m_runner)
        return;
    // Assigning a new std::thread over a joinable one would terminate the program, so any old
    // thread is joined first.
    if (m_worker.joinable())
        m_worker.join(); // the last run has ended already
    BalanceOptions options;
    options.games = spnGames->value();
    options.seed = std::uint64_t(spnSeed->value());
    auto job = std::make_shared<Job>();
    // A first estimate that the runner may revise through the callback; 1,000 games give 36 ×
    // 1,000 = 36,000.
    job->total = kCells * options.games;
    m_job = job;
    // With the thread about to be joinable, a false m_finished makes isRunning() true.
    m_finished = false;
    m_stopMs = -1;
    m_clock.start();
    setWindowTitle(caseFileName.isEmpty() ? QStringLiteral("Balance report") : QStringLiteral("Balance report: ") + caseFileName);
    setRunning(true);
    prgBalance->setRange(0, job->total);
    prgBalance->setValue(0);
    lblStatus->setText(QStringLiteral("Playing %1 games…").arg(QLocale(QLocale::English).toString(job->total.load())));
    // The worker reads its own copy: the author may go on editing meanwhile.
    m_worker = std::thread([this, job, copy = c, caseFileName, options, runner = m_runner] {
        BalanceReport r;
        try {
            // Runs on the worker thread and only stores atomics; the GUI clamps done to total when
            // it reads them.
            r = runner(copy, caseFileName, options, &job->cancel, [job](int done, int total) {
                job->total = total;
                job->done = done;
            });
        } catch (const std::exception& e) {
            // Every exception becomes report.error, so the thread never ends on an uncaught
            // exception, which would terminate the program.
            r.error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            r.error = QStringLiteral("the games stopped on an unexpected failure");
        }
        // Taken when the runner returns: with cancelledAt at 10,000 and now at 10,250 this gives
        // 250; it is -1 when no cancel was asked.
        const qint64 stopMs = job->cancel ? nowMs() - job->cancelledAt : -1;
        // The report is copied into the queued call, so onFinished runs on the GUI thread.
        QMetaObject::invokeMethod(this, [this, r, stopMs] { onFinished(r, stopMs); }, Qt::QueuedConnection);
    });
}

void BalanceWindow::cancel()
{
    // A second press finds the flag already raised and changes nothing.
    if (!isRunning() || !m_job || m_job->cancel)
        return;
    m_job->cancelledAt = nowMs();
    m_job->cancel = true;
    cmdCancel->setEnabled(false);
    lblStatus->setText(QStringLiteral("Cancelling…"));
}

void BalanceWindow::showProgress()
{
    if (!m_job)
        return;
    // The minimum of 1 keeps the range from becoming 0..0, the busy display, when the runner
    // reports 0 games.
    const int total = std::max(1, m_job->total.load());
    if (prgBalance->maximum() != total)
        prgBalance->setRange(0, total);
    const int done = std::min(total, m_job->done.load());
    prgBalance->setValue(done);
    // Once cancelling, the status keeps saying so instead of counting.
    if (!m_job->cancel) {
        const QLocale locale(QLocale::English);
        lblStatus->setText(QStringLiteral("Played %1 of %2 games…").arg(locale.toString(done), locale.toString(total)));
    }
}

void BalanceWindow::onFinished(const BalanceReport& report, qint64 stopMs)
{
    // Set first so that isRunning() is false. The join is short because posting this call is the
    // worker's last act.
    m_finished = true;
    if (m_worker.joinable())
        m_worker.join();
    // A last poll before the Job is dropped, so the counts read below are the final ones.
    showProgress();
    setRunning(false);
    const QLocale locale(QLocale::English);
    const int done = m_job ? m_job->done.load() : 0;
    const int total = m_job ? m_job->total.load() : 0;
    m_job.reset();
    m_stopMs = stopMs;
    // Cancellation is checked before the error, so a cancelled run is reported as cancelled.
    // m_report still holds the previous run, because showReport is not called.
    if (report.cancelled) {
        prgBalance->setValue(0);
        lblStatus->setText(QStringLiteral("Cancelled after %1 of %2 games; %3")
                               .arg(locale.toString(done), locale.toString(total),
                                    m_report.cells.isEmpty() ? QStringLiteral("nothing was counted.")
                                                             : QStringLiteral("the figures below are those of the run before.")));
    } else if (!report.error.isEmpty()) {
        prgBalance->setValue(0);
        lblStatus->setText(QStringLiteral("<span style=\"color:#b71c1c\">The case cannot be played: %1</span>")
                               .arg(report.error.toHtmlEscaped()));
    } else {
        showReport(report);
        // Gives, for example, "36,000 games, 1,000 a cell from seed 1, in 12.3 s."; the time runs
        // from the start of run to here, join included.
        lblStatus->setText(QStringLiteral("%1%2 games, %3 a cell from seed %4, in %5 s.")
                               .arg(report.caseFileName.isEmpty() ? QString() : report.caseFileName + QStringLiteral(": "),
                                    locale.toString(report.gamesPerCell * int(report.cells.size())),
                                    locale.toString(report.gamesPerCell), QString::number(report.seed),
                                    locale.toString(m_clock.elapsed() / 1000.0, 'f', 1)));
    }
    emit finished();
}

void BalanceWindow::showReport(const BalanceReport& report)
{
    m_report = report;
    tblHeatMap->setReport(report);
    QString reading = balanceReading(report);
    if (tblHeatMap->hasPartialCells())
        reading += QStringLiteral("  *: some games of the cell reached no verdict (counted as not won).");
    lblReading->setText(reading);
    picJuryChart->setDays(report.juryDefense, report.juryProsecution);
    showKeywords(report.keywords);
}

void BalanceWindow::showKeywords(const QList<BalanceKeyword>& keywords)
{
    const QLocale locale(QLocale::English);
    // With sorting on, each setItem could move rows while filling, and later items would land in
    // the wrong rows.
    tblKeywords->setSortingEnabled(false);
    tblKeywords->setRowCount(keywords.size());
    for (int row = 0; row < keywords.size(); ++row) {
        const BalanceKeyword& k = keywords[row];
        auto* name = new QTableWidgetItem(k.name.isEmpty() ? QStringLiteral("Keyword %1").arg(k.keyword) : k.name);
        name->setToolTip(QStringLiteral("Keyword %1: %2").arg(k.keyword).arg(name->text()));
        name->setData(Qt::UserRole, k.keyword);
        tblKeywords->setItem(row, 0, name);
        tblKeywords->setItem(row, 1, new FigureItem(locale.toString(k.asked), k.asked));
        // A keyword never asked has no swing to speak of; it sorts with no swing.
        auto* swing = new FigureItem(k.asked ? locale.toString(k.meanSwing, 'f', 2) : QStringLiteral("–"), k.asked ? k.meanSwing : 0);
        if (k.asked && k.meanSwing > 0)
            swing->setText(QLatin1Char('+') + swing->text());
        // Swings under 0.005 either way show as 0.00 with a sign and stay uncoloured: red towards
        // guilty, green towards innocent.
        if (k.asked && std::abs(k.meanSwing) >= 0.005)
            swing->setForeground(k.meanSwing > 0 ? QColor(0xb7, 0x1c, 0x1c) : QColor(0x1b, 0x5e, 0x20));
        tblKeywords->setItem(row, 2, swing);
    }
    tblKeywords->setSortingEnabled(true);
    tblKeywords->sortByColumn(1, Qt::DescendingOrder);
}

void BalanceWindow::setRunning(bool running)
{
    cmdRun->setEnabled(!running);
    cmdCancel->setEnabled(running);
    spnGames->setEnabled(!running);
    spnSeed->setEnabled(!running);
    // The timer polls only while a run is going.
    if (running)
        m_poll->start();
    else
        m_poll->stop();
}

// The dialog is hidden, not destroyed, and the worker goes on until it sees the flag; its result
// then arrives through onFinished as usual.
void BalanceWindow::reject()
{
    cancel();
    QDialog::reject();
}

} // namespace qv::editor
