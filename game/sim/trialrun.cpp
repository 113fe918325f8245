/*
 * Builds the court-phase decisions for the headless stage and runs a trial to its verdict.
 * makeCourtBot returns up to three callbacks (witness rows, question row, objection), and the
 * witness and question callbacks share one CourtMemory through a shared_ptr, so a bot remembers
 * what it asked across every trial day. installCourtBot moves the callbacks onto the stage.
 * playUntilVerdict alternates the 07:50 morning screen with bot actions until the case closes, and
 * verdictSummary reads the final court and career state into JSON. The oracle variant reads the
 * dialogue effects directly through playerGain.
 */
#include "trialrun.h"

#include "botplayer.h"
#include "court.h"
#include "dayengine.h"
#include "game.h"
#include "headlessstage.h"

#include <QJsonArray>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace qv {

namespace {

// What the player's side gains from a keyword asked of person p: its true effect, signed for the player.
int playerGain(const Game& g, int k, int p)
{
    // A keyword the case does not hold yields a gain of 0, so the oracle never asks it.
    const CaseKeyword* kw = keywordAt(g, k);
    if (!kw)
        return 0;
    // Only a dialog keyword's answer depends on the person asked; any other kind is read from the
    // dialogue stored under person 1.
    const Dialogue* d = dialogueAt(g, k, playerSideIndex(g), kw->kind == KeywordDialog ? p : 1);
    if (!d)
        return 0;
    const int sum = d->sensitiveEffect + d->exactEffect + d->protectiveEffect;
    // Effects 3, -1 and 2 sum to 4, giving +4 when playerSide is nonzero and -4 when it is 0.
    return g.career.playerSide != 0 ? sum : -sum;
}

// What the bot has asked, as (witness, keyword); the bot is installed afresh for each game. A flat table for
// the numbers a case file can hold, since every question list is checked row by row against it.
struct CourtMemory {
    // The table holds 65536 flags for witnesses and keywords 0..255 at p*256+k, so witness 3 with
    // keyword 10 is slot 778; any pair outside that range goes to the set.
    std::vector<bool> table = std::vector<bool>(256 * 256);
    std::set<std::pair<int, int>> others;

    static bool inTable(int p, int k) { return p >= 0 && p < 256 && k >= 0 && k < 256; }
    bool asked(int p, int k) const { return inTable(p, k) ? bool(table[size_t(p * 256 + k)]) : others.count({p, k}) != 0; }
    void markAsked(int p, int k)
    {
        if (inTable(p, k))
            table[size_t(p * 256 + k)] = true;
        else
            others.insert({p, k});
    }
};

} // namespace

bool courtBotFromName(const QString& name, CourtBot& out)
{
    if (name == QLatin1String("idle"))
        out = CourtBot::Idle;
    else if (name == QLatin1String("diligent"))
        out = CourtBot::Diligent;
    else if (name == QLatin1String("oracle"))
        out = CourtBot::Oracle;
    else
        return false;
    return true;
}

CourtBotChoices makeCourtBot(CourtBot kind)
{
    CourtBotChoices bot;
    if (kind == CourtBot::Idle)
        return bot;
    const bool oracle = kind == CourtBot::Oracle;
    auto memory = std::make_shared<CourtMemory>();
    // At most two rows are ticked. The diligent bot takes the first two rows. The oracle takes a
    // row only if that person still has an unasked keyword in 0..keywordLast with positive gain.
    bot.witnesses = [oracle, memory](Game& g, const QList<ListEntry>& list) {
        QList<int> rows;
        for (int row = 0; row < list.size() && rows.size() < 2; ++row) {
            const int p = list[row].data;
            bool worth = !oracle;
            // The oracle test in the loop condition makes the diligent bot skip the scan, so
            // `worth` stays true.
            for (int k = 0; oracle && k <= g.loadedCase.keywordLast; ++k)
                worth = worth || (!memory->asked(p, k) && playerGain(g, k, p) > 0);
            if (worth)
                rows << row;
        }
        return rows;
    };
    bot.question = [oracle, memory](Game& g, const QList<ListEntry>& list) {
        const int w = g.currentPerson;
        // The scan never picks the last row, which is kept as the fallback. The keyword is marked
        // before it is returned, so the same witness is never asked it twice.
        for (int row = 0; row + 1 < list.size(); ++row) {
            const int k = list[row].data;
            if (memory->asked(w, k) || (oracle && playerGain(g, k, w) <= 0))
                continue;
            memory->markAsked(w, k);
            return row;
        }
        // An empty list gives -1.
        return int(list.size()) - 1;
    };
    // Only the oracle objects; the diligent bot leaves `objects` unset, as the idle bot does.
    if (oracle)
        bot.objects = [](Game& g) {
            // The opponent's question hurts the player when its text pushes the jury the other way.
            const Dialogue* d = dialogueAt(g, g.court.chosenKeyword, opponentSideIndex(g), g.currentPerson);
            if (!d)
                return false;
            const int sum = d->sensitiveEffect + d->exactEffect + d->protectiveEffect;
            // The sign runs opposite to playerGain: this sum counts for the opponent's side.
            return (g.career.playerSide != 0 ? -sum : sum) > 0;
        };
    return bot;
}

