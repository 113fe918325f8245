// The career's screens driven through their controls: the character screen, the case list, the organiser,
// the save and load screen, and a first day from the case list to the night.
#include "careerscreens.h"
#include "casegen.h"
#include "knowledge.h"
#include "clockscreens.h"
#include "dayengine.h"
#include "frmgame.h"
#include "frmsaveload.h"
#include "frmvisor.h"
#include "options.h"
#include "organiser.h"
#include "qtstage.h"
#include "screens.h"
#include "shell.h"
#include "screensfixture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace qv;

// A Qt Test class. Each test function, and each data row, gets a new shell with seed 7 over a new
// program folder from init(), and cleanup() tears both down.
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
    void listsFollowTheKeys();
    void damagedSavePreview();
    void unreadableSaveLeavesGameAlone();
    void userCasesJoinTheCaseList();
    void savesLiveInTheUserFolder();
    void saveWithNoWorkingTimeIsRefused();
    void firstDayThroughTheScreens();
    void doubleClickActsOnce_data();
    void doubleClickActsOnce();
    void loadFromOptionsClosesTheOldGame_data();
    void loadFromOptionsClosesTheOldGame();
    void demoPlaysToTheTrial();

private:
    // Returns the first visible page of type T on the stage surface, filtered by object name when
    // one is given, or nullptr when there is none. Hidden pages that are still alive are skipped.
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
    // Always generates from seed 11, so every case written has the same content apart from its
    // trial start day and name. The name is the file name up to its first dot, upper-cased:
    // "beta.qvx" gives "BETA" and ".hidden.qvx" gives an empty name. The file goes to the program
    // folder unless `path` is given.
    void writeCase(const QString& name, int trialStartDay = 3, const QString& path = QString());
    // A case in progress on its first morning, before the planning.
    void freshCase();
    // Two clicks at the centre of `w` through the window, as a mouse double click comes: the second one
    // arrives while the first is still being handled (a modal wait may have started from it).
    void doubleClick(QWidget* w);
    // True when `w` is on the topmost page or overlay, where the mouse can reach it.
    bool reachable(QWidget* w) const;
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

void CareerScreensTest::answerMessage(QString* text) { test::answerMessage(*m_shell, this, text); }

void CareerScreensTest::writeCase(const QString& name, int trialStartDay, const QString& path)
{
    Rnd r(11);
    CaseShape shape;
    shape.trialStartDay = trialStartDay;
    CaseFile c = makeCase(r, shape);
    c.caseName = name.section(QLatin1Char('.'), 0, 0).toUpper();
    QVERIFY(saveCaseFile(path.isEmpty() ? m_folder->path(name) : path, c));
}

void CareerScreensTest::freshCase()
{
    // Trial on day 3; startCase gets false here, while organiserViewing passes true to play the
    // prosecution.
    writeCase(QStringLiteral("c.qvx"), 3);
    Game& g = m_shell->game();
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("c.qvx")));
    g.career.playerName = QStringLiteral("Lex");
    startCase(g, false);
}

void CareerScreensTest::doubleClick(QWidget* w)
{
    StageWindow& stage = m_shell->stage();
    // Finds the centre of `w` in stage coordinates and maps it to the viewport, so the clicks pass
    // through the window as real mouse input would.
    const QPoint at = stage.viewFromStage(QPointF(w->mapTo(stage.surface(), w->rect().center())));
    QWidget* view = stage.viewport();
    // The second press comes with a double-click event, as the window system sends it.
    QTimer::singleShot(0, view, [view, at] {
        QTest::mousePress(view, Qt::LeftButton, {}, at);
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    });
    // The first click is sent at once. The posted press, double click and release run on the next
    // pass of the event loop, which is inside any modal wait the first click started.
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
}

// Climbs from `w` to its ancestor directly under the stage surface. While an overlay is open, only
// widgets under a top-level widget flagged qvOverlay count; otherwise only widgets on the current
// page count.
bool CareerScreensTest::reachable(QWidget* w) const
{
    StageWindow& stage = m_shell->stage();
    if (!w->isVisible() || !w->isEnabled())
        return false;
    QWidget* top = w;
    while (top->parentWidget() && top->parentWidget() != stage.surface())
        top = top->parentWidget();
    return stage.overlayDepth() > 0 ? top->property("qvOverlay").toBool() : top == stage.currentPage();
}

