/*
 * Answers a stage's interactive calls without a screen. The wait window is finished at once, day
 * planning and court choices go to optional callbacks with fixed fallbacks, and list displays
 * become single transcript lines when recording is on. Apart from the planner, every callback is
 * read only at the moment its call arrives, so a test can swap one between phases of a game.
 */
#include "headlessstage.h"

#include "clock.h"
#include "court.h"
#include "game.h"
#include "organiser.h"

namespace qv {

// Finishing the window right away means no game time passes waiting for input.
void HeadlessStage::runWaitWindow(Game&, WaitWindow& window) { window.finish(); }

void HeadlessStage::planDay(Game& game, Organiser& organiser)
{
    if (planner)
        planner(game, organiser);
    // A planner is optional, and it may leave the day unconfirmed; confirming here lets the day go
    // on either way.
    if (!organiser.confirmed())
        organiser.ok();
}

// Joins the rows with '|' and marks the selected one with '*', so entries A and B with selected 1
// give "A|*B". A selected value of -1 marks no row.
static QString listText(const QList<ListEntry>& entries, int selected)
{
    QStringList items;
    for (int i = 0; i < entries.size(); ++i)
        items << (i == selected ? QStringLiteral("*") : QString()) + entries[i].text;
    return items.join(QLatin1Char('|'));
}

void HeadlessStage::showPersonsPresent(const QList<ListEntry>& persons, int selected)
{
    if (recording)
        note("persons", listText(persons, selected));
}
void HeadlessStage::showTalkList(const QList<ListEntry>& entries, int selected)
{
    if (recording)
        note("talkList", listText(entries, selected));
}
void HeadlessStage::showChatList(const QList<ListEntry>& entries, int selected, const QString& caption)
{
    if (recording)
        note("chatList", caption + QStringLiteral(": ") + listText(entries, selected));
}

} // namespace qv

namespace qv {

void HeadlessStage::showCourtLine(const QString& name, const QString& picture, const QString& text)
{
    (void)picture;
    if (recording)
        note("line", name + QStringLiteral(": ") + text);
}

bool HeadlessStage::chooseWitnesses(Game& game, QList<int>& ticked)
{
    // Clearing first means that with no chooser, nobody is called.
    ticked.clear();
    if (witnessChooser)
        ticked = witnessChooser(game, game.court.selection);
    if (recording) {
        QStringList names;
        // Rows out of range are left out of the transcript, but they stay in `ticked` as the
        // chooser returned them.
        for (int row : ticked)
            if (row >= 0 && row < game.court.selection.size())
                names << game.court.selection[row].text;
        note("witnesses", names.join(QLatin1Char('|')));
    }
    // The selection always counts as confirmed.
    return true;
}

int HeadlessStage::chooseQuestion(Game& game, const QString& who, const QList<ListEntry>& entries)
{
    (void)who;
    if (recording)
        note("questions", listText(entries, -1));
    const int row = questionChooser ? questionChooser(game, entries) : -1;
    // A missing chooser or an out-of-range answer falls back to the last row; with three entries
    // and an answer of -1 that is row 2. An empty list gives -1.
    return row >= 0 && row < entries.size() ? row : int(entries.size()) - 1;
}

void HeadlessStage::showObjectionButton(Game& game, bool shown)
{
    // The objector is asked only while the button is shown.
    if (shown && objector && objector(game))
        PlayerObjectionClick(game);
}

} // namespace qv
