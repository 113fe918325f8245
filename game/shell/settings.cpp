/*
 * Keeps the audio and comfort settings as decimal text in the per-user native store, in group
 * "Settings". Each read or write opens its own QSettings handle through store(). Reads pass every
 * number through parseVolume or parseReadingSpeed, so a stored value is made valid before the game
 * sees it. Writes call sync before returning.
 */
#include "settings.h"

#include <QSettings>

namespace qv {

namespace {

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
}

} // namespace

int parseVolume(const QString& text, int defaultValue)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // For example, "-5" gives 0, "250" gives 100, and "abc" or an empty text gives defaultValue.
    return ok ? qBound(0, v, 100) : defaultValue;
}

AudioSettings readAudioSettings()
{
    QSettings s = store();
    s.beginGroup(QStringLiteral("Settings"));
    AudioSettings a;
    a.music = parseVolume(s.value(QStringLiteral("Music")).toString(), 80);
    a.sound = parseVolume(s.value(QStringLiteral("Sound")).toString(), 100);
    // Anything other than "1" after trimming reads as false, and so does a missing key.
    a.randomOrder = s.value(QStringLiteral("RandomOrder")).toString().trimmed() == QLatin1String("1");
    return a;
}

void writeAudioSettings(const AudioSettings& a)
{
    QSettings s = store();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("Music"), QString::number(a.music));
    s.setValue(QStringLiteral("Sound"), QString::number(a.sound));
    s.setValue(QStringLiteral("RandomOrder"), a.randomOrder ? QStringLiteral("1") : QStringLiteral("0"));
    // Pushes the values to the store now, so they are kept even if the program stops right after.
    s.sync();
}

int parseReadingSpeed(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return 100;
    // Steps are 25 apart, so no whole number lies halfway between two, and the nearest step is
    // always unique. For example, 112 gives 100 and 113 gives 125. Values outside the range go to
    // the end steps, so 900 gives 200 and -10 gives 50.
    int best = 100;
    for (int step : kReadingSteps)
        if (qAbs(step - v) < qAbs(best - v))
            best = step;
    return best;
}

ComfortSettings readComfortSettings()
{
    QSettings s = store();
    s.beginGroup(QStringLiteral("Settings"));
    ComfortSettings c;
    // A missing key reads as "100", the game's own pace.
    c.readingSpeed = parseReadingSpeed(s.value(QStringLiteral("ReadingSpeed"), QStringLiteral("100")).toString());
    c.clickAfterCourtLine = s.value(QStringLiteral("ClickAfterCourtLine")).toString().trimmed() == QLatin1String("1");
    c.hotspotHelp = s.value(QStringLiteral("HotspotHelp")).toString().trimmed() == QLatin1String("1");
    return c;
}

void writeComfortSettings(const ComfortSettings& c)
{
    QSettings s = store();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("ReadingSpeed"), QString::number(c.readingSpeed));
    s.setValue(QStringLiteral("ClickAfterCourtLine"), c.clickAfterCourtLine ? QStringLiteral("1") : QStringLiteral("0"));
    s.setValue(QStringLiteral("HotspotHelp"), c.hotspotHelp ? QStringLiteral("1") : QStringLiteral("0"));
    s.sync();
}

} // namespace qv
