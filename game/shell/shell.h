#pragma once
// The running game around its screens: the window, the shared Game, the audio object, and the way from
// the intro through the menu to the end of the program. Screens of a career reach it through Shell::instance().
#include "audio.h"
#include "game.h"
#include "intro.h"
#include "menu.h"
#include "settings.h"
#include "stagewindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

struct ShellOptions {
    bool windowed = false;
    bool noAudio = false;
    // The real players even on the offscreen platform, for tests of the playback itself.
    bool realAudioOffscreen = false;
    bool skipIntro = false;
    std::optional<quint64> seed;
    // --demo CASE.qvx: the bot plays the case through the screens (--fast without waits, --until trial or
    // verdict, --side defense or prosecution, --bot idle, diligent or oracle for the court).
    QString demoCase;
    // More cases after the first (--demo given again) and how often the whole list is played (--repeat N);
    // every game after the first starts a new career from the menu.
    QStringList demoMoreCases;
    int demoRepeat = 1;
    bool demoFast = false;
    QString demoUntil;
    QString demoSide;
    QString demoBot;
    // --quick-save: the demo clicks "Quick save" on the first night screen.
    bool demoQuickSave = false;
    // --play CASE.qvx: a ready-made lawyer starts CASE at the planet welcome, on the side of --side
    // (defense unless prosecution), with --skill, --race and --female; the case's pictures are looked for
    // first in --pictures DIR (the case's own folder unless given), then in the program folder.
    QString playCase;
    QString playPictures;
    int playSkill = 1;
    int playRace = 1;
    bool playFemale = false;
};

class Shell : public QObject {
    Q_OBJECT
public:
    explicit Shell(const ShellOptions& options, QObject* parent = nullptr);
    ~Shell() override;
    static Shell* instance();

    const ShellOptions& options() const { return m_options; }
    Game& game() { return m_game; }
    StageWindow& stage() { return *m_stage; }
    // frmMusic; made at the end of the intro, or at the first use of a player.
    Audio& audio();
    bool hasAudio() const { return m_audio != nullptr; }
    // A player of the kind this run uses (real or silent), for a screen's own player such as the intro's.
    std::unique_ptr<AudioChannel> makeChannel(QObject* parent = nullptr) const;

    // Shows the window and the intro (or the menu with --skip-intro).
    void start();
    // Ending the intro: the audio object, the menu, and the intro closed.
    void endIntro();
    // Shows the main menu, making it when it is not loaded.
    frmMenu* showMenu();
    frmMenu* menu() const { return m_menu; }

    // Seeds the game's generator: from --seed when given, otherwise from the time of day.
    void seedRandom();

    // The options screen over `opener`, which "QUIT TO MENU" closes.
    // Returns frmOptions::BackToGame or frmOptions::QuitToMenu (the opener is then closed: return at once).
    int openOptions(QWidget* opener);
    // The manual over the menu, or modally over a game screen.
    void openHelp();
    void openHelpModal();
    void openCredits();
    void newCareer();
    void loadGame(QWidget* caller);
    void saveGame(QWidget* caller);
    // QUIT: the volumes are written, the closing picture shows and the menu closes.
    void quitToOutro();
    void showPreview();
    // The clean end: audio object closed, window closed, event loop left with `code`.
    void endProgram(int code = 0);

    // The screens of the career, which live above the shell: the game fills these when it starts
    // (installScreens). A shell without them (the shell's own tests) stays where it is.
    std::function<void(Shell&)> openCharacterScreen;
    // The save and load screen: the caller (menu or options) and true for save mode.
    std::function<void(Shell&, QWidget* caller, bool saveMode)> openSaveScreen;
    // The menu's CONTINUE: loads the save at the path given.
    std::function<void(Shell&, const QString& path)> loadSave;

    // Returns the settings as the audio object holds them now.
    AudioSettings currentAudioSettings() const;

    // The comfort options in force (read from the store when the shell starts). Setting them applies the
    // reading speed to the waits and keeps them in the store.
    const ComfortSettings& comfort() const { return m_comfort; }
    void setComfort(const ComfortSettings& comfort);

signals:
    void programEnded(int code);

private:
    ShellOptions m_options;
    Game m_game;
    std::unique_ptr<StageWindow> m_stage;
    std::unique_ptr<Audio> m_audio;
    QPointer<frmIntro> m_intro;
    QPointer<frmMenu> m_menu;
    bool m_ended = false;
    ComfortSettings m_comfort;
    void applyReadingSpeed();
public:
    bool ended() const { return m_ended; }
};

} // namespace qv
