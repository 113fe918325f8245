// What the game costs while it only waits: a spoken line in the talk panel and a plain pause, each about
// 10 s at play speed, on the real screens. Reports the process's CPU time (all threads) as a share of one core.
//   bench_waits [--audio]     without --audio the voice samples are timed but not played; with it the menu's
//                             song plays on too, as music does in the game
#include "benchapp.h"
#include "careerstart.h"
#include "game.h"
#include "persons.h"
#include "programfolder.h"
#include "screens.h"
#include "shell.h"
#include "stage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>


namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

template <class F>
void measure(const char* what, F&& wait)
{
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    wait();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    std::printf("%-34s %5.1f s wall, %6.3f s CPU: %5.2f %% of one core\n", what, seconds, cpu, 100.0 * cpu / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    const bool audio = argc > 1 && std::strcmp(argv[1], "--audio") == 0;
    QApplication app(argc, argv);
    qv::bench::setUpAsTheGame();
    qv::ShellOptions options;
    options.skipIntro = true;
    options.windowed = true;
    options.noAudio = !audio;
    options.seed = 1;
    qv::Shell shell(options);
    qv::installScreens(shell);
    shell.start();
    qv::Game& g = shell.game();
    QString error;
    if (!qv::selectCase(g, qv::programFolder(), QStringLiteral("villa.qvx"), &error)) {
        std::fprintf(stderr, "bench_waits: %s\n", qPrintable(error));
        return 2;
    }
    g.career.playerName = QStringLiteral("Kara Vell");
    g.career.playerRace = 2;
    g.currentPerson = 1;
    qv::Stage& st = g.st();
    st.openGameScreen(g);
    st.showTalkPortrait(qv::PersonName(g, 1), qv::PersonPicturePath(g, 1));
    st.showPanel(qv::Panel::Talk);
    st.pause(1000); // let the screen settle and paint

    // The first sound starts the audio back end, once per run; that is not the cost of a wait.
    if (audio)
        qv::PlayVoice(g, 2, qv::personVoiceSet(g, 1));
    // 12.5 s of text at 15 characters a second, spoken for 0.8 of that.
    measure(audio ? "spoken line (samples played)" : "spoken line (samples timed)",
            [&] { qv::PlayVoice(g, 12.5, qv::personVoiceSet(g, 1)); });
    measure("pause of 10 s", [&] { st.pause(10000); });
    if (audio) {
        shell.audio().StopMusic();
        measure("spoken line, music stopped", [&] { qv::PlayVoice(g, 12.5, qv::personVoiceSet(g, 1)); });
        measure("pause of 10 s, music stopped", [&] { st.pause(10000); });
    }
    return 0;
}
