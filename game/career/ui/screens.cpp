#include "screens.h"

#include "careerscreens.h"
#include "court.h"
#include "demo.h"
#include "frmsaveload.h"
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
    if (!shell.options().demoCase.isEmpty())
        startDemo(shell);
    else if (!shell.options().playCase.isEmpty())
        startPlay(shell);
}

} // namespace qv
