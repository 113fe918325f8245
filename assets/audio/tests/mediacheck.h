#pragma once
// Readers that check the game's media files without any decoder library.
#include <cstdint>
#include <string>
#include <vector>

namespace mediacheck {

struct WavInfo {
    bool ok = false;
    std::string error;
    int channels = 0;
    int rate = 0;
    double seconds = 0.0;
    double peak = 0.0; // largest sample magnitude, 1.0 = full scale
    long clipped = 0; // samples at full scale
    double zeroCrossingsPerSecond = 0.0; // brightness: high for hissing, clipped sounds
    std::vector<int16_t> first; // the first channel's samples
};
// 16-bit PCM WAV only: what the game ships.
WavInfo readWav(const std::string& path);

// Median fundamental of the loud frames, by autocorrelation between minHz and maxHz; 0 if none.
double medianPitch(const WavInfo& wav, double minHz, double maxHz);

struct Mp3Info {
    bool ok = false;
    std::string error;
    int rate = 0;
    long frames = 0; // audio frames, not counting an encoder's info frame
    double seconds = 0.0;
};
// Walks the MPEG-1 layer III frame headers from the first to the last byte.
Mp3Info readMp3(const std::string& path);

} // namespace mediacheck
