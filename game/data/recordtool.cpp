/*
 * Shared command-line handling for the record tools. runToolCommandLine creates the
 * QCoreApplication, answers --help and --version, and hands the remaining arguments to the first
 * command whose name matches the first argument. Each command parses its own arguments with
 * parseToolArguments, which fills a ToolArguments and prints the usage on any problem. Results
 * leave through printOut, or through writeOutput, which picks standard output for an empty or "-"
 * path and an atomic file write otherwise. Every failure is reported on standard error through
 * printError.
 */
#include "recordtool.h"

#include "filewrite.h"

#include <QCoreApplication>

#include <cstdio>

namespace qv {

void printError(const QString& message)
{
    // The newline is appended to the bytes, so one fwrite sends the whole message, and the flush
    // makes it appear before the function returns.
    const QByteArray line = message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

bool printOut(const QByteArray& bytes)
{
    QString error;
    if (writeStandardOutput(bytes, &error))
        return true;
    printError(error);
    return false;
}

bool parseToolArguments(const QStringList& args, const QStringList& knownFlags, bool outputRequired, ToolArguments& out,
                        const QString& usage)
{
    QString problem;
    // The loop stops at the first problem, so only one is reported. Example: "a.rec b.rec" sets
    // input to a.rec, then fails on b.rec as an unexpected argument.
    for (int i = 0; i < args.size() && problem.isEmpty(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            // A trailing -o with no name after it is a problem. A second -o is rejected even when
            // the first one named "-", because that already filled out.output.
            if (i + 1 >= args.size())
                problem = QStringLiteral("%1 needs a file name").arg(a);
            else if (!out.output.isEmpty())
                problem = QStringLiteral("only one output file");
            else
                out.output = args.at(++i);
        } else if (knownFlags.contains(a)) {
            out.flags << a;
        } else if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
            // Reached for any word that starts with a dash except a lone "-", which falls through
            // to the input branches below.
            problem = QStringLiteral("unknown option %1").arg(a);
        } else if (out.input.isEmpty()) {
            out.input = a;
        } else {
            problem = QStringLiteral("unexpected argument %1").arg(a);
        }
    }
    if (problem.isEmpty() && out.input.isEmpty())
        problem = QStringLiteral("no input file");
    // When a command needs a file, "-" counts as no output, so standard output is never chosen for
    // it.
    if (problem.isEmpty() && outputRequired && (out.output.isEmpty() || out.output == QLatin1String("-")))
        problem = QStringLiteral("an output file is needed: -o FILE");
    if (problem.isEmpty())
        return true;
    printError(problem + QLatin1Char('\n') + usage);
    return false;
}

bool writeOutput(const QString& path, const QByteArray& bytes, QString* error)
{
    if (path.isEmpty() || path == QLatin1String("-"))
        return writeStandardOutput(bytes, error);
    return writeFileAtomically(path, bytes, error);
}

int runToolCommandLine(int argc, char** argv, const ToolProgram& program, std::initializer_list<ToolCommand> commands)
{
    guardStandardOutput();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(program.application));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QStringList args = app.arguments().mid(1);
    const QString usage = QString::fromLatin1(program.usage);
    // takeFirst leaves args holding only what follows the command, which is exactly what each
    // command's run receives.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();

    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        return printOut(QByteArray(program.help) + '\n' + program.usage) ? ExitOk : ExitFailure;
    }
    if (command == QLatin1String("--version")) {
        return printOut(QByteArray(program.program) + " " QUORVANE_VERSION "\n") ? ExitOk : ExitFailure;
    }
    // Commands are matched before the dash checks below, so a command may be spelled like an
    // option, as in "--name ARGS".
    for (const ToolCommand& c : commands)
        if (command == QLatin1String(c.name))
            return c.run(args);
    if (command.startsWith(QLatin1Char('-'))) {
        printError(QStringLiteral("unknown option %1\n").arg(command) + usage);
        return ExitFailure;
    }
    if (!command.isEmpty()) {
        printError(QStringLiteral("unexpected argument %1\n").arg(command) + usage);
        return ExitFailure;
    }
    // No command at all: the message is printed and ExitProblems (1) is returned, unlike the usage
    // errors, which return 2.
    printError(QLatin1String(program.noWindow));
    return ExitProblems;
}

} // namespace qv
