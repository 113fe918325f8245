// The shell's screens as a player meets them: intro, menu, options, manual, credits, the way out, and the
// portrait control.
#include "closing.h"
#include "comfort.h"
#include "cp1250.h"
#include "credits.h"
#include "help.h"
#include "media.h"
#include "intro.h"
#include "menu.h"
#include "options.h"
#include "shell.h"
#include "settings.h"
#include "shellfixture.h"
#include "stagewindow.h"
#include "ucpicture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace qv;

// Drives the game shell's screens through Qt Test, each case starting a windowed, silent shell
// with a fixed seed and reaching its widgets by object name. init gives every test a fresh program
// folder with cleared settings, and cleanup drops the shell before that folder. Screens that block
// inside their own wait (options, message overlay) are driven by a zero-delay timer queued just
// before the blocking call, so its lambda runs inside that wait and must close the screen for the
// call to return. Timed screens (intro, credits, slide show) have their timers stopped and are
// stepped with tick(), so every count is exact.
class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    // Clearing the settings means stored volumes and reading speed start at their defaults: sound
    // 100%, music 80%, reading 100%, as the options tests expect.
    void init();
    // The shell goes first so it is torn down while the folder it reads from still exists.
    void cleanup();
    void introTimeline();
    void keyEndsIntroAtOnce();
    void menuLoads();
    void menuRepaintBringsMenuMusicBack();
    void menuPictureFollowsFullScreen();
    void newCareerReadsBlankCareerAndComesBack();
    void optionsArrows();
    void optionsSongOrderAndQuitToMenu();
    void closingOptionsWritesSettings_data();
    void closingOptionsWritesSettings();
    void readingSpeedScalesTheWaits_data();
    void readingSpeedScalesTheWaits();
    void comfortSettingsStore_data();
    void comfortSettingsStore();
    void escapeGoesOnLikeAClick_data();
    void escapeGoesOnLikeAClick();
    void noticeFades();
    // Ends the program, which leaves the application's event loops: tests that wait in an overlay come first.
    void quitWritesSettingsAndEndsThroughPreview();
    void manualPaging_data();
    void manualPaging();
    void creditsTimeline();
    void previewTimeline();
    void portraitControl();
    void pictureNames_data();
    void pictureNames();
    void largePictures_data();
    void largePictures();

private:
    // Clicks the "OK" of the message overlay that the next wait shows.
    void answerMessage(QString* title = nullptr);
    // Starts a windowed shell with no audio and seed 5; passing false leaves the intro as the
    // first page. m_shell owns it, so the returned pointer lives until cleanup or a reset.
    Shell* startShell(bool skipIntro);

    // Program folder with its settings store, pictures and text files; recreated for every test
    // function and data row.
    std::unique_ptr<test::ProgramFolderFixture> m_folder;
    std::unique_ptr<Shell> m_shell;
};

void ScreensTest::init()
{
    m_folder = std::make_unique<test::ProgramFolderFixture>();
    m_folder->clearSettings();
}

void ScreensTest::cleanup()
{
    m_shell.reset();
    m_folder.reset();
}

Shell* ScreensTest::startShell(bool skipIntro)
{
    ShellOptions options;
    options.windowed = true;
    options.noAudio = true;
    options.skipIntro = skipIntro;
    options.seed = 5;
    m_shell = std::make_unique<Shell>(options);
    m_shell->start();
    return m_shell.get();
}

void ScreensTest::answerMessage(QString* title)
{
    // The zero-delay timer fires at the next turn of the event loop, that is inside the blocking
    // wait that shows the overlay, so this must be called before that wait starts. A non-null
    // title is filled with "title|text" and must outlive the wait.
    QTimer::singleShot(0, this, [this, title] {
        auto* box = m_shell->stage().surface()->findChild<QWidget*>(QStringLiteral("messageOverlay"));
        // A failing QVERIFY here only leaves the lambda; the failure is still recorded for the
        // test.
        QVERIFY(box);
        if (title)
            *title = box->findChild<QLabel*>(QStringLiteral("messageTitle"))->text() + QLatin1Char('|') +
                     box->findChild<QLabel*>(QStringLiteral("messageText"))->text();
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("messageOk")), Qt::LeftButton);
    });
}

