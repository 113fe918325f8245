/*
 * Qt Test cases that drive a ColorImage control with mouse events sent straight to its children,
 * with property setters and with a settings-backed property bag, then check its lit state, shown
 * picture, frame, timers and signals. The helpers find children by the object names "Pic",
 * "mouseDetector", "Shape", "Timer" and "holdTimer", so the tests depend on those names. Sending
 * an event to the label rather than to the detector stands for the pointer on the outer margin.
 * Several cases wait on real timers with QTRY macros or signal waits, so each takes tens to
 * hundreds of milliseconds.
 */
#include <controlsvarnok/colorimage.h>
#include <controlsvarnok/propertybag.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Builds an 8x8 pixmap of one colour; the persistence test reads pixel (0, 0) back, and any pixel
// would carry the same colour.
QPixmap filled(const QColor &color)
{
    QPixmap p(8, 8);
    p.fill(color);
    return p;
}

// The tests use each result unchecked, so every child must keep exactly the object name looked up
// here.
QLabel *pic(ColorImage &c) { return c.findChild<QLabel *>(QStringLiteral("Pic")); }
QWidget *detector(ColorImage &c) { return c.findChild<QWidget *>(QStringLiteral("mouseDetector")); }
QWidget *shape(ColorImage &c) { return c.findChild<QWidget *>(QStringLiteral("Shape")); }
QTimer *leaveTimer(ColorImage &c) { return c.findChild<QTimer *>(QStringLiteral("Timer")); }
QTimer *holdTimer(ColorImage &c) { return c.findChild<QTimer *>(QStringLiteral("holdTimer")); }

// Sends the event at local point (2, 2) directly to the target, with no hit testing by the window
// system. Only a press carries its button in the held-buttons mask; a release or a move reports no
// buttons held, as after the button goes up.
void mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button = Qt::NoButton)
{
    const QPointF pos(2, 2);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A move with no button held; the control reacts according to which child receives it.
void moveOver(QWidget *target) { mouse(target, QEvent::MouseMove); }

// Cache keys match only when the label shows the same pixmap data the control returns; a pixmap
// redrawn in the same colour would get a different key.
bool showsOn(ColorImage &c) { return pic(c)->pixmap().cacheKey() == c.OnPicture().cacheKey(); }
bool showsOff(ColorImage &c) { return pic(c)->pixmap().cacheKey() == c.OffPicture().cacheKey(); }

} // namespace

// Each private slot is one test case; a slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name without that suffix.
class TestColorImage : public QObject
{
    Q_OBJECT

private slots:
    void newControlHasInitialState();
    void layoutFollowsSize_data();
    void layoutFollowsSize();
    void selectingAndLighting_data();
    void selectingAndLighting();
    void picturesFollowTheLight();
    void marginArmsTheLeaveTimer();
    void leavingTheControlDarkensIt();
    void realPointerLightsTheControl();
    void presses_data();
    void presses();
    void defaultHoldTimeRaisesHoldDownAfterHalfASecond();
    void holdResponseTimeRejectsBadValues();
    void persistedPropertiesRoundTrip();
};

// litState reports 0 for dark and -1 for lit, as the later cases confirm; a new control starts
// dark with both timers idle and the frame hidden.
void TestColorImage::newControlHasInitialState()
{
    ColorImage c;
    QCOMPARE(c.size(), QSize(100, 100));
    QCOMPARE(c.litState(), 0);
    QVERIFY(c.UseOnPicture());
    QVERIFY(!c.Selected());
    QVERIFY(c.OnPicture().isNull());
    QVERIFY(c.OffPicture().isNull());
    QCOMPARE(c.HoldResponseTime(), 500);
    QCOMPARE(leaveTimer(c)->interval(), 100);
    QVERIFY(!leaveTimer(c)->isActive());
    QVERIFY(!holdTimer(c)->isActive());
    QVERIFY(shape(c)->isHidden());
    QVERIFY(pic(c)->hasScaledContents());
}

void TestColorImage::layoutFollowsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("initial") << QSize(100, 100);
    QTest::newRow("wide") << QSize(240, 60);
    QTest::newRow("smaller than the margins") << QSize(8, 8);
}

