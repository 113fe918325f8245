/*
 * Builds an 800 x 600 news screen: a background picture, a white rounded balloon with a tail
 * picture, and a word-wrapped label laid over the balloon. say() puts a sentence in the label and
 * sizes the balloon with fitSpeechBalloon. Escape sets the game's skipSpeech to -1 and is not
 * passed on.
 */
#include "frmnews.h"

#include "game.h"
#include "media.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QKeyEvent>

namespace qv {

frmNews::frmNews(Shell& shell, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmNews"));
    setFixedSize(800, 600);
    setFocusPolicy(Qt::StrongFocus);
    auto* bg = new QLabel(this);
    bg->setGeometry(0, 0, 800, 600);
    bg->setScaledContents(true);
    bg->setPixmap(loadPicture(QStringLiteral("news"), QSize(800, 600)));
    baloon = new QLabel(this);
    baloon->setObjectName(QStringLiteral("baloon"));
    baloon->setGeometry(30, 160, 391, 119);
    baloon->setStyleSheet(QStringLiteral("background:white; border:1px solid black; border-radius:24px;"));
    tail = new QLabel(this);
    tail->setObjectName(QStringLiteral("tail"));
    tail->setGeometry(418, 210, 56, 46);
    tail->setScaledContents(true);
    tail->setPixmap(loadPicture(QStringLiteral("ui\\balloon-tail.png"), QSize(56, 46)));
    newsTalk = makeLabel(this, QStringLiteral("newsTalk"), QRect(50, 180, 351, 40), gameFont(QStringLiteral("Andy"), 27, true), Qt::black);
    newsTalk->setWordWrap(true);
    newsTalk->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With an empty sentence, the balloon, tail and text all start hidden.
    say(QString());
}

void fitSpeechBalloon(QLabel* text, int width, QWidget* balloon, int plainHeight, int tallerThan, int margin)
{
    // The label keeps the given width and takes the height its wrapped text needs, never under 20
    // px.
    text->resize(width, qMax(20, text->heightForWidth(width)));
    // With the news numbers: a 100 px label (taller than 80) gives a 140 px balloon, and a 60 px
    // label keeps the plain 120 px.
    balloon->resize(balloon->width(), text->height() > tallerThan ? text->height() + margin : plainHeight);
}

void frmNews::say(const QString& sentence)
{
    const bool shown = !sentence.isEmpty();
    if (shown) {
        newsTalk->setText(sentence);
        fitSpeechBalloon(newsTalk, 351, baloon, 120, 80, 40);
    }
    // An empty sentence leaves the previous text in the label, only hidden.
    baloon->setVisible(shown);
    tail->setVisible(shown);
    newsTalk->setVisible(shown);
}

void frmNews::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape stops here; every other key goes to the base handler.
        m_shell.game().skipSpeech = -1;
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace qv
