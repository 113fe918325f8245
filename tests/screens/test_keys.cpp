// Every screen and overlay by keyboard alone, keys given to the game's window as a player types them: Tab
// goes round the controls of what is on top, Enter and Space press the focused button, Escape closes an
// overlay, and the focused button wears the focus ring. The hearing, the chat and the clock's screens too.
#include "casegen.h"
#include "careerstart.h"
#include "casesummary.h"
#include "chat.h"
#include "clock.h"
#include "clockscreens.h"
#include "court.h"
#include "settings.h"
#include "frmcourt.h"
#include "frmgame.h"
#include "frmsaveload.h"
#include "frmvisor.h"
#include "game.h"
#include "help.h"
#include "media.h"
#include "menu.h"
#include "persons.h"
#include "qtstage.h"
#include "screens.h"
#include "screensfixture.h"
#include "shell.h"
#include "stagewindow.h"
#include "ucpicture.h"

#include <QAbstractButton>
#include <QTimer>
#include <QtTest>

using namespace qv;

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void walk_data();
    void walk();
    void tabStaysInTheOverlay();
    void hearing_data();
    void hearing();
    void objectionByKeys_data();
    void objectionByKeys();
    void waitEscape_data();
    void waitEscape();
    void chatByKeys();
    void mousePlayerKeepsTheLook();
    void tabSkipsWhatAPanelCovers();

private:
    Game& g() { return m_shell->game(); }
    frmCourt* court() { return static_cast<QtStage*>(g().stage)->court(); }
    // The court turn of the first trial day with the game screen under it; every person can be called.
    frmCourt* atCourt();
    StageWindow& stage() { return m_shell->stage(); }
    QWidget* topOverlay();
    QString focused();
    // Types `keys` ("Tab Tab Return"; "Tab>NAME" presses Tab until NAME has the focus) into the window.
    void type(const QString& keys);
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
};

void KeysTest::init()
{
    setWaitSpeed(0);
    test::startScreens(m_folder, m_shell, 3);
    Rnd r(7);
    CaseShape shape;
    shape.trialStartDay = 5;
    QVERIFY(saveCaseFile(m_folder->path(QStringLiteral("k.qvx")), makeCase(r, shape)));
    Game& g = m_shell->game();
    g.career.playerName = QStringLiteral("Ana");
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("k.qvx")));
    startCase(g, false);
    m_shell->showMenu();
    stage().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&stage()));
}

void KeysTest::cleanup()
{
    m_shell.reset();
    m_folder.reset();
}

QWidget* KeysTest::topOverlay()
{
    QWidget* top = nullptr;
    for (QObject* child : stage().surface()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isVisible() && w->property("qvOverlay").toBool())
            top = w;
    }
    return top;
}

QString KeysTest::focused()
{
    QWidget* f = stage().surface()->focusWidget();
    return f ? f->objectName() : QString();
}

void KeysTest::type(const QString& keys)
{
    static const QHash<QString, Qt::Key> names = {
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backtab"), Qt::Key_Backtab},
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Space"), Qt::Key_Space},   {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("End"), Qt::Key_End},       {QStringLiteral("T"), Qt::Key_T}};
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (key.startsWith(QLatin1String("Tab>"))) {
            const QString target = key.mid(4);
            for (int i = 0; i < 30 && focused() != target; ++i)
                QTest::keyClick(&stage(), Qt::Key_Tab);
            QCOMPARE(focused(), target);
            continue;
        }
        QVERIFY2(names.contains(key), qPrintable(key));
        QTest::keyClick(&stage(), names.value(key));
    }
}

