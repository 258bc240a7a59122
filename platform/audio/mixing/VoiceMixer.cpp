#include "platform/audio/mixing/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr unsigned kSnapshotFresh = 4;
constexpr unsigned kSnapshotIndexMask = 3;

struct ClipCursor {
    const float* data;
    std::int64_t frames;
    int channels;
};

// Linear interpolation between the frame at `position` and the next; past the last frame the next is
// the first for a looping voice and the last otherwise.
float InterpolatedSample(const ClipCursor& clip, double position, int channel, bool loop) {
    const auto first = static_cast<std::int64_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(first));
    std::int64_t second = first + 1;
    if (second >= clip.frames)
        second = loop ? 0 : clip.frames - 1;
    const float a = clip.data[first * clip.channels + channel];
    const float b = clip.data[second * clip.channels + channel];
    return a + (b - a) * fraction;
}

// A whole stretch of frames at the output's rate: the sum a plain loop would do.
void AddWholeFrames(const ClipCursor& clip, std::int64_t from, std::span<float> stereo, float left,
                    float right) {
    const float* at = clip.data + from * clip.channels;
    const std::size_t frames = stereo.size() / 2;
    if (clip.channels == 1) {
        for (std::size_t i = 0; i < frames; ++i) {
            stereo[2 * i] += at[i] * left;
            stereo[2 * i + 1] += at[i] * right;
        }
        return;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        stereo[2 * i] += at[2 * i] * left;
        stereo[2 * i + 1] += at[2 * i + 1] * right;
    }
}

// Back inside the clip for a looping voice; false when a voice that does not loop has run out of it.
bool WrapIntoClip(double& position, std::int64_t frames, bool loop) {
    const auto length = static_cast<double>(frames);
    if (position >= 0.0 && position < length)
        return true;
    if (!loop)
        return false;
    position = std::fmod(position, length);
    if (position < 0.0)
        position += length;
    return position < length;
}

}  // namespace

VoiceMixer::VoiceMixer(int frequency)
    : frequency_(frequency), snapshots_(std::make_unique<std::array<Snapshot, 3>>()) {
    playing_.reserve(kMaximumVoices);
    matched_.reserve(kMaximumVoices);
}

bool VoiceMixer::Publish(std::span<const AudioVoice> voices, std::span<const AudioStreamFeed> streams) {
    Snapshot& snapshot = (*snapshots_)[writing_];
    // Letting go of what the previous use of this snapshot held past the new ends frees it here, on the
    // main thread.
    const std::size_t voiceCount = std::min(voices.size(), kMaximumVoices);
    std::copy_n(voices.begin(), voiceCount, snapshot.voices.begin());
    for (std::size_t i = voiceCount; i < snapshot.voiceCount; ++i)
        snapshot.voices[i] = AudioVoice{};
    snapshot.voiceCount = voiceCount;
    const std::size_t streamCount = std::min(streams.size(), kMaximumStreams);
    std::copy_n(streams.begin(), streamCount, snapshot.streams.begin());
    for (std::size_t i = streamCount; i < snapshot.streamCount; ++i)
        snapshot.streams[i] = AudioStreamFeed{};
    snapshot.streamCount = streamCount;
    writing_ = ready_.exchange(writing_ | kSnapshotFresh, std::memory_order_acq_rel) & kSnapshotIndexMask;
    return voices.size() <= kMaximumVoices && streams.size() <= kMaximumStreams;
}

void VoiceMixer::TakeLatest() {
    if ((ready_.load(std::memory_order_acquire) & kSnapshotFresh) == 0)
        return;
    // From here on the main thread may overwrite the snapshot given back, so the voices playing until
    // now are matched by the ids kept beside them, never through their pointers.
    reading_ = ready_.exchange(reading_, std::memory_order_acq_rel) & kSnapshotIndexMask;
    const Snapshot& snapshot = (*snapshots_)[reading_];
    matched_.clear();
    for (std::size_t i = 0; i < snapshot.voiceCount; ++i) {
        const AudioVoice& voice = snapshot.voices[i];
        const auto kept = std::find_if(playing_.begin(), playing_.end(),
                                       [&](const Playing& playing) { return playing.id == voice.id; });
        matched_.push_back(kept != playing_.end() ? Playing{voice.id, &voice, kept->position, kept->ended}
                                                  : Playing{voice.id, &voice, voice.startFrame, false});
    }
    playing_.swap(matched_);
}

void VoiceMixer::Render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    TakeLatest();
    for (Playing& playing : playing_)
        MixVoice(playing, stereo);
    const Snapshot& snapshot = (*snapshots_)[reading_];
    for (std::size_t i = 0; i < snapshot.streamCount; ++i)
        snapshot.streams[i].stream->MixInto(stereo, snapshot.streams[i].gain);
    for (float& sample : stereo)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

void VoiceMixer::MixVoice(Playing& playing, std::span<float> stereo) const {
    const AudioVoice& voice = *playing.voice;
    if (playing.ended || !voice.samples || voice.samples->empty())
        return;
    const ClipCursor clip{voice.samples->data(),
                          static_cast<std::int64_t>(voice.samples->size()) / voice.channels, voice.channels};
    const std::size_t frames = stereo.size() / 2;
    std::size_t done = 0;
    while (done < frames) {
        if (!WrapIntoClip(playing.position, clip.frames, voice.loop)) {
            playing.ended = true;
            return;
        }
        const double whole = std::floor(playing.position);
        if (voice.step == 1.0 && whole == playing.position) {
            const auto from = static_cast<std::int64_t>(whole);
            const std::size_t run =
                std::min<std::size_t>(frames - done, static_cast<std::size_t>(clip.frames - from));
            AddWholeFrames(clip, from, stereo.subspan(2 * done, 2 * run), voice.gainLeft, voice.gainRight);
            done += run;
            playing.position += static_cast<double>(run);
            continue;
        }
        const int right = clip.channels > 1 ? 1 : 0;
        stereo[2 * done] += InterpolatedSample(clip, playing.position, 0, voice.loop) * voice.gainLeft;
        stereo[2 * done + 1] +=
            InterpolatedSample(clip, playing.position, right, voice.loop) * voice.gainRight;
        playing.position += voice.step;
        ++done;
    }
}

}  // namespace engine