void CareerScreensTest::nameBoxLimits()
{
    m_shell->newCareer();
    auto* screen = page<frmCharacter>();
    QVERIFY(screen);
    QVERIFY(!screen->btnStart->isEnabled());
    // The name box keeps 20 of the 26 typed letters, and Start is enabled only while the name is
    // non-empty.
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

    // The buttons are numbered from zero and the values from one: opRace[2] is race 3 and
    // opSkill[5] is skill 6.
    screen->opFemale->click();
    screen->opRace[2]->click();
    QCOMPARE(screen->lblRaceInfo->text(), raceDescription(3));
    screen->opSkill[5]->click();
    QCOMPARE(screen->lblSkillInfo->text(), skillDescription(6));
    screen->btnStart->click();
    const CareerState& s = m_shell->game().career;
    QCOMPARE(s.playerRace, quint8(3));
    // Female is stored as -1.
    QCOMPARE(s.playerFemale, qint16(-1));
    QCOMPARE(s.playerSkill, quint8(6));
    QCOMPARE(s.playerPortrait, QStringLiteral("\\lawyer6.jpg"));
    QVERIFY(page<frmVarnok>());
}

// The case list shows only .qvx files, sorted by name, including a hidden one and an unreadable
// one. Choosing a case fills the title and loads it into the game.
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
    // ".hidden.qvx" comes first because '.' sorts before letters.
    QCOMPARE(names, (QStringList{".hidden.qvx", "alpha.qvx", "beta.qvx", "broken.qvx"}));
    // Start stays disabled until a case has been read, and the defence side is chosen by default.
    QVERIFY(!list->btnStart->isEnabled());
    QVERIFY(list->opDefense->isChecked());

    // A case that cannot be read is reported and leaves the list as it was.
    QString text;
    // The answer is armed before the click, because the message waits modally and the timer has to
    // fire inside that wait.
    answerMessage(&text);
    // Row 3 is broken.qvx.
    emit list->File1->itemClicked(list->File1->item(3));
    QVERIFY(text.contains(QStringLiteral("broken.qvx")));
    QVERIFY(!list->btnStart->isEnabled());

    emit list->File1->itemClicked(list->File1->item(1));
    QCOMPARE(list->lblTitle.text->text(), QStringLiteral("ALPHA"));
    QCOMPARE(list->lblTitle.shadow->text(), QStringLiteral("ALPHA"));
    QVERIFY(list->btnStart->isEnabled());
    // Clicking a case also loads it: the career records the file name and the case is read into
    // the game.
    emit list->File1->itemClicked(list->File1->item(2));
    QCOMPARE(m_shell->game().career.caseFileName, QStringLiteral("beta.qvx"));
    QCOMPARE(m_shell->game().loadedCase.caseName, QStringLiteral("BETA"));
}

// Each row gives the day, the player's skill and the turn buttons the organiser offers: a digit
// for each visible turn and '-' for each hidden one.
void CareerScreensTest::organiserOffersSlots_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("skill");
    QTest::addColumn<QString>("offered");
    // Day 4 is a court day, so turns 2 and 3 are taken by the court; day 6 is a Saturday, whose
    // last two turns a skill-1 player does not get but a skill-2 player does.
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
    // This matches the case's trial start on day 3: court days are from day 3 on, except every
    // sixth day.
    const bool court = day % 6 != 0 && day >= 3;
    for (int t = 1; t <= 4; ++t) {
        g.career.schedule[t] = quint8(court && (t == 2 || t == 3) ? 1 : 0);
    }
    // With planningOpen at -1 the organiser opens for planning with turn buttons; organiserViewing
    // sets 0 and sees none.
    g.planningOpen = -1;
    Organiser o(g);
    QString seen;
    // Runs inside frmVisor::run's wait; it reads the offer, sets a place for turn 1 and confirms
    // with the second OK.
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

// The four images switch the view: 0 shows the case information, 1 the news, 2 the log, and 3
// closes the organiser, which must leave no overlay behind.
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

