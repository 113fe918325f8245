#include "transcriptview.h"

#include "clock.h"
#include "clockscreens.h"
#include "game.h"
#include "media.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

namespace qv {

frmTranscript::frmTranscript(Game& game, QWidget* host) : QWidget(host), m_g(game)
{
    setObjectName(QStringLiteral("frmTranscript"));
    setGeometry(60, 50, 560, 500);
    // A panel of its own: whatever lies under it (a place, the balloon, the court) never shows through.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmTranscript { background: #101428; border: 2px solid #c0a060; border-radius: 8px; }"));
    auto* title = makeLabel(this, QStringLiteral("lblTranscript"), QRect(16, 8, 400, 36), gameFont(QStringLiteral("BroadwayEngraved BT"), 24),
                            QColor(255, 255, 192), QStringLiteral("Transcript"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    btnCloseTranscript = screenButton(this, QStringLiteral("btnCloseTranscript"), QStringLiteral("Close"), QRect(436, 9, 110, 34), 16);
    connect(btnCloseTranscript, &QPushButton::clicked, this, &QWidget::close);
    txtTranscript = new QTextEdit(this);
    txtTranscript->setObjectName(QStringLiteral("txtTranscript"));
    txtTranscript->setGeometry(12, 52, 536, 436);
    txtTranscript->setFont(gameFont(QStringLiteral("Arial"), 15));
    txtTranscript->setReadOnly(true);
    txtTranscript->installEventFilter(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Lines keep coming while it is open (a hearing goes on under it): it follows them.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &frmTranscript::refresh);
    connect(poll, &QTimer::timeout, this, [this] { keepOnTop(); });
    poll->start(250);
    refresh();
}

void frmTranscript::refresh()
{
    const Transcript& t = m_g.transcript;
    if (t.revision == m_shown)
        return;
    m_shown = t.revision;
    QString html;
    QString lastDay;
    for (const TranscriptLine& l : t.lines) {
        const QString day = dateText(m_g.loadedCase.startDate, l.day);
        if (day != lastDay) {
            html += QStringLiteral("<p><b>%1</b></p>").arg(day.toHtmlEscaped());
            lastDay = day;
        }
        const QString time = l.time.size() >= 4 ? l.time.left(2) + QLatin1Char(':') + l.time.mid(2, 2) : l.time;
        html += QStringLiteral("<p>%1 <b>%2:</b> %3</p>").arg(time.toHtmlEscaped(), l.speaker.toHtmlEscaped(), l.text.toHtmlEscaped());
    }
    txtTranscript->setHtml(html);
    // The newest line at the bottom, also once the text has been laid out for a first showing.
    const auto toEnd = [this] { txtTranscript->verticalScrollBar()->setValue(txtTranscript->verticalScrollBar()->maximum()); };
    toEnd();
    QTimer::singleShot(0, this, toEnd);
}

void frmTranscript::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_T) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmTranscript::eventFilter(QObject* watched, QEvent* event)
{
    // The text box would take Escape and T for itself.
    if (watched == txtTranscript && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_T) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmTranscript::keepOnTop()
{
    // The screen under it raises its panels and the balloon as the game goes on; the transcript stays above
    // them until the player closes it.
    if (parentWidget() && parentWidget()->children().last() != this)
        raise();
}

void raiseTranscript(QWidget* host)
{
    for (frmTranscript* open : host->findChildren<frmTranscript*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible())
            open->raise();
}

void toggleTranscript(Game& game, QWidget* host)
{
    // A closed one may still wait for its deletion.
    for (frmTranscript* open : host->findChildren<frmTranscript*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible()) {
            open->close();
            return;
        }
    auto* view = new frmTranscript(game, host);
    view->show();
    view->raise();
    view->txtTranscript->setFocus();
}

QPushButton* transcriptButton(Game& game, QWidget* host, QPoint pos)
{
    QPushButton* b = screenButton(host, QStringLiteral("btnTranscript"), QStringLiteral("T"), QRect(pos, QSize(31, 31)), 16);
    b->setToolTip(QStringLiteral("Transcript (T)"));
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, host, [&game, host] { toggleTranscript(game, host); });
    return b;
}

void showNotice(Shell& shell, const QString& text)
{
    QWidget* surface = shell.stage().surface();
    // One notice at a time: a newer one replaces it.
    delete surface->findChild<QLabel*>(QStringLiteral("lblNotice"), Qt::FindDirectChildrenOnly);
    QLabel* label = makeLabel(surface, QStringLiteral("lblNotice"), QRect(20, 8, 760, 24), gameFont(QStringLiteral("Arial"), 14, true),
                              QColor(255, 230, 140), text);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->show();
    label->raise();
    // Screens open under it meanwhile (a load opens the game screen): it stays on top until it goes, and
    // then no stray child is left on the stage.
    auto* keepUp = new QTimer(label);
    QObject::connect(keepUp, &QTimer::timeout, label, [label] { label->raise(); });
    keepUp->start(200);
    QTimer::singleShot(6000, label, [label] { label->deleteLater(); });
}

} // namespace qv