void installCourtBot(HeadlessStage& stage, CourtBot kind)
{
    // The idle bot's empty callbacks still overwrite any chooser left on the stage by an earlier
    // bot.
    CourtBotChoices bot = makeCourtBot(kind);
    stage.witnessChooser = std::move(bot.witnesses);
    stage.questionChooser = std::move(bot.question);
    stage.objector = std::move(bot.objects);
}

void playUntilVerdict(Game& g, BotPlayer& bot, const std::function<void(Game&)>& afterAction)
{
    installCourt(g);
    // This is taken once before the first trial day, so the summary compares it with the
    // reputation after the verdict.
    g.court.reputationBefore = g.career.reputation;
    int mornings = 0;
    // The loop ends only when caseInProgress drops to 0, or when the morning cap below is reached.
    while (g.career.caseInProgress != 0) {
        CareerState& s = g.career;
        if (s.currentTime == QLatin1String("0750")) {
            // The court closes a trial by day 255; this only stops a case whose trial never opens.
            if (++mornings > 300)
                return;
            openGameScreen(g);
        } else {
            bot.act(g);
        }
        if (afterAction)
            afterAction(g);
    }
}

QJsonObject verdictSummary(const Game& g)
{
    const CareerState& s = g.career;
    QJsonObject out;
    const int verdict = g.court.verdict;
    out.insert(QStringLiteral("verdict"), verdict == 1 ? QStringLiteral("GUILTY") : verdict == 2 ? QStringLiteral("INNOCENT") : QString());
    // A win is verdict 1 with a nonzero playerSide, or verdict 2 with playerSide 0. Verdict 0 is
    // never a win.
    out.insert(QStringLiteral("playerWon"), verdict != 0 && (verdict == 1) == (s.playerSide != 0));
    out.insert(QStringLiteral("verdictDay"), g.court.verdictDay);
    // Without a verdict trialDays is 0, which also leaves the jury tally array empty.
    const int trialDays = verdict ? tallyDay(g) : 0;
    out.insert(QStringLiteral("trialDays"), trialDays);
    out.insert(QStringLiteral("idleTrialDays"), s.idleTrialDays);
    out.insert(QStringLiteral("reputationBefore"), g.court.reputationBefore);
    out.insert(QStringLiteral("reputationAfter"), s.reputation);
    QJsonArray tally;
    // At most 100 rows are written, each holding the day's two tally counts.
    for (int n = 1; n <= qMin(trialDays, 100); ++n)
        tally.append(QJsonArray{s.juryTally(1, n), s.juryTally(2, n)});
    out.insert(QStringLiteral("juryTally"), tally);
    out.insert(QStringLiteral("questions"), g.court.questions);
    out.insert(QStringLiteral("objections"), g.court.objections);
    // The totals stay for older readers; the split by side stands beside them.
    out.insert(QStringLiteral("questionsPlayer"), g.court.questionsBy[0]);
    out.insert(QStringLiteral("questionsOpponent"), g.court.questionsBy[1]);
    out.insert(QStringLiteral("objectionsPlayer"), g.court.objectionsBy[0]);
    out.insert(QStringLiteral("objectionsOpponent"), g.court.objectionsBy[1]);
    out.insert(QStringLiteral("objectionsSustainedPlayer"), g.court.sustainedBy[0]);
    out.insert(QStringLiteral("objectionsSustainedOpponent"), g.court.sustainedBy[1]);
    return out;
}

} // namespace qv
