#pragma once

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/Texture.h"
#include "platform/video/VideoClip.h"

namespace engine {

// Plays a video clip from its game object. Nothing is decoded: preparing gives the player a texture of
// the clip's size, and a playing player keeps its playback clock, which the frame loop advances by the
// frame's unscaled time (a cutscene does not slow down with the time scale) up to the clip's length,
// where playback ends. Preparing finishes on a later frame, never inside the call; playback that starts
// in a frame, or waits for preparing, starts counting with the next frame.
class VideoPlayer final : public Behaviour {
public:
    ENGINE_REFLECTED(VideoPlayer);

    Ref<VideoClip> clip() const { return clip_; }
    // A new clip stops playback and drops what was prepared for the old one.
    void SetClip(Ref<VideoClip> clip);

    // Starts preparing the clip; nothing without a clip (a warning) or when it is prepared already.
    void Prepare();
    // Plays from the current time, preparing first when needed; nothing without a clip (a warning).
    void Play();
    // Ends playback and sets the time back to 0; the prepared texture stays.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    // Seconds since the start of the clip.
    double time() const { return time_; }
    // The picture, once prepared; none before.
    const Ref<Texture>& texture() const { return texture_; }

    // One frame of `seconds` unscaled time: finishes preparing begun in an earlier frame and advances
    // playback that began in an earlier frame (called by the frame loop). False once there is nothing
    // left to do.
    bool Advance(double seconds);

private:
    void FinishPreparing();

    Ref<VideoClip> clip_;
    Ref<Texture> texture_;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    // The frame in which preparing or playback began; neither moves on in that frame.
    int requestFrame_ = -1;
};

}  // namespace engine
