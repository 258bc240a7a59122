/*
 * Checks three player states against a stepped world: ground movement with its timed idle
 * variants, a movement state that holds while a sphere cast finds mud, and an action that shows
 * objects and spawns an effect. The ground movement has the lowest priority, so the probe and
 * action states win over it when they can enter, and it takes over again when the action ends. The
 * tests compare the current state, the animator's parameters and the scene objects; the action's
 * end event is raised by hand through the first event relay.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/states/actions/EffectActionState.h"
#include "src/player/states/movement/GroundMoveState.h"
#include "src/player/states/movement/SphereProbeMoveState.h"
#include "tests/src/player/states/AbilityFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

constexpr int kMudLayer = 10;
constexpr const char* kMoveStatesController = R"({"parameters": [{"name": "Speed", "type": "Float"},
    {"name": "FlagA", "type": "Bool"}], "layers": [{"name": "Base Layer", "states": [{"name": "Idle"},
    {"name": "FlagA"}, {"name": "StateC"}]}]})";

// The standing player with the ground movement at the lowest priority, idle variants after 1 s of rest.
class MoveStatesTest : public test::AbilityFixture {
protected:
    MoveStatesTest() {
        ground = AddState<GroundMoveState>(1);
        ground->idleDelay = 1.0f;
        ground->moveSpeed = 1.0f;
    }

    engine::Ref<test::Prioritised<GroundMoveState>> ground;
};

TEST_F(MoveStatesTest, RestingAlternatesIdleVariantsOfFiveSecondsWithTheIdleDelayWithoutOne) {
    constexpr int kSeed = 7;
    // Draws the two variants ahead and then resets the seed, so the state makes the same draws.
    // This holds as long as nothing else takes from engine::Random in between.
    engine::Random::InitState(kSeed);
    const int first = engine::Random::Range(0, GroundMoveState::kVariantCount);
    const int second = engine::Random::Range(0, GroundMoveState::kVariantCount);
    ASSERT_NE(first, 0) << "the seed must draw a variant first";
    engine::Random::InitState(kSeed);
    Wake();
    world.Step();
    ASSERT_EQ(Current(), ground);
    EXPECT_TRUE(Acts());

    struct Moment {
        double after;
        int variant;
    };
    // The steps add up to 0.9, 1.1, 5.8, 6.0, 6.8 and 7.0 s. The first variant starts after 1 s of
    // rest and lasts 5 s; then 1 s passes at 0 before the next. Going back to 0 takes no draw,
    // since the value at 7.0 s is the second one drawn.
    const Moment timeline[] = {{0.9, 0}, {0.2, first}, {4.7, first}, {0.2, 0}, {0.8, 0}, {0.2, second}};
    double at = 0.0;
    for (const Moment& moment : timeline) {
        world.StepSeconds(moment.after);
        at += moment.after;
        EXPECT_EQ(ground->idleVariant(), moment.variant) << "at " << at << " s";
    }
}

TEST_F(MoveStatesTest, MovingDuringAVariantKeepsItUntilTheTimerNextRunsOut) {
    Wake();
    world.Step();
    ground->PickIdleVariant();
    // A draw can give 0, which means no variant, so it repeats until one is set.
    while (ground->idleVariant() == 0)
        ground->PickIdleVariant();
    const int variant = ground->idleVariant();
    KeyDown(Key::D);
    world.StepSeconds(3.0);
    KeyUp(Key::D);
    EXPECT_EQ(ground->idleVariant(), variant);
    EXPECT_GT(player->transform().position().x, 1.0f) << "the stick moves the player through the motor";
    // The rest timer starts over at the release: 0.9 s later the variant still stands, 1.1 s later
    // the 1 s idle delay has passed and it is cleared.
    world.StepSeconds(0.9);
    EXPECT_EQ(ground->idleVariant(), variant);
    world.StepSeconds(0.2);
    EXPECT_EQ(ground->idleVariant(), 0);
}

// A mud patch under the player on its own layer, and a probe state above the ground movement.
class SphereProbeMoveStateTest : public MoveStatesTest {
protected:
    SphereProbeMoveStateTest() {
        probe = AddState<SphereProbeMoveState>(3);
        probe->probeLayers = 1 << kMudLayer;
        probe->probeDistance = 1.0f;
        probe->probeRadius = 0.3f;
        probe->moveSpeed = 4.0f;
        probe->turnTime = 0.1f;
        mud = engine::GameObject::Create("Mud");
        mud->SetLayer(kMudLayer);
        // The box is 0.1 m high, so with its centre at -0.05 its top lies at y = 0, and the patch
        // reaches 4 m to each side of the origin.
        mud->transform().SetPosition({0.0f, -0.05f, 0.0f});
        mud->AddComponent<engine::BoxCollider>()->SetSize({8.0f, 0.1f, 8.0f});
        model = player->AddComponent<engine::Animator>();
        model->SetRuntimeAnimatorController(engine::AnimatorController::Parse(kMoveStatesController, "move"));
    }

    void ConfigureBody() override {
        // The base goes first, so that this animator list is the one the body keeps.
        MoveStatesTest::ConfigureBody();
        body->animators = {model};
    }

    engine::Ref<test::Prioritised<SphereProbeMoveState>> probe;
    engine::Ref<engine::GameObject> mud;
    engine::Ref<engine::Animator> model;
};

TEST_F(SphereProbeMoveStateTest, TheProbeStateHoldsWhileTheCastHitsItsLayersAndLeavesWhenItMisses) {
    WakeAndSettle();
    ASSERT_EQ(Current(), probe);
    EXPECT_TRUE(model->GetBool("FlagA"));
    EXPECT_TRUE(Acts());
    // Waits out the guard time after entry, so that it cannot delay the exit checked one frame
    // after the mud goes.
    world.StepSeconds(SelectableState::kDeactivateGuardSeconds);
    mud->SetActive(false);
    world.Step();
    EXPECT_NE(Current(), probe) << "the first frame without mud under the player";
    // Gives the flag one more frame to reach the animator after the state has changed.
    world.Step();
    EXPECT_FALSE(model->GetBool("FlagA"));
}

// Both write the relay's speed every frame: the motor in its physics step, the probe state in the
// selector's refresh. The relay sends what is pending in its own update, which comes before the
// selector's, so the motor's report of the next physics step replaces the state's before it is sent.
TEST_F(SphereProbeMoveStateTest, OnTheSurfaceTheMotorsSpeedReportReachesTheAnimator) {
    WakeAndSettle();
    ASSERT_EQ(Current(), probe);
    // Exhausted, the motor reports at most its cap; the probe state reports the stick's 1.
    body->SetExhausted(true);
    KeyDown(Key::D);
    world.StepSeconds(1.5);
    ASSERT_EQ(Current(), probe);
    // The probe state's own report would read 1 here, so a value at the cap shows which of the two
    // was sent.
    EXPECT_NEAR(model->GetFloat("Speed"), MovementMotor::kExhaustedCap, 0.02f);
}

// An effect action above the ground movement with two shown objects and two effect templates on a
// holder object.
class EffectActionStateTest : public MoveStatesTest {
protected:
    EffectActionStateTest() {
        action = AddState<EffectActionState>(5);
        holder = engine::GameObject::Create("Holder");
        holder->transform().SetPosition({0.0f, 1.0f, 0.0f});
        // Both lists grow in step, so index 0 is Sparks and index 1 Smoke; the last shown object,
        // index 1, leads to the Smoke template. With the holder at (0, 1, 0), a template 0.5 m
        // along x stands at (0.5, 1, 0) in the world.
        for (const char* name : {"Sparks", "Smoke"}) {
            action->shownObjects.push_back(engine::GameObject::Create(std::string("Show") + name));
            action->shownObjects.back()->SetActive(false);
            auto placed = engine::GameObject::Create(name);
            placed->transform().SetParent(&holder->transform(), false);
            placed->transform().SetLocalPosition({0.5f, 0.0f, 0.0f});
            placed->SetActive(false);
            action->effectTemplates.push_back(placed->AddComponent<engine::ParticleSystem>());
        }
        action->actionParticles = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
    }

    void RaiseActionEnd() { eventRelays[0]->Raise(EffectActionState::kActionEndEvent); }

    engine::Ref<test::Prioritised<EffectActionState>> action;
    engine::Ref<engine::GameObject> holder;
};

TEST_F(EffectActionStateTest, TheLastShownObjectPicksTheTemplateAndItsCopyOutlivesTheStateDetached) {
    WakeAndSettle();
    Tap(Key::E);
    ASSERT_EQ(Current(), action);
    EXPECT_TRUE(Acts());
    EXPECT_TRUE(action->shownObjects[0]->activeSelf());
    EXPECT_TRUE(action->shownObjects[1]->activeSelf());
    EXPECT_TRUE(action->actionParticles->isPlaying());
    // This reference compares equal to null once the object is destroyed, which the last check
    // relies on.
    const engine::Ref<engine::ParticleSystem> effect = action->spawnedEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject().name(), "Smoke(Clone)");
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_EQ(effect->transform().parent(), &holder->transform());
    test::ExpectNear(effect->transform().position(), {0.5f, 1.0f, 0.0f});

    world.StepSeconds(0.2);
    RaiseActionEnd();
    world.Step();
    EXPECT_EQ(Current(), ground);
    EXPECT_FALSE(action->shownObjects[1]->activeSelf());
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_FALSE(effect->isEmitting());
    // Moves the former parent away: a copy still attached would go with it.
    holder->transform().SetPosition({9.0f, 9.0f, 9.0f});
    test::ExpectNear(effect->transform().position(), {0.5f, 1.0f, 0.0f});
    // The lifetime runs from the end of the action: counted from the spawn, more than 0.2 s
    // earlier, it would already be over here. The copy is still there 0.1 s before the limit and
    // gone 0.1 s after it.
    world.StepSeconds(EffectActionState::kEffectLifetime - 0.1);
    EXPECT_NE(effect, nullptr);
    world.StepSeconds(0.2);
    EXPECT_EQ(effect, nullptr);
}

TEST_F(EffectActionStateTest, TooFewTemplatesLogsAnErrorSpawnsNothingAndStillEnters) {
    // Leaves one template for two shown objects: index 1 has no partner, and the state does not
    // fall back to index 0.
    action->effectTemplates.pop_back();
    WakeAndSettle();
    Tap(Key::E);
    ASSERT_EQ(Current(), action);
    EXPECT_EQ(action->spawnedEffect(), nullptr);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "has no effect template 1"));
    EXPECT_TRUE(action->actionParticles->isPlaying());
    EXPECT_TRUE(action->shownObjects[1]->activeSelf());
    world.StepSeconds(0.2);
    RaiseActionEnd();
    world.Step();
    EXPECT_EQ(Current(), ground);
    EXPECT_FALSE(action->shownObjects[1]->activeSelf());
}

}  // namespace
}  // namespace brenloch
