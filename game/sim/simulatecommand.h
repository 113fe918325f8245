#pragma once
#include <QByteArray>
#include <QStringList>

namespace qv {

// quorvane --simulate CASE.qvx --until trial [--seed N] [--games N] [--side defense|prosecution]
//          [--skill 1..6] [--race 1..3] [--female] [--opponent 1..6|random]
//          [--save-at-end FILE.sav]
// Plays the investigation headless with the bot and prints one JSON object per game and a summary line.
// `args` are the arguments after the program name, "--simulate" included.
int runSimulateCommand(const QStringList& args);
// The same, writing standard output and error into the two buffers; returns the exit code.
int runSimulate(const QStringList& args, QByteArray& out, QString& err);

} // namespace qv
