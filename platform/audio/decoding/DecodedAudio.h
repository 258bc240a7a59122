#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The samples of a sound file as floats in -1..1, the channels of a sample frame side by side.
struct DecodedAudio {
    // More samples than this (about twelve minutes of stereo sound at 48 kHz) are refused, so a small
    // file cannot claim gigabytes of memory.
    static constexpr std::int64_t kMaximumSamples = std::int64_t{1} << 26;

    // How many samples a decoder may make, and why a sound that needs more is refused.
    struct Limit {
        std::int64_t samples = kMaximumSamples;
        std::string reason = "the sound is too long to be held in memory";
    };

    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
};

}  // namespace engine
