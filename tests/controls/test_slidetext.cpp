/*
 * Qt Test cases for SlideText, a number box between '<' and '>' buttons governed by Min, Max, Num,
 * ChangeNum, Modulo and AllowChangeMax. They set state through setters, click the child buttons,
 * type into the child line edit or call Text1_Validate, then compare Num, Max, the shown text, the
 * Change and NewMax values and a beep count. QuietSlideText turns the protected beep hook into a
 * counter, and MemoryBag records the order of property reads and writes. Most cases go through
 * setUp, whose order of setters matters because bounds pull Num into range.
 */
#include <controlsvarnok/propertybag.h>
#include <controlsvarnok/slidetext.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the beeps instead of sounding them.
class QuietSlideText : public SlideText
{
public:
    int beeps = 0;

protected:
    // Only catches the control's beeps if SlideText's beep is virtual, which the override keyword
    // requires.
    void beep() override { ++beeps; }
};

// Keeps values in memory and logs every read and write in order.
class MemoryBag : public PropertyBag
{
public:
    QVariantMap values;
    QStringList log;

    // Returns the stored value or the caller's default; the log is written through const_cast
    // because the interface makes reading const.
    QVariant readProperty(const QString &key, const QVariant &def) const override
    {
        const_cast<MemoryBag *>(this)->log << QStringLiteral("read ") + key;
        return values.value(key, def);
    }
    // The third argument, the default, is ignored, so unlike the settings bag this one also stores
    // default values.
    void writeProperty(const QString &key, const QVariant &value, const QVariant &) override
    {
        log << QStringLiteral("write ") + key;
        values.insert(key, value);
    }
};

// The tests use these children unchecked, so each must keep exactly this object name.
QLineEdit *text1(SlideText &s) { return s.findChild<QLineEdit *>(QStringLiteral("Text1")); }
QPushButton *leftButton(SlideText &s) { return s.findChild<QPushButton *>(QStringLiteral("left")); }
QPushButton *rightButton(SlideText &s) { return s.findChild<QPushButton *>(QStringLiteral("right")); }
// The right button's bold font is the marker. The cases below expect it bold when Num equals Max
// with growing allowed, as of the last operation that refreshes it.
bool markerBold(SlideText &s) { return rightButton(s)->font().bold(); }

// Collects the first argument of each recorded signal, in emission order.
QList<int> ints(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

// Min is set before Max and Max before Num, so Num lands inside the final range; for 2..9 and 7,
// Min 2 first pulls Num from 0 up to 2, then Num 7 fits. Set earlier, Num could be ignored as out
// of range or pulled by a later bound.
void setUp(SlideText &s, int min, int max, int num, int step = 1, bool modulo = false, bool grow = false)
{
    s.setMin(min);
    s.setMax(max);
    s.setNum(num);
    s.setChangeNum(step);
    s.setModulo(modulo);
    s.setAllowChangeMax(grow);
}

} // namespace

class TestSlideText : public QObject
{
    Q_OBJECT

private slots:
    void newControlHasInitialState();
    void layoutFollowsSize_data();
    void layoutFollowsSize();
    void settingNum_data();
    void settingNum();
    void settingNumDiscardsTyping();
    void boundsPullNumWithoutEvent_data();
    void boundsPullNumWithoutEvent();
    void arrows_data();
    void arrows();
    void growingMaxRaisesNewMaxBeforeTextAndChange();
    void markerRefreshesOnlyAfterItsOperations();
    void keyFiltering_data();
    void keyFiltering();
    void validation_data();
    void validation();
    void enterValidates();
    void focusSelectsAllAndLeavingValidates();
    void persistedPropertiesKeepOrderAndRoundTrip();
    void persistedPropertiesIgnoreBadValues();
};

