/*
 * Builds the main menu: five caption buttons plus CONTINUE, over a background that is reloaded
 * when large pictures are switched. The constructor also prepares the shared audio, song and
 * opponent data and starts song 1 with playlist 1 marked current. paintEvent restarts that music
 * whenever another playlist has become current in the meantime. Button clicks turn on the busy
 * cursor and pass to the shell.
 */
#include "menu.h"

#include "media.h"
#include "savelist.h"
#include "settings.h"
#include "shadowlabel.h"
#include "shell.h"

#include <QLabel>
#include <QPainter>

namespace qv {

// Flat, transparent and left-aligned, the button looks like plain text; tab-only focus keeps a
// mouse click from moving focus to it.
void styleTextButton(QPushButton* button, const QString& family, int pixelSize, QColor color, QColor hover)
{
    button->setFont(gameFont(family, pixelSize));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none; text-align: left; }"
                                         "QPushButton:hover { color: %2; }"
                                         "QPushButton:pressed { color: white; }")
                              .arg(color.name(), hover.name()));
}

// The order here is the index that btnMenu_Click switches on, from 0 for a new career through 4
// for quit.
const std::array<const char*, 5>& frmMenu::captions()
{
    static const std::array<const char*, 5> texts = {"New Career", "LOAD GAME", "help", "CREDITS", "QUIT"};
    return texts;
}

frmMenu::frmMenu(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell)
{
    setObjectName(QStringLiteral("frmMenu"));
    setFixedSize(StageWindow::kWidth, StageWindow::kHeight);

    // Loading: generator, volumes, songs, opposing lawyers, picture, music.
    shell.seedRandom();
    Audio& audio = shell.audio();
    audio.currentSongSlot = 1;
    // The saved volumes and song order are copied into the shared Audio state and applied at once.
    const AudioSettings settings = readAudioSettings();
    audio.musicVolume = settings.music;
    audio.soundVolume = settings.sound;
    audio.randomSongOrder = settings.randomOrder;
    audio.SetMusicVolume(audio.musicVolume);
    audio.SetSoundVolume(audio.soundVolume);
    audio.songTable = defaultSongTable();
    shell.game().opponentTable = makeOpponentTable();
    m_background = loadPicture(QStringLiteral("\\menu.jpg"));
    // Remembered so that paintEvent can tell whether large pictures were switched after the
    // picture was loaded.
    m_backgroundLarge = largePictures();

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"), QRect(60, 170, 300, 50),
                         gameFont(QStringLiteral("BroadwayEngraved BT"), 36), QColor(250, 214, 120),
                         QStringLiteral("Main Menu"));
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions()[i]), this);
        b->setObjectName(QStringLiteral("btnMenu(%1)").arg(i));
        // Rows are 58 pixels apart starting at y 240: 240, 298, 356, 414 and 472 for the five
        // captions.
        b->setGeometry(70, 240 + i * 58, 300, 50);
        styleTextButton(b, QStringLiteral("HuxleyVertical BT"), 38, QColor(170, 220, 255), QColor(255, 230, 140));
        // i is captured by value, so each button passes its own index.
        connect(b, &QPushButton::clicked, this, [this, i] { btnMenu_Click(i); });
        btnMenu[i] = b;
    }
    btnContinue = new QPushButton(QStringLiteral("CONTINUE"), this);
    btnContinue->setObjectName(QStringLiteral("btnContinue"));
    // Placed in a sixth row at y 530, under QUIT.
    btnContinue->setGeometry(70, 240 + 5 * 58, 300, 50);
    styleTextButton(btnContinue, QStringLiteral("HuxleyVertical BT"), 38, QColor(170, 220, 255), QColor(255, 230, 140));
    connect(btnContinue, &QPushButton::clicked, this, [this] {
        const QList<SaveEntry> saves = listSaves();
        // With no save left, or no loadSave hook set, the click only refreshes the button, which
        // then hides if the list is empty.
        if (saves.isEmpty() || !m_shell.loadSave) {
            updateContinue();
            return;
        }
        m_shell.stage().setBusyCursor(true);
        // The first entry that listSaves returns is loaded, with the busy cursor shown while
        // loading runs.
        m_shell.loadSave(m_shell, saves.first().path);
        m_shell.stage().setBusyCursor(false);
    });
    updateContinue();

    // Marking playlist 1 current before playing keeps the first paint from stopping and restarting
    // this song.
    audio.currentPlaylist = 1;
    audio.PlaySong(1);
}

void frmMenu::btnMenu_Click(int index)
{
    m_shell.stage().setBusyCursor(true);
    switch (index) {
    case 0:
        m_shell.newCareer();
        break;
    case 1:
        m_shell.loadGame(this);
        break;
    case 2:
        m_shell.openHelp();
        break;
    case 3:
        m_shell.openCredits();
        break;
    case 4:
        m_shell.quitToOutro();
        break;
    default:
        break;
    }
}

// Lists the saves again on each call, so the button follows files added or deleted since the last
// check.
void frmMenu::updateContinue() { btnContinue->setVisible(!listSaves().isEmpty()); }

void frmMenu::showEvent(QShowEvent* event)
{
    // Saves come and go while the menu is hidden (a game, the save screen's DELETE FILE).
    updateContinue();
    QWidget::showEvent(event);
}

void frmMenu::paintEvent(QPaintEvent*)
{
    // The menu stays for the whole run: its picture follows the window into and out of full screen.
    if (m_backgroundLarge != largePictures()) {
        m_backgroundLarge = largePictures();
        m_background = loadPicture(QStringLiteral("\\menu.jpg"));
    }
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
    // Coming back from a game brings the menu music back; the menu's own music is left playing.
    Audio& audio = m_shell.audio();
    if (audio.currentPlaylist != 1) {
        audio.StopMusic();
        audio.currentPlaylist = 1;
        audio.currentSongSlot = 1;
        audio.PlaySong(1);
    }
}

} // namespace qv
