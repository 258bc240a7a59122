/*
 * Opens the default sound device under an SDL driver chosen through an environment variable, plays
 * a silent clip for a few frames and checks the output's state and the warnings logged. The output
 * is shared by the whole process, so the fixture closes it after each test.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/core/object/GameObject.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScopedEnvironmentVariable.h"

using brenloch::test::ScopedEnvironmentVariable;
using engine::AudioOutput;
using engine::LogLevel;

namespace {

class AudioDeviceTest : public testing::Test {
protected:
    // Runs before world_ is destroyed, and also when an ASSERT ends a test early. The first test
    // has closed the output by then, so a second Close has to do no harm.
    ~AudioDeviceTest() override { AudioOutput::Close(); }

    // A source playing a silent clip, so frames hand voices over while the device runs.
    static void PlaySomething() {
        auto source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Create("quiet", 48000, 1, 48000));
        source->Play();
    }

    brenloch::test::EngineWorld world_;
};

TEST_F(AudioDeviceTest, TheDefaultDeviceOpensAndIsFedEveryFrame) {
    // SDL's dummy driver needs no sound hardware, so the test also runs on machines without any.
    const ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(AudioOutput::OpenDefaultDevice()) << world_.log().entries().size();
    EXPECT_TRUE(AudioOutput::isOpen());
    EXPECT_GT(AudioOutput::frequency(), 0);
    PlaySomething();
    world_.Step(5);
    AudioOutput::Close();
    EXPECT_FALSE(AudioOutput::isOpen());
    EXPECT_EQ(world_.log().Count(LogLevel::Warning), 0u);
}

TEST_F(AudioDeviceTest, WithoutADeviceOneWarningAndTheGameGoesOnSilent) {
    const ScopedEnvironmentVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(AudioOutput::OpenDefaultDevice());
    EXPECT_FALSE(AudioOutput::isOpen());
    EXPECT_EQ(AudioOutput::frequency(), 0);
    PlaySomething();
    world_.Step(5);
    // The failed opening accounts for the single warning; the five frames with a playing source
    // must not add more.
    EXPECT_EQ(world_.log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Warning, "no sound device"));
}

}  // namespace
