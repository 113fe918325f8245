// The court screen driven through its controls: the selection panel and the spy report, the balloon, Escape,
// the objection button's window, the reputation after a ruling and after the verdict, and the demo's trial.
#include "careerscreens.h"
#include "casegen.h"
#include "careerstart.h"
#include "casesummary.h"
#include "clockscreens.h"
#include "court.h"
#include "dayengine.h"
#include "frmcourt.h"
#include "frmgame.h"
#include "frmvisor.h"
#include "game.h"
#include "jury.h"
#include "media.h"
#include "persons.h"
#include "qtstage.h"
#include "screens.h"
#include "shell.h"
#include "screensfixture.h"
#include "simulatecommand.h"
#include "simulation.h"
#include "trialrun.h"
#include "ucpicture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace qv;

namespace {

// Answers whatever the hearing and the day ask next: START TURN, messages, the organiser, and every
// interrogation with its last row ("End interogation"), unless `question` picks another row.
class Hands : public QObject {
public:
    Hands(Shell& shell, std::function<int(const QListWidget*)> question = {})
        : m_shell(shell)
        , m_question(std::move(question))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        m_timer.start(1);
    }

    // The lines of the case summary card it closed, if one came, and the page that lay under it.
    QStringList summary;
    QString pageUnderCard;

private:
    void step()
    {
        for (frmCaseSummary* card : m_shell.stage().surface()->findChildren<frmCaseSummary*>())
            if (card->isVisible()) {
                summary = {card->lblVerdict->text(), card->lblVote->text(), card->lblReputation->text(), card->lblClues->text()};
                if (QWidget* under = m_shell.stage().currentPage())
                    pageUnderCard = under->objectName();
                QTest::keyClick(card, Qt::Key_Escape);
                return;
            }
        for (QPushButton* b : m_shell.stage().surface()->findChildren<QPushButton*>())
            if (b->isVisible() && (b->objectName() == QLatin1String("btnStartTurn") || b->text() == QLatin1String("OK"))) {
                b->click();
                return;
            }
        auto* stage = static_cast<QtStage*>(m_shell.game().stage);
        frmCourt* court = stage->court();
        if (court && court->TalkList->isVisible()) {
            const int row = m_question ? m_question(court->TalkList) : court->TalkList->count() - 1;
            court->TalkList->setCurrentRow(row);
            court->talkOK->click();
        }
    }

    Shell& m_shell;
    std::function<int(const QListWidget*)> m_question;
    QTimer m_timer;
};

} // namespace

class CourtScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selectionListsCallablePersons();
    void confirmWithAtMostTwoTicked();
    void spyStates_data();
    void spyStates();
    void balloonGrowsWithText_data();
    void balloonGrowsWithText();
    void escapeCutsALine_data();
    void escapeCutsALine();
    void clickAfterEachLine_data();
    void clickAfterEachLine();
    void objectionWindow_data();
    void objectionWindow();
    void objectionByMouseWhileAClickRunsTheHearing();
    void confirmSelectionDoubleClicked();
    void courtDayEndsInTheFourthTurn();
    void verdictLeadsToTheNextCase();
    void demoPlaysToTheVerdict();

private:
    Game& g() { return m_shell->game(); }
    frmCourt* court() { return static_cast<QtStage*>(g().stage)->court(); }
    frmGame* gameScreen() { return static_cast<QtStage*>(g().stage)->gameScreen(); }
    // The court turn of a trial day, with the game screen under it; the opponent calls nobody.
    void atCourt(int trialDay = 1);
    frmCourt* openSelection();
    // One opponent question about `keyword` of witness 1: the opponent's text is set to these lines.
    void prepareOpponentQuestion(const QString& question, const QString& answer);
    void setSkills(bool playerSpies, bool opponentSpies);
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
    int m_dialogKeyword = -1;
};

void CourtScreenTest::init()
{
    setWaitSpeed(0);
    test::startScreens(m_folder, m_shell, 4);
    Rnd r(9);
    CaseShape shape;
    shape.persons = 4;
    shape.trialStartDay = 3;
    CaseFile c = makeCase(r, shape);
    c.caseName = QStringLiteral("COURT");
    QVERIFY(saveCaseFile(m_folder->path(QStringLiteral("court.qvx")), c));
    g().career.playerName = QStringLiteral("Ana");
    QVERIFY(selectCase(g(), m_folder->path(QString()), QStringLiteral("court.qvx")));
    startCase(g(), false);
}

