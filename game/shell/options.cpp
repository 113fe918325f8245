/*
 * Builds the options overlay: volume arrows, a song order choice, save, load, back and quit
 * commands, and a row of comfort settings. Volume changes go straight into the shell's Audio.
 * Reading speed and the comfort boxes are read from shell.comfort() and written back as a whole
 * ComfortSettings. Every change ends in showVolumes, which redraws all three value labels. Back
 * and quit close the overlay through the stage's finishOverlay, passing BackToGame or QuitToMenu.
 */
#include "options.h"

#include "media.h"
#include "menu.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace qv {

// Accepting the press keeps it from reaching the parent; pressed fires when the button goes down,
// not on release.
void PressImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed();
}

namespace {

// A 32 by 32 clickable arrow; scaled contents let it be resized later, as the reading arrows are
// to 28.
PressImage* makeArrow(QWidget* parent, const QString& name, const QString& picture, QPoint pos)
{
    auto* img = new PressImage(parent);
    img->setObjectName(name);
    img->setGeometry(QRect(pos, QSize(32, 32)));
    img->setScaledContents(true);
    img->setPixmap(loadPicture(picture, QSize(32, 32)));
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

// The group box only draws a titled frame. The controls inside its rectangle are siblings on the
// page, and because they are created after it, they stack above it.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& title, QRect rect)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    frame->setFont(gameFont(QStringLiteral("Arial"), 16, true));
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { color: #f0d890; border: 1px solid #8090c0; border-radius: 4px; margin-top: 12px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"));
    return frame;
}

// The command button look: a translucent dark fill, a blue border, yellow on hover, and tab-only
// focus.
QPushButton* makeCommand(QWidget* parent, const QString& name, const QString& caption, QRect rect)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setFont(gameFont(QStringLiteral("HuxleyVertical BT"), 26));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #bfe4ff; background: rgba(10, 20, 50, 190); border: 1px solid #6080c0; border-radius: 6px; }"
        "QPushButton:hover { color: #ffe68c; border-color: #ffe68c; }"
        "QPushButton:pressed { background: rgba(40, 60, 120, 220); }"));
    return b;
}

} // namespace

