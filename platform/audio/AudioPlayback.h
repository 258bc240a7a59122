#pragma once

#include <vector>

namespace engine {

class AudioSource;
struct AudioVoice;

// Keeps the playback clocks of the sources that have voices: once per frame (a stage hook after
// LateUpdate) each one advances by the frame's unscaled time; sources with no voice left drop out.
class AudioPlayback {
public:
    static void Track(AudioSource& source);
    // The voices of every tracked source as heard by the current listener, for a mix at `frequency` Hz.
    static void CollectVoices(std::vector<AudioVoice>& voices, int frequency);

private:
    static void AdvanceAll();
};

}  // namespace engine