void CourtScreenTest::cleanup()
{
    setWaitSpeed(0);
    m_shell.reset();
    m_folder.reset();
}

void CourtScreenTest::atCourt(int trialDay)
{
    test::openCourtOnTrialDay(g(), trialDay);
    QVERIFY(court());
    QVERIFY(court()->isVisible());
}

frmCourt* CourtScreenTest::openSelection()
{
    g().OpenWitnessSelection(g());
    return court();
}

void CourtScreenTest::setSkills(bool playerSpies, bool opponentSpies)
{
    g().career.playerSkill = quint8(playerSpies ? SkillSpy : SkillFastTalking);
    g().opponentTable[1].skill = quint8(opponentSpies ? SkillSpy : SkillFastTalking);
}

void CourtScreenTest::prepareOpponentQuestion(const QString& question, const QString& answer)
{
    // Every keyword but one dialog keyword is kept out of court; its opponent-side text with witness 1 is
    // the one exchange the opponent can ask.
    CaseFile& c = g().loadedCase;
    m_dialogKeyword = -1;
    for (int k = 0; k <= c.keywordLast; ++k) {
        CaseKeyword& kw = c.keywords(k);
        if (m_dialogKeyword < 0 && kw.kind == KeywordDialog) {
            m_dialogKeyword = k;
            Dialogue& d = kw.dialogues(opponentSideIndex(g()), 1);
            for (int i = 1; i <= 6; ++i)
                d.lines[i].clear();
            d.lines[1] = question;
            d.lines[2] = answer;
            d.sensitiveEffect = d.exactEffect = d.protectiveEffect = 0;
        } else if (!kw.name.endsWith(QLatin1Char('%'))) {
            kw.name += QLatin1Char('%');
        }
    }
    QVERIFY(m_dialogKeyword >= 0);
    g().currentPerson = 1;
    g().career.aiCalledPersons[1] = 1;
    g().career.aiFallbackUsed[1] = 0;
}

void CourtScreenTest::selectionListsCallablePersons()
{
    atCourt();
    CareerState& s = g().career;
    s.callsLeft(2, 1) = 1;
    s.callsLeft(3, 1) = 0;          // called twice already
    s.knownPersons(4) = 0;          // never met
    frmCourt* screen = openSelection();
    QVERIFY(screen->picIS->isVisible());
    QCOMPARE(screen->picIS->geometry(), QRect(200, 150, 400, 300));
    QCOMPARE(screen->ISok->text(), QStringLiteral("CONFIRM SELECTION"));
    const QStringList expected = {PersonName(g(), 1) + QStringLiteral(" (2)"), PersonName(g(), 2) + QStringLiteral(" (1)")};
    QStringList shown;
    for (int i = 0; i < screen->ISlist->count(); ++i) {
        shown << screen->ISlist->item(i)->text();
        QCOMPARE(screen->ISlist->item(i)->checkState(), Qt::Unchecked);
    }
    QCOMPARE(shown, expected);
    // The person at the list's position shows; a click on another shows that one.
    QCOMPARE(screen->ISpicture->text(), PersonName(g(), 1));
    QTest::mouseClick(screen->ISlist->viewport(), Qt::LeftButton, {},
                      screen->ISlist->visualItemRect(screen->ISlist->item(1)).center());
    QCOMPARE(screen->ISpicture->text(), PersonName(g(), 2));
    QCOMPARE(screen->ISpicture->picture(), PersonPicturePath(g(), 2));
    // So do the arrow keys.
    QTest::keyClick(screen->ISlist, Qt::Key_Up);
    QCOMPARE(screen->ISlist->currentRow(), 0);
    QCOMPARE(screen->ISpicture->text(), PersonName(g(), 1));
    QTest::keyClick(screen->ISlist, Qt::Key_Down);
    QCOMPARE(screen->ISpicture->text(), PersonName(g(), 2));
    QCOMPARE(screen->ISpicture->picture(), PersonPicturePath(g(), 2));
}

