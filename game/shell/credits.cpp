/*
 * Plays the credits as a script keyed by step number. A timer calls tick() once a scaled second;
 * tick() runs the case for the current step and then advances it, so step n runs on tick n + 1.
 * Most steps either replace the credit labels and the rule through showCredits() or blank them
 * with clear(), and a step without a case leaves the screen as it is. A click, Escape or reaching
 * kLastStep all go through finish(), which stops the timer, turns the busy cursor back on and
 * emits closed() once.
 */
#include "credits.h"

#include "media.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {

const QString kTeam = QStringLiteral("the Quorvane developers");

} // namespace

frmCredits::frmCredits(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("frmCredits"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);
    // The background is painted in paintEvent(), so it needs no label of its own.
    m_background = loadPicture(QStringLiteral("\\space.jpg"));

    // Reused for every picture in the script; showPicture() replaces its pixmap and geometry.
    logoVarnok = new QLabel(this);
    logoVarnok->setObjectName(QStringLiteral("logoVarnok"));
    logoVarnok->setScaledContents(true);
    logoVarnok->setAttribute(Qt::WA_TransparentForMouseEvents);
    logoVarnok->setPixmap(loadPicture(QStringLiteral("\\logo mini.jpg"), QSize(240, 120)));
    logoVarnok->hide();

    // The title screen is shown at step 0 and hidden at step 3, apart from the credit labels.
    naslov = makeLabel(this, QStringLiteral("naslov"), QRect(0, 250, 800, 80),
                       gameFont(QStringLiteral("BroadwayEngraved BT"), 56), QColor(250, 214, 120), QStringLiteral("Quorvane Team"));
    naslov->setAlignment(Qt::AlignCenter);
    naslov->setAttribute(Qt::WA_TransparentForMouseEvents);
    naslov->hide();

    // The first label is the large one for names; the others carry the roles and lines under it.
    const int tops[5] = {150, 226, 290, 354, 418};
    // Five labels, since showCredits() fills at most five texts.
    for (int i = 0; i < 5; ++i) {
        const QFont font = i == 0 ? gameFont(QStringLiteral("HuxleyVertical BT"), 46)
                                  : gameFont(QStringLiteral("Arial"), 24);
        QLabel* l = makeLabel(this, QStringLiteral("lblCredits(%1)").arg(i), QRect(40, tops[i], 720, i == 0 ? 64 : 60), font,
                              i == 0 ? QColor(255, 236, 160) : QColor(200, 226, 255));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        // With every label transparent to the mouse, a click anywhere reaches mousePressEvent()
        // and ends the credits.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        lblCredits[i] = l;
    }
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(200, 140, 400, 2);
    Line1->setStyleSheet(QStringLiteral("background: #c0a060;"));
    Line1->hide();

    shell.stage().setBusyCursor(false);
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(scaledMs(1000));
    connect(&m_timer, &QTimer::timeout, this, &frmCredits::tick);
    m_timer.start();
}

void frmCredits::tick()
{
    // After finish() a timeout that is already queued could still arrive; it must not run another
    // step.
    if (m_finished)
        return;
    runStep(m_step);
    ++m_step;
}

void frmCredits::showCredits(std::initializer_list<QString> texts, bool rule)
{
    // Labels left over from the previous step are hidden first, so a list of two texts leaves
    // labels 2 to 4 hidden.
    clear();
    int i = 0;
    for (const QString& t : texts) {
        // Texts past the fifth are dropped.
        if (i >= 5)
            break;
        lblCredits[i]->setText(t);
        // A null QString leaves its slot hidden, which keeps a gap in the layout. Step 44 uses
        // this to put space between its second and fourth lines.
        lblCredits[i]->setVisible(!t.isNull());
        ++i;
    }
    Line1->setVisible(rule);
}

void frmCredits::clear()
{
    for (QLabel* l : lblCredits)
        l->hide();
    Line1->hide();
}

void frmCredits::showPicture(const QString& name)
{
    const QPixmap pm = loadPicture(name, QSize(200, 200));
    logoVarnok->setPixmap(pm);
    // Centred on the widget at y 470, with the height cut to 125.
    logoVarnok->setGeometry((width() - pm.width()) / 2, 470, pm.width(), qMin(pm.height(), 125));
    // A taller picture is narrowed to keep its shape at height 125 and centred on x 400. For
    // example, 200x250 gives a width of 200*125/250 = 100 and x = 400 - 50 = 350, in integer
    // arithmetic.
    if (pm.height() > 125)
        logoVarnok->setGeometry(400 - pm.width() * 125 / pm.height() / 2, 470, pm.width() * 125 / pm.height(), 125);
    logoVarnok->show();
}

