// The career's screens driven through their controls: the character screen, the case list, the organiser,
// the save and load screen, and a first day from the case list to the night.
#include "careerscreens.h"
#include "casegen.h"
#include "knowledge.h"
#include "clockscreens.h"
#include "frmgame.h"
#include "frmsaveload.h"
#include "frmvisor.h"
#include "organiser.h"
#include "qtstage.h"
#include "screens.h"
#include "shell.h"
#include "screensfixture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace qv;

class CareerScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nameBoxLimits();
    void caseListShowsCasesOnly();
    void organiserOffersSlots_data();
    void organiserOffersSlots();
    void organiserViewing();
    void saveNameRules_data();
    void saveNameRules();
    void saveAndLoadPreview();
    void unreadableSaveLeavesGameAlone();
    void saveWithNoWorkingTimeIsRefused();
    void firstDayThroughTheScreens();
    void demoPlaysToTheTrial();

private:
    template <class T>
    T* page(const char* name = nullptr)
    {
        const auto pages = m_shell->stage().surface()->findChildren<T*>();
        for (T* p : pages)
            if (p->isVisible() && (!name || p->objectName() == QLatin1String(name)))
                return p;
        return nullptr;
    }
    // Clicks the "OK" of the message overlay that the next wait shows, keeping its text.
    void answerMessage(QString* text = nullptr);
    void writeCase(const QString& name, int trialStartDay = 3);
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
};

void CareerScreensTest::init()
{
    test::startScreens(m_folder, m_shell, 7);
}

void CareerScreensTest::cleanup()
{
    m_shell.reset();
    m_folder.reset();
}

void CareerScreensTest::answerMessage(QString* text)
{
    QTimer::singleShot(0, this, [this, text] {
        for (QPushButton* b : m_shell->stage().surface()->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == QLatin1String("OK")) {
                if (text) {
                    for (QLabel* l : b->parentWidget()->findChildren<QLabel*>())
                        *text += l->text() + QLatin1Char('\n');
                }
                b->click();
                return;
            }
    });
}

void CareerScreensTest::writeCase(const QString& name, int trialStartDay)
{
    Rnd r(11);
    CaseShape shape;
    shape.trialStartDay = trialStartDay;
    CaseFile c = makeCase(r, shape);
    c.caseName = name.section(QLatin1Char('.'), 0, 0).toUpper();
    QVERIFY(saveCaseFile(m_folder->path(name), c));
}

