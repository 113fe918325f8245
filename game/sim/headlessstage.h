#pragma once
// A Stage without a screen: it never waits, runs the wait window to its end at once, and hands the day's
// planning to a bot (or a test). With recording on it keeps a transcript of what a screen would show.
#include "stage.h"

#include <QStringList>

#include <functional>

namespace qv {

class HeadlessStage : public Stage {
public:
    // Planning: called with the organiser open; must leave it confirmed (the engine confirms otherwise).
    std::function<void(Game&, Organiser&)> planner;
    bool recording = false;
    // Court answers. Unset: nobody is called, the player ends every interrogation and never objects.
    std::function<QList<int>(Game&, const QList<ListEntry>&)> witnessChooser; // rows to tick
    std::function<int(Game&, const QList<ListEntry>&)> questionChooser;     // a row
    std::function<bool(Game&)> objector;                                      // click "objection"?
    // How long a voice sample lasts here, and whether each sample is noted ("voice: bf2").
    double sampleSeconds = 0.6;
    bool recordVoices = false;
    QStringList events;       // "kind: text" entries while recording
    QString talkTranscript;   // the talk panel's text
    QString chatTranscript;   // the chat window's text
    int pausedMs = 0;         // what a screen would have waited, in ms (unscaled)
    int nights = 0;
    // Called wherever a screen would wait (every court exchange does): a long sweep may stop a game there
    // by throwing. Unset: nothing.
    std::function<void()> atPause;

    bool showsText() const override { return recording || recordVoices; }
    void pause(int ms) override
    {
        pausedMs += ms;
        if (atPause)
            atPause();
    }
    void processEvents() override {}
    void setCursorVisible(bool) override {}
    void setHourglass(bool) override {}
    void runWaitWindow(Game& game, WaitWindow& window) override;

    void openGameScreen(Game&) override { note("screen", QStringLiteral("game")); }
    void closeGameScreen() override { note("screen", QStringLiteral("closed")); }
    void hidePanels() override {}
    void showPanel(Panel p) override
    {
        if (recording)
            note("panel", QString::number(int(p)));
    }
    void hidePanel(Panel) override {}
    void showActionInfo(const QString& caption) override { note("action", caption); }
    void hideActionInfo() override {}
    void showReputation(const QString& text) override { note("rep", text); }
    void showClock(const QString& day, const QString& time) override
    {
        if (recording)
            note("clock", day + QLatin1Char(' ') + time);
    }
    void showPlacesToGo(const QStringList& names, bool lastTwoVisible) override
    {
        note("placesToGo", names.join(QLatin1Char('|')) + (lastTwoVisible ? "" : " (2)"));
    }
    void showTurnTick(int turn) override
    {
        if (recording)
            note("tick", QString::number(turn));
    }
    void setLogInCover(bool) override {}
    void showNewTurn(int turn, const QString& photo) override
    {
        if (recording)
            note("newTurn", QString::number(turn) + QLatin1Char(' ') + photo);
    }
    void showNight(Game&) override
    {
        ++nights;
        note("night", QString());
    }
    void showCourt() override { note("court", QString()); }
    void showMeetingNotice(const QString& text) override
    {
        if (!text.isEmpty())
            note("meeting", text);
    }
    void showPersonsPresent(const QList<ListEntry>& persons, int selected) override;
    void showPlacePicture(const QString& picture) override { note("place", picture); }
    void setExamineMode(bool on) override
    {
        if (recording)
            note("examine", on ? "on" : "off");
    }
    void showMonologue(const QString& picture, const QString& text) override { note("monologue", picture + QLatin1Char('|') + text); }
    void planDay(Game& game, Organiser& organiser) override;
    void showTalkPortrait(const QString& name, const QString& picture) override { note("portrait", name + QLatin1Char('|') + picture); }
    void setTalkBackground(const QString&) override {}
    void clearTalk() override { talkTranscript.clear(); }
    void appendTalk(const QString& entry) override
    {
        if (recording)
            talkTranscript += entry;
    }
    void showTalkList(const QList<ListEntry>& entries, int selected) override;
    void playVoice(double, const QString&) override {}
    double playVoiceSample(const QString& sample) override
    {
        if (recordVoices)
            note("voice", sample);
        return sampleSeconds;
    }
    void clearChat() override { chatTranscript.clear(); }
    void appendChat(const QString& line) override
    {
        if (recording)
            chatTranscript += line;
    }
    void setChatInput(const QString&) override {}
    void showChatList(const QList<ListEntry>& entries, int selected, const QString& caption) override;
    void showChatPortrait(const QString&, const QString&) override {}
    void playSoundEffect(const QString&, bool) override {}
    void stopSound() override {}
    void updateComputer(Game&, ComputerPart) override {}
    void showMessage(const QString& text) override { note("message", text); }
    void openNews() override { note("news", QStringLiteral("open")); }
    void showNewsSentence(const QString& sentence) override
    {
        if (!sentence.isEmpty())
            note("say", sentence);
    }
    void closeNews() override { note("news", QStringLiteral("close")); }
    void showCourtLine(const QString& name, const QString& picture, const QString& text) override;
    void hideCourtLine(bool keepPortrait) override
    {
        if (recording)
            note("courtHide", keepPortrait ? "keep" : "hide");
    }
    bool chooseWitnesses(Game& game, QList<int>& ticked) override;
    void hideWitnessSelection() override {}
    int chooseQuestion(Game& game, const QString& who, const QList<ListEntry>& entries) override;
    void showObjectionButton(Game& game, bool shown) override;
    void closeCourt() override { note("court", QStringLiteral("closed")); }
    void showCaseSelection() override { note("screen", QStringLiteral("case selection")); }

private:
    // Callers that build their text check `recording` first: sweeps run without it and pay for no strings.
    void note(const char* kind, const QString& text)
    {
        if (recording)
            events << QLatin1String(kind) + QStringLiteral(": ") + text;
    }
};

} // namespace qv
