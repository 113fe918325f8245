/*
 * Builds the television broadcasts as lists of sentences from the loaded case, the career and the
 * jury tally, then plays them through the stage. broadcast supplies the common frame: it opens the
 * news screen, hides the cursor and pauses, then hands each sentence to NewsSay. NewsSay records
 * the sentence when the stage shows text, displays it, voices it for a time tied to its length and
 * clears it. The verdict broadcast first closes the game screen.
 */
#include "news.h"

#include "game.h"
#include "persons.h"

namespace qv {

namespace {
const QString kChannel = QStringLiteral("You're watching ZODADAVIRI CHANNEL.");

// Picks the singular for exactly one: 1 gives "1 person", while 0 and 2 give "0 persons" and "2
// persons".
QString persons(int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" person") : QStringLiteral(" persons")); }

void broadcast(Game& g, const QStringList& sentences)
{
    Stage& st = g.st();
    st.openNews();
    st.setCursorVisible(false);
    st.processEvents();
    // A broadcast pauses 1000 before the first sentence, 500 between sentences and 1000 after the
    // last. Five sentences take 1000 + 4 × 500 + 1000 of pause.
    st.pause(1000);
    for (int i = 0; i < sentences.size(); ++i) {
        NewsSay(g, sentences[i]);
        st.processEvents();
        st.pause(i + 1 < sentences.size() ? 500 : 1000);
    }
    st.setCursorVisible(true);
    st.closeNews();
}
} // namespace

QStringList morningNewsSentences(const Game& g)
{
    const CaseFile& c = g.loadedCase;
    // A nonzero side means the player prosecutes, the reverse of opponentProsecutes.
    const bool prosecutes = g.career.playerSide != 0;
    const OpponentProfile* opp = currentOpponent(g);
    // The count read out is the case's trial start day itself, not a difference from the current
    // day.
    const int days = c.trialStartDay;
    return {
        QStringLiteral("Good Morning! ") + kChannel,
        QStringLiteral("In todays morning news: A new trial will start soon. It's ") + c.prosecutionParty
            + QStringLiteral(" vs ") + c.defenseParty + QStringLiteral("."),
        c.defenseParty + QStringLiteral(" has been accused for ") + c.charge + QStringLiteral("."),
        g.career.playerName + QStringLiteral(" will lead the ")
            + (prosecutes ? QStringLiteral("prosecution") : QStringLiteral("defense")) + QStringLiteral(" while the ")
            + (prosecutes ? QStringLiteral("defense") : QStringLiteral("prosecution"))
            + QStringLiteral(" will be represented by ") + (opp ? opp->name : QString()) + QStringLiteral("."),
        QStringLiteral("The trial starts in ") + QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"))
            + QStringLiteral(". We'll take a close look at this case and bring you more brain-tracing results after the trial will start."),
    };
}

QStringList eveningNewsSentences(const Game& g, int innocent, int guilty)
{
    const CaseFile& c = g.loadedCase;
    return {
        QStringLiteral("Good Evening! ") + kChannel,
        QStringLiteral("In todays court-trace: We've got the latest brain results from the ") + placeName(g, 1) + QStringLiteral("."),
        persons(innocent) + QStringLiteral(" think that ") + c.defenseParty + QStringLiteral(" is innocent."),
        persons(guilty) + QStringLiteral(" think that ") + c.defenseParty + QStringLiteral(" is guilty."),
        QStringLiteral("Now if that's not amazing! And now to other news..."),
    };
}

QStringList verdictNewsSentences(const Game& g, bool guilty)
{
    const CaseFile& c = g.loadedCase;
    return {
        QStringLiteral("Good Evening! ") + kChannel,
        QStringLiteral("We have some special news for you."),
        c.defenseParty + (guilty ? QStringLiteral(" has been found guilty for ") : QStringLiteral(" has not been found guilty for "))
            + c.charge + QStringLiteral("."),
        QStringLiteral("That sure was a magnificent trial. Broadcasted only on ZODADAVIRI CHANNEL."),
    };
}

void NewsSay(Game& g, const QString& sentence)
{
    Stage& st = g.st();
    if (st.showsText())
        recordLine(g, QStringLiteral("ZODADAVIRI CHANNEL"), sentence);
    st.showNewsSentence(sentence);
    st.processEvents();
    // The voice length grows with the text: a 60-character sentence passes 4.0.
    PlayVoice(g, sentence.size() / 15.0, QStringLiteral("bf"));
    st.stopSound();
    st.showNewsSentence(QString());
}

void MorningNews(Game& g) { broadcast(g, morningNewsSentences(g)); }

void EveningNews(Game& g)
{
    // Day n of the trial counts from 1 on the start day: with currentDay 5 and trialStartDay 3, n
    // is 3. A poll cell that does not exist reads as 0.
    const int n = g.career.currentDay - g.loadedCase.trialStartDay + 1;
    const auto& tally = g.career.juryTally;
    const int innocent = tally.has(1, n) ? tally(1, n) : 0;
    const int guilty = tally.has(2, n) ? tally(2, n) : 0;
    broadcast(g, eveningNewsSentences(g, innocent, guilty));
}

void VerdictNews(Game& g, bool guilty)
{
    g.st().closeGameScreen();
    broadcast(g, verdictNewsSentences(g, guilty));
}

} // namespace qv