void CourtScreenTest::confirmWithAtMostTwoTicked()
{
    atCourt();
    frmCourt* screen = openSelection();
    QCOMPARE(screen->ISlist->count(), 4);
    auto tick = [screen](int row, bool on) {
        screen->ISlist->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    tick(0, true);
    tick(2, true);
    QVERIFY(screen->ISok->isEnabled());
    tick(3, true);
    QVERIFY(!screen->ISok->isEnabled());
    // A disabled button does nothing.
    screen->ISok->click();
    QVERIFY(screen->picIS->isVisible());
    QVERIFY(g().court.selectionOpen);
    tick(0, false);
    QVERIFY(screen->ISok->isEnabled());

    // Confirmed: the hearing runs to the end of the day with the two persons, in list order.
    Hands hands(*m_shell);
    const int third = screen->ISlist->item(2)->data(Qt::UserRole).toInt();
    const int fourth = screen->ISlist->item(3)->data(Qt::UserRole).toInt();
    screen->ISok->click();
    QCOMPARE(int(g().career.witnessSlot[0]), third);
    QCOMPARE(int(g().career.witnessSlot[1]), fourth);
    QCOMPARE(int(g().career.callsLeft(third, 1)), 1);
    QCOMPARE(int(g().career.callsLeft(fourth, 1)), 1);
    QCOMPARE(int(g().career.callsLeft(1, 1)), 2);
}

void CourtScreenTest::spyStates_data()
{
    QTest::addColumn<bool>("playerSpies");
    QTest::addColumn<bool>("opponentSpies");
    QTest::addColumn<int>("opponentPick"); // the person in the opponent's slot, 0 none
    QTest::addColumn<QString>("report");   // what the spy button shows; empty: no button
    QTest::newRow("nobody spies") << false << false << 0 << QString();
    QTest::newRow("only the opponent") << false << true << 0 << QString();
    QTest::newRow("player, opponent calls one") << true << false << 2
                                                << QStringLiteral("You found out that the other lawyer will interrogate:\r\n%2\r\n");
    QTest::newRow("player, opponent calls nobody")
        << true << false << 0 << QStringLiteral("You found out that the other lawyer will not call any persons today.");
    QTest::newRow("both spy") << true << true << 2
                              << QStringLiteral("Unfortunatly the other lawyer is also a spy and you were unable to find out anything.");
}

void CourtScreenTest::spyStates()
{
    QFETCH(bool, playerSpies);
    QFETCH(bool, opponentSpies);
    QFETCH(int, opponentPick);
    QFETCH(QString, report);
    atCourt();
    setSkills(playerSpies, opponentSpies);
    frmCourt* screen = openSelection();
    QCOMPARE(g().court.spyState, (playerSpies ? 1 : 0) + (opponentSpies ? 2 : 0));
    QCOMPARE(screen->isSPY->isVisible(), playerSpies);
    QCOMPARE(screen->ISok->width() == 161, playerSpies);
    QCOMPARE(screen->isSPY->toolTip(), QStringLiteral("Spy"));
    if (!playerSpies)
        return;
    // The report reads the opponent's slots when the button is pressed.
    for (int i = 0; i <= 3; ++i)
        g().career.witnessSlot[i] = 99;
    if (opponentPick)
        g().career.witnessSlot[0] = quint8(opponentPick);
    QVERIFY(!screen->isSPYinfo->isVisible());
    screen->isSPY->click();
    QCOMPARE(screen->isSPYinfo->text(), report.contains(QLatin1String("%2")) ? report.arg(PersonName(g(), opponentPick)) : report);
    QVERIFY(screen->isSPYinfo->isVisible());
    QVERIFY(!screen->ISlist->isVisible());
    QVERIFY(!screen->ISok->isVisible());
    screen->isSPY->click();
    QVERIFY(!screen->isSPYinfo->isVisible());
    QVERIFY(screen->ISlist->isVisible());
    QVERIFY(screen->ISok->isVisible());
}

void CourtScreenTest::balloonGrowsWithText_data()
{
    QTest::addColumn<int>("words");
    QTest::newRow("a word") << 1;
    QTest::newRow("a sentence") << 12;
    QTest::newRow("a speech") << 60;
    QTest::newRow("a long speech") << 120;
}

void CourtScreenTest::balloonGrowsWithText()
{
    QFETCH(int, words);
    atCourt();
    QStringList text;
    for (int i = 0; i < words; ++i)
        text << QStringLiteral("objection");
    g().st().showCourtLine(QStringLiteral("Judge Dred"), QStringLiteral("\\judge1.jpg"), text.join(QLatin1Char(' ')));
    frmCourt* screen = court();
    QVERIFY(screen->baloon->isVisible() && screen->courtTalk->isVisible() && screen->Image5->isVisible());
    QCOMPARE(screen->talkPicture->text(), QStringLiteral("Judge Dred"));
    QCOMPARE(screen->baloon->pos(), QPoint(30, 70));
    QCOMPARE(screen->baloon->width(), 531);
    QCOMPARE(screen->courtTalk->geometry().topLeft(), QPoint(60, 90));
    QCOMPARE(screen->courtTalk->width(), 470);
    const int label = screen->courtTalk->height();
    QVERIFY(label >= screen->courtTalk->heightForWidth(470));
    QCOMPARE(screen->baloon->height(), label > 60 ? label + 60 : 120);
    if (words >= 60)
        QVERIFY(label > 60);
    // The text always lies inside the balloon.
    QVERIFY(screen->baloon->geometry().contains(screen->courtTalk->geometry()));
    g().st().hideCourtLine(false);
    QVERIFY(!screen->baloon->isVisible() && !screen->courtTalk->isVisible() && !screen->talkPicture->isVisible());
}

void CourtScreenTest::escapeCutsALine_data()
{
    QTest::addColumn<bool>("keepPortrait");
    QTest::newRow("portrait kept") << true;
    QTest::newRow("portrait hidden") << false;
}

void CourtScreenTest::escapeCutsALine()
{
    QFETCH(bool, keepPortrait);
    atCourt();
    setWaitSpeed(1);
    g().waitSpeed = 1;
    // About sixteen seconds of speech, cut after a moment.
    const QString line = QString(300, QLatin1Char('a'));
    QPointer<frmCourt> screen = court();
    bool shownWhenPressed = false;
    QTimer::singleShot(150, this, [&] {
        shownWhenPressed = screen && screen->baloon->isVisible() && screen->courtTalk->text() == line;
        QTest::keyClick(screen, Qt::Key_Escape);
    });
    QElapsedTimer clock;
    clock.start();
    CourtSay(g(), line, kJudge, keepPortrait);
    QVERIFY(shownWhenPressed);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(g().skipSpeech, qint16(0));
    QVERIFY(!screen->baloon->isVisible());
    QCOMPARE(screen->talkPicture->isVisible(), keepPortrait);
}

void CourtScreenTest::clickAfterEachLine_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("input"); // what the player does: click, space, escape (in the wait), cut (Escape while spoken)
    QTest::addColumn<bool>("waits");
    QTest::newRow("off: the line goes by") << false << 0.01 << "" << false;
    QTest::newRow("on: a click goes on") << true << 0.01 << "click" << true;
    QTest::newRow("on: a key goes on") << true << 0.01 << "space" << true;
    QTest::newRow("on: Escape goes on") << true << 0.01 << "escape" << true;
    QTest::newRow("on: a line cut with Escape does not wait") << true << 0.01 << "cut" << false;
    QTest::newRow("on: fast waits never stop") << true << 0.0 << "" << false;
}

