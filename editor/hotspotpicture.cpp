/*
 * Shows a place picture scaled to fit and centred, with its hotspots drawn over it, and lets the
 * mouse edit the current hotspot. Corners are kept in picture pixels and mapped to the widget
 * through scale() and origin(). A press on the current hotspot's edge, corner or inside resizes or
 * moves it; a press on another hotspot emits hotspotClicked; a press elsewhere draws the current
 * one anew. Every later move works from the point and corners recorded at the press until release,
 * and each change emits cornersChanged.
 */
#include "hotspotpicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace qv::editor {
namespace {
constexpr double kGrip = 5; // how near an edge, in widget pixels, a press takes hold of it
}

HotspotPicture::HotspotPicture(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(160, 120);
}

void HotspotPicture::setPicture(const QPixmap& picture, const QString& missing)
{
    m_picture = picture;
    m_missing = missing;
    update();
}

void HotspotPicture::setHotspots(const QList<HotspotCorners>& spots, int current)
{
    m_spots = spots;
    // m_current counts from 1, with 0 for none; an out-of-range number becomes 0 and ends any drag
    // under way.
    m_current = current >= 1 && current <= spots.size() ? current : 0;
    if (!m_current)
        m_drag = None;
    update();
}

QSize HotspotPicture::pictureSize() const
{
    // Without a picture the place size is used, so hotspots still map to the same frame.
    return m_picture.isNull() ? kPlaceSize : m_picture.deviceIndependentSize().toSize();
}

double HotspotPicture::scale() const
{
    const QSize p = pictureSize();
    // The smaller ratio fits the whole picture. For a 321 by 241 widget and a 640 by 480 picture,
    // both ratios are 0.5. One pixel is held back so the far edge stays inside the widget.
    return std::min(double(width() - 1) / p.width(), double(height() - 1) / p.height());
}

QPointF HotspotPicture::origin() const
{
    const QSize p = pictureSize();
    // Centres the scaled picture in the spare width or height.
    return QPointF((width() - p.width() * scale()) / 2, (height() - p.height() * scale()) / 2);
}

QPointF HotspotPicture::toWidget(QPointF picturePoint) const
{
    return origin() + picturePoint * scale();
}

QPoint HotspotPicture::toPicture(QPointF widgetPoint) const
{
    // Rounds to whole picture pixels; the point is not clamped here.
    return ((widgetPoint - origin()) / scale()).toPoint();
}

QRectF HotspotPicture::widgetRect(const HotspotCorners& h) const
{
    // Normalised so corners given in either order still make a positive rectangle.
    return QRectF(toWidget(QPointF(h.x1, h.y1)), toWidget(QPointF(h.x2, h.y2))).normalized();
}

void HotspotPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF area(origin(), QSizeF(pictureSize()) * scale());
    if (!m_picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(area, m_picture, QRectF(QPointF(0, 0), m_picture.size()));
    } else {
        // As the game shows a picture it cannot find: dark grey, framed, naming the missing file.
        p.fillRect(area, QColor(60, 60, 60));
        p.setPen(QColor(200, 200, 200));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                   m_missing.isEmpty() ? QStringLiteral("no picture") : QStringLiteral("missing:\n%1").arg(m_missing));
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_spots.size(); ++i) {
        // Hotspot numbers, like m_current, start at 1.
        const bool current = i + 1 == m_current;
        const QRectF r = widgetRect(m_spots.at(i));
        p.setPen(QPen(current ? QColor(255, 220, 0) : QColor(255, 255, 255, 200), current ? 2 : 1,
                      current ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(current ? QColor(255, 220, 0, 50) : QColor(255, 255, 255, 30));
        p.drawRect(r);
        p.setPen(Qt::black);
        const QString number = QString::number(i + 1);
        const QRectF tag(r.topLeft() + QPointF(2, 2), QSizeF(fontMetrics().horizontalAdvance(number) + 6, fontMetrics().height()));
        p.fillRect(tag, current ? QColor(255, 220, 0) : QColor(255, 255, 255, 200));
        p.drawText(tag, Qt::AlignCenter, number);
        if (current) {
            // The two corners the case keeps, as on the sketch.
            p.setBrush(QColor(255, 220, 0));
            p.drawEllipse(r.topLeft(), 3, 3);
            p.drawEllipse(r.bottomRight(), 3, 3);
        }
    }
}

void HotspotPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->position();
    m_drag = None;
    if (m_current) {
        const QRectF r = widgetRect(m_spots.at(m_current - 1));
        const QRectF grip = r.adjusted(-kGrip, -kGrip, kGrip, kGrip);
        if (grip.contains(pos)) {
            // Left is tested before right and top before bottom, so on a hotspot narrower than the
            // grip the left or top edge wins. A press near one vertical and one horizontal edge
            // takes the corner.
            if (std::abs(pos.x() - r.left()) <= kGrip)
                m_drag |= Left;
            else if (std::abs(pos.x() - r.right()) <= kGrip)
                m_drag |= Right;
            if (std::abs(pos.y() - r.top()) <= kGrip)
                m_drag |= Top;
            else if (std::abs(pos.y() - r.bottom()) <= kGrip)
                m_drag |= Bottom;
            // Near the rectangle but near no edge: the whole hotspot moves.
            if (m_drag == None)
                m_drag = Inside;
        }
    }
    if (m_drag == None) {
        // Another hotspot under the mouse is selected; elsewhere the current one is drawn anew.
        for (int i = m_spots.size() - 1; i >= 0; --i)
            if (i + 1 != m_current && widgetRect(m_spots.at(i)).contains(pos)) {
                emit hotspotClicked(i + 1);
                return;
            }
        // With no current hotspot, a press elsewhere does nothing.
        if (!m_current)
            return;
        m_drag = New;
    }
    // Moves measure from this press point and these corners, not from the previous move.
    m_pressPicture = toPicture(pos);
    m_pressCorners = m_spots.at(m_current - 1);
}

void HotspotPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (m_drag == None || !m_current) {
        // Show what a press would take hold of.
        Qt::CursorShape shape = Qt::CrossCursor;
        if (m_current) {
            const QRectF r = widgetRect(m_spots.at(m_current - 1));
            const bool h = std::abs(pos.x() - r.left()) <= kGrip || std::abs(pos.x() - r.right()) <= kGrip;
            const bool v = std::abs(pos.y() - r.top()) <= kGrip || std::abs(pos.y() - r.bottom()) <= kGrip;
            const bool near = r.adjusted(-kGrip, -kGrip, kGrip, kGrip).contains(pos);
            // Follows the press logic: corner, then side edge, then top or bottom edge, then
            // inside.
            if (near && h && v)
                shape = Qt::SizeAllCursor;
            else if (near && h)
                shape = Qt::SizeHorCursor;
            else if (near && v)
                shape = Qt::SizeVerCursor;
            else if (r.contains(pos))
                shape = Qt::OpenHandCursor;
        }
        setCursor(shape);
        return;
    }
    const QPoint at = toPicture(pos);
    const QSize limit = pictureSize();
    // Coordinates may equal the picture width and height, so a corner can lie on the far edge.
    auto clampX = [&](int x) { return std::clamp(x, 0, limit.width()); };
    auto clampY = [&](int y) { return std::clamp(y, 0, limit.height()); };
    HotspotCorners c = m_pressCorners;
    if (m_drag == New) {
        // A new hotspot spans from the press point to the mouse in either direction.
        c = {clampX(std::min(m_pressPicture.x(), at.x())), clampY(std::min(m_pressPicture.y(), at.y())),
             clampX(std::max(m_pressPicture.x(), at.x())), clampY(std::max(m_pressPicture.y(), at.y()))};
    } else if (m_drag == Inside) {
        // For example, a hotspot from x 100 to 150 on a 640-wide picture dragged 600 to the right
        // gets x1 590 and x2 640, keeping its width of 50.
        const int w = c.x2 - c.x1, h = c.y2 - c.y1;
        const int dx = at.x() - m_pressPicture.x(), dy = at.y() - m_pressPicture.y();
        // Kept whole inside the picture where it fits.
        c.x1 = std::clamp(c.x1 + dx, 0, std::max(0, limit.width() - w));
        c.y1 = std::clamp(c.y1 + dy, 0, std::max(0, limit.height() - h));
        c.x2 = c.x1 + w;
        c.y2 = c.y1 + h;
    } else {
        if (m_drag & Left)
            c.x1 = clampX(at.x());
        if (m_drag & Right)
            c.x2 = clampX(at.x());
        if (m_drag & Top)
            c.y1 = clampY(at.y());
        if (m_drag & Bottom)
            c.y2 = clampY(at.y());
        // An edge dragged past the opposite one swaps them, so x1 <= x2 and y1 <= y2 still hold.
        if (c.x1 > c.x2)
            std::swap(c.x1, c.x2);
        if (c.y1 > c.y2)
            std::swap(c.y1, c.y2);
    }
    // Moves that leave the corners as they are emit nothing.
    if (c == m_spots.at(m_current - 1))
        return;
    // The local copy is changed first, so the repaint shows the new corners without waiting for
    // setHotspots.
    m_spots[m_current - 1] = c;
    update();
    emit cornersChanged(c);
}

void HotspotPicture::mouseReleaseEvent(QMouseEvent*)
{
    // Release ends any drag; later moves only change the cursor.
    m_drag = None;
}

} // namespace qv::editor
