/*
 * Carries out the bot's abstract actions by calling the rule function behind each control, without
 * going through any widget. Buttons and lists are mapped one value to one call; picture presses
 * and organiser clicks pass their arguments on unchanged.
 */
#include "playerhands.h"

#include "chat.h"
#include "computer.h"
#include "conversation.h"
#include "dayengine.h"
#include "game.h"
#include "knowledge.h"
#include "organiser.h"
#include "places.h"

namespace qv {

void RuleHands::press(Game& g, Button button)
{
    // Each Button value has exactly one case; a value added without a case here would do nothing.
    switch (button) {
    case Button::Computer: switchComputerOn(g); break;
    case Button::PoliceReport: readPoliceReport(g); break;
    case Button::Chat: openChat(g); break;
    case Button::Meeting: receivePerson(g); break;
    case Button::DiscussKeyword: talkOk(g); break;
    case Button::CloseMonologue: closeMonologue(g); break;
    case Button::ChatOk: chatOk(g); break;
    case Button::HangUp: hangUp(g); break;
    case Button::Talk: openTalk(g); break;
    case Button::Examine: toggleExamineMode(g); break;
    case Button::EndTurn: endTurn(g); break;
    case Button::Browser: openBrowser(g); break;
    case Button::Argument: openArgumentWindow(g); break;
    case Button::Law: openLawDatabase(g); break;
    case Button::LeaveComputer: leaveComputer(g); break;
    case Button::LawSearch: lawSearch(g); break;
    case Button::LawNext: lawNext(g); break;
    case Button::LawQuit: closeLaw(g); break;
    case Button::BrowserSearch: browserSearch(g); break;
    case Button::ArgumentButton: argumentButton(g); break;
    case Button::ArgumentStart: startWriting(g); break;
    }
}

void RuleHands::choose(Game& g, List list, int row)
{
    switch (list) {
    // The persons list only records the row, with no range check and no rule call; later actions
    // read `personSelected`.
    case List::PersonsPresent: g.personSelected = row; break;
    case List::Talk: selectTalkEntry(g, row); break;
    case List::Chat: selectChatEntry(g, row); break;
    case List::Browser: selectBrowserEntry(g, row); break;
    // The tone "list" is the tone buttons, so `row` is a button index.
    case List::ArgumentTone: selectArgumentTone(g, row); break;
    }
}

// The coordinates are picture pixels and are passed on without scaling.
void RuleHands::pressPicture(Game& g, double x, double y) { pressOnPlace(g, x, y); }

void RuleHands::awaitDesktop(Game& g)
{
    // The computer boots in three ticks of its clock.
    for (int i = 0; i < 3 && g.computer.booting; ++i)
        bootTick(g);
}

// These three forward straight to the organiser, which must already be in planning mode.
void RuleHands::organiserSlot(Organiser& o, int turn) { o.clickSlot(turn); }
void RuleHands::organiserPlace(Organiser& o, int row) { o.selectLocation(row); }
void RuleHands::organiserOk(Organiser& o) { o.ok(); }

} // namespace qv
