/*
 * Shows a small painted rectangle in the colour that a number in a text box stands for, or a red
 * cross when the text is not such a number. follow ties the swatch to a QLineEdit, so every text
 * change is parsed again through setBoxText. setBoxText updates the stored colour and the tooltip,
 * then schedules a repaint. paintEvent draws from that stored state alone.
 */
#include "colourswatch.h"

#include "casebinding.h"
#include "media.h"

#include <QLineEdit>
#include <QPainter>

#include <limits>

namespace qv::editor {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent)
{
    setFixedSize(40, 22);
    setBoxText(QString());
}

void ColourSwatch::follow(QLineEdit* box)
{
    connect(box, &QLineEdit::textChanged, this, &ColourSwatch::setBoxText);
    // textChanged fires only on later changes, so the current text is read here.
    setBoxText(box->text());
}

void ColourSwatch::setBoxText(const QString& text)
{
    // The box keeps what the case's 32-bit colour can hold, converted as the box stores it.
    qint64 value = 0;
    if (parseWholeNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &value)) {
        m_colour = caseTextColor(qint32(value));
        setToolTip(QStringLiteral("Red %1, green %2, blue %3").arg(m_colour->red()).arg(m_colour->green()).arg(m_colour->blue()));
    } else {
        m_colour.reset();
        setToolTip(QStringLiteral("Not a colour: a whole number from red + 256 x green + 65536 x blue"));
    }
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Shrunk by one pixel so that drawRect's outline stays inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_colour) {
        p.fillRect(r, *m_colour);
    } else {
        p.fillRect(r, palette().color(QPalette::Base));
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r);
}

ColourSwatch* swatchFor(QWidget* box)
{
    auto* swatch = new ColourSwatch;
    swatch->setObjectName(QStringLiteral("shpColourSwatch"));
    // Any other kind of widget gets a swatch that never follows a box.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        swatch->follow(line);
    return swatch;
}

} // namespace qv::editor
