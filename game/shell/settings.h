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

} // namespace qv