void ScreensTest::introTimeline()
{
    Shell* shell = startShell(false);
    auto* intro = shell->stage().surface()->findChild<frmIntro*>(QStringLiteral("frmIntro"));
    QVERIFY(intro);
    // Stopping the timer leaves tick() as the only thing that advances the intro.
    intro->timer()->stop();
    QVERIFY(intro->player()->source().endsWith(QLatin1String("intro.mp3")));
    QVERIFY(intro->player()->isPlaying());
    // The music volume follows 50 per point below 100: the default 80 gives -1000, menuLoads' 30
    // gives -3500 and the options test's 10 gives -4500.
    QCOMPARE(intro->player()->volume(), -1000); // the stored music volume, 80 by default
    // No audio output because startShell set noAudio, while the intro player still reports its
    // source and playing state.
    QVERIFY(!shell->hasAudio());

    // Checkpoints (tick, background): the picture changes between ticks 3 and 4, 7 and 8, and 12
    // and 13, and the story text appears only from tick 13.
    const QList<QPair<int, QString>> pictures = {{3, "\\varnok.jpg"},      {4, "\\presents.jpg"},  {7, "\\presents.jpg"},
                                                 {8, "\\intro-logo.jpg"}, {12, "\\intro-logo.jpg"}, {13, "\\intro-back.jpg"}};
    for (const auto& [tick, picture] : pictures) {
        // The loop only moves forward, so the checkpoints must be listed in rising tick order.
        while (intro->tickCount() < tick)
            intro->tick();
        QCOMPARE(intro->backgroundName(), picture);
        QCOMPARE(intro->storyShown(), tick >= 13);
    }
    auto* story = intro->findChild<QLabel*>(QStringLiteral("lblIntro"));
    auto* shadow = intro->findChild<QLabel*>(QStringLiteral("lblIntroShadow"));
    QCOMPARE(story->text(), shadow->text());
    // The shadow label sits 2 pixels right and 1 down from the story text it copies.
    QCOMPARE(shadow->pos() - story->pos(), QPoint(2, 1));
    QVERIFY(story->text().endsWith(QLatin1String("it's waiting for\nquorvane!")));

    // Through tick 49 the intro is still running; the 50th tick creates the menu, stops the intro
    // song and makes the menu the current page.
    while (intro->tickCount() < 49)
        intro->tick();
    QVERIFY(!shell->menu());
    intro->tick();
    QVERIFY(shell->menu());
    QVERIFY(!intro->player()->isPlaying());
    QCOMPARE(shell->stage().currentPage(), shell->menu());
}

void ScreensTest::keyEndsIntroAtOnce()
{
    Shell* shell = startShell(false);
    auto* intro = shell->stage().surface()->findChild<frmIntro*>(QStringLiteral("frmIntro"));
    intro->timer()->stop();
    // The key event only reaches the stage once its window is shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&shell->stage()));
    QTest::keyClick(&shell->stage(), Qt::Key_Space);
    QVERIFY(shell->menu());
    // No tick ran, so the key ended the intro without waiting out its timeline.
    QCOMPARE(intro->tickCount(), 0);
    QVERIFY(shell->audio().Music()->isPlaying());
    QVERIFY(shell->audio().Music()->source().endsWith(QLatin1String("song1.mp3")));
    // The intro widget goes away through the event loop, hence a retrying check.
    QTRY_VERIFY(shell->stage().surface()->findChild<frmIntro*>() == nullptr);
}

void ScreensTest::menuLoads()
{
    // The three fields are music, sound and random order, as the comparisons below read them back.
    writeAudioSettings({30, 60, true});
    Shell* shell = startShell(true);
    frmMenu* menu = shell->menu();
    QVERIFY(menu);
    QCOMPARE(menu->lblTitle->text(), QStringLiteral("Main Menu"));
    QStringList captions;
    // The five menu buttons are named "btnMenu(0)" to "btnMenu(4)"; captions are compared with
    // their case exactly as shown.
    for (int i = 0; i < 5; ++i)
        captions << shell->stage().surface()->findChild<QPushButton*>(QStringLiteral("btnMenu(%1)").arg(i))->text();
    QCOMPARE(captions, (QStringList{"New Career", "LOAD GAME", "help", "CREDITS", "QUIT"}));

    Audio& audio = shell->audio();
    QCOMPARE(audio.musicVolume, 30);
    QCOMPARE(audio.soundVolume, 60);
    QVERIFY(audio.randomSongOrder);
    QCOMPARE(audio.Music()->volume(), -3500);
    // The menu starts on slot 1 of playlist 1.
    QCOMPARE(audio.currentPlaylist, 1);
    QCOMPARE(audio.currentSongSlot, 1);
    // Seeded from --seed: the same seed gives the same first draw.
    Rnd expected(5);
    QCOMPARE(shell->game().rnd(), expected());
    // Loading the menu leaves no busy cursor behind.
    QVERIFY(!shell->stage().busyCursor());
}

void ScreensTest::menuRepaintBringsMenuMusicBack()
{
    Shell* shell = startShell(true);
    QVERIFY(QTest::qWaitForWindowExposed(&shell->stage()));
    Audio& audio = shell->audio();
    // Lets the first paint and its music start finish before the play count is taken as a
    // baseline.
    QCoreApplication::processEvents();

    // A repaint while the menu music plays leaves the song alone.
    const int plays = audio.Music()->playCount();
    shell->menu()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(audio.Music()->playCount(), plays);

    // Back from a game on playlist 4: the next repaint switches to slot 1 of playlist 1.
    shell->menu()->hide();
    // Playlist 4 at slot 3 is song6, standing for music left over from a game.
    audio.switchPlaylist(4);
    audio.currentSongSlot = 3;
    QVERIFY(audio.Music()->source().endsWith(QLatin1String("song6.mp3")));
    shell->showMenu();
    // The switch back happens on the repaint after showMenu, and may land after further event
    // processing, hence QTRY.
    shell->menu()->repaint();
    QTRY_COMPARE(audio.currentPlaylist, 1);
    QCOMPARE(audio.currentSongSlot, 1);
    QVERIFY(audio.Music()->source().endsWith(QLatin1String("song1.mp3")));
}

