#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace engine {

// One voice as the main thread hands it to the mixer: a clip's samples, how fast to step through them
// and the gain of each output channel.
struct AudioVoice {
    // A voice keeps its id from one hand-over to the next; a new id starts the voice again from
    // startFrame (a new play, a seek).
    std::uint64_t id = 0;
    AudioClip::Samples samples;  // empty: silence
    int channels = 1;
    // In the clip's sample frames.
    double startFrame = 0.0;
    // Clip frames per output frame (the pitch times the clip's rate over the output's); below zero the
    // clip plays backwards.
    double step = 1.0;
    bool loop = false;
    float gainLeft = 0.0f;
    float gainRight = 0.0f;
};

}  // namespace engine