// Each row gives a typed name and the file name saveFileName must give for it. The extension is
// added only once, yet a name that is just ".sav" gets a second one. Names with a path separator,
// "..", a control character, or no text at all give an empty result.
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
    // "../up" is refused with a message, and no file is written outside the saves folder.
    QVERIFY(text.contains(QStringLiteral("cannot hold")));
    QVERIFY(!QFile::exists(m_folder->userPath(QStringLiteral("up.sav"))));
    save->SaveName->clear();
    QTest::keyClicks(save->SaveName, QStringLiteral("First.sav"));
    save->btnOK->click();
    QVERIFY(QFile::exists(m_folder->userPath(QStringLiteral("saves/First.sav"))));
    // Flushes deferred deletes so the closed save screen is destroyed before the load screen is
    // looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QCOMPARE(load->slotList->count(), 1);
    // The reputation of 52.5 shows as 52, the time "1015" as 10:15, and a game started with true
    // as the prosecution.
    QCOMPARE(load->lblInfo->text(), QStringLiteral("PLAYER: Ana\nREPUTATION: 52\n\nCURRENT CASE: C\nSIDE: Prosecution\n\n"
                                                   "DAYS AFTER START: 3\nCURRENT TURN: 2\nCURRENT TIME: 10:15"));
    QVERIFY(load->btnDelete->isVisible());
    load->btnDelete->click();
    QCOMPARE(load->slotList->count(), 0);
    // After the only save is deleted, nothing is selected: OK is disabled and Delete is hidden.
    QVERIFY(!load->btnOK->isEnabled());
    QVERIFY(!load->btnDelete->isVisible());
}

void CareerScreensTest::listsFollowTheKeys()
{
    // The arrow keys move the current file; what is shown and what the buttons act on follow it.
    writeCase(QStringLiteral("alpha.qvx"));
    writeCase(QStringLiteral("beta.qvx"));
    showCaseList(*m_shell);
    auto* cases = page<frmVarnok>();
    QVERIFY(cases);
    // The case list has no lblCases label.
    QVERIFY(!cases->findChild<QLabel*>(QStringLiteral("lblCases")));
    cases->File1->setFocus();
    cases->File1->setCurrentRow(0);
    QCOMPARE(cases->lblTitle.text->text(), QStringLiteral("ALPHA"));
    QTest::keyClick(cases->File1, Qt::Key_Down);
    QCOMPARE(cases->lblTitle.text->text(), QStringLiteral("BETA"));
    QVERIFY(cases->btnStart->isEnabled());
    QCOMPARE(m_shell->game().career.caseFileName, QStringLiteral("beta.qvx"));
    m_shell->stage().closePage(cases);

    CareerState ann, bob;
    ann.playerName = QStringLiteral("Ann");
    bob.playerName = QStringLiteral("Bob");
    // These saves go to the program folder, which the load list reads as well.
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("A.sav")), ann));
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("B.sav")), bob));
    // The list is newest first: A was saved last.
    QVERIFY(test::setFileAge(m_folder->path(QStringLiteral("A.sav")), 60));
    QVERIFY(test::setFileAge(m_folder->path(QStringLiteral("B.sav")), 120));
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    QVERIFY(load->lblInfo->text().startsWith(QStringLiteral("PLAYER: Ann")));
    QTest::keyClick(load->slotList, Qt::Key_Down);
    QVERIFY(load->lblInfo->text().startsWith(QStringLiteral("PLAYER: Bob")));
    // Delete acts on the current row, which is Bob's. The selection then falls back to Ann's save,
    // and her file stays.
    load->btnDelete->click();
    QVERIFY(QFile::exists(m_folder->path(QStringLiteral("A.sav"))));
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("B.sav"))));
    QVERIFY(load->lblInfo->text().startsWith(QStringLiteral("PLAYER: Ann")));
    load->btnBack->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // B is written again and made older again, so the save list holds A then B. The save screen
    // starts with an empty name and fills it from the selection, without the extension.
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("B.sav")), bob));
    QVERIFY(test::setFileAge(m_folder->path(QStringLiteral("B.sav")), 120));
    openSaveLoad(*m_shell, m_shell->menu(), true);
    auto* save = page<frmSaveLoad>();
    QVERIFY(save);
    QCOMPARE(save->SaveName->text(), QString());
    QTest::keyClick(save->slotList, Qt::Key_Down);
    QCOMPARE(save->SaveName->text(), QStringLiteral("B"));
    QTest::keyClick(save->slotList, Qt::Key_Up);
    QCOMPARE(save->SaveName->text(), QStringLiteral("A"));
}

void CareerScreensTest::damagedSavePreview()
{
    // A save cut short after the reputation still shows the player and the reputation.
    CareerState s;
    s.playerName = QStringLiteral("Ann");
    s.reputation = 61;
    QByteArray bytes;
    QVERIFY(encodeRecord(s, bytes));
    // Only the first 40 bytes of the encoded record are kept.
    m_folder->touch(QStringLiteral("Cut.sav"), bytes.left(40));
    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    // Only the player and the reputation lines are shown.
    QCOMPARE(load->lblInfo->text(), QStringLiteral("PLAYER: Ann\nREPUTATION: 61"));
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
    // Loading the unreadable save shows a message, and the running career and the load screen
    // stay.
    load->btnOK->click();
    QVERIFY(text.contains(QStringLiteral("cannot be read")));
    QCOMPARE(g.career.playerName, QStringLiteral("Kept"));
    QVERIFY(load->isVisible());
}

