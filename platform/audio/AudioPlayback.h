#pragma once

namespace engine {

class AudioSource;

// Keeps the playback clocks of the sources that have voices: once per frame (a stage hook after
// LateUpdate) each one advances by the frame's unscaled time; sources with no voice left drop out.
class AudioPlayback {
public:
    static void Track(AudioSource& source);

private:
    static void AdvanceAll();
};

}  // namespace engine
