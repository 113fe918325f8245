#pragma once
// The game's own look for its lists, text boxes, tick boxes and scroll bars: one style sheet, set once on
// the stage so that every page and overlay inherits it.
#include <QString>

class QWidget;

namespace qv {

// The sheet's text (from the program's resources).
QString gameStyleSheet();

// Gives `root` and everything placed on it the game's look.
void applyGameLook(QWidget* root);

} // namespace qv
