#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace engine {

// What the header of a RIFF/WAVE file says about its sound, and where its samples are.
struct WavFormat {
    enum class Encoding { Integer, Float };

    Encoding encoding = Encoding::Integer;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    std::int64_t samples = 0;     // sample frames (one sample for every channel)
    std::int64_t dataOffset = 0;  // where the first sample frame starts in the stream

    int bytesPerSample() const { return bitsPerSample / 8; }

    // Reads the chunks of a `size`-byte WAVE stream (fmt and data; others are skipped). Integer PCM of
    // 8, 16, 24 or 32 bits and 32-bit float are understood. On a damaged or unsupported stream, or one
    // whose block size disagrees with its channels and sample size: nothing, with the reason in `error`.
    static std::optional<WavFormat> Read(std::istream& in, std::int64_t size, std::string& error);
};

}  // namespace engine
