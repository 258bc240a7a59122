/*
 * Carries decoded track samples to the output as stereo at the playback speed. Feed reads the
 * frames FramesDue asks for in chunks, and Resample interpolates them into made_, which WriteMade
 * passes to the stream that Heard has put in the mix. takenFrames_ follows the track even while
 * nothing is heard; position_ and last_ carry the fractional place and the last frame from one
 * chunk to the next, so the joins stay smooth.
 */
#include "platform/video/VideoSoundFeed.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/audio/mixing/AudioSampleStream.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/video/decoding/VideoAudioStream.h"

namespace engine {
namespace {

constexpr std::size_t kTakeFrames = 4096;
constexpr std::size_t kMadeFrames = 4096;
constexpr double kStreamSeconds = 1.0;

}  // namespace

VideoSoundFeed::~VideoSoundFeed() {
    Silence();
}

// At 48000 Hz, 0.5 s means frame 24000; with 20000 taken, 4000 are due. A target behind what was
// taken, as after a drop in speed, gives 0.
std::size_t VideoSoundFeed::FramesDue(const VideoAudioStream& track, double untilSeconds) const {
    const auto target =
        static_cast<std::int64_t>(std::floor(std::max(untilSeconds, 0.0) * track.sampleRate()));
    return target > takenFrames_ ? static_cast<std::size_t>(target - takenFrames_) : 0;
}

void VideoSoundFeed::Feed(VideoAudioStream& track, double untilSeconds, double speed,
                          const std::optional<StereoGain>& gain) {
    const bool heard = gain.has_value() && Heard();
    if (!heard) {
        Silence();
        position_ = 0.0;
        last_ = {};
    }
    const auto channels = static_cast<std::size_t>(track.channels());
    taken_.resize(kTakeFrames * channels);
    for (std::size_t due = FramesDue(track, untilSeconds); due > 0;) {
        const std::size_t frames =
            track.Read(std::span<float>(taken_.data(), std::min(due, kTakeFrames) * channels));
        // Nothing more is decoded yet; what was not read stays uncounted and falls due again next
        // time.
        if (frames == 0)
            return;
        takenFrames_ += static_cast<std::int64_t>(frames);
        due -= frames;
        if (heard)
            Resample(frames, speed * track.sampleRate() / outputRate_, *gain);
    }
}

// Steps through the chunk by linear interpolation. With 4 frames, a step of 1.5 and position_ at 0
// it makes output at 0, 1.5 and 3, and the next place, 4.5, is carried over as 0.5.
void VideoSoundFeed::Resample(std::size_t frames, double step, StereoGain gain) {
    const std::size_t channels = taken_.size() / kTakeFrames;
    // Frame 0 is the last one of the take before, frames 1 to `frames` those just taken.
    const auto sample = [&](std::size_t frame, std::size_t channel) {
        // A mono track feeds both sides; of more than two channels the first two are used.
        return frame == 0 ? last_[channel] : taken_[(frame - 1) * channels + std::min(channel, channels - 1)];
    };
    const float gains[2] = {gain.left, gain.right};
    std::size_t made = 0;
    while (position_ < static_cast<double>(frames)) {
        const auto frame = static_cast<std::size_t>(position_);
        const auto fraction = static_cast<float>(position_ - static_cast<double>(frame));
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const float from = sample(frame, channel);
            made_[2 * made + channel] =
                (from + (sample(frame + 1, channel) - from) * fraction) * gains[channel];
        }
        if (++made == kMadeFrames) {
            WriteMade(made);
            made = 0;
        }
        position_ += step;
    }
    WriteMade(made);
    position_ -= static_cast<double>(frames);
    last_ = {sample(frames, 0), sample(frames, 1)};
}

void VideoSoundFeed::WriteMade(std::size_t frames) {
    stream_->Write(std::span<const float>(made_.data(), 2 * frames));
}

bool VideoSoundFeed::Heard() {
    if (!AudioOutput::isOpen())
        return false;
    if (stream_ == nullptr || outputRate_ != AudioOutput::frequency()) {
        Silence();
        outputRate_ = AudioOutput::frequency();
        stream_ = std::make_shared<AudioSampleStream>(static_cast<std::size_t>(outputRate_ * kStreamSeconds));
        made_.resize(2 * kMadeFrames);
    }
    AudioOutput::AddStream(stream_);
    return true;
}

void VideoSoundFeed::Silence() {
    if (stream_ != nullptr)
        AudioOutput::RemoveStream(*stream_);
}

// position_ and last_ stay, so interpolation runs on across the loop's seam.
void VideoSoundFeed::Rewind() {
    takenFrames_ = 0;
}

void VideoSoundFeed::Restart() {
    Silence();
    stream_ = nullptr;
    takenFrames_ = 0;
    position_ = 0.0;
    last_ = {};
}

}  // namespace engine
