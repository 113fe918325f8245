#pragma once
// The game's screens on a quiet, windowed shell over a throw-away program folder.
#include "screens.h"
#include "shell.h"
#include "shellfixture.h"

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

} // namespace qv::test
