#pragma once
// The balance report's win rates as a heat map: one row a side and bot, one column a lawyer (ordered by
// level), each cell coloured from red (never won) to green (always won) with its percentage.
#include "balance.h"

#include <QColor>
#include <QTableWidget>

namespace qv::editor {

// The colour of a win rate from 0 to 1: red, through yellow, to green; light enough for black figures.
QColor winRateColour(double rate);
// The colour of a cell with no verdict at all.
QColor noVerdictColour();

class HeatMapWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit HeatMapWidget(QWidget* parent = nullptr);

    void setReport(const BalanceReport& report);
    // The lawyer shown in a column: its number as --simulate --opponent takes it, 0 for none.
    int columnOpponent(int column) const;
    // True when a cell shown has games that reached no verdict (marked with a star).
    bool hasPartialCells() const { return m_partial; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_partial = false;
};

} // namespace qv::editor
