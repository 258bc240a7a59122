#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// The sound track of a playing video as interleaved float samples at one rate and channel count, written
// by the decoding worker and taken by whoever mixes it, which may be the audio device's thread: both
// sides hold the lock only to copy, and nothing allocates after construction. It keeps a bounded span of
// sound; what does not fit while nobody takes it is dropped.
class VideoAudioStream {
public:
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr int kDefaultChannels = 2;
    static constexpr double kCapacitySeconds = 2.0;

    VideoAudioStream(int sampleRate = kDefaultSampleRate, int channels = kDefaultChannels);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    // Copies up to out.size() / channels() whole sample frames into `out`; returns the frames copied.
    std::size_t Read(std::span<float> out);
    // Whole sample frames ready to be read.
    std::size_t availableFrames() const;
    // Appends whole sample frames; returns the frames kept.
    std::size_t Write(std::span<const float> samples);
    // Drops what is buffered (the video went back to its start).
    void Clear();

private:
    int sampleRate_;
    int channels_;
    mutable std::mutex mutex_;
    std::vector<float> ring_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine
