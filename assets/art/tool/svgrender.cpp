// Renders the game's pictures from their SVG sources, and checks a program folder against the same list.
//
//   svgrender render <list> <svg dir> <out dir>   render every entry of the list
//   svgrender check  <list> <out dir>             every entry exists and decodes at its size
//
// A list line is "output|width|height|source": the output name relative to the out dir (".jpg" or ".png"),
// its size in pixels and the SVG source relative to the svg dir. Blank lines and lines starting with '#'
// are skipped. One source may serve several outputs at different sizes.
//
// Every entry is also rendered at twice its size beside it, named with the "@2x" suffix before the extension
// ("court@2x.jpg"), for a stage drawn larger than its 800 x 600 pixels.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

namespace {

struct Entry {
    QString output;
    int width = 0;
    int height = 0;
    QString source;
    int line = 0;
};

bool readList(const QString& path, QList<Entry>& entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", qPrintable(path));
        return false;
    }
    int lineNo = 0;
    bool ok = true;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'|');
        Entry e;
        bool w = false, h = false;
        if (parts.size() == 4) {
            e.output = parts[0].trimmed();
            e.width = parts[1].trimmed().toInt(&w);
            e.height = parts[2].trimmed().toInt(&h);
            e.source = parts[3].trimmed();
            e.line = lineNo;
        }
        if (parts.size() != 4 || !w || !h || e.width <= 0 || e.height <= 0 || e.output.isEmpty()
            || e.source.isEmpty()) {
            std::fprintf(stderr, "%s:%d: expected output|width|height|source\n", qPrintable(path), lineNo);
            ok = false;
            continue;
        }
        entries.append(e);
    }
    return ok;
}

constexpr int kScales[] = {1, 2};

// The entry at `scale` times its size: "court.jpg" at scale 2 is "court@2x.jpg".
Entry scaled(Entry e, int scale)
{
    if (scale == 1)
        return e;
    const int dot = e.output.lastIndexOf(u'.');
    const QString suffix = QStringLiteral("@%1x").arg(scale);
    e.output = dot < 0 ? e.output + suffix : e.output.left(dot) + suffix + e.output.mid(dot);
    e.width *= scale;
    e.height *= scale;
    return e;
}

QString renderOne(const Entry& e, const QString& svgDir, const QString& outDir)
{
    QSvgRenderer svg(QDir(svgDir).filePath(e.source));
    if (!svg.isValid())
        return QStringLiteral("%1: cannot load %2").arg(e.output, e.source);

    const bool jpeg = e.output.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    QImage image(e.width, e.height, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // JPEG has no alpha: anything the source leaves open shows black, as the game's windows do.
    image.fill(jpeg ? Qt::black : Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
        svg.render(&p, QRectF(0, 0, e.width, e.height));
    }
    const QString target = QDir(outDir).filePath(e.output);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Write beside the target and rename, so an interrupted build never leaves half a picture behind.
    const QString temp = target + QStringLiteral(".part");
    if (!image.save(temp, jpeg ? "JPG" : "PNG", jpeg ? 90 : -1))
        return QStringLiteral("%1: cannot write %2").arg(e.output, target);
    QFile::remove(target);
    if (!QFile::rename(temp, target))
        return QStringLiteral("%1: cannot rename %2").arg(e.output, temp);
    return {};
}

int render(const QList<Entry>& entries, const QString& svgDir, const QString& outDir)
{
    QMutex mutex;
    QStringList errors;
    QThreadPool pool;
    for (const Entry& e : entries) {
        for (const int scale : kScales) {
            pool.start([&, e, scale] {
                const QString error = renderOne(scaled(e, scale), svgDir, outDir);
                if (!error.isEmpty()) {
                    QMutexLocker lock(&mutex);
                    errors << error;
                }
            });
        }
    }
    pool.waitForDone();
    for (const QString& error : std::as_const(errors))
        std::fprintf(stderr, "svgrender: %s\n", qPrintable(error));
    return errors.isEmpty() ? 0 : 1;
}

int check(const QList<Entry>& entries, const QString& outDir)
{
    int failures = 0;
    int checked = 0;
    for (const Entry& one : entries) {
        for (const int scale : kScales) {
            const Entry e = scaled(one, scale);
            ++checked;
            const QString path = QDir(outDir).filePath(e.output);
            QImageReader reader(path);
            const QImage image = reader.read();
            QString problem;
            if (!QFileInfo::exists(path))
                problem = QStringLiteral("missing");
            else if (image.isNull())
                problem = QStringLiteral("does not decode: ") + reader.errorString();
            else if (image.width() != e.width || image.height() != e.height)
                problem = QStringLiteral("is %1 x %2, expected %3 x %4")
                              .arg(image.width()).arg(image.height()).arg(e.width).arg(e.height);
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "%s %s\n", qPrintable(e.output), qPrintable(problem));
                ++failures;
            }
        }
    }
    std::printf("%d pictures checked, %d failed\n", checked, failures);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Text in the sources needs the font database, which needs a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();

    const bool renderMode = args.size() == 5 && args[1] == QLatin1String("render");
    const bool checkMode = args.size() == 4 && args[1] == QLatin1String("check");
    if (!renderMode && !checkMode) {
        std::fprintf(stderr, "usage: svgrender render <list> <svg dir> <out dir>\n"
                             "       svgrender check <list> <out dir>\n");
        return 2;
    }
    QList<Entry> entries;
    if (!readList(args[2], entries))
        return 2;
    return renderMode ? render(entries, args[3], args[4]) : check(entries, args[3]);
}
