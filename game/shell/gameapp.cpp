/*
 * Turns the command line into ShellOptions and starts the game. isGameCommandLine() decides from
 * the first argument alone whether the arguments are meant for the game. parseGameOptions() walks
 * every argument, fills the options and the folder, and stops at the first bad one with a message
 * in error. runGame() builds the QApplication, parses the arguments and applies the folder. It
 * then resolves bare demo case names, registers the fonts when they are built in, lets the
 * caller's hook adjust the Shell, starts it and runs the event loop.
 */
#include "gameapp.h"

#include "media.h"
#include "programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#ifdef QV_HAVE_GAME_FONTS
#include "gamefonts.h"
#endif

namespace qv {

namespace {

// Only these options count as a game command line when they come first; other game options such as
// --skill are accepted only after one of them.
const char* const kGameOptions[] = {"--folder", "--seed", "--windowed", "--no-audio", "--skip-intro", "--demo", "--play"};

} // namespace

bool isGameCommandLine(int argc, char** argv)
{
    // No arguments at all means a plain start of the game.
    if (argc < 2)
        return true;
    for (const char* option : kGameOptions)
        if (std::strcmp(argv[1], option) == 0)
            return true;
    return false;
}

// Options set before a failing argument stay set; the caller must not use them when false is
// returned.
bool parseGameOptions(const QStringList& args, ShellOptions& options, QString& folder, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--windowed"))
            options.windowed = true;
        else if (a == QLatin1String("--no-audio"))
            options.noAudio = true;
        else if (a == QLatin1String("--skip-intro"))
            options.skipIntro = true;
        else if (a == QLatin1String("--quick-save"))
            options.demoQuickSave = true;
        else if (a == QLatin1String("--fast"))
            options.demoFast = true;
        else if (a == QLatin1String("--female"))
            options.playFemale = true;
        else if (a == QLatin1String("--play") || a == QLatin1String("--pictures")) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            (a == QLatin1String("--play") ? options.playCase : options.playPictures) = args[++i];
            options.skipIntro = true;
        }
        else if (a == QLatin1String("--skill") || a == QLatin1String("--race")) {
            // Example: "--race 4" fails with "--race takes a whole number from 1 to 3". A missing
            // value leaves ok false, so it fails in the same way.
            const int top = a == QLatin1String("--skill") ? 6 : 3;
            bool ok = false;
            const int n = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || n < 1 || n > top) {
                error = QStringLiteral("%1 takes a whole number from 1 to %2").arg(a).arg(top);
                return false;
            }
            (a == QLatin1String("--skill") ? options.playSkill : options.playRace) = n;
            ++i;
        }
        else if (a == QLatin1String("--demo") || a == QLatin1String("--until") || a == QLatin1String("--side")
                 || a == QLatin1String("--bot")) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            // The first --demo names the main case, and each later one is queued in demoMoreCases.
            // skipIntro was already set by the first.
            if (a == QLatin1String("--demo") && !options.demoCase.isEmpty()) {
                options.demoMoreCases.append(args[++i]);
                continue;
            }
            QString& value = a == QLatin1String("--demo")    ? options.demoCase
                             : a == QLatin1String("--until") ? options.demoUntil
                             : a == QLatin1String("--side")  ? options.demoSide
                                                             : options.demoBot;
            value = args[++i];
            if (a == QLatin1String("--demo"))
                options.skipIntro = true;
        }
        else if (a == QLatin1String("--repeat")) {
            bool ok = false;
            const int n = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            // "--repeat 0" or a value that is no number both give this message.
            if (!ok || n < 1 || n > 100000) {
                error = QStringLiteral("--repeat takes a whole number from 1 to 100000");
                return false;
            }
            options.demoRepeat = n;
            ++i;
        }
        else if (a == QLatin1String("--seed") || a == QLatin1String("--folder")) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            const QString value = args[++i];
            if (a == QLatin1String("--seed")) {
                bool ok = false;
                const quint64 seed = value.toULongLong(&ok);
                if (!ok) {
                    error = QStringLiteral("--seed takes a whole number, not %1").arg(value);
                    return false;
                }
                options.seed = seed;
            } else {
                // The folder must already exist; it is only recorded here and applied by
                // runGame().
                if (!QDir(value).exists()) {
                    error = QStringLiteral("no folder %1").arg(value);
                    return false;
                }
                folder = value;
            }
        } else {
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
    }
    // Checked after the loop, so the order of the two options makes no difference.
    if (!options.playCase.isEmpty() && !options.demoCase.isEmpty()) {
        error = QStringLiteral("--play and --demo cannot be used together");
        return false;
    }
    return true;
}

int runGame(int argc, char** argv, const std::function<void(Shell&)>& install)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));

    ShellOptions options;
    QString folder;
    QString error;
    // mid(1) drops the program's own path, which QApplication keeps as the first argument.
    if (!parseGameOptions(app.arguments().mid(1), options, folder, error)) {
        std::fprintf(stderr, "quorvane: %s\n(see quorvane --help)\n", qPrintable(error));
        // Exit code 2 for a bad command line; no window or Shell is created.
        return 2;
    }
    // Set before the fonts are registered, because that step reads programFolder().
    if (!folder.isEmpty())
        setProgramFolder(folder);
    // A bare demo case name that is no file here is the case of that name in the case list.
    const auto listedCase = [](QString& name) {
        // Example: "--demo trial" with no file "trial" here becomes caseFilePath("trial"), while
        // "cases/trial" is left as given because it contains a slash.
        if (!name.isEmpty() && !QFileInfo::exists(name) && !name.contains(QLatin1Char('/')))
            name = caseFilePath(name);
    };
    listedCase(options.demoCase);
    for (QString& name : options.demoMoreCases)
        listedCase(name);
#ifdef QV_HAVE_GAME_FONTS
    registerGameFonts(programFolder());
#endif

    Shell shell(options);
    // The hook sees the Shell after construction but before start(), so it can adjust it before
    // anything runs.
    if (install)
        install(shell);
    shell.start();
    // The program's exit code is the event loop's return value.
    return app.exec();
}

} // namespace qv
