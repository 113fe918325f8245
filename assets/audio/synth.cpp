/*
 * Implements the synthesiser: per-sample oscillators, envelopes and a state-variable filter feed
 * `renderNote` and `renderDrum`, which add each note or hit into a shared stereo `Buffer` from its
 * start frame with equal-power pan. Mixed buses go through `reverbOf` and `delayOf`, which return
 * only the wet signal for the caller to mix back in. Finished pieces can be folded into a seamless
 * loop by `foldTail`, levelled by `master` and written as 16-bit PCM by `writeWav`. All noise and
 * random phase comes from an `Rng` seeded per note or hit, so the same arguments give the same
 * samples.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace audiogen {

// Only the overlapping frames are mixed: a longer `other` is cut short, and a shorter one leaves
// the rest of this buffer untouched.
void Buffer::mix(const Buffer& other, double gain)
{
    const size_t n = std::min(frames(), other.frames());
    for (size_t i = 0; i < n; ++i) {
        l[i] += float(other.l[i] * gain);
        r[i] += float(other.r[i] * gain);
    }
}

namespace {

// Below -60 dB a decaying note is inaudible under the mix: stop rendering it there.
constexpr double kSilent = 1e-3;

// Sine of a phase given in cycles, from a table: the oscillators need thousands of these per note.
double sinCycles(double cycles)
{
    constexpr int kSize = 4096;
    // Built once on first use, with kSize + 1 entries so that interpolating from index kSize - 1
    // can read i + 1 without wrapping.
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i)
            t[size_t(i)] = std::sin(2.0 * kPi * i / kSize);
        return t;
    }();
    // Only the fractional part of the phase is used, so any phase (negative ones included, through
    // floor) lands in [0, kSize); e.g. 2.25 cycles gives x = 1024, which reads sin of a quarter
    // cycle, 1.
    const double x = (cycles - std::floor(cycles)) * kSize;
    const int i = int(x);
    const double frac = x - i;
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * frac;
}

// Band-limited step correction, so saws and squares do not alias on high notes.
double polyBlep(double t, double dt)
{
    // t is the phase in cycles and dt the per-sample increment; within one sample after the wrap
    // (t < dt) or before it (t > 1 - dt) a quadratic residual rounds off the jump, and elsewhere
    // it adds nothing.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Saw {
    double phase = 0.0;
    double next(double hz)
    {
        const double dt = hz / kRate;
        // The ramp runs from -1 to 1 over a cycle; the residual is subtracted because the wave
        // drops at the wrap.
        double v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
        phase += dt;
        if (phase >= 1.0)
            phase -= 1.0;
        return v;
    }
};

struct Square {
    double phase = 0.0;
    double next(double hz, double width = 0.5)
    {
        const double dt = hz / kRate;
        // For width 0.35 the raw pulse averages 0.35 - 0.65 = -0.3, and adding 1 - 2 × 0.35 = 0.3
        // cancels it.
        double v = (phase < width ? 1.0 : -1.0) + (1.0 - 2.0 * width); // centred, no offset
        v += polyBlep(phase, dt);
        // The falling edge sits at phase == width; shifting the phase by 1 - width moves that edge
        // to 0, so the same residual can be subtracted there.
        double shifted = phase + 1.0 - width;
        if (shifted >= 1.0)
            shifted -= 1.0;
        v -= polyBlep(shifted, dt);
        phase += dt;
        if (phase >= 1.0)
            phase -= 1.0;
        return v;
    }
};

// Two-pole state-variable filter (Chamberlin form, stable for the cutoffs used here).
struct Svf {
    double low = 0.0, band = 0.0;
    double lastCutoff = -1.0, f = 0.0;
    double coefficient(double cutoff)
    {
        // The coefficient is cached and recomputed only when the cutoff changes, so filters with a
        // fixed cutoff skip the sine lookup.
        if (cutoff != lastCutoff) {
            lastCutoff = cutoff;
            // f = 2 sin(π · cutoff / kRate), since sinCycles takes cycles; the cutoff is capped at
            // kRate / 6 = 7350 Hz.
            f = 2.0 * sinCycles(std::min(cutoff, kRate / 6.0) / (2.0 * kRate));
        }
        return f;
    }
    // All three modes run the same update on `low` and `band` and differ only in what they return;
    // the state carries over between calls, so each voice or channel needs its own instance.
    double lowpass(double in, double cutoff, double q = 0.7)
    {
        const double f = coefficient(cutoff);
        low += f * band;
        // `band / q` is the damping term: a larger q damps less and gives a sharper resonance.
        const double high = in - low - band / q;
        band += f * high;
        return low;
    }
    double highpass(double in, double cutoff, double q = 0.7)
    {
        const double f = coefficient(cutoff);
        low += f * band;
        const double high = in - low - band / q;
        band += f * high;
        return high;
    }
    double bandpass(double in, double cutoff, double q)
    {
        const double f = coefficient(cutoff);
        low += f * band;
        const double high = in - low - band / q;
        band += f * high;
        return band;
    }
};

// Attack-decay-sustain-release, linear attack and exponential-feeling decay and release.
double adsr(double t, double held, double a, double d, double s, double r)
{
    // A linear rise to 1 over `a`, then an exponential settle toward `s` with time constant `d`;
    // the 1e-4 floor keeps a zero `d` from dividing by zero.
    auto level = [&](double x) {
        if (x < a)
            return x / a;
        x -= a;
        return s + (1.0 - s) * std::exp(-x / std::max(d, 1e-4));
    };
    if (t < held)
        return level(t);
    // After key-up the level decays from wherever the envelope was at `held`, so a note released
    // mid-attack does not jump.
    const double release = t - held;
    // Cut off after seven release time constants (e^-7 ≈ 0.0009, under kSilent); e.g. r = 0.07
    // ends 0.49 s after release.
    if (release > r * 7.0)
        return 0.0;
    return level(held) * std::exp(-release / std::max(r, 1e-4));
}

} // namespace

// Release time constants in seconds, used both by the ADSR envelopes and by the FM voices'
// release.
double releaseTail(Instrument ins)
{
    switch (ins) {
    case Instrument::Pad: return 0.8;
    case Instrument::Strings: return 0.6;
    case Instrument::EPiano: return 0.3;
    case Instrument::Bell: return 0.4;
    case Instrument::Pluck: return 0.6;
    default: return 0.15;
    }
}

double noteTailSeconds(Instrument ins)
{
    // Bell and EPiano decay on their own, so they get a flat 4 s; the rest get seven release
    // constants to match adsr's cut-off, e.g. Pad 0.8 × 7 = 5.6 s.
    return ins == Instrument::Bell || ins == Instrument::EPiano ? 4.0 : releaseTail(ins) * 7.0;
}

void renderNote(Buffer& out, Instrument ins, const Note& note, double pan, uint64_t seed)
{
    Rng rng(seed);
    const double hz = midiToHz(note.midi);
    const double tail = noteTailSeconds(ins);
    const size_t first = size_t(note.start * kRate);
    // The loop budget covers held time plus tail; each voice breaks out earlier once it has gone
    // quiet after key-up.
    const size_t count = size_t((note.length + tail) * kRate);
    const double vel = note.velocity;

    switch (ins) {
    case Instrument::Pad:
    case Instrument::Strings: {
        const bool strings = ins == Instrument::Strings;
        std::array<Saw, 3> saws;
        for (auto& s : saws)
            s.phase = rng.uniform();
        // About 11 cents flat and 12 cents sharp around the centre saw.
        const double detune[3] = {std::pow(2.0, -0.11 / 12.0), 1.0, std::pow(2.0, 0.12 / 12.0)};
        Svf filter;
        const double attack = strings ? 0.35 : 0.6;
        double w = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const double env = adsr(t, note.length, attack, 1.0, 0.85, releaseTail(ins));
            // Breaking only after key-up keeps a quiet attack from ending the note.
            if (t > note.length && env < kSilent)
                break;
            // Strings vibrato: ±0.4 % at 5.2 Hz, faded in over the first 0.6 s.
            const double vib = strings ? 1.0 + 0.004 * sinCycles(5.2 * t) * std::min(1.0, t / 0.6) : 1.0;
            double v = 0.0;
            for (int k = 0; k < 3; ++k)
                v += saws[k].next(hz * vib * detune[k]);
            // The pad cutoff swings between 200 and 1600 Hz; it is driven by note.start + t so
            // that consecutive notes continue the sweep instead of restarting it.
            const double sweep = strings ? 2600.0 : 900.0 + 700.0 * sinCycles(0.15 * (note.start + t));
            v = filter.lowpass(v / 3.0, sweep + hz * 2.0);
            // The three saws drift apart in phase, which gives the stereo width.
            if (i % 512 == 0)
                w = sinCycles(0.3 * t + double(seed % 7) / 7.0);
            // The pan LFO is only recomputed every 512 frames (about 11.6 ms), which also lets
            // Buffer::add reuse its cached gains in between; seed % 7 offsets its phase per note,
            // and the clamp keeps pan within -1..1.
            out.add(first + i, v * env * vel * 0.32, std::clamp(pan + 0.35 * w, -1.0, 1.0));
        }
        break;
    }
    case Instrument::Bass:
    case Instrument::SubBass: {
        Saw saw;
        Svf filter;
        double phase = 0.0;
        const bool sub = ins == Instrument::SubBass;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const double env = adsr(t, note.length, 0.006, 0.25, sub ? 0.9 : 0.55, 0.07);
            if (t > note.length && env < kSilent)
                break;
            phase += hz / kRate;
            const double sine = sinCycles(phase);
            // The filter opens and then closes with a 90 ms time constant: e.g. Bass starts at
            // 1780 Hz and settles to 380 Hz, SubBass goes from 420 to 220 Hz.
            const double cutoff = (sub ? 220.0 : 380.0) + (sub ? 200.0 : 1400.0) * std::exp(-t / 0.09);
            const double grit = filter.lowpass(saw.next(hz), cutoff, 1.1);
            // The sine carries the fundamental and the filtered saw adds the harmonics; SubBass
            // mixes in less of the saw.
            out.add(first + i, (sine * 0.75 + grit * (sub ? 0.2 : 0.45)) * env * vel * 0.55, pan);
        }
        break;
    }
    case Instrument::EPiano:
    case Instrument::Bell: {
        // Two-operator FM: a bright attack that mellows as the modulation index falls.
        const bool bell = ins == Instrument::Bell;
        const double ratio = bell ? 3.5 : 1.0;
        const double decay = bell ? 2.2 : 1.3;
        double pc = 0.0, pm = 0.0, pt = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            // A 3 ms linear attack times an exponential decay; after key-up the release factor
            // below multiplies in on top.
            double env = std::exp(-t / decay) * std::min(1.0, t / 0.003);
            if (t > note.length)
                env *= std::exp(-(t - note.length) / releaseTail(ins));
            // The t > 0.01 guard keeps the near-zero first samples of the attack from ending the
            // note.
            if (env < kSilent && t > 0.01)
                break;
            // The modulation index falls from 2.6 (bell) or 1.8 toward 0.2, so the tone starts
            // bright and turns pure.
            const double index = (bell ? 2.4 : 1.6) * std::exp(-t / (bell ? 0.9 : 0.35)) + 0.2;
            pm += hz * ratio / kRate;
            pc += hz / kRate;
            // The knock partial sits at 7.1× or 14× the pitch.
            pt += hz * (bell ? 7.1 : 14.0) / kRate;
            const double mod = sinCycles(pm) * index;
            // `mod` is in radians; dividing by 2π turns it into cycles for sinCycles.
            double v = sinCycles(pc + mod / (2 * kPi));
            v += 0.15 * sinCycles(pt) * std::exp(-t / 0.05); // the tine's knock
            out.add(first + i, v * env * vel * 0.3, pan);
        }
        break;
    }
    case Instrument::Pluck: {
        // Karplus-Strong: a burst of noise circulating in a damped delay line.
        const size_t period = std::max<size_t>(2, size_t(kRate / hz));
        std::vector<double> line(period);
        for (auto& x : line)
            x = rng.noise();
        Svf tone;
        size_t pos = 0;
        double last = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            // Heavier loss after key-up mutes the string quickly.
            double damp = t > note.length ? 0.95 : 0.996;
            const double cur = line[pos];
            // Averaging the current and previous samples is the low-pass that makes the high
            // harmonics die first.
            const double v = 0.5 * (cur + last) * damp;
            last = cur;
            line[pos] = v;
            if (++pos == period)
                pos = 0;
            const double s = tone.lowpass(v, 3200.0);
            if (t > 0.05 && std::abs(s) < 1e-5 && t > note.length)
                break;
            out.add(first + i, s * vel * 0.45, pan);
        }
        break;
    }
    case Instrument::Lead:
    case Instrument::SoftLead:
    case Instrument::Organ: {
        Square sq;
        Saw saw;
        Svf filter;
        // Phases for the organ's partials at 1×, 2× and 3× the pitch.
        double p1 = 0, p2 = 0, p3 = 0;
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            double v;
            double env;
            if (ins == Instrument::Organ) {
                env = adsr(t, note.length, 0.02, 0.3, 0.9, 0.1);
                p1 += hz / kRate;
                p2 += hz * 2 / kRate;
                p3 += hz * 3 / kRate;
                v = sinCycles(p1) + 0.5 * sinCycles(p2) + 0.3 * sinCycles(p3);
                v *= 0.5 * (1.0 + 0.12 * sinCycles(6.0 * t)); // the rotating speaker's wobble
            } else {
                const bool soft = ins == Instrument::SoftLead;
                env = adsr(t, note.length, soft ? 0.06 : 0.015, 0.4, 0.7, 0.12);
                // ±0.6 % vibrato that waits 0.25 s and then fades in over 0.3 s.
                const double vib = 1.0 + 0.006 * sinCycles(5.5 * t) * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
                if (soft) {
                    p1 += hz * vib / kRate;
                    v = sinCycles(p1) * 0.8 + 0.25 * sq.next(hz * vib, 0.5);
                    v = filter.lowpass(v, 1800.0);
                } else {
                    // A 35 % pulse plus a saw 0.3 % sharp for beating; the cutoff starts at 4000
                    // Hz and settles to 1500 Hz with a 0.2 s time constant.
                    v = 0.6 * sq.next(hz * vib, 0.35) + 0.4 * saw.next(hz * vib * 1.003);
                    v = filter.lowpass(v, 1500.0 + 2500.0 * std::exp(-t / 0.2), 0.9);
                }
            }
            if (t > note.length && env < kSilent)
                break;
            out.add(first + i, v * env * vel * 0.3, pan);
        }
        break;
    }
    }
}

void renderDrum(Buffer& out, Drum drum, double start, double vel, double pan, uint64_t seed)
{
    Rng rng(seed);
    const size_t first = size_t(start * kRate);
    Svf f1, f2;
    double phase = 0.0;
    // `run` calls `sample` once per frame in order, so state captured by reference (phase,
    // filters, rng) advances in step with time; every hit is scaled by `vel`.
    auto run = [&](double seconds, auto&& sample) {
        const size_t n = size_t(seconds * kRate);
        for (size_t i = 0; i < n; ++i)
            out.add(first + i, sample(double(i) / kRate) * vel, pan);
    };
    switch (drum) {
    case Drum::Kick:
        run(0.45, [&](double t) {
            // The pitch drops from 155 Hz toward 45 Hz with a 35 ms time constant.
            const double hz = 45.0 + 110.0 * std::exp(-t / 0.035);
            phase += hz / kRate;
            const double click = rng.noise() * std::exp(-t / 0.003) * 0.3;
            return (sinCycles(phase) * std::exp(-t / 0.16) + click) * 0.9;
        });
        break;
    case Drum::Timpani:
        run(1.4, [&](double t) {
            const double hz = 72.0 + 18.0 * std::exp(-t / 0.05);
            phase += hz / kRate;
            // The 1.5× partial adds an inharmonic overtone to the body.
            const double body = sinCycles(phase) + 0.3 * sinCycles(phase * 1.5);
            const double skin = f1.lowpass(rng.noise(), 900.0) * std::exp(-t / 0.05);
            return (body * std::exp(-t / 0.5) + skin) * 0.6;
        });
        break;
    case Drum::Tom:
        run(0.5, [&](double t) {
            const double hz = 110.0 + 60.0 * std::exp(-t / 0.04);
            phase += hz / kRate;
            return sinCycles(phase) * std::exp(-t / 0.18) * 0.6;
        });
        break;
    case Drum::Snare:
        run(0.3, [&](double t) {
            phase += (185.0 + 40.0 * std::exp(-t / 0.01)) / kRate;
            const double tone = sinCycles(phase) * std::exp(-t / 0.05);
            const double rattle = f1.highpass(rng.noise(), 1800.0) * std::exp(-t / 0.09);
            return (tone * 0.5 + rattle * 0.7) * 0.55;
        });
        break;
    case Drum::Rim:
        run(0.08, [&](double t) {
            phase += 1700.0 / kRate;
            return (sinCycles(phase) * 0.6 + f1.bandpass(rng.noise(), 2500.0, 3.0)) * std::exp(-t / 0.012) * 0.5;
        });
        break;
    case Drum::HatClosed:
    case Drum::HatOpen:
        run(drum == Drum::HatOpen ? 0.5 : 0.09, [&](double t) {
            const double decay = drum == Drum::HatOpen ? 0.14 : 0.022;
            // Square partials at odd ratios give the metallic ring of a cymbal.
            double metal = 0.0;
            static const double ratios[6] = {2.0, 3.0, 4.16, 5.43, 6.79, 8.21};
            for (double r : ratios)
                metal += (std::fmod(t * 330.0 * r, 1.0) < 0.5 ? 1.0 : -1.0);
            const double v = f1.highpass(metal * 0.15 + rng.noise() * 0.6, 7000.0);
            return v * std::exp(-t / decay) * 0.28;
        });
        break;
    case Drum::Crash:
        run(2.5, [&](double t) {
            const double v = f1.highpass(rng.noise(), 4500.0);
            return v * std::exp(-t / 0.7) * std::min(1.0, t / 0.002) * 0.3;
        });
        break;
    case Drum::Brush:
        run(0.25, [&](double t) {
            const double v = f1.bandpass(rng.noise(), 3500.0, 0.8);
            return v * std::min(1.0, t / 0.03) * std::exp(-t / 0.07) * 0.35;
        });
        break;
    case Drum::Shaker:
        run(0.12, [&](double t) {
            const double v = f1.highpass(rng.noise(), 5000.0);
            return v * std::min(1.0, t / 0.015) * std::exp(-t / 0.03) * 0.25;
        });
        break;
    }
}

namespace {

// A delay line with a one-pole low-pass in its feedback path: damp 0 keeps the highs, while a
// larger damp darkens each repeat.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0.0f;
    explicit Comb(size_t n) : buf(n, 0.0f) {}
    float process(float in, float feedback, float damp)
    {
        const float out = buf[pos];
        store = out * (1.0f - damp) + store * damp;
        buf[pos] = in + store * feedback;
        if (++pos == buf.size())
            pos = 0;
        return out;
    }
};

// An allpass with fixed 0.5 feedback that spreads echoes in time without shaping the level much.
struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    explicit Allpass(size_t n) : buf(n, 0.0f) {}
    float process(float in)
    {
        const float stored = buf[pos];
        const float out = -in + stored;
        buf[pos] = in + stored * 0.5f;
        if (++pos == buf.size())
            pos = 0;
        return out;
    }
};

} // namespace

Buffer reverbOf(const Buffer& buf, double roomSize, double damping)
{
    Buffer out(buf.frames());
    // Eight parallel combs into four allpasses per side; the right side's lines are a little longer
    // so the two sides decorrelate. A short pre-delay keeps the dry attack clear of the reverb.
    static const size_t combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const size_t allpasses[4] = {556, 441, 341, 225};
    // roomSize 0 gives feedback 0.7 and 1 gives 0.98, for a longer decay.
    const float feedback = float(0.7 + 0.28 * roomSize);
    // A 20 ms pre-delay: 882 frames.
    const size_t pre = size_t(0.02 * kRate);
    std::vector<float> in(buf.frames(), 0.0f);
    for (size_t i = pre; i < buf.frames(); ++i)
        in[i] = (buf.l[i - pre] + buf.r[i - pre]) * 0.5f * 0.03f;
    for (int side = 0; side < 2; ++side) {
        std::vector<Comb> cs;
        std::vector<Allpass> as;
        for (size_t c : combs)
            cs.emplace_back(c + size_t(side) * 23);
        for (size_t a : allpasses)
            as.emplace_back(a + size_t(side) * 23);
        std::vector<float>& ch = side == 0 ? out.l : out.r;
        // The output has the same length as the input, so any reverb past the last frame is not
        // produced.
        for (size_t i = 0; i < ch.size(); ++i) {
            float acc = 0.0f;
            for (auto& c : cs)
                acc += c.process(in[i], feedback, float(damping));
            for (auto& a : as)
                acc = a.process(acc);
            ch[i] = acc;
        }
    }
    return out;
}

Buffer delayOf(const Buffer& buf, double seconds, double feedback)
{
    Buffer out(buf.frames());
    // Ping-pong: each repeat crosses to the other side, darker than the last.
    const size_t d = size_t(seconds * kRate);
    std::vector<float> dl(d, 0.0f), dr(d, 0.0f);
    float lpL = 0.0f, lpR = 0.0f;
    size_t pos = 0;
    for (size_t i = 0; i < buf.frames(); ++i) {
        const float outL = dl[pos], outR = dr[pos];
        // Each side's repeat is a one-pole low-pass of the other side's output, so echoes
        // alternate sides and lose highs on every pass.
        lpL = lpL * 0.4f + outR * 0.6f;
        lpR = lpR * 0.4f + outL * 0.6f;
        const float in = (buf.l[i] + buf.r[i]) * 0.5f;
        // Only the left line takes fresh input: the first echo comes out on the left after d
        // frames, the next on the right after 2d.
        dl[pos] = in + lpL * float(feedback);
        dr[pos] = lpR * float(feedback);
        if (++pos == d)
            pos = 0;
        out.l[i] = outL;
        out.r[i] = outR;
    }
    return out;
}

void lowpass(Buffer& buf, double cutoffHz)
{
    // One filter per channel, because Svf keeps state between samples.
    Svf a, b;
    for (size_t i = 0; i < buf.frames(); ++i) {
        buf.l[i] = float(a.lowpass(buf.l[i], cutoffHz));
        buf.r[i] = float(b.lowpass(buf.r[i], cutoffHz));
    }
}

void foldTail(Buffer& buf, size_t loopFrames)
{
    // Each frame past the loop is added onto frame i % loopFrames, e.g. with loopFrames 100 frame
    // 250 lands on 50, so the end's tails play over the start when the loop repeats.
    for (size_t i = loopFrames; i < buf.frames(); ++i) {
        buf.l[i % loopFrames] += buf.l[i];
        buf.r[i % loopFrames] += buf.r[i];
    }
    buf.l.resize(loopFrames);
    buf.r.resize(loopFrames);
}

void master(Buffer& buf, double targetRmsDb, double peakLimit)
{
    // Plucked noise and pulse waves leave a little offset; a 15 Hz high-pass removes it.
    const double k = std::exp(-2.0 * kPi * 15.0 / kRate);
    // A one-pole DC blocker, y = x - previous x + k · previous y, with k ≈ 0.9979 for 15 Hz; it
    // runs before the RMS measurement so any offset does not count as loudness.
    for (auto* ch : {&buf.l, &buf.r}) {
        double prevIn = 0.0, prevOut = 0.0;
        for (float& x : *ch) {
            const double y = x - prevIn + k * prevOut;
            prevIn = x;
            prevOut = y;
            x = float(y);
        }
    }
    double sum = 0.0;
    for (size_t i = 0; i < buf.frames(); ++i)
        sum += double(buf.l[i]) * buf.l[i] + double(buf.r[i]) * buf.r[i];
    // RMS over both channels together; the max with 1 avoids dividing by zero on an empty buffer.
    const double rms = std::sqrt(sum / std::max<size_t>(1, 2 * buf.frames()));
    // E.g. a target of -18 dB gives a linear level of 0.126; a silent buffer keeps gain 1.
    const double gain = rms > 0 ? std::pow(10.0, targetRmsDb / 20.0) / rms : 1.0;
    // A soft knee above 70 % of the limit tames the drum peaks instead of lowering the whole piece.
    const double knee = 0.7 * peakLimit;
    // Levels up to the knee pass unchanged; the excess above it goes through tanh, so output
    // approaches but never reaches peakLimit; e.g. limit 1.0, knee 0.7, input 1.0 gives 0.7 + 0.3
    // · tanh(1) ≈ 0.928.
    auto shape = [&](double x) {
        const double a = std::abs(x);
        if (a <= knee)
            return x;
        const double over = (a - knee) / (peakLimit - knee);
        return std::copysign(knee + (peakLimit - knee) * std::tanh(over), x);
    };
    for (size_t i = 0; i < buf.frames(); ++i) {
        buf.l[i] = float(shape(buf.l[i] * gain));
        buf.r[i] = float(shape(buf.r[i] * gain));
    }
}

bool writeWav(const std::string& path, const Buffer& buf, int channels, int rate)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t frames = uint32_t(buf.frames());
    const uint32_t dataBytes = frames * uint32_t(channels) * 2;
    auto u32 = [&](uint32_t v) {
        // The bytes are written least significant first, as WAV requires.
        const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    // A 44-byte header: RIFF size is 36 plus the data, a 16-byte fmt chunk with format 1 (PCM),
    // channels, rate, byte rate, block align and 16 bits, then the data chunk.
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    std::vector<int16_t> pcm;
    pcm.reserve(size_t(frames) * channels);
    // Clamped to ±1, then scaled and rounded, so full scale maps to ±32767 and -32768 never
    // occurs.
    auto q = [](float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); };
    for (uint32_t i = 0; i < frames; ++i) {
        if (channels == 1) {
            // Mono output is the average of both channels.
            pcm.push_back(q((buf.l[i] + buf.r[i]) * 0.5f));
        } else {
            pcm.push_back(q(buf.l[i]));
            pcm.push_back(q(buf.r[i]));
        }
    }
    // Little-endian hosts only: the same as the WAV byte order.
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    // fclose also flushes buffered data, so its result decides success.
    return std::fclose(f) == 0;
}

} // namespace audiogen
