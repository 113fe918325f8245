// The stage window: scaling with letterboxing, mouse mapping to the right control, modal overlays.
#include "media.h"
#include "shellfixture.h"
#include "stagewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace qv;

class StageTest : public QObject {
    Q_OBJECT

private slots:
    void clickAtScaledPosition_data();
    void clickAtScaledPosition();
    void overlayIsModalAndScales();
    void nestedOverlaysAndPages();
    void pauseLetsEventsThrough();
    void largerStageShowsLargePictures();
};

namespace {

// A page with two buttons side by side, 10 stage pixels apart, so a mapping error of a few pixels shows.
struct TwoButtons {
    QWidget* page = new QWidget;
    QPushButton* left = new QPushButton(QStringLiteral("left"), page);
    QPushButton* right = new QPushButton(QStringLiteral("right"), page);
    TwoButtons()
    {
        left->setGeometry(300, 500, 90, 40);
        right->setGeometry(400, 500, 90, 40);
    }
};

} // namespace

void StageTest::clickAtScaledPosition_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("stageOrigin");
    QTest::addColumn<bool>("large"); // the twice-as-large pictures are used
    QTest::newRow("native") << QSize(800, 600) << 1.0 << QPoint(0, 0) << false;
    QTest::newRow("double") << QSize(1600, 1200) << 2.0 << QPoint(0, 0) << true;
    QTest::newRow("wide screen") << QSize(1920, 1080) << 1.8 << QPoint(240, 0) << true;
    QTest::newRow("tall window") << QSize(1000, 1000) << 1.25 << QPoint(0, 125) << false;
    QTest::newRow("just larger") << QSize(1008, 756) << 1.26 << QPoint(0, 0) << true;
    QTest::newRow("small") << QSize(400, 300) << 0.5 << QPoint(0, 0) << false;
}

void StageTest::clickAtScaledPosition()
{
    QFETCH(QSize, window);
    QFETCH(double, scale);
    QFETCH(QPoint, stageOrigin);
    QFETCH(bool, large);

    StageWindow stage;
    stage.resize(window);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    QCOMPARE(stage.viewport()->size(), window);
    TwoButtons b;
    stage.showPage(b.page);
    QSignalSpy left(b.left, &QPushButton::clicked);
    QSignalSpy right(b.right, &QPushButton::clicked);

    QCOMPARE(stage.scale(), scale);
    QCOMPARE(largePictures(), large);
    // Letterboxing: the stage's corner lands where the black bars end.
    const QPoint origin = stage.viewFromStage(QPointF(0, 0));
    QVERIFY2(qAbs(origin.x() - stageOrigin.x()) <= 1 && qAbs(origin.y() - stageOrigin.y()) <= 1,
             qPrintable(QStringLiteral("origin %1,%2").arg(origin.x()).arg(origin.y())));

    // The right edge of the left button and the left edge of the right one, at any scale.
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.viewFromStage(QPointF(386, 520)));
    QCOMPARE(left.count(), 1);
    QCOMPARE(right.count(), 0);
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.viewFromStage(QPointF(404, 520)));
    QCOMPARE(right.count(), 1);
    // The gap between them is nobody's.
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.viewFromStage(QPointF(395, 520)));
    QCOMPARE(left.count() + right.count(), 2);
    QCOMPARE(stage.stageFromView(stage.viewFromStage(QPointF(404, 520))).toPoint(), QPoint(404, 520));

    // The bars beside the stage are black.
    const QImage shot = stage.grab().toImage();
    QCOMPARE(shot.size(), window);
    if (stageOrigin.x() > 0)
        QCOMPARE(QColor(shot.pixel(stageOrigin.x() / 2, window.height() / 2)), QColor(Qt::black));
}

void StageTest::overlayIsModalAndScales()
{
    StageWindow stage;
    stage.resize(1600, 1200);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    TwoButtons b;
    stage.showPage(b.page);
    QSignalSpy under(b.left, &QPushButton::clicked);

    auto* overlay = new QWidget;
    overlay->setFixedSize(200, 100);
    auto* ok = new QPushButton(QStringLiteral("OK"), overlay);
    ok->setGeometry(50, 30, 100, 40);
    connect(ok, &QPushButton::clicked, &stage, [&] { stage.finishOverlay(overlay, 7); });

    int clicksUnderWhileOpen = -1;
    QTimer::singleShot(0, &stage, [&] {
        QCOMPARE(stage.overlayDepth(), 1);
        // Centred on the stage: 300..500 x 250..350 in stage pixels.
        QCOMPARE(overlay->geometry(), QRect(300, 250, 200, 100));
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.viewFromStage(QPointF(310, 520)));
        clicksUnderWhileOpen = under.count();
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.viewFromStage(QPointF(400, 300)));
    });
    QCOMPARE(stage.execOverlay(overlay), 7);
    QCOMPARE(clicksUnderWhileOpen, 0);
    QCOMPARE(stage.overlayDepth(), 0);
    QVERIFY(!overlay->isVisible());
    delete overlay;

    // Once the overlay is gone the page takes clicks again.
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.viewFromStage(QPointF(310, 520)));
    QCOMPARE(under.count(), 1);

    // Hiding an overlay ends its wait as well (result 0), and so does deleting it.
    auto* hidden = new QLabel(QStringLiteral("gone"));
    QTimer::singleShot(0, hidden, &QWidget::hide);
    QCOMPARE(stage.execOverlay(hidden, QPoint(10, 10)), 0);
    delete hidden;
    auto* deleted = new QLabel(QStringLiteral("deleted"));
    QTimer::singleShot(0, deleted, [deleted] { delete deleted; });
    QCOMPARE(stage.execOverlay(deleted), 0);
}

