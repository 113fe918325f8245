/*
 * Reads generated audio files back for tests. readWav walks a RIFF file's chunks and collects
 * peak, clipping count, duration, zero-crossing rate and the first channel's samples into a
 * WavInfo. medianPitch estimates a fundamental from those samples by autocorrelation. readMp3
 * walks MPEG-1 layer III frame headers to count audio frames and derive duration. Both readers
 * load the whole file at once and stop at the first problem, setting `error` and returning without
 * setting `ok`.
 */
#include "mediacheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace mediacheck {

namespace {

std::vector<unsigned char> slurp(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, which the readers then report as not a
    // WAVE file or as having no audio frames.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// p[3] is widened to uint32_t before the 24-bit shift so its top bit does not shift into an int's
// sign.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

} // namespace

WavInfo readWav(const std::string& path)
{
    WavInfo info;
    const std::vector<unsigned char> b = slurp(path);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        info.error = "not a RIFF WAVE file";
        return info;
    }
    int bits = 0;
    size_t pos = 12;
    // Each chunk is a 4-byte id, a 4-byte little-endian size and a body; odd-sized bodies are
    // followed by a pad byte, skipped below.
    while (pos + 8 <= b.size()) {
        const uint32_t size = le32(&b[pos + 4]);
        const size_t body = pos + 8;
        if (body + size > b.size()) {
            info.error = "chunk runs past the end";
            return info;
        }
        // fmt body layout: format code at 0, channels at 2, sample rate at 4, bits per sample at
        // 14.
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
            if (le16(&b[body]) != 1) {
                info.error = "not PCM";
                return info;
            }
            info.channels = le16(&b[body + 2]);
            info.rate = int(le32(&b[body + 4]));
            bits = le16(&b[body + 14]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (bits != 16 || info.channels < 1 || info.rate <= 0) {
                info.error = "data before a 16-bit fmt chunk";
                return info;
            }
            const size_t samples = size / 2;
            int prevSign = 0;
            long crossings = 0;
            for (size_t i = 0; i < samples; ++i) {
                const int16_t s = int16_t(le16(&b[body + 2 * i]));
                const double v = std::abs(double(s)) / 32768.0;
                info.peak = std::max(info.peak, v);
                // Full scale counts as clipped; writeWav's quantiser produces exactly ±32767 for
                // clamped samples.
                if (s >= 32767 || s <= -32767)
                    ++info.clipped;
                // Samples are interleaved, so i % channels == 0 picks out the first channel.
                if (i % size_t(info.channels) == 0)
                    info.first.push_back(s);
                // Only samples louder than 100 update the sign, so low-level noise around zero
                // adds no crossings.
                if (i % size_t(info.channels) == 0 && std::abs(s) > 100) {
                    const int sign = s > 0 ? 1 : -1;
                    if (prevSign && sign != prevSign)
                        ++crossings;
                    prevSign = sign;
                }
            }
            // Integer division drops any partial trailing frame.
            info.seconds = double(samples / size_t(info.channels)) / info.rate;
            info.zeroCrossingsPerSecond = info.seconds > 0 ? crossings / info.seconds : 0.0;
            info.ok = true;
            return info;
        }
        pos = body + size + (size & 1);
    }
    info.error = "no data chunk";
    return info;
}

double medianPitch(const WavInfo& wav, double minHz, double maxHz)
{
    const size_t win = 1024;
    // E.g. at 44100 Hz with a range of 80–1000 Hz, lags run from 44 to 551.
    const size_t minLag = size_t(wav.rate / maxHz), maxLag = size_t(wav.rate / minHz);
    std::vector<double> found;
    // 1024-sample windows hop by 256, and each needs maxLag more samples for the shifted copy.
    for (size_t start = 0; start + win + maxLag <= wav.first.size(); start += 256) {
        const int16_t* x = &wav.first[start];
        double energy = 0.0;
        for (size_t i = 0; i < win; ++i)
            energy += double(x[i]) * x[i];
        // Windows with an RMS under 3000 (about 9 % of full scale) are skipped.
        if (energy < win * 3000.0 * 3000.0)
            continue; // quiet or silent frame
        double best = 0.0;
        size_t bestLag = 0;
        // Picks the lag with the largest unnormalised correlation; bestLag stays 0 if none is
        // positive, and such windows add nothing.
        for (size_t lag = minLag; lag <= maxLag; ++lag) {
            double c = 0.0;
            for (size_t i = 0; i < win; ++i)
                c += double(x[i]) * x[i + lag];
            if (c > best) {
                best = c;
                bestLag = lag;
            }
        }
        if (bestLag)
            found.push_back(double(wav.rate) / double(bestLag));
    }
    if (found.empty())
        return 0.0;
    // The median through nth_element; with an even count the upper of the two middle values is
    // returned.
    std::nth_element(found.begin(), found.begin() + long(found.size() / 2), found.end());
    return found[found.size() / 2];
}

Mp3Info readMp3(const std::string& path)
{
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    Mp3Info info;
    const std::vector<unsigned char> b = slurp(path);
    size_t pos = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // The ID3v2 size is synchsafe, 7 bits from each of bytes 6–9, and excludes the 10-byte
        // header.
        const size_t tag = size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 | size_t(b[8] & 0x7F) << 7 | (b[9] & 0x7F);
        pos = 10 + tag;
    }
    size_t end = b.size();
    // A trailing 128-byte ID3v1 tag is left out of the frame walk.
    if (end >= 128 && std::memcmp(&b[end - 128], "TAG", 3) == 0)
        end -= 128;
    bool first = true;
    while (pos < end) {
        if (pos + 4 > end) {
            info.error = "truncated frame header at byte " + std::to_string(pos);
            return info;
        }
        const unsigned char* h = &b[pos];
        // Sync, MPEG-1, layer III.
        if (h[0] != 0xFF || (h[1] & 0xFE) != 0xFA) {
            info.error = "no MPEG-1 layer III frame at byte " + std::to_string(pos);
            return info;
        }
        // The bitrate index is the top four bits of the third byte and the sample rate index is
        // bits 2–3; zero table entries reject free-format and reserved values.
        const int bitrate = kBitrates[h[2] >> 4];
        const int rate = kRates[(h[2] >> 2) & 3];
        if (!bitrate || !rate) {
            info.error = "bad bitrate or sample rate at byte " + std::to_string(pos);
            return info;
        }
        if (info.rate && rate != info.rate) {
            info.error = "sample rate changes at byte " + std::to_string(pos);
            return info;
        }
        info.rate = rate;
        // 144 × bitrate / rate bytes plus the padding bit; e.g. 128 kbit/s at 44100 Hz gives 417,
        // or 418 when padded.
        const size_t length = size_t(144 * bitrate * 1000 / rate + ((h[2] >> 1) & 1));
        if (pos + length > end) {
            info.error = "last frame truncated";
            return info;
        }
        // An encoder's "Info"/"Xing" frame holds no sound.
        const std::string body(reinterpret_cast<const char*>(h), std::min<size_t>(length, 64));
        // Only the first frame is checked for an Info/Xing marker, within its first 64 bytes.
        if (!(first && (body.find("Info") != std::string::npos || body.find("Xing") != std::string::npos)))
            ++info.frames;
        first = false;
        pos += length;
    }
    // Each MPEG-1 layer III frame holds 1152 samples per channel.
    info.seconds = info.rate ? double(info.frames) * 1152.0 / info.rate : 0.0;
    info.ok = info.frames > 0;
    if (!info.ok)
        info.error = "no audio frames";
    return info;
}

} // namespace mediacheck
