/*
 * Shows a balance report as a read-only table of win rates. The six rows are fixed by kRows, one
 * for each side and bot. setReport rebuilds the columns from the distinct lawyers in the report,
 * fills each cell from the matching report cell, and records whether any shown rate had games
 * without a verdict. Each column header keeps its lawyer's number for columnOpponent, and
 * paintEvent writes a placeholder over the table while it has no columns.
 */
#include "heatmapwidget.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qv::editor {

namespace {

// One table row; its place in kRows is its row number.
struct RowKey {
    bool prosecution;
    CourtBot bot;
    const char* label;
};

const RowKey kRows[] = {
    {false, CourtBot::Idle, "Defense: idle"},          {false, CourtBot::Diligent, "Defense: diligent"},
    {false, CourtBot::Oracle, "Defense: oracle"},      {true, CourtBot::Idle, "Prosecution: idle"},
    {true, CourtBot::Diligent, "Prosecution: diligent"}, {true, CourtBot::Oracle, "Prosecution: oracle"},
};

// The lower-case bot name for tooltips; empty for a value outside the three handled.
const char* botName(CourtBot bot)
{
    switch (bot) {
    case CourtBot::Idle: return "idle";
    case CourtBot::Diligent: return "diligent";
    case CourtBot::Oracle: return "oracle";
    }
    return "";
}

} // namespace

QColor winRateColour(double rate)
{
    // Hue from red (0) through yellow (60) to green (120); pale enough that black figures stay readable.
    const double r = std::clamp(rate, 0.0, 1.0);
    // For example 0.75 gives hue 90/360, between yellow and green.
    return QColor::fromHsvF(static_cast<float>(r * 120.0 / 360.0), 0.55f, 0.96f);
}

QColor noVerdictColour() { return QColor(0xe0, 0xe0, 0xe0); }

HeatMapWidget::HeatMapWidget(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("tblHeatMap"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows never change after this; only the columns follow the report.
    setRowCount(std::size(kRows));
    QStringList rows;
    for (const RowKey& r : kRows)
        rows << QString::fromLatin1(r.label);
    setVerticalHeaderLabels(rows);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Two text lines a row; sizeHint multiplies this by the row count.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 2);
    QFont f = font();
    f.setBold(true);
    horizontalHeader()->setFont(f);
    verticalHeader()->setFont(f);
}

void HeatMapWidget::setReport(const BalanceReport& report)
{
    // The lawyers ordered by level, then by number.
    QList<std::pair<int, int>> lawyers; // level, opponent
    // Each (level, opponent) pair is kept once. Sorted pairs compare by level, then opponent, so
    // cells (2, 5), (1, 7) and (2, 3) give the columns (1, 7), (2, 3), (2, 5).
    for (const BalanceCell& c : report.cells)
        if (!lawyers.contains(std::pair{c.level, c.opponent}))
            lawyers.append({c.level, c.opponent});
    std::sort(lawyers.begin(), lawyers.end());
    clearContents();
    // Reset before the cells are filled so it reflects this report alone.
    m_partial = false;
    setColumnCount(lawyers.size());
    for (int col = 0; col < lawyers.size(); ++col) {
        auto* h = new QTableWidgetItem(QStringLiteral("Lawyer %1\nlevel %2").arg(lawyers[col].second).arg(lawyers[col].first));
        // The opponent number is kept with the header for columnOpponent.
        h->setData(Qt::UserRole, lawyers[col].second);
        setHorizontalHeaderItem(col, h);
    }

    // English, so counts are grouped like 1,234 whatever the system locale.
    const QLocale locale(QLocale::English);
    QFont italic = font();
    italic.setItalic(true);
    for (int row = 0; row < rowCount(); ++row) {
        const RowKey& key = kRows[row];
        for (int col = 0; col < lawyers.size(); ++col) {
            // The first report cell for this side, bot and opponent; the level is not compared.
            const auto it = std::find_if(report.cells.cbegin(), report.cells.cend(), [&](const BalanceCell& c) {
                return c.prosecution == key.prosecution && c.bot == key.bot && c.opponent == lawyers[col].second;
            });
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(QColor(Qt::black));
            const QString who = QStringLiteral("%1, %2 bot against lawyer %3 (level %4)")
                                    .arg(key.prosecution ? QStringLiteral("Prosecution") : QStringLiteral("Defense"),
                                         QString::fromLatin1(botName(key.bot)))
                                    .arg(lawyers[col].second)
                                    .arg(lawyers[col].first);
            // A missing cell, no verdicts or no games all show "no verdict"; the games check also
            // keeps the rate below from dividing by zero.
            if (it == report.cells.cend() || it->verdicts <= 0 || it->games <= 0) {
                item->setText(QStringLiteral("no verdict"));
                item->setBackground(noVerdictColour());
                item->setForeground(QColor(0x42, 0x42, 0x42));
                item->setFont(italic);
                const int games = it == report.cells.cend() ? 0 : it->games;
                item->setToolTip(QStringLiteral("%1: no game of %2 reached a verdict.").arg(who, locale.toString(games)));
            } else {
                // The figure as the command line prints it; a star when some games reached no verdict.
                const double rate = double(it->wins) / it->games;
                // The rate is over all games. For example 37 wins of 50 games gives 74.0%, and
                // 74.0%* when only 48 of them reached a verdict.
                QString figure = QStringLiteral("%1%").arg(100.0 * rate, 0, 'f', 1);
                if (it->verdicts < it->games) {
                    figure += QLatin1Char('*');
                    m_partial = true;
                }
                item->setText(figure);
                item->setBackground(winRateColour(rate));
                item->setToolTip(QStringLiteral("%1: %2 of %3 games won; %4 reached a verdict.")
                                     .arg(who, locale.toString(it->wins), locale.toString(it->games),
                                          locale.toString(it->verdicts)));
            }
            setItem(row, col, item);
        }
    }
    // The new header texts change the header height that sizeHint uses, so layouts are told to ask
    // again.
    updateGeometry();
}

int HeatMapWidget::columnOpponent(int column) const
{
    const QTableWidgetItem* h = horizontalHeaderItem(column);
    // 0 when the column has no header item.
    return h ? h->data(Qt::UserRole).toInt() : 0;
}

void HeatMapWidget::paintEvent(QPaintEvent* e)
{
    QTableWidget::paintEvent(e);
    // The placeholder shows only while there are no columns: before any report, or after one with
    // no cells.
    if (columnCount() > 0)
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect(), Qt::AlignCenter, QStringLiteral("The win rates show here once the games are played."));
}

QSize HeatMapWidget::sizeHint() const
{
    const int header = horizontalHeader()->sizeHint().height();
    const int rows = verticalHeader()->defaultSectionSize() * rowCount();
    // Leaves room for six columns, each as wide as "no verdict" plus two spaces, whatever the
    // current column count.
    const int width = verticalHeader()->sizeHint().width() + 6 * fontMetrics().horizontalAdvance(QStringLiteral("no verdict  "));
    return QSize(width + 2 * frameWidth(), header + rows + 2 * frameWidth());
}

// Equal to sizeHint so a layout never shrinks the table, whose scroll bars are off.
QSize HeatMapWidget::minimumSizeHint() const { return sizeHint(); }

} // namespace qv::editor
