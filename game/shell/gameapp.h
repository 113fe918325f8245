#pragma once
// Starting the game from the command line.
#include "shell.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qv {

// True when the arguments ask for the game itself: none, or only the game's own options.
bool isGameCommandLine(int argc, char** argv);
// Parses the game's options; on a bad argument returns false with the message in `error`.
bool parseGameOptions(const QStringList& args, ShellOptions& options, QString& folder, QString& error);
// Runs the game under a QApplication until its end; the process exit code. `install` connects the
// screens that build on the shell (the career, the investigation) before the first screen shows.
int runGame(int argc, char** argv, const std::function<void(Shell&)>& install = {});

} // namespace qv