void ScreensTest::newCareerReadsBlankCareerAndComesBack()
{
    Shell* shell = startShell(true);
    // A leftover name proves the career is blanked before the character screen is opened.
    shell->game().career.playerName = QStringLiteral("left over");
    // The menu hands over to the character screen with the blank career read, and hides.
    QString nameSeen = QStringLiteral("not called");
    // Replacing the hook keeps the real character screen from opening and records the name at the
    // moment of the hand-over.
    shell->openCharacterScreen = [&](Shell& s) { nameSeen = s.game().career.playerName; };
    QTest::mouseClick(shell->menu()->btnMenu[0], Qt::LeftButton);
    QCOMPARE(nameSeen, QString());
    QVERIFY(shell->menu()->isHidden());

    // LOAD GAME opens the save screen for loading, called by the menu.
    shell->showMenu();
    QList<std::pair<QWidget*, bool>> opened;
    // The hook records the caller and whether the save screen opens in save mode; loading gives
    // false.
    shell->openSaveScreen = [&](Shell&, QWidget* caller, bool saveMode) { opened.append({caller, saveMode}); };
    QTest::mouseClick(shell->menu()->btnMenu[1], Qt::LeftButton);
    QCOMPARE(opened, (QList<std::pair<QWidget*, bool>>{{shell->menu(), false}}));
    // Depth 0 shows no overlay was stacked on the way to the save screen.
    QCOMPARE(shell->stage().overlayDepth(), 0); // no message in between
}

void ScreensTest::optionsArrows()
{
    Shell* shell = startShell(true);
    Audio& audio = shell->audio();
    // Runs inside openOptions' wait; the references to shell and audio stay valid because
    // openOptions blocks in this frame.
    QTimer::singleShot(0, this, [&] {
        auto* o = shell->stage().surface()->findChild<frmOptions*>(QStringLiteral("frmOptions"));
        QVERIFY(o);
        QCOMPARE(o->lblSound->text(), QStringLiteral("sound: 100%"));
        QCOMPARE(o->lblMusic->text(), QStringLiteral("music: 80%"));
        // Any mouse button going down on an arrow counts.
        QTest::mousePress(o->Image1, Qt::RightButton);
        QCOMPARE(audio.soundVolume, 100);
        // Image2 lowers sound in steps of 10; the first ten presses reach 0 and the last two leave
        // it there.
        for (int i = 0; i < 12; ++i)
            QTest::mousePress(o->Image2, Qt::LeftButton);
        QCOMPARE(audio.soundVolume, 0);
        // At 0% the sound player is muted rather than set to a volume.
        QVERIFY(audio.Sound()->isMuted());
        QCOMPARE(o->lblSound->text(), QStringLiteral("sound: 0%"));
        // One step up from 0 unmutes at 10%, which is -4500.
        QTest::mousePress(o->Image1, Qt::LeftButton);
        QVERIFY(!audio.Sound()->isMuted());
        QCOMPARE(audio.Sound()->volume(), -4500);
        // Image4 lowers music: 80 minus seven steps of 10 gives 10.
        for (int i = 0; i < 7; ++i)
            QTest::mousePress(o->Image4, Qt::LeftButton);
        QCOMPARE(audio.musicVolume, 10);
        QCOMPARE(audio.Music()->volume(), -4500);
        // Image3 raises music by one step to 20; any mouse button counts, as with Image1 above.
        QTest::mousePress(o->Image3, Qt::MiddleButton);
        QCOMPARE(o->lblMusic->text(), QStringLiteral("music: 20%"));
        // Command2 closes the screen as "back to game", which is the value openOptions returns.
        QTest::mouseClick(o->Command2, Qt::LeftButton);
    });
    QCOMPARE(shell->openOptions(shell->menu()), int(frmOptions::BackToGame));
    QCOMPARE(shell->stage().overlayDepth(), 0);
}

void ScreensTest::optionsSongOrderAndQuitToMenu()
{
    Shell* shell = startShell(true);
    Audio& audio = shell->audio();
    auto* opener = new QLabel(QStringLiteral("game screen"));
    shell->stage().showPage(opener);
    QPointer<QLabel> alive(opener);

    QTimer::singleShot(0, this, [&] {
        auto* o = shell->stage().surface()->findChild<frmOptions*>(QStringLiteral("frmOptions"));
        // The option named opMale is the "continous play" choice and is checked while random order
        // is off.
        QVERIFY(o->opMale->isChecked());
        QCOMPARE(o->opMale->text(), QStringLiteral("continous play"));
        // Clicked near the left edge at half height, a point that toggles the option and turns
        // random song order on.
        QTest::mouseClick(o->Option2, Qt::LeftButton, {}, QPoint(8, o->Option2->height() / 2));
        QVERIFY(audio.randomSongOrder);
        // Save opens the save screen in save mode, for the screen that opened the options.
        QList<std::pair<QWidget*, bool>> opened;
        shell->openSaveScreen = [&](Shell&, QWidget* caller, bool saveMode) { opened.append({caller, saveMode}); };
        // Command4 asks for the save screen in save mode; Command1 then quits to the menu.
        QTest::mouseClick(o->Command4, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].second);
        QTest::mouseClick(o->Command1, Qt::LeftButton);
    });
    QCOMPARE(shell->openOptions(opener), int(frmOptions::QuitToMenu));
    // Quitting to the menu deletes the page that opened the options, through the event loop.
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(shell->stage().currentPage(), shell->menu());
    QCOMPARE(shell->currentAudioSettings().randomOrder, true);
}

