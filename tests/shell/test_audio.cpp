// Volumes, persistence, the song table's next-song rules and the two players' end-of-playback handling.
#include "audio.h"
#include "settings.h"
#include "shellfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace qv;

// A Qt Test class: each private slot runs as one test, and a slot ending in _data supplies the
// rows that the slot of the same name without the suffix reads with QFETCH.
class AudioTest : public QObject {
    Q_OBJECT

private slots:
    void volumeArithmetic_data();
    void volumeArithmetic();
    void setVolumeMutesAtZero();
    void settingsRoundTrip();
    void storedValues_data();
    void storedValues();
    void nextSongInOrder_data();
    void nextSongInOrder();
    void nextSongAtRandom();
    void playlistWithoutSongsPlaysMenuMusic_data();
    void playlistWithoutSongsPlaysMenuMusic();
    void endOfMusicPlaysNextSong();
    void soundLoopAndVoiceFlag();
    void silentChannelTimesFiles();
};

void AudioTest::volumeArithmetic_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("hundredths");
    // The rows fit hundredths = (percent − 100) × 50 inside 0..100, so 50 gives −2500 and 10 gives
    // −4500; percents outside that range clamp to the nearest end.
    QTest::newRow("100") << 100 << 0;
    QTest::newRow("50") << 50 << -2500;
    QTest::newRow("10") << 10 << -4500;
    QTest::newRow("0") << 0 << -5000;
    QTest::newRow("below range") << -20 << -5000;
    QTest::newRow("above range") << 140 << 0;
}

void AudioTest::volumeArithmetic()
{
    QFETCH(int, percent);
    QFETCH(int, hundredths);
    // The second check ties the two helpers together: −2500 hundredths maps to 10^(−2500/2000),
    // about 0.056 of full amplitude.
    QCOMPARE(volumeHundredthsDb(percent), hundredths);
    // -20 dB is a tenth of the amplitude.
    QVERIFY(qAbs(linearVolume(volumeHundredthsDb(percent)) - std::pow(10.0, hundredths / 2000.0)) < 1e-9);
}

// Zero mutes the channel but still stores the −5000 floor as its volume; any later non-zero volume
// unmutes it, and the music and sound channels mute independently.
void AudioTest::setVolumeMutesAtZero()
{
    QCOMPARE(linearVolume(0), 1.0);
    QVERIFY(qAbs(linearVolume(-2000) - 0.1) < 1e-9);
    // With true as its first argument the channels are SilentChannel objects, which the casts in
    // later tests rely on.
    Audio audio(true, nullptr);
    audio.SetMusicVolume(0);
    QVERIFY(audio.Music()->isMuted());
    QCOMPARE(audio.Music()->volume(), -5000);
    audio.SetMusicVolume(10);
    QVERIFY(!audio.Music()->isMuted());
    QCOMPARE(audio.Music()->volume(), -4500);
    audio.SetSoundVolume(0);
    QVERIFY(audio.Sound()->isMuted());
    QVERIFY(!audio.Music()->isMuted());
}

void AudioTest::settingsRoundTrip()
{
    test::ProgramFolderFixture folder;
    // Settings are cleared first so the reads return the built-in defaults of 80, 100 and false
    // rather than values left by another test.
    folder.clearSettings();
    const AudioSettings defaults = readAudioSettings();
    QCOMPARE(defaults.music, 80);
    QCOMPARE(defaults.sound, 100);
    QCOMPARE(defaults.randomOrder, false);

    // The initialiser order is music, sound, then random order, as the reads below confirm.
    writeAudioSettings({30, 0, true});
    const AudioSettings back = readAudioSettings();
    QCOMPARE(back.music, 30);
    QCOMPARE(back.sound, 0);
    QCOMPARE(back.randomOrder, true);
    // Stored as decimal text under "Settings".
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
    QCOMPARE(s.value(QStringLiteral("Settings/Music")).toString(), QStringLiteral("30"));
    QCOMPARE(s.value(QStringLiteral("Settings/Sound")).toString(), QStringLiteral("0"));
}

