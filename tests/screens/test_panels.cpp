// The investigation panels of the game screen driven through their controls: hotspots at their edges, the
// law database's pages and the talk list after a keyword was discussed.
#include "casegen.h"
#include "chat.h"
#include "careerstart.h"
#include "conversation.h"
#include "frmgame.h"
#include "game.h"
#include "qtstage.h"
#include "screens.h"
#include "settings.h"
#include "shell.h"
#include "screensfixture.h"
#include "ucpicture.h"

#include <QTimer>
#include <QtTest>

using namespace qv;

// Each slot drives one panel of the game screen through its widgets and checks what the player
// would see, together with the Game state the clicks change; init and cleanup bracket every slot
// and data row, so each one starts from a fresh shell and case.
class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hotspotEdges_data();
    void hotspotEdges();
    void hotspotHelp_data();
    void hotspotHelp();
    void lawPaging();
    void computerWindows();
    void talkButtonCaption();
    void textsArePlain();
    void noticesLeaveTheButtonsFree();
    void monologueBalloon_data();
    void monologueBalloon();
    void officeMeetingNotice();
    void talkListRefill();
    void argumentWindow_data();
    void chatStates();
    void escapeAndOrganiserShortcut();
    void argumentWindow();

private:
    // Puts the career at 08:05 on turn 1 at the given place, opens the game screen and leaves only
    // the office panel (place 0) or the place panel visible. It assumes the stage is a QtStage.
    frmGame* openGame(int place);
    // Declared before m_shell, so as a member it is destroyed after it; cleanup also resets the
    // shell first.
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
};

void PanelsTest::init()
{
    // Fills both members, so the shell and its game exist before the case is built below.
    test::startScreens(m_folder, m_shell, 2);
    // A fixed seed for makeCase, so every slot gets the same case from this generator.
    Rnd r(5);
    CaseShape shape;
    shape.trialStartDay = 5;
    CaseFile c = makeCase(r, shape);
    // Three law paragraphs in a one-based array, so lawPaging expects "FOUND 3 LAW CONNECTIONS"
    // and pages 1 to 3.
    c.paragraphCount = 3;
    c.lawParagraphs.redim(1, 3);
    for (int i = 1; i <= 3; ++i)
        c.lawParagraphs(i) = QStringLiteral("Paragraph %1").arg(i);
    // Place 2 gets exactly one hotspot, which the hotspot slots press and outline; hotspotHelp
    // swaps in its own pair.
    CasePlace& p = c.places(2);
    p.hotspotCount = 1;
    p.hotspots.redim(1, 1);
    // The first four numbers give x from 100 to 200 and y from 100 to 150, as the outline
    // rectangle checked in hotspotHelp shows; the last is the keyword index that hotspotHelp marks
    // as known.
    p.hotspots(1) = Hotspot{100, 200, 100, 150, 0, 1};
    // The case is written and selected again as a file, so the game reads it the way it reads any
    // case.
    QVERIFY(saveCaseFile(m_folder->path(QStringLiteral("p.qvx")), c));
    Game& g = m_shell->game();
    g.career.playerName = QStringLiteral("Ana");
    QVERIFY(selectCase(g, m_folder->path(QString()), QStringLiteral("p.qvx")));
    startCase(g, false);
}

void PanelsTest::cleanup()
{
    // The shell goes first so it stops using the program folder before the folder is removed.
    m_shell.reset();
    m_folder.reset();
}

frmGame* PanelsTest::openGame(int place)
{
    Game& g = m_shell->game();
    // 08:05 is the starting point the time checks rely on: a law search moves it to 08:20 and an
    // argument step to 09:05.
    g.career.currentTime = QStringLiteral("0805");
    g.career.currentTurn = 1;
    g.career.currentPlace = quint8(place);
    g.st().openGameScreen(g);
    // Hiding every panel first leaves exactly one of the two visible, whatever the screen showed
    // before.
    g.st().hidePanels();
    g.st().showPanel(place == 0 ? Panel::Office : Panel::Other);
    return static_cast<QtStage*>(g.stage)->gameScreen();
}

void PanelsTest::hotspotEdges_data()
{
    // Border points of the 100..200 by 100..150 hotspot are misses. Only points strictly inside,
    // such as (101, 101), count as a hit.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("examined");
    QTest::newRow("inside") << QPoint(150, 120) << true;
    QTest::newRow("just inside the corner") << QPoint(101, 101) << true;
    QTest::newRow("left edge") << QPoint(100, 120) << false;
    QTest::newRow("right edge") << QPoint(200, 120) << false;
    QTest::newRow("top edge") << QPoint(150, 100) << false;
    QTest::newRow("bottom edge") << QPoint(150, 150) << false;
    QTest::newRow("outside") << QPoint(300, 300) << false;
}

