/*
 * Plays the intro music and steps through a timeline of pictures and story text, one step per
 * timer tick, until tick 50 or a click or key ends it. The constructor starts the player, builds
 * the hidden story label and starts the timer. tick changes the background at fixed counts.
 * finish, guarded by m_finished, stops the timer and music and hands control to the shell through
 * endIntro.
 */
#include "intro.h"

#include "media.h"
#include "settings.h"
#include "shell.h"

#include <QKeyEvent>
#include <QPainter>

namespace qv {

frmIntro::frmIntro(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("frmIntro"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);
    // Strong focus lets the window receive the key presses that skip the intro.
    setFocusPolicy(Qt::StrongFocus);

    m_player = shell.makeChannel();
    m_player->setObjectName(QStringLiteral("introPlayer"));
    const int volume = readAudioSettings().music;
    // A music volume of zero or less mutes the player rather than only lowering it.
    m_player->setMuted(volume <= 0);
    m_player->setVolume(volumeHundredthsDb(volume));
    m_player->setSource(mediaPath(QStringLiteral("\\intro.mp3"), QStringLiteral(".mp3")));
    m_player->play();

    m_story = ShadowLabel::make(this, QStringLiteral("lblIntro"), QStringLiteral("lblIntroShadow"),
                                QRect(70, 110, 660, 470), gameFont(QStringLiteral("BroadwayEngraved BT"), 20),
                                QColor(255, 236, 140));
    m_story.setWordWrap(true);
    m_story.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_story.setText(storyText());
    m_story.setVisible(false);

    setBackground(QStringLiteral("\\varnok.jpg"));
    m_timer.setObjectName(QStringLiteral("Timer1"));
    // The tick length follows the wait speed: at 0.5 a tick lasts 500 ms, and at 0 the timeline
    // runs without waiting.
    m_timer.setInterval(scaledMs(1000));
    connect(&m_timer, &QTimer::timeout, this, &frmIntro::tick);
    m_timer.start();
}

frmIntro::~frmIntro()
{
    // Stops the music even when the window goes away without finish having run.
    if (m_player)
        m_player->stop();
}

QString frmIntro::storyText()
{
    // Paragraphs are separated by an empty line; a line break alone comes before the closing line.
    return QStringLiteral(
        "welcome to the deep space, freshman. you've just graduated from the galaxy law academy, but the real "
        "challenge is yet about to start.\n\n"
        "school is over and this time things happen for real; real courtrooms, real people, real destinies, so "
        "forget all those simulations they showed you back at school.\n\n"
        "it is your task, as a space lawyer, to defend the innocent and to punish the guilty, or the other way "
        "around, if you prefer. the space is waiting for you; it's waiting for\n"
        "quorvane!");
}

void frmIntro::setBackground(const QString& name)
{
    m_backgroundName = name;
    m_background = loadPicture(name);
    update();
}

void frmIntro::tick()
{
    if (m_finished)
        return;
    ++m_ticks;
    // At one-second ticks the picture changes at 4, 8 and 13 seconds, the story stays up from tick
    // 13 through tick 49, and tick 50 ends the intro.
    switch (m_ticks) {
    case 4:
        setBackground(QStringLiteral("\\presents.jpg"));
        break;
    case 8:
        setBackground(QStringLiteral("\\intro-logo.jpg"));
        break;
    case 13:
        setBackground(QStringLiteral("\\intro-back.jpg"));
        m_story.setVisible(true);
        break;
    case 50:
        finish();
        break;
    default:
        break;
    }
}

void frmIntro::finish()
{
    if (m_finished)
        return;
    // The flag is set first, so a tick, click or key that arrives during endIntro returns at once
    // and cannot end the intro twice.
    m_finished = true;
    m_timer.stop();
    // With no stage instance there is no cursor to change; the rest of the ending still runs.
    if (StageWindow* stage = StageWindow::instance())
        stage->setBusyCursor(true);
    m_player->stop();
    m_shell.endIntro();
}

void frmIntro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

void frmIntro::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    finish();
}

void frmIntro::keyPressEvent(QKeyEvent* event)
{
    // F11 and Alt+Enter change the window, they do not skip the intro.
    if (event->key() == Qt::Key_F11 || ((event->modifiers() & Qt::AltModifier) &&
                                        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)))
        return QWidget::keyPressEvent(event);
    event->accept();
    finish();
}

} // namespace qv
