#pragma once
#include <QByteArray>
#include <QStringList>

#include <functional>

namespace qv {

// quorvane --simulate CASE.qvx --until trial [--seed N] [--games N] [--side defense|prosecution]
//          [--skill 1..6] [--race 1..3] [--female] [--opponent 1..6|random]
//          [--save-at-end FILE.sav]
// Plays the investigation headless with the bot and prints one JSON object per game, each as it ends, and a
// summary line. The game's window options (--no-audio, --windowed, --skip-intro) are accepted and change nothing.
// `args` are the arguments after the program name, "--simulate" included.
int runSimulateCommand(const QStringList& args);
// The same, writing standard output and error into the two buffers; returns the exit code.
int runSimulate(const QStringList& args, QByteArray& out, QString& err);
// The same, handing each line of standard output to `print` as soon as it is made; a `print` that returns
// false (the output is full or closed) stops the run with exit code 2.
int runSimulate(const QStringList& args, const std::function<bool(const QByteArray&)>& print, QString& err);

} // namespace qv
