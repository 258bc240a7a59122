/*
 * Strikes an object and reads from its animator which reaction played. The controller has one
 * state per trigger, reachable from any state without blending, so the current state tells which
 * trigger was taken last. The fixture starts health and animator together, and after a strike the
 * world is stepped before the state is read, since the animator moves on only with the frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "src/gameplay/health/HitReactionHealth.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

// Each trigger switches at once to its own state, so a test sees which reaction came last.
constexpr const char* kReactionController = R"({
  "parameters": [ { "name": "Hit", "type": "Trigger" }, { "name": "Die", "type": "Trigger" } ],
  "layers": [ {
    "name": "Base Layer",
    "states": [ { "name": "Idle", "length": 1.0, "loop": true }, { "name": "Hurt", "length": 1.0, "loop": true },
                { "name": "Dead", "length": 1.0, "loop": true } ],
    "transitions": [
      { "anyState": true, "to": "Hurt", "duration": 0, "conditions": [ { "parameter": "Hit", "mode": "If" } ] },
      { "anyState": true, "to": "Dead", "duration": 0, "conditions": [ { "parameter": "Die", "mode": "If" } ] }
    ] } ]
})";

class HitReactionHealthTest : public testing::Test {
protected:
    HitReactionHealthTest() {
        auto object = engine::GameObject::Create("Crate");
        health = object->AddComponent<HitReactionHealth>();
        health->maximum = 5;
        health->animator = object->AddComponent<engine::Animator>();
        // The controller is in place before the first step, so the animator has settled in Idle
        // before a test strikes.
        health->animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kReactionController, "reaction.json"));
        world.Step();
    }
    bool InState(const char* state) const {
        return health->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    test::EngineWorld world;
    engine::Ref<HitReactionHealth> health;
};

TEST_F(HitReactionHealthTest, AStrikePlaysTheHitAndTheKillingStrikeEndsInTheDeath) {
    health->TakeDamage(2, {});
    world.Step();
    EXPECT_EQ(health->current(), 3);
    EXPECT_TRUE(InState("Hurt"));

    health->TakeDamage(3, {});
    // The killing strike sets both triggers. Two steps give the animator time to take the hit
    // first and then the death, so Dead is the state it ends in.
    world.Step(2);
    EXPECT_TRUE(health->isDead());
    EXPECT_TRUE(InState("Dead")) << "the death trigger is set after the hit trigger";
}

// The strike of 2 would leave 3 and play Hurt; both the full health and the Idle state show that
// it was turned away before any reaction.
TEST_F(HitReactionHealthTest, WhileInvulnerableNothingReacts) {
    health->SetInvulnerable(true);
    health->TakeDamage(2, {});
    world.Step();
    EXPECT_EQ(health->current(), 5);
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(HitReactionHealthTest, WithoutAnAnimatorOrAudioManagerOnlyTheHealthChanges) {
    // Cleared after the fixture has started the component, so the strike itself has to cope with
    // the null reference. The strike of 5 takes the whole health at once.
    health->animator = nullptr;
    health->TakeDamage(5, {});
    EXPECT_TRUE(health->isDead());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch
