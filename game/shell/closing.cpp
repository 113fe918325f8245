/*
 * The two closing screens. frmOutro paints one picture and turns a click or a fresh Escape press
 * into clicked(); what follows is up to whoever listens. frmPreview counts whole seconds on a
 * timer, rewriting the countdown label each second and swapping the picture when the elapsed
 * second matches an entry in its slide table. It emits ended() when the count reaches kSeconds or
 * at a click or Escape. Every ending path goes through finish(), which m_finished lets run only
 * once.
 */
#include "closing.h"

#include "comfort.h"
#include "media.h"
#include "shell.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

frmOutro::frmOutro(Shell& shell, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOutro"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);
    m_background = loadPicture(QStringLiteral("\\outro.jpg"));
    // The closing screens wait only for the user, so the normal cursor is shown.
    shell.stage().setBusyCursor(false);
    addClickHint(this);
}

void frmOutro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

void frmOutro::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}

// Escape goes on as a click does.
void frmOutro::keyPressEvent(QKeyEvent* event)
{
    // A held Escape key sends auto-repeats; those go to the base handler, so one press emits
    // clicked() just once.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

frmPreview::frmPreview(Shell& shell, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);
    shell.stage().setBusyCursor(false);
    // The countdown sits at the top right, drawn as a text with a shadow label behind it.
    m_countdown = ShadowLabel::make(this, QStringLiteral("lblTime"), QStringLiteral("lblTimeShadow"), QRect(330, 10, 460, 30),
                                    gameFont(QStringLiteral("Arial"), 18, true), QColor(140, 210, 255));
    m_countdown.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPicture(pictureAt(0));
    showCountdown();
    m_timer.setObjectName(QStringLiteral("Timer1"));
    // One tick is one game second; scaledMs() stretches or shrinks it with every other wait.
    m_timer.setInterval(scaledMs(1000));
    connect(&m_timer, &QTimer::timeout, this, &frmPreview::tick);
    m_timer.start();
    addClickHint(this);
}

QString frmPreview::pictureAt(int seconds)
{
    // Pairs of (second, slide number). The lookup needs an exact match, so at 15 it gives
    // "\\loi2.jpg" and at 16 it gives "".
    static const std::pair<int, int> kSlides[] = {{0, 1}, {15, 2}, {35, 3}, {37, 4}, {39, 5},
                                                  {41, 6}, {45, 7}, {50, 8}, {52, 9}, {85, 10}};
    for (const auto& [at, n] : kSlides)
        if (at == seconds)
            return QStringLiteral("\\loi%1.jpg").arg(n);
    return QString();
}

void frmPreview::setPicture(const QString& name)
{
    m_pictureName = name;
    m_picture = loadPicture(name);
    update();
}

void frmPreview::showCountdown()
{
    m_countdown.setText(QStringLiteral("Tessarine presentation TIME LEFT: %1 sec.").arg(kSeconds - m_elapsed));
}

void frmPreview::tick()
{
    if (m_finished)
        return;
    ++m_elapsed;
    showCountdown();
    // An empty name means no slide starts this second, so the picture from the last match stays.
    if (const QString name = pictureAt(m_elapsed); !name.isEmpty())
        setPicture(name);
    // At 95 the label already reads "TIME LEFT: 0 sec.", because showCountdown() ran first.
    if (m_elapsed >= kSeconds)
        finish();
}

void frmPreview::finish()
{
    // A click after the timer ended it, or a second click, must not stop the timer again or emit
    // ended() twice.
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    emit ended();
}

void frmPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_picture);
}

void frmPreview::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    finish();
}

void frmPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        finish();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace qv
