/*
 * Decodes Ogg Vorbis through stb_vorbis: it opens the bytes in memory, checks channels and rate,
 * then pulls interleaved floats chunk by chunk until the decoder gives no more. The length is not
 * asked for beforehand, so the sample limit is applied as the sound grows.
 */
#include "platform/audio/decoding/OggDecoder.h"

#include <array>
#include <climits>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

constexpr int kMaximumOggChannels = 2;
constexpr int kOggChunkFrames = 4096;

// Lets unique_ptr close the decoder on each return path, the refusals included.
struct VorbisCloser {
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

}  // namespace

std::optional<DecodedAudio> OggDecoder::Decode(std::string_view bytes, const DecodedAudio::Limit& limit,
                                               std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the Ogg file is too large";
        return std::nullopt;
    }
    int code = 0;
    const std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &code, nullptr));
    if (!vorbis) {
        error = "not a readable Ogg Vorbis stream (error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.channels > kMaximumOggChannels || info.sample_rate < 1) {
        error = std::to_string(info.channels) + " channels at " + std::to_string(info.sample_rate) +
                " Hz; only mono and stereo are played";
        return std::nullopt;
    }
    DecodedAudio audio{info.channels, static_cast<int>(info.sample_rate), {}};
    std::array<float, kOggChunkFrames * kMaximumOggChannels> chunk{};
    // The call takes the room in floats over all channels but returns frames per channel: 8192
    // floats for stereo come back as at most 4096 frames.
    const int floats = kOggChunkFrames * info.channels;
    for (;;) {
        const int frames =
            stb_vorbis_get_samples_float_interleaved(vorbis.get(), info.channels, chunk.data(), floats);
        if (frames <= 0)
            break;
        // Tested before the insert, so the buffer never holds more than the limit.
        if (static_cast<std::int64_t>(audio.samples.size()) + frames * info.channels > limit.samples) {
            error = limit.reason;
            return std::nullopt;
        }
        audio.samples.insert(audio.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    return audio;
}

}  // namespace engine
