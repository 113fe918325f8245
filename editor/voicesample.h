#pragma once
// A button beside a person's entry that plays the voice set its code names (the race and sex letters, "zm"):
// the set's two samples one after the other, through the game's own sound player. When there is no sound
// output or no such set, a line beside the button says so.
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {
class Audio;
}

namespace qv::editor {

class CaseMedia;

class VoiceSample : public QWidget {
    Q_OBJECT
public:
    explicit VoiceSample(CaseMedia* media, QWidget* parent = nullptr);
    ~VoiceSample() override;

    void follow(QLineEdit* personBox);
    void setEntry(const QString& entry);
    QString voiceSet() const { return m_set; }

    // The player the samples go to (tests give a silent one); the real one is made at the first click.
    void setAudio(Audio* audio);
    // Whether a sound output is there; the system's list of outputs unless set.
    void setOutputCheck(std::function<bool()> check) { m_outputCheck = std::move(check); }

    QPushButton* button() const { return m_button; }
    // The line that says why nothing plays; hidden while all is well. The owner places it.
    QLabel* messageLabel() const { return m_message; }
    // What the line beside the button says; "" while all is well.
    QString message() const;

public slots:
    void play();

signals:
    void messageShown(const QString& message);

private:
    void say(const QString& message);

    CaseMedia* m_media;
    QString m_set;
    QPushButton* m_button;
    QPointer<QLabel> m_message; // placed by the owner, so it may go first
    QPointer<Audio> m_audio;
    std::function<bool()> m_outputCheck;
    QMetaObject::Connection m_second;
};

// What stands beside a person's portrait code: the portrait the entry's code names (picPortraitPreview) and
// the voice button (cmdVoiceSample), both following `entryBox` (the entry as the case stores it); and the
// voice's message line, for a row of its own.
struct PersonPreviews {
    QWidget* beside;
    QLabel* message;
};
PersonPreviews personPreviews(QWidget* entryBox, CaseMedia* media);

} // namespace qv::editor