void PanelsTest::hotspotEdges()
{
    QFETCH(QPoint, at);
    QFETCH(bool, examined);
    frmGame* screen = openGame(2);
    Game& g = m_shell->game();
    // Out of examine mode a press does nothing.
    QTest::mousePress(screen->picOther, Qt::LeftButton, {}, QPoint(150, 120));
    QVERIFY(!g.monologueOpen);
    // Command10 switches examine mode on and hides TALK (Command9) and End Turn (Command11) while
    // it lasts.
    screen->Command10->click();
    QVERIFY(g.examineMode);
    QVERIFY(!screen->Command9->isVisibleTo(screen) && !screen->Command11->isVisibleTo(screen));
    QTest::mousePress(screen->picOther, Qt::LeftButton, {}, at);
    QCOMPARE(g.monologueOpen, examined);
    QCOMPARE(screen->picMonolog->isVisibleTo(screen), examined);
    // A hit ends the examine mode and brings TALK and End Turn back.
    QCOMPARE(bool(g.examineMode), !examined);
    QCOMPARE(screen->Command11->isVisibleTo(screen), examined);
    if (examined) {
        QVERIFY(!screen->lblMonolog->text().isEmpty());
        // A hit opens a balloon of at least its base height that reaches below the monologue
        // label.
        QVERIFY(screen->baloon->height() >= 119);
        QVERIFY(screen->baloon->geometry().bottom() >= screen->lblMonolog->geometry().bottom());
    }
}

void PanelsTest::hotspotHelp_data()
{
    // Outlines show only with the option on and while H is held. The expected rectangle covers
    // only the hotspot whose keyword is known.
    QTest::addColumn<bool>("option");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("outlined");
    QTest::newRow("option off") << false << int(Qt::Key_H) << false;
    QTest::newRow("option on, H held") << true << int(Qt::Key_H) << true;
    QTest::newRow("option on, another key") << true << int(Qt::Key_Space) << false;
}

void PanelsTest::hotspotHelp()
{
    QFETCH(bool, option);
    QFETCH(int, key);
    QFETCH(bool, outlined);
    Game& g = m_shell->game();
    ComfortSettings comfort;
    comfort.hotspotHelp = option;
    // The comfort settings are set before the screen is opened.
    m_shell->setComfort(comfort);
    // Two hotspots: the first one's keyword is known (it was examined), the second one's is not.
    CasePlace& place = g.loadedCase.places(2);
    place.hotspotCount = 2;
    place.hotspots.redim(1, 2);
    place.hotspots(1) = Hotspot{100, 200, 100, 150, 0, 1};
    place.hotspots(2) = Hotspot{300, 400, 300, 350, 0, 2};
    // -1 marks keyword 1 as known and 0 leaves keyword 2 unknown.
    g.career.knownKeywords(1) = -1;
    g.career.knownKeywords(2) = 0;
    frmGame* screen = openGame(2);
    // Nothing is outlined before a key is pressed, in any row.
    QVERIFY(!screen->hotspotHelpShown());
    QTest::keyPress(screen, Qt::Key(key));
    QCOMPARE(screen->hotspotHelpShown(), outlined);
    if (outlined)
        QCOMPARE(screen->hotspotHelpRects(), (QList<QRect>{QRect(QPoint(100, 100), QPoint(200, 150))}));
    // Releasing the key clears the outlines again, in every row.
    QTest::keyRelease(screen, Qt::Key(key));
    QVERIFY(!screen->hotspotHelpShown());

    // The pointer changes over any hotspot, examined or not, in examine mode only.
    emit screen->picOther->moved(QPoint(350, 320));
    // (350, 320) lies inside the second hotspot, yet without examine mode the pointer is not set.
    QVERIFY(!screen->picOther->testAttribute(Qt::WA_SetCursor));
    screen->Command10->click();
    // Both hotspots are tried, the known and the unknown one. Moving to (250, 250), outside both,
    // must clear the pointer each time.
    for (const QPoint at : {QPoint(150, 120), QPoint(350, 320)}) {
        emit screen->picOther->moved(at);
        QVERIFY(screen->picOther->testAttribute(Qt::WA_SetCursor));
        emit screen->picOther->moved(QPoint(250, 250));
        QVERIFY(!screen->picOther->testAttribute(Qt::WA_SetCursor));
    }
}

