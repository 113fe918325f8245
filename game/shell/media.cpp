#include "media.h"

#include "programfolder.h"

#include <QFileInfo>
#include <QPainter>
#include <QSet>
#include <QtGlobal>
#include <cstdio>

namespace qv {

namespace {

QSet<QString>& reported()
{
    static QSet<QString> names;
    return names;
}

void reportMissing(const QString& name)
{
    const QString key = name.toLower();
    if (reported().contains(key))
        return;
    reported().insert(key);
    std::fprintf(stderr, "quorvane: missing file %s in %s\n", qPrintable(name), qPrintable(programFolder()));
}

double& speedRef()
{
    static double speed = 1.0;
    return speed;
}

double& readingRef()
{
    static double reading = 1.0;
    return reading;
}

} // namespace

QPixmap placeholderPicture(const QString& name, QSize size)
{
    QPixmap pm(size.isValid() && !size.isEmpty() ? size : QSize(64, 64));
    pm.fill(QColor(48, 48, 56));
    QPainter p(&pm);
    p.setPen(QPen(QColor(200, 60, 200), 2));
    p.drawRect(pm.rect().adjusted(1, 1, -2, -2));
    p.drawLine(pm.rect().topLeft(), pm.rect().bottomRight());
    p.drawLine(pm.rect().topRight(), pm.rect().bottomLeft());
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qBound(8, pm.height() / 12, 18));
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    return pm;
}

QPixmap loadPicture(const QString& name, QSize placeholderSize)
{
    // An empty name means no picture at all (a computer window not yet opened, a case that names none):
    // nothing is shown and nothing is missing.
    if (QString(name).remove(QLatin1Char('\\')).trimmed().isEmpty())
        return QPixmap();
    const QString file = pictureFileName(name);
    const QString path = resolveProgramFile(file);
    QPixmap pm;
    if (!path.isEmpty() && pm.load(path))
        return pm;
    reportMissing(file);
    return placeholderPicture(name, placeholderSize);
}

QString mediaPath(const QString& name, const QString& extension)
{
    const QString path = resolveProgramFile(name, extension);
    if (path.isEmpty())
        reportMissing(name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension);
    return path;
}

double waitSpeed() { return readingRef() == 1.0 ? speedRef() : speedRef() / readingRef(); }
void setWaitSpeed(double speed) { speedRef() = speed < 0 ? 0 : speed; }
double readingSpeed() { return readingRef(); }
void setReadingSpeed(double speed) { readingRef() = qBound(kSlowestReading, speed, kFastestReading); }
int scaledMs(int ms) { return qMax(0, qRound(ms * waitSpeed())); }

void resetMissingReports() { reported().clear(); }

} // namespace qv
