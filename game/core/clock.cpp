#include "clock.h"

#include "game.h"

#include <QStringBuilder>

#include <algorithm>

namespace qv {

namespace {
// Val(): the leading digits as a number, 0 when there are none.
int leadingNumber(QStringView s)
{
    int n = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9' || n > 100000)
            break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}
} // namespace

int clockHours(const QString& time) { return time.size() > 2 ? leadingNumber(QStringView(time).left(time.size() - 2)) : 0; }
int clockMinutes(const QString& time) { return leadingNumber(QStringView(time).right(qMin<qsizetype>(2, time.size()))); }

QString makeClock(int hours, int minutes)
{
    if (hours >= 0 && hours < 100 && minutes >= 0 && minutes < 100) {
        const QChar digits[4] = {QChar(u'0' + hours / 10), QChar(u'0' + hours % 10), QChar(u'0' + minutes / 10),
                                 QChar(u'0' + minutes % 10)};
        return QString(digits, 4);
    }
    return QString::number(hours).rightJustified(2, QLatin1Char('0')) + QString::number(minutes).rightJustified(2, QLatin1Char('0'));
}

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

void nextMinute(const QString& time, int& h, int& m)
{
    const QChar* d = time.constData();
    if (time.size() == 4 && isDigit(d[0]) && isDigit(d[1]) && isDigit(d[2]) && isDigit(d[3])) {
        // The usual "hhmm", read without the general parse.
        h = (d[0].unicode() - u'0') * 10 + (d[1].unicode() - u'0');
        m = (d[2].unicode() - u'0') * 10 + (d[3].unicode() - u'0');
    } else {
        h = clockHours(time);
        m = clockMinutes(time);
    }
    ++m;
    if (m >= 60) {
        ++h;
        m = 0;
    }
}
} // namespace

QString addOneMinute(const QString& time)
{
    int h = 0, m = 0;
    nextMinute(time, h, m);
    return makeClock(h, m);
}

bool isTurnBoundary(const QString& time) { return clockMinutes(time) == 59 && clockHours(time) % 2 == 1; }

QString watchText(const QString& time)
{
    const QStringView t(time);
    return t.left(qMax<qsizetype>(0, time.size() - 2)) % QLatin1Char(':') % t.right(qMin<qsizetype>(2, time.size()));
}

QString dateText(const QString& startDate, int day)
{
    // The first character is the day of month of day 0; only that grows, month and year stay.
    const int first = !startDate.isEmpty() && startDate[0] >= u'0' && startDate[0] <= u'9' ? startDate[0].unicode() - u'0' : 0;
    return QString::number(first + day) % QStringView(startDate).mid(1);
}

WaitWindow::WaitWindow(Game& game) : m_game(game) {}

bool WaitWindow::step()
{
    QString& t = m_game.career.currentTime;
    int h = 0, m = 0;
    nextMinute(t, h, m);
    bool boundary = false;
    if (t.size() == 4 && h < 100) {
        // Every waited minute of a game passes here: rewrite the digits rather than build a new string, and
        // judge the boundary from the numbers just written.
        QChar* d = t.data();
        d[0] = QChar(u'0' + h / 10);
        d[1] = QChar(u'0' + h % 10);
        d[2] = QChar(u'0' + m / 10);
        d[3] = QChar(u'0' + m % 10);
        boundary = m == 59 && h % 2 == 1;
    } else {
        t = makeClock(h, m);
        boundary = isTurnBoundary(t);
    }
    ++m_steps;
    return boundary || m_steps == m_game.waitMinutes;
}

void WaitWindow::finish()
{
    QString& t = m_game.career.currentTime;
    const QChar* d = t.constData();
    if (t.size() == 4 && isDigit(d[0]) && isDigit(d[1]) && isDigit(d[2]) && isDigit(d[3])) {
        int h = (d[0].unicode() - u'0') * 10 + (d[1].unicode() - u'0');
        int m = (d[2].unicode() - u'0') * 10 + (d[3].unicode() - u'0');
        const int limit = m_game.waitMinutes;
        bool done = false;
        // The minutes counted in numbers; the text is written once. The hour 100 no longer fits four digits:
        // from there on step() goes its own way.
        while (!done && !(h == 99 && m + 1 >= 60)) {
            if (m >= 59) {
                // A minute at a time across the hour (minutes above 59 start the next hour at 0).
                if (++m >= 60) {
                    ++h;
                    m = 0;
                }
                ++m_steps;
                done = (m == 59 && h % 2 == 1) || m_steps == limit;
                continue;
            }
            // Within the hour: straight to the boundary (an odd hour's minute 59, 119 in a two-hour cycle) or to
            // the minute asked for, whichever comes first; 99:59 is a boundary, so the hour stays below 100.
            const int now = h * 60 + m;
            const int toBoundary = 119 - now % 120;
            const int toLimit = limit > m_steps ? limit - m_steps : toBoundary;
            const int n = std::min(toBoundary, toLimit);
            h = (now + n) / 60;
            m = (now + n) % 60;
            m_steps += n;
            done = true;
        }
        QChar* w = t.data();
        w[0] = QChar(u'0' + h / 10);
        w[1] = QChar(u'0' + h % 10);
        w[2] = QChar(u'0' + m / 10);
        w[3] = QChar(u'0' + m % 10);
        if (done)
            return;
    }
    while (!step()) {
    }
}

QString WaitWindow::dayText() const { return dateText(m_game.loadedCase.startDate, m_game.career.currentDay); }
QString WaitWindow::timeText() const { return watchText(m_game.career.currentTime); }

} // namespace qv