void PanelsTest::monologueBalloon_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << "A short look.";
    QTest::newRow("three lines") << "First.\nSecond.\nThird.";
    QTest::newRow("many lines") << QString(QStringLiteral("A longer look at the place. ")).repeated(20);
}

void PanelsTest::monologueBalloon()
{
    // The balloon is 120 high and grows with a label taller than 60: label height + 60.
    QFETCH(QString, text);
    frmGame* screen = openGame(2);
    screen->showMonologue(QStringLiteral("desktop"), text);
    const int h = screen->lblMonolog->height();
    // Worked example: a label 80 high gives a balloon of 140, and one 40 high keeps 120.
    QCOMPARE(screen->baloon->height(), h > 60 ? h + 60 : 120);
    // Two line breaks mean three lines, and that row must actually make the label grow.
    if (text.count(QLatin1Char('\n')) == 2)
        QVERIFY2(h > 60, "three lines are taller than 60");
}

void PanelsTest::officeMeetingNotice()
{
    // One line above the button row; the lines run along the top of the row and around Receive person.
    frmGame* screen = openGame(0);
    screen->setMeetingNotice(QStringLiteral("Ann Veld is waiting to see you."));
    // The notice is a label with a shadow label 3 pixels down and to the right, found by these
    // object names.
    auto* text = screen->findChild<QLabel*>(QStringLiteral("meeting(1)"));
    auto* shadow = screen->findChild<QLabel*>(QStringLiteral("meeting(0)"));
    QVERIFY(text && shadow);
    QCOMPARE(text->geometry(), QRect(17, 487, 601, 31));
    QCOMPARE(shadow->pos(), QPoint(20, 490));
    QCOMPARE(text->text(), QStringLiteral("Ann Veld is waiting to see you."));
    QRect frame;
    // The five lines lnMeeting(0..4) must together cover 0..649 by 520..589, the button row below
    // the notice.
    for (int i = 0; i < 5; ++i) {
        auto* line = screen->findChild<QWidget*>(QStringLiteral("lnMeeting(%1)").arg(i));
        QVERIFY(line && line->isVisibleTo(screen));
        frame |= line->geometry();
    }
    QCOMPARE(frame, QRect(0, 520, 650, 70));
    QVERIFY(QRect(260, 520, 72, 70).contains(screen->btnMeeting->geometry()));
    QVERIFY(screen->btnMeeting->isVisibleTo(screen));
    // An empty notice hides the text, the button and the lines.
    screen->setMeetingNotice(QString());
    QVERIFY(!text->isVisibleTo(screen) && !screen->btnMeeting->isVisibleTo(screen));
    QVERIFY(!screen->findChild<QWidget*>(QStringLiteral("lnMeeting(0)"))->isVisibleTo(screen));
}

void PanelsTest::lawPaging()
{
    frmGame* screen = openGame(0);
    Game& g = m_shell->game();
    // Command1 starts the computer. The law icon Image3 appears only after the boot, hence the
    // retrying check.
    screen->Command1->click();
    QTRY_VERIFY(screen->Image3->isVisibleTo(screen));
    screen->Image3->click();
    QVERIFY(screen->lawWindow->isVisibleTo(screen));
    // Before a search there are no pages, so Next is off.
    QVERIFY(!screen->lawNextBtn->isEnabled());
    screen->LAWsearch->click();
    // The search takes 15 minutes of game time, from 08:05 to 08:20.
    QCOMPARE(g.career.currentTime, QStringLiteral("0820"));
    QCOMPARE(screen->lawTitle->text(), QStringLiteral("FOUND 3 LAW CONNECTIONS"));
    QVERIFY(screen->lawText->toPlainText().contains(QStringLiteral("Paragraph 1")));
    QVERIFY(!screen->lawBackBtn->isEnabled());
    // Two clicks move from page 1 to page 3, the last page, where Next turns off and Back turns
    // on.
    screen->lawNextBtn->click();
    screen->lawNextBtn->click();
    QVERIFY(screen->lawText->toPlainText().contains(QStringLiteral("Paragraph 3")));
    QVERIFY(!screen->lawNextBtn->isEnabled());
    QVERIFY(screen->lawBackBtn->isEnabled());
    screen->lawBackBtn->click();
    QVERIFY(screen->lawText->toPlainText().contains(QStringLiteral("Paragraph 2")));
    // After one search, the search button stays disabled while paging.
    QVERIFY(!screen->LAWsearch->isEnabled());
}

