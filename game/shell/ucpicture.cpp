#include "ucpicture.h"

#include "media.h"
#include "programfolder.h"
#include "shadowlabel.h"

#include <QFileInfo>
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