void ScreensTest::closingOptionsWritesSettings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("back to game") << "Command2" << int(frmOptions::BackToGame);
    QTest::newRow("quit to menu") << "Command1" << int(frmOptions::QuitToMenu);
}

void ScreensTest::closingOptionsWritesSettings()
{
    // The volumes chosen survive a game that never reaches the menu's QUIT.
    QFETCH(QString, button);
    QFETCH(int, result);
    Shell* shell = startShell(true);
    auto* opener = new QLabel(QStringLiteral("night"));
    shell->stage().showPage(opener);
    QTimer::singleShot(0, this, [&] {
        auto* o = shell->stage().surface()->findChild<frmOptions*>(QStringLiteral("frmOptions"));
        QVERIFY(o);
        // One step each: sound 100 to 90 and music 80 to 70, then random order switched on.
        QTest::mousePress(o->Image2, Qt::LeftButton);
        QTest::mousePress(o->Image4, Qt::LeftButton);
        QTest::mouseClick(o->Option2, Qt::LeftButton, {}, QPoint(8, o->Option2->height() / 2));
        // Either closing button writes the chosen values to the store, which is read back below
        // without going through QUIT.
        QTest::mouseClick(o->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    QCOMPARE(shell->openOptions(opener), result);
    const AudioSettings stored = readAudioSettings();
    QCOMPARE(stored.sound, 90);
    QCOMPARE(stored.music, 70);
    QCOMPARE(stored.randomOrder, true);
}

void ScreensTest::quitWritesSettingsAndEndsThroughPreview()
{
    Shell* shell = startShell(true);
    shell->audio().musicVolume = 40;
    shell->audio().soundVolume = 0;
    QSignalSpy ended(shell, &Shell::programEnded);
    // btnMenu[4] is QUIT; the volumes are already in the store when the click returns.
    QTest::mouseClick(shell->menu()->btnMenu[4], Qt::LeftButton);
    const AudioSettings stored = readAudioSettings();
    QCOMPARE(stored.music, 40);
    QCOMPARE(stored.sound, 0);

    auto* outro = shell->stage().surface()->findChild<frmOutro*>(QStringLiteral("frmOutro"));
    QVERIFY(outro);
    // The menu is deleted later through the event loop, hence a retrying check.
    QTRY_VERIFY(!shell->menu());
    QTest::mouseClick(outro, Qt::LeftButton);
    auto* preview = shell->stage().surface()->findChild<frmPreview*>(QStringLiteral("frmPreview"));
    QVERIFY(preview);
    QVERIFY(ended.isEmpty());
    // A click on the closing picture moves on to the slide show, and a click there ends the
    // program: programEnded once, no audio, stage hidden.
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!shell->hasAudio());
    QVERIFY(!shell->stage().isVisible());
}

void ScreensTest::readingSpeedScalesTheWaits_data()
{
    // Arrow presses on the options screen ("+" faster, "-" slower), the speed shown, and what the stage's
    // pauses then wait for 1000 and 2000 documented milliseconds at a wait speed of 0.01.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qint64>("waited");
    // Each press moves 25 points between 50 and 200. The waits divide 1000 x 0.01 = 10 and 2000 x
    // 0.01 = 20 by the speed: at 200%, 5 + 10; at 50%, 20 + 40; at 75%, 13.3 and 26.7 round to 13
    // + 27.
    QTest::newRow("documented pace") << "" << 100 << qint64(10 + 20);
    QTest::newRow("double speed") << "++++" << 200 << qint64(5 + 10);
    QTest::newRow("no faster than double") << "++++++++" << 200 << qint64(5 + 10);
    QTest::newRow("half speed") << "--" << 50 << qint64(20 + 40);
    QTest::newRow("no slower than half") << "-----" << 50 << qint64(20 + 40);
    QTest::newRow("a quarter slower") << "-" << 75 << qint64(13 + 27);
    QTest::newRow("there and back") << "++--" << 100 << qint64(10 + 20);
}

void ScreensTest::readingSpeedScalesTheWaits()
{
    QFETCH(QString, presses);
    QFETCH(int, percent);
    QFETCH(qint64, waited);
    Shell* shell = startShell(true);
    QTimer::singleShot(0, this, [&] {
        auto* o = shell->stage().surface()->findChild<frmOptions*>(QStringLiteral("frmOptions"));
        QVERIFY(o);
        QCOMPARE(o->lblReading->text(), QStringLiteral("reading speed: 100%"));
        // Each character is one mouse press on the matching arrow.
        for (QChar c : presses)
            QTest::mousePress(c == QLatin1Char('+') ? o->imgReadingFaster : o->imgReadingSlower, Qt::LeftButton);
        QCOMPARE(o->lblReading->text(), QStringLiteral("reading speed: %1%").arg(percent));
        QTest::mouseClick(o->Command2, Qt::LeftButton);
    });
    // Command2 in the lambda closes the screen, which both sets the shell's comfort and writes the
    // store.
    shell->openOptions(shell->menu());
    QCOMPARE(shell->comfort().readingSpeed, percent);
    QCOMPARE(readComfortSettings().readingSpeed, percent);

    // Fast waits stay fast whatever the reading speed.
    QCOMPARE(scaledMs(1000), 0);
    // The global wait speed is saved and put back so the tests that follow keep their fast waits.
    const double speed = waitSpeed();
    setWaitSpeed(0.01);
    const qint64 before = StageWindow::pausedMs();
    StageWindow::pause(1000);
    StageWindow::pause(2000);
    // The difference in pausedMs counts only the two pauses above.
    const qint64 measured = StageWindow::pausedMs() - before;
    setWaitSpeed(speed);
    QCOMPARE(measured, waited);
}

void ScreensTest::comfortSettingsStore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("speed");
    // Stored text and the speed read from it: only multiples of 25 are taken, values are clamped
    // to 50..200, spaces are trimmed, and anything unreadable or between steps gives 100.
    QTest::newRow("none stored") << QString() << 100;
    QTest::newRow("a step") << "150" << 150;
    QTest::newRow("spaces around") << " 75 " << 75;
    QTest::newRow("not a number") << "fast" << 100;
    QTest::newRow("between steps") << "112" << 100;
    QTest::newRow("too fast") << "1000" << 200;
    QTest::newRow("too slow") << "-20" << 50;
}

void ScreensTest::comfortSettingsStore()
{
    QFETCH(QString, stored);
    QFETCH(int, speed);
    writeAudioSettings({30, 60, true});
    // A null string means no key is written at all, unlike a stored empty value.
    if (!stored.isNull()) {
        // The same user-scope store that the read and write helpers use, so the raw text lands
        // where readComfortSettings looks.
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
        s.setValue(QStringLiteral("Settings/ReadingSpeed"), stored);
    }
    ComfortSettings c = readComfortSettings();
    QCOMPARE(c.readingSpeed, speed);
    QVERIFY(!c.clickAfterCourtLine);
    QVERIFY(!c.hotspotHelp);
    // The comfort keys sit beside the volumes and leave them as they are.
    c.clickAfterCourtLine = true;
    c.hotspotHelp = true;
    writeComfortSettings(c);
    QCOMPARE(readComfortSettings(), c);
    const AudioSettings audio = readAudioSettings();
    QCOMPARE(audio.music, 30);
    QCOMPARE(audio.sound, 60);
    // Volumes are stored as text, so "30" and "60" are checked as strings.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvane"), QStringLiteral("Quorvane"));
    QCOMPARE(s.value(QStringLiteral("Settings/Music")).toString(), QStringLiteral("30"));
    QCOMPARE(s.value(QStringLiteral("Settings/Sound")).toString(), QStringLiteral("60"));
    // A shell started on the store reads the speed.
    Shell* shell = startShell(true);
    QCOMPARE(shell->comfort(), c);
    // The shell publishes its reading speed as a factor, 150 becoming 1.5; once the shell is
    // destroyed the factor falls back to 1.0.
    QCOMPARE(readingSpeed(), speed / 100.0);
    m_shell.reset();
    QCOMPARE(readingSpeed(), 1.0);
}

void ScreensTest::escapeGoesOnLikeAClick_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("byEscape");
    // Rows where this is true show "click to continue".
    QTest::addColumn<bool>("hinted"); // shows "click to continue"
    QTest::newRow("closing picture, click") << "frmOutro" << false << true;
    QTest::newRow("closing picture, Escape") << "frmOutro" << true << true;
    QTest::newRow("slide show, click") << "frmPreview" << false << true;
    QTest::newRow("slide show, Escape") << "frmPreview" << true << true;
    QTest::newRow("credits, click") << "frmCredits" << false << false;
    QTest::newRow("credits, Escape") << "frmCredits" << true << false;
}

