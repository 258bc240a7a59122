/*
 * Turns WAVE bytes into floats: WavFormat::Read finds the layout and the place of the data, then
 * each sample is converted from the original bytes by its encoding. Channel count and total size
 * are checked before the output is allocated.
 */
#include "platform/audio/decoding/WavDecoder.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "platform/audio/decoding/WavFormat.h"

namespace engine {
namespace {

constexpr int kMaximumWavChannels = 2;

// A little-endian signed integer sample of `bytes` bytes scaled to -1..1; 8-bit samples are unsigned.
float WavIntegerSample(const unsigned char* at, int bytes) {
    // Silence is 128 here: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    if (bytes == 1)
        return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    // Move the sign bit to the top, then back down with an arithmetic shift.
    const int unused = 32 - 8 * bytes;
    // For 16 bits, the bytes 00 80 make 0x8000; shifted up by 16 and back down this is -32768, and
    // divided by 32768 it gives -1.
    const auto sample = static_cast<std::int32_t>(value << unused) >> unused;
    return static_cast<float>(static_cast<double>(sample) /
                              static_cast<double>(std::int64_t{1} << (8 * bytes - 1)));
}

// Puts the four bytes together lowest first, so the result depends on neither the machine's byte
// order nor the alignment of the data.
float WavFloatSample(const unsigned char* at) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | at[i];
    return std::bit_cast<float>(bits);
}

}  // namespace

std::optional<DecodedAudio> WavDecoder::Decode(std::string_view bytes, const DecodedAudio::Limit& limit,
                                               std::string& error) {
    std::istringstream in{std::string(bytes)};
    const auto format = WavFormat::Read(in, static_cast<std::int64_t>(bytes.size()), error);
    if (!format)
        return std::nullopt;
    if (format->channels > kMaximumWavChannels) {
        error = std::to_string(format->channels) + " channels; only mono and stereo are played";
        return std::nullopt;
    }
    // Samples over all channels, the unit the limit counts in.
    const std::int64_t count = format->samples * format->channels;
    if (count > limit.samples) {
        error = limit.reason;
        return std::nullopt;
    }
    DecodedAudio audio{format->channels, format->frequency, {}};
    audio.samples.resize(static_cast<std::size_t>(count));
    const int size = format->bytesPerSample();
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data() + format->dataOffset);
    for (std::int64_t i = 0; i < count; ++i, at += size) {
        const float sample =
            format->encoding == WavFormat::Encoding::Float ? WavFloatSample(at) : WavIntegerSample(at, size);
        // NaN and infinity become silence, as they would spread through any sum they are mixed
        // into.
        audio.samples[static_cast<std::size_t>(i)] = std::isfinite(sample) ? sample : 0.0f;
    }
    return audio;
}

}  // namespace engine
