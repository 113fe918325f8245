#pragma once
// Everything the rules show, wait for or ask goes through a Stage. The Qt screens implement it with real
// windows and event-loop waits; the headless stage returns at once and takes its choices from a bot.
#include <QString>
#include <QStringList>

namespace qv {

struct Game;
class WaitWindow;
class Organiser;

// The activity panels of the game screen; exactly one is shown at a time (the overlays aside).
enum class Panel { Office, Other, Talk, Irc, Computer, Monolog, Crash };

// A list entry that remembers a number (a person, a keyword, a day offset, a slot).
struct ListEntry {
    QString text;
    int data = 0;
    friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

// Which part of the computer panel changed; the stage redraws it from Game::computer.
enum class ComputerPart { Monitor, Law, Browser, Argument };

class Stage {
public:
    virtual ~Stage() = default;

    // False for a stage that shows and plays nothing by name (the headless stage without a transcript): the
    // rules then skip building names, portraits, voice sets and list texts that nobody would read. Every
    // call, wait and choice still happens as with a screen.
    virtual bool showsText() const { return true; }

    // Waits, in the documented milliseconds; a screen stage scales them by Game::waitSpeed (the wait window's
    // minutes too) and lets pending interface events run meanwhile.
    virtual void pause(int ms) = 0;
    virtual void processEvents() = 0;
    virtual void setCursorVisible(bool visible) = 0;
    virtual void setHourglass(bool on) = 0;
    // The modal wait window: call window.step() once a minute until it returns true.
    virtual void runWaitWindow(Game& game, WaitWindow& window) = 0;

    // The game screen frame.
    virtual void openGameScreen(Game& game) = 0;
    virtual void closeGameScreen() = 0;
    virtual void hidePanels() = 0;
    // Shows one panel in front; what lies under it shows again when it is hidden.
    virtual void showPanel(Panel panel) = 0;
    virtual void hidePanel(Panel panel) = 0;
    virtual void showActionInfo(const QString& caption) = 0;
    virtual void hideActionInfo() = 0;
    virtual void showReputation(const QString& text) = 0;
    virtual void showClock(const QString& day, const QString& time) = 0;
    // The mini organiser: the four planned places (turns 3 and 4 hidden on a short Saturday) and the ticks.
    virtual void showPlacesToGo(const QStringList& names, bool lastTwoVisible) = 0;
    virtual void showTurnTick(int turn) = 0;
    virtual void setLogInCover(bool shown) = 0;
    virtual void showNewTurn(int turn, const QString& photo) = 0; // modal, "START TURN" closes it
    virtual void showNight(Game& game) = 0;                       // the game screen is closed already
    virtual void showCourt() = 0;

    // The office and the other places.
    virtual void showMeetingNotice(const QString& text) = 0; // empty: hide the notice and btnMeeting
    virtual void showPersonsPresent(const QList<ListEntry>& persons, int selected) = 0;
    virtual void showPlacePicture(const QString& picture) = 0;
    virtual void setExamineMode(bool on) = 0;
    virtual void showMonologue(const QString& picture, const QString& text) = 0;

    // The organiser, modal; planning returns once the schedule was confirmed.
    virtual void planDay(Game& game, Organiser& organiser) = 0;

    // The talk panel.
    virtual void showTalkPortrait(const QString& name, const QString& picture) = 0;
    virtual void setTalkBackground(const QString& picture) = 0;
    virtual void clearTalk() = 0;
    virtual void appendTalk(const QString& entry) = 0;
    virtual void showTalkList(const QList<ListEntry>& entries, int selected) = 0;
    // Babbles the voice set's samples for about `seconds`; ends early when skipSpeech is set.
    virtual void playVoice(double seconds, const QString& voiceSet) = 0;
    // Plays one voice sample (a base name such as "bf2") to its end or until skipSpeech is set, and returns
    // the seconds it took. A stage that returns a negative number babbles whole lines through playVoice.
    virtual double playVoiceSample(const QString& sample)
    {
        (void)sample;
        return -1;
    }

    // The chat program.
    virtual void clearChat() = 0;
    virtual void appendChat(const QString& line) = 0;
    virtual void setChatInput(const QString& text) = 0;
    virtual void showChatList(const QList<ListEntry>& entries, int selected, const QString& caption) = 0;
    virtual void showChatPortrait(const QString& name, const QString& picture) = 0; // empty name: hide
    virtual void playSoundEffect(const QString& name, bool loop) = 0;
    virtual void stopSound() = 0;

    // The computer.
    virtual void updateComputer(Game& game, ComputerPart part) = 0;

    // A failure the player must know about (an unreadable case, a save that could not be written).
    virtual void showMessage(const QString& text) = 0;

    // The news screen: open (replacing the current screen), one sentence at a time, close.
    virtual void openNews() = 0;
    virtual void showNewsSentence(const QString& sentence) = 0; // empty: hide balloon, label and tail
    virtual void closeNews() = 0;

    // The court. One line in the balloon with the speaker's name and portrait (an empty picture keeps the
    // portrait shown); hiding it keeps the portrait when asked.
    virtual void showCourtLine(const QString& name, const QString& picture, const QString& text)
    {
        (void)name, (void)picture, (void)text;
    }
    virtual void hideCourtLine(bool keepPortrait) { (void)keepPortrait; }
    // The witness selection panel. A stage that answers at once fills `ticked` (list rows) and returns true;
    // a screen returns false and confirms later from its button.
    virtual bool chooseWitnesses(Game& game, QList<int>& ticked)
    {
        (void)game, (void)ticked;
        return false;
    }
    virtual void hideWitnessSelection() {}
    // The player's question: the row chosen in `entries` (the last row ends the interrogation).
    virtual int chooseQuestion(Game& game, const QString& who, const QList<ListEntry>& entries)
    {
        (void)game, (void)who;
        return int(entries.size()) - 1;
    }
    // The objection button; a click sets the pending objection through the court's rules.
    virtual void showObjectionButton(Game& game, bool shown) { (void)game, (void)shown; }
    // After the verdict: the court and game screens close and the case list opens.
    virtual void closeCourt() {}
    virtual void showCaseSelection() {}
};

} // namespace qv
