/*
 * Drives the office computer screen held in g.computer. Switching on resets the view, and boot
 * ticks move it through a black screen to the desktop. From the desktop the law database, the net
 * browser and the argument writer each open their own window and hide the other two. Every action
 * changes ComputerView first and then has the stage redraw the affected part through update.
 * Actions that spend game time advance the clock and then call checkClock; several of them stop
 * early when that ends the turn (turnEnded == -1). Argument progress is kept in the career state
 * and runs from 0 to 2.5.
 */
#include "computer.h"

#include "clock.h"
#include "dayengine.h"
#include "game.h"
#include "knowledge.h"

#include <cmath>

namespace qv {

namespace {
void update(Game& g, ComputerPart part) { g.st().updateComputer(g, part); }

// Yields an empty string for any page the case's law array does not hold, so page 0 before a
// search normally shows nothing.
QString paragraph(const Game& g, int page)
{
    const auto& law = g.loadedCase.lawParagraphs;
    return law.has(page) ? law(page) : QString();
}
} // namespace

void switchComputerOn(Game& g)
{
    // The computer works only in the office (place 0); anywhere else the call does nothing.
    if (g.career.currentPlace != 0)
        return;
    ComputerView& c = g.computer;
    // Every field is reset so nothing from an earlier session survives, and booting starts from
    // counter 0.
    c = ComputerView{};
    c.monitorShown = true;
    c.monitorPicture = QStringLiteral("doors");
    c.booting = true;
    c.bootCounter = 0;
    g.st().hidePanel(Panel::Office);
    g.st().showPanel(Panel::Computer);
    update(g, ComputerPart::Monitor);
}

void bootTick(Game& g)
{
    ComputerView& c = g.computer;
    if (!c.booting)
        return;
    // Ticks count up from 0: tick 1 only redraws, tick 2 blanks the screen, and tick 3 shows the
    // desktop with its icons and ends booting.
    ++c.bootCounter;
    if (c.bootCounter == 2)
        c.blackScreen = true;
    if (c.bootCounter >= 3) {
        c.blackScreen = false;
        c.monitorPicture = QStringLiteral("desktop");
        c.bootCounter = 0;
        c.booting = false;
        c.iconsShown = true;
    }
    update(g, ComputerPart::Monitor);
}

void leaveComputer(Game& g)
{
    // Leaving discards the whole view, so the next switch-on boots again from the start.
    g.computer = ComputerView{};
    g.st().hidePanel(Panel::Computer);
    g.st().showPanel(Panel::Office);
}

void openLawDatabase(Game& g)
{
    ComputerView& c = g.computer;
    c.lawBackEnabled = c.lawNextEnabled = false;
    c.lawSearchEnabled = true;
    c.lawTitleShown = false;
    // Each opening starts a new search: nothing of the last reading stays on the page.
    c.lawPage = 0;
    c.lawText.clear();
    c.lawShown = true;
    c.argumentShown = c.browserShown = false;
    update(g, ComputerPart::Law);
}

void lawSearch(Game& g)
{
    ComputerView& c = g.computer;
    if (!c.lawShown || !c.lawSearchEnabled)
        return;
    const int count = g.loadedCase.paragraphCount;
    // A count of 1 gives the singular title; 0 or more than 1 gives the plural, e.g. "FOUND 0 LAW
    // CONNECTIONS". Next stays disabled as openLawDatabase left it unless there are at least two
    // pages.
    if (count == 1) {
        c.lawTitle = QStringLiteral("FOUND 1 LAW CONNECTION");
    } else {
        c.lawTitle = QStringLiteral("FOUND ") + QString::number(count) + QStringLiteral(" LAW CONNECTIONS");
        c.lawNextEnabled = count > 1; // with no paragraph there is no page to go to
    }
    // Page 1 is shown whenever anything was found, otherwise page 0.
    c.lawPage = count > 0 ? 1 : 0;
    c.lawText = paragraph(g, c.lawPage);
    g.st().showActionInfo(QStringLiteral("FINDING LAW CONNECTIONS"));
    advanceClock(g, 15);
    g.st().hideActionInfo();
    checkClock(g);
    // If the 15 minutes ended the turn, the page and text are already stored, but the title stays
    // hidden and Search stays enabled.
    if (g.turnEnded == -1)
        return;
    c.lawTitleShown = true;
    c.lawSearchEnabled = false;
    update(g, ComputerPart::Law);
}

void lawNext(Game& g)
{
    ComputerView& c = g.computer;
    const int count = g.loadedCase.paragraphCount;
    // With 3 paragraphs, Next moves page 1 to 2 and keeps itself enabled, then moves 2 to 3 and
    // disables itself.
    if (!c.lawNextEnabled || c.lawPage >= count)
        return;
    ++c.lawPage;
    c.lawNextEnabled = c.lawPage != count;
    c.lawBackEnabled = true;
    c.lawText = paragraph(g, c.lawPage);
    update(g, ComputerPart::Law);
}

void lawBack(Game& g)
{
    ComputerView& c = g.computer;
    // Mirrors lawNext: going from page 2 to page 1 disables Back and always re-enables Next.
    if (!c.lawBackEnabled || c.lawPage <= 1)
        return;
    --c.lawPage;
    c.lawBackEnabled = c.lawPage != 1;
    c.lawNextEnabled = true;
    c.lawText = paragraph(g, c.lawPage);
    update(g, ComputerPart::Law);
}

void closeLaw(Game& g)
{
    g.computer.lawShown = false;
    update(g, ComputerPart::Law);
}

void openBrowser(Game& g)
{
    ComputerView& c = g.computer;
    c.browserList.clear();
    // Lists keywords 0 through keywordLast that are known and of internet kind; each entry's data
    // is the keyword index.
    for (int k = 0; k <= g.loadedCase.keywordLast; ++k) {
        const CaseKeyword* kw = keywordAt(g, k);
        if (kw && flagSet(g.career.knownKeywords, k) && kw->kind == KeywordInternet)
            c.browserList.append({KeywordDisplayName(kw->name), k});
    }
    // An empty list disables Search and leaves nothing selected (-1).
    c.browserSearchEnabled = !c.browserList.isEmpty();
    c.browserSelected = c.browserList.isEmpty() ? -1 : 0;
    c.browserListShown = true;
    c.browserPicture = QStringLiteral("browser");
    c.argumentShown = c.lawShown = false;
    c.browserShown = true;
    update(g, ComputerPart::Browser);
}

void selectBrowserEntry(Game& g, int entry)
{
    // Any index outside the list clears the selection.
    g.computer.browserSelected = entry >= 0 && entry < g.computer.browserList.size() ? entry : -1;
}

void browserSearch(Game& g)
{
    ComputerView& c = g.computer;
    if (!c.browserShown || !c.browserSearchEnabled || c.browserSelected < 0 || c.browserSelected >= c.browserList.size())
        return;
    const int k = c.browserList[c.browserSelected].data;
    Stage& st = g.st();
    c.browserListShown = false;
    c.browserPicture = QStringLiteral("homepage");
    update(g, ComputerPart::Browser);
    st.showActionInfo(QStringLiteral("SEARCHING THE INTER-STELLAR-NET"));
    // A hacker spends no game time, only a half-second real pause with events processed; every
    // other player spends 30 minutes.
    if (g.career.playerSkill == SkillHacker) {
        st.processEvents();
        st.pause(500);
    } else {
        advanceClock(g, 30);
    }
    st.hideActionInfo();
    c.browserShown = false;
    update(g, ComputerPart::Browser);
    // Discoveries come from the keyword's record for the player's side and person 1, followed by
    // its monologue. The clock is checked only after both, so the result arrives even when the
    // turn then ends.
    ApplyDiscoveries(g, k, playerSideIndex(g), 1, false);
    ShowMonologue(g, QStringLiteral("shipoffice"), k);
    checkClock(g);
}

void closeBrowser(Game& g)
{
    g.computer.browserShown = false;
    update(g, ComputerPart::Browser);
}

bool writingOpeningArgument(const Game& g)
{
    const int day = g.career.currentDay, trial = g.loadedCase.trialStartDay;
    // The opening argument applies on every day before trialStartDay and in turn 1 of that day;
    // from turn 2 on, the closing argument applies.
    return day < trial || (day == trial && g.career.currentTurn == 1);
}

WritingStep writingStepFor(const QString& time, double progress)
{
    const int hh = clockHours(time), mm = clockMinutes(time);
    // Example: at an odd hour with 20 minutes past, m = 40, d ≈ 0.1667 and the step costs 40
    // minutes; at an even hour d = 0.25 and the step costs 60 minutes. With progress 2.4, d is
    // capped at 0.1, which costs 24 minutes.
    const int m = hh % 2 == 0 ? 60 : 60 - mm;
    double d = m / 60.0 * 0.25;
    if (2.5 - progress < d)
        d = 2.5 - progress;
    WritingStep step;
    step.amount = d;
    // A step always costs at least a minute: 0 minutes would make the wait window run to the turn's end.
    step.minutes = qMax(1, int(std::nearbyint(d / 0.25 * 60)));
    return step;
}

QString argumentStatus(const Game& g)
{
    const bool opening = writingOpeningArgument(g);
    const QString Which = opening ? QStringLiteral("Opening") : QStringLiteral("Closing");
    const QString which = opening ? QStringLiteral("opening") : QStringLiteral("closing");
    const double p = g.career.argumentProgress;
    // At 2.5 or more the argument is complete, at 0 it is unwritten, and otherwise a percentage is
    // shown, e.g. progress 1.0 gives 1.0 / 2.5 * 100 = 40%.
    if (p >= 2.5)
        return Which + QStringLiteral(" argument is excelently written");
    if (p == 0)
        return Which + QStringLiteral(" argument is not yet written");
    return Which + QStringLiteral(" argument is ") + QString::number(roundHalfEven(p / 2.5 * 100)) + QStringLiteral("% written");
}

void openArgumentWindow(Game& g)
{
    ComputerView& c = g.computer;
    Stage& st = g.st();
    const bool opening = writingOpeningArgument(g);
    const QString which = opening ? QStringLiteral("opening") : QStringLiteral("closing");
    const double p = g.career.argumentProgress;
    c.argumentLabel = argumentStatus(g);
    // The button is hidden once the argument is complete; otherwise its text says "Start" at 0 and
    // "Continue" after that.
    c.argumentButtonShown = p < 2.5;
    if (p == 0)
        c.argumentButton = QStringLiteral("Start writing ") + which + QStringLiteral(" argument");
    else if (p < 2.5)
        c.argumentButton = QStringLiteral("Continue writing ") + which + QStringLiteral(" argument");
    // The window is hidden and redrawn, and after a one-second hourglass pause it is shown again
    // with the welcome picture, the tones hidden and the tone reset to 0.
    c.argumentShown = false;
    update(g, ComputerPart::Argument);
    st.setHourglass(true);
    st.processEvents();
    st.pause(1000);
    st.setHourglass(false);
    c.argumentLabelShown = true;
    c.argumentQuitShown = true;
    c.argumentPicture = QStringLiteral("argumentwelcome");
    c.browserShown = c.lawShown = false;
    c.argumentShown = true;
    c.argumentTonesShown = false;
    c.argumentToneSelected = 0;
    update(g, ComputerPart::Argument);
}

void argumentButton(Game& g)
{
    ComputerView& c = g.computer;
    if (!c.argumentShown || !c.argumentButtonShown)
        return;
    // With no progress yet, the first press offers the tone choice instead of writing; any later
    // press writes one step at once.
    if (g.career.argumentProgress != 0) {
        startWriting(g);
        if (g.turnEnded == -1)
            return;
    } else {
        c.argumentLabel = QStringLiteral("Select a special tone if you want to write for a specific personality:");
        c.argumentTonesShown = true;
    }
    c.argumentButtonShown = false;
    c.argumentQuitShown = false;
    update(g, ComputerPart::Argument);
}

// Tones are clamped to 0..3; the value is read only when writing starts from zero progress.
void selectArgumentTone(Game& g, int tone) { g.computer.argumentToneSelected = qBound(0, tone, 3); }

void startWriting(Game& g)
{
    ComputerView& c = g.computer;
    CareerState& s = g.career;
    if (s.argumentProgress >= 2.5)
        return;
    // The tone is fixed at the first step; later steps keep the stored tone.
    if (s.argumentProgress == 0) {
        s.argumentTone = quint8(c.argumentToneSelected);
        c.argumentTonesShown = false;
    }
    c.argumentLabelShown = false;
    c.argumentQuitShown = false;
    c.argumentButtonShown = false;
    c.argumentPicture = QStringLiteral("argument");
    update(g, ComputerPart::Argument);
    // Progress is added before the clock runs, so the step counts even if the clock then ends the
    // turn.
    const WritingStep step = writingStepFor(s.currentTime, s.argumentProgress);
    s.argumentProgress += step.amount;
    g.st().showActionInfo(QStringLiteral("WRITING ARGUMENT"));
    advanceClock(g, step.minutes);
    g.st().hideActionInfo();
    c.argumentShown = false;
    update(g, ComputerPart::Argument);
    checkClock(g);
}

void quitArgument(Game& g)
{
    g.computer.argumentShown = false;
    update(g, ComputerPart::Argument);
}

} // namespace qv
