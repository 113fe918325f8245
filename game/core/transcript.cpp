/*
 * Keeps the lines the player heard and moves them to and from a JSON side file beside a save.
 * recordLine appends each line stamped with the career's day and time and bumps the revision.
 * transcriptToJson and transcriptFromJson convert the whole transcript. writeTranscript and
 * readTranscript apply them to the path derived from the save path, and any read failure yields an
 * empty transcript.
 */
#include "transcript.h"

#include "filewrite.h"
#include "game.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv {

namespace {
// Written into every document and required on read: a JSON file with another "format" value is
// refused.
const QLatin1String kFormat("quorvane-transcript");
}

void recordLine(Game& g, const QString& speaker, const QString& text)
{
    g.transcript.lines.append(TranscriptLine{speaker, text, g.career.currentDay, g.career.currentTime});
    ++g.transcript.revision;
}

// The suffix check ignores case: "Case1.SAV" gives "Case1.transcript", and "notes" gives
// "notes.transcript".
QString transcriptPathFor(const QString& savePath)
{
    QString base = savePath;
    if (base.endsWith(QLatin1String(".sav"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1String(".transcript");
}

QByteArray transcriptToJson(const Transcript& t)
{
    QJsonArray lines;
    for (const TranscriptLine& l : t.lines)
        lines.append(QJsonObject{{QStringLiteral("day"), l.day},
                                 {QStringLiteral("time"), l.time},
                                 {QStringLiteral("speaker"), l.speaker},
                                 {QStringLiteral("text"), l.text}});
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), kFormat}, {QStringLiteral("version"), 1}, {QStringLiteral("lines"), lines}})
        .toJson(QJsonDocument::Indented);
}

bool transcriptFromJson(const QByteArray& json, Transcript& t, QString* error)
{
    // Cleared first, and again by fail, so lines appended before a bad entry never survive a
    // failed read.
    t = Transcript{};
    const auto fail = [&](const QString& why) {
        t = Transcript{};
        if (error)
            *error = why;
        return false;
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError)
        return fail(pe.errorString());
    const QJsonObject root = doc.object();
    // doc.object() is empty for a JSON array, so the isObject test is what rejects one.
    if (!doc.isObject() || root.value(QLatin1String("format")).toString() != kFormat || !root.value(QLatin1String("lines")).isArray())
        return fail(QStringLiteral("not a transcript"));
    for (const QJsonValue& v : root.value(QLatin1String("lines")).toArray()) {
        const QJsonObject o = v.toObject();
        // Only the text is required; a missing speaker or time reads as "" and a missing day as 0.
        if (!v.isObject() || !o.value(QLatin1String("text")).isString())
            return fail(QStringLiteral("a line without text"));
        t.lines.append(TranscriptLine{o.value(QLatin1String("speaker")).toString(), o.value(QLatin1String("text")).toString(),
                                      o.value(QLatin1String("day")).toInt(), o.value(QLatin1String("time")).toString()});
    }
    // After loading, the revision starts at the line count, as if each line had been recorded
    // once.
    t.revision = quint64(t.lines.size());
    return true;
}

bool writeTranscript(const QString& savePath, const Transcript& t, QString* error)
{
    // The same checked, synced and atomic write as the save itself.
    return writeFileAtomically(transcriptPathFor(savePath), transcriptToJson(t), error);
}

Transcript readTranscript(const QString& savePath, QString* notice)
{
    Transcript t;
    const QString path = transcriptPathFor(savePath);
    // An absent side file is an ordinary empty transcript, with no notice.
    if (!QFileInfo::exists(path))
        return t;
    QFile file;
    QString why;
    // A side file is read like any input: a regular file of a sane size, never a FIFO or a device.
    if (openInputFile(path, file, &why) && transcriptFromJson(file.readAll(), t, &why))
        return t;
    if (notice)
        *notice = QStringLiteral("The transcript of this save could not be read (%1); it starts empty.").arg(why);
    return Transcript{};
}

} // namespace qv
