#pragma once
// Small helps around the documented screens: the quiet "click to continue" hint of a screen that waits for a
// click, and the short notice that confirms a save.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace qv {

// How long a screen waits for its click before the hint shows (scaled like every wait).
constexpr int kClickHintDelayMs = 4000;

// Puts the hint "click to continue" at `place` on `screen`, hidden until the delay has passed.
QLabel* addClickHint(QWidget* screen, QRect place = QRect(560, 568, 224, 24));

// A short notice at the top edge of the stage that goes by itself; a second one replaces the first.
void showNotice(const QString& text);

} // namespace qv