void frmCredits::runStep(int step)
{
    // Each case runs on the tick numbered one more than its step. A step only changes what it
    // names, so a set of credits stays up until the next clear step, for example step 4 until step
    // 11.
    switch (step) {
    case 0:
        naslov->show();
        break;
    case 3:
        naslov->hide();
        break;
    case 4:
        // The true flag shows the rule Line1 above the labels.
        showCredits({kTeam, QStringLiteral("executive producer\nlead designer"), QStringLiteral("lead programmer\nartist")}, true);
        break;
    case 12:
        showCredits({kTeam, QStringLiteral("story designer\nAI programmer")}, false);
        break;
    case 18:
        showPicture(QStringLiteral("\\orlenka.jpg"));
        showCredits({kTeam, QStringLiteral("lead artist")}, true);
        break;
    case 23:
        clear();
        logoVarnok->hide();
        break;
    case 24:
        showCredits({QStringLiteral("quality assurance testers"), QStringLiteral("the headless bot player\nthe seeded whole-game runs"),
              QStringLiteral("the fuzz targets\nthe sanitizer builds"), QStringLiteral("and everyone who played a test build")},
             false);
        break;
    case 31:
        showCredits({kTeam, QStringLiteral("music manager")}, true);
        break;
    case 37:
        showCredits({QStringLiteral("Music"), QStringLiteral("composed note by note with the game's own song generator")}, true);
        break;
    case 44:
        showCredits({QStringLiteral("sound efects recorded at"), QStringLiteral("the Quorvane build machines"), QString(),
              QStringLiteral("Recorded by\n") + kTeam},
             true);
        break;
    case 55:
        showPicture(QStringLiteral("\\logo mini.jpg"));
        showCredits({kTeam, QStringLiteral("visit us at\nthe project's source repository"),
              QStringLiteral("or write to\nthe project's issue tracker")},
             true);
        break;
    case 67:
        clear();
        logoVarnok->hide();
        break;
    case 68:
        showCredits({QStringLiteral("special thanks goes to"), QStringLiteral("every player who names a lawyer"),
              QStringLiteral("for the use of her name in the game"),
              QStringLiteral("(it is used for the bedora female lawyer)")},
             false);
        break;
    case 77:
        showCredits({QStringLiteral("another special thanks goes to"), kTeam, QStringLiteral("for some smart ideas"),
              QStringLiteral("and for quite a few less smart ones")},
             false);
        break;
    case 86:
        showCredits({QStringLiteral("we also thank"), QStringLiteral("the ten songs of this game"),
              QStringLiteral("for playing all day long"), QStringLiteral("without a single complaint")},
             false);
        break;
    case 96:
        showCredits({QStringLiteral("Quorvane is a work of fiction."),
              QStringLiteral("Any likeness to real courts, planets or lawyers is accidental.")},
             false);
        break;
    case 106:
        showCredits({QStringLiteral("SPECIAL WARNING:"),
              QStringLiteral("winning a case in this game does not qualify you to practise law on any planet,"),
              QStringLiteral("moon or space station. please do not try to object in a real court.")},
             false);
        break;
    case 11:
    case 17:
    case 30:
    case 36:
    case 43:
    case 54:
    case 95:
    case 105:
        clear();
        break;
    // kLastStep is 116, so after the warning shown at step 106 the credits end on their own on
    // tick 117.
    case kLastStep:
        clear();
        finish();
        break;
    default:
        break;
    }
}

QStringList frmCredits::visibleTexts() const
{
    QStringList out;
    // isVisibleTo(this) checks the label's own visibility against this widget, so the answer holds
    // even before the screen itself is shown.
    if (naslov->isVisibleTo(this))
        out << naslov->text();
    for (QLabel* l : lblCredits)
        if (l->isVisibleTo(this))
            out << l->text();
    return out;
}

void frmCredits::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    // Turned back on here because the constructor turned it off while the credits wait for a
    // click.
    m_shell.stage().setBusyCursor(true);
    emit closed();
}

void frmCredits::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

void frmCredits::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    finish();
}

// Escape closes the credits as a click does.
void frmCredits::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        finish();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace qv
