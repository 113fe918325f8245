/*
 * Turns the text of a person's entry into a voice set through voiceSetOfEntry, and plays that set
 * on request. play finds the set's first sample file, checks for a sound output, makes an Audio on
 * first use, plays sample 1 and then, on that channel's endOfMedia, sample 2. Every outcome the
 * user should know of goes through say, which writes a label the owner places and emits
 * messageShown. personPreviews puts a portrait preview and this button side by side, both
 * following the same line edit.
 */
#include "voicesample.h"

#include "audio.h"
#include "casemedia.h"
#include "persons.h"
#include "picturepreview.h"
#include "programfolder.h"

#include <QAudioDevice>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPushButton>
#include <QStyle>

namespace qv::editor {

VoiceSample::VoiceSample(CaseMedia* media, QWidget* parent) : QWidget(parent), m_media(media)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(QStringLiteral("Voice"), this);
    m_button->setObjectName(QStringLiteral("cmdVoiceSample"));
    m_button->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    h->addWidget(m_button);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("lblVoiceSample"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    QPalette pal = m_message->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_message->setPalette(pal);
    m_message->hide();
    connect(m_button, &QPushButton::clicked, this, &VoiceSample::play);
    // Starts with no set, so the tooltip is the generic one and the message line is cleared.
    setEntry(QString());
}

VoiceSample::~VoiceSample()
{
    disconnect(m_second);
    // The label was made without a parent so the owner can place it. If it is still parentless
    // here it would outlive the widget. If its new parent already deleted it, the QPointer is
    // null.
    if (m_message && !m_message->parent())
        delete m_message;
}

void VoiceSample::follow(QLineEdit* personBox)
{
    connect(personBox, &QLineEdit::textChanged, this, &VoiceSample::setEntry);
    setEntry(personBox->text());
}

void VoiceSample::setEntry(const QString& entry)
{
    m_set = voiceSetOfEntry(entry);
    m_button->setToolTip(m_set.isEmpty() ? QStringLiteral("Play the voice set of the person's code")
                                         : QStringLiteral("Play the voice set \"%1\"").arg(m_set));
    // Any change to the entry clears an earlier message.
    say(QString());
}

void VoiceSample::setAudio(Audio* audio)
{
    disconnect(m_second);
    // Detaches everything the old player's two voice channels send to this widget, so a replaced
    // player's end or failure no longer reaches it. The new audio is dereferenced, so it must not
    // be null.
    if (m_audio)
        for (int sample = 1; sample <= 2; ++sample)
            disconnect(m_audio->Voice(sample), nullptr, this, nullptr);
    m_audio = audio;
    // A device that is there but will not play says so too.
    for (int sample = 1; sample <= 2; ++sample)
        connect(audio->Voice(sample), &AudioChannel::failed, this, [this](const QString& reason) {
            say(QStringLiteral("The voice cannot be played: %1").arg(reason));
        });
}

QString VoiceSample::message() const
{
    return m_message ? m_message->text() : QString();
}

void VoiceSample::say(const QString& message)
{
    if (m_message) {
        m_message->setText(message);
        m_message->setVisible(!message.isEmpty());
    }
    if (!message.isEmpty())
        emit messageShown(message);
}

void VoiceSample::play()
{
    if (m_set.isEmpty()) {
        say(QStringLiteral("No voice: the entry ends in no code of race, sex and picture (\"zm1\")."));
        return;
    }
    // With a set "zm", first is "zm1" and the file looked for is "zm1.wav"; the second sample is
    // then "zm2".
    const QString first = m_set + QLatin1Char('1');
    const QString file = first + QStringLiteral(".wav");
    const QString path = m_media ? m_media->resolveSound(first) : resolveCaseFile(QString(), first, QStringLiteral(".wav"));
    if (path.isEmpty()) {
        const QString folders = m_media ? m_media->lookedIn() : QDir::toNativeSeparators(programFolder());
        say(QStringLiteral("No voice set \"%1\": %2 is not in %3.").arg(m_set, file, folders));
        return;
    }
    // A check given through setOutputCheck replaces the test for a default audio output.
    const bool output = m_outputCheck ? m_outputCheck() : !QMediaDevices::defaultAudioOutput().isNull();
    if (!output) {
        say(QStringLiteral("No sound output is available: the voice cannot be played."));
        return;
    }
    if (!m_audio)
        setAudio(new Audio(false, nullptr, this));
    say(QString());
    // As in a spoken line: the set's first sample, then its second.
    disconnect(m_second);
    Audio* audio = m_audio;
    const QString set = m_set;
    // The connection is one-shot because the lambda disconnects itself. It captures the player and
    // the set of this click, and plays the second sample only if that player is still m_audio.
    m_second = connect(audio->Voice(1), &AudioChannel::endOfMedia, this, [this, audio, set] {
        disconnect(m_second);
        if (m_audio == audio)
            audio->playVoiceClip(set + QLatin1Char('2'));
    });
    audio->playVoiceClip(first);
}

PersonPreviews personPreviews(QWidget* entryBox, CaseMedia* media)
{
    auto* piece = new QWidget;
    auto* h = new QHBoxLayout(piece);
    h->setContentsMargins(0, 0, 0, 0);
    auto* portrait = new PicturePreview(media, QSize(45, 48), piece);
    portrait->setObjectName(QStringLiteral("picPortraitPreview"));
    portrait->setNameOf(portraitName);
    auto* voice = new VoiceSample(media, piece);
    voice->setObjectName(QStringLiteral("VoiceSample"));
    // Only a line edit is followed; any other widget leaves both previews unlinked to the entry.
    if (auto* line = qobject_cast<QLineEdit*>(entryBox)) {
        portrait->follow(line);
        voice->follow(line);
    }
    h->addWidget(portrait, 0, Qt::AlignTop);
    h->addWidget(voice, 0, Qt::AlignTop);
    return {piece, voice->messageLabel()};
}

} // namespace qv::editor