void CareerScreensTest::nameBoxLimits()
{
    m_shell->newCareer();
    auto* screen = page<frmCharacter>();
    QVERIFY(screen);
    QVERIFY(!screen->btnStart->isEnabled());
    QTest::keyClicks(screen->txtName, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(screen->txtName->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QVERIFY(screen->btnStart->isEnabled());
    screen->txtName->clear();
    QVERIFY(!screen->btnStart->isEnabled());
    // Letters of the code page are accepted, others never reach the name.
    screen->txtName->insert(QStringLiteral("Ž"));
    QTest::keyClicks(screen->txtName, QStringLiteral("ofia "));
    screen->txtName->insert(QStringLiteral("中"));
    screen->txtName->insert(QStringLiteral("\x01"));
    QCOMPARE(screen->txtName->text(), QStringLiteral("Žofia "));
    QCOMPARE(screen->sheet().name, QStringLiteral("Žofia "));

    screen->opFemale->click();
    screen->opRace[2]->click();
    QCOMPARE(screen->lblRaceInfo->text(), raceDescription(3));
    screen->opSkill[5]->click();
    QCOMPARE(screen->lblSkillInfo->text(), skillDescription(6));
    screen->btnStart->click();
    const CareerState& s = m_shell->game().career;
    QCOMPARE(s.playerRace, quint8(3));
    QCOMPARE(s.playerFemale, qint16(-1));
    QCOMPARE(s.playerSkill, quint8(6));
    QCOMPARE(s.playerPortrait, QStringLiteral("\\lawyer6.jpg"));
    QVERIFY(page<frmVarnok>());
}

void CareerScreensTest::caseListShowsCasesOnly()
{
    writeCase(QStringLiteral("beta.qvx"));
    writeCase(QStringLiteral("alpha.qvx"));
    writeCase(QStringLiteral(".hidden.qvx"));
    m_folder->touch(QStringLiteral("notes.txt"));
    m_folder->touch(QStringLiteral("broken.qvx"), "xx");
    showCaseList(*m_shell);
    auto* list = page<frmVarnok>();
    QVERIFY(list);
    QStringList names;
    for (int i = 0; i < list->File1->count(); ++i)
        names << list->File1->item(i)->text();
    QCOMPARE(names, (QStringList{".hidden.qvx", "alpha.qvx", "beta.qvx", "broken.qvx"}));
    QVERIFY(!list->btnStart->isEnabled());
    QVERIFY(list->opDefense->isChecked());

    // A case that cannot be read is reported and leaves the list as it was.
    QString text;
    answerMessage(&text);
    emit list->File1->itemClicked(list->File1->item(3));
    QVERIFY(text.contains(QStringLiteral("broken.qvx")));
    QVERIFY(!list->btnStart->isEnabled());

    emit list->File1->itemClicked(list->File1->item(1));
    QCOMPARE(list->lblTitle.text->text(), QStringLiteral("ALPHA"));
    QCOMPARE(list->lblTitle.shadow->text(), QStringLiteral("ALPHA"));
    QVERIFY(list->btnStart->isEnabled());
    emit list->File1->itemClicked(list->File1->item(2));
    QCOMPARE(m_shell->game().career.caseFileName, QStringLiteral("beta.qvx"));
    QCOMPARE(m_shell->game().loadedCase.caseName, QStringLiteral("BETA"));
}

void CareerScreensTest::organiserOffersSlots_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("skill");
    QTest::addColumn<QString>("offered");
    QTest::newRow("court day") << 4 << 1 << "1--4";
    QTest::newRow("before the trial") << 2 << 1 << "1234";
    QTest::newRow("short saturday") << 6 << 1 << "12--";
    QTest::newRow("full saturday") << 6 << 2 << "1234";
}

void CareerScreensTest::organiserOffersSlots()
{
    QFETCH(int, day);
    QFETCH(int, skill);
    QFETCH(QString, offered);
    writeCase(QStringLiteral("c.qvx"), 3);
    Game& g = m_shell->game();
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("c.qvx")));
    startCase(g, false);
    g.career.currentDay = quint8(day);
    g.career.playerSkill = quint8(skill);
    const bool court = day % 6 != 0 && day >= 3;
    for (int t = 1; t <= 4; ++t) {
        g.career.schedule[t] = quint8(court && (t == 2 || t == 3) ? 1 : 0);
    }
    g.planningOpen = -1;
    Organiser o(g);
    QString seen;
    QTimer::singleShot(0, this, [&] {
        auto* visor = m_shell->stage().surface()->findChild<frmVisor*>();
        QVERIFY(visor);
        for (int t = 0; t < 4; ++t)
            seen += visor->Command[t]->isVisible() ? QString::number(t + 1) : QStringLiteral("-");
        // Choosing a place for turn 1 keeps the offer as it was.
        visor->Command[0]->click();
        QVERIFY(visor->Locationlist->isVisible());
        QCOMPARE(visor->OK->text(), QStringLiteral("Set location"));
        visor->OK->click();
        QString again;
        for (int t = 0; t < 4; ++t)
            again += visor->Command[t]->isVisible() ? QString::number(t + 1) : QStringLiteral("-");
        QCOMPARE(again, seen);
        visor->OK->click();
    });
    frmVisor::run(*m_shell, g, &o);
    QCOMPARE(seen, offered);
    QVERIFY(o.confirmed());
}

void CareerScreensTest::organiserViewing()
{
    writeCase(QStringLiteral("c.qvx"), 3);
    Game& g = m_shell->game();
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("c.qvx")));
    g.career.playerName = QStringLiteral("Ana");
    startCase(g, true);
    AddLogEntry(g, QStringLiteral("First"), QStringLiteral("one"));
    AddLogEntry(g, QStringLiteral("Second"), QStringLiteral("two"));
    g.planningOpen = 0;
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        auto* visor = m_shell->stage().surface()->findChild<frmVisor*>();
        QVERIFY(visor);
        QCOMPARE(visor->PawTitle->text(), QStringLiteral("Select the desired menu"));
        for (int t = 0; t < 4; ++t)
            QVERIFY(!visor->Command[t]->isVisible());
        visor->Image[0]->click();
        // The player prosecutes: line 2 is the prosecution's lawyer.
        QCOMPARE(visor->lbliNFO[2]->text(), QStringLiteral("Lawyer: Ana"));
        QVERIFY(visor->picInfo->isVisible());
        visor->Image[2]->click();
        QVERIFY(!visor->picInfo->isVisible());
        QCOMPARE(visor->LogList->count(), 2);
        QCOMPARE(visor->OK->text(), QStringLiteral("Select log entry"));
        visor->OK->click(); // nothing selected: nothing happens
        QVERIFY(!visor->txtlogEntry->isVisible());
        visor->LogList->setCurrentRow(1);
        visor->OK->click();
        QVERIFY(visor->txtlogEntry->isVisible());
        QCOMPARE(visor->txtlogEntry->toPlainText(), QStringLiteral("two"));
        QCOMPARE(visor->OK->text(), QStringLiteral("Close log entry"));
        visor->OK->click();
        QVERIFY(!visor->txtlogEntry->isVisible());
        visor->Image[1]->click();
        QVERIFY(visor->picMedia->isVisible());
        QVERIFY(visor->lblMedia[1]->text().startsWith(QStringLiteral("Deloonies: ")));
        checked = true;
        visor->Image[3]->click();
    });
    frmVisor::run(*m_shell, g, nullptr);
    QVERIFY(checked);
    QCOMPARE(m_shell->stage().overlayDepth(), 0);
}

