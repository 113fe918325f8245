/*
 * Implements the picture button with three stacked children: Pic, a scaled label covering the
 * whole control; mouseDetector, inset 5 pixels on each side; and a SelectionFrame on top that lets
 * the pointer through. The control filters mouse events of Pic and the detector. Any move lights
 * it through SetLit(-1), and a move in the margin (on Pic) starts the 100 ms Timer, whose timeout
 * calls SetLit(0) unless the control is selected. The single-shot holdTimer emits HoldDown when a
 * press outlasts its interval. Properties persist through a PropertyBag, with pictures stored as
 * PNG bytes.
 */
#include "controlsvarnok/colorimage.h"
#include "controlsvarnok/propertybag.h"

#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Width in pixels of the margin where moves land on Pic instead of the detector.
constexpr int kDetectorInset = 5;
constexpr int kDefaultHoldTime = 500;
constexpr int kLeaveDelay = 100;

// The selection frame: a one-pixel rectangle outline that lets the pointer through.
class SelectionFrame : public QWidget
{
public:
    explicit SelectionFrame(QWidget *parent) : QWidget(parent)
    {
        // The frame covers the whole control above the detector, so without this it would take
        // every mouse event meant for the detector.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // Shrinks by one pixel so the right and bottom edges fall inside the widget: a 99 pixel
        // frame draws from 0 to 98.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A null picture gives empty bytes, which equal the default used in writeProperties, so the bag
// need not store the key.
QByteArray pictureBytes(const QPixmap &picture)
{
    QByteArray bytes;
    if (picture.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Accepts a pixmap, an image or encoded bytes, whichever the bag returns. A missing key gives the
// empty QByteArray default and therefore a null picture.
QPixmap readPicture(const PropertyBag &bag, const QString &key)
{
    const QVariant v = bag.readProperty(key, QByteArray());
    if (v.metaType().id() == QMetaType::QPixmap)
        return v.value<QPixmap>();
    if (v.metaType().id() == QMetaType::QImage)
        return QPixmap::fromImage(v.value<QImage>());
    QPixmap picture;
    const QByteArray bytes = v.toByteArray();
    if (!bytes.isEmpty())
        picture.loadFromData(bytes); // unreadable data leaves the empty picture
    return picture;
}

} // namespace

ColorImage::ColorImage(QWidget *parent)
    : QWidget(parent),
      Pic(new QLabel(this)),
      mouseDetector(new QWidget(this)),
      Shape(new SelectionFrame(this)),
      holdTimer(new QTimer(this)),
      Timer(new QTimer(this))
{
    Pic->setObjectName(QStringLiteral("Pic"));
    mouseDetector->setObjectName(QStringLiteral("mouseDetector"));
    Shape->setObjectName(QStringLiteral("Shape"));
    holdTimer->setObjectName(QStringLiteral("holdTimer"));
    Timer->setObjectName(QStringLiteral("Timer"));

    // Scaling lets a picture of any size fill the control.
    Pic->setScaledContents(true);
    Pic->setMouseTracking(true);
    // Tracking delivers moves without a button held, which lighting on hover depends on.
    mouseDetector->setMouseTracking(true);
    Pic->installEventFilter(this);
    mouseDetector->installEventFilter(this);
    Shape->hide();
    // Stacking order, bottom to top: Pic, then the detector, then the frame.
    mouseDetector->raise();
    Shape->raise();

    // Coarse timers may fire up to 5% early; the hold time is a promise to the user.
    holdTimer->setTimerType(Qt::PreciseTimer);
    holdTimer->setSingleShot(true);
    holdTimer->setInterval(kDefaultHoldTime);
    connect(holdTimer, &QTimer::timeout, this, &ColorImage::HoldDown);
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setSingleShot(true);
    Timer->setInterval(kLeaveDelay);
    // A selected control ignores this, because SetLit(0) returns early for it.
    connect(Timer, &QTimer::timeout, this, [this] { SetLit(0); });

    resize(100, 100);
    // Runs after resize, so the label already has its size when showPicture first sets it.
    initProperties();
}

ColorImage::~ColorImage()
{
    // Children are destroyed later in ~QWidget, after the ColorImage part is gone, so their events
    // must no longer reach this eventFilter.
    Pic->removeEventFilter(this);
    mouseDetector->removeEventFilter(this);
}

QSize ColorImage::sizeHint() const
{
    return QSize(100, 100);
}

void ColorImage::initProperties()
{
    m_onPicture = QPixmap();
    m_offPicture = QPixmap();
    m_useOnPicture = true;
    m_selected = false;
    holdTimer->setInterval(kDefaultHoldTime);
    showPicture();
}

void ColorImage::readProperties(const PropertyBag &bag)
{
    m_onPicture = readPicture(bag, QStringLiteral("onPicture"));
    m_offPicture = readPicture(bag, QStringLiteral("offPicture"));
    const QVariant use = bag.readProperty(QStringLiteral("useOnPicture"), true);
    m_useOnPicture = use.canConvert<bool>() ? use.toBool() : true;
    const QVariant selected = bag.readProperty(QStringLiteral("selected"), false);
    m_selected = selected.canConvert<bool>() && selected.toBool();
    bool ok = false;
    // A value that is not a number, or lies outside 0..32767, gives 500: "abc" and -3 both do.
    const qlonglong hold = bag.readProperty(QStringLiteral("holdTime"), kDefaultHoldTime).toLongLong(&ok);
    holdTimer->setInterval(ok && hold >= 0 && hold <= 32767 ? int(hold) : kDefaultHoldTime);
    showPicture();
}

void ColorImage::writeProperties(PropertyBag &bag) const
{
    bag.writeProperty(QStringLiteral("onPicture"), pictureBytes(m_onPicture), QByteArray());
    bag.writeProperty(QStringLiteral("offPicture"), pictureBytes(m_offPicture), QByteArray());
    bag.writeProperty(QStringLiteral("useOnPicture"), m_useOnPicture, true);
    bag.writeProperty(QStringLiteral("selected"), m_selected, false);
    // Stored only when the interval differs from 500.
    bag.writeProperty(QStringLiteral("holdTime"), holdTimer->interval(), kDefaultHoldTime);
}

void ColorImage::setUseOnPicture(bool v)
{
    m_useOnPicture = v;
    showPicture();
}

int ColorImage::HoldResponseTime() const
{
    return holdTimer->interval();
}

void ColorImage::setHoldResponseTime(int ms)
{
    // Out-of-range values are ignored, not clamped: 40000 keeps the old interval.
    if (ms >= 0 && ms <= 32767)
        holdTimer->setInterval(ms);
}

void ColorImage::setOnPicture(const QPixmap &picture)
{
    m_onPicture = picture;
    showPicture();
}

void ColorImage::setOffPicture(const QPixmap &picture)
{
    m_offPicture = picture;
    showPicture();
}

void ColorImage::setSelected(bool v)
{
    // Setting the current value again does nothing, so no MouseOver is sent again.
    if (v == m_selected)
        return;
    m_selected = v;
    if (v) {
        // m_selected is set before either SetLit call. Deselecting therefore clears it first, so
        // that SetLit(0) is not blocked.
        SetLit(-1);
        Shape->show();
    } else {
        SetLit(0);
        Shape->hide();
    }
}

void ColorImage::ForceDeselect()
{
    // Leaves m_selected and the frame alone; a selected control stays lit.
    SetLit(0);
}

void ColorImage::SetLit(int s)
{
    // The selected check runs first, so a selected control can never go dark here.
    if (s == 0 && m_selected)
        return;
    if (s == m_lit)
        return;
    m_lit = s;
    showPicture();
    // MouseOver is emitted only when the state changes to lit, not on every move.
    if (s == -1)
        emit MouseOver();
}

// The on picture only while lit and allowed to swap; the off picture otherwise.
void ColorImage::showPicture()
{
    // m_lit is -1 while lit, which counts as true here.
    const QPixmap &wanted = m_lit && m_useOnPicture ? m_onPicture : m_offPicture;
    // Calls setPixmap only when the shown picture differs from the wanted one, by cache key or by
    // being null, so repeated calls leave the label alone.
    if (Pic->pixmap().cacheKey() != wanted.cacheKey() || Pic->pixmap().isNull() != wanted.isNull())
        Pic->setPixmap(wanted);
}

bool ColorImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Pic && watched != mouseDetector)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove:
        // Moves in the margin arm the leave timer; moves inside keep the light on.
        if (watched == Pic)
            Timer->start();
        else
            Timer->stop();
        SetLit(-1);
        // Returning true consumes the event, so the label and the detector never handle it
        // themselves.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (holdTimer->interval() > 0)
            holdTimer->start();
        return true;
    case QEvent::MouseButtonRelease: {
        // HoldDown fires only if the button stays down for the whole interval: with 500 ms, a
        // release at 300 ms gives only Click.
        holdTimer->stop();
        const auto button = static_cast<QMouseEvent *>(event)->button();
        // Click or RClick follows every release, also one after HoldDown. Other buttons emit
        // nothing.
        if (button == Qt::LeftButton)
            emit Click();
        else if (button == Qt::RightButton)
            emit RClick();
        return true;
    }
    default:
        break;
    }
    // Other events of Pic and the detector, such as paints, pass on unchanged.
    return false;
}

void ColorImage::leaveEvent(QEvent *event)
{
    // A quick exit may skip the margin; the light still goes off after the usual delay.
    Timer->start();
    QWidget::leaveEvent(event);
}

void ColorImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    Pic->setGeometry(0, 0, w, h);
    // At 100 by 100 the detector is 90 by 90 at (5,5). qMax keeps sizes at zero or more for
    // controls narrower than 10 pixels.
    mouseDetector->setGeometry(kDetectorInset, kDetectorInset, qMax(0, w - 2 * kDetectorInset),
                                 qMax(0, h - 2 * kDetectorInset));
    // At 100 by 100 the frame is 99 by 99 at (1,1), so its outline runs from 1 to 99.
    Shape->setGeometry(1, 1, qMax(0, w - 1), qMax(0, h - 1));
}
