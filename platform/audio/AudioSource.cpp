/*
 * Runs a source's playback as a few flags and clocks. Play and PlayOneShot start a voice and hand
 * the source to AudioPlayback, which calls Advance to move the clocks and AppendVoices to describe
 * the voices for a mix. The source's own clip runs on time_, while each one-shot counts its own
 * elapsed time; pitch, pause and Stop act on both kinds.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioPlayback.h"
#include "platform/audio/mixing/AudioVoice.h"
#include "platform/audio/mixing/SpatialGain.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kMaximumPitch = 3.0f;
constexpr float kMaximumDopplerLevel = 5.0f;
constexpr float kMaximumSpread = 360.0f;

// Voice ids are never reused in a run, so the mixer cannot mistake a new voice for an old one.
std::uint64_t NextVoiceId() {
    static std::uint64_t lastId = 0;
    return ++lastId;
}

// The voice of `clip` from `seconds` into it; a voice that starts at the very end (played backwards)
// starts on the last frame.
AudioVoice VoiceOf(const AudioClip& clip, std::uint64_t id, double seconds, double pitch, StereoGain gain,
                   int frequency) {
    // The last frame a voice may start on: 48000 samples at 48000 Hz give a length of 1 second,
    // and starting there would mean frame 48000, so it is held to 47999. The outer max keeps an
    // empty clip at 0 instead of -1.
    const double last = std::max(static_cast<double>(clip.samples()) - 1.0, 0.0);
    // The fifth value is how many clip frames pass for each mixed frame: a 24000 Hz clip at pitch
    // 1 in a 48000 Hz mix moves by 0.5. The double pitch comes first in the product, so the
    // division is not an integer one.
    return {id,
            clip.sampleData(),
            clip.channels(),
            std::min(seconds * clip.frequency(), last),
            pitch * clip.frequency() / frequency,
            false,
            gain.left,
            gain.right};
}

}  // namespace

// Properties go through the same setters as code does, so values set by name are clamped too.
void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Property("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup,
                  &AudioSource::SetOutputAudioMixerGroup)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend)
        .Property("dopplerLevel", &AudioSource::dopplerLevel, &AudioSource::SetDopplerLevel)
        .Property("spread", &AudioSource::spread, &AudioSource::SetSpread)
        .Property("minDistance", &AudioSource::minDistance, &AudioSource::SetMinDistance)
        .Property("maxDistance", &AudioSource::maxDistance, &AudioSource::SetMaxDistance)
        .Property("rolloffMode", &AudioSource::rolloffMode, &AudioSource::SetRolloffMode)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}
ENGINE_REFLECTION(AudioSource);

// Mute and distance play no part in this value.
float AudioSource::audibleVolume() const {
    return outputGroup_ != nullptr ? volume_ * outputGroup_->gain() : volume_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    // The sign is kept because it gives the direction of play; 0 is allowed and holds the clocks
    // still.
    pitch_ = std::clamp(pitch, -kMaximumPitch, kMaximumPitch);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetDopplerLevel(float level) {
    dopplerLevel_ = std::clamp(level, 0.0f, kMaximumDopplerLevel);
}

void AudioSource::SetSpread(float degrees) {
    spread_ = std::clamp(degrees, 0.0f, kMaximumSpread);
}

void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(distance, 0.0f);
    // Raising the minimum pushes the maximum up with it: with 1 and 500, a new minimum of 600
    // makes both 600. SetMaxDistance never lowers the minimum in return; it stops at it.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(distance, minDistance_);
}

bool AudioSource::MayPlay() const {
    if (isActiveAndEnabled())
        return true;
    Debug::LogWarning("Can not play a disabled audio source", this);
    return false;
}

void AudioSource::Play() {
    // Resuming keeps the position and the voice ids, so the clip and the one-shots go on where
    // they were.
    if (paused_) {
        UnPause();
        return;
    }
    // The clip is tested first, so a source without one returns without the warning of MayPlay.
    if (clip_ == nullptr || !MayPlay())
        return;
    playing_ = true;
    // Calling Play during playback restarts the clip here under a new id. Backwards play starts at
    // the full length, which VoiceOf pulls back to the last frame.
    time_ = pitch_ < 0.0f ? clip_->length() : 0.0;
    voiceId_ = NextVoiceId();
    // Advance skips a voice during the frame it started in, since that frame's delta time covers
    // time before the voice began.
    startFrame_ = Time::frameCount();
    AudioPlayback::Track(*this);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (clip == nullptr) {
        Debug::LogError("PlayOneShot was called with no clip", this);
        return;
    }
    if (!MayPlay())
        return;
    // The shot holds its own reference to the clip, so SetClip does not affect it, and several
    // shots can overlap.
    oneShots_.push_back({clip, volumeScale, NextVoiceId(), 0.0, Time::frameCount()});
    AudioPlayback::Track(*this);
}

// The source stays in AudioPlayback's list until the next AdvanceAll finds it without voices.
void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // With no voices the flag stays false; otherwise the next Play would only clear the pause and
    // start nothing.
    paused_ = hasVoices();
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return hasVoices() && !paused_;
}

float AudioSource::time() const {
    return static_cast<float>(time_);
}

void AudioSource::SetTime(float seconds) {
    if (clip_ == nullptr) {
        Debug::LogWarning("AudioSource: cannot set the time without a clip", this);
        return;
    }
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_->length()));
    // The new id makes the mixer take the voice up at the new position. Seeking does not start a
    // stopped source.
    voiceId_ = NextVoiceId();
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& voices, const AudioListener::Pose& listener,
                               int frequency) const {
    if (paused_)
        return;
    // Worked out once, as all voices of a source share its place and volume; one-shots scale it
    // further below.
    const StereoGain gain = SpatialGain::Of(*this, listener);
    if (playing_ && clip_ != nullptr) {
        voices.push_back(VoiceOf(*clip_, voiceId_, time_, pitch_, gain, frequency));
        // Only the source's own clip loops; one-shots keep the false that VoiceOf sets.
        voices.back().loop = loop_;
    }
    // A one-shot's clock runs forwards at the pitch's size whatever its sign, and so does its voice.
    for (const OneShot& shot : oneShots_) {
        if (shot.clip == nullptr)
            continue;
        const StereoGain scaled{gain.left * shot.volumeScale, gain.right * shot.volumeScale};
        voices.push_back(
            VoiceOf(*shot.clip, shot.voiceId, shot.elapsed, std::abs(pitch_), scaled, frequency));
    }
}

void AudioSource::Advance(double seconds) {
    if (paused_)
        return;
    // Clip seconds to move, signed by the pitch: 0.02 s at pitch -1.5 gives -0.03, which takes
    // time_ back by 0.03 and a one-shot forwards by 0.03.
    const double step = seconds * pitch_;
    const int frame = Time::frameCount();
    if (playing_ && startFrame_ != frame)
        AdvanceClip(step);
    for (OneShot& shot : oneShots_) {
        if (shot.startFrame != frame)
            shot.elapsed += std::abs(step);
    }
    std::erase_if(oneShots_, [](const OneShot& shot) {
        return shot.clip == nullptr || shot.elapsed >= shot.clip->length();
    });
}

void AudioSource::AdvanceClip(double step) {
    // The clip can be set to null during playback; Stop then ends the one-shots as well.
    if (clip_ == nullptr) {
        Stop();
        return;
    }
    const double length = clip_->length();
    time_ += step;
    if (loop_) {
        // The inner fmod keeps the sign of time_, so one length is added and the result wrapped
        // again: in a 2 second clip, -0.5 becomes 1.5 and 2.5 becomes 0.5. A length of 0 is
        // skipped because fmod by 0 gives NaN.
        if (length > 0.0)
            time_ = std::fmod(std::fmod(time_, length) + length, length);
        return;
    }
    // The end depends on the direction: the length going forwards, 0 going backwards. A step of 0
    // ends nothing.
    const bool pastEnd = step > 0.0 ? time_ >= length : step < 0.0 && time_ <= 0.0;
    if (pastEnd) {
        playing_ = false;
        time_ = 0.0;
    }
}

void AudioSource::EngineEnabled() {
    if (playOnAwake_)
        Play();
}

// Stop also clears a pause, so enabling the source again with playOnAwake starts the clip afresh.
void AudioSource::EngineDisabled() {
    Stop();
}

}  // namespace engine
