#include "screens.h"

#include "careerscreens.h"
#include "demo.h"
#include "frmsaveload.h"
#include "qtstage.h"
#include "shell.h"

#include <memory>

namespace qv {

void installScreens(Shell& shell)
{
    static std::unique_ptr<QtStage> stage;
    stage = std::make_unique<QtStage>(shell);
    shell.game().stage = stage.get();
    shell.openCharacterScreen = [](Shell& s) { showCharacterScreen(s); };
    shell.openSaveScreen = [](Shell& s, QWidget* caller, bool saveMode) { openSaveLoad(s, caller, saveMode); };
    if (!shell.options().demoCase.isEmpty())
        startDemo(shell);
}

} // namespace qv
