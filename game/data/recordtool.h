#pragma once
// The command-line conversions both programs offer: a record file to its JSON form and back.
// Exit codes: 0 done, 2 bad usage or a file that cannot be read, converted or written.
#include "recordjson.h"
#include "recordlayout.h"

#include <QStringList>

#include <functional>
#include <initializer_list>

namespace qv {

enum ExitCode { ExitOk = 0, ExitProblems = 1, ExitFailure = 2 };

// "INPUT [-o OUTPUT]": the input path and the output path ("" or "-" for standard output).
struct ToolArguments {
    QString input;
    QString output;
    QStringList flags; // options the command itself understands, e.g. "--no-media"
};
// Parses the arguments after the command; on failure prints `usage` and returns false.
bool parseToolArguments(const QStringList& args, const QStringList& knownFlags, bool outputRequired, ToolArguments& out,
                        const QString& usage);

void printError(const QString& message);
// False (the reason printed) when standard output is full or closed.
bool printOut(const QByteArray& bytes);
// Writes to `path` atomically, or to standard output for "" and "-"; the error names the system's reason.
bool writeOutput(const QString& path, const QByteArray& bytes, QString* error);

// One command of a program's command line: "--name ARGS...".
struct ToolCommand {
    const char* name;
    std::function<int(const QStringList& args)> run;
};

struct ToolProgram {
    const char* program;     // "quorvane"
    const char* application; // "Quorvane", for settings and messages
    const char* help;        // printed before the usage by --help
    const char* usage;
    const char* noWindow;    // said when the program is started without a command but has no window
};

// The command line of a program run as a tool: --help, --version, the commands, and a usage error (exit 2)
// for anything else. Creates the QCoreApplication itself.
int runToolCommandLine(int argc, char** argv, const ToolProgram& program, std::initializer_list<ToolCommand> commands);

template <class R>
int recordToJsonCommand(const QStringList& args, const QString& usage)
{
    ToolArguments a;
    if (!parseToolArguments(args, {}, false, a, usage))
        return ExitFailure;
    R record{};
    QString error;
    if (!readRecordFile(a.input, record, &error)) {
        printError(error);
        return ExitFailure;
    }
    if (!writeOutput(a.output, recordToJson(record), &error)) {
        printError(error);
        return ExitFailure;
    }
    return ExitOk;
}

template <class R>
int recordFromJsonCommand(const QStringList& args, const QString& usage)
{
    ToolArguments a;
    if (!parseToolArguments(args, {}, true, a, usage))
        return ExitFailure;
    QByteArray json;
    QString error;
    if (!readFileBytes(a.input, json, &error)) {
        printError(error);
        return ExitFailure;
    }
    R record{};
    if (!recordFromJson(json, record, &error)) {
        printError(a.input + QStringLiteral(": ") + error);
        return ExitFailure;
    }
    if (!writeRecordFile(a.output, record, &error)) {
        printError(error);
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace qv
