#pragma once

#include "controlsvarnok_global.h"

#include <QStringList>

class QWidget;

namespace ControlsVarnok {

// Creates a control by its class name ("SlideText", "ColorImage"; the qualified
// "ControlsVarnok.SlideText" works too). Returns nullptr for an unknown name.
CONTROLSVARNOK_EXPORT QWidget *createControl(const QString &className, QWidget *parent = nullptr);
CONTROLSVARNOK_EXPORT QStringList controlClassNames();
CONTROLSVARNOK_EXPORT QString libraryDescription();

} // namespace ControlsVarnok

// For hosts that load the library at run time and resolve the entry point by name.
extern "C" CONTROLSVARNOK_EXPORT QWidget *ControlsVarnok_createControl(const char *className, QWidget *parent);