void CourtScreenTest::clickAfterEachLine()
{
    QFETCH(bool, option);
    QFETCH(double, speed);
    QFETCH(QString, input);
    QFETCH(bool, waits);
    atCourt();
    ComfortSettings comfort;
    comfort.clickAfterCourtLine = option;
    m_shell->setComfort(comfort);
    setWaitSpeed(speed);
    QPointer<frmCourt> screen = court();
    // A line cut short must be long enough to be cut while it is spoken.
    const QString line = input == QLatin1String("cut") ? QString(300, QLatin1Char('a')) : QStringLiteral("Order!");
    bool waited = false, balloonWhileWaiting = false, cut = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!screen)
            return;
        if (input == QLatin1String("cut") && !cut && screen->baloon->isVisible()) {
            cut = true;
            QTest::keyClick(screen, Qt::Key_Escape);
            return;
        }
        if (screen->waitingForClick()) {
            waited = true;
            balloonWhileWaiting = screen->baloon->isVisible() && screen->courtTalk->text() == line;
            if (input == QLatin1String("click"))
                QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(100, 400));
            else if (input == QLatin1String("space"))
                QTest::keyClick(screen, Qt::Key_Space);
            else if (input == QLatin1String("escape") || clock.elapsed() > 5000)
                QTest::keyClick(screen, Qt::Key_Escape);
        }
    });
    poll.start(1);
    CourtSay(g(), line, kJudge);
    poll.stop();
    QCOMPARE(waited, waits);
    QCOMPARE(balloonWhileWaiting, waits);
    QVERIFY(!screen->waitingForClick());
    QVERIFY(!screen->baloon->isVisible());
    QCOMPARE(g().skipSpeech, qint16(0));
}

