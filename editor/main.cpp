// casewright: the case editor, and the command-line tools for case files.
#include "balancecommand.h"
#include "casecheck.h"
#include "casefile.h"
#include "cluemap.h"
#include "recordtool.h"
#include "solvability.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef CASEWRIGHT_WINDOW
#include "editorwindow.h"

#include <QApplication>
#endif

#include <memory>

using namespace qv;

namespace {

// Printed with argument errors by the tools below, and passed to runToolCommandLine.
const char kUsage[] =
    "usage: casewright [CASE.qvx]                 open the editor\n"
    "       casewright --to-json CASE.qvx [-o OUT.json]\n"
    "       casewright --from-json CASE.json -o CASE.qvx\n"
    "       casewright --check CASE.qvx [--no-media]\n"
    "       casewright --map CASE.qvx [--side defense|prosecution] [-o FILE.svg]\n"
    "       casewright --balance CASE.qvx [--games N] [--seed N] [--json]\n"
    "       casewright --help | --version\n";

const char kHelp[] =
    "Casewright writes the cases that Quorvane plays.\n\n"
    "  --to-json CASE.qvx [-o OUT.json]   write the case as JSON (to standard output without -o)\n"
    "  --from-json CASE.json -o CASE.qvx  build a case file from its JSON form\n"
    "  --check CASE.qvx [--no-media]      list what the game cannot use, one line per problem:\n"
    "                                     FILE: WHERE: WHAT. Pictures missing from the case's folder\n"
    "                                     are warnings and do not fail the check; --no-media skips them.\n"
    "                                     A well-formed case is then played through from both sides:\n"
    "                                     texts, places and persons no lawyer can ever reach are errors;\n"
    "                                     what only the court or a lucky call reveals, and questions no\n"
    "                                     side can ask in court, are warnings.\n"
    "                                     Exit 0 clean, 1 problems found, 2 file unreadable.\n"
    "  --map CASE.qvx [--side defense|prosecution] [-o FILE.svg]\n"
    "                                     draw the clue map for one side (defense unless given) as SVG\n"
    "                                     (to standard output without -o): every keyword, place and\n"
    "                                     person a node, every way it becomes known an arrow, laid out by\n"
    "                                     Graphviz; red can never become known, violet only in court.\n"
    "  --balance CASE.qvx [--games N] [--seed N] [--json]\n"
    "                                     play the case headless on every core: the idle, diligent and\n"
    "                                     oracle court bots for both sides against each of the six\n"
    "                                     lawyers, N games a cell (1000 unless given), game k of every\n"
    "                                     cell on seed N+k (1 unless given), as quorvane --simulate\n"
    "                                     numbers them. Prints the win rates (columns: the lawyers by\n"
    "                                     level), the jury's mean tally per trial day (diligent bot\n"
    "                                     against the level-5 lawyer), each keyword's questions in court\n"
    "                                     and mean jury swing, and the targets a shipped case is held\n"
    "                                     to; --json prints one JSON document instead.\n"
    "  --help, --version\n";

// Runs --check. It accepts --no-media as its only extra flag, loads the case, and prints each
// finding as PATH: WHERE: WHAT, with "warning: " before the WHAT of a warning. Only findings that
// are not warnings set the exit code, so warnings alone still give ExitOk.
int check(const QStringList& args)
{
    ToolArguments a;
    if (!parseToolArguments(args, {QStringLiteral("--no-media")}, false, a, QString::fromLatin1(kUsage)))
        return ExitFailure;
    CaseFile c;
    QString error;
    if (!loadCaseFile(a.input, c, &error)) {
        printError(error);
        return ExitFailure;
    }
    // An empty folder passed to checkCaseFully is how --no-media skips pictures; otherwise
    // pictures are looked for in the case file's own folder.
    const QString media = a.flags.contains(QStringLiteral("--no-media")) ? QString() : QFileInfo(a.input).absolutePath();
    int errors = 0;
    // Every line is collected and written in a single printOut call; if that write fails, the
    // result is ExitFailure.
    QByteArray out;
    auto print = [&](const CaseProblem& p, bool warning) {
        errors += warning ? 0 : 1;
        out += (a.input + QStringLiteral(": ") + p.where + QStringLiteral(": ") + (warning ? QStringLiteral("warning: ") : QString())
                + p.what + QLatin1Char('\n'))
                   .toUtf8();
    };
    for (const CheckFinding& f : checkCaseFully(c, media))
        print(f.problem, f.warning);
    if (!printOut(out))
        return ExitFailure;
    return errors ? ExitProblems : ExitOk;
}

int balance(const QStringList& args)
{
    QByteArray out;
    QString err;
    // runBalanceCommand fills out and err instead of printing. Any error text is printed whatever
    // the code is, but the output is printed only when the code is ExitOk.
    const int code = runBalanceCommand(args, out, err);
    if (!err.isEmpty())
        printError(err.trimmed());
    if (code == ExitOk && !printOut(out))
        return ExitFailure;
    return code;
}

int map(const QStringList& args)
{
    // --side and its value are taken out before the generic parser runs, so that parser sees only
    // the case path and -o. Side 1 is defense and 2 is prosecution. A missing value or any other
    // word fails.
    QStringList rest = args;
    int side = 1;
    const qsizetype at = rest.indexOf(QStringLiteral("--side"));
    if (at >= 0) {
        const QString value = at + 1 < rest.size() ? rest.at(at + 1) : QString();
        if (value != QLatin1String("defense") && value != QLatin1String("prosecution")) {
            printError(QStringLiteral("--side takes defense or prosecution\n") + QString::fromLatin1(kUsage));
            return ExitFailure;
        }
        side = value == QLatin1String("prosecution") ? 2 : 1;
        // Removes --side and its value; only the first --side on the line is handled here.
        rest.remove(at, 2);
    }
    ToolArguments a;
    if (!parseToolArguments(rest, {}, false, a, QString::fromLatin1(kUsage)))
        return ExitFailure;
    CaseFile c;
    QString error;
    if (!loadCaseFile(a.input, c, &error)) {
        printError(error);
        return ExitFailure;
    }
    // Errors from drawClueMap are reported with the case path in front.
    const editor::ClueMapDrawing d = editor::drawClueMap(c, side);
    if (!d.error.isEmpty()) {
        printError(a.input + QStringLiteral(": ") + d.error);
        return ExitFailure;
    }
    if (!writeOutput(a.output, d.svg, &error)) {
        printError(error);
        return ExitFailure;
    }
    return ExitOk;
}

// Options of the tools; anything else (a case path, or the toolkit's own options) opens the window.
[[maybe_unused]] bool isToolCommand(int argc, char** argv)
{
    // With no arguments the editor opens with no case.
    if (argc < 2)
        return false;
    const QByteArray first(argv[1]);
    // Any argument beginning with -- counts, unknown ones included, so a misspelt option goes to
    // the tool dispatcher rather than being opened as a case.
    return first.startsWith("--") || first == "-h";
}

#ifdef CASEWRIGHT_WINDOW
int runEditor(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Casewright"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    editor::EditorWindow window;
    window.show();
    // The whole command line is the path of the case, blanks and all.
    window.openFromCommandLine(app.arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef CASEWRIGHT_WINDOW
    // In a build with the window, anything that is not a tool option opens the editor. A build
    // without the window sends every command line to the tool dispatcher.
    if (!isToolCommand(argc, argv))
        return runEditor(argc, argv);
#endif
    // The last string is the message used when the window is asked for in a build that has none.
    const ToolProgram program{"casewright", "Casewright", kHelp, kUsage,
                              "casewright: this build has no editor window; the command-line tools work (see --help)."};
    const QString usage = QString::fromLatin1(kUsage);
    // Maps each option to its handler; --to-json and --from-json use the generic record commands
    // for CaseFile.
    return runToolCommandLine(argc, argv, program,
                              {
                                  {"--to-json", [&](const QStringList& a) { return recordToJsonCommand<CaseFile>(a, usage); }},
                                  {"--from-json", [&](const QStringList& a) { return recordFromJsonCommand<CaseFile>(a, usage); }},
                                  {"--check", check},
                                  {"--map", map},
                                  {"--balance", balance},
                              });
}
