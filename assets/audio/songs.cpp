/*
 * Turns a song definition into a stereo buffer. A fixed table of eleven songs gives each one a
 * tempo, a scale, eight chord degrees per section letter, a form string and its instrument and
 * style choices, and renderSong walks that form bar by bar. For every bar it places chords, bass,
 * arpeggio, melody and drums through one Arranger. The Arranger renders each note or hit into a
 * buffer of its own and adds it to a dry bus and to reverb and delay send buses. Melodies are
 * composed once per section letter before the walk. At the end the processed sends are mixed back,
 * and the result is either folded into a seamless loop or faded out.
 */
#include "songs.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace audiogen {

namespace {

// Semitone offsets of the seven scale steps above the tonic, one list per mode. semis indexes them
// with a step reduced to 0..6, so each list must hold exactly seven entries.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kMixolydian = {0, 2, 4, 5, 7, 9, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// Each entry fills SongDef's fields in declaration order. Every letter in a form, in either case,
// needs an entry in the chord map, because renderSong looks it up with at, which throws. Each
// chord list needs eight degrees, since bars 0..7 index it. Only song 0 passes a trailing false
// after its seed, and its form ends in 'e', whose chords are all the tonic.
std::vector<SongDef> makeSongs()
{
    using I = Instrument;
    std::vector<SongDef> s(11);
    // 0: the intro, played once under the opening pictures and the story text.
    s[0] = {"Freshman", "opening: slow swell, then the main theme", 96, 38, kMajor,
            {{'A', {0, 4, 5, 3, 0, 4, 3, 4}}, {'B', {5, 3, 0, 4, 5, 3, 1, 4}}, {'E', {0, 0, 0, 0, 0, 0, 0, 0}}},
            "aAe", false, I::Strings, ChordStyle::Held, I::Lead, I::Pluck, ArpStyle::Up8, I::Bass,
            BassStyle::RootFifth, DrumStyle::Pop, 0.0, 0.85, 0.32, 0.12, 101, false};
    s[1] = {"Deep Space Docket", "main menu theme: hopeful, wide", 100, 38, kMajor,
            {{'A', {0, 4, 5, 3, 0, 4, 3, 4}}, {'B', {5, 3, 0, 4, 5, 3, 1, 4}}},
            "aABAB", false, I::Strings, ChordStyle::Held, I::Lead, I::Pluck, ArpStyle::Up8, I::Bass,
            BassStyle::RootFifth, DrumStyle::Pop, 0.0, 0.85, 0.3, 0.12, 11};
    s[2] = {"Bright Orbit", "menu and evenings: light, bouncing", 116, 41, kMixolydian,
            {{'A', {0, 6, 3, 0, 0, 6, 3, 4}}, {'B', {3, 3, 0, 0, 5, 6, 4, 4}}},
            "aABBA", true, I::Pad, ChordStyle::Held, I::SoftLead, I::Bell, ArpStyle::Up8, I::Bass,
            BassStyle::Pulse, DrumStyle::Pop, 0.0, 0.6, 0.22, 0.1, 22};
    s[3] = {"Night Shift", "night: slow, floating, lonely", 72, 45, kDorian,
            {{'A', {0, 5, 2, 6, 0, 5, 3, 4}}, {'B', {3, 2, 5, 0, 3, 2, 6, 6}}},
            "aAbA", true, I::Pad, ChordStyle::Held, I::Bell, I::EPiano, ArpStyle::Broken8, I::SubBass,
            BassStyle::Whole, DrumStyle::Ambient, 0.0, 0.95, 0.45, 0.25, 33};
    s[4] = {"Loose Threads", "investigation with a secret: restless, minor", 92, 40, kMinor,
            {{'A', {0, 0, 5, 6, 0, 0, 3, 4}}, {'B', {5, 2, 6, 0, 5, 3, 4, 4}}},
            "aABaB", false, I::Pad, ChordStyle::Held, I::SoftLead, I::Pluck, ArpStyle::UpDown16, I::SubBass,
            BassStyle::Pulse, DrumStyle::Pulse, 0.0, 0.75, 0.3, 0.18, 44};
    s[5] = {"Office Hours", "calm work at the desk: easy groove", 96, 46, kMajor,
            {{'A', {0, 5, 1, 4, 0, 5, 1, 4}}, {'B', {3, 2, 1, 4, 3, 2, 1, 4}}},
            "AABA", true, I::EPiano, ChordStyle::Comp, I::SoftLead, I::Pluck, ArpStyle::None, I::Bass,
            BassStyle::Walking, DrumStyle::Soft, 0.18, 0.6, 0.2, 0.1, 55};
    s[6] = {"Order in the Court", "court: stately, grave", 84, 36, kHarmonicMinor,
            {{'A', {0, 3, 4, 0, 5, 3, 4, 4}}, {'B', {5, 5, 3, 3, 0, 3, 4, 0}}},
            "aABAB", false, I::Strings, ChordStyle::Held, I::Organ, I::Pluck, ArpStyle::Broken8, I::SubBass,
            BassStyle::RootFifth, DrumStyle::March, 0.0, 0.9, 0.35, 0.08, 66};
    s[7] = {"Quiet Streets", "calm investigation: patient, warm", 84, 43, kMajor,
            {{'A', {0, 3, 0, 4, 5, 3, 0, 4}}, {'B', {3, 4, 2, 5, 3, 4, 3, 4}}},
            "aABA", true, I::Pad, ChordStyle::Held, I::SoftLead, I::EPiano, ArpStyle::Broken8, I::Bass,
            BassStyle::Whole, DrumStyle::Soft, 0.12, 0.8, 0.3, 0.15, 77};
    s[8] = {"Undercurrent", "tension: something is wrong", 104, 42, kPhrygian,
            {{'A', {0, 0, 1, 0, 0, 0, 1, 6}}, {'B', {5, 6, 0, 0, 5, 6, 1, 1}}},
            "aAbAB", false, I::Strings, ChordStyle::Held, I::Lead, I::Pluck, ArpStyle::UpDown16, I::SubBass,
            BassStyle::Pulse, DrumStyle::Pulse, 0.0, 0.8, 0.3, 0.2, 88};
    s[9] = {"Cross-Examination", "court drama: driving, urgent", 120, 38, kHarmonicMinor,
            {{'A', {0, 5, 2, 4, 0, 5, 3, 4}}, {'B', {3, 0, 4, 0, 3, 0, 1, 4}}},
            "aABAB", false, I::Strings, ChordStyle::Held, I::Lead, I::Pluck, ArpStyle::UpDown16, I::Bass,
            BassStyle::Pulse, DrumStyle::Pop, 0.0, 0.7, 0.25, 0.12, 99};
    s[10] = {"Neon Rain", "night in the city: smoky, swung", 78, 36, kDorian,
             {{'A', {0, 3, 0, 3, 2, 1, 6, 4}}, {'B', {2, 3, 1, 4, 2, 3, 6, 4}}},
             "AABA", true, I::EPiano, ChordStyle::Comp, I::SoftLead, I::Bell, ArpStyle::None, I::Bass,
             BassStyle::Walking, DrumStyle::Brushes, 0.3, 0.85, 0.32, 0.18, 110};
    return s;
}

// stepSeconds is one of these sixteenths, so at 100 bpm a step is 0.15 s and a bar is 2.4 s.
constexpr int kStepsPerBar = 16;

// Holds the song's three buses, all sized to the full render length, and places notes and hits on
// them by time in seconds. noteSeed is bumped once per note or hit, so each sound's randomness
// depends on how many sounds came before it. Changing the order or number of calls in renderSong
// therefore changes every later sound.
struct Arranger {
    const SongDef& def;
    double stepSeconds;
    Buffer dry, reverbSend, delaySend;
    uint64_t noteSeed;

