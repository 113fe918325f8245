#include "demo.h"

#include "botplayer.h"
#include "careerscreens.h"
#include "casesummary.h"
#include "clockscreens.h"
#include "frmcourt.h"
#include "frmgame.h"
#include "frmvisor.h"
#include "game.h"
#include "media.h"
#include "organiser.h"
#include "programfolder.h"
#include "screenhands.h"
#include "shell.h"
#include "simulation.h"
#include "trialrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include <cstdio>

namespace qv {

namespace {

class DemoDriver : public QObject {
public:
    DemoDriver(Shell& shell)
        : QObject(&shell)
        , m_shell(shell)
        , m_hands(shell)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        const ShellOptions& o = m_shell.options();
        if (o.demoFast) {
            setWaitSpeed(0);
            m_shell.game().waitSpeed = 0;
        }
        m_untilVerdict = o.demoUntil.isEmpty() || o.demoUntil == QLatin1String("verdict");
        if (!m_untilVerdict && o.demoUntil != QLatin1String("trial")) {
            std::fprintf(stderr, "quorvane: --until takes trial or verdict, not %s\n", qPrintable(o.demoUntil));
            m_shell.endProgram(2);
            return;
        }
        if (!o.demoSide.isEmpty() && o.demoSide != QLatin1String("defense") && o.demoSide != QLatin1String("prosecution")) {
            std::fprintf(stderr, "quorvane: --side takes defense or prosecution, not %s\n", qPrintable(o.demoSide));
            m_shell.endProgram(2);
            return;
        }
        CourtBot kind = CourtBot::Diligent;
        if (!o.demoBot.isEmpty() && !courtBotFromName(o.demoBot, kind)) {
            std::fprintf(stderr, "quorvane: --bot takes idle, diligent or oracle, not %s\n", qPrintable(o.demoBot));
            m_shell.endProgram(2);
            return;
        }
        m_courtKind = kind;
        m_cases = QStringList{o.demoCase} + o.demoMoreCases;
        for (const QString& name : m_cases)
            if (!QFileInfo(name).isFile()) {
                std::fprintf(stderr, "quorvane: the case %s does not exist\n", qPrintable(name));
                m_shell.endProgram(2);
                return;
            }
        m_games = int(m_cases.size()) * o.demoRepeat;
        if (m_games > 1 && !m_untilVerdict) {
            std::fprintf(stderr, "quorvane: more than one demo game needs --until verdict\n");
            m_shell.endProgram(2);
            return;
        }
        startGame();
    }

private:
    // One game: a new career on the next case of the list. Game k is seeded with the seed + k, so each line
    // equals what --simulate prints for that case and seed.
    void startGame()
    {
        const ShellOptions& o = m_shell.options();
        const QFileInfo file(m_cases[m_played % m_cases.size()]);
        const std::uint64_t seed = o.seed.value_or(1) + std::uint64_t(m_played);
        m_bot = std::make_unique<BotPlayer>(seed);
        m_bot->setHands(&m_hands);
        m_court = makeCourtBot(m_courtKind);
        m_planned = m_inTrial = m_inAct = false;
        m_courtSeen = nullptr;
        m_asking = nullptr;
        m_verdictSeen.invalidate();
        m_summary = SimulationOptions{};
        m_summary.courtBot = m_courtKind;
        m_summary.seed = seed;
        m_summary.caseFileName = file.fileName();
        m_summary.prosecution = o.demoSide == QLatin1String("prosecution");
        // A player starts the next career from the menu: the case list the last verdict left goes back there.
        if (auto* previous = find<frmVarnok>())
            previous->btnBack->click();
        // The same seed at the same point as a headless run, so both play the same game.
        m_shell.game().rnd.seed(seed);
        // A message while the career starts (no blank career, an unreadable case) is no part of a game: the demo
        // says it and ends with 2 instead of waiting for a click that nobody gives.
        m_starting = true;
        QTimer::singleShot(0, this, [this] { refuseStartMessage(); });
        struct Started {
            bool& flag;
            ~Started() { flag = false; }
        } started{m_starting};
        m_shell.newCareer();
        auto* character = find<frmCharacter>();
        if (!character) {
            m_shell.endProgram(2);
            return;
        }
        character->txtName->setText(QStringLiteral("Demo Lawyer"));
        character->btnStart->click();
        auto* list = find<frmVarnok>();
        if (!list) {
            m_shell.endProgram(2);
            return;
        }
        // The case list shows the shipped and the user's cases; a case from elsewhere is read from where it lies.
        const auto items = list->File1->findItems(file.fileName(), Qt::MatchExactly);
        const bool inFolder = !items.isEmpty() && QFileInfo(caseFilePath(file.fileName())) == file;
        if (inFolder) {
            list->File1->setCurrentItem(items.first());
            emit list->File1->itemClicked(items.first());
        } else {
            std::fprintf(stderr, "quorvane: %s is not in the case list; read from its folder\n", qPrintable(file.filePath()));
            if (!selectCase(m_shell.game(), file.absolutePath(), file.fileName())) {
                m_shell.endProgram(2);
                return;
            }
        }
        if (m_shell.game().loadedCase.caseName.isEmpty() && m_shell.game().career.caseFileName != file.fileName()) {
            m_shell.endProgram(2);
            return;
        }
        if (m_summary.prosecution)
            list->opProsecution->click();
        list->btnStart->setEnabled(true);
        list->btnStart->click();
        m_summary.skill = m_shell.game().career.playerSkill;
        m_timer.start(o.demoFast ? 1 : 300);
    }

