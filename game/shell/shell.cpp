/*
 * Leads the program from the intro through the menu to its end. The constructor reads the comfort
 * settings and applies the reading speed. start shows the intro, or goes straight to endIntro,
 * which makes the audio object and shows the menu. The audio object is made on first use by
 * audio() and dropped in endProgram and the destructor; while it is absent, currentAudioSettings
 * reads the store. Career screens are reached through the openCharacterScreen and openSaveScreen
 * callbacks.
 */
#include "shell.h"

#include "closing.h"
#include "credits.h"
#include "help.h"
#include "intro.h"
#include "media.h"
#include "menu.h"
#include "options.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTime>

namespace qv {

namespace {
// Set by the constructor, and cleared by the destructor only if it still points at that shell.
Shell* g_shell = nullptr;
}

Shell::Shell(const ShellOptions& options, QObject* parent)
    : QObject(parent), m_options(options), m_stage(std::make_unique<StageWindow>())
{
    g_shell = this;
    // Machines without a screen (the tests) get the silent players, which keep the timing without a device.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !options.realAudioOffscreen)
        m_options.noAudio = true;
    // Read before any screen shows, so the first wait already runs at the chosen speed.
    m_comfort = readComfortSettings();
    applyReadingSpeed();
    m_game.programFolder = programFolder();
    // The stage ignores the close itself and only asks; ending goes through endProgram's once-only
    // guard.
    connect(m_stage.get(), &StageWindow::closeRequested, this, [this] { endProgram(0); });
}

Shell::~Shell()
{
    m_audio.reset();
    // Puts the reading speed back to the game's own pace, 1.0.
    setReadingSpeed(1.0);
    if (g_shell == this)
        g_shell = nullptr;
}

Shell* Shell::instance() { return g_shell; }

Audio& Shell::audio()
{
    // Made on first call and given the shared game's generator.
    if (!m_audio)
        m_audio = std::make_unique<Audio>(m_options.noAudio, &m_game.rnd);
    return *m_audio;
}

std::unique_ptr<AudioChannel> Shell::makeChannel(QObject* parent) const
{
    return makeAudioChannel(m_options.noAudio, parent);
}

void Shell::start()
{
    m_stage->setFullScreenMode(!m_options.windowed);
    if (m_options.skipIntro) {
        endIntro();
        return;
    }
    m_intro = new frmIntro(*this);
    m_stage->showPage(m_intro);
}

void Shell::endIntro()
{
    // Called only so that the audio object exists before the menu appears.
    audio();
    showMenu();
    // With skipIntro there is no intro, so nothing is closed.
    if (m_intro)
        m_stage->closePage(m_intro);
}

frmMenu* Shell::showMenu()
{
    if (!m_menu)
        m_menu = new frmMenu(*this);
    m_menu->updateContinue();
    m_stage->showPage(m_menu);
    m_stage->setBusyCursor(false);
    return m_menu;
}

void Shell::seedRandom()
{
    // The one place the generator is seeded; a given seed replays the whole game.
    const quint64 seed = m_options.seed ? *m_options.seed : quint64(QTime::currentTime().msecsSinceStartOfDay());
    m_game.rnd.seed(seed);
}

int Shell::openOptions(QWidget* opener)
{
    auto* options = new frmOptions(*this, opener);
    m_stage->setBusyCursor(false);
    // Runs a nested event loop until the options screen finishes it.
    const int result = m_stage->execOverlay(options, QPoint(0, 0));
    delete options;
    // Kept at once: a game that ends without QUIT keeps the volumes chosen here.
    writeAudioSettings(currentAudioSettings());
    if (result == frmOptions::QuitToMenu) {
        // The menu as opener stays open; any other opener is closed, so the caller must return at
        // once.
        if (opener && opener != m_menu)
            m_stage->closePage(opener);
        showMenu();
    }
    return result;
}

void Shell::openHelp()
{
    auto* help = new frmHelp(*this);
    connect(help, &frmHelp::closed, this, [this, help] { m_stage->closePage(help); });
    m_stage->showPage(help);
}

void Shell::openHelpModal()
{
    auto* help = new frmHelp(*this);
    // The modal copy ends the overlay's loop, while openHelp closes a page instead.
    connect(help, &frmHelp::closed, this, [this, help] { m_stage->finishOverlay(help); });
    m_stage->execOverlay(help, QPoint(0, 0));
    delete help;
}

void Shell::openCredits()
{
    auto* credits = new frmCredits(*this);
    connect(credits, &frmCredits::closed, this, [this, credits] {
        m_stage->closePage(credits);
        // The menu is uncovered, not loaded again, so it takes the pointer back itself.
        m_stage->setBusyCursor(false);
    });
    m_stage->showPage(credits);
}

void Shell::newCareer()
{
    const QString path = resolveProgramFile(QStringLiteral("\\empty.dat"));
    QString error;
    CareerState blank;
    // An empty path means the blank career was not found.
    if (path.isEmpty() || !loadCareer(path, blank, &error)) {
        m_stage->setBusyCursor(false);
        m_stage->message(QStringLiteral("New Career"),
                         path.isEmpty() ? QStringLiteral("The blank career empty.dat is missing from the program folder.")
                                        : QStringLiteral("The blank career cannot be read: %1").arg(error));
        return;
    }
    m_game.career = std::move(blank);
    // Without an installed character screen, the menu stays as it is.
    if (!openCharacterScreen) {
        m_stage->setBusyCursor(false);
        return;
    }
    openCharacterScreen(*this);
    if (m_menu)
        m_menu->hide();
}

void Shell::loadGame(QWidget* caller)
{
    if (openSaveScreen)
        openSaveScreen(*this, caller, false);
    else
        m_stage->setBusyCursor(false);
}

void Shell::saveGame(QWidget* caller)
{
    if (openSaveScreen)
        openSaveScreen(*this, caller, true);
}

AudioSettings Shell::currentAudioSettings() const
{
    AudioSettings s;
    if (m_audio) {
        s.music = m_audio->musicVolume;
        s.sound = m_audio->soundVolume;
        s.randomOrder = m_audio->randomSongOrder;
    } else {
        // Before the audio object exists the stored values are returned, so writing them back
        // changes nothing.
        s = readAudioSettings();
    }
    return s;
}

void Shell::setComfort(const ComfortSettings& comfort)
{
    m_comfort = comfort;
    applyReadingSpeed();
    writeComfortSettings(m_comfort);
}

void Shell::applyReadingSpeed()
{
    // For example, a reading speed of 150 gives the factor 1.5.
    setReadingSpeed(m_comfort.readingSpeed / 100.0);
    m_game.waitSpeed = waitSpeed();
}

void Shell::quitToOutro()
{
    writeAudioSettings(currentAudioSettings());
    auto* outro = new frmOutro(*this);
    connect(outro, &frmOutro::clicked, this, [this, outro] {
        showPreview();
        m_stage->closePage(outro);
    });
    m_stage->showPage(outro);
    if (m_menu) {
        // The menu is closed under the outro, and the pointer is cleared so that a later showMenu
        // builds a new menu.
        m_stage->closePage(m_menu);
        m_menu = nullptr;
    }
}

void Shell::showPreview()
{
    auto* preview = new frmPreview(*this);
    connect(preview, &frmPreview::ended, this, [this] { endProgram(0); });
    m_stage->showPage(preview);
}

void Shell::endProgram(int code)
{
    // A window close and the preview's end can both lead here; only the first call acts.
    if (m_ended)
        return;
    m_ended = true;
    // Closing the audio object silences both players.
    m_audio.reset();
    m_stage->setBusyCursor(false);
    m_stage->hide();
    emit programEnded(code);
    QCoreApplication::exit(code);
}

} // namespace qv
