#pragma once
// Texts shown with a shadow are drawn twice: a dark copy offset a pixel or two behind the coloured text.
#include <QLabel>

namespace qv {

struct ShadowLabel {
    QLabel* text = nullptr;
    QLabel* shadow = nullptr;

    // Makes both labels on `parent` at `rect`; the shadow sits (dx, dy) further and under the text.
    static ShadowLabel make(QWidget* parent, const QString& textName, const QString& shadowName, QRect rect,
                            const QFont& font, QColor color, QColor shadowColor = Qt::black, int dx = 2, int dy = 1);
    void setText(const QString& s) const;
    void setVisible(bool visible) const;
    void setAlignment(Qt::Alignment a) const;
    void setWordWrap(bool on) const;
};

// A label of plain text (never read as markup) in `font` and `color` over a transparent background.
QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QFont& font, QColor color,
                  const QString& text = QString());
// A font of the documented family at a pixel size (the stage is always 800 x 600 stage pixels).
QFont gameFont(const QString& family, int pixelSize, bool bold = false);
// A label that shows a picture scaled to `rect` (nothing for an empty name).
QLabel* pictureLabel(QWidget* parent, const QString& name, QRect rect, const QString& picture = QString());
// A full-stage screen: named, 800 x 600, black where no picture covers it, and taking the keyboard (Escape).
void makeStagePage(QWidget* page, const QString& name);

} // namespace qv