void CareerScreensTest::userCasesJoinTheCaseList()
{
    writeCase(QStringLiteral("alpha.qvx"));
    QVERIFY(QDir().mkpath(m_folder->userPath(QStringLiteral("cases"))));
    writeCase(QStringLiteral("mine.qvx"), 3, m_folder->userPath(QStringLiteral("cases/mine.qvx")));
    // The program folder's case wins over a user case of the same name; a file that is no case is left out.
    writeCase(QStringLiteral("shadowed.qvx"), 3, m_folder->userPath(QStringLiteral("cases/ALPHA.qvx")));
    QFile broken(m_folder->userPath(QStringLiteral("cases/broken.qvx")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("no case");
    broken.close();
    // A picture the user case brings beside it, and one of the same name in the program folder.
    m_folder->picture(QStringLiteral("case1.jpg"), QSize(8, 8), Qt::red);
    QImage own(8, 8, QImage::Format_RGB32);
    own.fill(Qt::green);
    QVERIFY(own.save(m_folder->userPath(QStringLiteral("cases/CASE1.jpg"))));

    QString text;
    showCaseList(*m_shell);
    // The message about unreadable user cases comes after the list is shown, so it is awaited with
    // QTRY_VERIFY.
    answerMessage(&text);
    auto* list = page<frmVarnok>();
    QVERIFY(list);
    QStringList names;
    for (int i = 0; i < list->File1->count(); ++i)
        names << list->File1->item(i)->text();
    QCOMPARE(names, (QStringList{"alpha.qvx", "mine.qvx"}));
    QTRY_VERIFY(text.contains(QStringLiteral("cannot be read and are left out: broken.qvx")));

    emit list->File1->itemClicked(list->File1->item(1));
    QCOMPARE(m_shell->game().career.caseFileName, QStringLiteral("mine.qvx"));
    QCOMPARE(m_shell->game().loadedCase.caseName, QStringLiteral("MINE"));
    // JPEG keeps the colour only nearly.
    auto shown = [] { return loadPicture(QStringLiteral("\\case1"), QSize(8, 8)).toImage().pixelColor(2, 2); };
    QVERIFY(shown().green() > 200 && shown().red() < 50);
    emit list->File1->itemClicked(list->File1->item(0));
    QCOMPARE(m_shell->game().loadedCase.caseName, QStringLiteral("ALPHA"));
    QVERIFY(shown().red() > 200 && shown().green() < 50);
}

void CareerScreensTest::savesLiveInTheUserFolder()
{
    writeCase(QStringLiteral("c.qvx"));
    // A save an older portable copy left in the program folder is listed and loads.
    CareerState old;
    old.playerName = QStringLiteral("Old Timer");
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("Old.sav")), old));
    Game& g = m_shell->game();
    g.career.playerName = QStringLiteral("Ana");
    openSaveLoad(*m_shell, m_shell->menu(), true);
    auto* save = page<frmSaveLoad>();
    QVERIFY(save);
    QTest::keyClicks(save->SaveName, QStringLiteral("New"));
    save->btnOK->click();
    QVERIFY(QFile::exists(m_folder->userPath(QStringLiteral("saves/New.sav"))));
    // The save confirms itself with a notice that goes by itself.
    auto* notice = m_shell->stage().surface()->findChild<QLabel*>(QStringLiteral("lblNotice"));
    QVERIFY(notice);
    QCOMPARE(notice->text(), QStringLiteral("Game saved"));
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("New.sav"))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openSaveLoad(*m_shell, m_shell->menu(), false);
    auto* load = page<frmSaveLoad>();
    QVERIFY(load);
    // The list has two saves: New from the user saves folder, listed first, and Old from the
    // program folder.
    QCOMPARE(load->slotList->count(), 2);
    QCOMPARE(load->slotList->item(0)->text(), QStringLiteral("New.sav"));
    load->slotList->setCurrentRow(1);
    emit load->slotList->itemClicked(load->slotList->item(1));
    QVERIFY(load->lblInfo->text().startsWith(QStringLiteral("PLAYER: Old Timer")));
    load->btnOK->click();
    QCOMPARE(g.career.playerName, QStringLiteral("Old Timer"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A user folder that cannot be made: the player is told, the running game and the saves stay.
    QFile blocker(m_folder->dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setUserFolder(m_folder->dir.filePath(QStringLiteral("blocker/user")));
    openSaveLoad(*m_shell, m_shell->menu(), true);
    save = page<frmSaveLoad>();
    QVERIFY(save);
    QTest::keyClicks(save->SaveName, QStringLiteral("Lost"));
    QString text;
    answerMessage(&text);
    save->btnOK->click();
    QVERIFY(text.contains(QStringLiteral("could not be saved")));
    QVERIFY(text.contains(QStringLiteral("cannot be created")));
    QVERIFY(save->isVisible());
    QCOMPARE(g.career.playerName, QStringLiteral("Old Timer"));
    // The save made before the user folder was moved is still there.
    QVERIFY(QFile::exists(m_folder->userPath(QStringLiteral("saves/New.sav"))));
}

// A save whose clock is no time of a working day (hand-edited, damaged) cannot be continued: the player is told,
// and the running game stays as it was.
void CareerScreensTest::saveWithNoWorkingTimeIsRefused()
{
    writeCase(QStringLiteral("c.qvx"), 3);
    CareerState edited;
    edited.playerName = QStringLiteral("Edited");
    // -1 marks a case in progress, so loading tries to continue it at "1730".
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

// Plays a first day through the screens: the character screen, the case list, the welcome, the
// case introduction, four turns and the night. It ends with a quick save from the night screen.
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
    // Both screens that wait for a click say so after a moment, under their texts; Escape goes on as a click.
    auto* hint = welcome->findChild<QLabel*>(QStringLiteral("lblClickHint"));
    QVERIFY(hint && !hint->isVisible());
    // The hint is hidden at first and shows after a moment; it must not overlap the text above it.
    QTRY_VERIFY(hint->isVisible());
    QVERIFY(!welcome->findChild<QLabel*>(QStringLiteral("lblDescription"))->geometry().intersects(hint->geometry()));
    QTest::keyClick(welcome, Qt::Key_Escape);
    auto* intro = page<frmCaseIntro>();
    QVERIFY(intro);
    hint = intro->findChild<QLabel*>(QStringLiteral("lblClickHint"));
    QVERIFY(hint);
    QTRY_VERIFY(hint->isVisible());
    QVERIFY(!intro->lblIntro.text->geometry().intersects(hint->geometry()));

    // The organiser and the new-turn screens are answered as they come; the day is then ended turn by turn.
    int turns = 0;
    // Keeps the last position of the wait window seen while it was visible.
    QPoint waitAt(-1, -1);
    QTimer driver;
    // Every 5 ms this confirms any organiser showing OK and clicks any visible Start Turn button,
    // counting the turns started.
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
    // By the time the game screen shows, only the first turn has been started.
    QCOMPARE(turns, 1);
    QCOMPARE(game->lblTime->text(), QStringLiteral("08:00"));
    QVERIFY(game->picOffice->isVisible());
    QCOMPARE(game->lblPlaceToGo[0]->text(), m_shell->game().loadedCase.places(0).name);
    // Each End Turn click finishes a turn, the driver starts the next, and the finished turn gets
    // a check mark.
    for (int t = 1; t <= 3; ++t) {
        game->Command4->click();
        QCOMPARE(turns, t + 1);
        QVERIFY(game->imgCheck[t - 1]->isVisible());
    }
    // The fourth End Turn finishes the day, which leads to the night screen on day 2.
    game->Command4->click();
    driver.stop();
    // The wait window sits on the watch.
    QCOMPARE(waitAt, QPoint(650, 230));
    auto* night = page<frmNight>();
    QVERIFY(night);
    QCOMPARE(m_shell->game().career.currentDay, quint8(2));
    night->btnQuickSave->click();
    auto* notice = m_shell->stage().surface()->findChild<QLabel*>(QStringLiteral("lblNotice"));
    QVERIFY(notice);
    QCOMPARE(notice->text(), QStringLiteral("Quick save done"));
    CareerState saved;
    QVERIFY(loadCareer(m_folder->userPath(QStringLiteral("saves/Quick Save.sav")), saved));
    // The quick save at night holds day 2 at 0750.
    QCOMPARE(saved.currentTime, QStringLiteral("0750"));
    QCOMPARE(int(saved.currentDay), 2);
}

void CareerScreensTest::doubleClickActsOnce_data()
{
    // Every control that moves the game on, double-clicked: the screen it leads to opens once and the game
    // goes on (no second planning, no modal wait entered twice, nothing left waiting).
    QTest::addColumn<QString>("start");   // night, morning, cases, character, welcome or intro
    QTest::addColumn<QString>("control"); // screen/control
    QTest::addColumn<QString>("counted"); // the screen whose openings after the double click are counted
    QTest::addColumn<int>("opened");
    QTest::newRow("night: Start New Day") << "night" << "frmNight/btnStartNewDay" << "frmGame" << 1;
    QTest::newRow("night: Options") << "night" << "frmNight/btnOptions" << "frmOptions" << 1;
    QTest::newRow("options: load game") << "night" << "frmOptions/Command3" << "frmSaveLoad" << 1;
    QTest::newRow("options: Back to game") << "night" << "frmOptions/Command2" << "frmOptions" << 0;
    QTest::newRow("organiser: Confirm Schedule") << "morning" << "frmVisor/OK" << "frmNewTurn" << 1;
    // Zero openings: the second click must not open a second new-turn screen after the turn has
    // started.
    QTest::newRow("new turn: START TURN") << "morning" << "frmNewTurn/btnStartTurn" << "frmNewTurn" << 0;
    QTest::newRow("game: End Turn") << "morning" << "frmGame/Command4" << "frmWait" << 1;
    QTest::newRow("game: Paw Color") << "morning" << "frmGame/Command3" << "frmVisor" << 1;
    QTest::newRow("game: options") << "morning" << "frmGame/btnOptions" << "frmOptions" << 1;
    QTest::newRow("case list: START GAME") << "cases" << "frmVarnok/btnStart" << "frmPlanetWelcome" << 1;
    // Zero openings: the welcome waits for its own click, so a double Start must not jump past it
    // to the introduction.
    QTest::newRow("case list: START GAME, welcome kept") << "cases" << "frmVarnok/btnStart" << "frmCaseIntro" << 0;
    QTest::newRow("character: sTART GAME") << "character" << "frmCharacter/btnStart" << "frmVarnok" << 1;
    // The second click must not skip the case introduction nor start the news twice.
    QTest::newRow("planet welcome: click") << "welcome" << "frmPlanetWelcome/frmPlanetWelcome" << "frmNews" << 0;
    // The introduction's double click leads to the news exactly once.
    QTest::newRow("case introduction: click") << "intro" << "frmCaseIntro/frmCaseIntro" << "frmNews" << 1;
}

// Starts from the row's screen, double-clicks its control once it is reachable, and answers
// everything that follows until the game settles. It then checks how often the counted screen
// opened and that one enabled page is left with no overlay.
void CareerScreensTest::doubleClickActsOnce()
{
    QFETCH(QString, start);
    QFETCH(QString, control);
    QFETCH(QString, counted);
    QFETCH(int, opened);
    freshCase();
    Game& g = m_shell->game();
    StageWindow& stage = m_shell->stage();
    // "frmNight/btnStartNewDay" splits into the screen "frmNight" and the control
    // "btnStartNewDay". For the page-click rows both parts are the page's name, so the page itself
    // is clicked.
    const QString screen = control.section(QLatin1Char('/'), 0, 0);
    const QString name = control.section(QLatin1Char('/'), 1);

    int shows = 0;
    bool clicked = false;
    // Counts Show events of direct children of the stage surface with the counted name, but only
    // once `clicked` is set, so screens opened on the way to the control are not counted.
    struct ShowCounter : QObject {
        QString name;
        int* count;
        bool* armed;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (*armed && e->type() == QEvent::Show && o->objectName() == name && o->parent() == StageWindow::instance()->surface())
                ++*count;
            return false;
        }
    } counter;
    counter.name = counted;
    counter.count = &shows;
    counter.armed = &clicked;
    // Installed on the application so it sees Show events from every widget.
    qApp->installEventFilter(&counter);

    // Answers every screen on the way, and double-clicks the control once it can be reached. The double
    // click runs from a timer of its own: this one keeps answering inside the waits it starts.
    int settled = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* surface = stage.surface();
        // Before the click, it looks for a reachable widget with the control's name that is, or
        // lies inside, a widget with the screen's name.
        if (!clicked) {
            for (QWidget* w : surface->findChildren<QWidget*>(name))
                if (w->window() && reachable(w) && [&] {
                        for (QWidget* p = w; p; p = p->parentWidget())
                            if (p->objectName() == screen)
                                return true;
                        return false;
                    }()) {
                    clicked = true;
                    // The double click is posted, so this tick returns and the driver keeps
                    // ticking inside any wait the click starts.
                    QTimer::singleShot(0, this, [this, w] { doubleClick(w); });
                    return;
                }
        }
        // Counts quiet ticks; every answer resets the count to zero.
        ++settled;
        for (auto* visor : surface->findChildren<frmVisor*>())
            if (visor->isVisible() && (clicked || control != QLatin1String("frmVisor/OK"))) {
                if (visor->OK->isVisible() && visor->OK->text() == QLatin1String("Confirm Schedule"))
                    visor->OK->click(), settled = 0;
                else if (clicked && visor->Image[3]->isVisible())
                    visor->Image[3]->click(), settled = 0;
            }
        for (QPushButton* b : surface->findChildren<QPushButton*>(QStringLiteral("btnStartTurn")))
            if (b->isVisible() && (clicked || control != QLatin1String("frmNewTurn/btnStartTurn")))
                b->click(), settled = 0;
        // After the click, the save and load screen and the options are backed out of, so the game
        // can go on.
        for (QWidget* w : surface->findChildren<QWidget*>(QStringLiteral("frmSaveLoad")))
            if (clicked && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("btnBack"))->click(), settled = 0;
        for (QWidget* w : surface->findChildren<QWidget*>(QStringLiteral("frmOptions")))
            if (clicked && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("Command2"))->click(), settled = 0;
        // The options row starts from the night's Options.
        if (screen == QLatin1String("frmOptions") && !clicked)
            if (auto* night = page<frmNight>(); night && reachable(night->btnOptions))
                QTimer::singleShot(0, night->btnOptions, &QPushButton::click);
    });
    driver.start(5);

    if (start == QLatin1String("night")) {
        g.career.currentDay = 2;
        g.st().showNight(g);
    } else if (start == QLatin1String("morning")) {
        // Posted so that opening the game screen, and the planning it waits on, runs inside
        // QTRY_VERIFY's loop where the driver answers it.
        QTimer::singleShot(0, this, [&g] { openGameScreen(g); });
    } else if (start == QLatin1String("welcome")) {
        stage.showPage(new frmPlanetWelcome(*m_shell));
    } else if (start == QLatin1String("intro")) {
        stage.showPage(new frmCaseIntro(*m_shell));
    } else if (start == QLatin1String("cases")) {
        showCaseList(*m_shell);
        auto* list = page<frmVarnok>();
        list->File1->setCurrentRow(0);
        emit list->File1->itemClicked(list->File1->item(0));
    } else {
        m_shell->newCareer();
        QTest::keyClicks(page<frmCharacter>()->txtName, QStringLiteral("Lex"));
    }
    QTRY_VERIFY(clicked);
    // Settled: the driver found nothing to answer for a while.
    QTRY_VERIFY_WITH_TIMEOUT(settled > 40, 10000);
    driver.stop();
    qApp->removeEventFilter(&counter);
    QCOMPARE(shows, opened);
    QCOMPARE(stage.overlayDepth(), 0);
    // Nothing of the game stays half-open: one page shows, and it takes the mouse.
    QVERIFY(stage.currentPage());
    QVERIFY(stage.currentPage()->isEnabled());
}