    template <class T>
    T* find(const QString& name = QString())
    {
        for (T* w : m_shell.stage().surface()->findChildren<T*>())
            if (w->isVisible() && (name.isEmpty() || w->objectName() == name))
                return w;
        return nullptr;
    }

    void click(QWidget* w)
    {
        if (auto* b = qobject_cast<QPushButton*>(w))
            b->click();
    }

    void tick()
    {
        Game& g = m_shell.game();
        // Screens that wait for a click get it, whatever the bot is doing under them.
        for (QPushButton* b : m_shell.stage().surface()->findChildren<QPushButton*>())
            if (b->isVisible() && (b->objectName() == QLatin1String("btnStartTurn") || b->text() == QLatin1String("OK"))
                && !qobject_cast<frmVisor*>(b->parentWidget())) {
                b->click();
                return;
            }
        // The case summary card after the verdict news: seen a moment in play, then clicked away.
        if (auto* card = find<frmCaseSummary>()) {
            if (!m_shell.options().demoFast && !m_cardSeen.isValid())
                m_cardSeen.start();
            if (m_shell.options().demoFast || m_cardSeen.elapsed() >= 2500) {
                m_cardSeen.invalidate();
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(240, 140), QPointF(240, 140), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(card, &press);
            }
            return;
        }
        if (auto* visor = find<frmVisor>()) {
            if (g.planningOpen && !visor->organiser().confirmed() && !m_planned) {
                m_planned = true;
                // The bot clicks the slots, the places and OK; its last OK closes the organiser.
                QPointer<frmVisor> open(visor);
                m_bot->plan(g, visor->organiser());
                if (open && open->isVisible() && !open->organiser().confirmed())
                    open->OK->click();
            }
            return;
        }
        if (find<QWidget>(QStringLiteral("frmPlanetWelcome")) || find<QWidget>(QStringLiteral("frmCaseIntro"))) {
            if (m_inAct)
                return;
            QWidget* page = find<QWidget>(QStringLiteral("frmPlanetWelcome"));
            if (!page)
                page = find<QWidget>(QStringLiteral("frmCaseIntro"));
            QPointer<QWidget> target(page);
            later([target] {
                if (!target)
                    return;
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(400, 300), QPointF(400, 300), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &press);
            });
            return;
        }
        if (auto* court = find<frmCourt>()) {
            courtTick(g, court);
            return;
        }
        if (m_inAct || m_shell.stage().overlayDepth() > 0)
            return;
        if (m_untilVerdict && g.court.verdict != 0 && g.career.caseInProgress == 0) {
            // In play the case list the career goes on from stays up a moment.
            if (!m_shell.options().demoFast && !m_verdictSeen.isValid())
                m_verdictSeen.start();
            if (m_shell.options().demoFast || m_verdictSeen.elapsed() >= 2500)
                finish(g);
            return;
        }
        if (g.career.currentTime == QLatin1String("0750")) {
            if (g.career.currentDay >= g.loadedCase.trialStartDay || g.career.currentDay >= 255) {
                if (!m_untilVerdict) {
                    finish(g);
                    return;
                }
                if (!m_inTrial) {
                    m_inTrial = true;
                    g.court.reputationBefore = g.career.reputation;
                }
            }
            if (auto* night = find<frmNight>()) {
                m_planned = false;
                if (m_shell.options().demoQuickSave && !m_quickSaved) {
                    m_quickSaved = true;
                    night->btnQuickSave->click();
                }
                QPointer<QPushButton> button(night->btnStartNewDay);
                later([button] {
                    if (button)
                        button->click();
                });
            }
            return;
        }
        if (!find<frmGame>())
            return;
        later([this] { m_bot->act(m_shell.game()); });
    }

