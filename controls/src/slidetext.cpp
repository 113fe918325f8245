#include "controlsvarnok/slidetext.h"
#include "controlsvarnok/propertybag.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

constexpr int kButtonWidth = 12;

bool fits16(qint64 v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

// Plain decimal numbers with an optional sign, blanks around and an optional fraction; no exponents.
// Returns false for anything else. The value is rounded to the nearest whole number, halves to even.
bool parseNumber(const QString &text, double *rounded)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double v = QLocale::c().toDouble(trimmed, &ok);
    if (!ok) // too many digits for a double: still a number, just far out of range
        *rounded = trimmed.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
    else
        *rounded = std::nearbyint(v);
    return true;
}

// Reads a 16-bit value from a bag; anything unreadable or out of range gives the default.
int readInt16(const PropertyBag &bag, const QString &key, int def)
{
    bool ok = false;
    const qlonglong v = bag.readProperty(key, def).toLongLong(&ok);
    return ok && fits16(v) ? int(v) : def;
}

bool readBool(const PropertyBag &bag, const QString &key, bool def)
{
    const QVariant v = bag.readProperty(key, def);
    return v.canConvert<bool>() ? v.toBool() : def;
}

} // namespace

SlideText::SlideText(QWidget *parent)
    : QWidget(parent),
      left(new QPushButton(QStringLiteral("<"), this)),
      Text1(new QLineEdit(QStringLiteral("0"), this)),
      right(new QPushButton(QStringLiteral(">"), this))
{
    left->setObjectName(QStringLiteral("left"));
    Text1->setObjectName(QStringLiteral("Text1"));
    right->setObjectName(QStringLiteral("right"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->installEventFilter(this);
    // Text box first, then "<" and ">".
    setTabOrder(Text1, left);
    setTabOrder(left, right);
    setFocusProxy(Text1);

    connect(left, &QPushButton::clicked, this, &SlideText::stepDown);
    connect(right, &QPushButton::clicked, this, &SlideText::stepUp);

    resize(59, 17);
    initProperties();
}

SlideText::~SlideText()
{
    // Destroying the children moves the focus; this object must not see those events any more.
    Text1->removeEventFilter(this);
}

QSize SlideText::sizeHint() const
{
    return QSize(59, 17);
}

void SlideText::initProperties()
{
    setMin(0);
    setMax(0);
    setNum(0);
    m_allowChangeMax = false;
    m_modulo = false;
    m_changeNum = 1;
}

void SlideText::readProperties(const PropertyBag &bag)
{
    setMin(readInt16(bag, QStringLiteral("min"), 0));
    setMax(readInt16(bag, QStringLiteral("max"), 0));
    setNum(readInt16(bag, QStringLiteral("num"), 0));
    m_allowChangeMax = readBool(bag, QStringLiteral("allowChangeMax"), false);
    m_modulo = readBool(bag, QStringLiteral("modulo"), false);
    m_changeNum = qint16(readInt16(bag, QStringLiteral("changeNum"), 1));
}

void SlideText::writeProperties(PropertyBag &bag) const
{
    bag.writeProperty(QStringLiteral("min"), int(m_min), 0);
    bag.writeProperty(QStringLiteral("max"), int(m_max), 0);
    bag.writeProperty(QStringLiteral("num"), int(m_num), 0);
    bag.writeProperty(QStringLiteral("allowChangeMax"), m_allowChangeMax, false);
    bag.writeProperty(QStringLiteral("modulo"), m_modulo, false);
    bag.writeProperty(QStringLiteral("changeNum"), int(m_changeNum), 1);
}

void SlideText::setNum(int v)
{
    if (v < m_min || v > m_max)
        v = m_num;
    const bool changed = v != m_num;
    m_num = qint16(v);
    showNum();
    ShowMaxMarker();
    if (changed)
        emit Change(m_num);
}

void SlideText::setMin(int v)
{
    if (!fits16(v))
        return;
    m_min = qint16(v);
    if (m_num < v) {
        m_num = qint16(v);
        showNum();
    }
}

void SlideText::setMax(int v)
{
    if (!fits16(v))
        return;
    m_max = qint16(v);
    if (m_num > v) {
        m_num = qint16(v);
        showNum();
    }
    ShowMaxMarker();
}

void SlideText::setChangeNum(int v)
{
    if (fits16(v))
        m_changeNum = qint16(v);
}

void SlideText::showNum()
{
    Text1->setText(QString::number(m_num));
}

void SlideText::ShowMaxMarker()
{
    QFont font = right->font();
    font.setBold(m_num == m_max && m_allowChangeMax);
    right->setFont(font);
}

// Brings a number that stepped past a bound back into Min..Max from the other end. A step larger than
// the range still lands inside it; reversed bounds keep the single correction.
int SlideText::wrapped(int n, bool down) const
{
    if (m_max < m_min)
        return down ? n + (m_max + 1 - m_min) : n + (m_min - 1 - m_max);
    const int range = m_max - m_min + 1;
    return m_min + ((n - m_min) % range + range) % range;
}

void SlideText::stepDown()
{
    // 32-bit arithmetic: the tests and the wrap must not overflow at the ends of the 16-bit range.
    if (!(m_num >= m_min + m_changeNum || m_modulo))
        return;
    int n = m_num - m_changeNum;
    if (m_modulo && n < m_min)
        n = wrapped(n, true);
    if (!fits16(n)) {
        beep();
        return;
    }
    m_num = qint16(n);
    showNum();
    ShowMaxMarker();
    emit Change(m_num);
}

void SlideText::stepUp()
{
    int n = m_num;
    bool grew = false;
    if (n <= m_max - m_changeNum || m_modulo) {
        n += m_changeNum;
    } else if (m_allowChangeMax) {
        n += m_changeNum;
        grew = true;
    } else {
        return;
    }
    if (m_modulo && n > m_max)
        n = wrapped(n, false);
    if (!fits16(n)) {
        beep();
        return;
    }
    m_num = qint16(n);
    if (grew) {
        m_max = m_num;
        emit NewMax(m_max);
    }
    showNum();
    ShowMaxMarker();
    emit Change(m_num);
}

bool SlideText::Text1_Validate()
{
    double t = 0;
    if (!parseNumber(Text1->text(), &t))
        return true;
    int v = m_num;
    if (!fits16(qint64(qBound(-1e18, t, 1e18)))) {
        beep();
    } else if (t <= m_max && t >= m_min) {
        v = int(t);
    }
    const bool changed = v != m_num;
    m_num = qint16(v);
    // Show the number as stored, whether it was restored, rounded or typed with blanks.
    if (Text1->text() != QString::number(m_num))
        showNum();
    ShowMaxMarker();
    if (changed)
        emit Change(m_num);
    return false;
}

void SlideText::beep()
{
    QApplication::beep();
}

bool SlideText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Text1)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Text1_Validate();
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        // Keys that type nothing (arrows, Home, End, modifiers) move the cursor and are not filtered.
        if (text.isEmpty())
            return false;
        if (text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'-'))
            return false;
        beep();
        return true;
    }
    case QEvent::FocusIn:
        Text1->selectAll();
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching windows or opening the context menu is not leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (Text1_Validate()) {
            // Not a number: the box keeps the focus until the text is mended.
            QTimer::singleShot(0, Text1, [edit = Text1] {
                if (edit->isVisible() && edit->isEnabled())
                    edit->setFocus(Qt::OtherFocusReason);
            });
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void SlideText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    left->setGeometry(0, 0, kButtonWidth, h);
    right->setGeometry(w - kButtonWidth, 0, kButtonWidth, h);
    Text1->setGeometry(kButtonWidth, 0, qMax(0, w - 2 * kButtonWidth), h);
}
