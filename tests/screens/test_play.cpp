// quorvane --play: the options as the command line gives them, and a case from outside the program folder
// started straight at the planet welcome with a ready-made lawyer on the chosen side, its pictures found
// beside it.
#include "careerscreens.h"
#include "casegen.h"
#include "gameapp.h"
#include "media.h"
#include "programfolder.h"
#include "screens.h"
#include "shell.h"
#include "shellfixture.h"

#include <QLabel>
#include <QtTest>

using namespace qv;

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void playReachesThePlanetWelcome_data();
    void playReachesThePlanetWelcome();
    void demoThatCannotStartEndsWithTwo();
};

void PlayTest::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::newRow("all") << QStringList{"--play", "a.qvx", "--side", "prosecution", "--skill", "6", "--race", "3", "--female"} << "";
    QTest::newRow("case only") << QStringList{"--play", "a.qvx"} << "";
    QTest::newRow("no case") << QStringList{"--play"} << "--play needs a value";
    QTest::newRow("skill 7") << QStringList{"--play", "a.qvx", "--skill", "7"} << "--skill takes a whole number from 1 to 6";
    QTest::newRow("race 0") << QStringList{"--play", "a.qvx", "--race", "0"} << "--race takes a whole number from 1 to 3";
    QTest::newRow("with demo") << QStringList{"--play", "a.qvx", "--demo", "b.qvx"} << "--play and --demo cannot be used together";
}

void PlayTest::options()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    ShellOptions o;
    QString folder, why;
    QCOMPARE(parseGameOptions(args, o, folder, why), error.isEmpty());
    QCOMPARE(why, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(o.playCase, QStringLiteral("a.qvx"));
    QVERIFY(o.skipIntro);
    if (args.contains(QStringLiteral("--female"))) {
        QCOMPARE(o.demoSide, QStringLiteral("prosecution"));
        QCOMPARE(o.playSkill, 6);
        QCOMPARE(o.playRace, 3);
        QVERIFY(o.playFemale);
    } else {
        QCOMPARE(o.playSkill, 1);
        QCOMPARE(o.playRace, 1);
        QVERIFY(!o.playFemale);
    }
    // The game's own command line is recognised by --play.
    QByteArray a0("quorvane"), a1("--play");
    char* argv[] = {a0.data(), a1.data()};
    QVERIFY(isGameCommandLine(2, argv));
}

void PlayTest::playReachesThePlanetWelcome_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("playerSide");
    QTest::newRow("defense") << "" << 0;
    QTest::newRow("prosecution") << "prosecution" << -1;
}

void PlayTest::playReachesThePlanetWelcome()
{
    QFETCH(QString, side);
    QFETCH(int, playerSide);
    test::ProgramFolderFixture folder;
    // The case lies in a folder of its own with its planet picture, as an author keeps it.
    QTemporaryDir caseDir;
    Rnd r(5);
    CaseFile c = makeCase(r, CaseShape{});
    c.caseName = QStringLiteral("Authored Elsewhere");
    c.planetName = QStringLiteral("Vexa");
    c.planetPicture = QStringLiteral("authoredplanet");
    QImage planet(40, 40, QImage::Format_RGB32);
    planet.fill(QColor(10, 200, 30));
    QVERIFY(planet.save(caseDir.filePath(QStringLiteral("AuthoredPlanet.jpg"))));
    const QString casePath = caseDir.filePath(QStringLiteral("mine.qvx"));
    QVERIFY(saveCaseFile(casePath, c));

    ShellOptions o;
    o.windowed = true;
    o.noAudio = true;
    QString programFolderArg, error;
    QStringList args{"--play", casePath, "--skill", "3", "--race", "2", "--female"};
    if (!side.isEmpty())
        args << "--side" << side;
    QVERIFY2(parseGameOptions(args, o, programFolderArg, error), qPrintable(error));
    Shell shell(o);
    installScreens(shell);
    shell.start();

    QWidget* welcome = nullptr;
    QTRY_VERIFY((welcome = shell.stage().surface()->findChild<QWidget*>(QStringLiteral("frmPlanetWelcome"))) && welcome->isVisible());
    const Game& g = shell.game();
    QCOMPARE(int(g.career.playerSide), playerSide);
    QCOMPARE(g.career.caseInProgress, qint16(-1));
    QCOMPARE(g.loadedCase.caseName, QStringLiteral("Authored Elsewhere"));
    QCOMPARE(g.career.caseFileName, QStringLiteral("mine.qvx"));
    QCOMPARE(g.career.playerName, QStringLiteral("Case Tester"));
    QCOMPARE(int(g.career.playerSkill), 3);
    QCOMPARE(int(g.career.playerRace), 2);
    QCOMPARE(int(g.career.playerFemale), -1);
    QCOMPARE(g.career.reputation, 50.0);
    // Neither the menu nor the character screen stands in the way.
    for (QWidget* w : shell.stage().surface()->findChildren<QWidget*>())
        if (w->objectName() == QLatin1String("frmMenu") || w->objectName() == QLatin1String("frmCharacter")
            || w->objectName() == QLatin1String("frmVarnok"))
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    auto* planetLabel = welcome->findChild<QLabel*>(QStringLiteral("lblPlanet"));
    QVERIFY(planetLabel);
    QCOMPARE(planetLabel->text(), QStringLiteral("Vexa"));
    // The planet picture comes from beside the case, not a placeholder.
    auto* pic = welcome->findChild<QLabel*>(QStringLiteral("imgPlanet"));
    QVERIFY(pic);
    QCOMPARE(pic->pixmap().toImage().pixelColor(20, 20).green() > 150, true);
    setCaseFolder(QString());
}

// Without the blank career the start stops at a message; the demo says it and ends instead of waiting for a
// click nobody gives. (The one demo of this program: its end leaves the event loops.)
void PlayTest::demoThatCannotStartEndsWithTwo()
{
    test::ProgramFolderFixture folder;
    Rnd r(3);
    const QString casePath = folder.path(QStringLiteral("demo.qvx"));
    QVERIFY(saveCaseFile(casePath, makeCase(r, CaseShape{})));
    QVERIFY(QFile::remove(folder.path(QStringLiteral("empty.dat"))));
    ShellOptions o;
    o.windowed = true;
    o.noAudio = true;
    o.skipIntro = true;
    o.demoCase = casePath;
    o.demoFast = true;
    Shell shell(o);
    QSignalSpy ended(&shell, &Shell::programEnded);
    installScreens(shell);
    shell.start();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
    QCOMPARE(ended.at(0).at(0).toInt(), 2);
}

QTEST_MAIN(PlayTest)
#include "test_play.moc"
