// quorvane: the game, and the command-line tools for save files.
#include "careerstate.h"
#include "recordtool.h"
#include "simulatecommand.h"
#ifdef QV_GUI
#include "gameapp.h"
#ifdef QV_SCREENS
#include "screens.h"
#endif
#endif


using namespace qv;

namespace {

// The short form is handed to ToolProgram and, as a QString, to both save-file JSON commands.
const char kUsage[] =
    "usage: quorvane [GAME OPTIONS]                    play\n"
    "       quorvane --save-to-json FILE.sav [-o OUT.json]\n"
    "       quorvane --save-from-json FILE.json -o FILE.sav\n"
    "       quorvane --help | --version\n";

// The long text handed to ToolProgram. Its tool list names the same three options as the command
// table in main, plus --help and --version.
const char kHelp[] =
    "Quorvane: a young space lawyer's career, case by case.\n\n"
    "Game options (full screen by default; F11 or Alt+Enter switches to a window and back):\n"
    "  --windowed                              play in a window\n"
    "  --no-audio                              play without sound (song ends are still timed)\n"
    "  --skip-intro                            start at the main menu\n"
    "  --seed N                                seed the random generator with N instead of the time of day\n"
    "  --folder DIR                            take pictures, sounds, texts and cases from DIR\n"
    "  --quick-save                            with --demo: click \"Quick save\" on the first night\n"
    "  --demo CASE.qvx [--fast] [--until verdict|trial] [--side defense|prosecution] [--bot idle|diligent|oracle]\n"
    "                                          the bot plays CASE through the screens to the verdict (the\n"
    "                                          default) or to the first trial day, and prints the JSON line\n"
    "                                          --simulate prints for the same seed, side and court bot\n"
    "  --play CASE.qvx [--side defense|prosecution] [--skill 1..6] [--race 1..3] [--female] [--pictures DIR]\n"
    "                                          start CASE at once with a ready-made lawyer (\"Case Tester\"),\n"
    "                                          skipping the intro, the menu and the character screen; pictures\n"
    "                                          are looked for first in DIR (the case's own folder unless given),\n"
    "                                          then in the program folder\n"
    "  --demo A.qvx --demo B.qvx ... [--repeat N]\n"
    "                                          plays the cases one after another, the list N times, each game\n"
    "                                          a new career from the menu seeded with the seed + its number\n\n"
    "Tools:\n"
    "  --simulate CASE.qvx [--until verdict|trial] [--seed N] [--games N] [--side defense|prosecution]\n"
    "             [--skill 1..6] [--race 1..3] [--female] [--opponent 1..6|random]\n"
    "             [--bot idle|diligent|oracle] [--save-at-end FILE.sav]\n"
    "                                          a bot plays the case to the verdict (the default) or to the\n"
    "                                          trial's first morning; one JSON line per game as it ends,\n"
    "                                          then a summary and, to the verdict, one line per side and\n"
    "                                          opposing lawyer with games, wins and the win rate\n"
    "                                          (a bare CASE name is looked up as the case list finds it)\n"
    "  --save-to-json FILE.sav [-o OUT.json]   write a saved game as JSON (to standard output without -o)\n"
    "  --save-from-json FILE.json -o FILE.sav  build a save file from its JSON form\n"
    "  --help, --version\n\n"
    "Files:\n"
    "  The data (pictures, sounds, songs, texts, shipped cases) comes from share/quorvane beside the\n"
    "  program's bin/ folder when installed, else from the program's own folder. Saves and the quick\n"
    "  save go to ~/.local/share/Quorvane/saves ($XDG_DATA_HOME/Quorvane/saves); cases of your own go to\n"
    "  ~/.local/share/Quorvane/cases, with their pictures beside them.\n";

} // namespace

// With QV_GUI, a game command line goes to runGame and never reaches the tool code. Without
// QV_GUI, every command line takes the tool path. QV_SCREENS only decides whether installScreens
// is passed along.
int main(int argc, char** argv)
{
#ifdef QV_GUI
    // The game needs a QApplication, the tools must not: decide before either exists.
    if (isGameCommandLine(argc, argv))
#ifdef QV_SCREENS
        return runGame(argc, argv, installScreens);
#else
        // Builds without QV_SCREENS start the game without a screens installer.
        return runGame(argc, argv);
#endif
#endif
    // The last string states that this build has no game window and that the save-file tools still
    // work.
    const ToolProgram program{"quorvane", "Quorvane", kHelp, kUsage,
                              "quorvane: this build has no game window; the save-file tools work (see --help)."};
    // The lambdas below capture usage by reference. That holds because runToolCommandLine runs and
    // returns while main's locals are still alive.
    const QString usage = QString::fromLatin1(kUsage);
    // Each option maps to a handler that takes a QStringList of arguments. Both JSON commands are
    // instantiated for CareerState, so here they convert save files only.
    return runToolCommandLine(argc, argv, program,
                              {
                                  {"--simulate", runSimulateCommand},
                                  {"--save-to-json", [&](const QStringList& a) { return recordToJsonCommand<CareerState>(a, usage); }},
                                  {"--save-from-json", [&](const QStringList& a) { return recordFromJsonCommand<CareerState>(a, usage); }},
                              });
}