    Arranger(const SongDef& d, size_t frames)
        : def(d), stepSeconds(60.0 / d.bpm / 4.0), dry(frames), reverbSend(frames), delaySend(frames),
          noteSeed(d.seed * 7919)
    {
    }

    // Semitones above the tonic of scale step `i` (any integer, octaves included).
    int semis(int i) const
    {
        // Floor division, since integer division truncates toward zero. For example, i = -1 gives
        // oct -1 and index 6, which in the major scale is 11 - 12 = -1 semitone. i = 9 gives oct 1
        // and index 2, so 4 + 12 = 16.
        const int oct = i >= 0 ? i / 7 : -((-i + 6) / 7);
        return def.scale[size_t(i - oct * 7)] + 12 * oct;
    }
    std::vector<int> chordSteps(int degree) const
    {
        // A triad stacked in scale thirds. Steps may run past 6, and semis folds those into higher
        // octaves.
        std::vector<int> steps = {degree, degree + 2, degree + 4};
        if (def.sevenths)
            steps.push_back(degree + 6);
        return steps;
    }
    bool isChordTone(int step, int degree) const
    {
        // The double modulo keeps negative differences in 0..6, so a step matches a chord tone in
        // any octave.
        for (int c : chordSteps(degree))
            if (((step - c) % 7 + 7) % 7 == 0)
                return true;
        return false;
    }
    double swingTime(int bar, double step) const
    {
        // Off-beat eighths lean late for a swung feel.
        const int whole = int(step);
        double t = step;
        // Only whole steps two sixteenths into a beat move, by swing times two sixteenths; swing
        // 0.3 puts step 2 at 2.6. The result is in seconds from the song's start.
        if (whole % 4 == 2 && double(whole) == step)
            t += def.swing * 2.0;
        return (bar * kStepsPerBar + t) * stepSeconds;
    }
    void note(Instrument ins, double start, double length, double midi, double vel, double pan, double rev,
              double del)
    {
        // Each note renders into a buffer of its own length and is then added to the three buses.
        start = std::max(0.0, start);
        // The buffer covers the held length, the instrument's tail and one spare frame. Rendering
        // at time zero and offsetting in mixSends keeps each buffer small.
        Buffer one(size_t((length + noteTailSeconds(ins)) * kRate) + 1);
        renderNote(one, ins, Note{0.0, length, midi, vel}, pan, ++noteSeed);
        mixSends(one, start, rev, del);
    }
    void drum(Drum d, double start, double vel, double pan, double rev)
    {
        start = std::max(0.0, start);
        // Every drum kind gets the same fixed 2.6-second buffer.
        Buffer one(size_t(2.6 * kRate));
        renderDrum(one, d, 0.0, vel, pan, ++noteSeed);
        mixSends(one, start, rev, 0.0);
    }
    void mixSends(const Buffer& one, double start, double rev, double del)
    {
        const size_t offset = size_t(start * kRate);
        size_t used = one.frames();
        // Trailing frames that are exactly zero in both channels are skipped, so the long drum
        // buffers cost only their audible part.
        while (used > 0 && one.l[used - 1] == 0.0f && one.r[used - 1] == 0.0f)
            --used;
        // Frames past the end of the buses are dropped; an offset at or beyond the end gives n =
        // 0.
        const size_t n = std::min(used, dry.frames() > offset ? dry.frames() - offset : 0);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = offset + k;
            dry.l[i] += one.l[k];
            dry.r[i] += one.r[k];
            // The sends receive the same signal scaled by rev and del, while the dry bus gets it
            // unscaled.
            reverbSend.l[i] += float(one.l[k] * rev);
            reverbSend.r[i] += float(one.r[k] * rev);
            delaySend.l[i] += float(one.l[k] * del);
            delaySend.r[i] += float(one.r[k] * del);
        }
    }
};

