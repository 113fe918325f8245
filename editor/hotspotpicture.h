#pragma once
// A place's picture with its hotspots drawn on it. The hotspot being edited can be drawn anew, moved by
// dragging its inside and resized by dragging an edge or a corner; clicking another hotspot selects it.
// Coordinates are the picture's pixels, as the case stores them.
#include <QPixmap>
#include <QWidget>

namespace qv::editor {

struct HotspotCorners {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const HotspotCorners&) const = default;
};

class HotspotPicture : public QWidget {
    Q_OBJECT
public:
    // The size of the game's place view, taken for a picture that cannot be found.
    static constexpr QSize kPlaceSize{651, 600};

    explicit HotspotPicture(QWidget* parent = nullptr);

    // A null picture draws a placeholder naming `missing`, or saying there is no picture when that is empty.
    void setPicture(const QPixmap& picture, const QString& missing);
    // Every hotspot of the place, numbered from 1; `current` is the one being edited (0 for none).
    void setHotspots(const QList<HotspotCorners>& spots, int current);
    QSize pictureSize() const;
    // Between picture pixels and this widget's.
    QPointF toWidget(QPointF picturePoint) const;
    QPoint toPicture(QPointF widgetPoint) const;

signals:
    // The hotspot being edited, while it is drawn, moved or resized.
    void cornersChanged(const qv::editor::HotspotCorners& corners);
    void hotspotClicked(int hotspot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    QPointF origin() const;
    QRectF widgetRect(const HotspotCorners& h) const;

    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Inside = 16, New = 32 };
    QPixmap m_picture;
    QString m_missing;
    QList<HotspotCorners> m_spots;
    int m_current = 0;
    int m_drag = None;
    QPoint m_pressPicture;
    HotspotCorners m_pressCorners;
};

} // namespace qv::editor
