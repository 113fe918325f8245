// Shows a SlideText, steps it once with its ">" button and prints what it then shows.
#include <controlsvarnok/slidetext.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

// Builds a SlideText ranged 1 to 9 at 3 and shows it. Once the event loop runs, it clicks every
// child button labelled ">" and prints the widget's visibility, its Num and its line edit's text.
// It exits 0 only when the widget is shown with Num 4 and text "4".
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SlideText slide;
    slide.setMin(1);
    slide.setMax(9);
    slide.setNum(3);
    slide.show();
    int exitCode = 1;
    // The zero-delay timer delays the check until app.exec() has started the event loop, which the
    // lambda then quits.
    QTimer::singleShot(0, &app, [&] {
        const auto buttons = slide.findChildren<QPushButton *>();
        for (QPushButton *b : buttons)
            if (b->text() == QStringLiteral(">"))
                b->click();
        const auto *box = slide.findChild<QLineEdit *>();
        std::printf("shown=%d num=%d text=%s\n", slide.isVisible() ? 1 : 0, slide.Num(),
                    box ? qPrintable(box->text()) : "?");
        exitCode = slide.isVisible() && slide.Num() == 4 && box && box->text() == QStringLiteral("4") ? 0 : 1;
        app.quit();
    });
    app.exec();
    return exitCode;
}