// The 59x17 default leaves a 35-pixel text box between two 12-pixel buttons.
void TestSlideText::newControlHasInitialState()
{
    SlideText s;
    QCOMPARE(s.size(), QSize(59, 17));
    QCOMPARE(s.Num(), 0);
    QCOMPARE(s.Min(), 0);
    QCOMPARE(s.Max(), 0);
    QCOMPARE(s.ChangeNum(), 1);
    QVERIFY(!s.AllowChangeMax());
    QVERIFY(!s.Modulo());
    QCOMPARE(text1(s)->text(), QStringLiteral("0"));
    QCOMPARE(text1(s)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(leftButton(s)->text(), QStringLiteral("<"));
    QCOMPARE(rightButton(s)->text(), QStringLiteral(">"));
    QVERIFY(!markerBold(s));
}

void TestSlideText::layoutFollowsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("initial") << QSize(59, 17);
    QTest::newRow("wide and tall") << QSize(200, 30);
    QTest::newRow("narrower than both buttons") << QSize(20, 10);
}

void TestSlideText::layoutFollowsSize()
{
    QFETCH(QSize, size);
    SlideText s;
    s.resize(size);
    s.show(); // resize events are delivered once shown
    // For 20x10 the text width 20 - 24 = -4 is expected to clamp to 0, while the right button
    // starts at 20 - 12 = 8 and overlaps the left one.
    const int w = size.width(), h = size.height();
    QCOMPARE(leftButton(s)->geometry(), QRect(0, 0, 12, h));
    QCOMPARE(rightButton(s)->geometry(), QRect(w - 12, 0, 12, h));
    QCOMPARE(text1(s)->geometry(), QRect(12, 0, qMax(0, w - 24), h));
}

// A value outside Min..Max is dropped, with Num and the text keeping the start value and no
// Change. The last row expects the full -32768..32767 range to be accepted as bounds and 40000 to
// be refused.
void TestSlideText::settingNum_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("changeRaised");

    QTest::newRow("inside") << 0 << 5 << 2 << 4 << 4 << true;
    QTest::newRow("same value") << 0 << 5 << 2 << 2 << 2 << false;
    QTest::newRow("on the lower bound") << 0 << 5 << 2 << 0 << 0 << true;
    QTest::newRow("on the upper bound") << 0 << 5 << 2 << 5 << 5 << true;
    QTest::newRow("above is ignored, not clamped") << 0 << 5 << 2 << 6 << 2 << false;
    QTest::newRow("below is ignored, not clamped") << 0 << 5 << 2 << -1 << 2 << false;
    QTest::newRow("negative range") << -10 << -3 << -5 << -7 << -7 << true;
    QTest::newRow("beyond 16 bits") << -32768 << 32767 << 0 << 40000 << 0 << false;
}

// setUp runs before the spy connects, so only the change made by setNum itself is counted.
void TestSlideText::settingNum()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(int, expected);
    QFETCH(bool, changeRaised);

    SlideText s;
    setUp(s, min, max, start);
    QSignalSpy change(&s, &SlideText::Change);
    s.setNum(value);
    QCOMPARE(s.Num(), expected);
    QCOMPARE(text1(s)->text(), QString::number(expected));
    QCOMPARE(ints(change), changeRaised ? QList<int>{expected} : QList<int>{});
}

// Unvalidated typing is thrown away when Num is set, even to its current value, and an equal value
// raises no Change.
void TestSlideText::settingNumDiscardsTyping()
{
    SlideText s;
    setUp(s, 0, 9, 3);
    text1(s)->setText(QStringLiteral("7"));
    QSignalSpy change(&s, &SlideText::Change);
    s.setNum(3);
    QCOMPARE(text1(s)->text(), QStringLiteral("3"));
    QCOMPARE(change.count(), 0);
}

// Bounds pull Num into range silently: Num and the text change, but Change is not raised.
void TestSlideText::boundsPullNumWithoutEvent_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expectedNum");

    // Start: 0..9, Num 5.
    QTest::newRow("max below num pulls it down") << "max" << 3 << 3;
    QTest::newRow("max above num leaves it") << "max" << 7 << 5;
    QTest::newRow("min above num pulls it up") << "min" << 8 << 8;
    QTest::newRow("min below num leaves it") << "min" << 2 << 5;
    // Min 12 above Max 9 is accepted and pulls Num to 12, beyond Max.
    QTest::newRow("min above max is allowed") << "min" << 12 << 12;
    // A bound outside -32768..32767 is expected to be ignored, leaving Num at 5.
    QTest::newRow("max beyond 16 bits is ignored") << "max" << -40000 << 5;
}

