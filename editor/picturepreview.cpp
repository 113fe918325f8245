/*
 * Shows, beside a box, the picture that the box's text names. PicturePreview turns the text into a
 * picture name through an optional NameOf, finds the file through CaseMedia or the program folder,
 * and reads it scaled to the preview. It falls back to a dashed frame when no picture is named, or
 * to the missing-picture mark with the file name when the file cannot be used. Every redraw emits
 * previewChanged, and a change of the case's folder also redraws. withPicturePreview and
 * placeBeside put a preview at the end of a row, aligned to the top.
 */
#include "picturepreview.h"

#include "casemedia.h"
#include "casebinding.h"
#include "media.h"
#include "persons.h"
#include "programfolder.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>

namespace qv::editor {

namespace {

// A box that names no picture is not a fault (the office has none): a quiet frame, not the missing mark.
QPixmap emptyFrame(QSize size, const QPalette& palette)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(palette.color(QPalette::Mid), 1, Qt::DashLine));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    QFont f = p.font();
    // The text height is a fifth of the frame height, kept within 8 to 11 px: a height of 48 gives
    // 9, 30 gives 8 and 100 gives 11.
    f.setPixelSize(qBound(8, size.height() / 5, 11));
    p.setFont(f);
    p.setPen(palette.color(QPalette::PlaceholderText));
    p.drawText(pm.rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("no picture"));
    return pm;
}

} // namespace

QPixmap previewPlaceholder(const QString& name, QSize size)
{
    // The game's mark for a missing picture, with the name on a band across it: at this size the game's
    // own lettering would be lost in the cross.
    QPixmap pm = placeholderPicture(QString(), size);
    QPainter p(&pm);
    QFont f = p.font();
    f.setPixelSize(qBound(8, size.height() / 5, 11));
    p.setFont(f);
    const QFontMetrics metrics(f);
    // The band is one text line plus 2 px, centred vertically and inset 2 px at each side. With
    // height 48 and a 13 px line, it starts at y 16 and is 15 px tall. The name is elided in the
    // middle to fit.
    const QRect band(2, (size.height() - metrics.height()) / 2 - 1, size.width() - 4, metrics.height() + 2);
    p.fillRect(band, QColor(48, 48, 56));
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, metrics.elidedText(name, Qt::ElideMiddle, band.width() - 2));
    return pm;
}

PicturePreview::PicturePreview(CaseMedia* media, QSize size, QWidget* parent)
    : QLabel(parent), m_media(media), m_size(size)
{
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    // The picture is looked up again when the case's folder changes, even if the text has not
    // changed.
    if (m_media)
        connect(m_media, &CaseMedia::folderChanged, this, &PicturePreview::showPicture);
    showPicture();
}

void PicturePreview::follow(QLineEdit* box)
{
    connect(box, &QLineEdit::textChanged, this, &PicturePreview::setBoxText);
    setBoxText(box->text());
}

void PicturePreview::setBoxText(const QString& text)
{
    m_boxText = text;
    showPicture();
}

void PicturePreview::showPicture()
{
    m_name = m_nameOf ? m_nameOf(m_boxText) : m_boxText;
    const bool none = namesNoPicture(m_name);
    // A name that means no picture is never looked up.
    m_path = none ? QString() : (m_media ? m_media->resolvePicture(m_name) : resolvePicture(QString(), m_name));
    QPixmap shown;
    if (!m_path.isEmpty()) {
        // Read at the preview's size: a large picture costs no more per key typed than a small one.
        QImageReader reader(m_path);
        const QSize full = reader.size();
        // If the reader cannot tell the size, the picture is read at full size. For example,
        // 1024x768 is read as 64x48 for a 64x48 preview, and 800x200 is read as 64x16.
        if (full.isValid())
            reader.setScaledSize(full.scaled(m_size, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull())
            shown = QPixmap::fromImage(image);
    }
    // Named as the author would look for it: "zm1.jpg", not "\\zm1.jpg".
    QString file = pictureFileName(m_name);
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    const QString folders = m_media ? m_media->lookedIn() : QDir::toNativeSeparators(programFolder());
    if (shown.isNull()) {
        if (none) {
            m_missingText = QStringLiteral("no picture");
            setToolTip(QStringLiteral("No picture is named."));
        } else if (m_path.isEmpty()) {
            m_missingText = file;
            setToolTip(QStringLiteral("%1 is not in %2.").arg(file, folders));
        } else {
            m_missingText = file;
            setToolTip(QStringLiteral("%1 cannot be read as a picture.").arg(QDir::toNativeSeparators(m_path)));
            // A file that is found but cannot be read counts as missing: clearing the path makes
            // isMissing return true.
            m_path.clear();
        }
        shown = none ? emptyFrame(m_size, palette()) : previewPlaceholder(m_missingText, m_size);
    } else {
        m_missingText.clear();
        setToolTip(QDir::toNativeSeparators(m_path));
    }
    setPixmap(shown);
    emit previewChanged();
}

QWidget* withPicturePreview(QWidget* box, CaseMedia* media, const QString& name, QSize size, PicturePreview::NameOf nameOf)
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    // A number box keeps its width; the picture stands right beside it.
    const bool fixed = box->minimumWidth() == box->maximumWidth();
    h->addWidget(box, fixed ? 0 : 1);
    auto* preview = new PicturePreview(media, size, row);
    preview->setObjectName(name);
    preview->setNameOf(std::move(nameOf));
    // Only a line edit is followed. For any other box, the preview shows what an empty text names
    // until setBoxText is called.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        preview->follow(line);
    placeBeside(h, preview);
    if (fixed)
        h->addStretch(1);
    return row;
}

void placeBeside(QBoxLayout* row, QWidget* piece)
{
    const int line = QLineEdit().sizeHint().height();
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget()) {
            // Captions get one line edit's height, so their text stays level with the boxes once
            // every widget is aligned to the top.
            if (auto* caption = qobject_cast<QLabel*>(w))
                caption->setMinimumHeight(line);
            row->setAlignment(w, Qt::AlignTop);
        }
    row->addWidget(piece, 0, Qt::AlignTop);
}

QString judgePictureName(const QString& boxText)
{
    qint64 n = 0;
    // Only whole numbers from 0 to 255 name a judge picture: "3" gives "judge3", while "300" or
    // "x" gives "".
    if (!parseWholeNumber(boxText, 0, 255, &n))
        return QString();
    return QStringLiteral("judge%1").arg(n);
}

QString portraitName(const QString& entry)
{
    // Entries shorter than three characters name no portrait.
    return entry.size() >= 3 ? portraitFileOfEntry(entry) : QString();
}

} // namespace qv::editor