    // The court: ticks in ISlist and CONFIRM SELECTION, a row of TalkList and Disscuss Keyword, all as the
    // headless court bot of the same kind would answer.
    void courtTick(Game& g, frmCourt* court)
    {
        if (court != m_courtSeen) {
            m_courtSeen = court;
            watchObjections(court);
        }
        // A player who asked to click after each line: the line is read, then clicked on.
        if (court->waitingForClick()) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 400), QPointF(300, 400), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(court, &press);
            return;
        }
        // In play the bot lets the panel and the list be seen before it answers them.
        QWidget* asking = court->TalkList->isVisible() ? court->TalkList : court->picIS->isVisible() ? court->picIS : nullptr;
        if (!m_shell.options().demoFast && asking) {
            if (asking != m_asking) {
                m_asking = asking;
                m_askedFor.start();
                return;
            }
            if (m_askedFor.elapsed() < 1500)
                return;
        }
        if (court->TalkList->isVisible()) {
            m_asking = nullptr;
            QList<ListEntry> entries;
            for (int i = 0; i < court->TalkList->count(); ++i)
                entries.append({court->TalkList->item(i)->text(), court->TalkList->item(i)->data(Qt::UserRole).toInt()});
            int row = m_court.question ? m_court.question(g, entries) : -1;
            if (row < 0 || row >= entries.size())
                row = int(entries.size()) - 1;
            court->TalkList->setCurrentRow(row);
            court->talkOK->click();
            return;
        }
        if (m_inAct || !court->picIS->isVisible() || !court->ISok->isVisible())
            return;
        const QList<int> rows = m_court.witnesses ? m_court.witnesses(g, g.court.selection) : QList<int>();
        for (int row : rows)
            if (QListWidgetItem* item = court->ISlist->item(row)) {
                court->ISlist->setCurrentItem(item);
                item->setCheckState(Qt::Checked);
            }
        m_asking = nullptr;
        QPointer<QPushButton> ok(court->ISok);
        later([ok] {
            if (ok)
                ok->click();
        });
    }

    // The objection button is only up while the opponent's first question is spoken: the bot decides when it
    // appears, as the headless bot does, and clicks while the question is still being said.
    void watchObjections(frmCourt* court)
    {
        court->Command3->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (event->type() == QEvent::Show && button && button->objectName() == QLatin1String("Command3") && m_court.objects
            && m_court.objects(m_shell.game())) {
            QPointer<QPushButton> target(button);
            QTimer::singleShot(m_shell.options().demoFast ? 0 : 300, this, [target] {
                if (target && target->isVisible())
                    target->click();
            });
        }
        return QObject::eventFilter(watched, event);
    }

    void refuseStartMessage()
    {
        if (!m_starting)
            return;
        for (QPushButton* b : m_shell.stage().surface()->findChildren<QPushButton*>()) {
            if (!b->isVisible() || b->text() != QLatin1String("OK"))
                continue;
            QStringList text;
            for (QLabel* l : b->parentWidget()->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    text << l->text();
            std::fprintf(stderr, "quorvane: the demo cannot start: %s\n", qPrintable(text.join(QLatin1String(": "))));
            m_shell.endProgram(2);
            b->click();
            return;
        }
        // No message yet: the start may still wait on one further on (the case list's).
        QTimer::singleShot(50, this, [this] { refuseStartMessage(); });
    }

    // The line --simulate prints for the same game.
    void finish(Game& g)
    {
        QJsonObject summary = simulationSummary(g, m_summary);
        if (m_untilVerdict) {
            const QJsonObject verdict = verdictSummary(g);
            for (auto it = verdict.begin(); it != verdict.end(); ++it)
                summary.insert(it.key(), it.value());
        }
        std::printf("%s\n", QJsonDocument(summary).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        m_timer.stop();
        if (++m_played < m_games) {
            QTimer::singleShot(0, this, [this] { startGame(); });
            return;
        }
        m_shell.endProgram(0);
    }

    // Long actions run from a timer of their own: the tick must keep firing in the waits they open.
    void later(std::function<void()> action)
    {
        m_inAct = true;
        QTimer::singleShot(0, this, [this, action] {
            action();
            m_inAct = false;
        });
    }

    Shell& m_shell;
    std::unique_ptr<BotPlayer> m_bot;
    ScreenHands m_hands;
    QStringList m_cases;
    int m_games = 1;
    int m_played = 0;
    CourtBot m_courtKind = CourtBot::Diligent;
    QTimer m_timer;
    bool m_inAct = false;
    bool m_starting = false;
    bool m_planned = false;
    bool m_untilVerdict = true;
    bool m_inTrial = false;
    CourtBotChoices m_court;
    bool m_quickSaved = false;
    QPointer<frmCourt> m_courtSeen;
    QPointer<QWidget> m_asking;
    QElapsedTimer m_askedFor;
    QElapsedTimer m_verdictSeen;
    QElapsedTimer m_cardSeen;
    SimulationOptions m_summary;
};

} // namespace

void startDemo(Shell& shell)
{
    auto* driver = new DemoDriver(shell);
    QTimer::singleShot(0, driver, [driver] { driver->start(); });
}

} // namespace qv
