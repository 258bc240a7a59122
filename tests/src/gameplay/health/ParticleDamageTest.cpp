/*
 * Reports particle collisions by hand and counts the damage that reaches a target. The fixture
 * places the damage component beside the particle system and counts hits through the Damaged event
 * of the target. A test first changes the settings, then calls Begin to start the components, and
 * then reports collisions singly or in bursts. Cooldown, the once switch, tags and the effect of a
 * hit are each tested this way.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/gameplay/health/ParticleDamage.h"
#include "src/level/health/Health.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

// An eighth of a second has an exact binary value, so 0.5 s is exactly 4 frames and the frame
// count in Burst loses nothing when it is cut to an integer.
constexpr double kParticleFrame = 0.125;

// A fountain whose particles hurt "Enemy" by 1, and a tagged target of 100.
class ParticleDamageTest : public testing::Test {
protected:
    ParticleDamageTest() {
        auto object = engine::GameObject::Create("Fountain");
        particles = object->AddComponent<engine::ParticleSystem>();
        damage = object->AddComponent<ParticleDamage>();
        damage->tags = {"Enemy"};
        damage->damage = 1;
        target->SetTag("Enemy");
        health = target->AddComponent<Health>();
        health->maximum = 100;
        // Counts the hits themselves, so a test can tell one large hit from several small ones.
        health->Damaged.Add(brenloch::test::CallbackOwner(), [this](float) { ++hits; });
    }
    // Starts the fountain and the target with the settings a test gave.
    void Begin() { world.Step(); }
    // Each frame of `seconds`, `perFrame` particles touch the target.
    void Burst(double seconds, int perFrame) {
        for (int frame = 0; frame < static_cast<int>(seconds / kParticleFrame); ++frame) {
            for (int particle = 0; particle < perFrame; ++particle)
                particles->ReportCollision(*target);
            // The step follows the reports, so all particles of one frame arrive at the same
            // moment and the first of them at time 0.
            world.Step();
        }
    }

    // Must stay ahead of target, whose initialiser creates an object and so needs the world first.
    test::EngineWorld world{kParticleFrame};
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<ParticleDamage> damage;
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("Target");
    engine::Ref<Health> health;
    int hits = 0;
};

// The burst lasts 2.0 / 0.125 = 16 frames and reports 16 * 20 = 320 collisions. Only the first one
// in frames 0, 4, 8 and 12 counts, which leaves 100 - 4 = 96.
TEST_F(ParticleDamageTest, WithACooldownOfHalfASecondABurstHitsOncePerHalfSecond) {
    damage->cooldown = 0.5f;
    Begin();
    Burst(2.0, 20);
    EXPECT_EQ(hits, 4) << "at 0, 0.5, 1.0 and 1.5 s";
    EXPECT_EQ(health->current(), 96);
}

// Four frames with three particles each make 12 hits, also for particles of the same frame.
TEST_F(ParticleDamageTest, WithoutACooldownEveryCollisionHits) {
    Begin();
    Burst(0.5, 3);
    EXPECT_EQ(hits, 12);
}

TEST_F(ParticleDamageTest, OnceAndDisableStopTheHits) {
    damage->once = true;
    Begin();
    Burst(0.5, 3);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(damage->isDone());

    // Clearing the switch does not revive the component: it is already done, and that state keeps
    // the hits at 1.
    damage->once = false;
    Burst(0.5, 3);
    EXPECT_EQ(hits, 1);
}

TEST_F(ParticleDamageTest, OtherTagsAndObjectsWithoutAHealthAreIgnored) {
    auto friendly = engine::GameObject::Create("Friend");
    friendly->SetTag("Friend");
    friendly->AddComponent<Health>()->maximum = 5;
    // Carries the right tag but no health, so the tag check lets it through and the search for a
    // health has to end quietly.
    auto rock = engine::GameObject::Create("Rock");
    rock->SetTag("Enemy");
    Begin();
    particles->ReportCollision(*friendly);
    particles->ReportCollision(*rock);
    EXPECT_EQ(friendly->GetComponent<Health>()->current(), 5);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ParticleDamageTest, AHitSpawnsTheEffectAtThePointAndCanRemoveTheFountain) {
    auto effect = engine::GameObject::Create("Splash");
    auto point = engine::GameObject::Create("Point");
    point->transform().SetPosition({1.0f, 2.0f, 3.0f});
    damage->hitEffect = effect;
    damage->effectPoint = &point->transform();
    damage->destroyAfterHit = true;
    Begin();
    particles->ReportCollision(*target);
    // Lets the requested removal of the fountain happen; its component goes with it.
    world.Step();

    EXPECT_EQ(damage, nullptr);
    // The suffix marks the copy; the effect object itself is still in the scene under its plain
    // name.
    auto spawned = engine::GameObject::Find("Splash(Clone)");
    ASSERT_NE(spawned, nullptr);
    EXPECT_FLOAT_EQ(spawned->transform().position().z, 3.0f);
    // The copy has a lifetime of its own and is gone after a second, although the fountain was
    // removed earlier.
    world.StepSeconds(1.0);
    EXPECT_EQ(spawned, nullptr);
}

}  // namespace
}  // namespace brenloch
