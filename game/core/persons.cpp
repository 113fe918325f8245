#include "persons.h"

#include "game.h"

#include <QStringBuilder>
#include <QtGlobal>

namespace qv {

namespace {
QString personEntry(const Game& g, int person)
{
    const CasePerson* p = personAt(g, person);
    return p ? p->name : QString();
}
} // namespace

QString PersonName(const Game& g, int person)
{
    const QString entry = personEntry(g, person);
    return splitPersonEntry(entry).name.toString();
}

// These run for every line spoken in court: built in one allocation each.
QString PersonPicturePath(const Game& g, int person)
{
    return portraitFileOfEntry(personEntry(g, person));
}

QString personVoiceSet(const Game& g, int person)
{
    return voiceSetOfEntry(personEntry(g, person));
}

QString portraitFileOfEntry(const QString& entry)
{
    return QLatin1Char('\\') % splitPersonEntry(entry).portrait % QLatin1String(".jpg");
}

QString voiceSetOfEntry(const QString& entry)
{
    return splitPersonEntry(entry).portrait.left(2).toString();
}

QString playerVoiceSet(const Game& g)
{
    static const char* const races[] = {"", "d", "b", "z"};
    const int r = g.career.playerRace;
    return QLatin1String(r >= 1 && r <= 3 ? races[r] : "") + QLatin1Char(g.career.playerFemale ? 'f' : 'm');
}

void PlayVoice(Game& g, double seconds, const QString& voiceSet)
{
    Stage& st = g.st();
    const double duration = seconds * 0.8;
    g.speechActive = -1;
    g.skipSpeech = 0;
    if (duration < 5)
        g.voiceSample = 1;
    double elapsed = 0;
    // Built once: a line plays many samples, and every court and talk line comes through here. A stage that
    // plays nothing by name gets empty names.
    QString samples[2];
    if (st.showsText()) {
        samples[0] = voiceSet + QLatin1Char('1');
        samples[1] = voiceSet + QLatin1Char('2');
    }
    while (elapsed < duration && g.skipSpeech != -1) {
        g.voiceSample = g.voiceSample == 1 ? 2 : 1;
        const double took = st.playVoiceSample(samples[g.voiceSample - 1]);
        if (took < 0) { // this stage times whole lines itself
            st.playVoice(seconds, voiceSet);
            break;
        }
        // A silent or missing sample must still move the line on.
        elapsed += qMax(took, 0.05);
    }
    // Also after Escape: the cut sample must not keep the next line waiting for its end.
    st.stopSound();
    g.speechActive = 0;
    g.skipSpeech = 0;
}

void AppendTalkLine(Game& g, const QString& line, int speaker)
{
    const bool player = speaker == 1;
    if (!g.st().showsText()) { // the transcript and the voice set would go unread
        PlayVoice(g, line.size() / 15.0, QString());
        return;
    }
    const QString name = player ? g.career.playerName : PersonName(g, g.currentPerson);
    recordLine(g, name, line);
    g.st().appendTalk(name.toUpper() % QLatin1String(": ") % line % QLatin1String("\r\n\r\n"));
    PlayVoice(g, line.size() / 15.0, player ? playerVoiceSet(g) : personVoiceSet(g, g.currentPerson));
}

void AppendChatLine(Game& g, const QString& text, int speaker, bool plain)
{
    if (!g.st().showsText())
        return;
    if (speaker == 0 || plain) {
        g.st().appendChat(QStringLiteral("  ") + text + QStringLiteral("\r\n"));
        return;
    }
    const QString name = speaker == 1 ? g.career.playerName : PersonName(g, g.chat.partner);
    // The plain lines are the chat program's own frames and notices, no one's words.
    recordLine(g, name, text);
    g.st().appendChat(QLatin1Char('<') + name.toUpper() + QStringLiteral("> ") + text + QStringLiteral("\r\n"));
}

} // namespace qv