void KeysTest::walk_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("keys");
    // "focus NAME": NAME has the focus and the ring; "closed": the overlay is gone; "page N": the manual's
    // left page; "result N": the overlay ended with N.
    QTest::addColumn<QString>("effect");

    QTest::newRow("menu, Tab") << "menu" << "Tab" << "focus btnMenu(0)";
    QTest::newRow("menu, Tab Tab") << "menu" << "Tab Tab" << "focus btnMenu(1)";
    QTest::newRow("menu, Backtab goes round") << "menu" << "Backtab" << "focus btnMenu(4)";
    QTest::newRow("menu, Enter on HELP") << "menu" << "Tab Tab Tab Return" << "help";
    QTest::newRow("message, Enter on OK") << "message" << "Tab>messageOk Return" << "closed";
    QTest::newRow("message, Space on OK") << "message" << "Tab>messageOk Space" << "closed";
    QTest::newRow("message, Escape") << "message" << "Escape" << "closed";
    QTest::newRow("options, Escape") << "options" << "Escape" << "result 1";
    QTest::newRow("options, Tab to Back to game") << "options" << "Tab>Command2" << "focus Command2";
    QTest::newRow("options, Enter on Back to game") << "options" << "Tab>Command2 Return" << "result 1";
    QTest::newRow("options, Enter on QUIT TO MENU") << "options" << "Tab>Command1 Enter" << "result 2";
    QTest::newRow("manual, Right pages") << "manual" << "Right" << "page 3";
    QTest::newRow("manual, Right Left") << "manual" << "Right Left" << "page 1";
    QTest::newRow("manual, Escape") << "manual" << "Escape" << "closed";
    QTest::newRow("save screen, Escape") << "save" << "Escape" << "closed";
    QTest::newRow("save screen, Enter on back") << "save" << "Tab>btnBack Return" << "closed";
    QTest::newRow("organiser, Escape") << "organiser" << "Escape" << "closed";
    QTest::newRow("organiser, Enter on close") << "organiser" << "Tab>Image4 Return" << "closed";
    QTest::newRow("new turn, Escape") << "new turn" << "Escape" << "closed";
    QTest::newRow("new turn, Enter") << "new turn" << "Return" << "closed";
    QTest::newRow("new turn, Space on START TURN") << "new turn" << "Tab>btnStartTurn Space" << "closed";
    QTest::newRow("summary card, Escape") << "summary" << "Escape" << "closed";
    QTest::newRow("summary card, Enter") << "summary" << "Return" << "closed";
}

void KeysTest::walk()
{
    QFETCH(QString, screen);
    QFETCH(QString, keys);
    QFETCH(QString, effect);

    QString seen;      // the focus, or the page, as the keys left it on the overlay
    bool open = false; // the keys did not end the overlay: the test had to
    bool returned = false;
    QObject guard;
    const QStringList expect = effect.split(u' ');
    auto play = [&] {
        type(keys);
        if (expect[0] == QLatin1String("focus"))
            seen = focused();
        if (expect[0] == QLatin1String("page"))
            if (auto* help = qobject_cast<frmHelp*>(topOverlay()))
                seen = QString::number(help->leftPage());
        // An overlay the keys ended is gone before this runs; whatever else the keys did, the test goes on.
        QTimer::singleShot(0, &guard, [&] {
            if (QWidget* top = topOverlay(); top && !returned) {
                open = true;
                stage().finishOverlay(top, -1);
            }
        });
    };

    int result = 0;
    Game& g = m_shell->game();
    if (screen == QLatin1String("menu")) {
        play();
        if (expect[0] == QLatin1String("help")) {
            QVERIFY(qobject_cast<frmHelp*>(stage().currentPage()));
            return;
        }
    } else {
        QTimer::singleShot(0, this, play);
        if (screen == QLatin1String("message"))
            stage().message(QStringLiteral("Note"), QStringLiteral("A line."));
        else if (screen == QLatin1String("options"))
            result = m_shell->openOptions(nullptr);
        else if (screen == QLatin1String("manual"))
            m_shell->openHelpModal();
        else if (screen == QLatin1String("save"))
            openSaveLoad(*m_shell, nullptr, false);
        else if (screen == QLatin1String("organiser"))
            frmVisor::run(*m_shell, g, nullptr);
        else if (screen == QLatin1String("new turn"))
            frmNewTurn::run(*m_shell, 2, QStringLiteral("lawyerBig1.jpg"));
        else if (screen == QLatin1String("summary"))
            showCaseSummary(*m_shell);
        returned = true;
    }

    if (expect[0] == QLatin1String("focus")) {
        QCOMPARE(seen, expect[1]);
    } else if (expect[0] == QLatin1String("page")) {
        QCOMPARE(seen, expect[1]);
    } else if (expect[0] == QLatin1String("closed")) {
        QVERIFY2(!open, "the keys left the overlay open");
    } else if (expect[0] == QLatin1String("result")) {
        QVERIFY2(!open, "the keys left the overlay open");
        QCOMPARE(result, expect[1].toInt());
    }
}

void KeysTest::tabStaysInTheOverlay()
{
    // The menu's buttons lie under the options overlay: Tab never reaches them, and the ring is drawn
    // around the button that has the focus, outside it.
    QStringList visited;
    QRect ring, button;
    QTimer::singleShot(0, this, [&] {
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&stage(), Qt::Key_Tab);
            QWidget* f = stage().surface()->focusWidget();
            visited << (f ? f->objectName() : QString());
            if (f && f->objectName() == QLatin1String("Command2")) {
                button = f->geometry();
                if (auto* r = f->parentWidget()->findChild<QWidget*>(QStringLiteral("focusRing")); r && r->isVisible())
                    ring = r->geometry();
            }
        }
        stage().finishOverlay(topOverlay(), -1);
    });
    m_shell->openOptions(nullptr);
    QVERIFY(visited.contains(QStringLiteral("Command2")));
    for (const QString& name : std::as_const(visited))
        QVERIFY2(!name.startsWith(QLatin1String("btnMenu")), qPrintable(visited.join(u',')));
    QVERIFY(!ring.isEmpty());
    QVERIFY(ring.contains(button) && ring != button);
}

frmCourt* KeysTest::atCourt()
{
    test::openCourtOnTrialDay(g());
    return court();
}

void KeysTest::hearing_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("keys");
    // "face N": the selection shows the person of row N; "called N": the hearing ran with row N's person,
    // every interrogation ended by keys; "spy": the spy report shows; "row N": the question of row N was
    // chosen; "open": the question is still waiting.
    QTest::addColumn<QString>("effect");

    QTest::newRow("selection, Down from the screen") << "selection" << "Down" << "face 1";
    QTest::newRow("selection, Tab into the list and back up") << "selection" << "Tab>ISlist Down Down Up" << "face 1";
    QTest::newRow("selection, Space ticks and Enter confirms") << "selection" << "Down Space Return" << "called 1";
    QTest::newRow("selection, Tab to CONFIRM SELECTION") << "selection" << "Space Tab>ISok Return" << "called 0";
    QTest::newRow("selection, the spy button") << "spy" << "Tab>isSPY Return" << "spy";
    QTest::newRow("question, Down Enter") << "question" << "Down Return" << "row 0";
    QTest::newRow("question, Down Down Enter") << "question" << "Down Down Return" << "row 1";
    // A list without a current row takes any move to its first row: End goes on from there.
    QTest::newRow("question, Down End Enter ends it") << "question" << "Down End Return" << "row 2";
    QTest::newRow("question, Tab to the button") << "question" << "Down Tab>talkOK Return" << "row 0";
    QTest::newRow("question, Enter without a choice") << "question" << "Return" << "open";
}

void KeysTest::hearing()
{
    QFETCH(QString, part);
    QFETCH(QString, keys);
    QFETCH(QString, effect);
    const QStringList expect = effect.split(u' ');
    // Keys come from a keyboard player: the stage knows it from the first one.
    stage().setKeyboardInUse(true);
    frmCourt* screen = atCourt();
    QVERIFY(screen);

    if (part == QLatin1String("question")) {
        const QList<ListEntry> entries = {{QStringLiteral("Alibi"), 4}, {QStringLiteral("Knife"), 5}, {QStringLiteral("End interogation"), 99}};
        bool open = false;
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            QCOMPARE(focused(), QStringLiteral("TalkList"));
            type(keys);
            // Whatever the keys did, the question ends here.
            QTimer::singleShot(0, &guard, [&] {
                if (screen->TalkList->isVisible()) {
                    open = true;
                    screen->TalkList->setCurrentRow(0);
                    screen->talkOK->click();
                }
            });
        });
        const int row = screen->askQuestion(QStringLiteral("Currently interogating X"), entries);
        if (expect[0] == QLatin1String("open")) {
            QVERIFY(open);
        } else {
            QVERIFY2(!open, "the keys left the question open");
            QCOMPARE(row, expect[1].toInt());
        }
        // The screen keeps the keyboard once the list is gone.
        QCOMPARE(stage().surface()->focusWidget(), screen);
        return;
    }

    if (part == QLatin1String("spy"))
        g().career.playerSkill = quint8(SkillSpy);
    g().OpenWitnessSelection(g());
    QVERIFY(screen->picIS->isVisible());
    QCOMPARE(focused(), QStringLiteral("ISlist"));
    // The rest of the hearing by keys as well: every interrogation ended on its last row, every screen
    // of the day after it with Escape.
    int ended = 0;
    QTimer hands;
    connect(&hands, &QTimer::timeout, this, [&] {
        frmCourt* c = court();
        if (c && c->TalkList->isVisible() && focused() == QLatin1String("TalkList")) {
            ++ended;
            for (int i = 0; i < c->TalkList->count(); ++i)
                QTest::keyClick(&stage(), Qt::Key_Down);
            QTest::keyClick(&stage(), Qt::Key_Return);
        } else if (topOverlay()) {
            QTest::keyClick(&stage(), Qt::Key_Escape);
        }
    });
    hands.start(1);
    const int person1 = screen->ISlist->item(1)->data(Qt::UserRole).toInt();
    const int person0 = screen->ISlist->item(0)->data(Qt::UserRole).toInt();
    type(keys);
    hands.stop();

    if (expect[0] == QLatin1String("face")) {
        QCOMPARE(screen->ISlist->currentRow(), expect[1].toInt());
        QCOMPARE(screen->ISpicture->text(), PersonName(g(), expect[1] == QLatin1String("1") ? person1 : person0));
    } else if (expect[0] == QLatin1String("called")) {
        QCOMPARE(int(g().career.witnessSlot[0]), expect[1] == QLatin1String("1") ? person1 : person0);
        QVERIFY(ended >= 1);
        QVERIFY(!g().court.selectionOpen);
    } else if (expect[0] == QLatin1String("spy")) {
        QVERIFY(screen->isSPYinfo->isVisible());
        QVERIFY(!screen->ISlist->isVisible());
    }
}

