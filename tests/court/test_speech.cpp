/*
 * Checks how court lines are spoken. Each speaker code resolves to a name, a portrait and a voice
 * set. A line's length sets its speaking time and so how many voice samples alternate. An Escape
 * during a line ends it early. The stages record voice and hide events so the tests can read back
 * which samples played.
 */
#include "courtfixture.h"

#include "persons.h"

namespace qv::test {
namespace {

using SpeechTest = CourtTest;

TEST_F(SpeechTest, SpeakersByCode)
{
    startTrial();
    g.career.playerRace = RaceZanatti;
    g.career.playerFemale = -1;
    g.career.playerPortrait = QStringLiteral("\\lawyer6.jpg");
    const struct {
        int picture;
        const char* voice;
    } judges[] = {{1, "dm"}, {2, "df"}, {3, "bm"}, {4, "bf"}, {5, "bm"}, {6, "zf"}, {0, ""}, {7, ""}};
    for (const auto& j : judges) {
        g.loadedCase.judgePicture = quint8(j.picture);
        const Speaker judge = speakerFor(g, kJudge);
        EXPECT_EQ(judge.voice, QLatin1String(j.voice)) << j.picture;
        EXPECT_EQ(judge.picture, QStringLiteral("\\judge%1.jpg").arg(j.picture));
        EXPECT_EQ(judge.name, QStringLiteral("Judge Orm"));
    }
    // For opponentIndex 1 the portrait is \lawyer1.jpg, and the voice set follows the opponent's
    // race and sex.
    const Speaker opp = speakerFor(g, kOpponentSpeaker);
    EXPECT_EQ(opp.name, QStringLiteral("Rex Pallo"));
    EXPECT_EQ(opp.picture, QStringLiteral("\\lawyer1.jpg"));
    EXPECT_EQ(opp.voice, QStringLiteral("bm"));
    const Speaker me = speakerFor(g, kPlayerSpeaker);
    EXPECT_EQ(me.voice, QStringLiteral("zf"));
    // The player's portrait is taken from playerPortrait, while the voice follows race and sex as
    // in playerVoiceSet.
    EXPECT_EQ(me.picture, QStringLiteral("\\lawyer6.jpg"));
    // A positive code is a case person, resolved as in the Persons test. Code 0 gives an empty
    // speaker.
    const Speaker ann = speakerFor(g, 1);
    EXPECT_EQ(ann.name, QStringLiteral("Ann Veld"));
    EXPECT_EQ(ann.voice, QStringLiteral("df"));
    EXPECT_EQ(ann.picture, QStringLiteral("\\df1.jpg"));
    const Speaker nobody = speakerFor(g, 0);
    EXPECT_TRUE(nobody.name.isEmpty() && nobody.voice.isEmpty() && nobody.picture.isEmpty());
}

// Sample lengths are 0.6 s on the headless stage: a line plays samples until its time is used up.
TEST_F(SpeechTest, SamplesAlternateAndShortLinesRestart)
{
    startTrial();
    stage.recordVoices = true;
    g.loadedCase.judgePicture = 9; // no voice set: samples are named by their number alone
    const auto voices = [this] {
        const QStringList v = eventsOf(QStringLiteral("voice"));
        stage.events.clear();
        return v.join(QLatin1Char(' '));
    };
    // 75 characters: (5 + 0.5) × 0.8 = 4.4 s, under 5, so it starts on sample 2.
    CourtSay(g, QString(75, QLatin1Char('x')), kJudge);
    // At 0.6 s per sample, 4.4 s needs 8 samples, alternating from 2.
    EXPECT_EQ(voices(), QStringLiteral("2 1 2 1 2 1 2 1"));
    // 90 characters: 5.2 s carries on from sample 1.
    CourtSay(g, QString(90, QLatin1Char('x')), kJudge);
    // Lines of 5 s or more continue the alternation. The previous line ended on 1, so this one
    // begins on 2, and 5.2 s takes 9 samples.
    EXPECT_EQ(voices(), QStringLiteral("2 1 2 1 2 1 2 1 2"));
    CourtSay(g, QString(90, QLatin1Char('x')), kJudge);
    // The previous line ended on 2, so this one starts on 1.
    EXPECT_EQ(voices(), QStringLiteral("1 2 1 2 1 2 1 2 1"));
    // An empty line still babbles once: 0.4 s.
    CourtSay(g, QString(), kJudge);
    // 0.4 s is under 5 s, so the line restarts on sample 2.
    EXPECT_EQ(voices(), QStringLiteral("2"));
    // speechActive returns to 0 once a line ends.
    EXPECT_EQ(g.speechActive, 0);
}

// Presses Escape during the first sample by setting skipSpeech, and records whether speechActive
// read -1 while the line was playing.
struct EscapeStage : HeadlessStage {
    Game* game = nullptr;
    int samples = 0;
    bool activeDuringSpeech = false;
    double playVoiceSample(const QString&) override
    {
        ++samples;
        activeDuringSpeech = game->speechActive == -1;
        game->skipSpeech = -1; // Escape while the first sample plays
        return sampleSeconds;
    }
};

TEST_F(SpeechTest, EscapeEndsTheLineAndKeepsThePortraitAsAsked)
{
    startTrial();
    EscapeStage escape;
    escape.game = &g;
    escape.recording = true;
    g.stage = &escape;
    // The 300-character line would take many samples, but the Escape stops it after one. The last
    // argument asks to keep the portrait, which shows as "courtHide: keep".
    CourtSay(g, QString(300, QLatin1Char('x')), kJudge, true);
    EXPECT_EQ(escape.samples, 1);
    EXPECT_TRUE(escape.activeDuringSpeech);
    EXPECT_EQ(g.speechActive, 0);
    // skipSpeech is cleared once the skip is handled, so the next line plays in full.
    EXPECT_EQ(g.skipSpeech, 0);
    EXPECT_EQ(escape.events.last(), QStringLiteral("courtHide: keep"));
    // The game points back at the fixture's stage, so it holds no pointer to the local stage after
    // the test body ends.
    g.stage = &stage;
}

} // namespace
} // namespace qv::test
