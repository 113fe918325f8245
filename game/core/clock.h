#pragma once
// Game time as the four-digit string "hhmm": the minutes are the last two characters, the hours the rest.
// Turns end at the odd hours' minute 59 (07:59, 09:59, ... 15:59).
#include <QString>

namespace qv {

struct Game;

int clockHours(const QString& time);
int clockMinutes(const QString& time);
QString makeClock(int hours, int minutes); // both at least two digits
QString addOneMinute(const QString& time);
bool isTurnBoundary(const QString& time);
// "hh:mm" as the watch shows it.
QString watchText(const QString& time);

// The calendar date of `day`: startDate's first digit plus the day, then the rest of startDate unchanged.
QString dateText(const QString& startDate, int day);

// A day number divisible by 6 is a Saturday.
inline bool isSaturday(int day) { return day % 6 == 0; }

// One run of the wait window: step() advances one minute and says whether the window closes now (a turn
// boundary was reached or the requested minutes have passed). A request of 0 or fewer minutes never matches the
// step count and runs to the boundary; at least one minute always passes.
class WaitWindow {
public:
    explicit WaitWindow(Game& game);
    bool step();
    // Steps to the end at once, exactly as step() until it returns true: for stages that show no minutes.
    void finish();
    int steps() const { return m_steps; }
    QString dayText() const;
    QString timeText() const;

private:
    Game& m_game;
    int m_steps = 0;
};

} // namespace qv
