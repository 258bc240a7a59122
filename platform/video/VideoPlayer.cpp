/*
 * Runs playback as a set of flags that Advance moves on. Prepare and Play set the flags, start a
 * decoder when the clip has a usable file and register with VideoPlayback; later Advance calls
 * finish preparing, then move time_, show due pictures, feed the sound and handle the end.
 * Pictures come before sound because showing them can hold time_ back. Event handlers may call the
 * player again, so code that goes on after an event reads the flags anew.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/mixing/SpatialGain.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/video/VideoPlayback.h"
#include "platform/video/decoding/VideoAudioStream.h"
#include "platform/video/decoding/VideoDecoder.h"

namespace engine {
namespace {

// A frame is due once the clock is this close to its time, so sums of frame deltas that land a rounding
// step short of a frame's time still show it.
constexpr double kFrameTimeTolerance = 1e-6;

// On the virtual clock the player waits for each due frame to be decoded.
bool WaitsForFrames() {
    return Engine::Get().virtualClock() != nullptr;
}

}  // namespace

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Property("clip", &VideoPlayer::clip, &VideoPlayer::SetClip)
        .Property("targetTexture", &VideoPlayer::targetTexture, &VideoPlayer::SetTargetTexture)
        .Property("isLooping", &VideoPlayer::isLooping, &VideoPlayer::SetIsLooping)
        .Property("playbackSpeed", &VideoPlayer::playbackSpeed, &VideoPlayer::SetPlaybackSpeed)
        .Property("skipOnDrop", &VideoPlayer::skipOnDrop, &VideoPlayer::SetSkipOnDrop)
        .Property("audioOutputMode", &VideoPlayer::audioOutputMode, &VideoPlayer::SetAudioOutputMode)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}
ENGINE_REFLECTION(VideoPlayer);

// Defined here, where VideoDecoder is a complete type; the header only declares it, and unique_ptr
// needs the full type to destroy it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Stop drops the old clip's decoder and sound; the player's own texture goes too, as it has the
// old clip's size. The new clip needs its own Prepare or Play.
void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    if (clip == clip_)
        return;
    clip_ = std::move(clip);
    Stop();
    preparing_ = false;
    prepared_ = false;
    audio_ = nullptr;
    if (texture_ != nullptr)
        Object::Destroy(texture_);
    texture_ = nullptr;
}

void VideoPlayer::SetTargetTexture(Ref<RenderTexture> texture) {
    targetTexture_ = std::move(texture);
    if (prepared_)
        MakeOwnTexture();
    if (decoder_ != nullptr)
        decoder_->Resize(pictureWidth(), pictureHeight());
}

int VideoPlayer::pictureWidth() const {
    return targetTexture_ != nullptr ? targetTexture_->width() : clip_->width();
}

int VideoPlayer::pictureHeight() const {
    return targetTexture_ != nullptr ? targetTexture_->height() : clip_->height();
}

void VideoPlayer::MakeOwnTexture() {
    if (targetTexture_ == nullptr && texture_ == nullptr)
        texture_ = Texture::Create(clip_->name(), clip_->width(), clip_->height());
}

void VideoPlayer::SetPlaybackSpeed(float speed) {
    // The negated comparison refuses NaN as well, since NaN >= 0 is false.
    if (!(speed >= 0.0f)) {
        Debug::LogError("VideoPlayer '" + name() + "': the playback speed cannot be negative.", this);
        return;
    }
    playbackSpeed_ = speed;
}

std::uint16_t VideoPlayer::audioTrackCount() const {
    return clip_ != nullptr && clip_->error().empty() ? static_cast<std::uint16_t>(clip_->audioTrackCount())
                                                      : 0;
}

void VideoPlayer::SetControlledAudioTrackCount(std::uint16_t count) {
    if (count > kControlledAudioTrackMaxCount) {
        Debug::LogError("VideoPlayer '" + name() + "' controls " +
                            std::to_string(kControlledAudioTrackMaxCount) + " sound tracks at most, not " +
                            std::to_string(count) + ".",
                        this);
        return;
    }
    controlledAudioTrackCount_ = count;
}

VideoPlayer::AudioTrack* VideoPlayer::TrackAt(std::uint16_t index, const char* what) {
    if (index < audioTracks_.size())
        return &audioTracks_[index];
    Debug::LogError("VideoPlayer '" + name() + "' cannot set the " + what + " of sound track " +
                        std::to_string(index) + ": it controls tracks 0 to " +
                        std::to_string(kControlledAudioTrackMaxCount - 1) + ".",
                    this);
    return nullptr;
}

const VideoPlayer::AudioTrack* VideoPlayer::TrackAt(std::uint16_t index) const {
    return index < audioTracks_.size() ? &audioTracks_[index] : nullptr;
}

void VideoPlayer::EnableAudioTrack(std::uint16_t track, bool enabled) {
    if (AudioTrack* settings = TrackAt(track, "decoding"))
        settings->enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(std::uint16_t track) const {
    const AudioTrack* settings = TrackAt(track);
    return settings != nullptr && settings->enabled;
}

void VideoPlayer::SetTargetAudioSource(std::uint16_t track, Ref<AudioSource> source) {
    if (AudioTrack* settings = TrackAt(track, "audio source"))
        settings->target = std::move(source);
}

Ref<AudioSource> VideoPlayer::GetTargetAudioSource(std::uint16_t track) const {
    const AudioTrack* settings = TrackAt(track);
    return settings != nullptr ? settings->target : nullptr;
}

void VideoPlayer::SetDirectAudioVolume(std::uint16_t track, float volume) {
    if (AudioTrack* settings = TrackAt(track, "direct volume"))
        settings->directVolume = std::clamp(volume, 0.0f, 1.0f);
}

float VideoPlayer::GetDirectAudioVolume(std::uint16_t track) const {
    const AudioTrack* settings = TrackAt(track);
    return settings != nullptr ? settings->directVolume : 0.0f;
}

void VideoPlayer::SetDirectAudioMute(std::uint16_t track, bool mute) {
    if (AudioTrack* settings = TrackAt(track, "direct mute"))
        settings->directMute = mute;
}

bool VideoPlayer::GetDirectAudioMute(std::uint16_t track) const {
    const AudioTrack* settings = TrackAt(track);
    return settings != nullptr && settings->directMute;
}

Ref<Texture> VideoPlayer::texture() const {
    if (!prepared_)
        return nullptr;
    return targetTexture_ != nullptr ? Ref<Texture>(targetTexture_.get()) : texture_;
}

void VideoPlayer::Prepare() {
    if (clip_ == nullptr) {
        Debug::LogWarning("VideoPlayer '" + name() + "' has no clip to prepare.", this);
        return;
    }
    if (prepared_ || preparing_)
        return;
    preparing_ = true;
    requestFrame_ = Time::frameCount();
    // A clip without a usable file gets no decoder but is tracked all the same, so that
    // FinishPreparing can raise its error or give it an empty picture.
    if (HasFile())
        StartDecoder();
    VideoPlayback::Track(*this);
}

void VideoPlayer::Play() {
    if (clip_ == nullptr) {
        Debug::LogWarning("VideoPlayer '" + name() + "' has no clip to play.", this);
        return;
    }
    Prepare();
    if (playing_)
        return;
    // prepared_ outlasts the decoder: Stop and the end of a clip that does not loop both drop it.
    if (prepared_ && decoder_ == nullptr && HasFile())
        StartDecoder();
    playing_ = true;
    paused_ = false;
    requestFrame_ = Time::frameCount();
    VideoPlayback::Track(*this);
}

// startedCounting_ and the decoder stay as they are, so a later Play goes on from here and
// started_ is not raised a second time.
void VideoPlayer::Pause() {
    if (!playing_)
        return;
    playing_ = false;
    paused_ = true;
    sound_.Silence();
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    startedCounting_ = false;
    time_ = 0.0;
    frame_ = -1;
    // The decoder fills audio_, so it goes first; a stream cleared before that could be filled
    // again.
    decoder_ = nullptr;
    sound_.Restart();
    if (audio_ != nullptr)
        audio_->Clear();
}

bool VideoPlayer::Advance(double seconds) {
    // A Prepare or Play made in this same frame waits for the next one, so the delta of the frame
    // that asked is not counted.
    if (Time::frameCount() == requestFrame_)
        return preparing_ || playing_;
    if (preparing_) {
        // Playback waiting for the picture starts counting with the frame after it is prepared.
        FinishPreparing();
        return preparing_ || playing_;
    }
    if (playing_ && clip_ != nullptr)
        AdvancePlayback(seconds);
    return playing_;
}

bool VideoPlayer::HasFile() const {
    return clip_ != nullptr && !clip_->file().empty() && clip_->error().empty();
}

bool VideoPlayer::DecodesSound() const {
    return audioTrackCount() > 0 && controlledAudioTrackCount_ > 0 && audioTracks_[0].enabled;
}

void VideoPlayer::StartDecoder(std::vector<std::vector<std::uint8_t>> storage) {
    // The track is resampled to the open output's rate, or to the usual one while none is open.
    const int rate = AudioOutput::isOpen() ? AudioOutput::frequency() : VideoAudioStream::kDefaultSampleRate;
    // A stream with the right rate is used again, so holders of audioStream() keep the same one
    // through a loop.
    if (!DecodesSound())
        audio_ = nullptr;
    else if (audio_ == nullptr || audio_->sampleRate() != rate)
        audio_ = std::make_shared<VideoAudioStream>(rate);
    decoder_ = std::make_unique<VideoDecoder>(clip_->file(), pictureWidth(), pictureHeight(), audio_,
                                              std::move(storage));
}

void VideoPlayer::FinishPreparing() {
    if (clip_ == nullptr) {
        preparing_ = false;
        return;
    }
    // Has to come before the file checks: HasFile is false for a clip with an error, which would
    // otherwise be prepared as an empty picture.
    if (!clip_->error().empty()) {
        // Opening the clip logged the reason already.
        RaiseError(clip_->error());
        return;
    }
    // False means either that the first picture is still to come, with preparing_ left set for
    // another try next frame, or that RaiseError has already cleared the flags.
    if (HasFile() && !FirstFrameDecoded())
        return;
    preparing_ = false;
    // Set before ShowFramesUpTo, because Show puts the picture into texture(), which is null until
    // prepared_ is true.
    prepared_ = true;
    MakeOwnTexture();
    if (HasFile())
        ShowFramesUpTo(0.0);
    prepareCompleted_.Invoke(*this);
}

bool VideoPlayer::FirstFrameDecoded() {
    FrameQueue& frames = decoder_->frames();
    if (WaitsForFrames())
        frames.WaitForFront();
    if (frames.FrontTime() || !frames.drained())
        return frames.FrontTime().has_value();
    if (const std::string error = frames.error(); !error.empty()) {
        Fail(error);
        return false;
    }
    // A file without pictures plays as an empty picture.
    return true;
}

void VideoPlayer::AdvancePlayback(double seconds) {
    if (!startedCounting_) {
        startedCounting_ = true;
        started_.Invoke(*this);
        if (!playing_)
            return;
    }
    // Played again after its end, a clip that does not loop has no sound left to give.
    const bool soundDue = time_ < clip_->length();
    // At speed 1.5 a frame of 0.02 s adds 0.03 s. soundDue is taken before this step, so the step
    // that crosses the end still feeds the last of the sound.
    time_ += seconds * playbackSpeed_;
    if (HasFile() && !ShowFramesUpTo(time_))
        return;
    if (soundDue)
        FeedSound();
    // The tolerance makes 1.9999999 s count as the end of a 2 s clip instead of waiting one more
    // frame.
    if (time_ + kFrameTimeTolerance >= clip_->length())
        ReachEnd();
}

void VideoPlayer::ReachEnd() {
    const double length = clip_->length();
    if (!isLooping_) {
        time_ = length;
        playing_ = false;
        startedCounting_ = false;
        // What was handed over of the sound's end plays out.
        decoder_ = nullptr;
    }
    loopPointReached_.Invoke(*this);
    // The handler may have switched looping off, paused or stopped playback, or taken the clip
    // away.
    if (!isLooping_ || !playing_ || clip_ == nullptr)
        return;
    // What overshot the end carries into the next round: with a length of 2 s, 2.03 becomes 0.03.
    // For a length of 0 fmod gives NaN, and max with 0.0 as its first argument turns that into 0.
    time_ = std::max(0.0, std::fmod(time_, length));
    if (HasFile()) {
        Rewind();
        ShowFramesUpTo(time_);
    }
}

void VideoPlayer::Rewind() {
    // The pictures' storage goes on to the next round of the loop.
    std::vector<std::vector<std::uint8_t>> storage = decoder_->Stop();
    decoder_ = nullptr;
    if (audio_ != nullptr)
        audio_->Clear();
    sound_.Rewind();
    StartDecoder(std::move(storage));
}

// Takes due frames from the front of the queue and shows one at most. With frames at 0, 0.04 and
// 0.08 s and the clock at 0.09, skipping pops all three and shows the third; without skipping the
// first alone is shown and the others wait for later calls.
bool VideoPlayer::ShowFramesUpTo(double seconds) {
    FrameQueue& frames = decoder_->frames();
    const bool wait = WaitsForFrames();
    std::optional<DecodedFrame> latest;
    for (;;) {
        if (wait)
            frames.WaitForFront();
        const std::optional<double> next = frames.FrontTime();
        if (!next || *next > seconds + kFrameTimeTolerance || (latest && !skipOnDrop_))
            break;
        if (latest)
            frames.Recycle(std::move(latest->rgba));
        latest = frames.Pop();
    }
    if (latest)
        Show(*latest);
    // Frames decoded before the failure are used up first. The reason is kept in a string of its
    // own, since Fail drops the decoder and its queue.
    if (const std::string error = frames.error(); !error.empty() && frames.drained()) {
        Fail(error);
        return false;
    }
    // Holds the clock at the time of the next frame to show: after frame 3 at 25 frames a second,
    // time_ stops at 4 / 25 = 0.16 s until frame 4 has been shown.
    if (!skipOnDrop_ && clip_->frameRate() > 0.0)
        time_ = std::min(time_, static_cast<double>(frame_ + 1) / clip_->frameRate());
    return true;
}

// The buffer the texture gives back goes to the queue for reuse. At 640 by 360 a fitting frame
// holds 921600 bytes; one of another size is dropped and the old picture stays, though frame_
// moves on.
void VideoPlayer::Show(DecodedFrame& frame) {
    frame_ = frame.index;
    const Ref<Texture> picture = texture();
    if (picture == nullptr)
        return;
    // Frames decoded before the target texture changed have the old size; the next ones fit.
    const std::size_t fits =
        static_cast<std::size_t>(picture->width()) * static_cast<std::size_t>(picture->height()) * 4;
    if (frame.rgba.size() == fits)
        decoder_->frames().Recycle(picture->ExchangePixels(std::move(frame.rgba)));
}

void VideoPlayer::Fail(const std::string& reason) {
    Debug::LogError("VideoPlayer '" + name() + "' cannot play '" + clip_->file().string() + "': " + reason,
                    this);
    RaiseError(reason);
}

// The event comes last, so a handler finds a stopped, unprepared player and can set another clip
// at once.
void VideoPlayer::RaiseError(const std::string& reason) {
    decoder_ = nullptr;
    sound_.Restart();
    preparing_ = false;
    prepared_ = false;
    playing_ = false;
    startedCounting_ = false;
    errorReceived_.Invoke(*this, reason);
}

void VideoPlayer::FeedSound() {
    if (audio_ == nullptr || decoder_ == nullptr || audioOutputMode_ == VideoAudioOutputMode::APIOnly)
        return;
    // The lead is measured in output time, so it scales with the speed: at 1.0 s and speed 2 the
    // target is 1.2 s into the clip. The clip's length caps it.
    const double until = std::min(time_ + VideoSoundFeed::kLeadSeconds * playbackSpeed_, clip_->length());
    if (WaitsForFrames())
        decoder_->WaitForSound(sound_.FramesDue(*audio_, until));
    sound_.Feed(*audio_, until, playbackSpeed_, SoundGain());
}

// No gain and a gain of 0 differ: without one the feed leaves the output's mix, while a muted
// direct track stays in it and writes silence.
std::optional<StereoGain> VideoPlayer::SoundGain() const {
    const AudioTrack& track = audioTracks_[0];
    if (controlledAudioTrackCount_ == 0 || !track.enabled)
        return std::nullopt;
    if (audioOutputMode_ == VideoAudioOutputMode::Direct) {
        const float gain = track.directMute ? 0.0f : track.directVolume;
        return StereoGain{gain, gain};
    }
    if (audioOutputMode_ == VideoAudioOutputMode::AudioSource && track.target != nullptr &&
        track.target->isActiveAndEnabled())
        return SpatialGain::Of(*track.target, AudioListener::Current());
    return std::nullopt;
}

}  // namespace engine
