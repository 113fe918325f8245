// Start-up and idle cost of the game's shell.
//   bench_shell [runs]        start to the painted main menu (--skip-intro --no-audio), against a minimal
//                             Qt Widgets window, each in a fresh process, alternating; medians and ratio
//   bench_shell idle PROGRAM [ARGS...]
//                             starts PROGRAM (e.g. quorvane --skip-intro --windowed), waits for it to settle,
//                             then reports its CPU use over 10 s and its resident memory
//   bench_shell screen options|portrait
//                             shows that screen over the menu, full screen, to look at (no timing)
// The children it runs itself: "minimal" and "menu".
#include "benchapp.h"
#include "options.h"
#include "programfolder.h"
#include "shell.h"
#include "ucpicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <cstdio>
#include <unistd.h>


namespace {

// Quits at the first paint of an object with the given name.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QString name) : m_name(std::move(name)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_seen && o->objectName() == m_name) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QString m_name;
    bool m_seen = false;
};

int runMinimal(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setObjectName(QStringLiteral("minimal"));
    w.resize(800, 600);
    PaintWatcher watcher(QStringLiteral("minimal"));
    app.installEventFilter(&watcher);
    w.show();
    return app.exec();
}

int runMenu(int argc, char** argv, const QString& screen = QString())
{
    QApplication app(argc, argv);
    qv::bench::setUpAsTheGame();
    qv::ShellOptions options;
    options.skipIntro = true;
    options.noAudio = true;
    options.windowed = screen.isEmpty();
    PaintWatcher watcher(QStringLiteral("frmMenu"));
    if (screen.isEmpty())
        app.installEventFilter(&watcher);
    qv::Shell shell(options);
    shell.start();
    if (screen == QLatin1String("options")) {
        QTimer::singleShot(0, &shell, [&shell] { shell.openOptions(shell.menu()); });
    } else if (screen == QLatin1String("portrait")) {
        auto* pic = new qv::ucPicture(shell.menu());
        pic->move(560, 360);
        pic->setText(QStringLiteral("Kara Vell"));
        pic->setPicture(qv::programFolder() + QStringLiteral("\\lawyer4.jpg"));
        pic->show();
    }
    return app.exec();
}

// The milliseconds a child took, or nothing when it failed: a failed start measures no start-up.
std::optional<double> runChild(const QString& self, const QString& mode)
{
    QElapsedTimer t;
    t.start();
    const int code = QProcess::execute(self, {mode});
    if (code != 0) {
        std::fprintf(stderr, "bench_shell: the %s run failed (exit %d)\n", qPrintable(mode), code);
        return std::nullopt;
    }
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct ProcStat {
    double cpuSeconds = 0;
    long rssKb = 0;
};

ProcStat readProc(qint64 pid)
{
    ProcStat s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Fields 14 and 15 of the line (utime, stime) are 12 and 13 after the name.
        s.cpuSeconds = (f.value(11).toDouble() + f.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& l : status.readAll().split('\n'))
            if (l.startsWith("VmRSS:"))
                s.rssKb = l.mid(6).trimmed().split(' ').value(0).toLong();
    return s;
}

int runIdle(const QStringList& command)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(command.first(), command.mid(1));
    if (!p.waitForStarted())
        return 1;
    QThread::sleep(4); // settle: the menu is up and the music has started
    const ProcStat a = readProc(p.processId());
    QThread::sleep(10);
    const ProcStat b = readProc(p.processId());
    if (p.state() != QProcess::Running || p.waitForFinished(0)) {
        std::fprintf(stderr, "bench_shell: %s ended during the measurement (exit %d)\n", qPrintable(command.first()), p.exitCode());
        return 1;
    }
    std::printf("idle menu: CPU %.2f %% of one core over 10 s, resident memory %.1f MB\n",
                (b.cpuSeconds - a.cpuSeconds) * 10.0, b.rssKb / 1024.0);
    p.terminate();
    if (!p.waitForFinished(3000))
        p.kill();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("minimal"))
        return runMinimal(argc, argv);
    if (mode == QLatin1String("menu"))
        return runMenu(argc, argv);
    if (mode == QLatin1String("screen") && argc > 2)
        return runMenu(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    if (mode == QLatin1String("idle") && argc > 2)
        return runIdle(app.arguments().mid(2));

    const int runs = mode.toInt() > 0 ? mode.toInt() : 9;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> minimal, menu;
    // The first two runs warm the file cache for both.
    for (int i = -1; i < runs; ++i) {
        const std::optional<double> a = runChild(self, QStringLiteral("minimal"));
        const std::optional<double> b = a ? runChild(self, QStringLiteral("menu")) : std::nullopt;
        if (!a || !b) {
            std::fprintf(stderr, "bench_shell: no measurement\n");
            return 1;
        }
        if (i >= 0) {
            minimal.push_back(*a);
            menu.push_back(*b);
        }
    }
    const double a = median(minimal), b = median(menu);
    std::printf("start to first paint, median of %d: minimal window %.1f ms, main menu %.1f ms, ratio %.2f\n", runs, a, b,
                b / a);
    return 0;
}
