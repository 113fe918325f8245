/*
 * Turns the demo bot's actions into clicks and mouse events on the controls of the visible frmGame
 * or frmVisor, found by object name. When a control is not visible, or a requested row is out of
 * range, missed() counts it and reports it on standard error. The same action then goes to the
 * RuleHands member, so the demo goes on either way. awaitDesktop does no clicking: it only pumps
 * events until the computer has finished booting.
 */
#include "screenhands.h"

#include "frmgame.h"
#include "frmvisor.h"
#include "game.h"
#include "shell.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace qv {

namespace {

// Maps each button to its object name on the game screen. EndTurn has a second name, which press()
// tries next. Values outside the listed enumerators give "".
const char* buttonName(Button b)
{
    switch (b) {
    case Button::Computer: return "Command1";
    case Button::PoliceReport: return "Command5";
    case Button::Chat: return "Command6";
    case Button::Meeting: return "btnMeeting";
    case Button::DiscussKeyword: return "talkOK";
    case Button::CloseMonologue: return "Command7";
    case Button::ChatOk: return "IRCok";
    case Button::HangUp: return "Command8";
    case Button::Talk: return "Command9";
    case Button::Examine: return "Command10";
    case Button::EndTurn: return "Command4";
    case Button::Browser: return "Image1";
    case Button::Argument: return "Image2";
    case Button::Law: return "Image3";
    case Button::LeaveComputer: return "Image4";
    case Button::LawSearch: return "LAWsearch";
    case Button::LawNext: return "lawNext";
    case Button::LawQuit: return "LAWquit";
    case Button::BrowserSearch: return "BrowserSearch";
    case Button::ArgumentButton: return "ArgBtn";
    case Button::ArgumentStart: return "argStart";
    }
    return "";
}

// Maps each list to its object name. ArgumentTone's name is never looked up here, because choose()
// handles those rows as radio buttons.
const char* listName(List l)
{
    switch (l) {
    case List::PersonsPresent: return "listOther";
    case List::Talk: return "TalkList";
    case List::Chat: return "IRClist";
    case List::Browser: return "browserList";
    case List::ArgumentTone: return "argTone";
    }
    return "";
}

} // namespace

template <class T>
T* ScreenHands::shown(const QString& name, QWidget* within) const
{
    // Without a container, the search covers the whole stage surface. With no surface, nothing is
    // found.
    QWidget* root = within ? within : m_shell.stage().surface();
    if (!root)
        return nullptr;
    // findChildren searches every descendant, and an empty name matches any object name. That is
    // how shown<frmGame>(QString()) finds the first visible game screen anywhere on the surface.
    for (T* w : root->findChildren<T*>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

void ScreenHands::missed(const QString& name)
{
    ++m_missed;
    std::fprintf(stderr, "quorvane: demo: %s is not on the screen; the action went to the rules directly\n", qPrintable(name));
}

void ScreenHands::press(Game& g, Button button)
{
    auto* screen = shown<frmGame>(QString());
    QString name = QLatin1String(buttonName(button));
    QPushButton* b = screen ? shown<QPushButton>(name, screen) : nullptr;
    // name is reassigned here, so a miss is reported under "Command11" rather than the first name.
    if (!b && button == Button::EndTurn && screen) // at a place the button has its own name
        b = shown<QPushButton>(name = QStringLiteral("Command11"), screen);
    if (!b) {
        missed(name);
        m_rules.press(g, button);
        return;
    }
    b->click();
}

void ScreenHands::choose(Game& g, List list, int row)
{
    auto* screen = shown<frmGame>(QString());
    if (list == List::ArgumentTone) {
        // Each tone row is a radio button named after its row, so row 2 looks for "argTone(2)".
        const QString name = QStringLiteral("argTone(%1)").arg(row);
        if (auto* r = screen ? shown<QRadioButton>(name, screen) : nullptr) {
            r->click();
            return;
        }
        missed(name);
        m_rules.choose(g, list, row);
        return;
    }
    const QString name = QLatin1String(listName(list));
    auto* w = screen ? shown<QListWidget>(name, screen) : nullptr;
    // Rows below 0 or at count() and beyond go to the rules rather than the widget.
    if (!w || row < 0 || row >= w->count()) {
        missed(name + QStringLiteral(" row ") + QString::number(row));
        m_rules.choose(g, list, row);
        return;
    }
    // Picking the row shown as picked already still tells the screen.
    if (w->currentRow() == row)
        w->setCurrentRow(-1);
    w->setCurrentRow(row);
}

void ScreenHands::pressPicture(Game& g, double x, double y)
{
    auto* screen = shown<frmGame>(QString());
    QWidget* picture = screen ? shown<QWidget>(QStringLiteral("picOther"), screen) : nullptr;
    if (!picture) {
        missed(QStringLiteral("picOther"));
        m_rules.pressPicture(g, x, y);
        return;
    }
    const QPointF at(x, y);
    const QPointF global = picture->mapToGlobal(at);
    // The coordinates are local to the picture. The press carries the left button as held, and the
    // release carries no button held. sendEvent delivers both at once, before this call returns.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &release);
}

void ScreenHands::awaitDesktop(Game& g)
{
    // The screen's boot timer ticks the computer on; its events wake this wait, which costs nothing meanwhile.
    while (g.computer.booting)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void ScreenHands::organiserSlot(Organiser& o, int turn)
{
    auto* visor = shown<frmVisor>(QString());
    // Slot buttons are named "Command" plus the turn, so turn 3 clicks "Command3".
    if (auto* b = visor ? shown<QPushButton>(QStringLiteral("Command%1").arg(turn), visor) : nullptr) {
        b->click();
        return;
    }
    missed(QStringLiteral("the organiser's slot %1").arg(turn));
    m_rules.organiserSlot(o, turn);
}

void ScreenHands::organiserPlace(Organiser& o, int row)
{
    auto* visor = shown<frmVisor>(QString());
    auto* list = visor ? shown<QListWidget>(QStringLiteral("Locationlist"), visor) : nullptr;
    if (!list || row < 0 || row >= list->count()) {
        missed(QStringLiteral("Locationlist row %1").arg(row));
        m_rules.organiserPlace(o, row);
        return;
    }
    // As in choose(), clearing the row first makes picking the already current row still emit the
    // change.
    if (list->currentRow() == row)
        list->setCurrentRow(-1);
    list->setCurrentRow(row);
}

void ScreenHands::organiserOk(Organiser& o)
{
    auto* visor = shown<frmVisor>(QString());
    // The organiser's confirm button is looked up by the name "OK".
    if (auto* b = visor ? shown<QPushButton>(QStringLiteral("OK"), visor) : nullptr) {
        b->click();
        return;
    }
    missed(QStringLiteral("the organiser's OK"));
    m_rules.organiserOk(o);
}

} // namespace qv