void ScreensTest::escapeGoesOnLikeAClick()
{
    QFETCH(QString, screen);
    QFETCH(bool, byEscape);
    QFETCH(bool, hinted);
    Shell* shell = startShell(true);
    QWidget* page = nullptr;
    int wentOn = 0;
    // Each screen is built directly and its timer stopped, so only the key or click can move it
    // on; wentOn counts the signal for going on.
    if (screen == QLatin1String("frmOutro")) {
        auto* outro = new frmOutro(*shell);
        connect(outro, &frmOutro::clicked, this, [&] { ++wentOn; });
        page = outro;
    } else if (screen == QLatin1String("frmCredits")) {
        auto* credits = new frmCredits(*shell);
        credits->timer()->stop();
        connect(credits, &frmCredits::closed, this, [&] { ++wentOn; });
        page = credits;
    } else {
        auto* preview = new frmPreview(*shell);
        preview->timer()->stop();
        connect(preview, &frmPreview::ended, this, [&] { ++wentOn; });
        page = preview;
    }
    shell->stage().showPage(page);
    // The hint comes after its delay (at once with fast waits), low on the screen, clear of the countdown.
    auto* hint = page->findChild<QLabel*>(QStringLiteral("lblClickHint"));
    // Credits have no hint. A stray key such as A must not count, so in the click row the count
    // only reaches 1 after the mouse click low on the screen.
    if (!hinted) {
        QVERIFY(!hint);
        QTest::keyClick(page, byEscape ? Qt::Key_Escape : Qt::Key_A);
        if (!byEscape)
            QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(400, 580));
        QCOMPARE(wentOn, 1);
        return;
    }
    QVERIFY(hint);
    // Hidden at first and shown after its delay, which fast waits make almost at once.
    QVERIFY(!hint->isVisible());
    QTRY_VERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("click to continue"));
    // The hint sits at 560 or below, and no other visible label overlaps it, the countdown
    // included.
    QVERIFY(hint->geometry().top() >= 560);
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l != hint && l->isVisible())
            QVERIFY2(!l->geometry().intersects(hint->geometry()), qPrintable(l->objectName()));
    // A click on the hint is a click on the screen.
    QVERIFY(!page->childAt(hint->geometry().center()));
    if (byEscape)
        QTest::keyClick(page, Qt::Key_Escape);
    else
        QTest::mouseClick(page, Qt::LeftButton, {}, hint->geometry().center());
    QCOMPARE(wentOn, 1);
}

