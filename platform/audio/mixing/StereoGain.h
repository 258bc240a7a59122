#pragma once

namespace engine {

// The gain of each output channel.
struct StereoGain {
    float left = 0.0f;
    float right = 0.0f;
};

}  // namespace engine
