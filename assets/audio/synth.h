#pragma once
// A small software synthesiser: oscillators, envelopes, filters, a few instruments, drums and the
// delay and reverb the songs and effects are mixed through. Everything is deterministic: the only
// randomness is the seeded generator below, so a build always writes the same samples.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// xorshift64*: fixed sequence for a fixed seed on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double uniform()
    {
        m_s ^= m_s >> 12;
        m_s ^= m_s << 25;
        m_s ^= m_s >> 27;
        return double((m_s * 0x2545F4914F6CDD1Dull) >> 11) / double(1ull << 53);
    }
    int below(int n) { return int(uniform() * n); }
    double noise() { return uniform() * 2.0 - 1.0; }

private:
    uint64_t m_s;
};

struct Buffer {
    std::vector<float> l, r;
    explicit Buffer(size_t frames = 0) : l(frames, 0.0f), r(frames, 0.0f) {}
    size_t frames() const { return l.size(); }
    void add(size_t i, double v, double pan) // pan -1 left .. 1 right, equal power
    {
        if (i >= l.size())
            return;
        if (pan != m_pan) { // notes mostly keep one pan: skip the trigonometry
            const double a = (pan + 1.0) * kPi / 4.0;
            m_pan = pan;
            m_gl = std::cos(a);
            m_gr = std::sin(a);
        }
        l[i] += float(v * m_gl);
        r[i] += float(v * m_gr);
    }
    void mix(const Buffer& other, double gain);

private:
    double m_pan = 2.0, m_gl = 0.0, m_gr = 0.0;
};

inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

enum class Instrument { Pad, Strings, Bass, SubBass, EPiano, Bell, Pluck, Lead, SoftLead, Organ };
enum class Drum { Kick, Snare, Rim, HatClosed, HatOpen, Brush, Timpani, Tom, Crash, Shaker };

struct Note {
    double start; // seconds
    double length; // seconds the key is held
    double midi;
    double velocity; // 0..1
};

double releaseTail(Instrument instrument);
// How long after its key is let go a note can still be heard.
double noteTailSeconds(Instrument instrument);

// Renders one note of an instrument into `out`; `seed` varies the noise of plucks and detuning.
void renderNote(Buffer& out, Instrument instrument, const Note& note, double pan, uint64_t seed);
void renderDrum(Buffer& out, Drum drum, double start, double velocity, double pan, uint64_t seed);

// Effect returns: the wet signal only, for send buses.
Buffer reverbOf(const Buffer& send, double roomSize, double damping);
Buffer delayOf(const Buffer& send, double seconds, double feedback);
void lowpass(Buffer& buf, double cutoffHz);

// Makes a rendered piece loop without a seam: everything past `loopFrames` (reverb and delay tails)
// is folded back onto the start.
void foldTail(Buffer& buf, size_t loopFrames);

// Brings the piece to a common loudness and keeps the peaks under full scale.
void master(Buffer& buf, double targetRmsDb, double peakLimit);

bool writeWav(const std::string& path, const Buffer& buf, int channels, int rate = kRate);

} // namespace audiogen
