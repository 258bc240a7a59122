/*
 * Drives a ParticleSystem through simulated frames and checks its playing, emitting, clock and
 * particle counts, then checks how a reported collision is passed on. The fixture owns a world
 * with a fixed frame length, and its systems do nothing until a test calls Play, so elapsed time
 * decides each expectation. The pooled-effect test instead relies on activating the object to
 * start playback. The collision test calls ReportCollision directly and steps no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/render/particles/ParticleSystem.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

// Twenty frames make one 1 s cycle, so a time check can be off by about one frame of 0.05 s.
constexpr double kFrame = 0.05;

class ParticleSystemTest : public testing::Test {
protected:
    // A system that does not play on waking, of 1 s cycles and 0.5 s particles.
    engine::Ref<ParticleSystem> MakeSystem(bool loop) {
        // The object is inactive while the component is added and configured, so the settings are
        // in place before activation wakes the system. On an active object it would wake with its
        // default settings.
        auto object = GameObject::Create("Sparks");
        object->SetActive(false);
        auto system = object->AddComponent<ParticleSystem>();
        system->main = {.duration = 1.0f, .loop = loop, .startLifetime = 0.5f, .playOnAwake = false};
        object->SetActive(true);
        return system;
    }

    brenloch::test::EngineWorld world{kFrame};
};

TEST_F(ParticleSystemTest, AOnceThroughSystemStopsEmittingThenPlaying) {
    auto system = MakeSystem(false);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    world.StepSeconds(0.9);
    EXPECT_TRUE(system->isEmitting());
    // At 1.1 s the 1 s cycle is over, but particles may live 0.5 s more, so the system counts as
    // playing until about 1.5 s. The next step reaches 1.55 s, past that end.
    world.StepSeconds(0.2);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    world.StepSeconds(0.45);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStopped) {
    auto system = MakeSystem(true);
    system->Play();
    world.StepSeconds(3.2);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
    // After 3.2 s the clock has wrapped three times and stands near 0.2. The tolerance is a little
    // over one frame.
    EXPECT_NEAR(system->time(), 0.2f, 0.06f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(ParticleSystemTest, TheClockRunsOnScaledTime) {
    auto system = MakeSystem(false);
    system->Play();
    engine::Time::SetTimeScale(0.5f);
    // At half speed 1.6 s of stepping advance the system by 0.8 s, still inside its cycle.
    // Unscaled, it would have stopped emitting at 1 s.
    world.StepSeconds(1.6);
    EXPECT_TRUE(system->isEmitting());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, EmittedParticlesLiveTheirLifetimeEvenAfterAStop) {
    auto system = MakeSystem(true);
    system->Play();
    system->Emit(3);
    // Zero and negative counts add nothing and take nothing away, so the count stays at 3.
    system->Emit(0);
    system->Emit(-2);
    EXPECT_EQ(system->particleCount(), 3);
    system->Stop();
    world.StepSeconds(0.3);
    // Emit works on a stopped system too. The first three particles are 0.3 s old here and the new
    // two start at age 0, so at 0.6 s only the two remain, and at 0.9 s they are gone as well.
    system->Emit(2);
    EXPECT_EQ(system->particleCount(), 5);
    world.StepSeconds(0.3);
    EXPECT_EQ(system->particleCount(), 2);
    world.StepSeconds(0.3);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ClearRemovesTheParticlesButKeepsPlaying) {
    auto system = MakeSystem(true);
    system->Play();
    system->Emit(4);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlaysOnWakingWhenAskedTo) {
    auto object = GameObject::Create("Smoke");
    // No settings are given, so this also pins that a system plays on waking by default.
    EXPECT_TRUE(object->AddComponent<ParticleSystem>()->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeReplaysAPooledEffectAtEveryActivation) {
    auto object = GameObject::Create("Dust");
    auto system = object->AddComponent<ParticleSystem>();
    system->main = {.duration = 1.0f, .loop = false, .startLifetime = 0.5f, .playOnAwake = true};
    world.StepSeconds(0.4);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "activated again mid-play: it starts over";
    EXPECT_EQ(system->time(), 0.0f);

    // Two seconds outlast the 1 s cycle plus the 0.5 s lifetime, so the replay below starts from a
    // finished system, not a running one.
    world.StepSeconds(2.0);
    ASSERT_FALSE(system->isPlaying());
    object->SetActive(false);
    world.Step();
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "a finished effect replays";
    EXPECT_TRUE(system->isEmitting());
}

// Notes the objects the particles of its system touched.
class CollisionNotes : public engine::MonoBehaviour, public engine::IParticleCollisionReceiver {
public:
    void OnParticleCollision(GameObject& other) override { touched.push_back(other.name()); }
    std::vector<std::string> touched;
};

TEST(ParticleCollisionTest, EveryReceiverOnTheSystemsObjectHearsOfTheTouchRunningOrNot) {
    brenloch::test::EngineWorld world;
    auto object = GameObject::Create("Sparks");
    auto system = object->AddComponent<ParticleSystem>();
    auto running = object->AddComponent<CollisionNotes>();
    auto disabled = object->AddComponent<CollisionNotes>();
    // Disabling the component must not keep it from hearing of a collision.
    disabled->SetEnabled(false);
    auto elsewhere = GameObject::Create("Elsewhere")->AddComponent<CollisionNotes>();
    auto wall = GameObject::Create("Wall");

    system->ReportCollision(*wall);

    EXPECT_EQ(running->touched, std::vector<std::string>{"Wall"});
    EXPECT_EQ(disabled->touched, std::vector<std::string>{"Wall"});
    EXPECT_TRUE(elsewhere->touched.empty());
}

}  // namespace