void KeysTest::objectionByKeys_data()
{
    QTest::addColumn<bool>("clickAfterLine");
    QTest::addColumn<int>("objections");
    // Tab to "objection" while the question is spoken, then Enter.
    QTest::newRow("Enter objects") << false << 1;
    // With a click after each line, Enter in the wait after the question goes on, even with the keyboard on
    // "objection"; the keyboard is back on it afterwards.
    QTest::newRow("Enter in the wait after a line goes on") << true << 0;
}

void KeysTest::objectionByKeys()
{
    QFETCH(bool, clickAfterLine);
    QFETCH(int, objections);
    frmCourt* screen = atCourt();
    const QString question = QStringLiteral("Where were you on the night of the fire?");
    CaseFile& c = g().loadedCase;
    int keyword = -1;
    for (int k = 0; k <= c.keywordLast; ++k) {
        CaseKeyword& kw = c.keywords(k);
        if (keyword < 0 && kw.kind == KeywordDialog) {
            keyword = k;
            Dialogue& d = kw.dialogues(opponentSideIndex(g()), 1);
            for (int i = 1; i <= 6; ++i)
                d.lines[i].clear();
            d.lines[1] = question;
            d.lines[2] = QStringLiteral("At home.");
        } else if (!kw.name.endsWith(QLatin1Char('%'))) {
            kw.name += QLatin1Char('%');
        }
    }
    QVERIFY(keyword >= 0);
    g().currentPerson = 1;
    g().career.aiCalledPersons[1] = 1;
    g().career.aiFallbackUsed[1] = 0;
    g().career.reputation = 1000; // always sustained
    ComfortSettings comfort;
    comfort.clickAfterCourtLine = clickAfterLine;
    m_shell->setComfort(comfort);
    setWaitSpeed(0.3);
    g().waitSpeed = 0.3;
    bool tabbed = false, went = false, focusBack = false;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (!tabbed && screen->Command3->isVisible() && screen->courtTalk->isVisible() && screen->courtTalk->text() == question) {
            tabbed = true;
            type(clickAfterLine ? QStringLiteral("Tab>Command3") : QStringLiteral("Tab>Command3 Return"));
        } else if (clickAfterLine && tabbed && !went && screen->waitingForClick()) {
            went = true;
            type(QStringLiteral("Return"));
        } else if (went && !focusBack && !screen->waitingForClick() && screen->Command3->isVisible()) {
            focusBack = focused() == QLatin1String("Command3");
        } else if (screen->waitingForClick()) {
            QTest::keyClick(&stage(), Qt::Key_Escape);
        }
    });
    sampler.start(5);
    OpponentInterrogation(g(), 1);
    sampler.stop();
    setWaitSpeed(0);
    QVERIFY(tabbed);
    QCOMPARE(g().court.objections, objections);
    QCOMPARE(g().career.reputation, objections ? 1002.5 : 1000.0);
    if (clickAfterLine) {
        QVERIFY(went);
        QVERIFY(focusBack);
    }
    // The button went away with the keyboard on it: the screen has the keyboard again.
    QCOMPARE(stage().surface()->focusWidget(), screen);
}

void KeysTest::waitEscape_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("waited out") << false;
    QTest::newRow("Escape hurries it") << true;
}

