// qv_audiogen: writes the game's music and sound effects as WAV files.
//   qv_audiogen song N out.wav     N = 0 for the intro, 1..10 for the songs
//   qv_audiogen effect NAME out.wav   NAME = button, tipk1, tipk2
//   qv_audiogen list               titles, moods and lengths
#include "songs.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace audiogen;

namespace {

Buffer button()
{
    // A soft two-tone blip: short enough not to lag behind the click.
    Buffer b(size_t(0.16 * kRate));
    double p = 0.0;
    Rng rng(3);
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = double(i) / kRate;
        const double hz = t < 0.045 ? 880.0 : 1318.5;
        p += hz / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-(t < 0.045 ? t : t - 0.045) / 0.03);
        const double v = std::sin(2 * kPi * p) + 0.25 * std::sin(4 * kPi * p) + rng.noise() * 0.3 * std::exp(-t / 0.002);
        b.add(i, v * env * 0.5, 0.0);
    }
    master(b, -13.0, 0.9);
    return b;
}

// One key of a keyboard: the plastic tick of the key top, the dull bottoming out, and a quieter return.
void key(Buffer& out, double at, double weight, double tone, Rng& rng)
{
    const size_t first = size_t(at * kRate);
    double ph = 0.0, lp = 0.0, bp1 = 0.0, bp2 = 0.0;
    const double release = 0.07 + 0.03 * rng.uniform();
    for (size_t i = 0; i < size_t(0.16 * kRate); ++i) {
        const double t = double(i) / kRate;
        const double n = rng.noise();
        // A crude resonance around the key's ring.
        bp1 += 0.35 * (n - bp1) - 0.2 * bp2;
        bp2 += 0.35 * bp1;
        lp += 0.08 * (n - lp);
        ph += (tone * (1.0 + 0.3 * std::exp(-t / 0.004))) / kRate;
        double v = bp1 * std::exp(-t / 0.004) * 0.9;
        v += std::sin(2 * kPi * ph) * std::exp(-t / 0.018) * 0.5 * weight;
        v += lp * std::exp(-t / 0.01) * 1.2 * weight;
        if (t > release)
            v += bp1 * std::exp(-(t - release) / 0.003) * 0.35;
        out.add(first + i, v * (0.7 + 0.3 * weight), 0.0);
    }
}

// Typing that repeats without a seam: keys fall in a fixed bar of time and the tails wrap to the start.
Buffer typing(double seconds, double keysPerSecond, uint64_t seed)
{
    const size_t loop = size_t(seconds * kRate);
    Buffer b(loop + size_t(0.3 * kRate));
    Rng rng(seed);
    const int keys = int(seconds * keysPerSecond);
    for (int k = 0; k < keys; ++k) {
        const double jitter = (rng.uniform() - 0.5) * 0.6 / keysPerSecond;
        const double at = std::max(0.0, (k + 0.5) / keysPerSecond + jitter);
        const bool space = k % 7 == 5;
        key(b, at, space ? 1.0 : 0.4 + 0.4 * rng.uniform(), space ? 150.0 : 260.0 + 120.0 * rng.uniform(), rng);
    }
    foldTail(b, loop);
    // Typing runs under the chat's text: quieter than the voices.
    master(b, -24.0, 0.9);
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        for (int n = 0; n <= 10; ++n) {
            const SongDef& d = songDef(n);
            std::printf("%s\t%s\t%.1f s\t%s\n", n ? ("song" + std::to_string(n) + ".mp3").c_str() : "intro.mp3",
                        d.title.c_str(), songSeconds(d), d.mood.c_str());
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "song") == 0) {
        const int n = std::atoi(argv[2]);
        if (n < 0 || n > 10) {
            std::fprintf(stderr, "qv_audiogen: no song %s\n", argv[2]);
            return 2;
        }
        return writeWav(argv[3], renderSong(songDef(n)), 2) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "effect") == 0) {
        const std::string name = argv[2];
        Buffer b;
        if (name == "button")
            b = button();
        else if (name == "tipk1")
            b = typing(2.0, 7.5, 41);
        else if (name == "tipk2")
            b = typing(1.5, 15.0, 42);
        else {
            std::fprintf(stderr, "qv_audiogen: no effect %s\n", name.c_str());
            return 2;
        }
        return writeWav(argv[3], b, 1) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: qv_audiogen song N out.wav | effect NAME out.wav | list\n");
    return 2;
}
