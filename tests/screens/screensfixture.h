#pragma once
// The game's screens on a quiet, windowed shell over a throw-away program folder.
#include "game.h"
#include "screens.h"
#include "shell.h"
#include "shellfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace qv::test {

inline void startScreens(std::unique_ptr<ProgramFolderFixture>& folder, std::unique_ptr<Shell>& shell, std::uint64_t seed)
{
    folder = std::make_unique<ProgramFolderFixture>();
    folder->clearSettings();
    ShellOptions options;
    options.windowed = true;
    options.noAudio = true;
    options.skipIntro = true;
    options.seed = seed;
    shell = std::make_unique<Shell>(options);
    installScreens(*shell);
    shell->start();
}

// Clicks the "OK" of the message overlay that the next wait shows, keeping its text in `text` when given.
inline void answerMessage(Shell& shell, QObject* context, QString* text = nullptr)
{
    QTimer::singleShot(0, context, [&shell, text] {
        for (QPushButton* b : shell.stage().surface()->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == QLatin1String("OK")) {
                if (text) {
                    for (QLabel* l : b->parentWidget()->findChildren<QLabel*>())
                        *text += l->text() + QLatin1Char('\n');
                }
                b->click();
                return;
            }
    });
}

// The court on a trial day's second turn with every person known and no calls left to either side, against a
// level-5 fast talker: what the court screens' tests start from.
inline void openCourtOnTrialDay(Game& g, int trialDay = 1)
{
    CareerState& s = g.career;
    s.currentDay = quint8(g.loadedCase.trialStartDay + trialDay - 1);
    s.currentTurn = 2;
    s.currentTime = QStringLiteral("1000");
    s.currentPlace = 1;
    for (int p = 1; p <= g.loadedCase.personCount; ++p) {
        g.loadedCase.persons(p).daysAfterStart = 0;
        s.knownPersons(p) = -1;
        s.callsLeft(p, 2) = 0;
    }
    s.opponentIndex = 1;
    g.opponentTable[1].skill = SkillFastTalking;
    g.opponentTable[1].level = 5;
    g.st().openGameScreen(g);
    g.st().showCourt();
}

} // namespace qv::test
