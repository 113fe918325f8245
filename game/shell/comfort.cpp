#include "comfort.h"

#include "media.h"
#include "stagewindow.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

namespace qv {

QLabel* addClickHint(QWidget* screen, QRect place)
{
    auto* hint = new QLabel(QStringLiteral("click to continue"), screen);
    hint->setObjectName(QStringLiteral("lblClickHint"));
    hint->setGeometry(place);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    f.setItalic(true);
    hint->setFont(f);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The hint is no target of its own: a click on it is a click on the screen.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->hide();
    QPointer<QLabel> guard(hint);
    QTimer::singleShot(scaledMs(kClickHintDelayMs), hint, [guard] {
        if (guard) {
            guard->show();
            guard->raise();
        }
    });
    return hint;
}

void showNotice(const QString& text)
{
    StageWindow* stage = StageWindow::instance();
    if (!stage)
        return;
    QWidget* surface = stage->surface();
    if (QLabel* old = surface->findChild<QLabel*>(QStringLiteral("lblNotice"), Qt::FindDirectChildrenOnly))
        delete old;
    auto* notice = new QLabel(text, surface);
    notice->setObjectName(QStringLiteral("lblNotice"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    notice->setFont(f);
    notice->setAlignment(Qt::AlignCenter);
    // A reason may quote a file name or a save's text: never read as markup.
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    // At the top edge, above every screen's title and clear of the controls along the bottom.
    notice->setFixedWidth(qMin(440, notice->fontMetrics().horizontalAdvance(text) + 24));
    notice->setMinimumHeight(32);
    notice->adjustSize();
    notice->move((800 - notice->width()) / 2, 8);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->show();
    notice->raise();
    auto* effect = new QGraphicsOpacityEffect(notice);
    effect->setOpacity(1.0);
    notice->setGraphicsEffect(effect);
    // Shown a moment, then faded out and gone; it never waits for anything.
    auto* fade = new QPropertyAnimation(effect, "opacity", notice);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(700);
    QObject::connect(fade, &QPropertyAnimation::finished, notice, &QObject::deleteLater);
    QTimer::singleShot(1300, fade, [fade] { fade->start(); });
}

} // namespace qv
