#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

struct AudioVoice;

// Plays clips from its game object. A playing source keeps its playback clock, which the frame loop
// advances by the frame's unscaled time (sound does not slow down with the time scale) times the
// pitch, and it stops at the end of its clip unless it loops. A voice started in a frame starts
// counting with the next frame. Disabling the source (or its game object) stops it; enabling it plays
// its clip when playOnAwake is set. When a sound output is open (AudioOutput) its voices are mixed
// there; headless, only the clocks run.
class AudioSource final : public Behaviour {
public:
    ENGINE_REFLECTED(AudioSource);

    Ref<AudioClip> clip() const { return clip_; }
    void SetClip(Ref<AudioClip> clip) { clip_ = std::move(clip); }
    Ref<AudioMixerGroup> outputAudioMixerGroup() const { return outputGroup_; }
    void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group) { outputGroup_ = std::move(group); }

    // 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // The volume as heard: volume() times the gain of the output group's mixer volumes.
    float audibleVolume() const;
    // -3..3; a negative pitch plays the clip backwards from its end.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A muted source plays on, unheard.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // 3D settings: spatial blend 0 (2D) ..1 (3D), doppler level 0..5, spread 0..360 degrees,
    // distances of at least 0 with the maximum not below the minimum. The mix uses the blend, the
    // distances and the rolloff mode (SpatialGain); doppler and spread are kept, not heard.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float dopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float level);
    float spread() const { return spread_; }
    void SetSpread(float degrees);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }

    // Plays the clip from its start (from its end with a negative pitch); a paused source resumes
    // instead. Nothing happens without a clip; a disabled source warns and stays silent.
    void Play();
    // Plays `clip` once on a voice of its own at the source's volume times `volumeScale`, beside the
    // source's own clip; Stop ends it too.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while a voice plays and the source is not paused.
    bool isPlaying() const;
    // Playback position of the clip in seconds; 0 when stopped. Setting it seeks within the clip.
    float time() const;
    void SetTime(float seconds);

private:
    friend class AudioPlayback;

    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
        std::uint64_t voiceId;
        double elapsed;
        int startFrame;
    };

    bool MayPlay() const;
    // Moves every voice on by `seconds` of real time.
    void Advance(double seconds);
    void AdvanceClip(double step);
    bool hasVoices() const { return playing_ || !oneShots_.empty(); }
    // The voices to mix now, nothing while paused.
    void AppendVoices(std::vector<AudioVoice>& voices, const AudioListener::Pose& listener,
                      int frequency) const;

    void EngineEnabled() override;
    void EngineDisabled() override;

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> outputGroup_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float dopplerLevel_ = 1.0f;
    float spread_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    // Each play and each seek of the clip is a new voice to the mixer.
    std::uint64_t voiceId_ = 0;
    int startFrame_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