frmOptions::frmOptions(Shell& shell, QWidget* opener, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_opener(opener)
{
    setObjectName(QStringLiteral("frmOptions"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);
    m_background = loadPicture(QStringLiteral("\\space.jpg"));

    // The caption spans the full 800-pixel width and is centred in it.
    makeLabel(this, QStringLiteral("lblCaption"), QRect(0, 40, 800, 70), gameFont(QStringLiteral("BroadwayEngraved BT"), 52),
              QColor(250, 214, 120), QStringLiteral("Options"))
        ->setAlignment(Qt::AlignCenter);

    const QColor labelColor(235, 235, 235);
    const QFont valueFont = gameFont(QStringLiteral("Arial"), 22, true);
    // Sound and music each get a value label, with an up arrow at its right and a down arrow 36
    // pixels below that.
    makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("volume"), QRect(120, 140, 260, 230));
    lblSound = makeLabel(this, QStringLiteral("lblSound"), QRect(150, 180, 170, 40), valueFont, labelColor);
    Image1 = makeArrow(this, QStringLiteral("Image1"), QStringLiteral("\\ui\\arrow-up.png"), QPoint(325, 184));
    Image2 = makeArrow(this, QStringLiteral("Image2"), QStringLiteral("\\ui\\arrow-down.png"), QPoint(325, 220));
    lblMusic = makeLabel(this, QStringLiteral("lblMusic"), QRect(150, 280, 170, 40), valueFont, labelColor);
    Image3 = makeArrow(this, QStringLiteral("Image3"), QStringLiteral("\\ui\\arrow-up.png"), QPoint(325, 284));
    Image4 = makeArrow(this, QStringLiteral("Image4"), QStringLiteral("\\ui\\arrow-down.png"), QPoint(325, 320));

    makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("song order"), QRect(420, 140, 260, 230));
    const QString radioStyle = QStringLiteral(
        "QRadioButton { color: #ebebeb; background: transparent; spacing: 10px; }"
        "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px; border: 2px solid #bfe4ff; }"
        "QRadioButton::indicator:checked { background: #ffe68c; border-color: #ffe68c; }");
    // The two radio buttons share a parent and are auto-exclusive, so checking one unchecks the
    // other. Only Option2's toggled signal is watched below, and it fires for a change in either
    // direction. The initial check is set before that connection is made, so building the page
    // writes nothing back.
    opMale = new QRadioButton(QStringLiteral("continous play"), this);
    opMale->setObjectName(QStringLiteral("opMale"));
    opMale->setGeometry(450, 200, 220, 36);
    Option2 = new QRadioButton(QStringLiteral("random track order"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(450, 260, 220, 36);
    for (QRadioButton* r : {opMale, Option2}) {
        r->setFont(gameFont(QStringLiteral("Arial"), 18));
        r->setStyleSheet(radioStyle);
        r->setFocusPolicy(Qt::TabFocus);
    }
    (shell.audio().randomSongOrder ? Option2 : opMale)->setChecked(true);
    // The choice is kept with the volumes and decides how the next song is picked.
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { m_shell.audio().randomSongOrder = on; });

    // The four commands sit in a two by two grid, at x 120 and 420, in rows at y 410 and 490.
    Command4 = makeCommand(this, QStringLiteral("Command4"), QStringLiteral("Save game"), QRect(120, 410, 260, 52));
    Command3 = makeCommand(this, QStringLiteral("Command3"), QStringLiteral("load game"), QRect(420, 410, 260, 52));
    Command2 = makeCommand(this, QStringLiteral("Command2"), QStringLiteral("Back to game"), QRect(120, 490, 260, 52));
    Command2->setProperty("qvEscape", true);
    Command1 = makeCommand(this, QStringLiteral("Command1"), QStringLiteral("QUIT TO MENU"), QRect(420, 490, 260, 52));

    // Reading speed and the other comfort options: a row of their own under the documented controls.
    lblReading = new QLabel(this);
    lblReading->setObjectName(QStringLiteral("lblReading"));
    lblReading->setGeometry(120, 556, 190, 30);
    lblReading->setFont(gameFont(QStringLiteral("Arial"), 16, true));
    // Down is slower and up is faster, matching the -1 and +1 steps connected below.
    imgReadingSlower = makeArrow(this, QStringLiteral("imgReadingSlower"), QStringLiteral("\\ui\\arrow-down.png"), QPoint(312, 556));
    imgReadingFaster = makeArrow(this, QStringLiteral("imgReadingFaster"), QStringLiteral("\\ui\\arrow-up.png"), QPoint(348, 556));
    for (PressImage* img : {imgReadingSlower, imgReadingFaster})
        img->resize(28, 28);
    chkClickAfterLine = new QCheckBox(QStringLiteral("wait for a click after each court line"), this);
    chkClickAfterLine->setObjectName(QStringLiteral("chkClickAfterLine"));
    chkClickAfterLine->setGeometry(420, 550, 300, 22);
    chkHotspotHelp = new QCheckBox(QStringLiteral("hold H to outline examined hotspots"), this);
    chkHotspotHelp->setObjectName(QStringLiteral("chkHotspotHelp"));
    chkHotspotHelp->setGeometry(420, 574, 300, 22);
    for (QCheckBox* c : {chkClickAfterLine, chkHotspotHelp})
        c->setFont(gameFont(QStringLiteral("Arial"), 13));
    // The boxes are checked from the current comfort settings before their toggled signals are
    // connected, so building the page writes nothing back.
    chkClickAfterLine->setChecked(shell.comfort().clickAfterCourtLine);
    chkHotspotHelp->setChecked(shell.comfort().hotspotHelp);
    connect(imgReadingSlower, &PressImage::pressed, this, [this] { changeReadingSpeed(-1); });
    connect(imgReadingFaster, &PressImage::pressed, this, [this] { changeReadingSpeed(+1); });
    // Each box copies the whole comfort settings, changes one field and hands the copy back
    // through setComfort.
    connect(chkClickAfterLine, &QCheckBox::toggled, this, [this](bool on) {
        ComfortSettings c = m_shell.comfort();
        c.clickAfterCourtLine = on;
        m_shell.setComfort(c);
    });
    connect(chkHotspotHelp, &QCheckBox::toggled, this, [this](bool on) {
        ComfortSettings c = m_shell.comfort();
        c.hotspotHelp = on;
        m_shell.setComfort(c);
    });

    // Each arrow press moves a volume by ten percentage points.
    connect(Image1, &PressImage::pressed, this, [this] { changeSound(+10); });
    connect(Image2, &PressImage::pressed, this, [this] { changeSound(-10); });
    connect(Image3, &PressImage::pressed, this, [this] { changeMusic(+10); });
    connect(Image4, &PressImage::pressed, this, [this] { changeMusic(-10); });
    connect(Command4, &QPushButton::clicked, this, [this] { m_shell.saveGame(this); });
    connect(Command3, &QPushButton::clicked, this, [this] { m_shell.loadGame(this); });
    // Back and quit both close this overlay through the stage; they differ only in the result
    // passed.
    connect(Command2, &QPushButton::clicked, this, [this] { m_shell.stage().finishOverlay(this, BackToGame); });
    connect(Command1, &QPushButton::clicked, this, [this] { m_shell.stage().finishOverlay(this, QuitToMenu); });
    showVolumes();
}

void frmOptions::changeSound(int delta)
{
    Audio& audio = m_shell.audio();
    // Clamped to 0..100: 95 up gives 100, and 5 down gives 0.
    audio.soundVolume = qBound(0, audio.soundVolume + delta, 100);
    // The new level is applied to the audio at once, then the labels are redrawn.
    audio.SetSoundVolume(audio.soundVolume);
    showVolumes();
}

void frmOptions::changeMusic(int delta)
{
    Audio& audio = m_shell.audio();
    // As with sound, the value is clamped to 0..100, applied and relabelled.
    audio.musicVolume = qBound(0, audio.musicVolume + delta, 100);
    audio.SetMusicVolume(audio.musicVolume);
    showVolumes();
}

void frmOptions::showVolumes()
{
    const Audio& audio = m_shell.audio();
    lblSound->setText(QStringLiteral("sound: %1%").arg(audio.soundVolume));
    lblMusic->setText(QStringLiteral("music: %1%").arg(audio.musicVolume));
    // The reading speed shown is the comfort setting's value, printed with a percent sign.
    lblReading->setText(QStringLiteral("reading speed: %1%").arg(m_shell.comfort().readingSpeed));
}

void frmOptions::changeReadingSpeed(int steps)
{
    ComfortSettings c = m_shell.comfort();
    const int count = int(std::size(kReadingSteps));
    // The index of the current speed in kReadingSteps, or count when the value is not in the
    // table.
    int at = int(std::find(std::begin(kReadingSteps), std::end(kReadingSteps), c.readingSpeed) - std::begin(kReadingSteps));
    // An unknown value is treated as the third step, index 2.
    if (at >= count)
        at = 2;
    // The move is clamped to the ends of the table: at index 0 a slower step stays at 0, and at
    // the last index a faster step stays there.
    c.readingSpeed = kReadingSteps[qBound(0, at + steps, count - 1)];
    // The new value goes back through setComfort; the label is then redrawn from what comfort()
    // returns.
    m_shell.setComfort(c);
    showVolumes();
}

void frmOptions::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

} // namespace qv
