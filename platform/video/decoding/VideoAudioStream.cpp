/*
 * Keeps interleaved samples in a ring of fixed size, shared by writer and reader under one mutex.
 * start_ marks the oldest sample and size_ counts those held, both in single floats, while the
 * methods report whole frames. A full ring turns new sound away and keeps the old.
 */
#include "platform/video/decoding/VideoAudioStream.h"

#include <algorithm>
#include <cmath>

namespace engine {

VideoAudioStream::VideoAudioStream(int sampleRate, int channels)
    : sampleRate_(sampleRate),
      channels_(channels),
      ring_(static_cast<std::size_t>(std::ceil(kCapacitySeconds * sampleRate)) *
            static_cast<std::size_t>(channels)) {}

std::size_t VideoAudioStream::Read(std::span<float> out) {
    std::lock_guard lock(mutex_);
    // Rounding down to whole frames keeps the channels aligned: with 2 channels, room for 7 floats
    // takes at most 6.
    const std::size_t count = std::min(out.size() / channels_ * channels_, size_);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = ring_[(start_ + i) % ring_.size()];
    start_ = (start_ + count) % ring_.size();
    size_ -= count;
    return count / channels_;
}

std::size_t VideoAudioStream::availableFrames() const {
    std::lock_guard lock(mutex_);
    return size_ / channels_;
}

std::size_t VideoAudioStream::Write(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    const std::size_t room = (ring_.size() - size_) / channels_ * channels_;
    const std::size_t count = std::min(samples.size() / channels_ * channels_, room);
    for (std::size_t i = 0; i < count; ++i)
        ring_[(start_ + size_ + i) % ring_.size()] = samples[i];
    size_ += count;
    return count / channels_;
}

void VideoAudioStream::Clear() {
    std::lock_guard lock(mutex_);
    start_ = 0;
    size_ = 0;
}

}  // namespace engine
