#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The samples of a sound file as floats in -1..1, the channels of a sample frame side by side.
struct DecodedAudio {
    // More samples than this (about twelve minutes of stereo sound at 48 kHz) are refused, so a small
    // file cannot claim gigabytes of memory.
    static constexpr std::int64_t kMaximumSamples = std::int64_t{1} << 26;

    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
};

}  // namespace engine