void KeysTest::waitEscape()
{
    // Sixty minutes in the wait window: Escape lets the rest pass without the wait, the clock ends where it
    // would have.
    QFETCH(bool, escape);
    Game& game = g();
    game.career.currentTime = QStringLiteral("0805");
    game.waitMinutes = 60;
    setWaitSpeed(0.2);
    const qint64 full = 60 * qint64(scaledMs(50));
    if (escape)
        QTimer::singleShot(40, this, [this] { QTest::keyClick(&stage(), Qt::Key_Escape); });
    const qint64 before = StageWindow::pausedMs();
    WaitWindow window(game);
    frmWait::run(*m_shell, game, window);
    const qint64 waited = StageWindow::pausedMs() - before;
    setWaitSpeed(0);
    QCOMPARE(game.career.currentTime, QStringLiteral("0905"));
    QCOMPARE(window.steps(), 60);
    if (escape)
        QVERIFY2(waited < full / 2, qPrintable(QString::number(waited)));
    else
        QCOMPARE(waited, full);
}

void KeysTest::chatByKeys()
{
    // The office's chat: Tab to the chat button, Enter; the list of persons has the keyboard, Down picks one
    // and Enter calls.
    for (int p = 1; p <= g().loadedCase.personCount; ++p) {
        g().loadedCase.persons(p).daysAfterStart = 0;
        g().career.knownPersons(p) = -1;
    }
    g().career.currentTime = QStringLiteral("0805");
    g().career.currentTurn = 1;
    g().career.currentPlace = 0;
    g().st().openGameScreen(g());
    g().st().hidePanels();
    g().st().showPanel(Panel::Office);
    auto* screen = static_cast<QtStage*>(g().stage)->gameScreen();
    QVERIFY(screen->isVisible());
    type(QStringLiteral("Tab>Command6 Return"));
    QVERIFY(screen->picIRC->isVisible());
    QCOMPARE(g().chat.state, 1);
    QCOMPARE(focused(), QStringLiteral("IRClist"));
    QVERIFY(screen->IRClist->count() > 0);
    type(QStringLiteral("Down Return"));
    QCOMPARE(g().chat.state, 2);
    QVERIFY(screen->IRCdisplay->toPlainText().contains(QStringLiteral("CONNECTION ESTABLISHED")));
    // T opens the transcript from the list as from the screen.
    QCOMPARE(focused(), QStringLiteral("IRClist"));
    type(QStringLiteral("T"));
    QVERIFY(screen->findChild<QWidget*>(QStringLiteral("frmTranscript")));
}

void KeysTest::mousePlayerKeepsTheLook()
{
    // After a click the lists that open leave the keyboard where it was: no teal border, no ring.
    stage().setKeyboardInUse(true);
    frmCourt* screen = atCourt();
    QTest::mouseClick(stage().viewport(), Qt::LeftButton, {}, stage().viewFromStage(QPointF(100, 500)));
    QVERIFY(!stage().keyboardInUse());
    g().OpenWitnessSelection(g());
    QVERIFY(screen->picIS->isVisible());
    QCOMPARE(focused(), QStringLiteral("frmCourt"));
    // The first arrow key still reaches the list.
    type(QStringLiteral("Down"));
    QCOMPARE(screen->ISlist->currentRow(), 1);
    QVERIFY(stage().keyboardInUse());
    auto* ring = stage().surface()->findChild<QWidget*>(QStringLiteral("focusRing"));
    QVERIFY(!ring || !ring->isVisible());
}

void KeysTest::tabSkipsWhatAPanelCovers()
{
    // At a place Tab reaches TALK; once the conversation lies over the place, it reaches the conversation's
    // controls and never the place's buttons under it, which no click could reach either.
    for (int p = 1; p <= g().loadedCase.personCount; ++p)
        g().career.knownPersons(p) = -1;
    g().career.currentTime = QStringLiteral("0805");
    g().career.currentTurn = 1;
    g().career.currentPlace = 2;
    g().st().openGameScreen(g());
    g().st().hidePanels();
    g().st().showPanel(Panel::Other);
    const auto visit = [this] {
        QStringList seen;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(&stage(), Qt::Key_Tab);
            seen << focused();
        }
        return seen;
    };
    QVERIFY(visit().contains(QStringLiteral("Command9")));
    g().st().showPanel(Panel::Talk);
    const QStringList seen = visit();
    QVERIFY2(seen.contains(QStringLiteral("talkOK")), qPrintable(seen.join(u',')));
    for (const QString& under : {QStringLiteral("Command9"), QStringLiteral("Command10"), QStringLiteral("Command11"), QStringLiteral("listOther")})
        QVERIFY2(!seen.contains(under), qPrintable(seen.join(u',')));
}

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