void PanelsTest::computerWindows()
{
    frmGame* screen = openGame(0);
    Game& g = m_shell->game();
    // The way out is there from the first moment of the boot.
    screen->Command1->click();
    QVERIFY(g.computer.booting);
    QVERIFY(screen->Image4->isVisibleTo(screen));
    QVERIFY(!screen->Image3->isVisibleTo(screen));
    screen->Image4->click();
    QVERIFY(!screen->picComputer->isVisibleTo(screen));
    QVERIFY(screen->picOffice->isVisibleTo(screen));

    screen->Command1->click();
    QTRY_VERIFY(screen->Image3->isVisibleTo(screen));
    const QList<std::pair<QPushButton*, const char*>> captions = {
        {screen->LAWsearch, "SEARCH"}, {screen->LAWquit, "QUIT"},          {screen->lawBackBtn, "<"},
        {screen->lawNextBtn, ">"},     {screen->BrowserSearch, "SEARCH"}, {screen->BrowserQuit, "QUIT"}};
    // Captions are compared as plain text.
    for (const auto& [button, caption] : captions)
        QCOMPARE(button->text(), QLatin1String(caption));

    // The law window's close box closes it; opened again it starts over, without the last page.
    screen->Image3->click();
    screen->LAWsearch->click();
    screen->lawNextBtn->click();
    QVERIFY(screen->lawText->toPlainText().contains(QStringLiteral("Paragraph 2")));
    QCOMPARE(screen->Image9->geometry(), QRect(360, 0, 21, 21));
    screen->Image9->click();
    QVERIFY(!screen->lawWindow->isVisibleTo(screen));
    screen->Image3->click();
    // A reopened window hides text and title until a new search, and the search button is enabled
    // again.
    QVERIFY(!screen->lawText->isVisibleTo(screen));
    QVERIFY(!screen->lawTitle->isVisibleTo(screen));
    QVERIFY(screen->LAWsearch->isEnabled());
    screen->LAWsearch->click();
    QVERIFY(screen->lawText->isVisibleTo(screen));
    QVERIFY(screen->lawText->toPlainText().contains(QStringLiteral("Paragraph 1")));

    // The browser asks its question above the list and closes by its close box.
    screen->Image1->click();
    QVERIFY(screen->browserWindow->isVisibleTo(screen));
    QVERIFY(screen->lblBrowser->isVisibleTo(screen));
    QCOMPARE(screen->lblBrowser->text(), QStringLiteral("What do you want to search for?"));
    // The list sits below the question label at fixed coordinates, and the close box matches the
    // law window's.
    QCOMPARE(screen->browserList->geometry(), QRect(75, 200, 215, 109));
    QCOMPARE(screen->Image7->geometry(), QRect(360, 0, 21, 21));
    screen->Image7->click();
    QVERIFY(!screen->browserWindow->isVisibleTo(screen));
}

void PanelsTest::talkButtonCaption()
{
    frmGame* screen = openGame(2);
    // The prompt tells the player to click TALK: the button says so.
    QVERIFY(screen->placePrompt.text->text().contains(QStringLiteral("click TALK")));
    QCOMPARE(screen->Command9->text(), QStringLiteral("TALK"));
    QCOMPARE(screen->Command9->geometry(), QRect(360, 530, 51, 51));
    QVERIFY(screen->Command9->isVisibleTo(screen));
}

void PanelsTest::textsArePlain()
{
    // A player's name and a case's texts that look like markup are shown as they were typed.
    Game& g = m_shell->game();
    const QString name = QStringLiteral("<b>Ana</b>");
    // Markup-like name and text: if any label interpreted them as rich text, its text format would
    // not be PlainText.
    const QString text = QStringLiteral("<img src=\"/etc/hosts\"> is <i>here</i>");
    g.career.playerName = name;
    frmGame* screen = openGame(2);
    g.st().showMonologue(QStringLiteral("shipoffice"), text);
    g.st().showTalkPortrait(text, QString());
    QCOMPARE(screen->lblMonolog->text(), text);
    QCOMPARE(screen->picPlayer->lblText->text(), name);
    int shown = 0;
    // Every label with text on the screen is checked, not only the two set here.
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        ++shown;
        QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
    }
    // At least six labels must carry text, so the loop cannot pass by checking almost nothing.
    QVERIFY2(shown >= 6, qPrintable(QString::number(shown)));
}

