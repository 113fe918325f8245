// The command-line tools as a user runs them: conversions byte for byte, checks, exit codes, bad files.
#include "careerstate.h"
#include "randomrecord.h"
#include "testcase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

namespace {

struct ToolRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun run(const char* program, const QStringList& args)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(program), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed: " << program << " " << args.join(' ').toStdString();
    return ToolRun{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

class Tools : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

TEST_F(Tools, CaseAndSaveGoToJsonAndBackByteForByte)
{
    for (quint64 seed = 1; seed <= 4; ++seed) {
        test::RandomRecord gen(seed);
        ASSERT_TRUE(saveCaseFile(path("a.qvx"), gen.make<CaseFile>()));
        ASSERT_TRUE(saveCareer(path("a.sav"), gen.make<CareerState>()));

        EXPECT_EQ(run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx"), "-o", path("a.json")}).code, 0);
        const ToolRun back = run(CASEWRIGHT_BIN, {"--from-json", path("a.json"), "-o", path("b.qvx")});
        EXPECT_EQ(back.code, 0) << back.err.toStdString();
        EXPECT_EQ(bytesOf(path("b.qvx")), bytesOf(path("a.qvx")));
        // Without -o the JSON goes to standard output, the same text.
        EXPECT_EQ(run(CASEWRIGHT_BIN, {"--to-json", path("a.qvx")}).out, bytesOf(path("a.json")));

        EXPECT_EQ(run(QUORVANE_BIN, {"--save-to-json", path("a.sav"), "-o", path("s.json")}).code, 0);
        EXPECT_EQ(run(QUORVANE_BIN, {"--save-from-json", path("s.json"), "-o", path("b.sav")}).code, 0);
        EXPECT_EQ(bytesOf(path("b.sav")), bytesOf(path("a.sav")));
    }
}

TEST_F(Tools, DamagedInputGivesExit2AndAMessage)
{
    ASSERT_TRUE(saveCaseFile(path("good.qvx"), test::smallCase()));
    const QByteArray good = bytesOf(path("good.qvx"));
    writeBytes(path("short.qvx"), good.left(good.size() / 2));
    writeBytes(path("bad.json"), "{\"planetName\": 3}");
    writeBytes(path("old.qvx"), good);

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
    for (const Case& c : cases) {
        const ToolRun r = run(c.program, c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString() << "\nexpected: " << c.message;
    }
    EXPECT_EQ(bytesOf(path("old.qvx")), good) << "a failed conversion leaves the target alone";
}

TEST_F(Tools, CheckListsProblemsOnePerLine)
{
    CaseFile c = test::smallCase();
    ASSERT_TRUE(saveCaseFile(path("clean.qvx"), c));
    ToolRun r = run(CASEWRIGHT_BIN, {"--check", path("clean.qvx"), "--no-media"});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // Away from its pictures the case is still clean: missing pictures are warnings.
    r = run(CASEWRIGHT_BIN, {"--check", path("clean.qvx")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(": planetPicture: warning: picture \"planet.jpg\" is not in")) << r.out.toStdString();

    c.songNumber = 9;
    c.persons(1).placeIndex = 7;
    ASSERT_TRUE(saveCaseFile(path("faulty.qvx"), c));
    r = run(CASEWRIGHT_BIN, {"--check", path("faulty.qvx"), "--no-media"});
    EXPECT_EQ(r.code, 1);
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
    for (const char* program : {QUORVANE_BIN, CASEWRIGHT_BIN}) {
        const ToolRun help = run(program, {"--help"});
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(help.out.contains("usage:"));
        const ToolRun version = run(program, {"--version"});
        EXPECT_EQ(version.code, 0);
        EXPECT_TRUE(version.out.startsWith("quorvane ") || version.out.startsWith("casewright "));
    }
}

} // namespace
