/*
 * Judges what a playing clip sounds like by recording the run's mixed sound and measuring loudness
 * and pitch in chosen stretches of it. A test calls Listen, plays and changes the player while
 * stepping the virtual clock, then calls Heard, which ends the recording and reads it back.
 * ExpectTone takes its windows in seconds since Listen. They keep some distance from each change,
 * because sound already handed over still plays for a moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/core/object/GameObject.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/MixedSound.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestVideos.h"

using brenloch::test::MixedSound;
using brenloch::test::SineRms;
using brenloch::test::TestVideos;
using engine::AudioOutput;
using engine::Ref;
using engine::VideoAudioOutputMode;
using engine::VideoClip;
using engine::VideoPlayer;

namespace {

constexpr double kFrameSeconds = 0.05;
// The clip's sound is lossy: its tone is judged within 2 % of its pitch and 15 % of its loudness.
constexpr double kPitchTolerance = 0.02;
constexpr double kLoudnessTolerance = 0.15;
constexpr double kSilence = 0.01;

// Plays the colour clip's 440 Hz tone (0.6 s) on a virtual clock of 0.05 s a frame and listens to the
// run's sound through a WAVE file. The first frame prepares the clip and the sound starts with the
// second, 0.05 s into the file.
class VideoPlayerSoundTest : public testing::Test {
protected:
    VideoPlayerSoundTest() { player_->SetClip(VideoClip::Open("Colours", TestVideos::Clip("Colours.webm"))); }
    // Ends the recording even when a test stopped early. The body runs before the members are
    // destroyed, so folder_ and world_ still exist.
    ~VideoPlayerSoundTest() override { AudioOutput::Close(); }

    void Listen() { ASSERT_TRUE(AudioOutput::WriteToFile(folder_.path() / "mix.wav")); }
    MixedSound Heard() {
        AudioOutput::Close();
        return MixedSound::Read(folder_.path() / "mix.wav");
    }
    // Gain is a factor on the clip's own loudness: at 0.5 each channel must have half the tone's
    // RMS, within 15 % of that half. At 0 the tolerance would shrink to nothing and silence has no
    // pitch, so the RMS is only held against kSilence.
    static void ExpectTone(const MixedSound& sound, double from, double to, double gain, double hertz) {
        const double rms = gain * SineRms(TestVideos::kTonePeak);
        for (int channel : {0, 1}) {
            SCOPED_TRACE(channel == 0 ? "left" : "right");
            if (gain == 0.0) {
                EXPECT_LT(sound.Rms(channel, from, to), kSilence);
                continue;
            }
            EXPECT_NEAR(sound.Rms(channel, from, to), rms, kLoudnessTolerance * rms);
            EXPECT_NEAR(sound.Frequency(channel, from, to), hertz, kPitchTolerance * hertz);
        }
    }

    brenloch::test::EngineWorld world_{kFrameSeconds};
    brenloch::test::TempFolder folder_;
    Ref<VideoPlayer> player_ = engine::GameObject::Create("Screen")->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerSoundTest, EachOutputModeSendsTheTrackWhereItSays) {
    // -6.0206 dB is 20 * log10(0.5), so the Cutscene group halves the amplitude, and the case that
    // goes through it expects the same 0.5 as the direct one at half volume.
    const Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(
        R"({"groups": [{"name": "Master"}, {"name": "Cutscene", "parent": "Master", "volume": "CutsceneVolume"}],
            "parameters": {"CutsceneVolume": -6.0206}})",
        "Mixer");
    const Ref<engine::AudioSource> speaker =
        engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    speaker->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Cutscene").front());
    struct Case {
        const char* what;
        std::function<void(VideoPlayer&)> setUp;
        double gain;
    };
    const Case cases[] = {
        {"direct at full volume", [](VideoPlayer&) {}, 1.0},
        {"direct at half volume", [](VideoPlayer& player) { player.SetDirectAudioVolume(0, 0.5f); }, 0.5},
        {"direct muted", [](VideoPlayer& player) { player.SetDirectAudioMute(0, true); }, 0.0},
        {"through a source in a group at -6 dB",
         [&](VideoPlayer& player) {
             player.SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
             player.SetTargetAudioSource(0, speaker);
         },
         0.5},
        {"through a source without one",
         [](VideoPlayer& player) { player.SetAudioOutputMode(VideoAudioOutputMode::AudioSource); }, 0.0},
        {"nowhere", [](VideoPlayer& player) { player.SetAudioOutputMode(VideoAudioOutputMode::None); }, 0.0},
        {"to the API only",
         [](VideoPlayer& player) { player.SetAudioOutputMode(VideoAudioOutputMode::APIOnly); }, 0.0},
        {"with no track controlled", [](VideoPlayer& player) { player.SetControlledAudioTrackCount(0); },
         0.0},
        {"with its track disabled", [](VideoPlayer& player) { player.EnableAudioTrack(0, false); }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player for each case keeps the settings of one out of the next. The fixture's own
        // player only lends its clip and is not played here.
        const Ref<VideoPlayer> player = engine::GameObject::Create("Screen")->AddComponent<VideoPlayer>();
        player->SetClip(player_->clip());
        c.setUp(*player);
        Listen();
        player->Play();
        world_.StepSeconds(0.5);
        // The ten steps hold sound from 0.05 s to 0.5 s, still within the 0.6 s clip, so silence
        // in this window comes from the setting and not from the clip's end.
        ExpectTone(Heard(), 0.15, 0.45, c.gain, TestVideos::kToneHertz);
        // The clip still has about 0.15 s to run, which could otherwise sound into the next case's
        // recording.
        engine::Object::Destroy(player->gameObject());
    }
}

TEST_F(VideoPlayerSoundTest, TheSourcesOwnVolumeMuteAndGroupApplyAsTheClipPlays) {
    const Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(
        R"({"groups": [{"name": "Master", "volume": "MasterVolume"}], "parameters": {"MasterVolume": 0}})",
        "Mixer");
    const Ref<engine::AudioSource> speaker =
        engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    speaker->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Master").front());
    speaker->SetVolume(0.5f);
    player_->SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
    player_->SetTargetAudioSource(0, speaker);
    // The run lasts 1.0 s and the clip 0.6 s: without looping, the later windows could be silent
    // whatever the group and the mute did.
    player_->SetIsLooping(true);
    Listen();
    player_->Play();
    world_.StepSeconds(0.4);
    mixer->SetFloat("MasterVolume", -80.0f);
    world_.StepSeconds(0.3);
    mixer->SetFloat("MasterVolume", 0.0f);
    // The group is back at 0 dB by now, so the silence measured from 0.9 s on is the mute's doing.
    speaker->SetMute(true);
    world_.StepSeconds(0.3);
    const MixedSound sound = Heard();
    ExpectTone(sound, 0.15, 0.4, 0.5, TestVideos::kToneHertz);
    // What was handed over ahead of the clock still plays for a moment after a change.
    ExpectTone(sound, 0.6, 0.7, 0.0, TestVideos::kToneHertz);
    ExpectTone(sound, 0.9, 1.0, 0.0, TestVideos::kToneHertz);
}

TEST_F(VideoPlayerSoundTest, TheSoundFollowsTheClockThroughPauseLoopSpeedAndEnd) {
    player_->SetIsLooping(true);
    Listen();
    player_->Play();
    world_.StepSeconds(0.3);
    player_->Pause();
    world_.StepSeconds(0.2);
    // Resumed 0.25 s into the clip, it loops 0.35 s later, with no gap in the tone.
    player_->Play();
    world_.StepSeconds(0.5);
    // At twice the speed the tone is an octave up.
    player_->SetPlaybackSpeed(2.0f);
    world_.StepSeconds(0.5);
    // Half a second into the clip, it ends within 0.15 s and stays silent.
    player_->SetPlaybackSpeed(1.0f);
    player_->SetIsLooping(false);
    world_.StepSeconds(1.0);
    EXPECT_FALSE(player_->isPlaying());
    const MixedSound sound = Heard();
    // In recording time the tone starts at 0.05 s, pauses at 0.3, resumes at 0.5, starts over near
    // 0.85, runs at double speed from 1.0 to 1.5 and ends by about 1.65. The windows begin 0.05 s
    // to 0.15 s after such a change.
    ExpectTone(sound, 0.1, 0.3, 1.0, TestVideos::kToneHertz);
    ExpectTone(sound, 0.35, 0.5, 0.0, TestVideos::kToneHertz);
    ExpectTone(sound, 0.6, 1.0, 1.0, TestVideos::kToneHertz);
    // No gap where the clip starts over: no stretch of two periods of the tone falls quiet.
    for (double from = 0.6; from < 1.0; from += 0.005) {
        SCOPED_TRACE(from);
        // Two periods of 440 Hz last about 4.5 ms, so a gap of a few milliseconds pulls such a
        // window below 70 %, while it would hardly move the RMS of the whole 0.4 s checked above.
        EXPECT_GT(sound.Rms(0, from, from + 2.0 / TestVideos::kToneHertz),
                  0.7 * SineRms(TestVideos::kTonePeak));
    }
    ExpectTone(sound, 1.1, 1.45, 1.0, 2.0 * TestVideos::kToneHertz);
    ExpectTone(sound, 1.8, 2.5, 0.0, TestVideos::kToneHertz);
}

TEST_F(VideoPlayerSoundTest, TracksPastThoseAPlayerControlsAreRefusedWithAnError) {
    // Track indexes start at 0, so the maximum count is itself the first index refused. A refused
    // call changes nothing: the count stays at 1.
    player_->SetDirectAudioVolume(VideoPlayer::kControlledAudioTrackMaxCount, 0.5f);
    player_->SetControlledAudioTrackCount(VideoPlayer::kControlledAudioTrackMaxCount + 1);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(player_->GetDirectAudioVolume(0), 1.0f);
    EXPECT_EQ(player_->controlledAudioTrackCount(), 1);
    player_->SetDirectAudioVolume(3, 2.0f);
    EXPECT_EQ(player_->GetDirectAudioVolume(3), 1.0f) << "kept within 0..1";
}

}  // namespace
