#pragma once
// The command-line conversions both programs offer: a record file to its JSON form and back.
// Exit codes: 0 done, 2 bad usage or a file that cannot be read, converted or written.
#include "recordjson.h"
#include "recordlayout.h"

#include <QStringList>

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
void printOut(const QByteArray& bytes);
// Writes to `path` atomically, or to standard output for "" and "-".
bool writeOutput(const QString& path, const QByteArray& bytes, QString* error);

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
