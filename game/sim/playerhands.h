#pragma once
// What a player's hands can do on the game screen: press a button, pick a row of a list, press on the place's
// picture, and work the organiser. The bot decides; its hands act. The rule hands call the same rule functions
// the screens' handlers call; the demo's hands click the real controls of the real screens.

namespace qv {

struct Game;
class Organiser;

enum class Button {
    // the office
    Computer,     // Command1
    PoliceReport, // Command5
    Chat,         // Command6
    Meeting,      // btnMeeting
    // talk, monologue and chat panels
    DiscussKeyword, // talkOK
    CloseMonologue, // Command7
    ChatOk,         // IRCok
    HangUp,         // Command8
    // a place
    Talk,    // Command9
    Examine, // Command10
    // the office or a place, whichever is shown
    EndTurn, // Command4 / Command11
    // the computer
    Browser,         // Image1
    Argument,        // Image2
    Law,             // Image3
    LeaveComputer,   // Image4
    LawSearch,       // LAWsearch
    LawNext,         // lawNextBtn
    LawQuit,         // LAWquit
    BrowserSearch,   // BrowserSearch
    ArgumentButton,  // ArgBtn
    ArgumentStart,   // argStart
};

enum class List {
    PersonsPresent, // listOther
    Talk,           // TalkList
    Chat,           // IRClist
    Browser,        // browserList
    ArgumentTone,   // the tone buttons, by index
};

class PlayerHands {
public:
    virtual ~PlayerHands() = default;
    virtual void press(Game& g, Button button) = 0;
    virtual void choose(Game& g, List list, int row) = 0;
    // A press at (x, y) pixels of the place's picture.
    virtual void pressPicture(Game& g, double x, double y) = 0;
    // Waits until the switched-on computer shows its desktop.
    virtual void awaitDesktop(Game& g) = 0;
    // The organiser in planning mode: a turn's slot button, a row of the place list, its OK button.
    virtual void organiserSlot(Organiser& o, int turn) = 0;
    virtual void organiserPlace(Organiser& o, int row) = 0;
    virtual void organiserOk(Organiser& o) = 0;
};

// The hands of the headless games: every action is the rule function behind the control.
class RuleHands : public PlayerHands {
public:
    void press(Game& g, Button button) override;
    void choose(Game& g, List list, int row) override;
    void pressPicture(Game& g, double x, double y) override;
    void awaitDesktop(Game& g) override;
    void organiserSlot(Organiser& o, int turn) override;
    void organiserPlace(Organiser& o, int row) override;
    void organiserOk(Organiser& o) override;
};

} // namespace qv
