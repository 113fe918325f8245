#include "playcase.h"

#include "careerscreens.h"
#include "careerstart.h"
#include "careerstate.h"
#include "game.h"
#include "programfolder.h"
#include "shell.h"

#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace qv {

namespace {

void play(Shell& shell)
{
    const ShellOptions& o = shell.options();
    auto fail = [&](const QString& why) {
        std::fprintf(stderr, "quorvane: %s\n", qPrintable(why));
        shell.endProgram(2);
    };
    if (!o.demoSide.isEmpty() && o.demoSide != QLatin1String("defense") && o.demoSide != QLatin1String("prosecution"))
        return fail(QStringLiteral("--side takes defense or prosecution, not %1").arg(o.demoSide));
    const QFileInfo file(o.playCase);
    if (!file.isFile())
        return fail(QStringLiteral("the case %1 does not exist").arg(o.playCase));
    // The case's own pictures, beside it (or in --pictures), come before the program folder's.
    setCaseFolder(o.playPictures.isEmpty() ? file.absolutePath() : o.playPictures);

    Game& g = shell.game();
    // The blank career of "New Career"; without empty.dat its zero state, which is what the file holds.
    CareerState blank;
    const QString emptyDat = resolveProgramFile(QStringLiteral("\\empty.dat"));
    if (!emptyDat.isEmpty() && loadCareer(emptyDat, blank))
        g.career = std::move(blank);
    else
        newCareer(g);
    CharacterSheet lawyer;
    lawyer.setName(QStringLiteral("Case Tester"));
    lawyer.race = o.playRace;
    lawyer.skill = o.playSkill;
    lawyer.female = o.playFemale ? -1 : 0;
    applyCharacter(g, lawyer);
    QString why;
    if (!selectCase(g, file.absolutePath(), file.fileName(), &why))
        return fail(QStringLiteral("the case %1 cannot be read: %2").arg(o.playCase, why));
    startCase(g, o.demoSide == QLatin1String("prosecution"));
    shell.stage().showPage(new frmPlanetWelcome(shell));
    if (shell.menu())
        shell.menu()->hide();
}

} // namespace

void startPlay(Shell& shell)
{
    // The menu is made by the shell's start, which runs after the screens are installed.
    QTimer::singleShot(0, &shell, [&shell] { play(shell); });
}

} // namespace qv
