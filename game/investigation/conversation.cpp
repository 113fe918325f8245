/*
 * Runs a conversation with one person. Opening fills the talk list with the keywords discussable
 * with that person plus an "End talking" entry (-1), then shows the talk panel and sets talkOpen.
 * talkOk plays the selected keyword's dialogue in alternating roles, applies its discoveries, logs
 * the topic, spends 10 or 15 minutes and refills the list. The -1 entry says a random goodbye and
 * closes the panel. discussKeyword lets scripts and the bot choose an entry by keyword instead of
 * by index.
 */
#include "conversation.h"

#include "dayengine.h"
#include "game.h"
#include "knowledge.h"
#include "persons.h"

namespace qv {

namespace {

void fillTalkList(Game& g, bool selectFirst)
{
    g.talkList = talkKeywords(g, g.currentPerson);
    // The -1 sentinel always comes last, so the list is never empty even when no keyword is
    // discussable.
    g.talkList.push_back(-1);
    // The first entry is preselected on opening; after each keyword the selection is cleared so
    // nothing stays chosen.
    g.talkSelected = selectFirst ? 0 : -1;
    if (!g.st().showsText())
        return; // the list is refilled after every keyword; nobody would read its texts
    QList<ListEntry> entries;
    entries.reserve(qsizetype(g.talkList.size()));
    for (int k : g.talkList)
        entries.append({k < 0 ? QStringLiteral("End talking") : KeywordDisplayName(g, k), k});
    g.st().showTalkList(entries, g.talkSelected);
}

void openConversation(Game& g, int person, const QString& background)
{
    g.currentPerson = quint8(person);
    Stage& st = g.st();
    if (st.showsText())
        st.showTalkPortrait(PersonName(g, person), PersonPicturePath(g, person));
    st.setTalkBackground(background);
    fillTalkList(g, true);
    st.clearTalk();
    st.showPanel(Panel::Talk); // over the place or the office, which show again when it closes
    g.talkOpen = true;
}

} // namespace

bool isTalkKeyword(const Game& g, int person, int k)
{
    // Asked for every person present after every action of the bot: the cheap tests first.
    if (!flagSet(g.career.knownKeywords, k))
        return false;
    const CaseKeyword* kw = keywordAt(g, k);
    if (!kw || kw->kind != KeywordDialog)
        return false;
    const Dialogue* d = kw->dialogues.find(playerSideIndex(g), person);
    return d && !d->lines[1].isEmpty();
}

std::vector<int> talkKeywords(const Game& g, int person)
{
    std::vector<int> out;
    for (int k = 1; k <= g.loadedCase.keywordLast; ++k)
        if (isTalkKeyword(g, person, k))
            out.push_back(k);
    return out;
}

bool openTalk(Game& g)
{
    // An out-of-range selection (-1 included) opens nothing and reports false.
    if (g.personSelected < 0 || g.personSelected >= int(g.personsPresent.size()))
        return false;
    const CasePlace* place = placeAt(g, g.career.currentPlace);
    openConversation(g, g.personsPresent[g.personSelected], place ? place->picture : QString());
    return true;
}

bool receivePerson(Game& g)
{
    const CareerState& s = g.career;
    // dueMeeting 0 means no meeting; the number must also be present in the meetings array and not
    // above meetingCount.
    if (!g.dueMeeting || !s.meetings.has(g.dueMeeting) || g.dueMeeting > s.meetingCount)
        return false;
    const int person = s.meetings(g.dueMeeting).person;
    if (!personAt(g, person))
        return false;
    openConversation(g, person, QStringLiteral("shipoffice"));
    return true;
}

void selectTalkEntry(Game& g, int entry) { g.talkSelected = entry >= 0 && entry < int(g.talkList.size()) ? entry : -1; }

void talkOk(Game& g)
{
    // Presses are ignored while speech is active, so a second press cannot interleave lines.
    if (!g.talkOpen || g.talkSelected < 0 || g.talkSelected >= int(g.talkList.size()) || g.speechActive)
        return;
    Stage& st = g.st();
    const int k = g.talkList[g.talkSelected];
    if (k < 0) {
        static const char* const byes[] = {"Nice talking to you.", "Thanks for the information.", "Good bye."};
        // The goodbye is drawn at random from the three lines and is spoken in role 1.
        AppendTalkLine(g, QLatin1String(byes[g.rnd.below(3)]), 1);
        st.hidePanel(Panel::Talk);
        g.talkOpen = false;
        return;
    }
    const int side = playerSideIndex(g);
    const int person = g.currentPerson;
    const Dialogue* d = dialogueAt(g, k, side, person);
    if (!d)
        return;
    // Counts the non-empty lines among 1..6 and plays them in pairs, odd lines in role 1 and even
    // lines in role 2; e.g. four lines give pairs (1,2) and (3,4).
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        n += d->lines[i].isEmpty() ? 0 : 1;
    for (int i = 1; i <= n; i += 2) {
        AppendTalkLine(g, d->lines[i], 1);
        AppendTalkLine(g, d->lines[i + 1], 2);
    }
    const QString note = d->logNote; // the record stays valid, but copy before anything else runs
    ApplyDiscoveries(g, k, side, person, false);
    st.setLogInCover(true);
    AddLogEntry(g, KeywordDisplayName(g, k) + QLatin1Char('(') + PersonName(g, person) + QLatin1Char(')'), note);
    // The fast-talking skill makes each topic cost 10 minutes instead of 15.
    advanceClock(g, g.career.playerSkill == SkillFastTalking ? 10 : 15);
    st.setLogInCover(false);
    checkClock(g);
    // When the clock ended the turn, the list is not refilled.
    if (g.turnEnded == -1)
        return;
    fillTalkList(g, false);
}

bool discussKeyword(Game& g, int keyword)
{
    // Returns false, with no selection change, when the keyword is not in the current list.
    for (int i = 0; i < int(g.talkList.size()); ++i)
        if (g.talkList[i] == keyword) {
            g.talkSelected = i;
            talkOk(g);
            return true;
        }
    return false;
}

void endTalking(Game& g) { discussKeyword(g, -1); }

} // namespace qv
