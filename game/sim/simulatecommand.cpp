/*
 * Parses the --simulate command line, loads the case, and plays the requested number of headless
 * games on consecutive seeds. For each game it prints one compact JSON line as soon as the game
 * ends, then summary lines. Argument errors, an unreadable case and a failed save write a message
 * into `err` and return 2; a print callback that refuses a line also ends the run with 2. Both
 * public entry points go through the callback overload. One Game and one HeadlessStage serve every
 * game of a run, so the career that is saved at the end is the last game's.
 */
#include "simulatecommand.h"

#include "careerstate.h"
#include "filewrite.h"
#include "game.h"
#include "headlessstage.h"
#include "programfolder.h"
#include "simulation.h"
#include "trialrun.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>
#include <limits>
#include <map>

namespace qv {

namespace {

// Every argument error message ends with this text.
const char kUsage[] =
    "usage: quorvane --simulate CASE.qvx [--until verdict|trial] [--seed N] [--games N] [--side defense|prosecution]\n"
    "                [--skill 1..6] [--race 1..3] [--female] [--opponent 1..6|random] [--bot idle|diligent|oracle]\n"
    "                [--save-at-end FILE.sav]\n";


// Options of the game window; a simulation has no window, no sound and no intro, so they change nothing.
const QStringList kGameOnlyFlags = {QStringLiteral("--no-audio"), QStringLiteral("--windowed"), QStringLiteral("--skip-intro")};

// Fails on text that is not a number or lies outside the inclusive range, so "--skill 7" is
// rejected and reported as a bad option.
bool number(const QString& text, qlonglong lo, qlonglong hi, qlonglong& out)
{
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out >= lo && out <= hi;
}

} // namespace

int runSimulate(const QStringList& argsIn, QByteArray& out, QString& err)
{
    // This buffer collects every line and never refuses one.
    return runSimulate(argsIn, [&out](const QByteArray& line) {
        out += line;
        return true;
    }, err);
}

int runSimulate(const QStringList& argsIn, const std::function<bool(const QByteArray&)>& print, QString& err)
{
    // Each failure adds its own line to `err` and gives exit code 2.
    auto fail = [&err](const QString& message) {
        err += message + QLatin1Char('\n');
        return 2;
    };
    QStringList args = argsIn;
    // A leading "--simulate" is dropped, so callers may pass it or not.
    if (!args.isEmpty() && args.first() == QLatin1String("--simulate"))
        args.removeFirst();
    SimulationOptions o;
    QString casePath, until = QStringLiteral("verdict"), saveAtEnd;
    qlonglong games = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        qlonglong v = 0;
        if (a == QLatin1String("--female")) {
            o.female = true;
        } else if (kGameOnlyFlags.contains(a)) {
            // The game's own options, given with the rest of a command line: nothing to show or play here.
        } else if (!a.startsWith(QLatin1String("--"))) {
            // Only one word without "--" is accepted; a second one is an error.
            if (!casePath.isEmpty())
                return fail(QStringLiteral("unexpected argument %1\n").arg(a) + QLatin1String(kUsage));
            casePath = a;
        } else if (!hasValue) {
            // A flag that takes a value but comes last on the line is an error.
            return fail(QStringLiteral("%1 needs a value\n").arg(a) + QLatin1String(kUsage));
        } else {
            // The next argument is taken as the value even if it starts with "--": "--seed
            // --games" is reported as a bad option.
            const QString value = args[++i];
            // Any text is accepted here; it is checked after the loop.
            if (a == QLatin1String("--until"))
                until = value;
            else if (a == QLatin1String("--seed") && number(value, 0, qlonglong(1) << 53, v))
                o.seed = std::uint64_t(v);
            else if (a == QLatin1String("--games") && number(value, 1, 1000000, v))
                games = v;
            else if (a == QLatin1String("--side") && (value == QLatin1String("defense") || value == QLatin1String("prosecution")))
                o.prosecution = value == QLatin1String("prosecution");
            else if (a == QLatin1String("--skill") && number(value, 1, 6, v))
                o.skill = int(v);
            else if (a == QLatin1String("--race") && number(value, 1, 3, v))
                o.race = int(v);
            else if (a == QLatin1String("--opponent") && value == QLatin1String("random"))
                o.opponent = 0;
            else if (a == QLatin1String("--opponent") && number(value, 1, 6, v))
                o.opponent = int(v);
            else if (a == QLatin1String("--bot") && courtBotFromName(value, o.courtBot))
                ;
            else if (a == QLatin1String("--save-at-end"))
                saveAtEnd = value;
            else
                return fail(QStringLiteral("bad option %1 %2\n").arg(a, value) + QLatin1String(kUsage));
        }
    }
    if (casePath.isEmpty())
        return fail(QStringLiteral("no case file given\n") + QLatin1String(kUsage));
    // The check waits until all arguments are read, because --until may come anywhere.
    if (until != QLatin1String("trial") && until != QLatin1String("verdict"))
        return fail(QStringLiteral("--until takes trial or verdict\n") + QLatin1String(kUsage));
    o.untilVerdict = until == QLatin1String("verdict");

