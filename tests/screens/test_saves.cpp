// Autosaves, the menu's CONTINUE and the transcript kept beside each save, through the game's screens.
#include "careerscreens.h"
#include "casegen.h"
#include "court.h"
#include "dayengine.h"
#include "frmgame.h"
#include "frmsaveload.h"
#include "frmvisor.h"
#include "menu.h"
#include "news.h"
#include "persons.h"
#include "savelist.h"
#include "settings.h"
#include "screens.h"
#include "screensfixture.h"
#include "shell.h"
#include "transcriptview.h"

#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace qv;

class SavesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mornings_data();
    void mornings();
    void autosaveFailureIsANotice();
    void loadingAMorningKeepsTheAutosaves();
    void continueLoadsTheNewest();
    void aSaveThatCannotBeDeletedSaysSo();
    void transcriptSurvivesSaveQuitAndLoad();
    void sideFileProblemsNeverBlockTheLoad_data();
    void sideFileProblemsNeverBlockTheLoad();
    void everyOptionKeepsTheSaveBytes();

private:
    template <class T>
    T* page()
    {
        for (T* p : m_shell->stage().surface()->findChildren<T*>())
            if (p->isVisible())
                return p;
        return nullptr;
    }
    // A new shell over the same folders: the program was quit and started again.
    void restart();
    void freshCase();
    // Runs the morning of `day`: autosave, planning and the first turn, answered as they come.
    // The player's answers to a morning: the organiser's OK and START TURN, from `driver` until it stops.
    void answerMornings(QTimer& driver);
    void playMorning(int day);
    QString savePath(const QString& name) const { return m_folder->userPath(QStringLiteral("saves/") + name); }
    QLabel* notice() const
    {
        auto* l = m_shell->stage().surface()->findChild<QLabel*>(QStringLiteral("lblNotice"));
        return l && l->isVisible() ? l : nullptr;
    }
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
};

void SavesTest::init() { test::startScreens(m_folder, m_shell, 7); }

void SavesTest::cleanup()
{
    m_shell.reset();
    m_folder.reset();
}

void SavesTest::restart()
{
    m_shell.reset();
    ShellOptions options;
    options.windowed = true;
    options.noAudio = true;
    options.skipIntro = true;
    options.seed = 7;
    m_shell = std::make_unique<Shell>(options);
    installScreens(*m_shell);
    m_shell->start();
}

void SavesTest::freshCase()
{
    Rnd r(11);
    CaseShape shape;
    shape.trialStartDay = 9;
    CaseFile c = makeCase(r, shape);
    c.caseName = QStringLiteral("C");
    QVERIFY(saveCaseFile(m_folder->path(QStringLiteral("c.qvx")), c));
    Game& g = m_shell->game();
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("c.qvx")));
    g.career.playerName = QStringLiteral("Lex");
    startCase(g, false);
}

void SavesTest::answerMornings(QTimer& driver)
{
    connect(&driver, &QTimer::timeout, this, [this] {
        QWidget* surface = m_shell->stage().surface();
        if (auto* visor = surface->findChild<frmVisor*>(); visor && visor->isVisible() && visor->OK->isVisible())
            visor->OK->click();
        for (QPushButton* b : surface->findChildren<QPushButton*>(QStringLiteral("btnStartTurn")))
            if (b->isVisible())
                b->click();
    });
    driver.start(5);
}

void SavesTest::playMorning(int day)
{
    Game& g = m_shell->game();
    g.st().closeGameScreen();
    g.career.currentDay = quint8(day);
    g.career.currentTime = QStringLiteral("0750");
    g.career.currentTurn = 0;
    QTimer driver;
    answerMornings(driver);
    openGameScreen(g);
    driver.stop();
    QCOMPARE(g.career.currentTurn, quint8(1));
}

void SavesTest::mornings_data()
{
    // Mornings played in one go, and the day the fourth slot write lands on.
    QTest::addColumn<int>("mornings");
    QTest::addColumn<QList<int>>("days"); // the day kept in Autosave 1..3
    QTest::newRow("three mornings fill the slots") << 3 << QList<int>{1, 2, 3};
    QTest::newRow("the fourth replaces the oldest") << 4 << QList<int>{4, 2, 3};
    QTest::newRow("and so on in turn") << 6 << QList<int>{4, 5, 6};
}

