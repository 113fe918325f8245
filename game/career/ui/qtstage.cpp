/*
 * Carries out the rules' Stage calls on the shell's stage window. Most game-screen calls forward
 * to the frmGame held in m_game and do nothing when none is open, because the QPointer reads null
 * once the page is gone. The news page and the page it replaces follow the same pattern.
 * openGameScreen and openNews create the pages that later calls draw on, and closeGameScreen and
 * closeNews end them. Speech timing and sound go through the shell's audio. The waiting, new-turn
 * and day-planning windows are handed to their screens' run functions.
 */
#include "qtstage.h"

#include "careerscreens.h"
#include "clock.h"
#include "clockscreens.h"
#include "frmgame.h"
#include "frmnews.h"
#include "frmvisor.h"
#include "game.h"
#include "media.h"
#include "shell.h"
#include "ucpicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

namespace qv {

QtStage::QtStage(Shell& shell)
    : m_shell(shell)
{
}

void QtStage::pause(int ms) { StageWindow::pause(ms); }

void QtStage::processEvents()
{
    m_shell.stage().releaseMouseGrab();
    QCoreApplication::processEvents();
}

void QtStage::setCursorVisible(bool visible)
{
    // Hiding sets a blank cursor on the viewport. Showing unsets it, so the viewport falls back to
    // its parent's cursor.
    QWidget* vp = m_shell.stage().viewport();
    if (visible)
        vp->unsetCursor();
    else
        vp->setCursor(Qt::BlankCursor);
}

void QtStage::setHourglass(bool on) { m_shell.stage().setBusyCursor(on); }

void QtStage::runWaitWindow(Game& game, WaitWindow& window) { frmWait::run(m_shell, game, window); }

void QtStage::openGameScreen(Game&)
{
    // A second call replaces an open game screen with a fresh frmGame instead of reusing it.
    if (m_game)
        m_shell.stage().closePage(m_game);
    m_game = new frmGame(m_shell);
    m_shell.stage().showPage(m_game);
    m_shell.stage().setBusyCursor(false);
}

void QtStage::closeGameScreen()
{
    if (m_game)
        m_shell.stage().closePage(m_game);
    m_game = nullptr;
}

void QtStage::hidePanels()
{
    if (m_game)
        m_game->hidePanels();
}

void QtStage::showPanel(Panel panel)
{
    if (m_game)
        m_game->showPanel(panel);
}

void QtStage::hidePanel(Panel panel)
{
    if (m_game)
        m_game->hidePanel(panel);
}

void QtStage::showActionInfo(const QString& caption)
{
    if (m_game)
        m_game->setActionInfo(caption, true);
}

void QtStage::hideActionInfo()
{
    if (m_game)
        m_game->setActionInfo(QString(), false);
}

void QtStage::showReputation(const QString& text)
{
    if (m_game)
        m_game->lblREP->setText(text);
}

void QtStage::showClock(const QString& day, const QString& time)
{
    if (m_game) {
        m_game->lblDay->setText(day);
        m_game->lblTime->setText(time);
    }
    // Pending events are handled even when no game screen is open, so the new day and time get
    // painted during the rules' long loops.
    processEvents();
}

void QtStage::showPlacesToGo(const QStringList& names, bool lastTwoVisible)
{
    if (m_game)
        m_game->setPlacesToGo(names, lastTwoVisible);
}

void QtStage::showTurnTick(int turn)
{
    // Turns 1 to 4 map onto imgCheck[0] to imgCheck[3], so turn 3 shows imgCheck[2]. Any other
    // turn number is ignored.
    if (m_game && turn >= 1 && turn <= 4)
        m_game->imgCheck[turn - 1]->show();
}

void QtStage::setLogInCover(bool shown)
{
    if (m_game) {
        m_game->picLogIn->setVisible(shown);
        m_game->picLogIn->raise();
    }
}

void QtStage::showNewTurn(int turn, const QString& photo)
{
    // The fixed column is hidden only around frmNewTurn::run and is shown again once that call
    // returns.
    if (m_game)
        m_game->setFixedColumnVisible(false);
    frmNewTurn::run(m_shell, turn, photo);
    if (m_game)
        m_game->setFixedColumnVisible(true);
}

void QtStage::showNight(Game&) { m_shell.stage().showPage(new frmNight(m_shell)); }

void QtStage::showCourt()
{
    // This does nothing until courtScreen has been set.
    if (courtScreen)
        courtScreen(m_shell.game());
}

void QtStage::showMeetingNotice(const QString& text)
{
    if (m_game)
        m_game->setMeetingNotice(text);
}

void QtStage::showPersonsPresent(const QList<ListEntry>& persons, int selected)
{
    if (m_game)
        m_game->setPersonsPresent(persons, selected);
}

void QtStage::showPlacePicture(const QString& picture)
{
    if (m_game)
        m_game->setPlacePicture(picture);
}

void QtStage::setExamineMode(bool on)
{
    if (m_game)
        m_game->setExamineMode(on);
}

void QtStage::showMonologue(const QString& picture, const QString& text)
{
    if (m_game)
        m_game->showMonologue(picture, text);
}

void QtStage::planDay(Game& game, Organiser& organiser) { frmVisor::run(m_shell, game, &organiser); }

void QtStage::showTalkPortrait(const QString& name, const QString& picture)
{
    if (m_game) {
        m_game->TalkPicture->setText(name);
        m_game->TalkPicture->setPicture(picture);
        m_game->talkOK->setText(QStringLiteral("Discuss keyword"));
    }
}

void QtStage::setTalkBackground(const QString& picture)
{
    // The talk background is loaded at 651 by 600.
    if (m_game)
        m_game->picTalk->setPixmap(loadPicture(picture, QSize(651, 600)));
}

void QtStage::clearTalk()
{
    if (m_game)
        m_game->talkDisplay->clear();
}

// Adds the text at the end of the box as plain text, starting no new paragraph as
// QTextEdit::append would. Each "\r\n" becomes "\n" first. It then scrolls to the bottom so the
// newest text is in view.
static void appendPlain(QTextEdit* box, const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor c(box->document());
    c.movePosition(QTextCursor::End);
    c.insertText(s);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

void QtStage::appendTalk(const QString& entry)
{
    if (m_game)
        appendPlain(m_game->talkDisplay, entry);
}

void QtStage::showTalkList(const QList<ListEntry>& entries, int selected)
{
    if (!m_game)
        return;
    QListWidget* list = m_game->TalkList;
    // The blocker stops clear() and setCurrentRow() from emitting the list's signals during the
    // refill, so the screen's handlers do not react to it. Each item keeps its entry's data under
    // Qt::UserRole.
    const QSignalBlocker block(list);
    list->clear();
    for (const ListEntry& e : entries)
        (new QListWidgetItem(e.text, list))->setData(Qt::UserRole, e.data);
    list->setCurrentRow(selected);
    m_game->offerListFocus(Panel::Talk);
}

void QtStage::playVoice(double seconds, const QString& voiceSet)
{
    // Babbles the set's samples one after another until the time is up or Escape cuts the line short.
    Game& g = m_shell.game();
    QElapsedTimer clock;
    clock.start();
    // The limit is 80% of the line's length in milliseconds, passed through scaledMs: 2.5 seconds
    // gives 2000 ms before scaling.
    const qint64 limit = qint64(scaledMs(int(seconds * 0.8 * 1000)));
    // A set has two samples. The rules chose the first one already; the next ones alternate from there, and
    // the alternation carries over into the next line.
    bool first = true;
    const bool audio = m_shell.hasAudio() && !m_shell.options().noAudio;
    // The last sample started plays to its end; one that never reports its end is given up a little later.
    const qint64 giveUp = limit + qint64(scaledMs(2000));
    // The loop ends when skipSpeech is set, when the limit is reached with no voice playing, when
    // the give-up time passes, or when waitSpeed() is zero or below.
    while (!g.skipSpeech) {
        const qint64 now = clock.elapsed();
        const bool playing = audio && m_shell.audio().voicePlaying;
        if (now >= limit && (!playing || now >= giveUp))
            break;
        // A new sample starts only before the limit and only while none is playing. Without audio
        // nothing starts, and the loop just waits out the limit.
        if (now < limit && audio && !playing) {
            if (!first)
                g.voiceSample = g.voiceSample == 1 ? 2 : 1;
            first = false;
            // Any sample number other than 2 plays the set's "1" clip.
            m_shell.audio().playVoiceClip(voiceSet + QString::number(g.voiceSample == 2 ? 2 : 1));
        }
        // Each sleep is at most 50 ms and never longer than the time left before the limit, so the
        // limit is met within one tick.
        StageWindow::pause(int(now < limit ? qMin<qint64>(50, limit - now) : 50));
        if (waitSpeed() <= 0)
            break;
    }
    // Cleared here so that the skip request does not also cut the next line short.
    g.skipSpeech = 0;
}

void QtStage::clearChat()
{
    if (m_game)
        m_game->IRCdisplay->clear();
}

void QtStage::appendChat(const QString& line)
{
    if (m_game)
        appendPlain(m_game->IRCdisplay, line);
}

void QtStage::setChatInput(const QString& text)
{
    if (m_game)
        m_game->IRCinput->setText(text);
}

void QtStage::showChatList(const QList<ListEntry>& entries, int selected, const QString& caption)
{
    if (!m_game)
        return;
    QListWidget* list = m_game->IRClist;
    const QSignalBlocker block(list);
    list->clear();
    for (const ListEntry& e : entries)
        (new QListWidgetItem(e.text, list))->setData(Qt::UserRole, e.data);
    list->setCurrentRow(selected);
    // Unlike the talk list, the chat's OK caption arrives with every list.
    m_game->IRCok->setText(caption);
    m_game->offerListFocus(Panel::Irc);
}

void QtStage::showChatPortrait(const QString& name, const QString& picture)
{
    if (!m_game)
        return;
    // An empty name hides the portrait, but its text and picture are still updated.
    m_game->IRCpicture->setVisible(!name.isEmpty());
    m_game->IRCpicture->setText(name);
    m_game->IRCpicture->setPicture(picture);
}

void QtStage::playSoundEffect(const QString& name, bool loop)
{
    if (m_shell.hasAudio() || !m_shell.options().noAudio)
        m_shell.audio().PlaySoundEffect(name, loop);
}

void QtStage::stopSound()
{
    if (m_shell.hasAudio())
        m_shell.audio().StopSound();
}

void QtStage::updateComputer(Game&, ComputerPart part)
{
    if (m_game)
        m_game->updateComputer(part);
}

void QtStage::showMessage(const QString& text) { m_shell.stage().message(QStringLiteral("Quorvane"), text); }

void QtStage::openNews()
{
    // The news page is built only while none is open. Repeated calls keep it and only handle the
    // replaced page.
    if (!m_news) {
        m_news = new frmNews(m_shell);
        m_shell.stage().showPage(m_news);
    }
    // The replaced page is closed only after the news page is on stage.
    if (m_replaced)
        m_shell.stage().closePage(m_replaced);
    m_replaced = nullptr;
    m_shell.stage().setBusyCursor(false);
}

void QtStage::showNewsSentence(const QString& sentence)
{
    if (m_news)
        m_news->say(sentence);
}

void QtStage::closeNews()
{
    // The pointer is cleared even when the page was already gone.
    if (m_news)
        m_shell.stage().closePage(m_news);
    m_news = nullptr;
}

} // namespace qv
