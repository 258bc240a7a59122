#pragma once

#include <memory>

#include "platform/audio/mixing/AudioSampleStream.h"

namespace engine {

// A stream the mixer adds to its output, with its gain.
struct AudioStreamFeed {
    std::shared_ptr<AudioSampleStream> stream;
    float gain = 1.0f;
};

}  // namespace engine
