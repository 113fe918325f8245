// Shows a few instances of each control, for a look at how they draw.
#include <controlsvarnok/colorimage.h>
#include <controlsvarnok/controlfactory.h>
#include <controlsvarnok/slidetext.h>

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Fills a 64 by 64 square with a vertical gradient from top to bottom and centres the text in
// white; ColorImage scales it up to its 100 by 100 box.
QPixmap makePicture(const QColor &top, const QColor &bottom, const QString &text)
{
    QPixmap pixmap(64, 64);
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 0, 64);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(pixmap.rect(), gradient);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

// Puts a caption at x 20 and a SlideText at x 230 on row y, both as tall as size. Min and Max are
// set before Num because setNum ignores values outside the current bounds.
SlideText *addSlideText(QWidget *parent, int y, const QString &caption, int min, int max, int num,
                        QSize size = QSize(59, 17))
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(20, y, 200, size.height());
    auto *slide = qobject_cast<SlideText *>(ControlsVarnok::createControl(QStringLiteral("SlideText"), parent));
    slide->setGeometry(QRect(QPoint(230, y), size));
    slide->setMin(min);
    slide->setMax(max);
    slide->setNum(num);
    return slide;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ControlsVarnok"));
    window.resize(420, 300);

    addSlideText(&window, 20, QStringLiteral("Persons (1..3)"), 1, 3, 2);
    SlideText *grow = addSlideText(&window, 45, QStringLiteral("Keywords, grows at the top"), 0, 7, 6);
    // With Num at its Max of 7, the next step up is the one that can grow Max.
    grow->setAllowChangeMax(true);
    grow->setNum(7);
    SlideText *wrap = addSlideText(&window, 70, QStringLiteral("Hour, wraps (0..23)"), 0, 23, 12);
    wrap->setModulo(true);
    // A negative range and a wider, taller box than the default 59 by 17.
    addSlideText(&window, 95, QStringLiteral("Wider box"), -500, 500, -125, QSize(100, 21));

    const QPixmap offs[] = {makePicture(QColor(40, 60, 120), QColor(10, 20, 50), QStringLiteral("OFF")),
                            makePicture(QColor(120, 60, 40), QColor(50, 20, 10), QStringLiteral("OFF")),
                            makePicture(QColor(40, 120, 60), QColor(10, 50, 20), QStringLiteral("OFF"))};
    const QPixmap on = makePicture(QColor(250, 210, 60), QColor(180, 120, 10), QStringLiteral("ON"));
    for (int i = 0; i < 3; ++i) {
        auto *image = new ColorImage(&window);
        image->setGeometry(20 + i * 130, 150, 100, 100);
        image->setOffPicture(offs[i]);
        image->setOnPicture(on);
        // Selecting lights the middle control and shows its frame, so it shows the ON picture
        // without the pointer over it.
        if (i == 1)
            image->setSelected(true);
    }
    auto *note = new QLabel(QStringLiteral("The middle picture is selected."), &window);
    note->setGeometry(20, 260, 300, 20);

    window.show();
    return app.exec();
}