void ScreensTest::noticeFades()
{
    Shell* shell = startShell(true);
    // A second notice replaces the first rather than stacking, and the single label is removed
    // within five seconds.
    showNotice(QStringLiteral("Game saved"));
    showNotice(QStringLiteral("Quick save done"));
    const QList<QLabel*> notices = shell->stage().surface()->findChildren<QLabel*>(QStringLiteral("lblNotice"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0]->text(), QStringLiteral("Quick save done"));
    QVERIFY(notices[0]->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(shell->stage().surface()->findChildren<QLabel*>(QStringLiteral("lblNotice")).isEmpty(), 5000);
}

void ScreensTest::manualPaging_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("leftPages");
    // Pages show in pairs with odd numbers on the left; with eight files the left page runs 1, 3,
    // 5, 7, and presses past either end change nothing.
    QTest::newRow("previous on page 1 does nothing") << "p" << QList<int>{1};
    QTest::newRow("forward to the end") << "nnnn" << QList<int>{3, 5, 7, 7};
    QTest::newRow("and back") << "nnnppppn" << QList<int>{3, 5, 7, 5, 3, 1, 1, 3};
}

void ScreensTest::manualPaging()
{
    QFETCH(QString, presses);
    QFETCH(QList<int>, leftPages);
    // Eight page files in the folder; the two high bytes are read in the single-byte code page
    // into the characters of the expected text, and CR LF becomes a single newline.
    for (int n = 1; n <= 8; ++n)
        m_folder->touch(QStringLiteral("page%1.txt").arg(n), QByteArray("strana ") + QByteArray::number(n) + " \x8a\xe8\r\nnext");
    Shell* shell = startShell(true);
    // btnMenu[2] opens the manual as the current page.
    QTest::mouseClick(shell->menu()->btnMenu[2], Qt::LeftButton);
    auto* help = shell->stage().surface()->findChild<frmHelp*>(QStringLiteral("frmHelp"));
    QVERIFY(help);
    QCOMPARE(shell->stage().currentPage(), help);
    QCOMPARE(help->lblLeft->text(), QString::fromUtf8("strana 1 Šč\nnext"));
    QCOMPARE(help->lblRight->text(), QString::fromUtf8("strana 2 Šč\nnext"));

    QList<int> seen;
    for (QChar c : presses) {
        QTest::mousePress(c == QLatin1Char('n') ? help->imgNext : help->imgPrevious, Qt::LeftButton);
        seen << help->leftPage();
        // The right page always holds the page after the left one.
        QVERIFY(help->lblRight->text().startsWith(QStringLiteral("strana %1").arg(help->leftPage() + 1)));
    }
    QCOMPARE(seen, leftPages);

    QTest::mousePress(help->imgClose, Qt::LeftButton);
    // Closing removes the manual through the event loop and returns to the menu.
    QTRY_VERIFY(!shell->stage().surface()->findChild<frmHelp*>());
    QCOMPARE(shell->stage().currentPage(), shell->menu());
}

void ScreensTest::creditsTimeline()
{
    Shell* shell = startShell(true);
    // btnMenu[3] opens the credits.
    QTest::mouseClick(shell->menu()->btnMenu[3], Qt::LeftButton);
    auto* credits = shell->stage().surface()->findChild<frmCredits*>(QStringLiteral("frmCredits"));
    QVERIFY(credits);
    credits->timer()->stop();
    QSignalSpy closed(credits, &frmCredits::closed);

    // Visible texts by step; an empty list is a step with nothing shown.
    const QMap<int, QStringList> expected = {
        {0, {"Quorvane Team"}},
        {3, {}},
        {4, {"the Quorvane developers", "executive producer\nlead designer", "lead programmer\nartist"}},
        {11, {}},
        {24, {"quality assurance testers", "the headless bot player\nthe seeded whole-game runs",
              "the fuzz targets\nthe sanitizer builds", "and everyone who played a test build"}},
        {106, {"SPECIAL WARNING:",
               "winning a case in this game does not qualify you to practise law on any planet,",
               "moon or space station. please do not try to object in a real court."}},
    };
    int ticks = 0;
    // The 200-tick bound stops the loop if closed is never emitted.
    while (closed.isEmpty() && ticks < 200) {
        // The step is read before the tick, so each check looks at the state that step's tick
        // produced.
        const int step = credits->stepCount();
        credits->tick();
        ++ticks;
        if (expected.contains(step))
            QCOMPARE(credits->visibleTexts(), expected[step]);
        if (step == 18 || step == 55)
            QVERIFY(credits->logoVarnok->isVisibleTo(credits));
        if (step == 23 || step == 67)
            QVERIFY(!credits->logoVarnok->isVisibleTo(credits));
        if (step == 4 || step == 31)
            QVERIFY(credits->Line1->isVisibleTo(credits));
    }
    // Steps 0 to 116, one a second: 117 seconds.
    QCOMPARE(ticks, 117);
    QTRY_VERIFY(!shell->stage().surface()->findChild<frmCredits*>());
    QCOMPARE(shell->stage().currentPage(), shell->menu());

    // A click ends them at once.
    QTest::mouseClick(shell->menu()->btnMenu[3], Qt::LeftButton);
    credits = shell->stage().surface()->findChild<frmCredits*>(QStringLiteral("frmCredits"));
    credits->timer()->stop();
    // A click anywhere on the credits closes them without waiting out the steps.
    QTest::mouseClick(credits, Qt::LeftButton, {}, QPoint(400, 300));
    QTRY_VERIFY(!shell->stage().surface()->findChild<frmCredits*>());
}