// Each row gives where the options are opened from, and the day and time of the save that is
// loaded. "0750" marks a save made at night.
void CareerScreensTest::loadFromOptionsClosesTheOldGame_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");
    QTest::newRow("night screen, night save on a short Saturday") << "night" << 6 << "0750";
    QTest::newRow("night screen, save in the day") << "night" << 3 << "1015";
    QTest::newRow("case list, night save") << "cases" << 2 << "0750";
    QTest::newRow("case list, Saturday morning save") << "cases" << 6 << "1015";
}

void CareerScreensTest::loadFromOptionsClosesTheOldGame()
{
    QFETCH(QString, opener);
    QFETCH(int, day);
    QFETCH(QString, time);
    freshCase();
    Game& g = m_shell->game();
    g.career.currentDay = quint8(day);
    g.career.currentTime = time;
    // A night save is made at turn 0 and a save during the day at turn 2.
    g.career.currentTurn = time == QLatin1String("0750") ? 0 : 2;
    QVERIFY(saveCareer(m_folder->path(QStringLiteral("Evening.sav")), g.career));
    // The running game is put back to day 1 at night, so the loaded values can be told from it.
    g.career.currentDay = 1;
    g.career.currentTime = QStringLiteral("0750");
    g.career.currentTurn = 0;

    // The player opens the options from the night screen or the case list and loads the save.
    StageWindow& stage = m_shell->stage();
    bool saveScreenBehindPlanning = false;
    bool loaded = false;
    int settled = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* surface = stage.surface();
        ++settled;
        // Once the options show, the driver opens the load screen through Command3, and when that
        // screen is up it clicks OK once.
        if (auto* options = surface->findChild<frmOptions*>(); options && options->isVisible() && !loaded) {
            if (auto* load = page<frmSaveLoad>()) {
                loaded = true;
                QTimer::singleShot(0, load->btnOK, &QPushButton::click);
            } else {
                QTimer::singleShot(0, options->Command3, &QPushButton::click);
            }
            settled = 0;
            return;
        }
        for (auto* visor : surface->findChildren<frmVisor*>())
            if (visor->isVisible() && visor->OK->isVisible() && visor->OK->text() == QLatin1String("Confirm Schedule")) {
                // Records whether the load screen was still visible when the loaded game's
                // planning came up.
                saveScreenBehindPlanning = saveScreenBehindPlanning || page<frmSaveLoad>();
                visor->OK->click();
                settled = 0;
            }
        for (QPushButton* b : surface->findChildren<QPushButton*>(QStringLiteral("btnStartTurn")))
            if (b->isVisible())
                b->click(), settled = 0;
    });
    driver.start(5);
    QPushButton* options = nullptr;
    if (opener == QLatin1String("night")) {
        g.st().showNight(g);
        options = page<frmNight>()->btnOptions;
    } else {
        showCaseList(*m_shell);
        options = page<frmVarnok>()->btnOptions;
    }
    QTimer::singleShot(0, options, &QPushButton::click);
    QTRY_VERIFY(loaded);
    QTRY_VERIFY_WITH_TIMEOUT(settled > 40, 10000);
    driver.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!saveScreenBehindPlanning);
    QCOMPARE(stage.overlayDepth(), 0);
    // Of the old game no page is left, shown or hidden: only the loaded game screen (and the hidden menu).
    QStringList pages;
    // Gathers every direct child widget of the surface, shown or hidden, except the menu and the
    // overlay scrim.
    for (QObject* o : stage.surface()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != m_shell->menu() && w->objectName() != QLatin1String("overlayScrim"))
            pages << w->objectName();
    QCOMPARE(pages, QStringList{QStringLiteral("frmGame")});
    auto* game = page<frmGame>();
    QVERIFY(game);
    QCOMPARE(int(g.career.currentDay), day);
    // A night save continues at turn 1 after the planning, and a day save stays at turn 2.
    QCOMPARE(g.career.currentTurn, quint8(time == QLatin1String("0750") ? 1 : 2));
    const bool shortSaturday = day % 6 == 0;
    // On a short Saturday the third and fourth places are hidden. A check mark shows only when the
    // save was made after the first turn.
    QCOMPARE(game->lblPlaceToGo[2]->isVisible(), !shortSaturday);
    QCOMPARE(game->lblPlaceToGo[3]->isVisible(), !shortSaturday);
    QCOMPARE(game->imgCheck[0]->isVisible(), time != QLatin1String("0750"));
}

