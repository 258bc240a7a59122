/*
 * Covers two relays between game code and a model's animator. The first gathers state plays,
 * parameter values and triggers during a frame and passes them to the active animators when the
 * world steps, so its tests make requests, step, and then read the animator. The second raises
 * numbered events from a model, and some of those depend on the animator's speed parameter. Both
 * groups use the same small controller, except for the trigger test, which swaps in one with
 * transitions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "tests/src/player/body/PlayerFixture.h"

namespace brenloch {
namespace {

// The controller has no transitions and its states loop, so a model leaves Idle only when a state
// is played by name. That lets the tests read the current state as the last play that got through.
constexpr const char* kRelayController = R"({
  "parameters": [
    { "name": "Speed", "type": "Float" },
    { "name": "SwingBlend", "type": "Float" },
    { "name": "Gliding", "type": "Bool" },
    { "name": "Grounded", "type": "Bool" }
  ],
  "layers": [ {
    "name": "Base Layer",
    "states": [
      { "name": "Idle", "length": 1.0, "loop": true },
      { "name": "Launch", "length": 1.0, "loop": true },
      { "name": "Dive", "length": 1.0, "loop": true },
      { "name": "TraverseA", "length": 1.0, "loop": true },
      { "name": "TraverseB", "length": 1.0, "loop": true },
      { "name": "Swing", "length": 1.0, "loop": true },
      { "name": "StateC", "length": 1.0, "loop": true },
      { "name": "StateD", "length": 1.0, "loop": true },
      { "name": "StateE", "length": 1.0, "loop": true },
      { "name": "StateF", "length": 1.0, "loop": true },
      { "name": "Glide", "length": 1.0, "loop": true }
    ]
  } ]
})";

engine::Ref<engine::Animator> AddModel(const std::string& name) {
    auto model = engine::GameObject::Create(name);
    auto animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::AnimatorController::Parse(kRelayController, "player.json"));
    return animator;
}

// Looks at layer 0, the one layer both test controllers define.
bool Plays(const engine::Animator& animator, const char* state) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
}

// A player with two models, the second one inactive, and an animator relay over both.
class AnimatorRelayTest : public test::PlayerFixture {
protected:
    // The two models are member initialisers, so they exist before this body runs and can go
    // straight into the body's list. The second is switched off before the first step, so it takes
    // no part in any apply until a test activates it.
    AnimatorRelayTest() {
        relay = player->AddComponent<AnimatorRelay>();
        Wake();
        body->animators = {first, second};
        relay->source = body;
        second->gameObject().SetActive(false);
        world.Step();
    }

    engine::Ref<engine::Animator> first = AddModel("ModelA");
    engine::Ref<engine::Animator> second = AddModel("ModelB");
    engine::Ref<AnimatorRelay> relay;
};

TEST_F(AnimatorRelayTest, NinePlaysInAFrameReachTheActiveAnimatorUpToTheEighth) {
    // Nine requests in one frame: StateE is the eighth and StateF the ninth. Ending in StateE
    // shows both that later plays replace earlier ones and that the ninth is dropped.
    relay->QueueStatePlay();
    relay->PlayDiveState();
    relay->PlayTraverseStateA();
    relay->PlayTraverseStateB();
    relay->PlaySwingState();
    relay->PlayStateC();
    relay->PlayStateD();
    relay->PlayStateE();
    relay->PlayStateF();
    world.Step();
    EXPECT_TRUE(Plays(*first, "StateE"));
    // Activating the second model without making a new request shows whether the old ones were
    // stored for it. It stays in Idle, so they were not.
    second->gameObject().SetActive(true);
    world.Step();
    EXPECT_TRUE(Plays(*second, "Idle")) << "an inactive animator's requests are not kept for it";
    EXPECT_TRUE(Plays(*first, "StateE"));
}

TEST_F(AnimatorRelayTest, TheLastValueOfAFrameWins) {
    relay->SetSwingBlend(0.3f);
    relay->SetSwingBlend(0.7f);
    world.Step();
    EXPECT_FLOAT_EQ(first->GetFloat("SwingBlend"), 0.7f);
    // The second model was inactive during the apply and keeps the parameter's default of 0.
    EXPECT_FLOAT_EQ(second->GetFloat("SwingBlend"), 0.0f);
}

TEST_F(AnimatorRelayTest, GlidingQueuesTheGlideStateOnlyWhenSwitchedOn) {
    relay->SetGliding(true);
    world.Step();
    EXPECT_TRUE(first->GetBool("Gliding"));
    EXPECT_TRUE(Plays(*first, "Glide"));
    // Dive is played in between so that a Glide wrongly queued by switching off would be visible.
    // If the model were still in Glide, the last check could not tell the two apart.
    relay->PlayDiveState();
    world.Step();
    relay->SetGliding(false);
    world.Step();
    EXPECT_FALSE(first->GetBool("Gliding"));
    EXPECT_TRUE(Plays(*first, "Dive"));
}

TEST_F(AnimatorRelayTest, EveryApplyTellsTheGroundCheck) {
    world.Step(3);
    EXPECT_TRUE(first->GetBool("Grounded"));
    player->transform().SetPosition({0.0f, 10.0f, 0.0f});
    // Kinematic, so gravity does not pull the lifted player back down. No setter is called on the
    // relay here, so the change of Grounded comes from the apply itself.
    rigidbody->SetIsKinematic(true);
    world.Step();
    EXPECT_FALSE(first->GetBool("Grounded"));
}

// Hurt goes back and forth on each firing of its trigger, so a second firing would show as a return.
constexpr const char* kHurtController = R"({
  "parameters": [ { "name": "Hurt", "type": "Trigger" } ],
  "layers": [ {
    "name": "Base Layer",
    "states": [ { "name": "Idle", "loop": true }, { "name": "Hurting", "loop": true } ],
    "transitions": [
      { "from": "Idle", "to": "Hurting", "duration": 0, "conditions": [ { "parameter": "Hurt", "mode": "If" } ] },
      { "from": "Hurting", "to": "Idle", "duration": 0, "conditions": [ { "parameter": "Hurt", "mode": "If" } ] }
    ]
  } ]
})";

// The zero-length transitions let a second firing take the model from Hurting back to Idle within
// the three steps. Ending in Hurting therefore means exactly one firing, or at least not two.
TEST_F(AnimatorRelayTest, ATriggerSetTwiceInAFrameFiresOnce) {
    first->SetRuntimeAnimatorController(engine::AnimatorController::Parse(kHurtController, "hurt.json"));
    relay->TriggerHurt();
    relay->TriggerHurt();
    world.Step(3);
    EXPECT_TRUE(Plays(*first, "Hurting"));
}

struct FootstepCase {
    std::string name;
    int event;
    float speed;
    // Whether the event is expected to reach the subscriber while the model is active.
    bool raised;
};

class AnimationEventRelayTest : public ::testing::TestWithParam<FootstepCase> {
protected:
    test::EngineWorld world;
};

TEST_P(AnimationEventRelayTest, FootstepsNeedTheModelToMove) {
    const FootstepCase& c = GetParam();
    auto animator = AddModel("Model");
    auto relay = animator->gameObject().AddComponent<AnimationEventRelay>();
    world.Step();
    // The speed is written straight to the animator, with no animator relay present, so the event
    // relay has to read it from the parameter of that name.
    animator->SetFloat(AnimatorRelay::kSpeedName, c.speed);
    int raised = 0;
    // The counter is declared before the subscription and so outlives it, which keeps the captured
    // reference valid.
    const auto subscription = relay->event(c.event).Subscribe([&raised] { ++raised; });
    relay->Raise(c.event);
    EXPECT_EQ(raised, c.raised ? 1 : 0);
    animator->gameObject().SetActive(false);
    relay->Raise(c.event);
    // The expected count is the same as after the first raise, so even events that ignore speed
    // must stay silent once the model is off.
    EXPECT_EQ(raised, c.raised ? 1 : 0) << "an inactive model raises nothing";
}

// Events 2 and 3 are held back at 0.05 and let through at 0.2, so their threshold lies between
// those speeds. Events 1 and 8 pass at a speed of 0 and are also the two ends of the valid range.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimationEventRelayTest,
                         ::testing::Values(FootstepCase{"primarySlow", 3, 0.05f, false},
                                           FootstepCase{"primaryWalking", 3, 0.2f, true},
                                           FootstepCase{"secondarySlow", 2, 0.05f, false},
                                           FootstepCase{"secondaryWalking", 2, 0.2f, true},
                                           FootstepCase{"otherStill", 1, 0.0f, true},
                                           FootstepCase{"lastStill", 8, 0.0f, true}),
                         [](const auto& info) { return info.param.name; });

// 0 and 9 are the nearest numbers outside the range. Looking up an event and raising one both have
// to check it, so each is tried with one of the two.
TEST(AnimationEventRelayNumbers, AnEventOutsideOneToEightIsRefused) {
    test::EngineWorld world;
    auto relay = engine::GameObject::Create("Model")->AddComponent<AnimationEventRelay>();
    EXPECT_THROW(relay->event(0), std::out_of_range);
    EXPECT_THROW(relay->Raise(9), std::out_of_range);
}

}  // namespace
}  // namespace brenloch
