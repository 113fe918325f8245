// Opens the largest case the format allows in the editor window and walks its selectors, printing the times.
// Usage: editor_open_timing [-platform offscreen]
#include "editorwindow.h"
#include "largestcase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

using namespace qv;

namespace {

struct Quiet : editor::DialogPrompts {
    void message(QWidget*, const QString&, const QString& text, Tone) override { std::printf("message: %s\n", qPrintable(text)); }
};

double ms(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.qvx"));
    QElapsedTimer t;
    t.start();
    if (!saveCaseFile(path, bench::largestCase()))
        return 2;
    std::printf("largest case: %.1f MB, written in %.0f ms\n", QFileInfo(path).size() / 1e6, ms(t));

    Quiet prompts;
    editor::EditorWindow w(&prompts);
    w.show();
    app.processEvents();
    for (int run = 1; run <= 3; ++run) {
        t.restart();
        if (!w.loadCase(path))
            return 2;
        const double load = ms(t);
        app.processEvents();
        std::printf("run %d: open %.0f ms (shown after %.0f ms)\n", run, load, ms(t));
    }
    // The Check case panel runs again after every pause in typing: what one run costs.
    for (int run = 1; run <= 2; ++run) {
        t.restart();
        w.mnuCheck_Click();
        std::printf("check case, run %d: %.0f ms\n", run, ms(t));
    }
    {
        // After an edit the panel checks again on a worker: how long the window stops answering meanwhile.
        auto* name = w.findChild<QLineEdit*>(QStringLiteral("txtPlanet(0)"));
        name->setText(name->text() + QLatin1Char('x'));
        t.restart();
        qint64 last = 0;
        qint64 longest = 0;
        while (t.elapsed() < 2000) {
            app.processEvents();
            const qint64 now = t.elapsed();
            longest = qMax(longest, now - last);
            last = now;
        }
        std::printf("check after an edit: the window waits at most %lld ms\n", longest);
    }
    const std::pair<const char*, int> walks[] = {{"SlideText1", 200}, {"SlideText2", 200}, {"SlideText3", 200},
                                                 {"SlideText4", 9},   {"SlideText5", 200}, {"SlideText6", 200}};
    for (const auto& [name, to] : walks) {
        QWidget* s = w.findChild<QWidget*>(QLatin1String(name));
        t.restart();
        int steps = 0;
        for (int n = s->property("Min").toInt() + 1; n <= to; ++n, ++steps)
            s->setProperty("Num", n);
        app.processEvents();
        std::printf("%s: %d item changes, %.3f ms each\n", name, steps, steps ? ms(t) / steps : 0.0);
    }
    return 0;
}