    // A bare name that is no file here is a case of the case list: shipped, or the user's own.
    if (!QFileInfo::exists(casePath) && !casePath.contains(QLatin1Char('/')))
        casePath = caseFilePath(casePath);
    // A bare name that was resolved through the case list above gets its path from there.
    CaseFile caseFile;
    QString error;
    if (!loadCaseFile(casePath, caseFile, &error))
        return fail(QStringLiteral("quorvane: cannot read the case %1: %2").arg(casePath, error));
    // Only the file name is kept; it goes into each game's JSON as "case".
    o.caseFileName = QFileInfo(casePath).fileName();

    HeadlessStage stage;
    Game g;
    g.stage = &stage;
    // Seeds follow each other, so --seed 10 --games 3 plays seeds 10, 11 and 12.
    const std::uint64_t firstSeed = o.seed;
    long long totalDays = 0, totalKeywords = 0, totalLog = 0;
    // Games and the player's wins against each opposing lawyer met.
    std::map<int, std::pair<long long, long long>> byLawyer;
    for (qlonglong n = 0; n < games; ++n) {
        o.seed = firstSeed + std::uint64_t(n);
        simulateGame(g, caseFile, o);
        QJsonObject summary = simulationSummary(g, o);
        // Verdict keys are added to the game's summary and replace any with the same name.
        if (o.untilVerdict) {
            const QJsonObject verdict = verdictSummary(g);
            for (auto it = verdict.begin(); it != verdict.end(); ++it)
                summary.insert(it.key(), it.value());
        }
        if (o.untilVerdict) {
            // The lawyer is the one in place after the game. The map keeps indices in order, so
            // the per-lawyer lines come out sorted.
            auto& [played, won] = byLawyer[g.career.opponentIndex];
            ++played;
            // A summary without "playerWon" counts as a loss.
            won += summary.value(QStringLiteral("playerWon")).toBool() ? 1 : 0;
        }
        totalDays += summary.value(QStringLiteral("days")).toInt();
        totalKeywords += summary.value(QStringLiteral("knownKeywords")).toInt();
        totalLog += summary.value(QStringLiteral("logEntries")).toInt();
        // Each game's line as soon as it is played: a long run stopped early keeps what it did.
        if (!print(QJsonDocument(summary).toJson(QJsonDocument::Compact) + '\n'))
            return 2;
    }
    // Days are printed as a total, while keywords and log entries are averages per game; `games`
    // is at least 1, so 3 games with 10 keywords in all give 3.33.
    const bool printed = print(QStringLiteral("summary: games %1, days %2, known keywords %3 per game, log entries %4 per game\n")
               .arg(games)
               .arg(totalDays)
               .arg(double(totalKeywords) / double(games), 0, 'f', 2)
               .arg(double(totalLog) / double(games), 0, 'f', 2)
               .toUtf8());
    if (!printed)
        return 2;
    // One line per side and opposing lawyer: the player's side, the lawyer, games, the player's wins and rate.
    for (const auto& [index, count] : byLawyer) {
        // The name comes from the table of the last game played; an unknown index prints "lawyer".
        const OpponentProfile* opp = g.opponentTable.has(index) ? &g.opponentTable[index] : nullptr;
        // Each entry was created by incrementing `played`, so the division never has zero games; 4
        // games with 1 win give 25.0%.
        const QString line = QStringLiteral("summary: %1 against %2 (%3): games %4, wins %5, win rate %6%\n")
                                 .arg(o.prosecution ? QStringLiteral("prosecution") : QStringLiteral("defense"),
                                      opp ? opp->name : QStringLiteral("lawyer"))
                                 .arg(index)
                                 .arg(count.first)
                                 .arg(count.second)
                                 .arg(100.0 * double(count.second) / double(count.first), 0, 'f', 1);
        if (!print(line.toUtf8()))
            return 2;
    }
    // The save comes only after every line has been printed, so a failed save still returns 2 with
    // all output made.
    if (!saveAtEnd.isEmpty() && !saveCareer(saveAtEnd, g.career, &error))
        return fail(QStringLiteral("quorvane: cannot write %1: %2").arg(saveAtEnd, error));
    return 0;
}

int runSimulateCommand(const QStringList& args)
{
    QString err, outputError;
    // A failed write returns false and stops the run; its message is gathered separately from the
    // parsing errors.
    const int code = runSimulate(args, [&outputError](const QByteArray& line) {
        return writeStandardOutput(line, &outputError);
    }, err);
    if (!outputError.isEmpty())
        err += QStringLiteral("quorvane: ") + outputError + QLatin1Char('\n');
    // All error text reaches stderr at once, after the run, in the local 8-bit encoding.
    if (!err.isEmpty())
        std::fputs(err.toLocal8Bit().constData(), stderr);
    return code;
}

} // namespace qv