void CourtScreenTest::objectionWindow_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("no objection") << false;
    QTest::newRow("objection while the question is spoken") << true;
}

void CourtScreenTest::objectionWindow()
{
    QFETCH(bool, click);
    atCourt();
    const QString question = QStringLiteral("Where were you on the night of the fire?");
    const QString answer = QStringLiteral("At home.");
    prepareOpponentQuestion(question, answer);
    g().career.reputation = 1000; // an objection of this lawyer is always sustained
    // Waits at a tenth of their length: the button's half second after the question is 50 ms.
    setWaitSpeed(0.1);
    g().waitSpeed = 0.1;
    frmCourt* screen = court();
    QStringList lines;
    bool shownDuringQuestion = true, shownDuringAnswer = false, sawQuestion = false, clicked = false;
    QElapsedTimer clock;
    qint64 questionEnded = -1, buttonHidden = -1;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        const bool speaking = screen->courtTalk->isVisible();
        const QString text = screen->courtTalk->text();
        if (speaking && (lines.isEmpty() || lines.last() != text))
            lines << text;
        if (speaking && text == question) {
            sawQuestion = true;
            if (!clicked)
                shownDuringQuestion = shownDuringQuestion && screen->Command3->isVisible();
            if (click && !clicked) {
                clicked = true;
                QTest::mouseClick(screen->Command3, Qt::LeftButton);
                QVERIFY(!screen->Command3->isVisible());
                QVERIFY(g().court.pendingObjection == 1 || g().court.pendingObjection == 2);
            }
        }
        if (sawQuestion && questionEnded < 0 && !(speaking && text == question))
            questionEnded = clock.elapsed();
        if (sawQuestion && buttonHidden < 0 && !screen->Command3->isVisible())
            buttonHidden = clock.elapsed();
        if (speaking && text == answer)
            shownDuringAnswer = shownDuringAnswer || screen->Command3->isVisible();
    });
    clock.start();
    sampler.start(2);
    OpponentInterrogation(g(), 1);
    sampler.stop();
    QVERIFY(sawQuestion);
    QVERIFY(shownDuringQuestion);
    QVERIFY(!shownDuringAnswer);
    QVERIFY(!screen->Command3->isVisible());
    QCOMPARE(g().court.objectionOpen, false);
    QCOMPARE(g().career.questionAsked(m_dialogKeyword, 1, 2), qint16(-1));
    const int q = int(lines.indexOf(question));
    QVERIFY(q >= 0);
    if (!click) {
        // Up for the half second after the question, and gone before the answer.
        QVERIFY2(buttonHidden - questionEnded >= 25, qPrintable(QStringLiteral("%1 ms").arg(buttonHidden - questionEnded)));
        QCOMPARE(lines.value(q + 1), answer);
        QCOMPARE(gameScreen()->lblREP->text(), QString());
        return;
    }
    // The player objected: the objection, the ruling, the rise in reputation shown on the game screen.
    QVERIFY(lines.value(q + 1).startsWith(QLatin1String("Objection")));
    QCOMPARE(lines.value(q + 2), QStringLiteral("Sustained! Try not to ask questions like this any more."));
    QVERIFY(!lines.contains(answer));
    QCOMPARE(g().career.reputation, 1002.5);
    QCOMPARE(gameScreen()->lblREP->text(), QStringLiteral("Reputation: 1002"));
}

