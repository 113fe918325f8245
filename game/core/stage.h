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
};

} // namespace qv