void TestSlideText::boundsPullNumWithoutEvent()
{
    QFETCH(QString, bound);
    QFETCH(int, value);
    QFETCH(int, expectedNum);

    SlideText s;
    setUp(s, 0, 9, 5);
    QSignalSpy change(&s, &SlideText::Change);
    if (bound == QLatin1String("max"))
        s.setMax(value);
    else
        s.setMin(value);
    QCOMPARE(s.Num(), expectedNum);
    QCOMPARE(text1(s)->text(), QString::number(expectedNum));
    QCOMPARE(change.count(), 0);
}

// Each row gives bounds, step, Modulo, AllowChangeMax, start, the clicks ('<' left, '>' right),
// then the final Num and Max, the Change values in order and the beep count. A step that would
// leave the range does nothing unless Modulo wraps it or AllowChangeMax grows Max; for example 3 -
// 4 = -1 is below Min 0, so Num stays 3.
void TestSlideText::arrows_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("modulo");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("expectedNum");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<QList<int>>("changes");
    QTest::addColumn<int>("beeps");

    QTest::newRow("< at the bottom does nothing") << 1 << 3 << 1 << false << false << 1 << "<" << 1 << 3 << QList<int>{} << 0;
    QTest::newRow("> twice reaches the top") << 1 << 3 << 1 << false << false << 1 << ">>" << 3 << 3 << QList<int>{2, 3} << 0;
    QTest::newRow("> at the top does nothing") << 1 << 3 << 1 << false << false << 1 << ">>>" << 3 << 3 << QList<int>{2, 3} << 0;
    QTest::newRow("step does not clamp to min") << 0 << 9 << 4 << false << false << 3 << "<" << 3 << 9 << QList<int>{} << 0;
    QTest::newRow("> at the top grows max") << 1 << 3 << 1 << false << true << 3 << ">" << 4 << 4 << QList<int>{4} << 0;
    // Growing does not need Num at Max: 4 + 3 = 7 passes Max 5, so both Max and Num become 7.
    QTest::newRow("grows by the step") << 0 << 5 << 3 << false << true << 4 << ">" << 7 << 7 << QList<int>{7} << 0;
    QTest::newRow("wrap up") << 0 << 9 << 1 << true << false << 9 << ">" << 0 << 9 << QList<int>{0} << 0;
    QTest::newRow("wrap down") << 0 << 9 << 1 << true << false << 0 << "<" << 9 << 9 << QList<int>{9} << 0;
    // The wrap rows fit a result taken modulo the range size: (8 + 4) mod 10 = 2; (1 - 4) mod 10 =
    // 7 using the positive remainder; 0..2 with step 5 from 2 gives (2 + 5) mod 3 = 1; and -32768
    // - 1 wraps to 32767 over 65536 values.
    QTest::newRow("wrap up by 4") << 0 << 9 << 4 << true << false << 8 << ">" << 2 << 9 << QList<int>{2} << 0;
    QTest::newRow("wrap down by 4") << 0 << 9 << 4 << true << false << 1 << "<" << 7 << 9 << QList<int>{7} << 0;
    QTest::newRow("wrap wins over growing") << 0 << 9 << 1 << true << true << 9 << ">" << 0 << 9 << QList<int>{0} << 0;
    QTest::newRow("wrap with a step wider than the range") << 0 << 2 << 5 << true << false << 2 << ">" << 1 << 2 << QList<int>{1} << 0;
    QTest::newRow("wrap over the whole 16-bit range") << -32768 << 32767 << 1 << true << false << -32768 << "<" << 32767 << 32767 << QList<int>{32767} << 0;
    // Growing is refused with one beep when the new Max would pass 32767, as 32000 + 1000 = 33000
    // does in the next row; Num and Max stay and no signal is raised.
    QTest::newRow("growing past 32767 beeps") << 0 << 32767 << 1 << false << true << 32767 << ">" << 32767 << 32767 << QList<int>{} << 1;
    QTest::newRow("large step past 32767 beeps") << 0 << 32000 << 1000 << false << true << 32000 << ">" << 32000 << 32000 << QList<int>{} << 1;
    QTest::newRow("negative range steps") << -5 << 5 << 2 << false << false << -4 << "<><<" << -4 << 5 << QList<int>{-2, -4} << 0;
}

