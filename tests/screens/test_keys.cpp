// Every screen and overlay by keyboard alone, keys given to the game's window as a player types them: Tab
// goes round the controls of what is on top, Enter and Space press the focused button, Escape closes an
// overlay, and the focused button wears the focus ring.
#include "casegen.h"
#include "careerstart.h"
#include "frmsaveload.h"
#include "frmvisor.h"
#include "game.h"
#include "help.h"
#include "menu.h"
#include "screens.h"
#include "screensfixture.h"
#include "shell.h"
#include "stagewindow.h"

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

private:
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
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right}};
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

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
