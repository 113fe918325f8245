#pragma once
// The game's screens ask for the family names the original artwork was laid out with ("Andy",
// "HuxleyVertical BT", ...). Those faces are not ours to ship, so the program folder carries open-licensed
// faces and Qt is told to use them under the old names.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace qv {

// Each documented family name with the bundled families that draw it, best first.
const std::vector<std::pair<QString, QStringList>>& gameFontMap();

// Adds every font file of programFolder/fonts and maps the documented family names to them.
// Needs a QGuiApplication. Returns the number of font files that loaded.
int registerGameFonts(const QString& programFolder);

} // namespace qv
