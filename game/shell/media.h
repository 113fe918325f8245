#pragma once
// Pictures, sounds and waits for the screens. A missing picture shows as a visible placeholder and a
// missing sound as silence; either is reported once per name on standard error, never stopping the game.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace qv {

// The picture `name` ("\menu.jpg", "ui\frame.png", "lawyer3", "St.Ann"; the file is pictureFileName(name)),
// or a placeholder of `placeholderSize` naming the missing file. While large pictures are on, the file's
// twice-as-large twin beside it ("court@2x.jpg") is taken where there is one, with a device pixel ratio of 2,
// so it keeps the size of the picture it stands for.
QPixmap loadPicture(const QString& name, QSize placeholderSize = QSize(800, 600));
// A name that is empty but for blanks and backslashes means no picture at all (a computer window not yet
// opened, a case that names none): loadPicture shows nothing and nothing is missing.
bool namesNoPicture(const QString& name);
// Large pictures are on while the stage is drawn at more than 1.25 times its size; the stage sets this.
bool largePictures();
void setLargePictures(bool on);
// The twice-as-large twin of a picture path: "a/court.jpg" -> "a/court@2x.jpg".
QString largePictureName(const QString& path);
// Loads again, at the size now wanted, every picture that labels under `root` show from loadPicture (after
// large pictures were turned on or off).
void reloadPictures(QWidget* root);
// The path of a media file of the program folder, or "" (reported once) when it is missing.
QString mediaPath(const QString& name, const QString& extension);

// The colour a case's textColor stands for: red in the lowest byte, then green and blue; the highest byte is
// not read.
QColor caseTextColor(qint32 stored);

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
