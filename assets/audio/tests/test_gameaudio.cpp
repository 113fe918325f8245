/*
 * Checks the game's shipped sounds against mediacheck's own readers: voice samples and effects are
 * read as WAV, and songs as MP3 frame headers. The voice test reads six voice sets of two samples
 * each, checks each as a clean mono WAV and accumulates per-set averages of pitch and
 * zero-crossing rate. It then compares the sets with each other. The song test also decodes each
 * MP3 with the external LAME tool into a temporary directory and reads the result back as a WAV,
 * so the header-derived length can be checked against real decoded audio.
 */
#include "mediacheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace mediacheck;

namespace {

// QV_PROGRAM_DIR is a build-time string macro; every media file is looked up directly under it.
const std::string kProgram = QV_PROGRAM_DIR;

std::string file(const std::string& name) { return kProgram + "/" + name; }

// A failing ASSERT_TRUE returns from this helper only, not from the calling test, so the caller's
// own checks still run on the unread info.
void expectCleanWav(const WavInfo& w, double minSeconds, double maxSeconds)
{
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.channels, 1);
    EXPECT_GE(w.seconds, minSeconds);
    EXPECT_LE(w.seconds, maxSeconds);
    // Peak must lie between 0.3 and 0.999 of full scale, and no sample may reach full scale.
    EXPECT_GT(w.peak, 0.3) << "too quiet";
    EXPECT_LT(w.peak, 0.999);
    EXPECT_EQ(w.clipped, 0);
}

TEST(GameAudio, VoicesAreShortNormalisedAndDifferByRaceAndSex)
{
    // Per voice set, averaged over its two samples.
    std::map<std::string, double> pitch, brightness;
    for (const char* race : {"d", "b", "z"}) {
        for (const char* sex : {"m", "f"}) {
            const std::string set = std::string(race) + sex;
            for (int sample : {1, 2}) {
                const std::string name = set + std::to_string(sample) + ".wav";
                SCOPED_TRACE(name);
                const WavInfo w = readWav(file(name));
                expectCleanWav(w, 0.4, 1.0);
                EXPECT_GT(w.peak, 0.85) << "not normalised";
                // Each of the two samples adds half, giving their mean: 120 Hz and 130 Hz give 60
                // + 65 = 125. A sample with no pitch found adds 0 and pulls the mean down.
                pitch[set] += medianPitch(w, 60.0, 300.0) / 2;
                brightness[set] += w.zeroCrossingsPerSecond / 2;
            }
        }
    }
    // Women speak higher than men of their race; the round Deloony voices are the darkest and the
    // clipped Zanatti ones the brightest.
    for (const char* race : {"d", "b", "z"})
        EXPECT_LT(pitch[std::string(race) + "m"] * 1.15, pitch[std::string(race) + "f"]) << race;
    // With a male mean of 120 Hz, the female mean must exceed 138 Hz.
    for (const std::string sex : {"m", "f"}) {
        // Brightness must rise through the races in the order d, b, z by factors of 1.5 and then
        // 1.2. For example, d at 1000 crossings per second needs b above 1500, and z must then
        // exceed 1.2 times b.
        EXPECT_LT(brightness["d" + sex] * 1.5, brightness["b" + sex]) << sex;
        EXPECT_LT(brightness["b" + sex] * 1.2, brightness["z" + sex]) << sex;
    }
}

TEST(GameAudio, EffectsAreCleanWavs)
{
    struct Row { const char* name; double min, max; };
    for (const Row& row : {Row{"button.wav", 0.05, 0.5}, Row{"tipk1.wav", 1.0, 3.0}, Row{"tipk2.wav", 1.0, 3.0}}) {
        SCOPED_TRACE(row.name);
        expectCleanWav(readWav(file(row.name)), row.min, row.max);
    }
}

TEST(GameAudio, SongsAreMp3sOfTheirLengthsAndDecodeCleanly)
{
    const std::filesystem::path tmp = std::filesystem::temp_directory_path() / "qv-audio-test";
    std::filesystem::create_directories(tmp);
    // n = 0 names intro.mp3; 1 to 10 name song1.mp3 to song10.mp3.
    for (int n = 0; n <= 10; ++n) {
        const std::string name = n ? "song" + std::to_string(n) + ".mp3" : "intro.mp3";
        SCOPED_TRACE(name);
        const Mp3Info m = readMp3(file(name));
        ASSERT_TRUE(m.ok) << m.error;
        EXPECT_EQ(m.rate, 44100);
        // The intro plays under a 50-second opening; the songs loop in playlists.
        EXPECT_GE(m.seconds, n ? 60.0 : 40.0);
        EXPECT_LE(m.seconds, n ? 150.0 : 52.0);

        const std::string wav = (tmp / (name + ".wav")).string();
        const std::string cmd = std::string(QV_LAME) + " --quiet --decode '" + file(name) + "' '" + wav + "'";
        // std::system returns LAME's status; nonzero stops this test before the WAV is read.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const WavInfo w = readWav(wav);
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.channels, 2);
        // The decoded length may differ from the length counted from frame headers by at most 0.2
        // s.
        EXPECT_NEAR(w.seconds, m.seconds, 0.2);
        EXPECT_GT(w.peak, 0.5);
        EXPECT_EQ(w.clipped, 0);
        std::remove(wav.c_str());
    }
}

} // namespace