void CourtScreenTest::objectionByMouseWhileAClickRunsTheHearing()
{
    // The hearing runs inside the click that started it (CONFIRM SELECTION). A later click on "objection",
    // made with the mouse through the window, must reach the objection button, not the button pressed first.
    atCourt();
    prepareOpponentQuestion(QStringLiteral("Where were you on the night of the fire?"), QStringLiteral("At home."));
    g().career.reputation = 1000;
    setWaitSpeed(0.3);
    g().waitSpeed = 0.3;
    frmCourt* screen = court();
    StageWindow& stage = m_shell->stage();
    const auto viewAt = [&stage](QWidget* w) {
        return stage.viewFromStage(QPointF(w->mapTo(stage.surface(), w->rect().center())));
    };
    auto* start = new QPushButton(QStringLiteral("hearing"), screen);
    start->setGeometry(20, 20, 100, 40);
    start->show();
    bool running = false;
    connect(start, &QPushButton::clicked, this, [&] {
        if (running)
            return;
        running = true;
        OpponentInterrogation(g(), 1);
    });
    bool clicked = false;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (!clicked && screen->Command3->isVisible() && screen->courtTalk->isVisible()) {
            clicked = true;
            QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, viewAt(screen->Command3));
        }
    });
    sampler.start(5);
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, viewAt(start));
    sampler.stop();
    QVERIFY(running);
    QVERIFY(clicked);
    QCOMPARE(g().court.objections, 1);
    QCOMPARE(g().career.reputation, 1002.5);
}

void CourtScreenTest::confirmSelectionDoubleClicked()
{
    // A double click on CONFIRM SELECTION, through the window: one hearing, and the day goes on to the office.
    atCourt();
    g().career.schedule[4] = 0;
    // Lines show for a twentieth of their time, long enough to be seen.
    setWaitSpeed(0.05);
    g().waitSpeed = 0.05;
    frmCourt* screen = openSelection();
    QPointer<frmCourt> guard(screen);
    screen->ISlist->item(0)->setCheckState(Qt::Checked);
    StageWindow& stage = m_shell->stage();
    const QPoint at = stage.viewFromStage(QPointF(screen->ISok->mapTo(stage.surface(), screen->ISok->rect().center())));
    int openings = 0;
    QString last;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (!guard || !guard->courtTalk->isVisible())
            return;
        const QString text = guard->courtTalk->text();
        openings += text != last && text == QLatin1String("Order in the court!");
        last = text;
    });
    sampler.start(1);
    Hands hands(*m_shell);
    QTimer::singleShot(0, stage.viewport(), [&stage, at] {
        QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, at);
    });
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at);
    sampler.stop();
    QCOMPARE(openings, 1);
    QCOMPARE(int(g().career.currentTurn), 4);
    QVERIFY(gameScreen()->picOffice->isVisible());
    QCOMPARE(stage.overlayDepth(), 0);
}

void CourtScreenTest::courtDayEndsInTheFourthTurn()
{
    atCourt();
    g().career.schedule[4] = 0;
    frmCourt* screen = openSelection();
    QPointer<frmCourt> guard(screen);
    screen->ISlist->item(0)->setCheckState(Qt::Checked);
    Hands hands(*m_shell);
    screen->ISok->click();
    // The hearing used turns 2 and 3: the court is gone and the office of the fourth turn is up.
    QVERIFY(!guard || !guard->isVisible());
    QCOMPARE(int(g().career.currentTurn), 4);
    QVERIFY(gameScreen()->picOffice->isVisible());
    QVERIFY(gameScreen()->imgCheck[1]->isVisible());
    QVERIFY(gameScreen()->imgCheck[2]->isVisible());
}