void StageTest::nestedOverlaysAndPages()
{
    StageWindow stage;
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    auto* menu = new QLabel(QStringLiteral("menu"));
    stage.showPage(menu);
    QCOMPARE(stage.currentPage(), menu);

    auto* outer = new QLabel(QStringLiteral("outer"));
    auto* inner = new QLabel(QStringLiteral("inner"));
    auto* later = new QLabel(QStringLiteral("page opened under the overlay"));
    QList<int> order;
    QTimer::singleShot(0, &stage, [&] {
        // A page shown while an overlay waits opens under it.
        stage.showPage(later);
        const QObjectList& z = stage.surface()->children();
        QVERIFY(z.indexOf(outer) > z.indexOf(later));
        QTimer::singleShot(0, &stage, [&] {
            QCOMPARE(stage.overlayDepth(), 2);
            stage.finishOverlay(inner, 2);
        });
        order << stage.execOverlay(inner);
        stage.finishOverlay(outer, 1);
    });
    order << stage.execOverlay(outer);
    QCOMPARE(order, (QList<int>{2, 1}));
    QCOMPARE(stage.currentPage(), later);
    QVERIFY(later->isVisible());
    stage.closePage(later);
    QCOMPARE(stage.currentPage(), menu);
    delete outer;
    delete inner;
}

void StageTest::pauseLetsEventsThrough()
{
    // At wait speed 0 (tests) a pause only runs what is pending.
    bool fired = false;
    QTimer::singleShot(0, this, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    StageWindow::pause(5000);
    QVERIFY(fired);
    QVERIFY(t.elapsed() < 1000);

    // In play it waits the time, and timers and clicks keep working meanwhile.
    const double speed = waitSpeed();
    setWaitSpeed(1);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start(10);
    t.restart();
    StageWindow::pause(120);
    setWaitSpeed(speed);
    QVERIFY(t.elapsed() >= 115);
    QVERIFY(ticks >= 5);
}

void StageTest::largerStageShowsLargePictures()
{
    test::ProgramFolderFixture folder;
    folder.picture(QStringLiteral("court.png"), QSize(800, 600), Qt::red);
    // The large picture has stripes one pixel wide, which only survive when every pixel of it is drawn.
    QImage stripes(1600, 1200, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
    stripes.save(folder.path(QStringLiteral("court@2x.png")));
    StageWindow stage;
    stage.resize(800, 600);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    auto* page = new QWidget;
    auto* picture = new QLabel(page);
    picture->setGeometry(0, 0, 800, 600);
    picture->setScaledContents(true);
    picture->setPixmap(loadPicture(QStringLiteral("\\court.png")));
    stage.showPage(page);
    QCOMPARE(picture->pixmap().devicePixelRatio(), 1.0);

    // Full screen on a large display: the picture already shown is taken again at twice the size, and the
    // view draws it from all its pixels, not from a copy the label shrank to its own size.
    stage.resize(1600, 1200);
    QTRY_VERIFY(largePictures());
    QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(picture->pixmap().deviceIndependentSize(), QSizeF(800, 600));
    QImage shot = stage.grab().toImage();
    const QPoint at = stage.viewFromStage(QPointF(400, 300));
    const QColor a = shot.pixelColor(at), b = shot.pixelColor(at + QPoint(1, 0));
    QVERIFY2(qAbs(a.red() - b.red()) > 200 && a.blue() > 200 && b.blue() > 200, qPrintable(a.name() + b.name()));

    // And back.
    stage.resize(800, 600);
    QTRY_VERIFY(!largePictures());
    QCOMPARE(picture->pixmap().devicePixelRatio(), 1.0);
    shot = stage.grab().toImage();
    const QColor c = shot.pixelColor(stage.viewFromStage(QPointF(400, 300)));
    QVERIFY2(c.red() > 200 && c.blue() < 40, qPrintable(c.name()));
}

QTEST_MAIN(StageTest)
#include "test_stage.moc"
