#pragma once
// The game's music: each piece is a short description (key, tempo, chords per section, form and the
// instruments of its mood) that `renderSong` turns into audio with a seeded melody.
#include "synth.h"

#include <map>
#include <string>
#include <vector>

namespace audiogen {

enum class DrumStyle { None, Soft, Pop, Pulse, March, Brushes, Ambient };
enum class BassStyle { Whole, RootFifth, Pulse, Walking };
enum class ArpStyle { None, Up8, UpDown16, Broken8 };
enum class ChordStyle { Held, Comp };

struct SongDef {
    std::string title;
    std::string mood;
    double bpm;
    int root; // MIDI note of the key's tonic in the bass octave
    std::vector<int> scale; // seven semitone offsets
    // Chord per bar as a scale degree 0..6 for each section letter; eight bars each.
    std::map<char, std::vector<int>> chords;
    // Sections in order; a lower-case letter plays that section quietly (no drums, no melody).
    std::string form;
    bool sevenths;
    Instrument chordInstrument;
    ChordStyle chordStyle;
    Instrument lead;
    Instrument arpInstrument;
    ArpStyle arp;
    Instrument bass;
    BassStyle bassStyle;
    DrumStyle drums;
    double swing; // 0 straight .. 0.33 triplet feel
    double reverbRoom;
    double reverbWet;
    double delayWet;
    uint64_t seed;
    bool loops = true; // false: a piece with a beginning and an end (the intro)
};

// Songs 1..10 and the intro (number 0).
const SongDef& songDef(int number);
Buffer renderSong(const SongDef& def);
double songSeconds(const SongDef& def);

} // namespace audiogen