// The label fills the control, the detector is inset by 5 on every side and the frame starts at
// (1, 1). For 240x60 the detector is expected at (5, 5, 230, 50); for 8x8 the width 8 - 10 = -2 is
// expected to clamp to 0.
void TestColorImage::layoutFollowsSize()
{
    QFETCH(QSize, size);
    ColorImage c;
    c.resize(size);
    c.show();
    const int w = size.width(), h = size.height();
    QCOMPARE(pic(c)->geometry(), QRect(0, 0, w, h));
    QCOMPARE(detector(c)->geometry(), QRect(5, 5, qMax(0, w - 10), qMax(0, h - 10)));
    QCOMPARE(shape(c)->geometry(), QRect(1, 1, w - 1, h - 1));
}

void TestColorImage::selectingAndLighting_data()
{
    QTest::addColumn<QString>("steps"); // s select, d deselect, f ForceDeselect, i pointer inside
    QTest::addColumn<int>("lit");
    QTest::addColumn<int>("mouseOvers");
    QTest::addColumn<bool>("frame");

    // The other columns are the final litState, the number of MouseOver signals and whether the
    // frame shows. The rows expect one MouseOver for each change from dark to lit: selecting a
    // control the pointer already lit ('is') adds nothing, while 'ifi' raises two because
    // ForceDeselect darkened it in between.
    QTest::newRow("select lights and frames") << "s" << -1 << 1 << true;
    QTest::newRow("select twice raises once") << "ss" << -1 << 1 << true;
    QTest::newRow("deselect darkens") << "sd" << 0 << 1 << false;
    QTest::newRow("deselect when not selected") << "d" << 0 << 0 << false;
    QTest::newRow("force keeps a selected control lit") << "sf" << -1 << 1 << true;
    QTest::newRow("force darkens an unselected control") << "if" << 0 << 1 << false;
    QTest::newRow("select when already lit raises nothing") << "is" << -1 << 1 << true;
    QTest::newRow("pointer twice raises once") << "ii" << -1 << 1 << false;
    QTest::newRow("once per entry") << "ifi" << -1 << 2 << false;
    QTest::newRow("deselect then force") << "sdf" << 0 << 1 << false;
}

// Replays the step letters in order on one control. ForceDeselect is called through the
// meta-object, so it must stay invokable by name.
void TestColorImage::selectingAndLighting()
{
    QFETCH(QString, steps);
    QFETCH(int, lit);
    QFETCH(int, mouseOvers);
    QFETCH(bool, frame);

    ColorImage c;
    QSignalSpy over(&c, &ColorImage::MouseOver);
    for (QChar step : steps) {
        switch (step.unicode()) {
        case 's': c.setSelected(true); break;
        case 'd': c.setSelected(false); break;
        case 'f': QMetaObject::invokeMethod(&c, "ForceDeselect"); break;
        case 'i': moveOver(detector(c)); break;
        }
    }
    QCOMPARE(c.litState(), lit);
    QCOMPARE(over.count(), mouseOvers);
    QCOMPARE(!shape(c)->isHidden(), frame);
}

// A picture assigned for the state being shown appears at once; the on picture set while dark
// waits until the pointer lights the control.
void TestColorImage::picturesFollowTheLight()
{
    ColorImage c;
    c.setOffPicture(filled(Qt::blue));
    QVERIFY2(showsOff(c), "an off picture set while dark shows at once");
    c.setOnPicture(filled(Qt::yellow));
    QVERIFY(showsOff(c));
    moveOver(detector(c));
    QVERIFY(showsOn(c));
    c.setOnPicture(filled(Qt::red));
    QVERIFY2(showsOn(c), "an on picture set while lit shows at once");
    c.ForceDeselect();
    QVERIFY(showsOff(c));

    // Without the on picture, hovering keeps the off picture but still reports the pointer.
    c.setUseOnPicture(false);
    QSignalSpy over(&c, &ColorImage::MouseOver);
    moveOver(detector(c));
    // With UseOnPicture false the control still counts as lit (-1); only the displayed picture
    // differs.
    QCOMPARE(c.litState(), -1);
    QVERIFY(showsOff(c));
    QCOMPARE(over.count(), 1);
}

