#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/mixing/AudioStreamFeed.h"
#include "platform/audio/mixing/AudioVoice.h"

namespace engine {

// Mixes voices into stereo float frames at one output rate. The main thread hands over the voices and
// streams of the moment once a frame with Publish; the output's thread (a sound device's callback)
// renders with Render. The two meet at a triple buffer of fixed snapshots: neither waits for the
// other, and Render neither allocates nor frees. A voice that reaches the end of its clip without
// looping falls silent at once, whatever the main thread still hands over for it.
class VoiceMixer {
public:
    static constexpr std::size_t kMaximumVoices = 256;
    static constexpr std::size_t kMaximumStreams = 8;

    explicit VoiceMixer(int frequency);

    int frequency() const { return frequency_; }

    // The main thread: the voices and streams to mix from now on; voices and streams past the maximum
    // are left out (false then).
    bool Publish(std::span<const AudioVoice> voices, std::span<const AudioStreamFeed> streams);
    // The output's thread: overwrites `stereo` (left, right, left, ...) with the next frames of the mix,
    // each sample clamped to -1..1.
    void Render(std::span<float> stereo);

private:
    struct Snapshot {
        std::array<AudioVoice, kMaximumVoices> voices;
        std::size_t voiceCount = 0;
        std::array<AudioStreamFeed, kMaximumStreams> streams;
        std::size_t streamCount = 0;
    };
    struct Playing {
        std::uint64_t id = 0;
        const AudioVoice* voice = nullptr;
        double position = 0.0;
        bool ended = false;
    };

    void TakeLatest();
    void MixVoice(Playing& playing, std::span<float> stereo) const;

    int frequency_;
    std::unique_ptr<std::array<Snapshot, 3>> snapshots_;
    // The index of the snapshot last published, with kFresh while the output has not taken it.
    std::atomic<unsigned> ready_{1};
    unsigned writing_ = 0;  // the main thread's
    unsigned reading_ = 2;  // the output thread's
    std::vector<Playing> playing_;
    std::vector<Playing> matched_;
};

}  // namespace engine