// NewMax is expected exactly once when Max moved, and never otherwise.
void TestSlideText::arrows()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, step);
    QFETCH(bool, modulo);
    QFETCH(bool, grow);
    QFETCH(int, start);
    QFETCH(QString, presses);
    QFETCH(int, expectedNum);
    QFETCH(int, expectedMax);
    QFETCH(QList<int>, changes);
    QFETCH(int, beeps);

    QuietSlideText s;
    setUp(s, min, max, start, step, modulo, grow);
    QSignalSpy change(&s, &SlideText::Change);
    QSignalSpy newMax(&s, &SlideText::NewMax);
    for (QChar c : presses)
        (c == u'<' ? leftButton(s) : rightButton(s))->click();
    QCOMPARE(s.Num(), expectedNum);
    QCOMPARE(s.Max(), expectedMax);
    QCOMPARE(text1(s)->text(), QString::number(expectedNum));
    QCOMPARE(ints(change), changes);
    QCOMPARE(newMax.count(), expectedMax != max ? 1 : 0);
    QCOMPARE(s.beeps, beeps);
}

// The lambdas record the state each signal sees. NewMax already sees Num 4 with the text still at
// 3, and Change arrives after the text shows 4, so the order is NewMax, then the text update, then
// Change.
void TestSlideText::growingMaxRaisesNewMaxBeforeTextAndChange()
{
    SlideText s;
    setUp(s, 1, 3, 3, 1, false, true);
    s.setMax(3); // refreshes the marker
    QVERIFY(markerBold(s));

    QStringList order;
    connect(&s, &SlideText::NewMax, this, [&](int max) {
        order << QStringLiteral("NewMax %1 num %2 text %3").arg(max).arg(s.Num()).arg(text1(s)->text());
    });
    connect(&s, &SlideText::Change, this, [&](int num) {
        order << QStringLiteral("Change %1 text %2").arg(num).arg(text1(s)->text());
    });
    rightButton(s)->click();
    QCOMPARE(order, (QStringList{QStringLiteral("NewMax 4 num 4 text 3"), QStringLiteral("Change 4 text 4")}));
    QVERIFY(markerBold(s));
}

// Setting Max, clicking an arrow, validating text and setting Num each recompute the marker;
// setting AllowChangeMax or Min does not. So with 0..3 and Num 3 the marker turns bold only at
// setMax(3), and clearing AllowChangeMax shows only after setNum(3).
void TestSlideText::markerRefreshesOnlyAfterItsOperations()
{
    SlideText s;
    setUp(s, 0, 3, 3);
    s.setAllowChangeMax(true);
    QVERIFY2(!markerBold(s), "plain fields do not refresh the marker");
    s.setMin(1);
    QVERIFY2(!markerBold(s), "Min does not refresh the marker");
    s.setMax(3);
    QVERIFY(markerBold(s));
    leftButton(s)->click();
    QVERIFY(!markerBold(s));
    text1(s)->setText(QStringLiteral("3"));
    // After the left click lowered Num to 2, validating "3" is not cancelled; it moves Num back to
    // 3, equal to Max, and refreshes the marker.
    QVERIFY(!s.Text1_Validate());
    QVERIFY(markerBold(s));
    s.setAllowChangeMax(false);
    s.setNum(3);
    QVERIFY(!markerBold(s));
}

// Digits and '-' pass; letters, space, '+' and '.' are swallowed with one beep each, so "1 +.2"
// loses three characters.
void TestSlideText::keyFiltering_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digits") << "0123456789" << "0123456789" << 0;
    QTest::newRow("minus") << "-12" << "-12" << 0;
    QTest::newRow("letters beep") << "4a5B" << "45" << 2;
    QTest::newRow("space, plus and point beep") << "1 +.2" << "12" << 3;
}

void TestSlideText::keyFiltering()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedText);
    QFETCH(int, beeps);

    QuietSlideText s;
    setUp(s, -100, 100, 0);
    // clear() removes the initial "0", so the typed keys form the whole text.
    text1(s)->clear();
    QTest::keyClicks(text1(s), typed);
    QCOMPARE(text1(s)->text(), expectedText);
    QCOMPARE(s.beeps, beeps);

    // Editing and cursor keys pass without a beep.
    QTest::keyClick(text1(s), Qt::Key_Backspace);
    QTest::keyClick(text1(s), Qt::Key_Home);
    QTest::keyClick(text1(s), Qt::Key_Right);
    QCOMPARE(text1(s)->text(), expectedText.chopped(1));
    QCOMPARE(s.beeps, beeps);
}

