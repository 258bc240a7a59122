#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/mixing/StereoGain.h"

namespace engine {

class AudioSampleStream;
class VideoAudioStream;

// A playing video's sound track on its way to the sound output, in step with the player's clock: each
// frame the player says how far into the clip the sound is due, and the feed takes that much more of the
// decoded track, steps through it at the playback speed (a faster clip sounds higher), scales it by the
// gain of each channel and writes it into a stream the output mixes on its own thread. The stream and the
// working room are made once; nothing is locked or allocated on the mixer's side.
class VideoSoundFeed {
public:
    // The feed keeps this much playback time ahead of the clock, so the output does not run dry between
    // two frames; the mixer still starts the sound with the clip.
    static constexpr double kLeadSeconds = 0.1;

    VideoSoundFeed() = default;
    ~VideoSoundFeed();
    VideoSoundFeed(const VideoSoundFeed&) = delete;
    VideoSoundFeed& operator=(const VideoSoundFeed&) = delete;

    // The track's frames still to take to reach `untilSeconds` into the clip.
    std::size_t FramesDue(const VideoAudioStream& track, double untilSeconds) const;
    // Takes the track's sound up to `untilSeconds` into the clip, or what of it is decoded, and hands it to
    // the output at `speed` times its rate with `gain` on each channel. Without a gain, or while no output
    // is open, the sound is taken and dropped, so the track stays in step with the clock.
    void Feed(VideoAudioStream& track, double untilSeconds, double speed,
              const std::optional<StereoGain>& gain);
    // Takes the stream out of the output's mix; what it holds plays when the feed is heard again (pause).
    void Silence();
    // The track starts over from the clip's start; what was handed over plays on (a loop).
    void Rewind();
    // Drops what was handed over and starts from the clip's start (stop).
    void Restart();

private:
    // Makes the stream and adds it to the output's mix; false while the output is closed.
    bool Heard();
    // Steps through the `frames` just taken, after the last frame of the take before, into the stream.
    void Resample(std::size_t frames, double step, StereoGain gain);
    void WriteMade(std::size_t frames);

    std::shared_ptr<AudioSampleStream> stream_;
    // The stream's rate: the output's when it was made.
    int outputRate_ = 0;
    std::vector<float> taken_;
    std::vector<float> made_;
    // Track frames taken since the clip's start.
    std::int64_t takenFrames_ = 0;
    // Where the next output frame falls, in track frames from the last frame of the take before.
    double position_ = 0.0;
    std::array<float, 2> last_{};
};

}  // namespace engine