void AudioTest::storedValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("music");
    QTest::addColumn<int>("sound");
    // The same text goes under both keys: surrounding spaces are trimmed, anything that is not a
    // whole number falls back to each key's own default (80 or 100), and numbers outside 0..100
    // clamp.
    QTest::newRow("number") << "40" << 40 << 40;
    QTest::newRow("spaces") << " 70 " << 70 << 70;
    QTest::newRow("not a number") << "loud" << 80 << 100;
    QTest::newRow("fraction") << "12.5" << 80 << 100;
    QTest::newRow("empty") << "" << 80 << 100;
    QTest::newRow("too loud") << "250" << 100 << 100;
    QTest::newRow("negative") << "-5" << 0 << 0;
}

void AudioTest::storedValues()
{
    QFETCH(QString, stored);
    QFETCH(int, music);
    QFETCH(int, sound);
    test::ProgramFolderFixture folder;
    folder.clearSettings();
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
        s.setValue(QStringLiteral("Settings/Music"), stored);
        s.setValue(QStringLiteral("Settings/Sound"), stored);
    }
    QCOMPARE(readAudioSettings().music, music);
    QCOMPARE(readAudioSettings().sound, sound);
}

void AudioTest::nextSongInOrder_data()
{
    QTest::addColumn<int>("playlist");
    QTest::addColumn<QList<int>>("songs");
    // Each list is the song numbers in slot order, wrapping to slot 1 after the last filled slot;
    // the menu playlist wraps after three songs (1, 2, 5).
    QTest::newRow("menu") << 1 << QList<int>{1, 2, 5, 1, 2};
    QTest::newRow("four songs") << 5 << QList<int>{3, 8, 10, 2, 3};
    QTest::newRow("playlist 4") << 4 << QList<int>{6, 4, 9, 6};
}

void AudioTest::nextSongInOrder()
{
    QFETCH(int, playlist);
    QFETCH(QList<int>, songs);
    const SongTable table = defaultSongTable();
    Rnd rnd(1);
    int slot = 1;
    QList<int> played;
    for (int i = 0; i < songs.size(); ++i) {
        // Playlists and slots are 1-based, hence the −1 on both indexes.
        played << table[playlist - 1][slot - 1];
        slot = nextSongSlot(table, playlist, slot, false, rnd);
    }
    QCOMPARE(played, songs);
    // Ordered mode must not draw from the generator at all.
    QCOMPARE(rnd.draws(), 0u);

    // Every slot after the last filled one goes back to slot 1, even when a later slot is filled.
    SongTable gap = table;
    // From slot 2 the empty slot 3 ends the list, so slot 1 follows even though slot 4 holds song
    // 4; from slot 5 the result is also 1.
    gap[0] = {1, 2, 0, 4, 0};
    QCOMPARE(nextSongSlot(gap, 1, 2, false, rnd), 1);
    QCOMPARE(nextSongSlot(gap, 1, 5, false, rnd), 1);
}

void AudioTest::nextSongAtRandom()
{
    Rnd rnd(42);
    // With every slot filled the first draw that differs from the ended track wins.
    SongTable full = defaultSongTable();
    full[0] = {1, 2, 3, 4, 5};
    int slot = 1;
    QSet<int> seen;
    // Three hundred steps give strong evidence that all five slots get picked and that no step
    // repeats the slot that just ended.
    for (int i = 0; i < 300; ++i) {
        const int next = nextSongSlot(full, 1, slot, true, rnd);
        QVERIFY(next != slot);
        seen.insert(next);
        slot = next;
    }
    QCOMPARE(seen.size(), 5);

    // Only filled slots are chosen, and after a draw that hit an empty slot the ended track may come again.
    const SongTable table = defaultSongTable();
    int repeats = 0;
    slot = 1;
    for (int i = 0; i < 300; ++i) {
        // Playlist 5 fills only slots 1 to 4, so every pick must lie in that range.
        const int next = nextSongSlot(table, 5, slot, true, rnd);
        QVERIFY(next >= 1 && next <= 4);
        repeats += next == slot;
        slot = next;
    }
    QVERIFY(repeats > 0);
    SongTable single{};
    single[0] = {0, 0, 7, 0, 0};
    // With one filled slot, the only choice is the slot that just ended.
    QCOMPARE(nextSongSlot(single, 1, 3, true, rnd), 3);

    // The same seed picks the same songs.
    Rnd a(7), b(7);
    for (int i = 0, sa = 1, sb = 1; i < 20; ++i) {
        sa = nextSongSlot(table, 2, sa, true, a);
        sb = nextSongSlot(table, 2, sb, true, b);
        QCOMPARE(sa, sb);
    }
}

