#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Sound made elsewhere (a video's audio track, a generator) on its way to the mixer: stereo sample
// frames at the output's rate, written by one producer thread and read by the mixer's thread, with no
// lock and no allocation after it is made. What the mixer finds missing is silence.
class AudioSampleStream {
public:
    explicit AudioSampleStream(std::size_t capacityFrames);

    // The producer: copies as many whole frames of `stereo` (left, right, left, ...) as there is room
    // for; returns the number of frames taken.
    std::size_t Write(std::span<const float> stereo);
    // Frames written and not yet mixed.
    std::size_t available() const;
    std::size_t capacity() const { return capacity_; }

    // The mixer: adds up to the frames of `stereo` from the stream, times `gain`; returns the frames read.
    std::size_t MixInto(std::span<float> stereo, float gain);

private:
    std::vector<float> ring_;
    std::size_t capacity_;
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace engine