void CareerScreensTest::saveNameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "My game" << "My game.sav";
    QTest::newRow("extension once") << "My game.sav" << "My game.sav";
    QTest::newRow("only the extension") << ".sav" << ".sav.sav";
    QTest::newRow("quick save") << "Quick Save" << "Quick Save.sav";
    QTest::newRow("slash") << "a/b" << "";
    QTest::newRow("backslash") << "a\\b" << "";
    QTest::newRow("parent") << ".." << "";
    QTest::newRow("parent inside") << "x..y" << "";
    QTest::newRow("control") << QStringLiteral("a\tb") << "";
    QTest::newRow("empty") << "" << "";
}

void CareerScreensTest::saveNameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QCOMPARE(saveFileName(typed), file);
}

void CareerScreensTest::saveAndLoadPreview()
{
    writeCase(QStringLiteral("c.qvx"));
    Game& g = m_shell->game();
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("c.qvx")));
    g.career.playerName = QStringLiteral("Ana");
    g.career.reputation = 52.5;
    startCase(g, true);
    g.career.currentDay = 3;
    g.career.currentTurn = 2;
    g.career.currentTime = QStringLiteral("1015");

    openSaveLoad(*m_shell, m_shell->menu(), true);
    auto* save = page<frmSaveLoad>();
    QVERIFY(save);
    QCOMPARE(save->btnBack->text(), QStringLiteral("BACK TO MENU"));
    QVERIFY(!save->btnOK->isEnabled());
    QString text;
    answerMessage(&text);
    QTest::keyClicks(save->SaveName, QStringLiteral("../up"));
    save->btnOK->click();
    QVERIFY(text.contains(QStringLiteral("cannot hold")));
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("../up.sav"))));
    save->SaveName->clear();
    QTest::keyClicks(save->SaveName, QStringLiteral("First.sav"));
    save->btnOK->click();
    QVERIFY(QFile::exists(m_folder->path(QStringLiteral("First.sav"))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QCOMPARE(load->slotList->count(), 1);
    QCOMPARE(load->lblInfo->text(), QStringLiteral("PLAYER: Ana\nREPUTATION: 52\n\nCURRENT CASE: C\nSIDE: Prosecution\n\n"
                                                   "DAYS AFTER START: 3\nCURRENT TURN: 2\nCURRENT TIME: 10:15"));
    QVERIFY(load->btnDelete->isVisible());
    load->btnDelete->click();
    QCOMPARE(load->slotList->count(), 0);
    QVERIFY(!load->btnOK->isEnabled());
    QVERIFY(!load->btnDelete->isVisible());
}

void CareerScreensTest::unreadableSaveLeavesGameAlone()
{
    m_folder->touch(QStringLiteral("Broken.sav"), "garbage");
    Game& g = m_shell->game();
    g.career.playerName = QStringLiteral("Kept");
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QString text;
    answerMessage(&text);
    load->btnOK->click();
    QVERIFY(text.contains(QStringLiteral("cannot be read")));
    QCOMPARE(g.career.playerName, QStringLiteral("Kept"));
    QVERIFY(load->isVisible());
}

// A save whose clock is no time of a working day (hand-edited, damaged) cannot be continued: the player is told,
// and the running game stays as it was.
void CareerScreensTest::saveWithNoWorkingTimeIsRefused()
{
    writeCase(QStringLiteral("c.qvx"), 3);
    CareerState edited;
    edited.playerName = QStringLiteral("Edited");
    edited.caseInProgress = -1;
    edited.caseFileName = QStringLiteral("c.qvx");
    edited.currentDay = 3;
    edited.currentTurn = 2;
    edited.currentTime = QStringLiteral("1730");
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("Edited.sav")), edited));
    Game& g = m_shell->game();
    g.career.playerName = QStringLiteral("Kept");
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QString text;
    answerMessage(&text);
    load->btnOK->click();
    QVERIFY2(text.contains(QStringLiteral("cannot be continued")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\"1730\" is not a time of a working day")), qPrintable(text));
    QCOMPARE(g.career.playerName, QStringLiteral("Kept"));
    QVERIFY(load->isVisible());
}

