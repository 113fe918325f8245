#include "media.h"

#include "programfolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QtGlobal>
#include <cstdio>

namespace qv {

namespace {

// Pictures are made on the GUI thread only (a QPixmap needs it), so these caches and settings take no lock;
// nothing of the rules or the simulator reaches them.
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

bool& largeRef()
{
    static bool large = false;
    return large;
}

// Which picture each pixmap handed out by loadPicture is, by the pixmap's cache key, so a label showing it
// can be given the other size.
struct Loaded {
    QString name;
    QSize placeholderSize;
};
QHash<qint64, Loaded>& loadedRef()
{
    static QHash<qint64, Loaded> loaded;
    return loaded;
}

QPixmap remember(const QPixmap& pm, const QString& name, QSize placeholderSize)
{
    // Every load makes a new pixmap: a long session would pile up entries. Now and then only the pictures a
    // label still shows are kept (the only ones a switch of size gives again).
    static qsizetype keptAfterPrune = 0;
    auto& loaded = loadedRef();
    if (loaded.size() >= qMax<qsizetype>(512, 2 * keptAfterPrune)) {
        QSet<qint64> shown;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* label = qobject_cast<QLabel*>(w))
                shown.insert(label->pixmap().cacheKey());
        loaded.removeIf([&shown](const auto& entry) { return !shown.contains(entry.key()); });
        keptAfterPrune = loaded.size();
    }
    loaded.insert(pm.cacheKey(), Loaded{name, placeholderSize});
    return pm;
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
    // The twin is looked for beside the file found, never elsewhere: a case's own picture wins over the
    // program's large one of the same name.
    if (!path.isEmpty() && largeRef()) {
        const QFileInfo info(path);
        const QString large = resolveFile(info.path(), largePictureName(info.fileName()));
        if (!large.isEmpty() && pm.load(large)) {
            pm.setDevicePixelRatio(2.0);
            return remember(pm, name, placeholderSize);
        }
    }
    if (!path.isEmpty() && pm.load(path))
        return remember(pm, name, placeholderSize);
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

bool largePictures() { return largeRef(); }
void setLargePictures(bool on) { largeRef() = on; }

void reloadPictures(QWidget* root)
{
    QHash<qint64, Loaded> shown;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const auto it = loadedRef().constFind(label->pixmap().cacheKey());
        if (it == loadedRef().constEnd())
            continue;
        const Loaded picture = *it;
        const QPixmap pm = loadPicture(picture.name, picture.placeholderSize);
        label->setPixmap(pm);
        shown.insert(pm.cacheKey(), picture);
    }
    // Pictures no label shows any more are forgotten.
    loadedRef() = shown;
}

QString largePictureName(const QString& path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

double waitSpeed() { return readingRef() == 1.0 ? speedRef() : speedRef() / readingRef(); }
void setWaitSpeed(double speed) { speedRef() = speed < 0 ? 0 : speed; }
double readingSpeed() { return readingRef(); }
void setReadingSpeed(double speed) { readingRef() = qBound(kSlowestReading, speed, kFastestReading); }
int scaledMs(int ms) { return qMax(0, qRound(ms * waitSpeed())); }

void resetMissingReports() { reported().clear(); }

} // namespace qv
