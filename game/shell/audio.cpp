/*
 * Plays the game's music, sound effects and voice lines through Qt Multimedia or, in silent mode,
 * through timers that only wait as long as each file would play. Audio owns one music channel, one
 * effect channel and two voice channels made by makeAudioChannel, and listens for their end
 * signals. A music end picks the next slot in the current playlist's row of the song table; an
 * effect end either restarts a looping effect or clears voicePlaying. Both channel kinds end a
 * missing or broken file after a fixed second, so the song chain keeps moving.
 */
#include "audio.h"

#include "media.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// A missing or unplayable file stands for this much silence.
constexpr int kMissingFileMs = 1000;

// Reads an unsigned 32-bit little-endian value, the byte order of RIFF headers.
quint32 le32(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }

// Walks the RIFF chunks in the first 4 KiB and divides the data chunk's length by the fmt chunk's
// byte rate. For example, 441000 data bytes at 176400 bytes per second give 2500 ms; -1 means the
// length could not be found.
int wavDurationMs(QFile& f)
{
    const QByteArray head = f.read(4096);
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    qsizetype pos = 12;
    while (pos + 8 <= head.size()) {
        const QByteArray id = head.mid(pos, 4);
        const quint32 size = le32(b + pos + 4);
        if (id == "fmt " && pos + 16 <= head.size())
            byteRate = le32(b + pos + 8 + 8);
        if (id == "data") {
            // The declared size is capped by what the file really holds past the chunk header, so
            // a truncated file yields a shorter time.
            const quint64 dataSize = qMin<quint64>(size, quint64(f.size() - pos - 8));
            return byteRate ? int(dataSize * 1000 / byteRate) : -1;
        }
        // RIFF pads odd-sized chunks to an even length, hence the extra byte.
        pos += 8 + size + (size & 1);
    }
    return -1;
}

