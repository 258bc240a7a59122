/*
 * Checks how a breakable prop leaves the world, either by dying through its health and jumping
 * before it breaks, or by a direct call to Break. The fixture wires one jar to a health component,
 * a shard and an effect, and runs one frame before a test begins. Tests then step the world and
 * look at what is left: the jar's own reference, which turns null once the jar is gone, and the
 * number of tagged copies.
 */
#include <gtest/gtest.h>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/props/BreakableProp.h"
#include "src/level/health/Health.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/SoundListener.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr const char* kBreakablePropShardTag = "Shard";
constexpr const char* kBreakablePropEffectTag = "Puff";

// A jar at (1, 0.5, 2) facing +x, with a shard and an effect to copy; frames of 0.1 s.
class BreakablePropTest : public testing::Test {
protected:
    BreakablePropTest() {
        shard_->SetTag(kBreakablePropShardTag);
        effect_->SetTag(kBreakablePropEffectTag);
        // Inactive until the fields below are filled, so the prop first goes active with its
        // health, shard, effect and ground mask in place.
        jar_->SetActive(false);
        jar_->transform().SetPosition({1.0f, 0.5f, 2.0f});
        jar_->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        health_ = jar_->AddComponent<Health>();
        health_->maximum = 1;
        prop_ = jar_->AddComponent<BreakableProp>();
        prop_->health = health_;
        prop_->piece = shard_;
        prop_->breakEffect = effect_;
        prop_->groundMask = 1;
        jar_->SetActive(true);
        world_.Step();
    }

    // Copies only: the originals carry the tags too.
    static std::size_t Copies(const char* tag) { return GameObject::FindGameObjectsWithTag(tag).size() - 1; }

    // Declared first, so it is built before the objects that the next initialisers create and is
    // destroyed after them.
    test::EngineWorld world_{0.1};
    Ref<GameObject> jar_ = GameObject::Create("Jar");
    Ref<GameObject> shard_ = GameObject::Create("Shard");
    Ref<GameObject> effect_ = GameObject::Create("Puff");
    Ref<Health> health_;
    Ref<BreakableProp> prop_;
};

TEST_F(BreakablePropTest, WithoutAJumpTargetItJumpsFiveMetresBackAndBreaksWhenItLands) {
    // The jar faces +x, so five metres back from x = 1 is x = -4; y and z stay as they were. The
    // jar is still there 0.6 s after the hit and gone 0.2 s later, which puts the break between
    // the two.
    health_->TakeDamage(1, {});
    test::ExpectNear(prop_->jumpTarget, {-4.0f, 0.5f, 2.0f}, 1e-4f);
    world_.StepSeconds(0.6);
    ASSERT_NE(jar_, nullptr);
    world_.StepSeconds(0.2);
    EXPECT_EQ(jar_, nullptr);
}

TEST_F(BreakablePropTest, ASetJumpTargetIsKept) {
    prop_->jumpTarget = {3.0f, 1.0f, 3.0f};
    health_->Die();
    world_.StepSeconds(0.65);
    ASSERT_NE(jar_, nullptr);
    test::ExpectNear(jar_->transform().position(), {3.0f, 1.0f, 3.0f}, 0.2f);
}

TEST_F(BreakablePropTest, PiecesHopOntoTheGroundBelow) {
    auto ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    engine::Random::InitState(7);
    // Break is expected to draw the piece count first, so the test draws it with the same bounds
    // and then puts the generator back. A draw made earlier in Break could change the count.
    const engine::Random::State seeded = engine::Random::state();
    const int pieces = engine::Random::Range(0, BreakableProp::kMostPieces + 1);
    engine::Random::SetState(seeded);
    prop_->Break();
    world_.StepSeconds(0.6);
    const auto shards = GameObject::FindGameObjectsWithTag(kBreakablePropShardTag);
    EXPECT_EQ(shards.size() - 1, static_cast<std::size_t>(pieces));
    for (const auto& made : shards) {
        if (made != shard_) {
            EXPECT_NEAR(made->transform().position().y, 0.0f, 1e-3f);
        }
    }
}

TEST_F(BreakablePropTest, ABreakWhoseRaysAllMissStillSoundsShowsTheEffectAndRemovesTheProp) {
    test::StartSilentAudio({BreakableProp::kDefaultBreakSound});
    prop_->Break();
    world_.Step();
    EXPECT_EQ(Copies(kBreakablePropShardTag), 0u);
    EXPECT_EQ(test::SoundPlays(world_.log(), BreakableProp::kDefaultBreakSound), 1u);
    EXPECT_EQ(Copies(kBreakablePropEffectTag), 1u);
    EXPECT_EQ(jar_, nullptr);
    world_.StepSeconds(1.0);
    EXPECT_EQ(Copies(kBreakablePropEffectTag), 0u);
}

TEST_F(BreakablePropTest, WithoutAnAudioManagerOnlyTheSoundIsSkipped) {
    // No audio is started here, unlike in the test above; the effect and the removal must not
    // depend on it.
    prop_->Break();
    world_.Step();
    EXPECT_EQ(Copies(kBreakablePropEffectTag), 1u);
    EXPECT_EQ(jar_, nullptr);
}

}  // namespace
}  // namespace brenloch
