/*
 * Draws two side-by-side line charts, defending on the left and prosecuting on the right, of the
 * mean count of jurors leaning innocent and guilty on each trial day, and answers tooltips with a
 * day's figures. setDays stores both lists sorted by trial day and repaints. frameOf lays out one
 * panel and works out a scale shared by both sides. pointOf maps a day's mean into that frame, and
 * paintEvent and textAt both go through pointOf, so the drawn points and the tooltip's hit test
 * agree. The layout depends on the font and the widget's size, so it is recomputed on each call
 * rather than stored.
 */
#include "jurychartwidget.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace qv::editor {

namespace {

// The lowest top the juror axis can have; frameOf raises it when a mean is larger.
constexpr int kJurors = 20;
const QColor kInnocent(0x2e, 0x7d, 0x32);
const QColor kGuilty(0xc6, 0x28, 0x28);
const QColor kGrid(0xdd, 0xdd, 0xdd);
const QColor kAxis(0x61, 0x61, 0x61);

} // namespace

// Fills the background white through the palette, so the grid and the white outlines of the
// markers sit on white whatever the style's window colour.
JuryChartWidget::JuryChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picJuryChart"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void JuryChartWidget::setDays(const QList<BalanceJuryDay>& defense, const QList<BalanceJuryDay>& prosecution)
{
    // Takes the list by value, so the caller's list is left unsorted; paintEvent joins the days in
    // list order, so sorting keeps each line running left to right.
    auto sorted = [](QList<BalanceJuryDay> days) {
        std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.trialDay < b.trialDay; });
        return days;
    };
    m_defense = sorted(defense);
    m_prosecution = sorted(prosecution);
    // Once data has arrived, an empty panel says no trial day was reached instead of asking for
    // the games to be played.
    m_set = true;
    update();
}

JuryChartWidget::Frame JuryChartWidget::frameOf(bool prosecution) const
{
    const QFontMetricsF fm(font());
    const double gap = fm.height();
    // The two panels split the width that is left after three gaps: one on the left, one between
    // the panels and one on the right. At a width of 560 and a font height of 16, each panel is
    // (560 - 48) / 2 = 256 wide.
    const double width = (this->width() - 3 * gap) / 2;
    Frame f;
    f.panel = QRectF(gap + (prosecution ? width + gap : 0), gap * 0.5, width, height() - gap);
    // Room for the panel's title and legend above, the day numbers below and the juror counts left.
    const double left = fm.horizontalAdvance(QStringLiteral("20")) + gap * 0.6;
    f.plot = f.panel.adjusted(left, gap * 2.6, -gap * 0.4, -gap * 2.4);
    // Both panels share one scale, so their days and counts line up.
    int first = 0, last = 0;
    double top = kJurors;
    // Both sides are scanned whichever panel is asked for. A first of 0 means no day has been seen
    // yet, so the first day found replaces it.
    for (const auto* days : {&m_defense, &m_prosecution})
        for (const BalanceJuryDay& d : *days) {
            first = first ? std::min(first, d.trialDay) : d.trialDay;
            last = std::max(last, d.trialDay);
            top = std::max({top, d.innocent, d.guilty});
        }
    // With no days the axis runs from day 1 to day 2, and with a single day lastDay is pushed one
    // past firstDay, so the span is never zero and pointOf never divides by it.
    f.firstDay = first ? first : 1;
    f.lastDay = std::max(last, f.firstDay + 1);
    // Rounded up to a multiple of 5 so that the grid, drawn every 5 jurors, ends at the top: a
    // largest mean of 21.3 gives 25.
    f.top = std::ceil(top / 5) * 5;
    return f;
}

QString JuryChartWidget::textAt(const QPoint& pos) const
{
    // Tests every plotted point in drawing order (defending before prosecuting, innocent before
    // guilty on each day); where points overlap, the first within 6 pixels is the one reported.
    for (bool prosecution : {false, true})
        for (const BalanceJuryDay& d : days(prosecution))
            for (bool guilty : {false, true}) {
                const QPointF at = pointOf(prosecution, guilty, d.trialDay);
                if (QLineF(at, pos).length() <= 6)
                    return QStringLiteral("%1, trial day %2: %3 jurors innocent, %4 guilty, the mean of %5 games")
                        .arg(prosecution ? QStringLiteral("Prosecuting") : QStringLiteral("Defending"))
                        .arg(d.trialDay)
                        .arg(d.innocent, 0, 'f', 2)
                        .arg(d.guilty, 0, 'f', 2)
                        .arg(d.games);
            }
    return QString();
}

bool JuryChartWidget::event(QEvent* e)
{
    // Tooltips are answered here so the text follows the point under the mouse. An empty text
    // hides any tooltip still shown, and returning true marks the event as handled.
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString text = textAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(e);
}

QPointF JuryChartWidget::pointOf(bool prosecution, bool guilty, int trialDay) const
{
    const Frame f = frameOf(prosecution);
    for (const BalanceJuryDay& d : days(prosecution))
        if (d.trialDay == trialDay) {
            // x is linear in the day from firstDay to lastDay, and y is linear in the mean from 0
            // at the plot's bottom to top at its top. With days 1 to 5 on a plot 200 wide, day 3
            // sits 100 pixels right of the plot's left edge.
            const double x = f.plot.left() + f.plot.width() * (trialDay - f.firstDay) / (f.lastDay - f.firstDay);
            const double y = f.plot.bottom() - f.plot.height() * (guilty ? d.guilty : d.innocent) / f.top;
            return {x, y};
        }
    // Returned when the side has no entry for that day.
    return {};
}

void JuryChartWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(font());
    QFont bold = font();
    bold.setBold(true);
    for (bool prosecution : {false, true}) {
        const Frame f = frameOf(prosecution);
        const QList<BalanceJuryDay>& days = this->days(prosecution);
        // Title and legend.
        p.setFont(bold);
        p.setPen(Qt::black);
        const QString title = prosecution ? QStringLiteral("Prosecuting") : QStringLiteral("Defending");
        p.drawText(QRectF(f.panel.left(), f.panel.top(), f.panel.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
        p.setFont(font());
        // Each legend entry moves lx past its sample line, its label and a gap, so the
        // hollow-marker entry that may follow starts after both lines' entries.
        double lx = f.plot.left();
        const double ly = f.panel.top() + fm.height() * 1.6;
        for (bool guilty : {false, true}) {
            const QColor c = guilty ? kGuilty : kInnocent;
            p.setPen(QPen(c, 2.5));
            p.drawLine(QPointF(lx, ly), QPointF(lx + 18, ly));
            p.setPen(Qt::black);
            const QString label = guilty ? QStringLiteral("guilty") : QStringLiteral("innocent");
            p.drawText(QPointF(lx + 24, ly + fm.ascent() / 2 - 1), label);
            lx += 24 + fm.horizontalAdvance(label) + fm.height();
        }
        // A day counts as thin when fewer games than kThinShare of the side's busiest day reached
        // it. If the busiest day had 1000 games, a day with 99 is thin and gets hollow markers.
        // The legend shows the hollow marker only when some day is thin.
        int most = 0;
        for (const BalanceJuryDay& d : days)
            most = std::max(most, d.games);
        auto thin = [most](const BalanceJuryDay& d) { return d.games < most * kThinShare; };
        if (std::any_of(days.cbegin(), days.cend(), thin)) {
            p.setPen(QPen(kAxis, 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(lx + 4, ly), 3.5, 3.5);
            p.setPen(Qt::black);
            p.drawText(QPointF(lx + 12, ly + fm.ascent() / 2 - 1), QStringLiteral("few games"));
        }
        // Grid and axes: jurors up, trial days across.
        for (int n = 0; n <= f.top; n += 5) {
            const double y = f.plot.bottom() - f.plot.height() * n / f.top;
            p.setPen(n ? kGrid : kAxis);
            p.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
            p.setPen(kAxis);
            p.drawText(QRectF(f.panel.left(), y - fm.height() / 2, f.plot.left() - f.panel.left() - 4, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
        }
        p.setPen(kAxis);
        p.drawLine(f.plot.bottomLeft(), f.plot.topLeft());
        // An empty side still gets its frame and grid but no day axis. Its message depends on
        // whether setDays has been called.
        if (days.isEmpty()) {
            p.drawText(f.plot, Qt::AlignCenter | Qt::TextWordWrap,
                       m_set ? QStringLiteral("No trial day was reached.") : QStringLiteral("The jury's mood shows here once the games are played."));
            continue;
        }
        const int span = f.lastDay - f.firstDay;
        // Spaces the day labels so that labels about three digits wide do not overlap. With a span
        // of 40 days, a label width of 24 and a plot 240 wide, step = ceil(40 * 24 / 240) = 4.
        const int step = std::max(1, int(std::ceil(span * fm.horizontalAdvance(QStringLiteral("000")) / f.plot.width())));
        // Ticks start at firstDay, so lastDay gets its own label only when the span is a multiple
        // of step.
        for (int day = f.firstDay; day <= f.lastDay; day += step) {
            const double x = f.plot.left() + f.plot.width() * (day - f.firstDay) / span;
            p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + 4));
            p.drawText(QRectF(x - 30, f.plot.bottom() + 4, 60, fm.height()), Qt::AlignHCenter | Qt::AlignTop, QString::number(day));
        }
        p.drawText(QRectF(f.plot.left(), f.plot.bottom() + 4 + fm.height(), f.plot.width(), fm.height()), Qt::AlignCenter,
                   QStringLiteral("trial day"));
        for (bool guilty : {false, true}) {
            const QColor c = guilty ? kGuilty : kInnocent;
            QPainterPath path;
            for (const BalanceJuryDay& d : days) {
                const QPointF at = pointOf(prosecution, guilty, d.trialDay);
                if (path.elementCount() == 0)
                    path.moveTo(at);
                else
                    path.lineTo(at);
            }
            p.setPen(QPen(c, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            // Markers are drawn after the line so they sit on top of it. A thin day is white with
            // a coloured ring; every other day is a solid dot with a white ring.
            for (const BalanceJuryDay& d : days) {
                p.setBrush(thin(d) ? QBrush(Qt::white) : QBrush(c));
                p.setPen(thin(d) ? QPen(c, 1.5) : QPen(Qt::white));
                p.drawEllipse(pointOf(prosecution, guilty, d.trialDay), 3.5, 3.5);
            }
        }
    }
}

} // namespace qv::editor
