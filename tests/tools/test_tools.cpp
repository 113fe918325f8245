// The command-line tools as a user runs them: conversions byte for byte, checks, exit codes, bad files.
#include "balance.h"
#include "careerstate.h"
#include "randomrecord.h"
#include "testcase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

using namespace qv;

namespace {

// What one tool run left behind: its exit code, and its standard output and error kept apart so a
// test can check that data goes to one stream and messages to the other.
struct ToolRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program straight from its argument list, with no shell, so paths need no quoting.
// Waits up to 60 seconds. A timeout or crash is only a non-fatal expectation, so the caller still
// gets whatever exit code and output there are. Both streams are read once the process has ended.
ToolRun run(const char* program, const QStringList& args)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(program), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed: " << program << " " << args.join(' ').toStdString();
    return ToolRun{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one. Comparisons against known non-empty bytes still catch it.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open is a fatal gtest assertion, which returns only from this helper; the calling test
// carries on.
void writeBytes(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// Each test gets a fresh QTemporaryDir, removed with its contents when the fixture is destroyed,
// and path() builds names inside it.
class Tools : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

TEST_F(Tools, CaseAndSaveGoToJsonAndBackByteForByte)
{
    // Four seeds give four different random case and save records, so the round trip is checked on
    // varied content rather than on one fixed sample.
    for (quint64 seed = 1; seed <= 4; ++seed) {
        test::RandomRecord gen(seed);
        ASSERT_TRUE(saveCaseFile(path("a.qvx"), gen.make<CaseFile>()));
        ASSERT_TRUE(saveCareer(path("a.sav"), gen.make<CareerState>()));

        // The comparison below requires the binary writer to reproduce every byte of the original
        // from JSON, not merely equivalent data.
        EXPECT_EQ(run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx"), "-o", path("a.json")}).code, 0);
        const ToolRun back = run(CASEWRIGHT_BIN, {"--from-json", path("a.json"), "-o", path("b.qvx")});
        EXPECT_EQ(back.code, 0) << back.err.toStdString();
        EXPECT_EQ(bytesOf(path("b.qvx")), bytesOf(path("a.qvx")));
        // Without -o the JSON goes to standard output, the same text.
        EXPECT_EQ(run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx")}).out, bytesOf(path("a.json")));

        // The same round trip for career saves, through the game binary's own options.
        EXPECT_EQ(run(QUORVANE_BIN, {"--save-to-json", path("a.sav"), "-o", path("s.json")}).code, 0);
        EXPECT_EQ(run(QUORVANE_BIN, {"--save-from-json", path("s.json"), "-o", path("b.sav")}).code, 0);
        EXPECT_EQ(bytesOf(path("b.sav")), bytesOf(path("a.sav")));
    }
}

TEST_F(Tools, DamagedInputGivesExit2AndAMessage)
{
    ASSERT_TRUE(saveCaseFile(path("good.qvx"), test::smallCase()));
    const QByteArray good = bytesOf(path("good.qvx"));
    // Half of a valid file, so the reader fails partway and reports a byte offset.
    writeBytes(path("short.qvx"), good.left(good.size() / 2));
    writeBytes(path("bad.json"), "{\"planetName\": 3}");
    // A copy of the good file used as the -o target of conversions that fail; the last check
    // proves it was left untouched.
    writeBytes(path("old.qvx"), good);

    // Each row holds a program, its arguments and a fragment expected on standard error; fragments
    // that start with a file name check that the message names the offending file.
    struct Case {
        const char* program;
        QStringList args;
        const char* message;
    } cases[] = {
        {CASEWRIGHT_BIN, {"--to-json", path("short.qvx")}, "short.qvx: byte "},
        {CASEWRIGHT_BIN, {"--check", path("short.qvx")}, "short.qvx: byte "},
        {CASEWRIGHT_BIN, {"--to-json", path("none.qvx")}, "none.qvx: cannot open"},
        {CASEWRIGHT_BIN, {"--from-json", path("bad.json"), "-o", path("old.qvx")}, "bad.json: planetName: expected a string"},
        {CASEWRIGHT_BIN, {"--from-json", path("short.qvx"), "-o", path("old.qvx")}, "not valid JSON"},
        {CASEWRIGHT_BIN, {"--from-json", path("bad.json")}, "an output file is needed"},
        {CASEWRIGHT_BIN, {"--frobnicate"}, "unknown option --frobnicate"},
        {CASEWRIGHT_BIN, {"--check"}, "no input file"},
        {QUORVANE_BIN, {"--save-to-json", path("short.qvx")}, "short.qvx: byte "},
        {QUORVANE_BIN, {"--save-to-json", path("a"), path("b")}, "unexpected argument"},
        {QUORVANE_BIN, {"--nope"}, "usage: quorvane"},
    };
    // Every bad invocation here must exit 2, whether the cause is a damaged file, a missing file
    // or bad usage; exit 1 belongs to findings of --check, as the next test shows.
    for (const Case& c : cases) {
        const ToolRun r = run(c.program, c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString() << "\nexpected: " << c.message;
    }
    // Two rows write to old.qvx and both fail, so equal bytes show the target was neither
    // truncated nor replaced.
    EXPECT_EQ(bytesOf(path("old.qvx")), good) << "a failed conversion leaves the target alone";
}

TEST_F(Tools, CheckListsProblemsOnePerLine)
{
    CaseFile c = test::smallCase();
    ASSERT_TRUE(saveCaseFile(path("clean.qvx"), c));
    // --no-media skips looking for pictures, so a clean case prints nothing and exits 0.
    ToolRun r = run(CASEWRIGHT_BIN, {"--check", path("clean.qvx"), "--no-media"});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // Away from its pictures the case is still clean: missing pictures are warnings.
    r = run(CASEWRIGHT_BIN, {"--check", path("clean.qvx")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(": planetPicture: warning: picture \"planet.jpg\" is not in")) << r.out.toStdString();

    // Two faults are planted: a song number outside 1 to 6 and a bad place index on person 1.
    // Exactly two lines must come out in this order, each prefixed by the file path and the field
    // path.
    c.songNumber = 9;
    c.persons(1).placeIndex = 7;
    ASSERT_TRUE(saveCaseFile(path("faulty.qvx"), c));
    r = run(CASEWRIGHT_BIN, {"--check", path("faulty.qvx"), "--no-media"});
    EXPECT_EQ(r.code, 1);
    // trimmed() drops the final newline, so split gives one entry per problem and no empty last
    // entry.
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    EXPECT_EQ(lines[0], (path("faulty.qvx") + QStringLiteral(": songNumber: 9 is not a playlist from 1 to 6")).toUtf8());
    EXPECT_TRUE(lines[1].startsWith((path("faulty.qvx") + QStringLiteral(": persons(1).placeIndex: place 7")).toUtf8()));

    // A start date whose day has two digits is one the game cannot count from.
    c = test::smallCase();
    c.startDate = QStringLiteral("14.6.2412");
    ASSERT_TRUE(saveCaseFile(path("date.qvx"), c));
    r = run(CASEWRIGHT_BIN, {"--check", path("date.qvx"), "--no-media"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.startsWith((path("date.qvx") + QStringLiteral(": startDate: \"14.6.2412\" is not a date")).toUtf8()))
        << r.out.toStdString();
}

TEST_F(Tools, HelpAndVersion)
{
    // Both tools must answer --help and --version with exit 0 on standard output; the version test
    // accepts either name because the loop runs both programs.
    for (const char* program : {QUORVANE_BIN, CASEWRIGHT_BIN}) {
        const ToolRun help = run(program, {"--help"});
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(help.out.contains("usage:"));
        const ToolRun version = run(program, {"--version"});
        EXPECT_EQ(version.code, 0);
        EXPECT_TRUE(version.out.startsWith("quorvane ") || version.out.startsWith("casewright "));
    }
}

// Output that cannot be written is a failure with the system's reason, never exit 0 with a short file.
TEST_F(Tools, FullOrClosedStandardOutputFails)
{
    ASSERT_TRUE(saveCaseFile(path("a.qvx"), test::smallCase()));
    // A default career is enough here; the tool only has to produce some output.
    ASSERT_TRUE(saveCareer(path("a.sav"), CareerState{}));
    struct Case {
        const char* program;
        QStringList args;
    } cases[] = {
        {CASEWRIGHT_BIN, {"--to-json", path("a.qvx")}},
        {CASEWRIGHT_BIN, {"--check", path("a.qvx")}}, // its warnings about missing pictures
        {CASEWRIGHT_BIN, {"--balance", path("a.qvx"), "--games", "1"}},
        {QUORVANE_BIN, {"--save-to-json", path("a.sav")}},
        {QUORVANE_BIN, {"--simulate", path("a.qvx"), "--until", "trial"}},
        {QUORVANE_BIN, {"--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess full;
        // /dev/full opens fine but fails every write with ENOSPC, so the tool must notice the
        // failed write and exit 2 rather than 0.
        full.setStandardOutputFile(QStringLiteral("/dev/full"));
        full.start(QString::fromLocal8Bit(c.program), c.args);
        ASSERT_TRUE(full.waitForFinished(60000));
        EXPECT_EQ(full.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(full.exitCode(), 2);
        EXPECT_TRUE(full.readAllStandardError().contains("No space left on device"));

        // Closed: the shell starts the tool without a standard output at all.
        const ToolRun closed = run("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", QString::fromLocal8Bit(c.program)} + c.args);
        EXPECT_EQ(closed.code, 2);
        EXPECT_TRUE(closed.err.contains("standard output: cannot write: Bad file descriptor")) << closed.err.toStdString();
    }
}

// On a full file system every tool that writes a file fails with the reason and keeps the old file: a small
// write used to meet the full disk only at the final flush, lose the error and leave an empty file behind.
TEST_F(Tools, FullDiskKeepsTheOldFileAndSaysWhy)
{
    // A separate directory becomes the mount point of a 64 KiB tmpfs, so filling it leaves the
    // main temporary directory, where the inputs live, untouched. Mounting needs privilege;
    // without it the test is skipped, not failed.
    QTemporaryDir small;
    const QByteArray at = QFile::encodeName(small.path());
    if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    // The destructor does a detached unmount on every way out of the test, failed assertions
    // included. Because it was declared after small, it runs before small removes its directory.
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{at};
    auto on = [&](const char* name) { return small.filePath(QLatin1String(name)); };

    // Inputs and JSON sources are made on the normal temporary directory, so only the outputs land
    // on the full file system.
    ASSERT_TRUE(saveCaseFile(path("a.qvx"), test::smallCase()));
    ASSERT_EQ(run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx"), "-o", path("a.json")}).code, 0);
    ASSERT_TRUE(saveCareer(path("a.sav"), CareerState{}));
    ASSERT_EQ(run(QUORVANE_BIN, {"--save-to-json", path("a.sav"), "-o", path("s.json")}).code, 0);
    // The old targets are written while there is still room; their bytes are the baseline every
    // case must leave unchanged.
    ASSERT_TRUE(saveCareer(on("old.sav"), CareerState{}));
    ASSERT_TRUE(saveCaseFile(on("old.qvx"), test::smallCase()));
    const QByteArray oldSave = bytesOf(on("old.sav")), oldCase = bytesOf(on("old.qvx"));
    {
        // Writes 4 KiB blocks, flushing each, until a write or flush falls short, which leaves the
        // file system full. The scope closes the filler before any tool runs.
        QFile filler(on("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    struct Case {
        const char* program;
        QStringList args;
    } cases[] = {
        {QUORVANE_BIN, {"--save-from-json", path("s.json"), "-o", on("old.sav")}},
        {QUORVANE_BIN, {"--simulate", path("a.qvx"), "--until", "trial", "--save-at-end", on("old.sav")}},
        {CASEWRIGHT_BIN, {"--from-json", path("a.json"), "-o", on("old.qvx")}},
        {CASEWRIGHT_BIN, {"--to-json", path("a.qvx"), "-o", on("new.json")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = run(c.program, c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.toStdString();
        EXPECT_EQ(bytesOf(on("old.sav")), oldSave);
        EXPECT_EQ(bytesOf(on("old.qvx")), oldCase);
        // Hidden is included so a dot-named temporary file would also show up, and the list is
        // sorted so directory order does not matter. Exactly these three names also means new.json
        // was never created.
        QStringList left = QDir(small.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        EXPECT_EQ(left, (QStringList{"filler", "old.qvx", "old.sav"})) << "no temporary file left";
    }
}

// -o naming a FIFO (or a device, or a socket) is refused; the node is not replaced by a regular file.
TEST_F(Tools, OutputOntoASpecialFileIsRefused)
{
    ASSERT_TRUE(saveCaseFile(path("a.qvx"), test::smallCase()));
    ASSERT_EQ(run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx"), "-o", path("a.json")}).code, 0);
    // QProcess::execute returns the exit code of mkfifo, so 0 means the FIFO now exists.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {path("fifo")}), 0);
    // With no reader on the FIFO, opening it for writing would block, so the tools must refuse by
    // file type. Both conversion directions are tried.
    const ToolRun toJson = run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx"), "-o", path("fifo")});
    const ToolRun fromJson = run(CASEWRIGHT_BIN, {"--from-json", path("a.json"), "-o", path("fifo")});
    for (const ToolRun& r : {toJson, fromJson}) {
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains("it is a FIFO, not a regular file")) << r.err.toStdString();
    }
    // The node is still a FIFO, not a regular file put in its place.
    EXPECT_FALSE(QFileInfo(path("fifo")).isFile());
    // And as input: refused at once instead of waiting for a writer.
    const ToolRun in = run(CASEWRIGHT_BIN, {"--to-json", path("fifo")});
    EXPECT_EQ(in.code, 2);
    EXPECT_TRUE(in.err.contains("only regular files are read")) << in.err.toStdString();
    // /dev/zero is an endless character device, so reading it must be refused by file type before
    // any read.
    const ToolRun zero = run(QUORVANE_BIN, {"--save-from-json", "/dev/zero", "-o", path("z.sav")});
    EXPECT_EQ(zero.code, 2);
    EXPECT_TRUE(zero.err.contains("it is a device")) << zero.err.toStdString();
}

// Each game's line comes out as soon as the game is played: a long run stopped early has printed its games.
TEST_F(Tools, SimulatePrintsEachGameAsItEnds)
{
    ASSERT_TRUE(saveCaseFile(path("a.qvx"), test::smallCase()));
    QProcess p;
    // A million games cannot finish in the time allowed; the test waits only for the first line.
    p.start(QString::fromLocal8Bit(QUORVANE_BIN), {"--simulate", path("a.qvx"), "--until", "trial", "--games", "1000000"});
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Stops at the first newline, after 30 seconds, or when the process exits. waitForReadyRead
    // gives up after at most one second, so the time and process state are checked again each
    // round.
    while (!out.contains('\n') && t.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(1000);
        out += p.readAllStandardOutput();
    }
    // The run is killed before it ends, so output that starts like a JSON object shows the first
    // game's line was written out during the run.
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(out.startsWith("{\"")) << out.toStdString();
}

// The balance report on the command line: the JSON document is the engine's report for the same seeds, the
// table is printed, the help names the command, and the case file is only read.
TEST_F(Tools, BalancePrintsTheEnginesReportAndLeavesTheCase)
{
    const CaseFile c = test::smallCase();
    ASSERT_TRUE(saveCaseFile(path("a.qvx"), c));
    const QByteArray before = bytesOf(path("a.qvx"));
    const ToolRun json = run(CASEWRIGHT_BIN, {"--balance", path("a.qvx"), "--games", "2", "--seed", "9", "--json"});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    BalanceOptions o;
    o.games = 2;
    o.seed = 9;
    // Compared as parsed objects, so key order and whitespace may differ. The in-process report
    // uses the same game count and seed as the command line.
    EXPECT_EQ(QJsonDocument::fromJson(json.out).object(), balanceJson(runBalance(c, QStringLiteral("a.qvx"), o)));
    const ToolRun table = run(CASEWRIGHT_BIN, {"--balance", path("a.qvx"), "--games", "2", "--seed", "9"});
    EXPECT_EQ(table.code, 0);
    // Unlike the JSON, the table must match the engine's text exactly.
    EXPECT_EQ(QString::fromUtf8(table.out), balanceTable(runBalance(c, QStringLiteral("a.qvx"), o)));
    EXPECT_EQ(bytesOf(path("a.qvx")), before);
    EXPECT_TRUE(run(CASEWRIGHT_BIN, {"--help"}).out.contains("--balance CASE.qvx [--games N] [--seed N] [--json]"));
    // A missing case file must exit 2 and write only to standard error, leaving standard output
    // empty.
    const ToolRun missing = run(CASEWRIGHT_BIN, {"--balance", path("none.qvx")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_FALSE(missing.err.isEmpty());
}

// The game's window options mean nothing to a simulation; they are accepted rather than taken for options
// that lack a value.
TEST_F(Tools, SimulateAcceptsTheGameWindowOptions)
{
    ASSERT_TRUE(saveCaseFile(path("a.qvx"), test::smallCase()));
    // With seed 4 fixed, this plain run is the reference output for the window flags.
    const ToolRun plain = run(QUORVANE_BIN, {"--simulate", path("a.qvx"), "--until", "trial", "--seed", "4"});
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    // Each flag comes last, so a parser that took it for an option wanting a value would find
    // none. The run must still exit 0 and print exactly what the plain run printed.
    for (const char* flag : {"--no-audio", "--windowed", "--skip-intro"}) {
        const ToolRun r = run(QUORVANE_BIN, {"--simulate", path("a.qvx"), "--until", "trial", "--seed", "4", flag});
        EXPECT_EQ(r.code, 0) << flag << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, plain.out) << flag;
    }
}

} // namespace
