/*
 * Shows the manual as two text pages over a background picture, paged two at a time by buttons or
 * keys. The constructor builds the pages and buttons and shows pages 1 and 2. previousPage and
 * nextPage move the left page by two through showPages, which stores it in m_page and fills both
 * labels from pageText. Escape or the close button only emits closed.
 */
#include "help.h"

#include "cp1250.h"
#include "media.h"
#include "options.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>

namespace qv {

namespace {

// A page label with dark brown serif text, wrapped and aligned top left; plain text format means
// nothing in a page file is read as markup.
QLabel* makePage(QWidget* parent, const QString& name, QRect rect)
{
    QLabel* l = makeLabel(parent, name, rect, gameFont(QStringLiteral("Times New Roman"), 15), QColor(58, 36, 20));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A 48 by 48 clickable picture; the same size is used for the placeholder if the picture file is
// missing.
PressImage* makeButton(QWidget* parent, const QString& name, const QString& picture, QPoint pos)
{
    auto* img = new PressImage(parent);
    img->setObjectName(name);
    img->setGeometry(QRect(pos, QSize(48, 48)));
    img->setScaledContents(true);
    img->setPixmap(loadPicture(picture, QSize(48, 48)));
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

} // namespace

frmHelp::frmHelp(Shell& shell, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);
    m_background = loadPicture(QStringLiteral("\\manual.jpg"));
    shell.stage().setBusyCursor(false);

    lblLeft = makePage(this, QStringLiteral("lblLeft"), QRect(58, 62, 316, 440));
    lblRight = makePage(this, QStringLiteral("lblRight"), QRect(428, 62, 316, 440));
    imgPrevious = makeButton(this, QStringLiteral("imgPrevious"), QStringLiteral("\\ui\\page-prev.png"), QPoint(630, 548));
    imgClose = makeButton(this, QStringLiteral("imgClose"), QStringLiteral("\\ui\\page-close.png"), QPoint(684, 548));
    imgNext = makeButton(this, QStringLiteral("imgNext"), QStringLiteral("\\ui\\page-next.png"), QPoint(738, 548));
    connect(imgPrevious, &PressImage::pressed, this, &frmHelp::previousPage);
    connect(imgNext, &PressImage::pressed, this, &frmHelp::nextPage);
    connect(imgClose, &PressImage::pressed, this, &frmHelp::closed);
    showPages(1);
}

QString frmHelp::pageText(int n)
{
    // A missing file gives an empty page, and mediaPath reports it once on standard error.
    const QString path = mediaPath(QStringLiteral("\\page%1.txt").arg(n), QStringLiteral(".txt"));
    if (path.isEmpty())
        return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = fromCp1250(f.readAll());
    // Windows line ends become one newline before lone carriage returns are converted: "a\r\nb"
    // becomes "a\nb", where the other order would give "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void frmHelp::showPages(int left)
{
    m_page = left;
    lblLeft->setText(pageText(left));
    lblRight->setText(pageText(left + 1));
}

void frmHelp::previousPage()
{
    // From left page 1 there is no earlier spread; from page 3 it goes back to 1.
    if (m_page >= 2)
        showPages(m_page - 2);
}

void frmHelp::nextPage()
{
    // Starting from page 1 the left page steps through 1, 3, 5 and 7; at 7 the test fails, so the
    // last spread shows pages 7 and 8.
    if (m_page <= 6)
        showPages(m_page + 2);
}

void frmHelp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        emit closed();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        previousPage();
        break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        nextPage();
        break;
    default:
        // Other keys go to QWidget, which passes them on to the parent.
        QWidget::keyPressEvent(event);
    }
}

} // namespace qv
