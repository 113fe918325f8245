#include "demo.h"

#include "botplayer.h"
#include "careerscreens.h"
#include "clockscreens.h"
#include "frmgame.h"
#include "frmvisor.h"
#include "game.h"
#include "media.h"
#include "organiser.h"
#include "programfolder.h"
#include "screenhands.h"
#include "shell.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <cstdio>

namespace qv {

namespace {

class DemoDriver : public QObject {
public:
    DemoDriver(Shell& shell)
        : QObject(&shell)
        , m_shell(shell)
        , m_bot(shell.options().seed.value_or(1))
        , m_hands(shell)
    {
        m_bot.setHands(&m_hands);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        const ShellOptions& o = m_shell.options();
        if (o.demoFast) {
            setWaitSpeed(0);
            m_shell.game().waitSpeed = 0;
        }
        // Without the court screens a demo ends where the trial begins.
        if (!o.demoUntil.isEmpty() && o.demoUntil != QLatin1String("trial")) {
            std::fprintf(stderr, "quorvane: --until takes trial, not %s\n", qPrintable(o.demoUntil));
            m_shell.endProgram(2);
            return;
        }
        const QFileInfo file(o.demoCase);
        if (!file.exists()) {
            std::fprintf(stderr, "quorvane: the case %s does not exist\n", qPrintable(o.demoCase));
            m_shell.endProgram(2);
            return;
        }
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
        // The case list shows the program folder; a case from elsewhere is read from where it lies.
        const auto items = list->File1->findItems(file.fileName(), Qt::MatchExactly);
        const bool inFolder = !items.isEmpty() && QFileInfo(QDir(programFolder()).filePath(file.fileName())) == file;
        if (inFolder) {
            list->File1->setCurrentItem(items.first());
            emit list->File1->itemClicked(items.first());
        } else if (!selectCase(m_shell.game(), file.absolutePath(), file.fileName())) {
            m_shell.endProgram(2);
            return;
        }
        if (m_shell.game().loadedCase.caseName.isEmpty() && m_shell.game().career.caseFileName != file.fileName()) {
            m_shell.endProgram(2);
            return;
        }
        list->btnStart->setEnabled(true);
        list->btnStart->click();
        m_timer.start(o.demoFast ? 1 : 300);
    }

private:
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
        if (auto* visor = find<frmVisor>()) {
            if (g.planningOpen && !visor->organiser().confirmed() && !m_planned) {
                m_planned = true;
                // The bot clicks the slots, the places and OK; its last OK closes the organiser.
                QPointer<frmVisor> open(visor);
                m_bot.plan(g, visor->organiser());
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
        if (m_inAct || m_shell.stage().overlayDepth() > 0)
            return;
        if (g.career.currentTime == QLatin1String("0750")) {
            if (g.career.currentDay >= g.loadedCase.trialStartDay || g.career.currentDay >= 255) {
                std::printf("demo: %s played to the morning of day %d, the first day of the trial\n",
                            qPrintable(g.loadedCase.caseName), int(g.career.currentDay));
                m_timer.stop();
                m_shell.endProgram(0);
                return;
            }
            if (auto* night = find<frmNight>()) {
                m_planned = false;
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
        later([this] { m_bot.act(m_shell.game()); });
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
    BotPlayer m_bot;
    ScreenHands m_hands;
    QTimer m_timer;
    bool m_inAct = false;
    bool m_planned = false;
};

} // namespace

void startDemo(Shell& shell)
{
    auto* driver = new DemoDriver(shell);
    QTimer::singleShot(0, driver, [driver] { driver->start(); });
}

} // namespace qv
