/*
 * Checks what using a UseTarget does: it hides its object, shows it again after five seconds of
 * game time, plays a sound and raises its event. The fixture counts the events and notes whether
 * the sound came first. World steps move the clock past the moment of the re-show, and the tests
 * look at the object on either side of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/level/targets/UseTarget.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

class UseTargetTest : public testing::Test {
protected:
    UseTargetTest() {
        target = engine::GameObject::Create("Target")->AddComponent<UseTarget>();
        target->usedEvent.AddListener(brenloch::test::CallbackOwner(), [this] {
            ++uses;
            // Read inside the listener, so it tells whether the warning naming the sound was
            // already logged when the event was raised.
            soundBeforeEvent = world.log().Contains(engine::LogLevel::Warning, target->sound);
        });
    }
    // An audio manager whose use sound has no clip, so playing it is a warning in the log.
    void StartAudio() {
        auto object = engine::GameObject::Create("Audio");
        // Kept inactive until the mixer and the sound list are filled, so the manager is not
        // enabled with empty settings.
        object->SetActive(false);
        auto manager = object->AddComponent<AudioManager>();
        manager->mixer =
            engine::AudioMixer::Parse(R"({"parameters": {"Music": 0, "Effects": 0, "Voices": 0}})", "Mixer");
        SoundEntry entry;
        entry.name = target->sound;
        manager->sounds.push_back(entry);
        object->SetActive(true);
    }

    // Declared before the target and so built first and destroyed last. The constructor body
    // already needs it to create the object.
    test::EngineWorld world{0.1};
    engine::Ref<UseTarget> target;
    int uses = 0;
    bool soundBeforeEvent = false;
};

TEST_F(UseTargetTest, HidesAtOnceAndShowsAgainAfterFiveSecondsOfGameTime) {
    target->Use();
    EXPECT_FALSE(target->gameObject().activeSelf());
    world.StepSeconds(4.9);
    EXPECT_FALSE(target->gameObject().activeSelf());
    // 4.9 + 0.2 = 5.1 seconds, just past the five.
    world.StepSeconds(0.2);
    EXPECT_TRUE(target->gameObject().activeSelf());
}

TEST_F(UseTargetTest, TheReshowWaitsForGameTimeNotRealTime) {
    // At half speed, 6.0 seconds of stepping are only 3.0 of game time, so the target is still
    // hidden. Another 4.2 make 10.2 stepped and 5.1 of game time.
    engine::Time::SetTimeScale(0.5f);
    target->Use();
    world.StepSeconds(6.0);
    EXPECT_FALSE(target->gameObject().activeSelf());
    world.StepSeconds(4.2);
    EXPECT_TRUE(target->gameObject().activeSelf());
}

TEST_F(UseTargetTest, TwoUsesScheduleTwoReshowsAndTheFirstShowsIt) {
    target->Use();
    world.StepSeconds(2.0);
    target->Use();
    EXPECT_EQ(uses, 2);
    // The uses come at 0 and 2 seconds, so their re-shows are due at 5 and 7. This step reaches
    // 5.1, where only the first has run.
    world.StepSeconds(3.1);
    EXPECT_TRUE(target->gameObject().activeSelf());
    // Hidden by hand, so that only the second re-show, due at 7, can make it active by 7.1.
    target->gameObject().SetActive(false);
    world.StepSeconds(2.0);
    EXPECT_TRUE(target->gameObject().activeSelf()) << "the second re-show";
}

TEST_F(UseTargetTest, PlaysItsSoundThenRaisesItsEvent) {
    StartAudio();
    world.Step();
    target->Use();
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(soundBeforeEvent);
}

TEST_F(UseTargetTest, WithoutAnAudioManagerTheEventIsStillRaised) {
    target->Use();
    EXPECT_EQ(uses, 1);
    // A missing manager must not be reported as an error either.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch
