/*
 * Builds and runs the card shown after a case closes. lines() works out the outcome text from the
 * game state, the constructor lays it out as five centred labels, and showCaseSummary() shows the
 * card as a modal overlay, laying a sky page under it when the stage is empty. A click or one of
 * four keys emits closed(), which ends the overlay. Only then is the card deleted.
 */
#include "casesummary.h"

#include "comfort.h"
#include "court.h"
#include "game.h"
#include "jury.h"
#include "media.h"
#include "shell.h"
#include "stagewindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QMouseEvent>

namespace qv {

namespace {

QFont cardFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Labels let mouse events through, so a click anywhere on the card reaches
// frmCaseSummary::mousePressEvent and closes it.
QLabel* cardLabel(QWidget* parent, const QString& name, QRect place, const QFont& font)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

QStringList frmCaseSummary::lines(const Game& g)
{
    const bool guilty = g.court.verdict == 1;
    // A guilty verdict is a win only when playerSide is non-zero, an innocent one only when it is
    // zero. For example, verdict 1 with playerSide 0 gives guilty true, compared with false, so
    // the case is lost.
    const bool won = guilty == (g.career.playerSide != 0);
    // The jurors keep the opinions they were counted with.
    const JuryCount vote = CountJury(g);
    const double after = g.career.reputation;
    // The reputation before the verdict is recovered by subtracting this verdict's change from the
    // current value.
    const double before = after - verdictReputationChange(g, won);
    // Clues are the keywords the player found: those known from the start ("$", "#") do not count.
    int found = 0, total = 0;
    const CaseFile& c = g.loadedCase;
    // keywordLast is inclusive, and indices with no keyword are skipped. When every keyword is
    // skipped the line reads "0 of 0".
    for (int k = 0; k <= c.keywordLast; ++k) {
        if (!c.keywords.has(k))
            continue;
        const QString& name = c.keywords(k).name;
        if (name.endsWith(QLatin1Char('$')) || name.endsWith(QLatin1Char('#')))
            continue;
        ++total;
        found += flagSet(g.career.knownKeywords, k) ? 1 : 0;
    }
    return {
        QStringLiteral("Verdict: %1 - you %2 the case").arg(guilty ? QStringLiteral("GUILTY") : QStringLiteral("INNOCENT"),
                                                              won ? QStringLiteral("won") : QStringLiteral("lost")),
        // Jurors near the middle count for neither side; saying how many keeps "0 innocent, 1 guilty" readable.
        QStringLiteral("The jury's last vote: %1 innocent, %2 guilty, %3 undecided")
            .arg(vote.innocent).arg(vote.guilty).arg(20 - vote.innocent - vote.guilty),
        QStringLiteral("Reputation: %1 before, %2 after").arg(roundHalfEven(before)).arg(roundHalfEven(after)),
        QStringLiteral("Clues found: %1 of %2").arg(found).arg(total),
    };
}

frmCaseSummary::frmCaseSummary(const Game& game, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCaseSummary"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(480, 280);
    // The order of lines() fixes the indices used below: 0 verdict, 1 vote, 2 reputation, 3 clues.
    const QStringList text = lines(game);
    lblTitle = cardLabel(this, QStringLiteral("lblSummaryTitle"), QRect(20, 16, 440, 44), cardFont(30, true));
    lblTitle->setText(game.loadedCase.caseName.isEmpty() ? QStringLiteral("Case closed") : game.loadedCase.caseName);
    lblVerdict = cardLabel(this, QStringLiteral("lblSummaryVerdict"), QRect(20, 76, 440, 30), cardFont(18, true));
    lblVote = cardLabel(this, QStringLiteral("lblSummaryVote"), QRect(20, 114, 440, 26), cardFont(16));
    lblReputation = cardLabel(this, QStringLiteral("lblSummaryReputation"), QRect(20, 146, 440, 26), cardFont(16));
    lblClues = cardLabel(this, QStringLiteral("lblSummaryClues"), QRect(20, 178, 440, 26), cardFont(16));
    lblVerdict->setText(text[0]);
    lblVote->setText(text[1]);
    lblReputation->setText(text[2]);
    lblClues->setText(text[3]);
    addClickHint(this, QRect(236, 240, 224, 24));
}

void frmCaseSummary::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    emit closed();
}

void frmCaseSummary::keyPressEvent(QKeyEvent* e)
{
    // Only these four keys close the card; any other key goes to the base class.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        e->accept();
        emit closed();
        return;
    }
    QWidget::keyPressEvent(e);
}

void showCaseSummary(Shell& shell)
{
    StageWindow& stage = shell.stage();
    // The news has closed: the card lies on the case list's sky rather than on a black stage. The sky stays
    // until the case list has opened over it.
    QWidget* sky = nullptr;
    if (!stage.currentPage()) {
        sky = new QWidget;
        sky->setObjectName(QStringLiteral("frmSummarySky"));
        auto* bg = new QLabel(sky);
        bg->setGeometry(0, 0, StageWindow::kWidth, StageWindow::kHeight);
        bg->setScaledContents(true);
        bg->setPixmap(loadPicture(QStringLiteral("space"), QSize(StageWindow::kWidth, StageWindow::kHeight)));
        stage.showPage(sky);
    }
    auto* card = new frmCaseSummary(shell.game());
    // finishOverlay ends the wait in execOverlay below, after which the card is deleted here, not
    // by the overlay.
    QObject::connect(card, &frmCaseSummary::closed, card, [&stage, card] { stage.finishOverlay(card); });
    // The cursor is set back from busy so the player can see where to click the card away.
    stage.setBusyCursor(false);
    stage.execOverlay(card, QPoint(160, 160));
    delete card;
    if (sky)
        QTimer::singleShot(0, sky, [&stage, sky] { stage.closePage(sky); });
}

} // namespace qv