void AudioTest::playlistWithoutSongsPlaysMenuMusic_data()
{
    QTest::addColumn<int>("playlist");
    QTest::addColumn<bool>("randomOrder");
    // Playlist 6 has no songs in the default table, and 0 and 9 lie outside the table; every row
    // must fall back to playlist 1, slot 1, which plays song1.mp3.
    QTest::newRow("empty playlist 6") << 6 << false;
    QTest::newRow("empty playlist 6, random") << 6 << true;
    QTest::newRow("case song number 0") << 0 << false;
    QTest::newRow("case song number 9") << 9 << true;
}

void AudioTest::playlistWithoutSongsPlaysMenuMusic()
{
    QFETCH(int, playlist);
    QFETCH(bool, randomOrder);
    test::ProgramFolderFixture folder;
    Audio audio(true, nullptr);
    audio.randomSongOrder = randomOrder;
    audio.switchPlaylist(playlist);
    QCOMPARE(audio.currentPlaylist, 1);
    QCOMPARE(audio.currentSongSlot, 1);
    QVERIFY(audio.Music()->source().endsWith(QLatin1String("song1.mp3")));
    // Setting the playlist directly, as a caller might, is caught at the next song as well.
    audio.currentPlaylist = playlist;
    // onMusicEnded must also catch the bad playlist and move to a real song, not build a file name
    // from an empty entry.
    audio.onMusicEnded();
    QCOMPARE(audio.currentPlaylist, 1);
    QVERIFY(!audio.Music()->source().endsWith(QLatin1String("song0.mp3")));
    QVERIFY(audio.Music()->isPlaying());
}

void AudioTest::endOfMusicPlaysNextSong()
{
    test::ProgramFolderFixture folder;
    Audio audio(true, nullptr);
    // Playlist 3 begins with song 4 and then song 8; since the third end brings song 4 back, it
    // holds three filled slots.
    audio.switchPlaylist(3);
    QVERIFY(audio.Music()->source().endsWith(QLatin1String("song4.mp3")));
    // finish() makes the silent channel end as if its file had run out, which drives the switch to
    // the next song.
    static_cast<SilentChannel*>(audio.Music())->finish();
    QCOMPARE(audio.currentSongSlot, 2);
    QVERIFY(audio.Music()->source().endsWith(QLatin1String("song8.mp3")));
    static_cast<SilentChannel*>(audio.Music())->finish();
    static_cast<SilentChannel*>(audio.Music())->finish();
    QVERIFY(audio.Music()->source().endsWith(QLatin1String("song4.mp3")));
    audio.StopMusic();
    QVERIFY(!audio.Music()->isPlaying());
}

