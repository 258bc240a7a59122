/*
 * Drives an audio source through an engine world with frames of a quarter second and checks its
 * playback clock frame by frame. The expected number of frames is the clip length divided by 0.25
 * and by the size of the pitch. Between frames the tests play, pause, stop or disable the source,
 * then step the world and read isPlaying and time, because playback moves on with the world's
 * steps. The last two tests leave the clock aside and check the ranges of the settings and the
 * volume that remains after the mixer group.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "tests/support/EngineWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

namespace {

constexpr double kFrame = 0.25;
constexpr int kFrequency = 1000;

// Sources on fresh game objects with frames of a quarter second, and clips of whole seconds.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() : world_(kFrame) {}

    static Ref<AudioClip> ClipOf(double seconds) {
        // The sample count is seconds times frequency: 0.5 s gives 500 samples of one channel.
        return AudioClip::Create("clip", static_cast<std::int64_t>(seconds * kFrequency), 1, kFrequency);
    }
    static Ref<AudioSource> SourceWith(const Ref<AudioClip>& clip) {
        auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    // Frames until the source stops playing (at most `limit`).
    int FramesUntilSilent(const Ref<AudioSource>& source, int limit = 100) {
        int frames = 0;
        // The limit ends the loop for a source that does not fall silent, such as a looping one.
        // The caller then gets 100, which fails its comparison instead of hanging the test.
        while (source->isPlaying() && frames < limit) {
            world_.Step();
            ++frames;
        }
        return frames;
    }

    brenloch::test::EngineWorld world_;
};

TEST_F(AudioSourceTest, APlayingSourceFinishesAtTheEndOfItsClip) {
    const auto source = SourceWith(ClipOf(1.0));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Three frames reach 0.75 s of the 1.0 s clip; the fourth ends it and puts the time back to 0.
    world_.Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    world_.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PitchScalesThePlaybackClock) {
    struct Case {
        float pitch;
        int frames;
        float timeAfterOneFrame;
    };
    // The frame count is 1.0 / (|pitch| * 0.25): pitch 0.5 moves 0.125 s a frame and needs 8.
    // Pitch -1 plays from the end towards the start, so one frame leaves the time at 0.75.
    const Case cases[] = {{1.0f, 4, 0.25f}, {2.0f, 2, 0.5f}, {0.5f, 8, 0.125f}, {-1.0f, 4, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        const auto source = SourceWith(ClipOf(1.0));
        source->SetPitch(c.pitch);
        source->Play();
        world_.Step();
        EXPECT_FLOAT_EQ(source->time(), c.timeAfterOneFrame);
        // The 1 is the frame already stepped above to read the time.
        EXPECT_EQ(1 + FramesUntilSilent(source), c.frames);
    }
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysOnUntilStopped) {
    const auto source = SourceWith(ClipOf(1.0));
    source->SetLoop(true);
    source->Play();
    // Nine frames are 2.25 s, which wraps twice and leaves 0.25. With looping off, the remaining
    // 0.75 s takes three frames.
    world_.Step(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    source->SetLoop(false);
    EXPECT_EQ(FramesUntilSilent(source), 3);
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndPlayStartsOverFromTheBeginning) {
    const auto source = SourceWith(ClipOf(1.0));
    source->Play();
    world_.Step(2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    world_.Step(2);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    world_.Step(2);
    // Play on a source that is already playing restarts it: the two frames done are dropped and
    // the full four follow.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(FramesUntilSilent(source), 4);
}

TEST_F(AudioSourceTest, APausedSourceKeepsItsPlaceAndPlayResumesIt) {
    const auto source = SourceWith(ClipOf(1.0));
    source->Play();
    world_.Step();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Ten frames are 2.5 s, longer than the clip, so a clock that kept running during the pause
    // could not still read 0.25.
    world_.Step(10);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(source), 3);
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileGameTimeIsStopped) {
    const auto source = SourceWith(ClipOf(1.0));
    // Playback has to advance by unscaled time. With scaled time each frame would add 0 and the
    // count would run to its limit of 100.
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    EXPECT_EQ(FramesUntilSilent(source), 4);
}

TEST_F(AudioSourceTest, AVoiceStartedDuringAFrameStartsCountingWithTheNextFrame) {
    class PlaysAtStart : public engine::MonoBehaviour {
    public:
        void Start() override { GetComponent<AudioSource>()->Play(); }
    };
    const auto source = SourceWith(ClipOf(0.5));
    source->gameObject().AddComponent<PlaysAtStart>();
    // Start runs inside this step, so the voice begins partway through the frame and the frame's
    // 0.25 s is not counted. The 0.5 s clip then needs two whole frames.
    world_.Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(FramesUntilSilent(source), 2);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithIt) {
    const auto source = SourceWith(ClipOf(0.5));
    source->PlayOneShot(ClipOf(1.0));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(source), 4);

    source->Play();
    source->PlayOneShot(ClipOf(1.0));
    // After 0.75 s the 0.5 s clip is over and just the one-shot still sounds. isPlaying therefore
    // covers one-shots too, and Stop has to end them.
    world_.Step(3);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "PlayOneShot"));
}

TEST_F(AudioSourceTest, DisablingStopsTheSourceAndEnablingPlaysItWhenSetToPlayOnAwake) {
    const auto source = SourceWith(ClipOf(1.0));
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(world_.log().Contains(LogLevel::Warning, "disabled audio source"));

    // The Play above was refused, so this start comes from play-on-awake, which is on until it is
    // switched off below.
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrAfterTheClipIsDestroyed) {
    const auto silent = SourceWith(nullptr);
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());

    const auto clip = ClipOf(1.0);
    const auto source = SourceWith(clip);
    source->Play();
    // The source still has this clip set, so it has to notice the destruction itself by the next
    // frame.
    engine::Object::DestroyImmediate(clip);
    world_.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreKeptWithinTheirRanges) {
    const auto source = SourceWith(nullptr);
    source->SetVolume(1.5f);
    source->SetPitch(-7.0f);
    source->SetSpatialBlend(-1.0f);
    source->SetSpread(400.0f);
    // The maximum is set first so that the minimum of 30 then exceeds it and has to raise it from
    // 20 to 30.
    source->SetMaxDistance(20.0f);
    source->SetMinDistance(30.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), -3.0f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(source->spread(), 360.0f);
    EXPECT_FLOAT_EQ(source->minDistance(), 30.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 30.0f);
}

TEST_F(AudioSourceTest, TheAudibleVolumeFollowsTheOutputGroupsMixerVolume) {
    const Ref<AudioSource> source = SourceWith(ClipOf(1.0));
    source->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.8f);
    const Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(
        R"({"groups": [{"name": "Master", "volume": "MasterVolume"}], "parameters": {"MasterVolume": 0}})",
        "Mix");
    source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Master").front());
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.8f);
    // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, hence 0.8 * 0.5 = 0.4. At -80 dB the same
    // formula would still give 0.0001, so the expected 0 means that this level counts as silence.
    mixer->SetFloat("MasterVolume", -6.0206f);
    EXPECT_NEAR(source->audibleVolume(), 0.4f, 1e-4f);
    mixer->SetFloat("MasterVolume", -80.0f);
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f);
}

}  // namespace
