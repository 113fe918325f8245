#include "ucpicture.h"

#include "media.h"
#include "programfolder.h"
#include "shadowlabel.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

namespace qv {

ucPicture::ucPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ucPicture"));
    setFixedSize(150, 200);
    m_frame = loadPicture(QStringLiteral("\\ui\\frame.png"), QSize(150, 200));

    imgPicture = new QLabel(this);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    imgPicture->setGeometry(5, 5, 140, 150);
    imgPicture->setScaledContents(true);

    // 20.25 points at the 96 dots per inch the layout was made for.
    lblText = makeLabel(this, QStringLiteral("lblText"), QRect(5, 163, 140, 30),
                        gameFont(QStringLiteral("HuxleyVertical BT"), 27), QColor(245, 230, 180), QStringLiteral("name"));
    lblText->setAlignment(Qt::AlignCenter);
}

void ucPicture::setText(const QString& text)
{
    // The name plate is 140 pixels wide with a rivet at each end: a long name takes a smaller face rather
    // than losing its ends under them.
    QFont font = lblText->font();
    const int room = lblText->width() - 24;
    int px = 27;
    font.setPixelSize(px);
    while (px > 12 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(--px);
    lblText->setFont(font);
    lblText->setText(text);
}

void ucPicture::setPicture(const QString& path)
{
    // Callers build "folder\name.jpg"; a path inside the program folder goes through the resolver, which
    // forgives the backslash and the letters' case.
    m_picture = path;
    QString name = path;
    const QString folder = programFolder();
    if (!folder.isEmpty() && name.startsWith(folder))
        name = name.mid(folder.size());
    QPixmap pm;
    if (name == path && QFileInfo(path).isAbsolute() && QFileInfo::exists(path) && pm.load(path)) {
        imgPicture->setPixmap(pm);
        return;
    }
    imgPicture->setPixmap(loadPicture(name, QSize(140, 150)));
}

void ucPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_frame);
}

} // namespace qv
