#pragma once
// The jury's mood over the trial days: the mean count of jurors leaning innocent and guilty at the end of
// each trial day, one panel for each side the player takes.
#include "balance.h"

#include <QWidget>

namespace qv::editor {

class JuryChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit JuryChartWidget(QWidget* parent = nullptr);

    // Until the first days are set the chart says there is nothing to show yet.
    void setDays(const QList<BalanceJuryDay>& defense, const QList<BalanceJuryDay>& prosecution);
    const QList<BalanceJuryDay>& days(bool prosecution) const { return prosecution ? m_prosecution : m_defense; }
    // Where a day's mean lands in the widget; a null point when that side has no such day.
    QPointF pointOf(bool prosecution, bool guilty, int trialDay) const;
    // The figures of the day under a point, as its tooltip says them; empty away from the points.
    QString textAt(const QPoint& pos) const;
    // A day that fewer than this share of the side's games sat is drawn hollow: its mean says little.
    static constexpr double kThinShare = 0.1;

    QSize sizeHint() const override { return {560, 280}; }
    QSize minimumSizeHint() const override { return {380, 220}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    struct Frame {
        QRectF panel, plot;
        int firstDay = 1, lastDay = 1;
        double top = 20;
    };
    Frame frameOf(bool prosecution) const;
    QList<BalanceJuryDay> m_defense, m_prosecution;
    bool m_set = false;
};

} // namespace qv::editor
