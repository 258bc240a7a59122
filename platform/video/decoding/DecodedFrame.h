#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One decoded picture of a video: its place in the clip and its pixels, 8-bit RGBA with rows from the
// top at the size the decoder was asked for.
struct DecodedFrame {
    // 0 for the first picture of the file.
    long index = 0;
    // Seconds from the start of the clip.
    double time = 0.0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
