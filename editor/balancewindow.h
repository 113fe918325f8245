#pragma once
// The balance report window: plays the case being edited headless, every bot on both sides against each
// lawyer, on a worker thread that can be cancelled at any moment, then shows the win rates as a heat map,
// the jury's mood over the trial days and what each keyword asked in court did to the jury. It only reads
// the case, from a copy taken when the run starts.
#include "balance.h"
#include "casefile.h"

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace qv::editor {

class HeatMapWidget;
class JuryChartWidget;

class BalanceWindow : public QDialog {
    Q_OBJECT
public:
    using Runner = std::function<BalanceReport(const CaseFile&, const QString&, const BalanceOptions&,
                                               const std::atomic<bool>*, const BalanceProgress&)>;

    explicit BalanceWindow(QWidget* parent = nullptr);
    ~BalanceWindow() override;

    // Plays `c` (copied now) with the games and seed in the boxes; ignored while a run is going.
    void run(const CaseFile& c, const QString& caseFileName);
    // Asks the run to stop; the window says so once it has.
    void cancel();
    bool isRunning() const { return m_worker.joinable() && !m_finished; }
    // Shows a finished report as a run would.
    void showReport(const BalanceReport& report);
    const BalanceReport& report() const { return m_report; }
    // How long the last cancelled run took to stop after Cancel, in ms; -1 when none was cancelled.
    qint64 lastStopMs() const { return m_stopMs; }
    // The engine to run; tests hand a stand-in.
    void setRunner(Runner runner) { m_runner = std::move(runner); }

    QSpinBox* spnGames = nullptr;
    QSpinBox* spnSeed = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* prgBalance = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblReading = nullptr;
    HeatMapWidget* tblHeatMap = nullptr;
    JuryChartWidget* picJuryChart = nullptr;
    QTableWidget* tblKeywords = nullptr;

signals:
    // Run was pressed: the editor hands the case as it stands.
    void runRequested();
    // A run ended, finished or cancelled.
    void finished();

public slots:
    // Closing the window (Escape too) stops the run: its figures would show nowhere.
    void reject() override;

private:
    struct Job;
    void onFinished(const BalanceReport& report, qint64 stopMs);
    void showProgress();
    void setRunning(bool running);
    void showKeywords(const QList<BalanceKeyword>& keywords);
    void stopWorker();

    Runner m_runner;
    std::shared_ptr<Job> m_job;
    std::thread m_worker;
    bool m_finished = true;
    BalanceReport m_report;
    QTimer* m_poll = nullptr;
    QElapsedTimer m_clock;
    qint64 m_stopMs = -1;
};

} // namespace qv::editor