// Text that does not parse as a number cancels and leaves both Num and the text as typed. A parsed
// value is rounded half to even (2.5 to 2, 3.5 to 4). Outside -32768..32767 it beeps and restores
// the old Num, even 400 nines, too large for a double; inside that limit but outside Min..Max it
// restores silently.
void TestSlideText::validation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("expectedNum");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("beeps");

    // Bounds 0..5, Num 2.
    QTest::newRow("in range") << "4" << false << 4 << "4" << 0;
    QTest::newRow("same number") << "2" << false << 2 << "2" << 0;
    QTest::newRow("above max restores") << "12" << false << 2 << "2" << 0;
    QTest::newRow("below min restores") << "-1" << false << 2 << "2" << 0;
    QTest::newRow("letters cancel") << "abc" << true << 2 << "abc" << 0;
    QTest::newRow("empty cancels") << "" << true << 2 << "" << 0;
    QTest::newRow("lone minus cancels") << "-" << true << 2 << "-" << 0;
    QTest::newRow("exponent cancels") << "1e1" << true << 2 << "1e1" << 0;
    QTest::newRow("blanks around") << " 3 " << false << 3 << "3" << 0;
    QTest::newRow("half rounds to even, down") << "2.5" << false << 2 << "2" << 0;
    QTest::newRow("half rounds to even, up") << "3.5" << false << 4 << "4" << 0;
    QTest::newRow("leading zeros") << "005" << false << 5 << "5" << 0;
    QTest::newRow("beyond 16 bits beeps and restores") << "40000" << false << 2 << "2" << 1;
    QTest::newRow("far beyond 16 bits") << "-99999999999999999999999" << false << 2 << "2" << 1;
    QTest::newRow("more digits than a double holds") << QString(400, u'9') << false << 2 << "2" << 1;
    QTest::newRow("plus sign") << "+3" << false << 3 << "3" << 0;
    QTest::newRow("trailing point") << "5." << false << 5 << "5" << 0;
    QTest::newRow("decimal comma cancels") << "3,5" << true << 2 << "3,5" << 0;
}

// The text is put in with setText, so no key filtering applies; Text1_Validate returns true when
// it cancels. Change is expected only when Num leaves 2.
void TestSlideText::validation()
{
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(int, expectedNum);
    QFETCH(QString, expectedText);
    QFETCH(int, beeps);

    QuietSlideText s;
    setUp(s, 0, 5, 2);
    QSignalSpy change(&s, &SlideText::Change);
    text1(s)->setText(typed);
    bool cancelled = false;
    // Hosts bind late, by name.
    QVERIFY(QMetaObject::invokeMethod(&s, "Text1_Validate", Q_RETURN_ARG(bool, cancelled)));
    QCOMPARE(cancelled, cancel);
    QCOMPARE(s.Num(), expectedNum);
    QCOMPARE(s.Min(), 0);
    QCOMPARE(s.Max(), 5);
    QCOMPARE(text1(s)->text(), expectedText);
    QCOMPARE(ints(change), expectedNum != 2 ? QList<int>{expectedNum} : QList<int>{});
    QCOMPARE(s.beeps, beeps);
}

// Return runs the same validation: "12" restores 2, "4" raises Change once, and "4" again raises
// nothing because Num is unchanged.
void TestSlideText::enterValidates()
{
    QuietSlideText s;
    setUp(s, 0, 5, 2);
    QSignalSpy change(&s, &SlideText::Change);
    auto type = [&](const QString &text) {
        text1(s)->clear();
        QTest::keyClicks(text1(s), text);
        QTest::keyClick(text1(s), Qt::Key_Return);
    };
    type(QStringLiteral("12"));
    QCOMPARE(text1(s)->text(), QStringLiteral("2"));
    type(QStringLiteral("4"));
    QCOMPARE(ints(change), QList<int>{4});
    type(QStringLiteral("4"));
    QCOMPARE(ints(change), QList<int>{4});
    QCOMPARE(s.beeps, 0);
}

