/*
 * Turns a speaker code into the name, portrait and voice set a court line needs, then shows,
 * voices and clears one line at a time. The judge and the opponent get pictures built from their
 * numbers, the player gets the stored portrait, and witnesses (codes 1 and up) get their person
 * data. Code 0 and negative codes other than the three named ones yield an empty Speaker.
 */
#include "court.h"

#include "game.h"
#include "persons.h"

#include <QStringBuilder>

namespace qv {

namespace {
QString raceSexVoice(int race, bool female)
{
    static const char* const races[] = {"", "d", "b", "z"};
    // Race 1 to 3 adds a letter prefix and any other race none: race 2 with female gives "bf",
    // race 0 with male just "m".
    return QLatin1String(race >= 1 && race <= 3 ? races[race] : "") + QLatin1Char(female ? 'f' : 'm');
}
} // namespace

QString judgeVoice(int judgePicture)
{
    // Pictures 3 and 5 share a voice.
    static const char* const voices[] = {"", "dm", "df", "bm", "bf", "bm", "zf"};
    return judgePicture >= 1 && judgePicture <= 6 ? QLatin1String(voices[judgePicture]) : QString();
}

Speaker speakerFor(const Game& g, int code)
{
    const CareerState& s = g.career;
    Speaker out;
    if (code == kJudge) {
        out.name = g.loadedCase.judgeName;
        out.picture = QLatin1String("\\judge") % QString::number(g.loadedCase.judgePicture) % QLatin1String(".jpg");
        out.voice = judgeVoice(g.loadedCase.judgePicture);
    } else if (code == kOpponentSpeaker) {
        const OpponentProfile* opp = currentOpponent(g);
        out.name = opp ? opp->name : QString();
        // The opponent's picture uses opponentIndex even when no profile is found; name and voice
        // are then empty.
        out.picture = QLatin1String("\\lawyer") % QString::number(s.opponentIndex) % QLatin1String(".jpg");
        out.voice = opp ? raceSexVoice(opp->race, opp->female != 0) : QString();
    } else if (code == kPlayerSpeaker) {
        out.name = s.playerName;
        out.picture = s.playerPortrait;
        out.voice = playerVoiceSet(g);
    } else if (code >= 1) {
        out.name = PersonName(g, code);
        out.picture = PersonPicturePath(g, code);
        out.voice = personVoiceSet(g, code);
    }
    return out;
}

void CourtSay(Game& g, const QString& text, int speakerCode, bool keepPortrait)
{
    Stage& st = g.st();
    // The line takes its time whoever says it; only a stage that shows it needs the speaker's details.
    const bool shown = st.showsText();
    const Speaker who = shown ? speakerFor(g, speakerCode) : Speaker{};
    if (shown)
        recordLine(g, who.name, text);
    // The line is passed to the stage even when it shows no text, with empty details.
    st.showCourtLine(who.name, who.picture, text);
    st.processEvents();
    // Computed in milliseconds, as the balloon's timing has always been.
    PlayVoice(g, ((text.size() / 15.0) * 1000 + 500) / 1000, who.voice);
    st.stopSound();
    // keepPortrait leaves the speaker's face up after the balloon goes.
    st.hideCourtLine(keepPortrait);
}

} // namespace qv
