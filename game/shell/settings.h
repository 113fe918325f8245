#pragma once
// The persistent settings: the two volumes in per cent and the song order, in the per-user store under
// application "Quorvane", group "Settings", as decimal text.
#include <QString>

namespace qv {

struct AudioSettings {
    int music = 80;
    int sound = 100;
    bool randomOrder = false;
};

// A stored value that is not a whole number gives the default; one outside 0..100 is brought within it.
int parseVolume(const QString& text, int defaultValue);

AudioSettings readAudioSettings();
void writeAudioSettings(const AudioSettings& settings);

// The player's comfort options, kept beside the volumes under keys of their own. The defaults are the game's
// own pace and behaviour.
struct ComfortSettings {
    int readingSpeed = 100;          // per cent of the game's pace, kReadingSteps
    bool clickAfterCourtLine = false; // a court line stays until a click or a key
    bool hotspotHelp = false;        // a held key outlines the examined hotspots of a place

    friend bool operator==(const ComfortSettings&, const ComfortSettings&) = default;
};

// The reading speeds offered, slowest first.
inline constexpr int kReadingSteps[] = {50, 75, 100, 125, 150, 175, 200};
// A stored speed that is not a whole number gives 100; one between steps goes to the nearest step.
int parseReadingSpeed(const QString& text);

ComfortSettings readComfortSettings();
void writeComfortSettings(const ComfortSettings& settings);

} // namespace qv
