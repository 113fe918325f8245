#include "screens.h"

#include "careerscreens.h"
#include "court.h"
#include "demo.h"
#include "dayengine.h"
#include "frmsaveload.h"
#include "programfolder.h"
#include "transcriptview.h"
#include "opponent.h"
#include "playcase.h"
#include "qtstage.h"
#include "shell.h"

#include <memory>

namespace qv {

void installScreens(Shell& shell)
{
    static std::unique_ptr<QtStage> stage;
    stage = std::make_unique<QtStage>(shell);
    shell.game().stage = stage.get();
    // The opposing lawyer plans and works inside the day engine from the first case on.
    installOpponent(shell.game());
    // Court turns show the court room, and the hearing runs on it.
    installCourt(shell.game());
    QtStage* qt = stage.get();
    qt->courtScreen = [qt](Game&) { qt->openCourt(); };
    shell.openCharacterScreen = [](Shell& s) { showCharacterScreen(s); };
    shell.openSaveScreen = [](Shell& s, QWidget* caller, bool saveMode) { openSaveLoad(s, caller, saveMode); };
    shell.loadSave = [](Shell& s, const QString& path) { loadSavedGame(s, path); };
    // Every morning of a played game (the demo's too) is kept; a failure says so and play goes on.
    Shell* sh = &shell;
    shell.game().Autosave = [sh](Game& g) {
        if (g.resumingSave)
            return;
        QString why;
        const QString folder = makeSavesFolder(&why);
        if (folder.isEmpty() || !writeAutosave(g, folder, &why))
            showNotice(*sh, QStringLiteral("The autosave could not be written: ") + why.section(QLatin1Char('\n'), 0, 0));
    };
    if (!shell.options().demoCase.isEmpty())
        startDemo(shell);
    else if (!shell.options().playCase.isEmpty())
        startPlay(shell);
}

} // namespace qv