// Uses a real active window so that focus changes deliver focus events. Gaining focus selects the
// whole text, losing it validates, and text that cancels validation brings the focus back to the
// box.
void TestSlideText::focusSelectsAllAndLeavingValidates()
{
    QWidget window;
    auto *s = new SlideText(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 30);
    setUp(*s, 0, 50, 12);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy change(s, &SlideText::Change);

    // Focus starts on the other box so that the next setFocus is a real focus change into Text1.
    other->setFocus(Qt::OtherFocusReason);
    text1(*s)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(text1(*s)->selectedText(), QStringLiteral("12"));

    text1(*s)->setText(QStringLiteral("34"));
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(ints(change), QList<int>{34});
    QVERIFY(other->hasFocus());

    text1(*s)->setFocus(Qt::TabFocusReason);
    text1(*s)->setText(QStringLiteral("x"));
    other->setFocus(Qt::TabFocusReason);
    // QTRY retries until the box holds the focus again; Num keeps its last valid value.
    QTRY_VERIFY2(text1(*s)->hasFocus(), "text that is not a number keeps the focus in the box");
    QCOMPARE(s->Num(), 34);
}

// Both writing and reading are expected in the order min, max, num, allowChangeMax, modulo,
// changeNum. Reading Min and Max before Num lets the stored Num fit: in an empty control Min 2
// pulls Num to 2, Max becomes 9, then Num is set to 7.
void TestSlideText::persistedPropertiesKeepOrderAndRoundTrip()
{
    SlideText source;
    setUp(source, 2, 9, 7, 3, true, true);
    MemoryBag bag;
    source.writeProperties(bag);
    const QStringList keys{QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("num"),
                           QStringLiteral("allowChangeMax"), QStringLiteral("modulo"), QStringLiteral("changeNum")};
    QStringList writes, reads;
    for (const QString &k : keys) {
        writes << QStringLiteral("write ") + k;
        reads << QStringLiteral("read ") + k;
    }
    QCOMPARE(bag.log, writes);

    bag.log.clear();
    SlideText restored;
    restored.readProperties(bag);
    QCOMPARE(bag.log, reads);
    QCOMPARE(restored.Min(), 2);
    QCOMPARE(restored.Max(), 9);
    QCOMPARE(restored.Num(), 7);
    QCOMPARE(restored.ChangeNum(), 3);
    QVERIFY(restored.Modulo());
    QVERIFY(restored.AllowChangeMax());
    QCOMPARE(text1(restored)->text(), QStringLiteral("7"));

    // The marker shows the state from before AllowChangeMax was read.
    bag.values = {{QStringLiteral("max"), 4}, {QStringLiteral("num"), 4}, {QStringLiteral("allowChangeMax"), true}};
    SlideText atTop;
    atTop.readProperties(bag);
    QCOMPARE(atTop.Num(), 4);
    QVERIFY(!markerBold(atTop));
    // An empty bag restores the defaults.
    bag.values.clear();
    // The same control is read again, and every key falls back to its default: Min 0, then Max 0
    // pulls Num from 7 down to 0.
    restored.readProperties(bag);
    QCOMPARE(restored.Num(), 0);
    QCOMPARE(restored.Max(), 0);
    QCOMPARE(restored.ChangeNum(), 1);
    QVERIFY(!restored.Modulo());
}

// Values that do not convert to an int, or that lie outside -32768..32767, are expected to be
// skipped. The text "3" for num converts, yet Num stays 0 because Max remained 0.
void TestSlideText::persistedPropertiesIgnoreBadValues()
{
    MemoryBag bag;
    bag.values = {{QStringLiteral("min"), QStringLiteral("abc")},
                  {QStringLiteral("max"), 70000},
                  {QStringLiteral("num"), QStringLiteral("3")},
                  {QStringLiteral("changeNum"), -40000}};
    SlideText s;
    s.readProperties(bag);
    QCOMPARE(s.Min(), 0);
    QCOMPARE(s.Max(), 0);
    QCOMPARE(s.Num(), 0);
    QCOMPARE(s.ChangeNum(), 1);
}

QTEST_MAIN(TestSlideText)
#include "test_slidetext.moc"
