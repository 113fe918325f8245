/*
 * Keeps text that is typed, pasted or committed by an input method within code page 1250, and
 * reads or sets the text of either kind of box. keepCp1250 does the filtering and, when given a
 * box, beeps and shows a tooltip under it. Cp1250Validator applies it to line edits, and LinesBox
 * applies it in its key, input-method and paste handlers. HotspotSketch paints the rectangle that
 * its owner lays the corner boxes around.
 */
#include "textboxes.h"

#include "cp1250.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>

namespace qv::editor {

QString keepCp1250(const QString& text, QWidget* box)
{
    // Text that is wholly in the code page comes back unchanged, with no beep.
    if (firstNonCp1250(text) < 0)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text)
        if (isCp1250(ch))
            kept += ch;
    if (box) {
        QApplication::beep();
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                           QStringLiteral("Only Central European characters (code page 1250) can be stored in a case."), box);
    }
    return kept;
}

Cp1250Validator::Cp1250Validator(QLineEdit* box) : QValidator(box), m_box(box) {}

QValidator::State Cp1250Validator::validate(QString& input, int& pos) const
{
    if (firstNonCp1250(input) >= 0) {
        // The cursor moves back by the number of characters dropped before it. For example, "a日b"
        // with pos 2 keeps only "a" before the cursor, so pos becomes 1. The count passes a null
        // box so the user is told only once.
        const int before = int(keepCp1250(input.left(pos), nullptr).size());
        input = keepCp1250(input, m_box);
        pos = before;
    }
    // The result is always Acceptable, because the input has just been cleaned.
    return Acceptable;
}

LineBox::LineBox(QWidget* parent) : QLineEdit(parent)
{
    // This raises the limit above QLineEdit's default of 32767 characters.
    setMaxLength(65535);
    setValidator(new Cp1250Validator(this));
}

LinesBox::LinesBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QSize LinesBox::sizeHint() const
{
    return QSize(100, fontMetrics().lineSpacing() * 2 + 10);
}

void LinesBox::keyPressEvent(QKeyEvent* event)
{
    // A key whose text holds any character outside the code page is swallowed whole, with the beep
    // and tooltip. A carriage return always goes through to the base class, so Enter still breaks
    // the line.
    if (!event->text().isEmpty() && firstNonCp1250(event->text()) >= 0 && event->text() != QLatin1String("\r")) {
        keepCp1250(event->text(), this);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LinesBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (firstNonCp1250(event->commitString()) >= 0) {
        // A copy with the same preedit, attributes and replacement range carries the filtered
        // commit string.
        QInputMethodEvent kept(event->preeditString(), event->attributes());
        kept.setCommitString(keepCp1250(event->commitString(), this), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&kept);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LinesBox::insertFromMimeData(const QMimeData* source)
{
    // Only text is taken, and always as plain text; anything else that is dropped or pasted is
    // ignored.
    if (source && source->hasText())
        insertPlainText(keepCp1250(source->text(), this));
}

QString boxText(const QWidget* box)
{
    if (auto e = qobject_cast<const QLineEdit*>(box))
        return e->text();
    if (auto e = qobject_cast<const QPlainTextEdit*>(box))
        return e->toPlainText();
    return QString();
}

void setBoxText(QWidget* box, const QString& text)
{
    // Unchanged text is not set again, so the box keeps its cursor and, for a several-line box,
    // its undo history.
    if (boxText(box) == text)
        return;
    if (auto e = qobject_cast<QLineEdit*>(box))
        e->setText(text);
    else if (auto e = qobject_cast<QPlainTextEdit*>(box))
        e->setPlainText(text);
}

HotspotSketch::HotspotSketch(QWidget* parent) : QWidget(parent) {}

QRect HotspotSketch::area() const
{
    return m_area;
}

void HotspotSketch::setArea(const QRect& r)
{
    m_area = r;
    update();
}

void HotspotSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_area);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(m_area, Qt::AlignCenter, QStringLiteral("HOTSPOT AREA"));
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    // Each dot is centred on the area's corner pixel, shifted by 0.5 to the pixel's middle, with a
    // radius of 4 px.
    p.drawEllipse(QPointF(m_area.topLeft()) + QPointF(0.5, 0.5), 4, 4);
    p.drawEllipse(QPointF(m_area.bottomRight()) + QPointF(0.5, 0.5), 4, 4);
}

} // namespace qv::editor