void CourtScreenTest::verdictLeadsToTheNextCase()
{
    // The second trial day after a day that leaned one way: nobody is called, so the trial closes.
    atCourt(2);
    // In a game the menu went long ago: only the day's screens are on the stage.
    m_shell->menu()->hide();
    CareerState& s = g().career;
    s.juryTally(1, 1) = 12;
    s.juryTally(2, 1) = 3;
    for (int j = 1; j <= 20; ++j)
        s.jurors[j].opinion = 30; // all innocent: the defending player wins
    s.reputation = 50;
    // Two clues found: the first two keywords that were not known from the start.
    int found = 0, total = 0;
    for (int k = 0; k <= g().loadedCase.keywordLast; ++k) {
        const QString& name = g().loadedCase.keywords(k).name;
        if (name.endsWith(QLatin1Char('$')) || name.endsWith(QLatin1Char('#')))
            continue;
        ++total;
        s.knownKeywords(k) = found < 2 ? -1 : 0;
        found += found < 2 ? 1 : 0;
    }
    QVERIFY(total >= 2);
    frmCourt* screen = openSelection();
    Hands hands(*m_shell);
    screen->ISok->click();
    QCOMPARE(g().court.verdict, 2);
    const JuryCount vote = CountJury(g());
    // The summary card came after the news and before the case list, and Escape closed it.
    QCOMPARE(hands.summary,
             (QStringList{QStringLiteral("Verdict: INNOCENT - you won the case"),
                          QStringLiteral("The jury's last vote: %1 innocent, %2 guilty, %3 undecided")
                              .arg(vote.innocent).arg(vote.guilty).arg(20 - vote.innocent - vote.guilty),
                          QStringLiteral("Reputation: 50 before, 60 after"), QStringLiteral("Clues found: 2 of %1").arg(total)}));
    QVERIFY(vote.innocent > vote.guilty);
    // Not on a black stage: the case list's sky lay under the card, and it went once the list was up.
    QCOMPARE(hands.pageUnderCard, QStringLiteral("frmSummarySky"));
    QCOMPARE(int(s.caseInProgress), 0);
    const double after = 50 + 5 + g().opponentTable[1].level;
    QCOMPARE(s.reputation, after);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!court());
    QVERIFY(!gameScreen());
    // Back at the case list; the career goes on into the next case with the new reputation.
    frmVarnok* list = nullptr;
    for (frmVarnok* p : m_shell->stage().surface()->findChildren<frmVarnok*>())
        if (p->isVisible())
            list = p;
    QVERIFY(list);
    QTRY_VERIFY(!m_shell->stage().surface()->findChild<QWidget*>(QStringLiteral("frmSummarySky")));
    const auto items = list->File1->findItems(QStringLiteral("court.qvx"), Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    emit list->File1->itemClicked(items.first());
    list->btnStart->click();
    QCOMPARE(int(s.caseInProgress), -1);
    QCOMPARE(s.reputation, after);
    s.currentTime = QStringLiteral("0805");
    s.currentTurn = 1;
    openGameScreen(g());
    QCOMPARE(gameScreen()->lblREP->text(), QStringLiteral("Reputation: %1").arg(roundHalfEven(after)));
}

void CourtScreenTest::demoPlaysToTheVerdict()
{
    // One demo per test program: its end leaves the application's event loops.
    const QString side = QStringLiteral("prosecution");
    const QString bot = QStringLiteral("oracle");
    m_shell.reset();
    ShellOptions options;
    options.windowed = true;
    options.noAudio = true;
    options.skipIntro = true;
    options.seed = 6;
    options.demoCase = m_folder->path(QStringLiteral("court.qvx"));
    options.demoFast = true;
    options.demoSide = side;
    options.demoBot = bot;
    // Two games: the second starts a new career from the menu the first verdict leads back to.
    options.demoRepeat = 2;
    m_shell = std::make_unique<Shell>(options);
    QSignalSpy ended(m_shell.get(), &Shell::programEnded);
    installScreens(*m_shell);
    m_shell->start();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 120000);
    QCOMPARE(ended.at(0).at(0).toInt(), 0);
    QVERIFY(g().court.verdict != 0);
    QVERIFY(g().court.questions > 0);
    QVERIFY(g().court.objections > 0);

    // The last game is the same as the headless run of its seed (the seed + 1), side and bot.
    QByteArray out;
    QString err;
    QCOMPARE(runSimulate({options.demoCase, QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--side"), side,
                          QStringLiteral("--bot"), bot},
                         out, err),
             0);
    const QJsonObject headless = QJsonDocument::fromJson(out.left(out.indexOf('\n'))).object();
    SimulationOptions o;
    o.seed = 7;
    o.caseFileName = QStringLiteral("court.qvx");
    o.prosecution = side == QLatin1String("prosecution");
    o.skill = g().career.playerSkill;
    QJsonObject screens = simulationSummary(g(), o);
    const QJsonObject verdict = verdictSummary(g());
    for (auto it = verdict.begin(); it != verdict.end(); ++it)
        screens.insert(it.key(), it.value());
    QCOMPARE(QJsonDocument(screens).toJson(QJsonDocument::Compact), QJsonDocument(headless).toJson(QJsonDocument::Compact));
}

QTEST_MAIN(CourtScreenTest)
#include "test_court.moc"