void AudioTest::soundLoopAndVoiceFlag()
{
    test::ProgramFolderFixture folder;
    folder.touch(QStringLiteral("tipk1.wav"));
    Audio audio(true, nullptr);
    auto* sound = static_cast<SilentChannel*>(audio.Sound());

    // A looping effect restarts on each end, so two ends add two plays and it stays playing until
    // StopSound clears the loop.
    audio.PlaySoundEffect(QStringLiteral("tipk1"), true);
    QVERIFY(audio.soundLoop);
    const int plays = sound->playCount();
    sound->finish();
    sound->finish();
    QCOMPARE(sound->playCount(), plays + 2);
    QVERIFY(sound->isPlaying());
    audio.StopSound();
    QVERIFY(!audio.soundLoop);
    QVERIFY(!sound->isPlaying());

    audio.voicePlaying = true;
    // A one-shot effect started while voicePlaying is set clears that flag when it ends.
    audio.PlaySoundEffect(QStringLiteral("tipk1"), false);
    sound->finish();
    QVERIFY(!audio.voicePlaying);
    QVERIFY(!sound->isPlaying());
    QCOMPARE(sound->playCount(), plays + 3);

    // A voice clip is playing until its own end; the two samples of a set keep their players loaded.
    folder.touch(QStringLiteral("bf1.wav"));
    folder.touch(QStringLiteral("bf2.wav"));
    audio.voicePlaying = false;
    // Sample N of a set always loads into Voice(N), so two rounds play each voice player twice,
    // and each clip clears voicePlaying at its own end.
    for (int round = 0; round < 2; ++round)
        for (int sample = 1; sample <= 2; ++sample) {
            audio.playVoiceClip(QStringLiteral("bf%1").arg(sample));
            QVERIFY(audio.voicePlaying);
            auto* voice = static_cast<SilentChannel*>(audio.Voice(sample));
            QVERIFY(voice->source().endsWith(QStringLiteral("bf%1.wav").arg(sample)));
            voice->finish();
            QVERIFY(!audio.voicePlaying);
        }
    QCOMPARE(audio.Voice(1)->playCount(), 2);
    audio.playVoiceClip(QStringLiteral("bf2"));
    // StopSound also stops a voice clip that is still playing.
    audio.StopSound();
    QVERIFY(!audio.Voice(2)->isPlaying());
}

void AudioTest::silentChannelTimesFiles()
{
    test::ProgramFolderFixture folder;
    // Half a second of 8 kHz 16-bit mono.
    QByteArray wav("RIFF");
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    const QByteArray samples(8000, '\0');
    // 8000 data bytes at 16000 bytes per second make 500 ms.
    wav += le32(36 + samples.size()) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(8000) + le32(16000) +
           le16(2) + le16(16) + "data" + le32(samples.size()) + samples;
    folder.touch(QStringLiteral("half.wav"), wav);
    QCOMPARE(SilentChannel::fileDurationMs(folder.path(QStringLiteral("half.wav"))), 500);

    // One MPEG-1 layer III header at 128 kbit/s, then 16000 bytes in all: one second.
    QByteArray mp3("\xff\xfb\x90\x00", 4);
    // At 128 kbit/s the stream runs at 16000 bytes per second, so 16000 bytes in all give 1000 ms.
    mp3 += QByteArray(16000 - 4, '\0');
    folder.touch(QStringLiteral("one.mp3"), mp3);
    QCOMPARE(SilentChannel::fileDurationMs(folder.path(QStringLiteral("one.mp3"))), 1000);

    // The second argument is the fallback length: it is returned for an empty file, an empty path
    // or a WAV with a malformed header.
    QCOMPARE(SilentChannel::fileDurationMs(folder.path(QStringLiteral("song1.mp3")), 777), 777);
    QCOMPARE(SilentChannel::fileDurationMs(QString(), 1234), 1234);
    folder.touch(QStringLiteral("bad.wav"), QByteArray("RIFF\xff\xff\xff\xffWAVEdata", 16));
    QCOMPARE(SilentChannel::fileDurationMs(folder.path(QStringLiteral("bad.wav")), 321), 321);

    // The silent player really ends by itself.
    SilentChannel channel;
    QSignalSpy ended(&channel, &AudioChannel::endOfMedia);
    channel.setSource(folder.path(QStringLiteral("half.wav")));
    channel.play();
    // The channel runs on a real timer, so the wait allows generous time past the file's 500 ms.
    QVERIFY(ended.wait(3000));
    QVERIFY(!channel.isPlaying());
}

QTEST_MAIN(AudioTest)
#include "test_audio.moc"
