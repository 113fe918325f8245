#pragma once
// The game's two long-lived players, Music and Sound, with the song table, the volumes and the rules for
// the next song. Everything else in the game only calls the six operations and switches the playlist.
#include "rnd.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace qv {

// One player: load, play, halt, volume in hundredths of a decibel, mute, and a signal at the end of playback.
class AudioChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // `path` is the resolved file, "" when it is missing (then the channel plays silence of a short length).
    virtual void setSource(const QString& path) { m_source = path; }
    virtual void play() { m_playing = true; }
    virtual void stop() { m_playing = false; }
    virtual void setVolume(int hundredthsDb) { m_volume = hundredthsDb; }
    virtual void setMuted(bool muted) { m_muted = muted; }

    QString source() const { return m_source; }
    bool isPlaying() const { return m_playing; }
    int volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    // Number of play() calls, so a caller can see whether a track was restarted.
    int playCount() const { return m_playCount; }

signals:
    void endOfMedia();
    // The file could not be played (no sound device, a file the player cannot read); silence stands in.
    void failed(const QString& reason);

protected:
    void countPlay() { ++m_playCount; }
    void reportEnd()
    {
        m_playing = false;
        emit endOfMedia();
    }

    QString m_source;
    bool m_playing = false;
    int m_volume = 0;
    bool m_muted = false;
    int m_playCount = 0;
};

// The real player (GStreamer through Qt Multimedia).
class MediaChannel : public AudioChannel {
    Q_OBJECT
public:
    explicit MediaChannel(QObject* parent = nullptr);
    ~MediaChannel() override;
    void setSource(const QString& path) override;
    void play() override;
    void stop() override;
    void setVolume(int hundredthsDb) override;
    void setMuted(bool muted) override;

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    // A file that is missing or cannot be played ends after a short silence, so the music goes on.
    QTimer m_fallback;
};

// Plays nothing but ends when the file would have ended: its length from the WAV or MP3 header, or a short
// default. Used with --no-audio and in tests; finish() ends it at once.
class SilentChannel : public AudioChannel {
    Q_OBJECT
public:
    explicit SilentChannel(QObject* parent = nullptr);
    void play() override;
    void stop() override;
    void finish();
    // Length of the file at `path` in milliseconds, or defaultMs when it cannot be told.
    static int fileDurationMs(const QString& path, int defaultMs = 1000);

private:
    QTimer m_timer;
};

// Makes a real or a silent channel.
std::unique_ptr<AudioChannel> makeAudioChannel(bool silent, QObject* parent = nullptr);

// Six playlists of five slots, each a song number, 0 an empty slot.
using SongTable = std::array<std::array<quint8, 5>, 6>;
SongTable defaultSongTable();

// (100 - percent) x (-50): 0 at 100 %, -2500 at 50 %, -5000 at 0 %. Percent is clamped to 0..100.
int volumeHundredthsDb(int percent);
// The linear amplitude Qt takes for a level in hundredths of a decibel.
double linearVolume(int hundredthsDb);

bool playlistHasSong(const SongTable& table, int playlist);
// The slot that plays after `current` ends. In order: the next filled slot, else slot 1. At random: a
// filled slot drawn from 1..5 that differs from the value before the draw. The playlist must have a song.
int nextSongSlot(const SongTable& table, int playlist, int current, bool randomOrder, Rnd& rnd);

// frmMusic: the audio object that lives from the end of the intro to the end of the program.
class Audio : public QObject {
    Q_OBJECT
public:
    Audio(bool silent, Rnd* rnd, QObject* parent = nullptr);
    ~Audio() override;

    void SetMusicVolume(int percent);
    void SetSoundVolume(int percent);
    void PlaySong(int slot);
    void PlaySoundEffect(const QString& name, bool loop);
    void StopMusic();
    void StopSound();
    // Sets currentPlaylist and currentSongSlot = 1 and plays slot 1. A playlist outside 1..6 or without a
    // song plays playlist 1.
    void switchPlaylist(int playlist);
    // Plays a voice clip (the speech timing sets voicePlaying; the clip's end clears it).
    void playVoiceClip(const QString& name);

    AudioChannel* Music() const { return m_music.get(); }
    AudioChannel* Sound() const { return m_sound.get(); }
    AudioChannel* Voice(int sample) const { return m_voices[sample == 2 ? 1 : 0].get(); }

    int musicVolume = 80;
    int soundVolume = 100;
    int currentPlaylist = 1;
    int currentSongSlot = 1;
    bool randomSongOrder = false;
    bool soundLoop = false;
    bool voicePlaying = false;
    SongTable songTable = defaultSongTable();

    // The end-of-playback handlers (public so tests can drive them).
    void onMusicEnded();
    void onSoundEnded();

private:
    std::unique_ptr<AudioChannel> m_music;
    std::unique_ptr<AudioChannel> m_sound;
    std::array<std::unique_ptr<AudioChannel>, 2> m_voices;
    Rnd* m_rnd;
    Rnd m_ownRnd;
};

} // namespace qv