// Estimates length from the first MPEG audio frame's bitrate, applied to every byte from that
// frame to the end of the file.
int mp3DurationMs(QFile& f)
{
    const QByteArray head = f.read(64 * 1024);
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    qsizetype pos = 0;
    // An ID3v2 tag stores its size as four 7-bit bytes; skipping 10 header bytes plus that size
    // lands past the tag.
    if (head.startsWith("ID3") && head.size() >= 10)
        pos = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    static const int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}, // MPEG-1 layer III
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},    // MPEG-2/2.5 layer III
    };
    for (; pos + 4 <= head.size(); ++pos) {
        // Skips bytes that are not an 11-bit frame sync with the layer field set to layer III.
        if (b[pos] != 0xff || (b[pos + 1] & 0xe0) != 0xe0 || (b[pos + 1] & 0x06) != 0x02)
            continue;
        const int version = (b[pos + 1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        // Version value 1 is reserved.
        if (version == 1)
            continue;
        const int kbps = kBitrates[version == 3 ? 0 : 1][b[pos + 2] >> 4];
        if (kbps == 0)
            continue;
        // Bits divided by kilobits per second gives milliseconds: 1,000,000 bytes at 128 kbps is
        // 8,000,000 / 128 = 62500 ms.
        return int((f.size() - pos) * 8 / kbps);
    }
    return -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

MediaChannel::MediaChannel(QObject* parent)
    : AudioChannel(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    m_fallback.setSingleShot(true);
    // The fallback timer stands in for the end of a file that cannot be played, so listeners still
    // see the playback finish.
    connect(&m_fallback, &QTimer::timeout, this, [this] { reportEnd(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_playing)
            reportEnd();
        else if (status == QMediaPlayer::InvalidMedia && m_playing && !m_fallback.isActive())
            m_fallback.start(kMissingFileMs);
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        if (error == QMediaPlayer::NoError)
            return;
        std::fprintf(stderr, "quorvane: cannot play %s: %s\n", qPrintable(m_source), qPrintable(text));
        emit failed(text);
        if (m_playing && !m_fallback.isActive())
            m_fallback.start(kMissingFileMs);
    });
}

MediaChannel::~MediaChannel()
{
    m_player->stop();
}

void MediaChannel::setSource(const QString& path)
{
    AudioChannel::setSource(path);
    // A pending fallback belongs to the previous file and must not end the new one.
    m_fallback.stop();
    m_player->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
}

void MediaChannel::play()
{
    m_playing = true;
    countPlay();
    m_fallback.stop();
    // With no source there is nothing to play, so only the one-second wait runs.
    if (m_source.isEmpty()) {
        m_fallback.start(kMissingFileMs);
        return;
    }
    // After the end of a file play() starts it again from the beginning.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
}

void MediaChannel::stop()
{
    m_playing = false;
    m_fallback.stop();
    m_player->stop();
}

void MediaChannel::setVolume(int hundredthsDb)
{
    AudioChannel::setVolume(hundredthsDb);
    m_output->setVolume(float(linearVolume(hundredthsDb)));
}

void MediaChannel::setMuted(bool muted)
{
    AudioChannel::setMuted(muted);
    m_output->setMuted(muted);
}

// ---------------------------------------------------------------------------------------------------------

SilentChannel::SilentChannel(QObject* parent) : AudioChannel(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { reportEnd(); });
}

void SilentChannel::play()
{
    m_playing = true;
    countPlay();
    // The timer runs for the file's estimated length, or one second when that cannot be read.
    m_timer.start(fileDurationMs(m_source, kMissingFileMs));
}

void SilentChannel::stop()
{
    m_playing = false;
    m_timer.stop();
}

void SilentChannel::finish()
{
    // Ends a running playback early; when not playing, no end is reported.
    if (!m_playing)
        return;
    m_timer.stop();
    reportEnd();
}

int SilentChannel::fileDurationMs(const QString& path, int defaultMs)
{
    if (path.isEmpty())
        return defaultMs;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return defaultMs;
    // The format is chosen by extension alone: anything not ending in .wav is parsed as MP3.
    const int ms = path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ? wavDurationMs(f) : mp3DurationMs(f);
    return ms > 0 ? ms : defaultMs;
}

std::unique_ptr<AudioChannel> makeAudioChannel(bool silent, QObject* parent)
{
    if (silent)
        return std::make_unique<SilentChannel>(parent);
    return std::make_unique<MediaChannel>(parent);
}

// ---------------------------------------------------------------------------------------------------------

SongTable defaultSongTable()
{
    // Six playlists of five slots each; a 0 slot has no song, and the sixth row has none at all.
    return {{
        {1, 2, 5, 0, 0},
        {7, 5, 1, 0, 0},
        {4, 8, 5, 0, 0},
        {6, 4, 9, 0, 0},
        {3, 8, 10, 2, 0},
        {0, 0, 0, 0, 0},
    }};
}

int volumeHundredthsDb(int percent)
{
    // Maps 0..100 percent linearly onto -5000..0 hundredths of a decibel: 50 percent gives -2500.
    return (100 - qBound(0, percent, 100)) * -50;
}

double linearVolume(int hundredthsDb)
{
    // Hundredths of a decibel over 2000 is decibels over 20, an amplitude ratio: -2000 gives 0.1,
    // and anything above 0 is held at 1.
    return qMin(1.0, std::pow(10.0, hundredthsDb / 2000.0));
}

bool playlistHasSong(const SongTable& table, int playlist)
{
    // Playlists are numbered 1 to 6; any other number has no songs.
    if (playlist < 1 || playlist > 6)
        return false;
    for (quint8 song : table[playlist - 1])
        if (song != 0)
            return true;
    return false;
}

// Expects a playlist from 1 to 6 whose row has at least one song; an all-empty row would keep the
// random loop running forever.
int nextSongSlot(const SongTable& table, int playlist, int current, bool randomOrder, Rnd& rnd)
{
    const auto& row = table[playlist - 1];
    if (!randomOrder) {
        int slot = current + 1;
        // In order, playback wraps to slot 1 after slot 5 or at the first empty slot: in row {3,
        // 8, 10, 2, 0}, slot 4 is followed by slot 1.
        if (slot > 5 || row[slot - 1] == 0)
            slot = 1;
        return slot;
    }
    int slot = current;
    int remembered;
    do {
        remembered = slot;
        slot = rnd.below(5) + 1;
    } while (row[slot - 1] == 0 || slot == remembered);
    return slot;
}

// ---------------------------------------------------------------------------------------------------------

Audio::Audio(bool silent, Rnd* rnd, QObject* parent)
    : QObject(parent),
      m_music(makeAudioChannel(silent)),
      m_sound(makeAudioChannel(silent)),
      m_voices{makeAudioChannel(silent), makeAudioChannel(silent)},
      m_rnd(rnd ? rnd : &m_ownRnd)
{
    setObjectName(QStringLiteral("frmMusic"));
    m_music->setObjectName(QStringLiteral("Music"));
    m_sound->setObjectName(QStringLiteral("Sound"));
    connect(m_music.get(), &AudioChannel::endOfMedia, this, &Audio::onMusicEnded);
    connect(m_sound.get(), &AudioChannel::endOfMedia, this, &Audio::onSoundEnded);
    for (int i = 0; i < 2; ++i) {
        m_voices[i]->setObjectName(QStringLiteral("Voice%1").arg(i + 1));
        // Voice ends only clear voicePlaying; they do not start anything else.
        connect(m_voices[i].get(), &AudioChannel::endOfMedia, this, [this] { voicePlaying = false; });
    }
}

Audio::~Audio()
{
    m_music->stop();
    m_sound->stop();
    for (auto& v : m_voices)
        v->stop();
}

void Audio::SetMusicVolume(int percent)
{
    // Zero or less mutes the channel as well as setting the quietest level.
    m_music->setMuted(percent <= 0);
    m_music->setVolume(volumeHundredthsDb(percent));
}

void Audio::SetSoundVolume(int percent)
{
    // Effects and both voice channels share one volume setting.
    for (AudioChannel* c : {m_sound.get(), m_voices[0].get(), m_voices[1].get()}) {
        c->setMuted(percent <= 0);
        c->setVolume(volumeHundredthsDb(percent));
    }
}

void Audio::PlaySong(int slot)
{
    // A playlist without songs would ask for "song0.mp3" and then loop on nothing: play the menu's instead.
    if (!playlistHasSong(songTable, currentPlaylist)) {
        currentPlaylist = 1;
        if (!playlistHasSong(songTable, 1))
            return;
    }
    const auto& row = songTable[currentPlaylist - 1];
    // An out-of-range or empty slot falls back to the row's first song: slot 5 of {3, 8, 10, 2, 0}
    // becomes slot 1.
    if (slot < 1 || slot > 5 || row[slot - 1] == 0)
        slot = int(std::find_if(row.begin(), row.end(), [](quint8 s) { return s != 0; }) - row.begin()) + 1;
    currentSongSlot = slot;
    const int song = songTable[currentPlaylist - 1][slot - 1];
    m_music->setSource(mediaPath(QStringLiteral("\\song%1").arg(song), QStringLiteral(".mp3")));
    m_music->play();
}

void Audio::PlaySoundEffect(const QString& name, bool loop)
{
    m_sound->setSource(mediaPath(QStringLiteral("\\") + name, QStringLiteral(".wav")));
    m_sound->play();
    soundLoop = loop;
}

void Audio::playVoiceClip(const QString& name)
{
    // A line alternates a set's two samples. Each keeps a player of its own, loaded once per speaker: loading
    // a file into a player costs far more than playing it again from the start.
    AudioChannel* voice = m_voices[name.endsWith(QLatin1Char('2')) ? 1 : 0].get();
    const QString path = mediaPath(QStringLiteral("\\") + name, QStringLiteral(".wav"));
    // The voice is reloaded only when its path changes, or when the path is empty.
    if (voice->source() != path || path.isEmpty())
        voice->setSource(path);
    // Starting a voice line cuts off any running effect.
    m_sound->stop();
    voice->play();
    voicePlaying = true;
}

void Audio::StopMusic()
{
    m_music->stop();
}

void Audio::StopSound()
{
    m_sound->stop();
    for (auto& v : m_voices)
        v->stop();
    soundLoop = false;
    // A halted player never reports an end, so nothing else would clear the flag.
    voicePlaying = false;
}

void Audio::switchPlaylist(int playlist)
{
    // An empty or unknown playlist falls back to playlist 1, starting from slot 1.
    currentPlaylist = playlistHasSong(songTable, playlist) ? playlist : 1;
    currentSongSlot = 1;
    PlaySong(currentSongSlot);
}

void Audio::onMusicEnded()
{
    // Both checks are needed: the second returns when even playlist 1 has no songs, so
    // nextSongSlot never gets an empty row.
    if (!playlistHasSong(songTable, currentPlaylist))
        currentPlaylist = 1;
    if (!playlistHasSong(songTable, currentPlaylist))
        return;
    currentSongSlot = nextSongSlot(songTable, currentPlaylist, currentSongSlot, randomSongOrder, *m_rnd);
    PlaySong(currentSongSlot);
}

void Audio::onSoundEnded()
{
    if (soundLoop) {
        m_sound->play();
        return;
    }
    // A non-looping effect end clears voicePlaying as well as stopping the effect channel.
    voicePlaying = false;
    m_sound->stop();
}

} // namespace qv