void SavesTest::mornings()
{
    QFETCH(int, mornings);
    QFETCH(QList<int>, days);
    freshCase();
    for (int day = 1; day <= mornings; ++day) {
        playMorning(day);
        // Mornings a test plays come within a few milliseconds: each is dated a second after the one before.
        for (const SaveEntry& e : listSaves())
            if (e.autosave) {
                CareerState s;
                QVERIFY(loadCareer(e.path, s));
                QVERIFY(test::setFileAge(e.path, 100 - s.currentDay));
            }
        if (QTest::currentTestFailed())
            return;
    }
    for (int slot = 1; slot <= kAutosaveSlots; ++slot) {
        const QString path = savePath(QStringLiteral("Autosave %1.sav").arg(slot));
        CareerState s;
        QVERIFY2(loadCareer(path, s), qPrintable(path));
        QCOMPARE(int(s.currentDay), days[slot - 1]);
        // Kept before the planning, so loading it plans that morning again.
        QCOMPARE(s.currentTime, QStringLiteral("0750"));
        QVERIFY(QFile::exists(transcriptPathFor(path)));
    }
    QVERIFY(!QFile::exists(savePath(QStringLiteral("Autosave 4.sav"))));
    // The save list marks them and puts the newest first.
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QCOMPARE(load->slotList->count(), kAutosaveSlots);
    QVERIFY(load->slotList->item(0)->data(Qt::UserRole + 1).toBool());
    QVERIFY(load->lblInfo->text().contains(QStringLiteral("DAYS AFTER START: %1").arg(mornings)));
}

