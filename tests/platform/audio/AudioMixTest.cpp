/*
 * Plays small scenes into a WAVE file instead of a device, then reads the file back and measures
 * loudness and frequency in chosen stretches of time. A test opens the file, starts its sources,
 * steps the world and closes the output before reading, and that order makes time 0 of the file
 * the moment playback begins. The measurements are compared with a sine of known amplitude and
 * pitch, scaled by the gain that the volume, distance, panning or mixer should give. The output is
 * global, so each mix has to be closed and unwanted sources stopped or destroyed before the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/MixedSound.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavBytes.h"

using brenloch::test::MixedSound;
using brenloch::test::SineRms;
using brenloch::test::WavBytes;
using engine::AudioClip;
using engine::AudioOutput;
using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Half of full scale, so that a tone at gain 1, the highest expected here, stays clear of
// clipping.
constexpr double kAmplitude = 0.5;
constexpr double kTone = 440.0;
// Loudness is compared within 3 %, pitch within 1 %: resampling and the 16-bit file stay well inside.
constexpr double kLoudnessTolerance = 0.03;
constexpr double kPitchTolerance = 0.01;
// The RMS below which a stretch counts as silent, about 0.3 % of the 0.354 that the full tone has.
constexpr double kSilence = 1e-3;
constexpr int kLeft = 0;
constexpr int kRight = 1;

// A small scene heard through a WAVE file: tones made as files, sources on game objects, a listener
// at the origin facing +z, and the mix read back once the frames have run.
class AudioMixTest : public testing::Test {
protected:
    AudioMixTest() : ears_(GameObject::Create("Ears")->AddComponent<engine::AudioListener>()) {}
    // Closes the mix before folder_ and world_ are destroyed, even when a test ends early with the
    // file still open.
    ~AudioMixTest() override { AudioOutput::Close(); }

    // A sine of kAmplitude, 16-bit, mono unless stereo is asked for (then the same on both channels).
    Ref<AudioClip> Tone(double seconds, double hertz = kTone, int rate = 44100, int channels = 1) {
        std::vector<float> samples;
        // The cast drops any part of a frame: 0.1 s at 44100 Hz gives 4410 frames.
        const auto frames = static_cast<int>(seconds * rate);
        for (int i = 0; i < frames; ++i) {
            const auto value =
                static_cast<float>(kAmplitude * std::sin(2.0 * std::numbers::pi * hertz * i / rate));
            // Repeats the value once per channel, which gives the interleaved order a stereo file
            // needs.
            samples.insert(samples.end(), static_cast<std::size_t>(channels), value);
        }
        const std::string bytes = WavBytes().Fmt(1, channels, rate, 16).Pcm16(samples).str();
        // The counter gives each tone its own file, so a second tone in a test does not overwrite
        // the first.
        const auto file = folder_.path() / ("tone" + std::to_string(clips_++) + ".wav");
        std::ofstream(file, std::ios::binary) << bytes;
        return AudioClip::Load(file);
    }
    // Leaves volume, pitch, blend and looping at the component's defaults; the tests set only what
    // they are about.
    static Ref<AudioSource> SourceOf(const Ref<AudioClip>& clip, Vector3 position = Vector3::zero()) {
        auto object = GameObject::Create("Speaker");
        object->transform().SetPosition(position);
        auto source = object->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    // A failed ASSERT here leaves only this helper, so the test itself runs on with the failure
    // recorded.
    void Listen() { ASSERT_TRUE(AudioOutput::WriteToFile(folder_.path() / "mix.wav")); }
    // Closing comes first because the mix is still being written until then. The next Listen
    // writes to the same path, so a mix has to be read before another is started.
    MixedSound Heard() {
        AudioOutput::Close();
        return MixedSound::Read(folder_.path() / "mix.wav");
    }
    // The mix of `seconds` from the moment `source` starts playing.
    MixedSound PlayedFor(const Ref<AudioSource>& source, double seconds) {
        // Opening the file before Play puts the start of the sound at the start of the file, which
        // the time windows of the tests rely on.
        Listen();
        source->Play();
        world_.StepSeconds(seconds);
        return Heard();
    }
    // The margin is 3 % of the unscaled tone plus the silence floor, about 0.0116, whatever the
    // gain. That keeps it usable at gain 0, where a margin relative to the expected value would
    // shrink to nothing. At gain 0.25 the expected RMS is about 0.088.
    static void ExpectLoudness(const MixedSound& sound, int channel, double from, double to, double gain) {
        EXPECT_NEAR(sound.Rms(channel, from, to), SineRms(kAmplitude * gain),
                    kLoudnessTolerance * SineRms(kAmplitude) + kSilence)
            << "channel " << channel << " from " << from << " s to " << to << " s";
    }

    // Declared before ears_, whose initialiser creates a game object and so needs the world to
    // exist.
    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder folder_;
    Ref<engine::AudioListener> ears_;
    int clips_ = 0;
};

TEST_F(AudioMixTest, ASourceIsHeardAtItsVolumeAndPitchFromEachKindOfClip) {
    struct Case {
        const char* what;
        Ref<AudioClip> clip;
        float volume;
        float pitch;
    };
    const Ref<AudioClip> ogg =
        AudioClip::Load(brenloch::test::SourceDir() / "tests/platform/audio/clips/tone440.ogg");
    // Every clip outlasts the 0.2 s that are heard: the octave-up one runs at double speed, so its
    // 1 s lasts 0.5 s. The backwards case expects sound from the start, so playing at a negative
    // pitch has to begin at the clip's end.
    const Case cases[] = {
        {"44.1 kHz mono at full volume", Tone(0.5), 1.0f, 1.0f},
        {"48 kHz stereo at half volume", Tone(0.5, kTone, 48000, 2), 0.5f, 1.0f},
        {"22.05 kHz Ogg Vorbis at a quarter", ogg, 0.25f, 1.0f},
        {"11.025 kHz mono an octave up", Tone(1.0, kTone, 11025), 0.5f, 2.0f},
        {"44.1 kHz mono backwards", Tone(0.5), 1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.clip, nullptr);
        const auto source = SourceOf(c.clip);
        source->SetVolume(c.volume);
        source->SetPitch(c.pitch);
        const MixedSound sound = PlayedFor(source, 0.2);
        // Playing backwards changes the direction, not the tone, so only the size of the pitch
        // counts.
        const double hertz = kTone * std::abs(c.pitch);
        for (const int channel : {kLeft, kRight}) {
            ExpectLoudness(sound, channel, 0.02, 0.2, c.volume);
            EXPECT_NEAR(sound.Frequency(channel, 0.02, 0.2), hertz, kPitchTolerance * hertz);
        }
        // Without this the source would still be playing and be mixed into the next case's file.
        engine::Object::DestroyImmediate(source->gameObject());
    }
}

// Logarithmic gain is the minimum distance over the distance, 2 / 4 = 0.5, and stops falling at
// the maximum, 2 / 10 = 0.2. Linear gain runs from 1 at the minimum to 0 at the maximum, so (10 -
// 4) / (10 - 2) = 0.75. The blend mixes the full level with the distance gain: half of 1 plus half
// of 0.5 is 0.75.
TEST_F(AudioMixTest, A3DSourceFallsOffWithDistanceByItsRolloff) {
    struct Case {
        const char* what;
        AudioRolloffMode mode;
        float distance;
        float spatialBlend;
        double gain;
    };
    // Minimum distance 2, maximum 10, the source straight ahead of the listener.
    const Case cases[] = {
        {"logarithmic at twice the minimum", AudioRolloffMode::Logarithmic, 4.0f, 1.0f, 0.5},
        {"logarithmic inside the minimum", AudioRolloffMode::Logarithmic, 1.0f, 1.0f, 1.0},
        {"logarithmic past the maximum holds", AudioRolloffMode::Logarithmic, 40.0f, 1.0f, 0.2},
        {"linear at twice the minimum", AudioRolloffMode::Linear, 4.0f, 1.0f, 0.75},
        {"linear past the maximum", AudioRolloffMode::Linear, 12.0f, 1.0f, 0.0},
        {"custom follows the logarithmic curve", AudioRolloffMode::Custom, 4.0f, 1.0f, 0.5},
        {"half 3D: half of the fall", AudioRolloffMode::Logarithmic, 4.0f, 0.5f, 0.75},
        {"2D: no fall", AudioRolloffMode::Logarithmic, 40.0f, 0.0f, 1.0},
    };
    const Ref<AudioClip> tone = Tone(0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto source = SourceOf(tone, {0.0f, 0.0f, c.distance});
        source->SetSpatialBlend(c.spatialBlend);
        source->SetRolloffMode(c.mode);
        source->SetMaxDistance(10.0f);
        source->SetMinDistance(2.0f);
        const MixedSound sound = PlayedFor(source, 0.2);
        // A source straight ahead favours neither side, so both channels must have the same gain.
        ExpectLoudness(sound, kLeft, 0.02, 0.2, c.gain);
        ExpectLoudness(sound, kRight, 0.02, 0.2, c.gain);
        engine::Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioMixTest, A3DSourceIsPannedTowardsItsSideOfTheListener) {
    struct Case {
        const char* what;
        float listenerYaw;
        double left;
        double right;
    };
    // The source is on the listener's right; turned half around, the listener has it on its left.
    const Case cases[] = {{"on the right", 0.0f, 0.0, 1.0}, {"on the left", 180.0f, 1.0, 0.0}};
    const auto source = SourceOf(Tone(0.3), {3.0f, 0.0f, 0.0f});
    source->SetSpatialBlend(1.0f);
    // Equal to the source's distance, so rolloff leaves the gain at 1 and only panning changes the
    // channels.
    source->SetMinDistance(3.0f);
    // The same source plays in both cases. After 0.2 s only 0.1 s of its clip is left, so Play has
    // to restart it from the beginning for the second window to be full.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ears_->transform().SetEulerAngles({0.0f, c.listenerYaw, 0.0f});
        const MixedSound sound = PlayedFor(source, 0.2);
        ExpectLoudness(sound, kLeft, 0.02, 0.2, c.left);
        ExpectLoudness(sound, kRight, 0.02, 0.2, c.right);
    }
}

TEST_F(AudioMixTest, AMixerGroupsVolumeInDecibelsScalesItsSources) {
    const Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(
        R"({"groups": [{"name": "Master", "volume": "MasterVolume"},
                       {"name": "Effects", "parent": "Master", "volume": "EffectsVolume"}],
            "parameters": {"MasterVolume": 0, "EffectsVolume": 0}})",
        "Mixer");
    struct Case {
        const char* what;
        float master;
        float effects;
        double gain;
    };
    // Decibels become gain as 10^(dB / 20), so -6.0206 gives 0.5. Volumes along the parent chain
    // add in decibels and thus multiply as gains: -12.0412 dB in total is 0.25.
    const Case cases[] = {
        {"-6 dB halves the amplitude", 0.0f, -6.0206f, 0.5},
        {"parent and child add up", -6.0206f, -6.0206f, 0.25},
        {"-80 dB is silence", 0.0f, -80.0f, 0.0},
    };
    const auto source = SourceOf(Tone(0.3));
    source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Effects").front());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both parameters are set in every case because the mixer keeps the values of the one
        // before.
        mixer->SetFloat("MasterVolume", c.master);
        mixer->SetFloat("EffectsVolume", c.effects);
        ExpectLoudness(PlayedFor(source, 0.2), kLeft, 0.02, 0.2, c.gain);
    }
}

TEST_F(AudioMixTest, AOneShotIsHeardAtTheSourcesVolumeTimesItsScaleAndEnds) {
    // The source's own clip is an 880 Hz tone that is never played, so hearing 440 Hz shows that
    // the one-shot's clip sounds and not this one.
    const auto source = SourceOf(Tone(1.0, 880.0));
    source->SetVolume(0.5f);
    Listen();
    source->PlayOneShot(Tone(0.15), 0.5f);
    world_.StepSeconds(0.3);
    const MixedSound sound = Heard();
    // Source volume 0.5 times scale 0.5 is 0.25. The clip lasts 0.15 s, so the loud window ends
    // before that and the silent one starts after it.
    ExpectLoudness(sound, kLeft, 0.02, 0.12, 0.25);
    EXPECT_NEAR(sound.Frequency(kLeft, 0.02, 0.12), kTone, kPitchTolerance * kTone);
    EXPECT_LT(sound.Rms(kLeft, 0.16, 0.3), kSilence);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioMixTest, APausedOrMutedSourceIsSilentAndPicksUpAgain) {
    const auto source = SourceOf(Tone(2.0));
    Listen();
    source->Play();
    // The four steps make a timeline: playing to 0.2 s, paused to 0.4, playing to 0.6, muted to
    // 0.8. The windows below keep clear of the changes, where a stretch would hold both sound and
    // silence.
    world_.StepSeconds(0.2);
    source->Pause();
    world_.StepSeconds(0.2);
    source->UnPause();
    world_.StepSeconds(0.2);
    source->SetMute(true);
    world_.StepSeconds(0.2);
    const float playedFor = source->time();
    const MixedSound sound = Heard();
    ExpectLoudness(sound, kLeft, 0.02, 0.19, 1.0);
    EXPECT_LT(sound.Rms(kLeft, 0.22, 0.39), kSilence);
    ExpectLoudness(sound, kLeft, 0.42, 0.59, 1.0);
    EXPECT_LT(sound.Rms(kLeft, 0.62, 0.8), kSilence);
    // Muted, the clip's clock ran on; paused, it did not.
    EXPECT_NEAR(playedFor, 0.6f, 0.05f);
}

TEST_F(AudioMixTest, ALoopingClipPlaysOnPastItsEndAndAShortOneStops) {
    const auto looping = SourceOf(Tone(0.1));
    looping->SetLoop(true);
    // By 0.25 s the 0.1 s clip has passed its end twice, so full loudness there can only come from
    // looping.
    ExpectLoudness(PlayedFor(looping, 0.4), kLeft, 0.25, 0.4, 1.0);

    // The looping source would otherwise go on sounding in the second mix and hide the silence it
    // checks.
    looping->Stop();
    const MixedSound sound = PlayedFor(SourceOf(Tone(0.1)), 0.4);
    ExpectLoudness(sound, kLeft, 0.02, 0.07, 1.0);
    EXPECT_LT(sound.Rms(kLeft, 0.1, 0.4), kSilence);
}

TEST_F(AudioMixTest, AStreamFromElsewhereIsMixedInAtItsGain) {
    auto stream = std::make_shared<engine::AudioSampleStream>(AudioOutput::kFileFrequency);
    Listen();
    // The tone below is computed for this rate; at another one the expected pitch and timing would
    // not hold.
    ASSERT_EQ(AudioOutput::frequency(), AudioOutput::kFileFrequency);
    std::vector<float> tone;
    for (int i = 0; i < AudioOutput::kFileFrequency / 10; ++i) {
        const auto value = static_cast<float>(
            kAmplitude * std::sin(2.0 * std::numbers::pi * kTone * i / AudioOutput::kFileFrequency));
        // Streams take interleaved stereo, so each frame is written as two equal values. Write
        // counts frames, hence the half of the vector's size below.
        tone.insert(tone.end(), {value, value});
    }
    EXPECT_EQ(stream->Write(tone), tone.size() / 2);
    AudioOutput::AddStream(stream, 0.5f);
    // Twice as long as the 0.1 s of sound written, so the second half shows that a stream that has
    // run dry adds silence.
    world_.StepSeconds(0.2);
    AudioOutput::RemoveStream(*stream);
    const MixedSound sound = Heard();
    ExpectLoudness(sound, kRight, 0.0, 0.09, 0.5);
    EXPECT_NEAR(sound.Frequency(kRight, 0.0, 0.09), kTone, kPitchTolerance * kTone);
    EXPECT_LT(sound.Rms(kRight, 0.11, 0.2), kSilence);
}

TEST_F(AudioMixTest, AFileThatCannotBeWrittenIsAnErrorAndNothingOpens) {
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(AudioOutput::WriteToFile(folder_.path() / "no-such-folder" / "mix.wav"));
    EXPECT_FALSE(AudioOutput::isOpen());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "mix.wav"));
}

}  // namespace
