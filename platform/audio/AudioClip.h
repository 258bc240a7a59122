#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/object/Object.h"

namespace engine {

// A sound asset: its name, sample rate, channel count and length. Headless runs never decode the
// samples; the length is what playback needs.
class AudioClip final : public Object {
public:
    // Use Create or Load: clips live in the world until destroyed.
    AudioClip(std::string name, std::int64_t samples, int channels, int frequency);

    // A clip of `samples` sample frames at `frequency` Hz. A channel count or frequency below 1 is
    // refused with an error (empty Ref).
    static Ref<AudioClip> Create(std::string name, std::int64_t samples, int channels, int frequency);
    // A clip from an audio file of the content folder, named after the file without its extension.
    // WAVE files are read; a file that is missing, damaged or of another format, or that is not a
    // regular file within InputFileLimit::kContent, gives an empty Ref and an error naming the file.
    static Ref<AudioClip> Load(const std::filesystem::path& file);

    // Seconds.
    float length() const;
    std::int64_t samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

private:
    std::int64_t samples_;
    int channels_;
    int frequency_;
};

}  // namespace engine
