#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/mixing/StereoGain.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/materials/RenderTexture.h"
#include "platform/render/materials/Texture.h"
#include "platform/video/VideoAudioOutputMode.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoSoundFeed.h"

namespace engine {

class VideoAudioStream;
class VideoDecoder;
struct DecodedFrame;

// Plays a video clip from its game object by a clock of its own, which the frame loop advances by the
// frame's unscaled time (a cutscene does not slow down with the time scale) times the playback speed.
// Preparing gives the player its picture: the clip's file is decoded on a worker a few frames ahead,
// and each frame whose time the clock has reached is put into the target texture when one is set, or
// else into a texture of the clip's size of the player's own. A clip without a file prepares a texture of
// its size with nothing in it. Preparing finishes on a later frame, never inside the call; playback that
// starts in a frame, or waits for preparing, starts counting with the next frame.
//
// At the clip's length the loop point is reached: a looping player starts over, another one stops there.
// Allowed to skip on drop, the player shows the latest frame whose time has come and skips those before
// it; otherwise it shows every frame, one a frame at most, and its clock waits for them. On the engine's
// virtual clock (headless runs and tests) the player waits for the worker to have each frame whose time
// has come, so what it shows does not depend on how fast the machine decodes.
//
// The clip's sound track is decoded with its pictures and heard by the player's clock: what the clock
// has passed, at the playback speed, so a paused or stopped clip is silent and a looping one plays its
// sound from the start again. The audio output mode says where it goes (VideoAudioOutputMode): straight
// to the sound output at the track's direct volume and mute, or through the audio source set for the
// track, whose volume, mute, 3D settings and mixer group apply as to its own clips (the source plays
// nothing of its own for it, and a disabled source or none is silent). Tracks at or past the controlled
// track count, or disabled, are not heard, and from the next start of decoding on not decoded either.
class VideoPlayer final : public Behaviour {
public:
    ENGINE_REFLECTED(VideoPlayer);

    // Tracks of a file that a player can control at most.
    static constexpr std::uint16_t kControlledAudioTrackMaxCount = 64;

    VideoPlayer();
    ~VideoPlayer() override;

    Ref<VideoClip> clip() const { return clip_; }
    // A new clip stops playback and drops what was prepared for the old one.
    void SetClip(Ref<VideoClip> clip);
    // The texture the frames go into, at its size, instead of the player's own.
    const Ref<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(Ref<RenderTexture> texture);

    bool isLooping() const { return isLooping_; }
    void SetIsLooping(bool looping) { isLooping_ = looping; }
    float playbackSpeed() const { return playbackSpeed_; }
    // A negative speed is refused with an error.
    void SetPlaybackSpeed(float speed);
    bool skipOnDrop() const { return skipOnDrop_; }
    void SetSkipOnDrop(bool skip) { skipOnDrop_ = skip; }

    // Starts preparing the clip; nothing without a clip (a warning) or when it is prepared already.
    void Prepare();
    // Plays from the current time, preparing first when needed; nothing without a clip (a warning).
    void Play();
    // Holds playback at the current time and frame.
    void Pause();
    // Ends playback and sets the time back to 0; the prepared texture stays.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds since the start of the clip.
    double time() const { return time_; }
    // The index of the frame in the texture; -1 before the first one is shown.
    long frame() const { return frame_; }
    // The picture, once prepared: the target texture when one is set; none before.
    Ref<Texture> texture() const;
    // The clip's sound track, resampled, once the player has prepared a clip with one to decode; none
    // otherwise. The stream is filled as the frames are decoded; in the APIOnly mode it is the caller's
    // to read, in the others the player takes from it as the clip plays.
    const std::shared_ptr<VideoAudioStream>& audioStream() const { return audio_; }