void PanelsTest::noticesLeaveTheButtonsFree()
{
    frmGame* screen = openGame(0);
    screen->setMeetingNotice(QStringLiteral("Kob Rulz is waiting to see you."));
    // The office notice and its shadow are 601 by 31, with the shadow 3 pixels further down and
    // right; none of the office buttons may overlap the shadow.
    QCOMPARE(screen->officeNotice.text->geometry(), QRect(17, 487, 601, 31));
    QCOMPARE(screen->officeNotice.shadow->geometry(), QRect(20, 490, 601, 31));
    QVERIFY(screen->btnMeeting->isVisibleTo(screen));
    for (QPushButton* b : {screen->Command1, screen->Command3, screen->Command5, screen->Command6, screen->btnMeeting, screen->Command4})
        QVERIFY2(!b->geometry().intersects(screen->officeNotice.shadow->geometry()), qPrintable(b->objectName()));
    // The same rule holds on the place panel between its buttons, its list and the place prompt's
    // shadow.
    for (QWidget* b : {static_cast<QWidget*>(screen->Command9), static_cast<QWidget*>(screen->Command10),
                       static_cast<QWidget*>(screen->Command11), static_cast<QWidget*>(screen->listOther)})
        QVERIFY2(!b->geometry().intersects(screen->placePrompt.shadow->geometry()), qPrintable(b->objectName()));
}

void PanelsTest::talkListRefill()
{
    Game& g = m_shell->game();
    int person = 0;
    // Looks for the first person at a place index above 1 who has something to talk about. Without
    // one the slot is skipped instead of failing.
    for (int p = 1; p <= g.loadedCase.personCount && !person; ++p)
        if (g.loadedCase.persons(p).placeIndex > 1 && !talkKeywords(g, p).empty())
            person = p;
    if (!person)
        QSKIP("the generated case has nobody to talk to at a place");
    frmGame* screen = openGame(g.loadedCase.persons(person).placeIndex);
    // Present persons and the selected row are set directly, so TALK acts on that person without
    // the screen's own list logic.
    g.personsPresent = {person};
    g.st().showPersonsPresent({ListEntry{QStringLiteral("x"), person}}, 0);
    g.personSelected = 0;
    screen->Command9->click();
    QVERIFY(screen->picTalk->isVisibleTo(screen));
    // Each row stores its keyword index under Qt::UserRole. The last row, "End talking", has none,
    // so the comparisons drop it.
    auto listed = [screen] {
        QList<int> keys;
        for (int i = 0; i < screen->TalkList->count(); ++i)
            keys << screen->TalkList->item(i)->data(Qt::UserRole).toInt();
        return keys;
    };
    auto expected = [&g, person] {
        QList<int> keys;
        for (int k : talkKeywords(g, person))
            keys << k;
        return keys;
    };
    QCOMPARE(listed().mid(0, listed().size() - 1), expected());
    QCOMPARE(screen->TalkList->item(screen->TalkList->count() - 1)->text(), QStringLiteral("End talking"));
    // Discussing the first keyword writes a line headed by the player's name in capitals, Ana from
    // init.
    screen->TalkList->setCurrentRow(0);
    screen->talkOK->click();
    QVERIFY(screen->talkDisplay->toPlainText().contains(QStringLiteral("ANA: ")));
    // Only while the turn goes on is the list refilled, and it must then match the keywords
    // recomputed after the talk.
    if (g.turnEnded == 0)
        QCOMPARE(listed().mid(0, listed().size() - 1), expected());
}

void PanelsTest::argumentWindow_data()
{
    // The percentage is progress out of 2.5: 1.0 gives 40%, and 0.3125 gives 12.5, which is
    // rounded half to even down to 12. At 2.5 the text says it is done and no button is shown.
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("button");
    QTest::newRow("not started") << 0.0 << "Opening argument is not yet written" << "Start writing opening argument";
    QTest::newRow("forty per cent") << 1.0 << "Opening argument is 40% written" << "Continue writing opening argument";
    QTest::newRow("half to even") << 0.3125 << "Opening argument is 12% written" << "Continue writing opening argument";
    QTest::newRow("done") << 2.5 << "Opening argument is excelently written" << "";
}

