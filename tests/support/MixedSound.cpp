/*
 * Loads a sound file into interleaved samples and measures stretches of it. Read fills the samples
 * and their rate; the measuring methods turn seconds into frame numbers, cut the end off at the
 * length of the sound, and give 0 where there is nothing to measure.
 */
#include "tests/support/MixedSound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace brenloch::test {
namespace {

constexpr int kChannels = 2;

}  // namespace

MixedSound MixedSound::Read(const std::filesystem::path& file) {
    MixedSound sound;
    const engine::Ref<engine::AudioClip> clip = engine::AudioClip::Load(file);
    EXPECT_NE(clip, nullptr) << file;
    // The empty sound keeps its default frequency of 1, so seconds() yields 0 instead of dividing
    // by zero.
    if (clip == nullptr)
        return sound;
    EXPECT_EQ(clip->channels(), kChannels);
    sound.samples_ = *clip->sampleData();
    sound.frequency_ = clip->frequency();
    return sound;
}

double MixedSound::seconds() const {
    return static_cast<double>(samples_.size()) / kChannels / frequency_;
}

double MixedSound::Rms(int channel, double from, double to) const {
    const auto first = static_cast<std::size_t>(from * frequency_);
    const auto last = std::min(static_cast<std::size_t>(to * frequency_), samples_.size() / kChannels);
    double sum = 0.0;
    for (std::size_t frame = first; frame < last; ++frame) {
        // A frame holds one sample per channel side by side: frame 3 of the right channel is
        // sample 3 * 2 + 1 = 7.
        const double sample = samples_[frame * kChannels + channel];
        sum += sample * sample;
    }
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

double MixedSound::Frequency(int channel, double from, double to) const {
    const auto first = static_cast<std::size_t>(from * frequency_);
    const auto last = std::min(static_cast<std::size_t>(to * frequency_), samples_.size() / kChannels);
    std::size_t firstRise = 0;
    std::size_t lastRise = 0;
    int rises = 0;
    // Starts one frame in, since a rise is judged against the frame before.
    for (std::size_t frame = first + 1; frame < last; ++frame) {
        // The earlier sample must be strictly negative, so a wave resting at zero is not counted
        // again.
        if (samples_[(frame - 1) * kChannels + channel] < 0.0f &&
            samples_[frame * kChannels + channel] >= 0.0f) {
            (rises == 0 ? firstRise : lastRise) = frame;
            ++rises;
        }
    }
    // A single rise bounds no whole period.
    if (rises < 2)
        return 0.0;
    // Three rises enclose two periods: at 48000 frames a second, rises at frames 100, 200 and 300
    // give 2 * 48000 / 200 = 480 Hz.
    return (rises - 1) * static_cast<double>(frequency_) / static_cast<double>(lastRise - firstRise);
}

double SineRms(double amplitude) {
    return amplitude / std::sqrt(2.0);
}

}  // namespace brenloch::test
