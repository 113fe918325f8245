#pragma once
// Pictures, sounds and waits for the screens. A missing picture shows as a visible placeholder and a
// missing sound as silence; either is reported once per name on standard error, never stopping the game.
#include <QPixmap>
#include <QString>

namespace qv {

// The picture `name` ("\menu.jpg", "ui\frame.png", "lawyer3", "St.Ann"; the file is pictureFileName(name)),
// or a placeholder of `placeholderSize` naming the missing file.
QPixmap loadPicture(const QString& name, QSize placeholderSize = QSize(800, 600));
// The path of a media file of the program folder, or "" (reported once) when it is missing.
QString mediaPath(const QString& name, const QString& extension);

// The placeholder drawn for a missing picture: dark grey, a frame and the missing name.
QPixmap placeholderPicture(const QString& name, QSize size);

// Every screen wait is scaled by this: 1 in play, 0 in the screen tests and fast demos, divided by the
// player's reading speed.
double waitSpeed();
void setWaitSpeed(double speed);
// The player's reading speed: 2 halves every wait and spoken line, 0.5 doubles them, 1 keeps the game's own
// pace. It never wakes fast waits (a wait speed of 0 stays 0).
constexpr double kSlowestReading = 0.5;
constexpr double kFastestReading = 2.0;
double readingSpeed();
void setReadingSpeed(double speed);
// `ms` scaled by the wait speed.
int scaledMs(int ms);

// Forgets which missing names were reported (tests).
void resetMissingReports();

} // namespace qv