void PanelsTest::argumentWindow()
{
    QFETCH(double, progress);
    QFETCH(QString, label);
    QFETCH(QString, button);
    frmGame* screen = openGame(0);
    Game& g = m_shell->game();
    g.career.argumentProgress = progress;
    screen->Command1->click();
    // Image2, the argument icon, appears after the computer has booted.
    QTRY_VERIFY(screen->Image2->isVisibleTo(screen));
    screen->Image2->click();
    QCOMPARE(screen->argLabel->text(), label);
    QCOMPARE(screen->ArgBtn->isVisibleTo(screen), !button.isEmpty());
    if (button.isEmpty())
        return;
    QCOMPARE(screen->ArgBtn->text(), button);
    screen->ArgBtn->click();
    // Only at zero progress does the button open the tone choice. Tone 0 is preselected, and tone
    // 2 is picked here and must be stored.
    if (progress == 0) {
        // The tone is chosen once, before the first step.
        QVERIFY(screen->argTone[0]->isChecked());
        screen->argTone[2]->click();
        screen->argStart->click();
        QCOMPARE(int(g.career.argumentTone), 2);
    }
    // 08:05 is an even hour: a full step of 0.25 and 60 minutes.
    QCOMPARE(g.career.argumentProgress, progress + 0.25);
    QCOMPARE(g.career.currentTime, QStringLiteral("0905"));
}

void PanelsTest::chatStates()
{
    frmGame* screen = openGame(0);
    Game& g = m_shell->game();
    // Command6 opens the chat in state 1, the list of people to call. The list must match
    // chatPersons.
    screen->Command6->click();
    QVERIFY(screen->picIRC->isVisibleTo(screen));
    QCOMPARE(g.chat.state, 1);
    QVERIFY(!screen->IRCpicture->isVisibleTo(screen));
    QCOMPARE(screen->IRClist->count(), int(chatPersons(g).size()));
    if (screen->IRClist->count() == 0)
        QSKIP("nobody known to call");
    const QString caption = screen->IRCok->text();
    // Without a choice the button does nothing.
    screen->IRClist->setCurrentRow(-1);
    screen->IRCok->click();
    QCOMPARE(g.chat.state, 1);
    screen->IRClist->setCurrentRow(0);
    // Connecting moves to state 2, shows the partner's picture and changes the button to
    // "Discuss".
    screen->IRCok->click();
    QCOMPARE(g.chat.state, 2);
    QVERIFY(screen->IRCpicture->isVisibleTo(screen));
    QCOMPARE(screen->IRCok->text(), QStringLiteral("Discuss"));
    QVERIFY(screen->IRCdisplay->toPlainText().contains(QStringLiteral("CONNECTION ESTABLISHED")));
    QVERIFY(caption != screen->IRCok->text());
    // Time passed for the connection: 5 minutes, then 10 per further step.
    QVERIFY(g.career.currentTime > QStringLiteral("0805"));
    // Command8 closes the chat panel and clears chatOpen.
    screen->Command8->click();
    QVERIFY(!screen->picIRC->isVisibleTo(screen));
    QVERIFY(!g.chatOpen);
}

void PanelsTest::escapeAndOrganiserShortcut()
{
    frmGame* screen = openGame(0);
    Game& g = m_shell->game();
    QTest::keyClick(screen, Qt::Key_Escape);
    // Escape sets skipSpeech to -1.
    QCOMPARE(g.skipSpeech, qint16(-1));
    // A press on a label of the mini organiser opens the organiser once, for viewing.
    int opened = 0;
    // Zero-delay timers fire in whichever event loop runs next, the overlay's own or the
    // processEvents call below. The first closes frmVisor, and the second closes and counts any
    // further overlay, so opened counts how often the organiser opened.
    QTimer::singleShot(0, this, [&] {
        ++opened;
        m_shell->stage().finishOverlay(m_shell->stage().surface()->findChild<QWidget*>(QStringLiteral("frmVisor")));
        QTimer::singleShot(0, this, [&] {
            if (m_shell->stage().overlayDepth() > 0) {
                ++opened;
                m_shell->stage().finishOverlay(m_shell->stage().surface()->findChild<QWidget*>(QStringLiteral("frmVisor")));
            }
        });
    });
    // Set to -1 beforehand so the 0 checked afterwards shows the organiser was opened for viewing.
    g.planningOpen = -1;
    QTest::mousePress(screen->lblPlaceToGo[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(opened, 1);
    QCOMPARE(g.planningOpen, qint16(0));
    // While the busy cover lies over it, the shortcut does nothing.
    g.st().setLogInCover(true);
    QTest::mousePress(screen->lblPlaceToGo[0], Qt::LeftButton);
    QCOMPARE(m_shell->stage().overlayDepth(), 0);
}

QTEST_MAIN(PanelsTest)
#include "test_panels.moc"