void SavesTest::autosaveFailureIsANotice()
{
    freshCase();
    playMorning(1);
    QFile first(savePath(QStringLiteral("Autosave 1.sav")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray kept = first.readAll();
    first.close();
    m_shell->game().st().closeGameScreen();

    // A saves folder that cannot be made: the morning goes on and the game screen says why.
    QFile blocker(m_folder->dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString userFolder = m_folder->userPath(QString());
    setUserFolder(m_folder->dir.filePath(QStringLiteral("blocker/user")));
    playMorning(2);
    QVERIFY(page<frmGame>());
    QVERIFY(notice());
    QVERIFY(notice()->text().startsWith(QStringLiteral("The autosave could not be written")));
    setUserFolder(userFolder);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), kept);
    QVERIFY(!QFile::exists(savePath(QStringLiteral("Autosave 2.sav"))));
}

void SavesTest::loadingAMorningKeepsTheAutosaves()
{
    // Continuing from the morning's autosave plans that morning again without writing it a second time
    // over the oldest; the next morning is kept as usual.
    freshCase();
    playMorning(1);
    playMorning(2);
    QVERIFY(test::setFileAge(savePath(QStringLiteral("Autosave 1.sav")), 20));
    QVERIFY(test::setFileAge(savePath(QStringLiteral("Autosave 2.sav")), 10));
    Game& g = m_shell->game();
    g.st().closeGameScreen();
    g.career.currentDay = 9;
    m_shell->showMenu();
    QTimer driver;
    answerMornings(driver);
    m_shell->menu()->btnContinue->click();
    QTRY_VERIFY(page<frmGame>() && g.career.currentTurn == 1);
    driver.stop();
    QCOMPARE(int(g.career.currentDay), 2);
    QVERIFY(!QFile::exists(savePath(QStringLiteral("Autosave 3.sav"))));
    playMorning(3);
    CareerState third;
    QVERIFY(loadCareer(savePath(QStringLiteral("Autosave 3.sav")), third));
    QCOMPARE(int(third.currentDay), 3);
}

void SavesTest::continueLoadsTheNewest()
{
    frmMenu* menu = m_shell->menu();
    QVERIFY(menu);
    QVERIFY(!menu->btnContinue->isVisible());
    QCOMPARE(frmMenu::captions()[0], "New Career"); // the documented buttons stay as they were

    // A named save, a quick save, an autosave and one in the program folder, each the newest in turn.
    freshCase();
    Game& g = m_shell->game();
    const QStringList files{savePath(QStringLiteral("Named.sav")), savePath(QStringLiteral("Quick Save.sav")),
                            savePath(QStringLiteral("Autosave 2.sav")), m_folder->path(QStringLiteral("Old.sav"))};
    QDir().mkpath(savePath(QString()));
    g.career.currentTime = QStringLiteral("1015");
    for (int i = 0; i < files.size(); ++i) {
        g.career.playerName = QFileInfo(files[i]).baseName();
        g.career.currentDay = quint8(2 + i);
        QVERIFY(saveCareer(files[i], g.career));
    }
    g.career.playerName = QStringLiteral("Running");
    for (int newest = 0; newest < files.size(); ++newest) {
        for (int i = 0; i < files.size(); ++i)
            QVERIFY(test::setFileAge(files[i], i == newest ? 10 : 100 + i));
        m_shell->showMenu();
        QVERIFY(menu->btnContinue->isVisible());
        menu->btnContinue->click();
        QTRY_VERIFY(page<frmGame>());
        QCOMPARE(g.career.playerName, QFileInfo(files[newest]).baseName());
        QCOMPARE(int(g.career.currentDay), 2 + newest);
        QVERIFY(!menu->isVisible());
        g.st().closeGameScreen();
        QTRY_VERIFY(!page<frmGame>());
    }

    // Deleting every save on the load screen hides it again once the menu is back.
    m_shell->showMenu();
    openSaveLoad(*m_shell, menu, false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QFile side(transcriptPathFor(files[0]));
    QVERIFY(side.open(QIODevice::WriteOnly));
    side.close();
    while (load->slotList->count() > 0)
        load->btnDelete->click();
    // A deleted save takes its transcript with it.
    QVERIFY(!side.exists());
    load->btnBack->click();
    QVERIFY(!menu->btnContinue->isVisible());
}

void SavesTest::aSaveThatCannotBeDeletedSaysSo()
{
    freshCase();
    playMorning(1);
    m_shell->game().st().closeGameScreen();
    m_shell->showMenu();
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load && load->slotList->count() == 1);
    // Root may delete anything in a read-only folder, so the save that cannot go is one that is a folder.
    const QString stuck = savePath(QStringLiteral("Stuck.sav"));
    QVERIFY(QDir().mkpath(stuck + QStringLiteral("/inside")));
    load->slotList->item(0)->setData(Qt::UserRole, stuck);
    QString said;
    test::answerMessage(*m_shell, this, &said);
    load->btnDelete->click();
    QVERIFY2(said.contains(QStringLiteral("The save could not be deleted.")), qPrintable(said));
    QVERIFY(QFileInfo(stuck).isDir());
    QVERIFY(QFile::exists(savePath(QStringLiteral("Autosave 1.sav"))));
}

void SavesTest::transcriptSurvivesSaveQuitAndLoad()
{
    freshCase();
    Game& g = m_shell->game();
    g.career.currentDay = 3;
    g.career.currentTime = QStringLiteral("1015");
    g.currentPerson = 1;
    // Lines as they reach the player: a conversation, the court with the judge, the news.
    AppendTalkLine(g, QStringLiteral("Where were you that night?"), 1);
    AppendTalkLine(g, QStringLiteral("At home, <alone> & asleep."), 2);
    CourtSay(g, QStringLiteral("Objection sustained."), kJudge);
    g.chat.partner = 1;
    AppendChatLine(g, QStringLiteral("See you at 10."), 2, false);
    AppendChatLine(g, QStringLiteral("DISCONECTED"), 0, true); // the program's own notice, no one's words
    NewsSay(g, QStringLiteral("Good Evening!"));
    const QList<TranscriptLine> heard = g.transcript.lines;
    QCOMPARE(heard.size(), 5);
    QCOMPARE(heard[3].text, QStringLiteral("See you at 10."));
    QCOMPARE(heard[3].speaker, PersonName(g, 1));
    QCOMPARE(heard[0].speaker, QStringLiteral("Lex"));
    QCOMPARE(heard[1].speaker, PersonName(g, 1));
    QCOMPARE(heard[2].speaker, g.loadedCase.judgeName);
    QCOMPARE(heard[2].text, QStringLiteral("Objection sustained."));
    QCOMPARE(heard[4].day, 3);
    QCOMPARE(heard[4].time, QStringLiteral("1015"));

    openSaveLoad(*m_shell, m_shell->menu(), true);
    auto* save = page<frmSaveLoad>();
    QVERIFY(save);
    QTest::keyClicks(save->SaveName, QStringLiteral("Evening"));
    save->btnOK->click();
    QVERIFY(QFile::exists(savePath(QStringLiteral("Evening.transcript"))));
    // The save's bytes are those of the same game saved without a transcript.
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("plain.sav")), g.career));
    QFile with(savePath(QStringLiteral("Evening.sav"))), without(m_folder->path(QStringLiteral("plain.sav")));
    QVERIFY(with.open(QIODevice::ReadOnly) && without.open(QIODevice::ReadOnly));
    QCOMPARE(with.readAll(), without.readAll());
    QVERIFY(QFile::remove(m_folder->path(QStringLiteral("plain.sav"))));

    restart();
    QVERIFY(m_shell->game().transcript.lines.isEmpty());
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QCOMPARE(load->slotList->currentItem()->text(), QStringLiteral("Evening.sav"));
    load->btnOK->click();
    QTRY_VERIFY(page<frmGame>());
    QCOMPARE(m_shell->game().transcript.lines, heard);
    QVERIFY(!notice());

    // T opens it over the game screen with the newest line at the bottom; Escape closes it.
    auto* game = page<frmGame>();
    QVERIFY(game->btnTranscript->isVisible());
    game->setFocus();
    QTest::keyClick(game, Qt::Key_T);
    auto* view = page<frmTranscript>();
    QVERIFY(view);
    const QString shown = view->txtTranscript->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("10:15 Lex: Where were you that night?")));
    QVERIFY(shown.contains(QStringLiteral("At home, <alone> & asleep.")));
    QVERIFY(shown.trimmed().endsWith(QStringLiteral("ZODADAVIRI CHANNEL: Good Evening!")));
    QScrollBar* bar = view->txtTranscript->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    // A line said meanwhile shows up under it.
    AppendTalkLine(m_shell->game(), QStringLiteral("One more thing."), 1);
    QTRY_VERIFY(view->txtTranscript->toPlainText().trimmed().endsWith(QStringLiteral("Lex: One more thing.")));
    // A panel the game opens meanwhile goes under it, and it hides what lies under it.
    m_shell->game().st().showPanel(Panel::Talk);
    m_shell->game().st().showActionInfo(QStringLiteral("Talking"));
    QCOMPARE(game->childAt(view->geometry().center()), view->txtTranscript->viewport());
    QVERIFY(view->testAttribute(Qt::WA_StyledBackground));
    m_shell->game().st().hideActionInfo();
    QTest::keyClick(view->txtTranscript, Qt::Key_Escape);
    QTRY_VERIFY(!page<frmTranscript>());
    game->btnTranscript->click();
    QVERIFY(page<frmTranscript>());
    game->btnTranscript->click();
    QTRY_VERIFY(!page<frmTranscript>());
}

void SavesTest::sideFileProblemsNeverBlockTheLoad_data()
{
    QTest::addColumn<QByteArray>("sideFile"); // "-" for none
    QTest::addColumn<bool>("notice");
    QTest::newRow("no side file") << QByteArray("-") << false;
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"quorvane-tr") << true;
    QTest::newRow("another document") << QByteArray("{\"lines\": []}") << true;
    QTest::newRow("a line without text") << QByteArray("{\"format\":\"quorvane-transcript\",\"lines\":[{\"day\":1}]}") << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void SavesTest::sideFileProblemsNeverBlockTheLoad()
{
    QFETCH(QByteArray, sideFile);
    QFETCH(bool, notice);
    freshCase();
    Game& g = m_shell->game();
    g.career.currentDay = 2;
    g.career.currentTime = QStringLiteral("1015");
    QDir().mkpath(savePath(QString()));
    QVERIFY(saveCareer(savePath(QStringLiteral("Old.sav")), g.career));
    if (sideFile != "-") {
        QFile f(savePath(QStringLiteral("Old.transcript")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sideFile);
    }
    // Lines of the running game must not stay behind.
    recordLine(g, QStringLiteral("Lex"), QStringLiteral("Before the load."));
    g.career.playerName = QStringLiteral("Running");

    m_shell->showMenu();
    m_shell->menu()->btnContinue->click();
    QTRY_VERIFY(page<frmGame>());
    QCOMPARE(g.career.playerName, QStringLiteral("Lex"));
    QVERIFY(g.transcript.lines.isEmpty());
    QCOMPARE(bool(this->notice()), notice);
    if (notice)
        QVERIFY(!this->notice()->text().contains(QLatin1Char('\n')));
}

void SavesTest::everyOptionKeepsTheSaveBytes()
{
    // Every option away from its default: the autosave, a named save and the quick save are still the bare
    // record of the career, byte for byte what the same career gives with the defaults, and read back to it.
    ComfortSettings every;
    every.readingSpeed = 200;
    every.clickAfterCourtLine = true;
    every.hotspotHelp = true;
    m_shell->setComfort(every);
    freshCase();
    playMorning(1);
    Game& g = m_shell->game();
    QVERIFY(quickSave(g, savesFolder()));
    openSaveLoad(*m_shell, m_shell->menu(), true);
    auto* save = page<frmSaveLoad>();
    QVERIFY(save);
    QTest::keyClicks(save->SaveName, QStringLiteral("Every"));
    save->btnOK->click();
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("plain.sav")), g.career));
    m_shell->setComfort(ComfortSettings());
    QVERIFY(quickSave(g, m_folder->path(QStringLiteral("defaults"))));
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray plain = bytes(m_folder->path(QStringLiteral("plain.sav")));
    QVERIFY(!plain.isEmpty());
    QCOMPARE(bytes(savePath(QStringLiteral("Every.sav"))), plain);
    QCOMPARE(bytes(savePath(QStringLiteral("Quick Save.sav"))), plain);
    QCOMPARE(bytes(m_folder->path(QStringLiteral("defaults/Quick Save.sav"))), plain);
    // The morning's autosave reads back and writes the same bytes again: nothing was added to the record.
    CareerState morning;
    QVERIFY(loadCareer(savePath(QStringLiteral("Autosave 1.sav")), morning));
    QCOMPARE(int(morning.currentDay), 1);
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("again.sav")), morning));
    QCOMPARE(bytes(m_folder->path(QStringLiteral("again.sav"))), bytes(savePath(QStringLiteral("Autosave 1.sav"))));
}

QTEST_MAIN(SavesTest)
#include "test_saves.moc"