void CareerScreensTest::firstDayThroughTheScreens()
{
    writeCase(QStringLiteral("c.qvx"), 3);
    m_shell->newCareer();
    auto* character = page<frmCharacter>();
    QTest::keyClicks(character->txtName, QStringLiteral("Lex"));
    character->btnStart->click();
    auto* list = page<frmVarnok>();
    emit list->File1->itemClicked(list->File1->item(0));
    list->btnStart->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* welcome = page<frmPlanetWelcome>();
    QVERIFY(welcome);
    QTest::mousePress(welcome, Qt::LeftButton);
    auto* intro = page<frmCaseIntro>();
    QVERIFY(intro);

    // The organiser and the new-turn screens are answered as they come; the day is then ended turn by turn.
    int turns = 0;
    QPoint waitAt(-1, -1);
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* surface = m_shell->stage().surface();
        if (auto* wait = surface->findChild<QWidget*>(QStringLiteral("frmWait")); wait && wait->isVisible())
            waitAt = wait->pos();
        if (auto* visor = surface->findChild<frmVisor*>(); visor && visor->isVisible() && visor->OK->isVisible())
            visor->OK->click();
        for (QPushButton* b : surface->findChildren<QPushButton*>(QStringLiteral("btnStartTurn")))
            if (b->isVisible()) {
                ++turns;
                b->click();
            }
    });
    driver.start(5);
    // The click runs the news and the first planning; the intro is gone when it returns.
    QTimer::singleShot(0, intro, [intro] { QTest::mousePress(intro, Qt::LeftButton); });
    QTRY_VERIFY(page<frmGame>());
    auto* game = page<frmGame>();
    QCOMPARE(turns, 1);
    QCOMPARE(game->lblTime->text(), QStringLiteral("08:00"));
    QVERIFY(game->picOffice->isVisible());
    QCOMPARE(game->lblPlaceToGo[0]->text(), m_shell->game().loadedCase.places(0).name);
    for (int t = 1; t <= 3; ++t) {
        game->Command4->click();
        QCOMPARE(turns, t + 1);
        QVERIFY(game->imgCheck[t - 1]->isVisible());
    }
    game->Command4->click();
    driver.stop();
    // The wait window sits on the watch.
    QCOMPARE(waitAt, QPoint(650, 230));
    auto* night = page<frmNight>();
    QVERIFY(night);
    QCOMPARE(m_shell->game().career.currentDay, quint8(2));
    night->btnQuickSave->click();
    CareerState saved;
    QVERIFY(loadCareer(m_folder->path(QStringLiteral("Quick Save.sav")), saved));
    QCOMPARE(saved.currentTime, QStringLiteral("0750"));
    QCOMPARE(int(saved.currentDay), 2);
}

void CareerScreensTest::demoPlaysToTheTrial()
{
    writeCase(QStringLiteral("demo.qvx"), 3);
    m_shell.reset();
    ShellOptions options;
    options.windowed = true;
    options.noAudio = true;
    options.seed = 3;
    options.skipIntro = true;
    options.demoCase = m_folder->path(QStringLiteral("demo.qvx"));
    options.demoFast = true;
    options.demoUntil = QStringLiteral("trial");
    m_shell = std::make_unique<Shell>(options);
    QSignalSpy ended(m_shell.get(), &Shell::programEnded);
    installScreens(*m_shell);
    m_shell->start();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 60000);
    QCOMPARE(ended.at(0).at(0).toInt(), 0);
    const Game& g = m_shell->game();
    QCOMPARE(int(g.career.currentDay), 3);
    QCOMPARE(g.career.currentTime, QStringLiteral("0750"));
    // The bot did more than end turns: it learned something on the way.
    QVERIFY(g.career.logCount > 0);
}

QTEST_MAIN(CareerScreensTest)
#include "test_career.moc"