// A move sent to the label but not to the detector stands for the pointer on the 5-pixel margin.
// It lights the control and starts the 100 ms leave timer, and a move over the detector stops that
// timer.
void TestColorImage::marginArmsTheLeaveTimer()
{
    ColorImage c;
    moveOver(pic(c));
    QCOMPARE(c.litState(), -1);
    QVERIFY(leaveTimer(c)->isActive());
    moveOver(detector(c));
    QVERIFY2(!leaveTimer(c)->isActive(), "the inner area keeps the light on");
    QCOMPARE(c.litState(), -1);

    // Back on the margin, the control darkens only when the timer fires; the 90 ms floor leaves
    // some timer slack below the 100 ms interval.
    moveOver(pic(c));
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(c.litState(), 0, 1000);
    QVERIFY(clock.elapsed() >= 90);
    QVERIFY(!leaveTimer(c)->isActive());

    // A selected control refuses to go dark.
    c.setSelected(true);
    moveOver(pic(c));
    // QTRY_VERIFY may wait long enough for the timer to start and fire; either way the test
    // expects it idle and the control still lit.
    QTRY_VERIFY(!leaveTimer(c)->isActive());
    QCOMPARE(c.litState(), -1);
}

// A Leave event on the control itself starts the same leave timer as the margin does, and the
// control darkens once the timer fires.
void TestColorImage::leavingTheControlDarkensIt()
{
    ColorImage c;
    moveOver(detector(c));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&c, &leave);
    QVERIFY(leaveTimer(c)->isActive());
    QTRY_COMPARE(c.litState(), 0);
}

// Uses real pointer moves through the window system. The control sits at (50, 50) in a 200x200
// window, so (10, 10) lies outside it and (100, 100) is 50 pixels into the control, well inside
// the detector's 5-pixel inset.
void TestColorImage::realPointerLightsTheControl()
{
    QWidget window;
    window.resize(200, 200);
    auto *c = new ColorImage(&window);
    c->move(50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy over(c, &ColorImage::MouseOver);
    // Placing the pointer outside first makes the next move an entry into the control.
    QTest::mouseMove(&window, QPoint(10, 10));
    QTest::mouseMove(&window, QPoint(100, 100)); // inner area
    QTRY_COMPARE(c->litState(), -1);
    QCOMPARE(over.count(), 1);
    QTest::mouseMove(&window, QPoint(10, 10));
    QTRY_COMPARE(c->litState(), 0);
}

// The columns give where the press lands (label margin or detector), the button, whether it is
// held past the hold time, and the expected Click, RClick and HoldDown counts. The rows expect a
// release to raise Click for the left button and RClick for the right one wherever it lands, the
// middle button to raise only HoldDown, and a long press to raise HoldDown plus the usual release
// signal.
void TestColorImage::presses_data()
{
    QTest::addColumn<bool>("onMargin");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("rightClicks");
    QTest::addColumn<int>("holds");

    QTest::newRow("left click inside") << false << Qt::LeftButton << false << 1 << 0 << 0;
    QTest::newRow("left click on the margin") << true << Qt::LeftButton << false << 1 << 0 << 0;
    QTest::newRow("right click") << false << Qt::RightButton << false << 0 << 1 << 0;
    QTest::newRow("middle button raises nothing") << false << Qt::MiddleButton << false << 0 << 0 << 0;
    QTest::newRow("long left press") << false << Qt::LeftButton << true << 1 << 0 << 1;
    QTest::newRow("long right press on the margin") << true << Qt::RightButton << true << 0 << 1 << 1;
    QTest::newRow("long middle press") << false << Qt::MiddleButton << true << 0 << 0 << 1;
}

// The 20 ms hold time keeps the long-press rows short; a press of any button is expected to start
// the hold timer, and a release to stop it.
void TestColorImage::presses()
{
    QFETCH(bool, onMargin);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, held);
    QFETCH(int, clicks);
    QFETCH(int, rightClicks);
    QFETCH(int, holds);

    ColorImage c;
    c.setHoldResponseTime(20);
    QSignalSpy click(&c, &ColorImage::Click);
    QSignalSpy rclick(&c, &ColorImage::RClick);
    QSignalSpy hold(&c, &ColorImage::HoldDown);
    QWidget *target = onMargin ? static_cast<QWidget *>(pic(c)) : detector(c);

    mouse(target, QEvent::MouseButtonPress, button);
    QVERIFY(holdTimer(c)->isActive());
    if (held) {
        // The wait returns as soon as HoldDown arrives; no Click or RClick may come before the
        // release.
        QVERIFY(hold.wait(1000));
        QCOMPARE(click.count() + rclick.count(), 0);
    }
    mouse(target, QEvent::MouseButtonRelease, button);
    QVERIFY(!holdTimer(c)->isActive());
    QTest::qWait(40); // a stopped hold timer stays quiet
    QCOMPARE(click.count(), clicks);
    QCOMPARE(rclick.count(), rightClicks);
    QCOMPARE(hold.count(), holds);
}