    VideoAudioOutputMode audioOutputMode() const { return audioOutputMode_; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { audioOutputMode_ = mode; }
    // The sound tracks of the clip's file: 0 without a clip or a file, or for a file without sound.
    std::uint16_t audioTrackCount() const;
    // How many of the file's tracks, from the first, the player decodes and plays; the others are
    // silent. 1 at first; more than kControlledAudioTrackMaxCount is refused with an error.
    std::uint16_t controlledAudioTrackCount() const { return controlledAudioTrackCount_; }
    void SetControlledAudioTrackCount(std::uint16_t count);
    // Whether a track is decoded and heard; a disabled track falls silent at once and its decoding stops
    // when the clip is next prepared or starts over.
    void EnableAudioTrack(std::uint16_t track, bool enabled);
    bool IsAudioTrackEnabled(std::uint16_t track) const;
    // The audio source a track is heard through in the AudioSource mode.
    void SetTargetAudioSource(std::uint16_t track, Ref<AudioSource> source);
    Ref<AudioSource> GetTargetAudioSource(std::uint16_t track) const;
    // A track's volume (0..1) and mute in the Direct mode.
    void SetDirectAudioVolume(std::uint16_t track, float volume);
    float GetDirectAudioVolume(std::uint16_t track) const;
    void SetDirectAudioMute(std::uint16_t track, bool mute);
    bool GetDirectAudioMute(std::uint16_t track) const;

    // Raised when preparing has finished.
    MulticastEvent<VideoPlayer&>& prepareCompleted() { return prepareCompleted_; }
    // Raised when playback starts counting after Play.
    MulticastEvent<VideoPlayer&>& started() { return started_; }
    // Raised at the end of the clip, looping or not.
    MulticastEvent<VideoPlayer&>& loopPointReached() { return loopPointReached_; }
    // Raised with the reason when the clip's file cannot be opened or decoded; playback ends and the
    // player is no longer prepared.
    MulticastEvent<VideoPlayer&, const std::string&>& errorReceived() { return errorReceived_; }

    // One frame of `seconds` unscaled time: finishes preparing begun in an earlier frame and advances
    // playback that began in an earlier frame (called by the frame loop). False once there is nothing
    // left to do.
    bool Advance(double seconds);

private:
    bool HasFile() const;
    // `storage`: what the decoder before gave back.
    void StartDecoder(std::vector<std::vector<std::uint8_t>> storage = {});
    // The texture of the clip's size, when the player is prepared and has no target.
    void MakeOwnTexture();
    int pictureWidth() const;
    int pictureHeight() const;
    void FinishPreparing();
    // Whether the first picture of the file is there, or none will come; raises the error when decoding
    // failed before it.
    bool FirstFrameDecoded();
    void AdvancePlayback(double seconds);
    void ReachEnd();
    void Rewind();
    // Shows the frames whose time has come; false when decoding has failed (the error is raised).
    bool ShowFramesUpTo(double seconds);
    void Show(DecodedFrame& frame);
    // Logs the reason, naming the file, and raises it.
    void Fail(const std::string& reason);
    // Ends preparing and playback and raises the error event.
    void RaiseError(const std::string& reason);
    struct AudioTrack {
        bool enabled = true;
        float directVolume = 1.0f;
        bool directMute = false;
        Ref<AudioSource> target;
    };

    // Whether the first track's sound is decoded for the clip.
    bool DecodesSound() const;
    // The track at `index`, or none (an error naming `what`) past the ones a player can control.
    AudioTrack* TrackAt(std::uint16_t index, const char* what);
    const AudioTrack* TrackAt(std::uint16_t index) const;
    // Hands the sound the clock has passed to the feed, as the output mode says.
    void FeedSound();
    // The gain of each channel the first track is heard with now; none when it is not heard.
    std::optional<StereoGain> SoundGain() const;

    Ref<VideoClip> clip_;
    Ref<Texture> texture_;
    Ref<RenderTexture> targetTexture_;
    bool isLooping_ = false;
    float playbackSpeed_ = 1.0f;
    bool skipOnDrop_ = true;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startedCounting_ = false;
    double time_ = 0.0;
    long frame_ = -1;
    // The frame in which preparing or playback began; neither moves on in that frame.
    int requestFrame_ = -1;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<VideoAudioStream> audio_;
    VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
    std::uint16_t controlledAudioTrackCount_ = 1;
    std::array<AudioTrack, kControlledAudioTrackMaxCount> audioTracks_;
    VideoSoundFeed sound_;
    MulticastEvent<VideoPlayer&> prepareCompleted_;
    MulticastEvent<VideoPlayer&> started_;
    MulticastEvent<VideoPlayer&> loopPointReached_;
    MulticastEvent<VideoPlayer&, const std::string&> errorReceived_;
};

}  // namespace engine
