#pragma once
// The game's own program folder, names and fonts for a benchmark that shows the real screens, as quorvane
// sets them up. Call after the QApplication is made.
#include "programfolder.h"

#include <QApplication>

#ifdef QV_HAVE_GAME_FONTS
#include "gamefonts.h"
#endif

namespace qv::bench {

inline void setUpAsTheGame()
{
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    setProgramFolder(QStringLiteral(QV_BENCH_PROGRAM_DIR));
#ifdef QV_HAVE_GAME_FONTS
    registerGameFonts(programFolder());
#endif
}

} // namespace qv::bench
