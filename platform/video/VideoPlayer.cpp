#include "platform/video/VideoPlayer.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/video/VideoPlayback.h"

namespace engine {

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Property("clip", &VideoPlayer::clip, &VideoPlayer::SetClip)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}
ENGINE_REFLECTION(VideoPlayer);

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    if (clip == clip_)
        return;
    clip_ = std::move(clip);
    Stop();
    preparing_ = false;
    prepared_ = false;
    if (texture_ != nullptr)
        Object::Destroy(texture_);
    texture_ = nullptr;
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
    playing_ = true;
    requestFrame_ = Time::frameCount();
    VideoPlayback::Track(*this);
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

bool VideoPlayer::Advance(double seconds) {
    if (Time::frameCount() == requestFrame_)
        return preparing_ || playing_;
    if (preparing_) {
        // Playback waiting for the picture starts counting with the frame after it is prepared.
        FinishPreparing();
        return true;
    }
    if (playing_ && clip_ != nullptr) {
        time_ = std::min(time_ + seconds, clip_->length());
        playing_ = time_ < clip_->length();
    }
    return playing_;
}

void VideoPlayer::FinishPreparing() {
    preparing_ = false;
    if (clip_ == nullptr)
        return;
    texture_ = Texture::Create(clip_->name(), clip_->width(), clip_->height());
    prepared_ = true;
}

}  // namespace engine