void CareerScreensTest::demoPlaysToTheTrial()
{
    writeCase(QStringLiteral("demo.qvx"), 3);
    // The fixture's shell is destroyed before the demo shell is built; the program folder and the
    // case stay.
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
    // The demo ends the program by itself with exit code 0, within 60 s.
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 60000);
    QCOMPARE(ended.at(0).at(0).toInt(), 0);
    const Game& g = m_shell->game();
    // The case's trial starts on day 3, so the demo stops there at 0750.
    QCOMPARE(int(g.career.currentDay), 3);
    QCOMPARE(g.career.currentTime, QStringLiteral("0750"));
    // The bot did more than end turns: it learned something on the way.
    QVERIFY(g.career.logCount > 0);
    // The demo keeps its mornings like a player's game, and what was said on the way.
    for (int day = 1; day <= 2; ++day) {
        // Each morning before the trial leaves an "Autosave N" save in the user saves folder, with
        // a transcript beside it.
        const QString path = m_folder->userPath(QStringLiteral("saves/Autosave %1.sav").arg(day));
        CareerState kept;
        QVERIFY2(loadCareer(path, kept), qPrintable(path));
        QCOMPARE(int(kept.currentDay), day);
        QVERIFY(QFile::exists(transcriptPathFor(path)));
    }
    QVERIFY(!g.transcript.lines.isEmpty());
}

QTEST_MAIN(CareerScreensTest)
#include "test_career.moc"
