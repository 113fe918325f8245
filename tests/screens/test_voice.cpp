// Spoken lines with the real players: the samples are played by the media framework. On a machine without a
// sound card or sound server the automatic audio sink falls back to a null sink, which still plays in real
// time and reports the end of each file. Escape must not leave later lines silent.
#include "audio.h"
#include "game.h"
#include "media.h"
#include "persons.h"
#include "screens.h"
#include "shell.h"
#include "shellfixture.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using namespace qv;

namespace {

// A mono 16-bit tone of `ms` milliseconds.
QByteArray toneWav(int ms)
{
    const int rate = 8000;
    const int samples = rate * ms / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16((i / 10) % 2 ? 6000 : -6000), data.data() + 2 * i);
    QByteArray wav("RIFF");
    auto put32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    put32(36 + quint32(data.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(quint32(data.size()));
    return wav + data;
}

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lineAfterEscapeIsHeard();

private:
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
};

void VoiceTest::init()
{
    m_folder = std::make_unique<test::ProgramFolderFixture>();
    m_folder->clearSettings();
    m_folder->touch(QStringLiteral("dm1.wav"), toneWav(300));
    m_folder->touch(QStringLiteral("dm2.wav"), toneWav(300));
    ShellOptions options;
    options.windowed = true;
    options.skipIntro = true;
    options.realAudioOffscreen = true;
    options.seed = 5;
    m_shell = std::make_unique<Shell>(options);
    installScreens(*m_shell);
    m_shell->start();
    // Real playback runs in real time.
    setWaitSpeed(1);
    m_shell->game().waitSpeed = 1;
}

void VoiceTest::cleanup()
{
    m_shell.reset();
    m_folder.reset();
    setWaitSpeed(0);
}

void VoiceTest::lineAfterEscapeIsHeard()
{
    Game& g = m_shell->game();
    Audio& audio = m_shell->audio();
    QVERIFY(!m_shell->options().noAudio);
    QList<QMediaPlayer*> players;
    for (int sample : {1, 2}) {
        auto* player = audio.Voice(sample)->findChild<QMediaPlayer*>();
        QVERIFY2(player, "the voices must be real media players");
        players << player;
    }
    QSignalSpy errors1(players[0], &QMediaPlayer::errorOccurred);
    QSignalSpy errors2(players[1], &QMediaPlayer::errorOccurred);
    int samplesEnded = 0;
    for (QMediaPlayer* p : players)
        connect(p, &QMediaPlayer::mediaStatusChanged, this, [&samplesEnded](QMediaPlayer::MediaStatus s) {
            samplesEnded += s == QMediaPlayer::EndOfMedia;
        });

    // A long line cut by Escape while its first sample plays.
    QTimer::singleShot(120, this, [&g] { g.skipSpeech = -1; });
    QElapsedTimer clock;
    clock.start();
    PlayVoice(g, 5.0, QStringLiteral("dm"));
    QVERIFY2(clock.elapsed() < 1000, "Escape ends the line at once");
    QVERIFY(!audio.voicePlaying);
    QCOMPARE(g.speechActive, qint16(0));
    QCOMPARE(g.skipSpeech, qint16(0));
    QVERIFY(!audio.Voice(1)->isPlaying() && !audio.Voice(2)->isPlaying());

    // The next line plays its samples to their end and takes their time, not a safety limit.
    const int started = audio.Voice(1)->playCount() + audio.Voice(2)->playCount();
    samplesEnded = 0;
    clock.restart();
    PlayVoice(g, 1.0, QStringLiteral("dm")); // 0.8 s: three samples of 0.3 s
    const qint64 took = clock.elapsed();
    QCOMPARE(audio.Voice(1)->playCount() + audio.Voice(2)->playCount() - started, 3);
    QVERIFY2(samplesEnded >= 3, qPrintable(QStringLiteral("%1 samples reached their end").arg(samplesEnded)));
    // Starting a file costs the null sink a few hundred ms; a line left waiting for a sample that never ends
    // would run 2 s past its 0.8 s instead.
    QVERIFY2(took >= 800 && took < 2600, qPrintable(QStringLiteral("the line took %1 ms").arg(took)));
    QVERIFY(!audio.voicePlaying);
    QCOMPARE(errors1.size() + errors2.size(), 0);
}

QTEST_MAIN(VoiceTest)
#include "test_voice.moc"
