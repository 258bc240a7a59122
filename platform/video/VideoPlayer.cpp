#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixing/AudioSampleStream.h"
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
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}
ENGINE_REFLECTION(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() {
    StopSound();
}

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
    if (!(speed >= 0.0f)) {
        Debug::LogError("VideoPlayer '" + name() + "': the playback speed cannot be negative.", this);
        return;
    }
    playbackSpeed_ = speed;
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
    if (prepared_ && decoder_ == nullptr && HasFile())
        StartDecoder();
    playing_ = true;
    paused_ = false;
    requestFrame_ = Time::frameCount();
    VideoPlayback::Track(*this);
}

void VideoPlayer::Pause() {
    if (!playing_)
        return;
    playing_ = false;
    paused_ = true;
    StopSound();
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    startedCounting_ = false;
    time_ = 0.0;
    frame_ = -1;
    decoder_ = nullptr;
    StopSound();
    if (audio_ != nullptr)
        audio_->Clear();
}

bool VideoPlayer::Advance(double seconds) {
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

void VideoPlayer::StartDecoder() {
    if (audio_ == nullptr && clip_->audioTrackCount() > 0)
        audio_ = std::make_shared<VideoAudioStream>();
    decoder_ = std::make_unique<VideoDecoder>(clip_->file(), pictureWidth(), pictureHeight(), audio_);
}

void VideoPlayer::FinishPreparing() {
    if (clip_ == nullptr) {
        preparing_ = false;
        return;
    }
    if (!clip_->error().empty()) {
        // Opening the clip logged the reason already.
        RaiseError(clip_->error());
        return;
    }
    if (HasFile() && !FirstFrameDecoded())
        return;
    preparing_ = false;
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
    time_ += seconds * playbackSpeed_;
    if (HasFile() && !ShowFramesUpTo(time_))
        return;
    HandSoundOver();
    if (time_ + kFrameTimeTolerance >= clip_->length())
        ReachEnd();
}

void VideoPlayer::ReachEnd() {
    const double length = clip_->length();
    if (!isLooping_) {
        time_ = length;
        playing_ = false;
        startedCounting_ = false;
        decoder_ = nullptr;
        StopSound();
    }
    loopPointReached_.Invoke(*this);
    if (!isLooping_ || !playing_ || clip_ == nullptr)
        return;
    time_ = std::max(0.0, std::fmod(time_, length));
    if (HasFile()) {
        Rewind();
        ShowFramesUpTo(time_);
    }
}

void VideoPlayer::Rewind() {
    decoder_ = nullptr;
    if (audio_ != nullptr)
        audio_->Clear();
    StartDecoder();
}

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
    if (const std::string error = frames.error(); !error.empty() && frames.drained()) {
        Fail(error);
        return false;
    }
    if (!skipOnDrop_ && clip_->frameRate() > 0.0)
        time_ = std::min(time_, static_cast<double>(frame_ + 1) / clip_->frameRate());
    return true;
}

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

void VideoPlayer::RaiseError(const std::string& reason) {
    decoder_ = nullptr;
    StopSound();
    preparing_ = false;
    prepared_ = false;
    playing_ = false;
    startedCounting_ = false;
    errorReceived_.Invoke(*this, reason);
}

void VideoPlayer::HandSoundOver() {
    if (audio_ == nullptr || !AudioOutput::isOpen())
        return;
    if (AudioOutput::frequency() != audio_->sampleRate() || audio_->channels() != 2) {
        // The track is resampled to the output's usual rate; an output at another rate plays it silent.
        return;
    }
    if (heard_ == nullptr) {
        const auto frames =
            static_cast<std::size_t>(audio_->sampleRate() * VideoAudioStream::kCapacitySeconds);
        heard_ = std::make_shared<AudioSampleStream>(frames);
        soundHandOver_.resize(frames * 2);
        AudioOutput::AddStream(heard_);
    }
    const std::size_t room = std::min(soundHandOver_.size() / 2, heard_->capacity() - heard_->available());
    const std::size_t frames = audio_->Read(std::span<float>(soundHandOver_.data(), room * 2));
    heard_->Write(std::span<const float>(soundHandOver_.data(), frames * 2));
}

void VideoPlayer::StopSound() {
    if (heard_ == nullptr)
        return;
    AudioOutput::RemoveStream(*heard_);
    heard_ = nullptr;
}

}  // namespace engine
