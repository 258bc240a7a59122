#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/Object.h"

namespace engine {

// A sound asset: its name, sample rate, channel count, length and, when it was loaded from a file, its
// decoded samples. A clip without samples plays as silence for its length.
class AudioClip final : public Object {
public:
    // The samples as floats in -1..1, the channels of a sample frame side by side; shared with the
    // mixer, which may still play them after the clip is gone.
    using Samples = std::shared_ptr<const std::vector<float>>;

    // Use Create or Load: clips live in the world until destroyed.
    AudioClip(std::string name, std::int64_t samples, int channels, int frequency, Samples data = {});

    // A silent clip of `samples` sample frames at `frequency` Hz. A channel count or frequency below 1 is
    // refused with an error (empty Ref).
    static Ref<AudioClip> Create(std::string name, std::int64_t samples, int channels, int frequency);
    // A clip from a sound file of the content folder, named after the file without its extension, with
    // its samples decoded: WAVE (8, 16, 24 or 32-bit integer or 32-bit float PCM) or Ogg Vorbis, mono or
    // stereo, at its own rate. A file that is missing, damaged or of another format, or that is not a
    // regular file within InputFileLimit::kContent, gives an empty Ref and one error naming the file; so
    // does one whose samples would pass the budget of every clip's decoded sound (DecodedAudioBudget).
    static Ref<AudioClip> Load(const std::filesystem::path& file);

    // Seconds.
    float length() const;
    std::int64_t samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Empty for a clip made by Create.
    const Samples& sampleData() const { return data_; }

private:
    std::int64_t samples_;
    int channels_;
    int frequency_;
    Samples data_;
};

}  // namespace engine
