/*
 * Passes stereo frames from one thread to another through a ring. written_ and read_ are running
 * totals, not ring positions: their difference is the fill level, and each is stored by one side
 * alone.
 */
#include "platform/audio/mixing/AudioSampleStream.h"

#include <algorithm>

namespace engine {

AudioSampleStream::AudioSampleStream(std::size_t capacityFrames)
    : ring_(std::max<std::size_t>(capacityFrames, 1) * 2),
      capacity_(std::max<std::size_t>(capacityFrames, 1)) {}

std::size_t AudioSampleStream::Write(std::span<const float> stereo) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    // With a capacity of 4, 6 frames written and 3 read, one frame has room and goes to slot 6 % 4
    // = 2.
    const std::size_t room = capacity_ - (written - read_.load(std::memory_order_acquire));
    const std::size_t frames = std::min(room, stereo.size() / 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t at = ((written + i) % capacity_) * 2;
        ring_[at] = stereo[2 * i];
        ring_[at + 1] = stereo[2 * i + 1];
    }
    // Released after the copy, so a mixer that sees the new count also sees the samples.
    written_.store(written + frames, std::memory_order_release);
    return frames;
}

std::size_t AudioSampleStream::available() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

std::size_t AudioSampleStream::MixInto(std::span<float> stereo, float gain) {
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t frames = std::min(written_.load(std::memory_order_acquire) - read, stereo.size() / 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t at = ((read + i) % capacity_) * 2;
        stereo[2 * i] += ring_[at] * gain;
        stereo[2 * i + 1] += ring_[at + 1] * gain;
    }
    // Until this store the producer counts these frames as occupied and does not overwrite them.
    read_.store(read + frames, std::memory_order_release);
    return frames;
}

}  // namespace engine