// Rhythms of one bar of melody: start step and length in sixteenths.
struct Hit {
    int step;
    int len;
};
// Every rhythm stays inside one bar's 16 sixteenths. Slow songs draw only from index 3 on, where
// the rhythms have the fewest and longest notes.
const std::vector<std::vector<Hit>> kRhythms = {
    {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
    {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 8}, {8, 4}, {12, 4}},
    {{0, 12}, {12, 4}},
    {{2, 2}, {4, 4}, {8, 6}, {14, 2}},
};
// The closing bar of every tune is a single note held for fourteen sixteenths.
const std::vector<Hit> kCadence = {{0, 14}};

struct MelodyNote {
    int bar;
    int step;
    int len;
    int scaleStep;
};

// A section's tune: a two-bar motif, the motif again over the next chords, a contrasting answer, and a
// long closing note; the same section letter always gets the same tune.
std::vector<MelodyNote> composeMelody(const Arranger& a, const std::vector<int>& chords, uint64_t seed, bool slow)
{
    Rng rng(seed);
    std::vector<MelodyNote> out;
    auto pickRhythm = [&]() {
        return slow ? size_t(3 + rng.below(2)) : size_t(rng.below(int(kRhythms.size())));
    };
    struct Motif {
        size_t rhythm[2];
        std::vector<int> moves;
    };
    auto makeMotif = [&]() {
        Motif m{{pickRhythm(), pickRhythm()}, {}};
        // Sixteen moves, eight per bar of the two-bar motif: about 35% up a step, 35% down a step,
        // 10% up two, 10% down two and 10% a repeat.
        for (int i = 0; i < 16; ++i) {
            const double r = rng.uniform();
            m.moves.push_back(r < 0.35 ? 1 : r < 0.7 ? -1 : r < 0.8 ? 2 : r < 0.9 ? -2 : 0);
        }
        return m;
    };
    const Motif first = makeMotif();
    const Motif answer = makeMotif();
    // Scale steps above the tonic two octaves up from the bass: a singer's range, above the chords.
    int pitch = 4;
    const int lo = 0, hi = 12;
    for (int bar = 0; bar < 8; ++bar) {
        const int degree = chords[size_t(bar)];
        // Bars 0 to 3 follow the first motif and bars 4 to 7 the answer. Even bars use the motif's
        // first rhythm and moves 0..7, odd bars its second rhythm and moves 8..15.
        const Motif& m = bar < 4 ? first : answer;
        const std::vector<Hit>& rhythm = bar == 7 ? kCadence : kRhythms[m.rhythm[bar % 2]];
        size_t move = (bar % 2) * 8;
        for (const Hit& h : rhythm) {
            // The address comparison finds the bar's first hit; every hit of the closing bar is
            // also snapped to a chord tone.
            if (&h == &rhythm.front() || bar == 7) {
                // Strong beat: the chord tone closest to where the line is.
                int best = pitch, bestDist = 99;
                // For example, degree 0 without sevenths gives steps 0, 2 and 4. With the line at
                // 6, candidate 7 (step 0 an octave up) is one step away and beats 4, which is two
                // away.
                for (int c : a.chordSteps(degree)) {
                    // Candidates run from two octaves below each chord tone to three above, and
                    // only those within lo..hi are kept. Because the test is strictly less-than, a
                    // tie keeps the first candidate found.
                    for (int o = -14; o <= 21; o += 7) {
                        const int cand = c + o;
                        if (cand < lo || cand > hi)
                            continue;
                        // The closing note leans towards the chord's root.
                        const int d = std::abs(cand - pitch) + (bar == 7 && (cand - degree) % 7 != 0 ? 1 : 0);
                        if (d < bestDist) {
                            bestDist = d;
                            best = cand;
                        }
                    }
                }
                pitch = best;
            } else {
                pitch += m.moves[move++ % m.moves.size()];
                if (pitch < lo || pitch > hi)
                    pitch = std::clamp(pitch, lo, hi) + (pitch < lo ? 1 : -1);
                // On steps 0 and 8, the first and third beats, a non-chord tone moves up one step
                // if that is a chord tone, otherwise down one.
                if (h.step % 8 == 0 && !a.isChordTone(pitch, degree))
                    pitch += (a.isChordTone(pitch + 1, degree) ? 1 : -1);
            }
            out.push_back({bar, h.step, h.len, pitch});
        }
    }
    return out;
}

} // namespace

