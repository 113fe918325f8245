// The court's part of the Qt stage: what the hearing says and asks, drawn on the day's frmCourt.
#include "careerscreens.h"
#include "casesummary.h"
#include "frmcourt.h"
#include "game.h"
#include "qtstage.h"
#include "shell.h"

namespace qv {

void QtStage::openCourt()
{
    // Each court day loads a fresh screen, so the spy button, ISok's width and every label start as designed.
    if (m_court)
        m_shell.stage().closePage(m_court);
    m_court = new frmCourt(m_shell);
    m_shell.stage().showPage(m_court);
    m_shell.stage().setBusyCursor(false);
}

void QtStage::showCourtLine(const QString& name, const QString& picture, const QString& text)
{
    if (m_court)
        m_court->showLine(name, picture, text);
}

void QtStage::hideCourtLine(bool keepPortrait)
{
    if (m_court)
        m_court->hideLine(keepPortrait);
}

bool QtStage::chooseWitnesses(Game&, QList<int>& ticked)
{
    // The hearing goes on from "CONFIRM SELECTION"; without a court screen nobody could ever press it.
    ticked.clear();
    if (!m_court)
        openCourt();
    m_court->openSelection();
    return false;
}

void QtStage::hideWitnessSelection()
{
    if (m_court)
        m_court->closeSelection();
}

int QtStage::chooseQuestion(Game&, const QString& who, const QList<ListEntry>& entries)
{
    const int last = int(entries.size()) - 1;
    if (!m_court)
        return last;
    const int row = m_court->askQuestion(who, entries);
    return row >= 0 && row <= last ? row : last;
}

void QtStage::showObjectionButton(Game&, bool shown)
{
    if (m_court)
        m_court->setObjectionShown(shown);
}

void QtStage::closeCourt()
{
    if (m_court)
        m_shell.stage().closePage(m_court);
    m_court = nullptr;
}

void QtStage::showCaseSelection()
{
    // The case list follows a verdict: its summary card comes first.
    if (m_shell.game().court.verdict != 0)
        showCaseSummary(m_shell);
    showCaseList(m_shell);
}

} // namespace qv