// Uses the default 500 ms hold time; the 490 ms floor allows timer slack, and the extra 100 ms
// wait checks that HoldDown comes once rather than repeating. The later release still raises
// Click.
void TestColorImage::defaultHoldTimeRaisesHoldDownAfterHalfASecond()
{
    ColorImage c;
    QSignalSpy hold(&c, &ColorImage::HoldDown);
    QSignalSpy click(&c, &ColorImage::Click);
    QElapsedTimer clock;
    clock.start();
    mouse(detector(c), QEvent::MouseButtonPress, Qt::LeftButton);
    QVERIFY(hold.wait(2000));
    QVERIFY(clock.elapsed() >= 490);
    QTest::qWait(100);
    QCOMPARE(hold.count(), 1);
    QCOMPARE(click.count(), 0);
    mouse(detector(c), QEvent::MouseButtonRelease, Qt::LeftButton);
    QCOMPARE(click.count(), 1);
}

// HoldResponseTime is a declared property, so setProperty reaches the same setter. Values such as
// -1 and 40000 are expected to be ignored, which keeps 250.
void TestColorImage::holdResponseTimeRejectsBadValues()
{
    ColorImage c;
    c.setProperty("HoldResponseTime", 250);
    QCOMPARE(c.property("HoldResponseTime").toInt(), 250);
    c.setHoldResponseTime(-1);
    c.setHoldResponseTime(40000);
    QCOMPARE(c.HoldResponseTime(), 250);

    // Zero turns long presses off instead of firing at once.
    c.setHoldResponseTime(0);
    QSignalSpy hold(&c, &ColorImage::HoldDown);
    mouse(detector(c), QEvent::MouseButtonPress, Qt::LeftButton);
    // Twenty milliseconds would be enough for a zero-interval timer to fire, so a zero count shows
    // that no timer was armed.
    QTest::qWait(20);
    QCOMPARE(hold.count(), 0);
}

// Writes through a SettingsPropertyBag backed by an INI file in a temporary directory, then reads
// through a second QSettings on that file, so the values must survive the file and not only
// memory.
void TestColorImage::persistedPropertiesRoundTrip()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("form.ini")), QSettings::IniFormat);
    SettingsPropertyBag bag(settings, QStringLiteral("img1"));

    ColorImage fresh;
    fresh.writeProperties(bag);
    QVERIFY2(settings.allKeys().isEmpty(), "defaults are not stored");

    ColorImage source;
    source.setOnPicture(filled(Qt::yellow));
    source.setOffPicture(filled(Qt::blue));
    source.setUseOnPicture(false);
    source.setSelected(true);
    source.setHoldResponseTime(800);
    source.writeProperties(bag);
    // sync() flushes the values to the file before the second QSettings opens it.
    settings.sync();

    QSettings reread(dir.filePath(QStringLiteral("form.ini")), QSettings::IniFormat);
    SettingsPropertyBag readBag(reread, QStringLiteral("img1"));
    ColorImage restored;
    QSignalSpy over(&restored, &ColorImage::MouseOver);
    restored.readProperties(readBag);
    QCOMPARE(restored.OnPicture().toImage().pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(restored.OffPicture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(!restored.UseOnPicture());
    QCOMPARE(restored.HoldResponseTime(), 800);
    // Stored as selected, but neither framed nor lit until Selected is assigned again.
    QVERIFY(restored.Selected());
    QCOMPARE(restored.litState(), 0);
    QVERIFY(shape(restored)->isHidden());
    QCOMPARE(over.count(), 0);
    QVERIFY(showsOff(restored));

    // A damaged store gives the defaults.
    reread.setValue(QStringLiteral("img1/holdTime"), QStringLiteral("soon"));
    reread.setValue(QStringLiteral("img1/onPicture"), QByteArray("not a picture"));
    ColorImage damaged;
    damaged.readProperties(readBag);
    QCOMPARE(damaged.HoldResponseTime(), 500);
    QVERIFY(damaged.OnPicture().isNull());
}

QTEST_MAIN(TestColorImage)
#include "test_colorimage.moc"
