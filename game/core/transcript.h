#pragma once
// What the player heard or read in the current case: every spoken, chatted and broadcast line with its
// speaker and the game's day and time. Kept beside each save in NAME.transcript (JSON), never in the save.
#include <QList>
#include <QString>

namespace qv {

struct Game;

struct TranscriptLine {
    QString speaker;
    QString text;
    int day = 0;
    QString time; // "hhmm", as the clock keeps it
    friend bool operator==(const TranscriptLine&, const TranscriptLine&) = default;
};

struct Transcript {
    QList<TranscriptLine> lines;
    // The number of lines ever recorded: a view that shows them redraws when it changes.
    quint64 revision = 0;
};

// Records a line at the game's current day and time. Callers check Stage::showsText first: a stage that
// shows nothing keeps no transcript.
void recordLine(Game& g, const QString& speaker, const QString& text);

// NAME.sav -> NAME.transcript (any other name gets the extension added).
QString transcriptPathFor(const QString& savePath);
QByteArray transcriptToJson(const Transcript& t);
// False, with the reason, for anything that is not a transcript document; `t` is then empty.
bool transcriptFromJson(const QByteArray& json, Transcript& t, QString* error = nullptr);
// Writes the side file of the save at `savePath` atomically.
bool writeTranscript(const QString& savePath, const Transcript& t, QString* error = nullptr);
// Reads the side file of the save at `savePath`. A missing file is an empty transcript and no notice; a
// damaged one is an empty transcript and a one-line notice. Never fails.
Transcript readTranscript(const QString& savePath, QString* notice = nullptr);

} // namespace qv