void ScreensTest::previewTimeline()
{
    Shell* shell = startShell(true);
    auto* preview = new frmPreview(*shell);
    shell->stage().showPage(preview);
    preview->timer()->stop();
    QSignalSpy ended(preview, &frmPreview::ended);
    // The countdown starts at 95 seconds and the first picture is loi1.
    QCOMPARE(preview->countdownText(), QStringLiteral("Tessarine presentation TIME LEFT: 95 sec."));
    QCOMPARE(preview->pictureName(), QStringLiteral("\\loi1.jpg"));

    // Picture by second: loi1 lasts through second 14, loi9 from 52 through 84, loi10 from 85.
    const QMap<int, QString> pictures = {{14, "\\loi1.jpg"}, {15, "\\loi2.jpg"}, {36, "\\loi3.jpg"}, {41, "\\loi6.jpg"},
                                         {52, "\\loi9.jpg"}, {84, "\\loi9.jpg"}, {85, "\\loi10.jpg"}};
    for (int second = 1; second <= 94; ++second) {
        preview->tick();
        if (pictures.contains(second))
            QCOMPARE(preview->pictureName(), pictures[second]);
    }
    // After 94 ticks one second is left; the 95th tick emits ended once.
    QCOMPARE(preview->countdownText(), QStringLiteral("Tessarine presentation TIME LEFT: 1 sec."));
    QVERIFY(ended.isEmpty());
    preview->tick();
    QCOMPARE(ended.count(), 1);
}

void ScreensTest::portraitControl()
{
    // A red 140 x 150 file, the same size as the picture frame, so the loaded file fills it.
    m_folder->picture(QStringLiteral("lawyer3.jpg"), QSize(140, 150), Qt::red);
    ucPicture pic;
    // The control is 150 x 200 with the picture at 5,5 and the name label below it at y 163, 140 x
    // 30; the label's default text is "name".
    QCOMPARE(pic.size(), QSize(150, 200));
    QCOMPARE(pic.imgPicture->geometry(), QRect(5, 5, 140, 150));
    QCOMPARE(pic.lblText->geometry(), QRect(5, 163, 140, 30));
    QCOMPARE(pic.lblText->text(), QStringLiteral("name"));
    // The "text" property sets the label.
    pic.setProperty("text", QStringLiteral("Kara Vell"));
    QCOMPARE(pic.lblText->text(), QStringLiteral("Kara Vell"));

    // The callers' "folder\name.jpg", whatever the case of the letters.
    pic.setProperty("picture", programFolder() + QStringLiteral("\\LAWYER3.jpg"));
    const QColor shown = pic.imgPicture->pixmap().toImage().pixelColor(10, 10);
    QVERIFY(shown.red() > 240 && shown.green() < 16 && shown.blue() < 16);
    // A missing portrait shows a placeholder of the portrait's size instead of nothing.
    pic.setPicture(programFolder() + QStringLiteral("\\nobody.jpg"));
    QCOMPARE(pic.imgPicture->pixmap().size(), QSize(140, 150));
}

void ScreensTest::pictureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // A case's base name gets ".jpg" whatever dots it holds; the program's own names carry their extension.
    QTest::newRow("dot and three letters") << QStringLiteral("\\St.Ann") << QStringLiteral("St.Ann.jpg");
    QTest::newRow("dot and two letters") << QStringLiteral("Dr.No") << QStringLiteral("Dr.No.jpg");
    // The mixed-case name is found in the lower-case file; the backslash in "ui\tick.png" becomes
    // a subfolder.
    QTest::newRow("plain base name") << QStringLiteral("ShipOffice") << QStringLiteral("shipoffice.jpg");
    QTest::newRow("program jpg") << QStringLiteral("\\menu.jpg") << QStringLiteral("menu.jpg");
    QTest::newRow("program png") << QStringLiteral("ui\\tick.png") << QStringLiteral("ui/tick.png");
}