const SongDef& songDef(int number)
{
    // Built once, on the first call. Numbers outside 0..10 throw std::out_of_range.
    static const std::vector<SongDef> songs = makeSongs();
    if (number < 0 || number >= int(songs.size()))
        throw std::out_of_range("no such song");
    return songs[size_t(number)];
}

double songSeconds(const SongDef& def)
{
    // A piece that ends gives its last section half the bars: one held chord and its decay.
    const double bars = double(def.form.size() * 8) - (def.loops ? 0.0 : 4.0);
    return bars * kStepsPerBar * 60.0 / def.bpm / 4.0;
}

Buffer renderSong(const SongDef& def)
{
    const double length = songSeconds(def);
    const size_t loopFrames = size_t(length * kRate);
    // Eight extra seconds leave room for note, reverb and delay tails past the song's length.
    const size_t frames = loopFrames + size_t(8 * kRate);
    Arranger a(def, frames);
    // Drives timing jitter, velocity variation and the walking bass's choice of second note, apart
    // from the per-note seeds.
    Rng feel(def.seed + 5);
    const double st = a.stepSeconds;
    const bool slow = def.bpm < 90;

    std::map<char, std::vector<MelodyNote>> tunes;
    for (const auto& [letter, chords] : def.chords)
        tunes[letter] = composeMelody(a, chords, def.seed * 31 + uint64_t(letter), slow);

    std::map<char, int> heard; // full plays of each section so far, this one included
    for (size_t section = 0; section < def.form.size(); ++section) {
        const char code = def.form[section];
        // Lowercase letters mark quiet passes: softer chords, no melody, swapped drums, and no
        // count in heard.
        const bool quiet = std::islower(static_cast<unsigned char>(code));
        const char letter = char(std::toupper(static_cast<unsigned char>(code)));
        // In "aABAB", heard reaches 2 for A and then for B in the fourth and fifth sections, which
        // then gain the harmony voice.
        if (!quiet)
            ++heard[letter];
        const std::vector<int>& chords = def.chords.at(letter);
        // Only the last section of a non-looping song ends. Its bar 0 sounds and bars 1..7 are
        // skipped by the continue below.
        const bool ending = !def.loops && section + 1 == def.form.size();
        for (int b = 0; b < 8; ++b) {
            const int bar = int(section) * 8 + b;
            const double barStart = bar * kStepsPerBar * st;
            const int degree = chords[size_t(b)];
            const std::vector<int> tones = a.chordSteps(degree);
            const auto human = [&]() { return (feel.uniform() - 0.5) * 0.008; };

            if (ending) {
                // The intro's last bars: a tonic chord held into the fade, with a drum hit and a crash.
                if (b == 0) {
                    for (int t : a.chordSteps(0))
                        a.note(def.chordInstrument, barStart, 14 * st * 4, def.root + 24 + a.semis(t), 0.6, 0.0, 0.5, 0);
                    a.note(def.bass, barStart, 14 * st * 4, def.root, 0.8, 0.0, 0.1, 0);
                    // semis(7) is the tonic an octave up.
                    a.note(def.lead, barStart, 4 * st * 4, def.root + 24 + a.semis(7), 0.7, 0.1, 0.3, 0.2);
                    a.drum(Drum::Timpani, barStart, 0.9, 0.0, 0.4);
                    a.drum(Drum::Crash, barStart, 0.8, 0.3, 0.5);
                }
                continue;
            }

            // Chords: voices kept between the tonic's octave and the next, so changes move little.
            std::vector<int> voicing;
            for (int t : tones) {
                int m = def.root + 12 + a.semis(t);
                // Each chord tone is folded into root + 17 up to, but not including, root + 29.
                // For example, root 38 gives the window 55..66, so a tonic at 50 rises to 62.
                while (m < def.root + 17)
                    m += 12;
                while (m >= def.root + 29)
                    m -= 12;
                voicing.push_back(m);
            }
            const double chordVel = quiet ? 0.5 : 0.6;
            if (def.chordStyle == ChordStyle::Held) {
                // Held voices pan evenly from -0.4 toward 0.4 and stop just short of the bar line.
                for (size_t v = 0; v < voicing.size(); ++v)
                    a.note(def.chordInstrument, barStart, kStepsPerBar * st * 0.98, voicing[v], chordVel,
                           -0.4 + 0.8 * double(v) / double(voicing.size()), 0.6, 0.0);
            } else {
                // Comping: short chords on the beat and just before the next.
                const int pattern = b % 2 == 0 ? 0 : 1;
                const std::vector<std::pair<int, int>> stabs =
                    pattern == 0 ? std::vector<std::pair<int, int>>{{0, 3}, {6, 2}, {10, 4}}
                                 : std::vector<std::pair<int, int>>{{2, 2}, {8, 3}, {14, 2}};
                for (auto [step, len] : stabs)
                    for (size_t v = 0; v < voicing.size(); ++v)
                        a.note(def.chordInstrument, a.swingTime(bar, step) + human(), len * st, voicing[v],
                               chordVel * (0.8 + 0.2 * feel.uniform()), -0.3 + 0.6 * double(v) / double(voicing.size()),
                               0.4, 0.1);
            }

            // Bass.
            const int root = def.root + a.semis(degree) - (a.semis(degree) > 7 ? 12 : 0);
            // The bass root is dropped an octave when the degree lies more than seven semitones
            // up; in major, degree 5 gives 9 - 12 = -3. The fifth is the scale's fifth above the
            // degree, so on some degrees it is six semitones.
            const int fifth = root + (a.semis(degree + 4) - a.semis(degree));
            switch (def.bassStyle) {
            case BassStyle::Whole:
                a.note(def.bass, barStart, kStepsPerBar * st * 0.95, root, 0.85, 0.0, 0.05, 0);
                break;
            case BassStyle::RootFifth:
                a.note(def.bass, barStart, 6 * st, root, 0.9, 0.0, 0.05, 0);
                a.note(def.bass, barStart + 6 * st, 2 * st, root, 0.6, 0.0, 0.05, 0);
                // On beat three, odd bars answer with the fifth and even bars with the root an
                // octave up.
                a.note(def.bass, barStart + 8 * st, 6 * st, b % 2 ? fifth : root + 12, 0.8, 0.0, 0.05, 0);
                break;
            case BassStyle::Pulse:
                // Eight eighths, accented on each half bar; the last eighth of every odd bar moves
                // to the fifth.
                for (int e = 0; e < 8; ++e)
                    a.note(def.bass, barStart + e * 2 * st + human(), 1.6 * st, e == 7 && b % 2 ? fifth : root,
                           e % 4 == 0 ? 0.9 : 0.65, 0.0, 0.03, 0);
                break;
            case BassStyle::Walking: {
                // Four quarters: root, a chord tone, a scale tone, then a step towards the next root.
                const int nextDegree = chords[size_t((b + 1) % 8)];
                const int nextRoot = def.root + a.semis(nextDegree) - (a.semis(nextDegree) > 7 ? 12 : 0);
                const int third = root + (a.semis(degree + 2) - a.semis(degree));
                // A chromatic neighbour of the next root: from below when that root is higher,
                // otherwise from above, which includes an equal root.
                const int approach = nextRoot + (nextRoot > root ? -1 : 1);
                const int line[4] = {root, feel.uniform() < 0.5 ? third : fifth, fifth, approach};
                for (int q = 0; q < 4; ++q)
                    a.note(def.bass, barStart + q * 4 * st + human(), 3.4 * st, line[q], q == 0 ? 0.9 : 0.72, 0.0,
                           0.05, 0);
                break;
            }
            }

            // Arpeggio.
            if (def.arp != ArpStyle::None) {
                std::vector<int> up;
                for (int t : tones)
                    up.push_back(def.root + 24 + a.semis(t));
                // UpDown16 appends the inner tones descending, so three tones play up[0], up[1],
                // up[2], up[1] and four tones give six notes. Broken8 replaces the sequence with
                // root, fifth, third, fifth.
                std::vector<int> seq = up;
                if (def.arp == ArpStyle::UpDown16)
                    for (size_t k = up.size() - 1; k-- > 1;)
                        seq.push_back(up[k]);
                if (def.arp == ArpStyle::Broken8 && up.size() >= 3)
                    seq = {up[0], up[2], up[1], up[2]};
                const int every = def.arp == ArpStyle::UpDown16 ? 1 : 2;
                // s counts steps while k counts notes played, cycling the sequence and alternating
                // the pan left and right.
                for (int s = 0, k = 0; s < kStepsPerBar; s += every, ++k) {
                    // Quiet sections play the arpeggio louder (0.9 instead of 0.75), so it carries
                    // those sections without the melody.
                    const double vel = (s % 4 == 0 ? 0.55 : 0.4) * (quiet ? 0.9 : 0.75);
                    a.note(def.arpInstrument, a.swingTime(bar, s) + human(), every * st * 0.9,
                           seq[size_t(k) % seq.size()], vel, k % 2 ? 0.45 : -0.45, 0.35, 0.35);
                }
            }

            // Melody: full sections only.
            if (!quiet) {
                // Each bar scans the section's whole tune and keeps only the notes for this bar.
                for (const MelodyNote& m : tunes[letter]) {
                    if (m.bar != b)
                        continue;
                    const double start = a.swingTime(bar, m.step) + human();
                    a.note(def.lead, start, m.len * st * 0.92, def.root + 24 + a.semis(m.scaleStep),
                           m.step == 0 ? 0.8 : 0.68, 0.1, 0.45, 0.3);
                    // A returning section gets a second voice a third below, so the repeat grows.
                    if (heard[letter] > 1)
                        a.note(def.arpInstrument, start, m.len * st * 0.9, def.root + 24 + a.semis(m.scaleStep - 2),
                               0.4, -0.35, 0.5, 0.3);
                }
            }

            // Drums.
            const bool fill = b == 7;
            const bool sectionStart = b == 0 && !quiet;
            auto at = [&](double step) { return a.swingTime(bar, step) + human(); };
            // Quiet sections of March songs play Ambient, and other quiet sections fall to None.
            // There, shakers land on steps 2, 6, 10 and 14, unless the song's own style is Ambient
            // or None.
            switch (quiet ? (def.drums == DrumStyle::March ? DrumStyle::Ambient : DrumStyle::None) : def.drums) {
            case DrumStyle::None:
                if (quiet && def.drums != DrumStyle::Ambient && def.drums != DrumStyle::None)
                    for (int s = 0; s < 16; s += 4)
                        a.drum(Drum::Shaker, at(s + 2), 0.5, 0.3, 0.2);
                break;
            case DrumStyle::Soft:
                a.drum(Drum::Kick, at(0), 0.7, 0.0, 0.05);
                a.drum(Drum::Kick, at(10), 0.45, 0.0, 0.05);
                a.drum(Drum::Rim, at(4), 0.45, -0.2, 0.2);
                a.drum(Drum::Rim, at(12), 0.5, -0.2, 0.2);
                for (int s = 0; s < 16; s += 2)
                    a.drum(Drum::Shaker, at(s), s % 4 ? 0.6 : 0.35, 0.35, 0.1);
                break;
            case DrumStyle::Pop:
                if (sectionStart)
                    a.drum(Drum::Crash, at(0), 0.6, 0.3, 0.3);
                a.drum(Drum::Kick, at(0), 0.9, 0.0, 0.05);
                a.drum(Drum::Kick, at(6), 0.55, 0.0, 0.05);
                a.drum(Drum::Kick, at(8), 0.8, 0.0, 0.05);
                a.drum(Drum::Snare, at(4), 0.75, 0.05, 0.3);
                a.drum(Drum::Snare, at(12), 0.8, 0.05, 0.3);
                if (fill) {
                    a.drum(Drum::Snare, at(14), 0.45, 0.05, 0.3);
                    a.drum(Drum::Snare, at(15), 0.6, 0.05, 0.3);
                }
                // Step 14 of every fourth bar opens the hat.
                for (int s = 0; s < 16; s += 2)
                    a.drum(s == 14 && b % 4 == 3 ? Drum::HatOpen : Drum::HatClosed, at(s), s % 4 ? 0.4 : 0.6, -0.3, 0.05);
                break;
            case DrumStyle::Pulse:
                for (int s = 0; s < 16; s += 4)
                    a.drum(Drum::Kick, at(s), s == 0 ? 0.85 : 0.6, 0.0, 0.05);
                for (int s = 0; s < 16; ++s)
                    a.drum(Drum::HatClosed, at(s), s % 4 == 2 ? 0.5 : 0.25, -0.3, 0.05);
                a.drum(Drum::Rim, at(12), 0.55, 0.2, 0.4);
                if (fill)
                    for (int s = 8; s < 16; s += 2)
                        a.drum(Drum::Tom, at(s), 0.4 + 0.05 * s / 2, 0.3 - 0.1 * (s - 8) / 2, 0.3);
                break;
            case DrumStyle::March:
                a.drum(Drum::Timpani, at(0), 0.85, 0.0, 0.4);
                a.drum(Drum::Timpani, at(8), 0.6, 0.0, 0.4);
                a.drum(Drum::Snare, at(4), 0.35, 0.1, 0.4);
                a.drum(Drum::Snare, at(12), 0.45, 0.1, 0.4);
                a.drum(Drum::Snare, at(14), 0.25, 0.1, 0.4);
                if (fill)
                    for (int s = 8; s < 16; ++s)
                        a.drum(Drum::Timpani, at(s), 0.3 + 0.04 * (s - 8), 0.0, 0.4);
                if (sectionStart)
                    a.drum(Drum::Crash, at(0), 0.5, -0.3, 0.5);
                break;
            case DrumStyle::Brushes:
                a.drum(Drum::Kick, at(0), 0.5, 0.0, 0.05);
                a.drum(Drum::Kick, at(10), 0.35, 0.0, 0.05);
                for (int s = 0; s < 16; s += 4) {
                    a.drum(Drum::Brush, at(s), s % 8 ? 0.7 : 0.45, -0.2, 0.25);
                    a.drum(Drum::HatClosed, at(s + 2), 0.25, 0.35, 0.1);
                }
                a.drum(Drum::Rim, at(12), 0.3, 0.2, 0.3);
                break;
            case DrumStyle::Ambient:
                if (b % 4 == 0)
                    a.drum(Drum::Timpani, at(0), 0.45, 0.0, 0.7);
                a.drum(Drum::Shaker, at(6), 0.3, 0.4, 0.5);
                a.drum(Drum::Shaker, at(14), 0.35, -0.4, 0.5);
                break;
            }
        }
    }

    Buffer mix = a.dry;
    // Each send is processed once for the whole song and mixed back at the song's wet levels,
    // scaled by 3 for reverb and 2 for delay.
    mix.mix(reverbOf(a.reverbSend, def.reverbRoom, 0.35), def.reverbWet * 3.0);
    mix.mix(delayOf(a.delaySend, st * 3.0, 0.42), def.delayWet * 2.0);
    if (def.loops) {
        // Wraps everything past loopFrames onto the start, so reverb and delay tails carry across
        // the loop point without a seam.
        foldTail(mix, loopFrames);
    } else {
        // The intro ends: let the last chord ring for four seconds, then fade.
        const size_t end = std::min(mix.frames(), loopFrames);
        const size_t fade = size_t(2.5 * kRate);
        // A linear fade: gain is 1 at end - fade and falls to 1/fade at the last kept frame. The
        // buffer is then cut at end.
        for (size_t i = end - fade; i < end; ++i) {
            const float g = float(end - i) / float(fade);
            mix.l[i] *= g;
            mix.r[i] *= g;
        }
        mix.l.resize(end);
        mix.r.resize(end);
    }
    master(mix, -16.0, 0.89);
    return mix;
}

} // namespace audiogen
