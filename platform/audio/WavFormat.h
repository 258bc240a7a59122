#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace engine {

// What the header of a RIFF/WAVE file says about its sound: enough to know its length without
// decoding it.
struct WavFormat {
    int channels = 0;
    int frequency = 0;
    std::int64_t samples = 0;  // sample frames (one sample for every channel)

    // Reads the chunks of a `size`-byte WAVE stream (fmt and data; others are skipped). On a damaged
    // or unsupported stream: nothing, with the reason in `error`.
    static std::optional<WavFormat> Read(std::istream& in, std::int64_t size, std::string& error);
};

}  // namespace engine
