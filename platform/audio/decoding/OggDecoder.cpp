#include "platform/audio/decoding/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kMaximumOggChannels = 2;
constexpr int kOggChunkFrames = 4096;

// The file's bytes as the Vorbis reader pulls them, with the place it reached.
struct MemoryStream {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t ReadStream(void* into, std::size_t size, std::size_t count, void* source) {
    MemoryStream& stream = *static_cast<MemoryStream*>(source);
    if (size == 0)
        return 0;
    const std::size_t items = std::min(count, (stream.bytes.size() - stream.at) / size);
    std::memcpy(into, stream.bytes.data() + stream.at, items * size);
    stream.at += items * size;
    return items;
}

// An opened file, cleared however the decoding ends.
class VorbisFile {
public:
    VorbisFile() = default;
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (open_)
            ov_clear(&file_);
    }

    // Vorbis's error code, 0 when the headers were read.
    int Open(MemoryStream& stream) {
        // Read straight through, never seeking: the whole sound is wanted, and a file cut off or damaged
        // near its end still gives what comes before.
        const ov_callbacks callbacks{ReadStream, nullptr, nullptr, nullptr};
        const int code = ov_open_callbacks(&stream, &file_, nullptr, 0, callbacks);
        open_ = code == 0;
        return code;
    }
    OggVorbis_File* get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
};

void AppendInterleaved(float** planes, int frames, int channels, std::vector<float>& samples) {
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(planes[channel][frame]);
    }
}

}  // namespace

std::optional<DecodedAudio> OggDecoder::Decode(std::string_view bytes, const DecodedAudio::Limit& limit,
                                               std::string& error) {
    MemoryStream stream{bytes};
    VorbisFile file;
    if (const int code = file.Open(stream); code != 0) {
        error = "not a readable Ogg Vorbis stream (error " + std::to_string(code) + ")";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    if (info == nullptr || info->channels < 1 || info->channels > kMaximumOggChannels || info->rate < 1) {
        error = (info == nullptr ? std::string("no") : std::to_string(info->channels)) + " channels at " +
                (info == nullptr ? std::string("no") : std::to_string(info->rate)) +
                " Hz; only mono and stereo are played";
        return std::nullopt;
    }
    DecodedAudio audio{info->channels, static_cast<int>(info->rate), {}};
    for (;;) {
        float** planes = nullptr;
        int link = 0;
        const long frames = ov_read_float(file.get(), &planes, kOggChunkFrames, &link);
        if (frames == OV_HOLE)
            continue;
        // The end, or damage past which nothing more can be read: the sound before it is kept.
        if (frames <= 0)
            break;
        const vorbis_info* linkInfo = ov_info(file.get(), link);
        if (linkInfo == nullptr || linkInfo->channels != audio.channels ||
            linkInfo->rate != audio.frequency) {
            error = "the stream changes its channels or rate part-way";
            return std::nullopt;
        }
        if (static_cast<std::int64_t>(audio.samples.size()) + frames * audio.channels > limit.samples) {
            error = limit.reason;
            return std::nullopt;
        }
        AppendInterleaved(planes, static_cast<int>(frames), audio.channels, audio.samples);
    }
    return audio;
}

}  // namespace engine
