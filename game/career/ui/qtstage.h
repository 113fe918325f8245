/*
 * Declares QtStage, the Stage that draws the rules' calls with the game's Qt screens. It holds the
 * Shell by reference, so it must not outlive the shell. It tracks the game, news, court and
 * replaced pages through QPointer, which reads null once Qt deletes a page, and the methods check
 * those pointers before drawing. courtScreen is the hook that showCourt calls. setReplacedByNews
 * hands over the page that openNews closes.
 */
#pragma once
// The Stage of the real game: the rules' calls drawn on the shell's stage window with the game's screens.
#include "frmcourt.h"
#include "frmgame.h"
#include "frmnews.h"
#include "stage.h"

#include <QPointer>

#include <functional>
#include <QWidget>

namespace qv {

class Shell;

class QtStage : public Stage {
public:
    explicit QtStage(Shell& shell);

    // Either getter returns null when no such screen is open or Qt has already deleted it.
    frmGame* gameScreen() const { return m_game; }
    frmNews* newsScreen() const { return m_news; }

    void pause(int ms) override;
    void processEvents() override;
    void setCursorVisible(bool visible) override;
    void setHourglass(bool on) override;
    void runWaitWindow(Game& game, WaitWindow& window) override;

    void openGameScreen(Game& game) override;
    void closeGameScreen() override;
    void hidePanels() override;
    void showPanel(Panel panel) override;
    void hidePanel(Panel panel) override;
    void showActionInfo(const QString& caption) override;
    void hideActionInfo() override;
    void showReputation(const QString& text) override;
    void showClock(const QString& day, const QString& time) override;
    void showPlacesToGo(const QStringList& names, bool lastTwoVisible) override;
    void showTurnTick(int turn) override;
    void setLogInCover(bool shown) override;
    void showNewTurn(int turn, const QString& photo) override;
    void showNight(Game& game) override;
    void showCourt() override;

    void showMeetingNotice(const QString& text) override;
    void showPersonsPresent(const QList<ListEntry>& persons, int selected) override;
    void showPlacePicture(const QString& picture) override;
    void setExamineMode(bool on) override;
    void showMonologue(const QString& picture, const QString& text) override;

    void planDay(Game& game, Organiser& organiser) override;

    void showTalkPortrait(const QString& name, const QString& picture) override;
    void setTalkBackground(const QString& picture) override;
    void clearTalk() override;
    void appendTalk(const QString& entry) override;
    void showTalkList(const QList<ListEntry>& entries, int selected) override;
    void playVoice(double seconds, const QString& voiceSet) override;

    void clearChat() override;
    void appendChat(const QString& line) override;
    void setChatInput(const QString& text) override;
    void showChatList(const QList<ListEntry>& entries, int selected, const QString& caption) override;
    void showChatPortrait(const QString& name, const QString& picture) override;
    void playSoundEffect(const QString& name, bool loop) override;
    void stopSound() override;

    void updateComputer(Game& game, ComputerPart part) override;
    void showMessage(const QString& text) override;

    void openNews() override;
    void showNewsSentence(const QString& sentence) override;
    void closeNews() override;

    // The court's screen, shown in front on court turns; set by the court's screens when they are built in.
    std::function<void(Game&)> courtScreen;
    // The court screen of the day (frmCourt): a fresh one each court day.
    void openCourt();
    // This can be null when no court page is open or its page has been deleted.
    frmCourt* court() const { return m_court; }
    void showCourtLine(const QString& name, const QString& picture, const QString& text) override;
    void hideCourtLine(bool keepPortrait) override;
    bool chooseWitnesses(Game& game, QList<int>& ticked) override;
    void hideWitnessSelection() override;
    int chooseQuestion(Game& game, const QString& who, const QList<ListEntry>& entries) override;
    void showObjectionButton(Game& game, bool shown) override;
    void closeCourt() override;
    void showCaseSelection() override;

    // The screen the news replaces (the case introduction): closed when the news opens.
    void setReplacedByNews(QWidget* page) { m_replaced = page; }

private:
    // A reference, so the shell has to stay alive for as long as this stage does.
    Shell& m_shell;
    // Set by openGameScreen and cleared by closeGameScreen. A page deleted in any other way also
    // reads null here.
    QPointer<frmGame> m_game;
    // Set by openNews only while it is null, and cleared by closeNews.
    QPointer<frmNews> m_news;
    // Set by setReplacedByNews, then closed and cleared by the next openNews.
    QPointer<QWidget> m_replaced;
    QPointer<frmCourt> m_court;
};

} // namespace qv
