/*
 * Applies what a keyword's dialogue record reveals to the player's or the opponent's known flags,
 * setting each listed flag to -1. It keeps the personal log free of duplicate titles and shows the
 * examination balloon, which also logs its keyword. ShowMonologue and AddLogEntry are used by the
 * place, browser and conversation actions.
 */
#include "knowledge.h"

#include "game.h"

namespace qv {

void ApplyDiscoveries(Game& g, int keyword, int side, int person, bool forOpponent)
{
    const Dialogue* d = dialogueAt(g, keyword, side, person);
    if (!d)
        return;
    CareerState& s = g.career;
    // Net keywords land in the same keyword flags as ordinary keywords.
    DynArray<qint16>& keywords = forOpponent ? s.opponentKnownKeywords : s.knownKeywords;
    DynArray<qint16>& places = forOpponent ? s.opponentKnownPlaces : s.knownPlaces;
    DynArray<qint16>& persons = forOpponent ? s.opponentKnownPersons : s.knownPersons;
    applyCommaList(d->newKeywords, keywords);
    applyCommaList(d->newPlaces, places);
    // Persons are numbered from 1: element 0 of the person flags belongs to nobody and stays 0.
    const qint16 nobody = persons.has(0) ? persons(0) : 0;
    applyCommaList(d->newPersons, persons);
    if (persons.has(0))
        persons(0) = nobody;
    applyCommaList(d->newNetKeywords, keywords);
}

void AddLogEntry(Game& g, const QString& title, const QString& text)
{
    CareerState& s = g.career;
    // An entry whose title already exists is ignored; the search stops at the first index the
    // array lacks.
    for (int i = 1; i <= s.logCount && s.logTopics.has(i); ++i)
        if (s.logTopics(i) == title)
            return;
    // The count is a qint16, so the log stops growing at 32767 entries.
    if (s.logCount >= 32767)
        return;
    const int n = s.logCount + 1;
    // Both arrays grow by one in step, keeping their existing entries, so topic n and note n stay
    // paired.
    s.logTopics.redimPreserve(1, n);
    s.logNotes.redimPreserve(1, n);
    s.logTopics(n) = title;
    s.logNotes(n) = text;
    s.logCount = qint16(n);
}

QString KeywordDisplayName(const Game& g, int keyword)
{
    const CaseKeyword* kw = keywordAt(g, keyword);
    return kw ? KeywordDisplayName(kw->name) : QString();
}

void ShowMonologue(Game& g, const QString& picture, int keyword)
{
    const Dialogue* d = dialogueAt(g, keyword, playerSideIndex(g), 1);
    const QString text = d && !d->lines[1].isEmpty() ? d->lines[1] : QString::fromLatin1(kNothingFound);
    if (g.st().showsText()) // the lawyer's own thoughts on what was examined
        recordLine(g, g.career.playerName, text);
    g.st().showMonologue(picture, text);
    g.st().showPanel(Panel::Monolog);
    g.st().setLogInCover(true);
    g.monologueOpen = true;
    // Only a keyword the case holds is logged; without a record its note is empty.
    if (keywordAt(g, keyword))
        AddLogEntry(g, KeywordDisplayName(g, keyword), d ? d->logNote : QString());
}

void closeMonologue(Game& g)
{
    g.st().setLogInCover(false);
    g.st().hidePanel(Panel::Monolog);
    g.monologueOpen = false;
}

} // namespace qv
