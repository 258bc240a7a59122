/*
 * Runs the player on a small scene with one looping tone and checks the sound file it writes: its
 * length, loudness and pitch. A second run names a path that cannot be written and must end with
 * an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/platform/player/PlayerFixture.h"
#include "tests/support/MixedSound.h"
#include "tests/support/WavBytes.h"

namespace brenloch::test::player_test {
namespace {

// A scene with one looping source at half volume playing a 440 Hz tone of amplitude 0.5.
class PlayerAudioOutTest : public PlayerFixture {
protected:
    PlayerAudioOutTest() {
        std::vector<float> tone;
        // 22050 samples at 22050 per second make one second of tone.
        for (int i = 0; i < 22050; ++i)
            tone.push_back(static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * i / 22050.0)));
        WriteFile("content/audio/tone.wav", WavBytes().Fmt(1, 1, 22050, 16).Pcm16(tone).str());
        WriteFile("content/scenes/Start.scene.json", R"({"objects": [
            {"id": 1, "name": "Ears", "components": [{"type": "AudioListener"}]},
            {"id": 2, "name": "Speaker", "components": [
                {"type": "AudioSource", "fields": {"clip": {"path": "audio/tone.wav"}, "volume": 0.5,
                                                   "loop": true}}]}]})");
    }
};

TEST_F(PlayerAudioOutTest, WritesTheRunsSoundOnTheVirtualClock) {
    const auto run = Run("--content content --data data --frames 30 --audio-out mix.wav");
    // Without a successful run there is no sound file worth reading, so the test stops here.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const MixedSound sound = MixedSound::Read(folder_.path() / "mix.wav");
    // Thirty frames give half a second, so each frame counts as 1/60 s however fast the run really
    // was.
    EXPECT_NEAR(sound.seconds(), 0.5, 1e-3);
    // Amplitude 0.5 at volume 0.5 leaves 0.25. The window leaves out the first and last 0.02 s.
    EXPECT_NEAR(sound.Rms(0, 0.02, 0.48), SineRms(0.25), 0.01);
    EXPECT_NEAR(sound.Frequency(1, 0.02, 0.48), 440.0, 4.0);
}

TEST_F(PlayerAudioOutTest, AFileThatCannotBeMadeStopsTheStart) {
    // The folder missing/folder is not created by the test, and the error must repeat the path as
    // it was given.
    const auto run = Run("--content content --data data --frames 2 --audio-out missing/folder/mix.wav");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("cannot write the sound to missing/folder/mix.wav"));
}

}  // namespace
}  // namespace brenloch::test::player_test