void ScreensTest::pictureNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    m_folder->picture(file, QSize(20, 20), Qt::red);
    const QImage shown = loadPicture(name, QSize(64, 64)).toImage();
    // The 20 x 20 file size, not the 64 x 64 asked for, and red, show that the file itself was
    // loaded.
    QCOMPARE(shown.size(), QSize(20, 20)); // not the placeholder
    const QColor c = shown.pixelColor(10, 10);
    QVERIFY(c.red() > 240 && c.green() < 16 && c.blue() < 16);
}

void ScreensTest::menuPictureFollowsFullScreen()
{
    // The menu lives through the whole run: its picture is the large one once the window grows, the small
    // one again after.
    m_folder->picture(QStringLiteral("menu.jpg"), QSize(800, 600), Qt::red);
    m_folder->picture(QStringLiteral("menu@2x.jpg"), QSize(1600, 1200), Qt::blue);
    Shell* shell = startShell(true);
    StageWindow& stage = shell->stage();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    // Samples the window at stage point 700,580, mapped into window coordinates so the same spot
    // is read at either window size.
    auto shown = [&] { return stage.grab().toImage().pixelColor(stage.viewFromStage(QPointF(700, 580))); };
    QVERIFY2(shown().red() > 200, qPrintable(shown().name()));
    stage.resize(1600, 1200);
    // After growing to 1600 x 1200 the menu shows the blue @2x file, and red again once back at
    // 800 x 600; both switches happen after the resize is processed, hence QTRY.
    QTRY_VERIFY2(shown().blue() > 200 && shown().red() < 40, qPrintable(shown().name()));
    stage.resize(800, 600);
    QTRY_VERIFY2(shown().red() > 200 && shown().blue() < 40, qPrintable(shown().name()));
}

void ScreensTest::largePictures_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<QStringList>("caseFiles");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<double>("ratio");
    const QStringList both{QStringLiteral("court.jpg"), QStringLiteral("court@2x.jpg")};
    // Each row: large stage on or off, the name asked for, program and case files, the colour
    // expected and the pixel ratio. Ratio 2 means the @2x file was taken.
    QTest::newRow("small stage") << false << QStringLiteral("\\court.jpg") << both << QStringList() << QColor(Qt::red) << 1.0;
    QTest::newRow("large stage") << true << QStringLiteral("\\court.jpg") << both << QStringList() << QColor(Qt::blue) << 2.0;
    QTest::newRow("case base name, any case") << true << QStringLiteral("COURT") << both << QStringList() << QColor(Qt::blue) << 2.0;
    QTest::newRow("ui picture") << true << QStringLiteral("ui\\tick.png")
                                << QStringList{QStringLiteral("ui/tick.png"), QStringLiteral("ui/tick@2x.png")} << QStringList()
                                << QColor(Qt::blue) << 2.0;
    // With no @2x file a large stage falls back to the small one at ratio 1.
    QTest::newRow("one size only") << true << QStringLiteral("farm") << QStringList{QStringLiteral("farm.jpg")} << QStringList()
                                   << QColor(Qt::red) << 1.0;
    // A case's own picture wins over the program's large one of the same name.
    QTest::newRow("case's own picture") << true << QStringLiteral("court") << both << QStringList{QStringLiteral("court.jpg")}
                                        << QColor(Qt::green) << 1.0;
    QTest::newRow("case's own pair") << true << QStringLiteral("court") << both << both << QColor(Qt::yellow) << 2.0;
}

void ScreensTest::largePictures()
{
    QFETCH(bool, large);
    QFETCH(QString, name);
    QFETCH(QStringList, programFiles);
    QFETCH(QStringList, caseFiles);
    QFETCH(QColor, shown);
    QFETCH(double, ratio);
    // Program pictures: red at 20 x 20, blue at 40 x 40; a case's: green, yellow.
    for (const QString& f : programFiles)
        m_folder->picture(f, f.contains(u'@') ? QSize(40, 40) : QSize(20, 20), f.contains(u'@') ? Qt::blue : Qt::red);
    const QString own = m_folder->dir.filePath(QStringLiteral("case"));
    QDir().mkpath(own);
    for (const QString& f : caseFiles) {
        QImage img(f.contains(u'@') ? QSize(40, 40) : QSize(20, 20), QImage::Format_RGB32);
        img.fill(f.contains(u'@') ? Qt::yellow : Qt::green);
        img.save(QDir(own).filePath(f));
    }
    // The case folder must be set before loading so its files are searched first.
    setCaseFolder(own);
    setLargePictures(large);
    const QPixmap pm = loadPicture(name, QSize(64, 64));
    // Large pictures are switched off again at once so later tests load small ones.
    setLargePictures(false);
    QCOMPARE(pm.devicePixelRatio(), ratio);
    // Whatever file was taken, the picture keeps the size the screens lay it out at.
    QCOMPARE(pm.deviceIndependentSize(), QSizeF(20, 20));
    const QColor c = pm.toImage().pixelColor(5, 5);
    // Each channel may differ by under 16 from the expected colour, allowing for JPEG compression.
    QVERIFY2(qAbs(c.red() - shown.red()) < 16 && qAbs(c.green() - shown.green()) < 16 && qAbs(c.blue() - shown.blue()) < 16,
             qPrintable(c.name()));
}

// Runs the private slots as tests in the order they are declared, which the quit test relies on.
QTEST_MAIN(ScreensTest)
#include "test_screens.moc"
