#include "headlessstage.h"

#include "clock.h"
#include "game.h"
#include "organiser.h"

namespace qv {

void HeadlessStage::runWaitWindow(Game&, WaitWindow& window)
{
    while (!window.step()) {
    }
}

void HeadlessStage::planDay(Game& game, Organiser& organiser)
{
    if (planner)
        planner(game, organiser);
    if (!organiser.confirmed())
        organiser.ok();
}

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
