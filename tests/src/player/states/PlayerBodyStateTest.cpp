/*
 * Checks when the player may act, and how states hold on to animation events. The first test makes
 * real state classes current one after another, with entry, tick and exit replaced, and asks the
 * body each time whether the player can act. The second uses unaltered states and counts their
 * handlers on two animation event relays, after waking and again after the states are destroyed.
 */
#include <gtest/gtest.h>

#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/jumping/DiveSlamState.h"
#include "src/player/states/jumping/GlideState.h"
#include "src/player/states/jumping/JumpLaunchState.h"
#include "src/player/states/traversal/HomingUseState.h"
#include "src/player/states/traversal/LedgeClimbState.h"
#include "src/player/states/traversal/RopeSwingState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

// A state that can always enter while `enterable` is set, current until it is cleared.
template <class State>
class Forced : public State {
public:
    bool CanEnter() override { return enterable; }
    void Tick() override {
        // Leaving goes through the tick, so clearing the flag takes effect only when the world
        // next steps.
        if (!enterable)
            this->ForceDeactivate();
    }

    bool enterable = false;

protected:
    // Entry and exit do nothing, so the real ability does not start. What a state runs outside
    // these and Tick still happens, which is why the dive below needs its parts.
    void OnEnter() override {}
    void OnExit() override {}
};

using PlayerBodyStateTest = test::AbilityFixture;

// Makes the state current for one step and reads both answers before letting it go. The second
// step ends it, so that the next call, with a state of the same priority, does not find this one
// still in place.
template <class State>
bool ActsWhileCurrent(PlayerBodyStateTest& test, const engine::Ref<State>& state) {
    state->enterable = true;
    test.Step();
    const bool current = test.Current() == state;
    const bool acts = test.Acts();
    state->enterable = false;
    test.Step();
    return current && acts;
}

TEST_F(PlayerBodyStateTest, ThePlayerActsInTheGlideDiveJumpAndAirborneStatesOnly) {
    auto glide = AddState<Forced<GlideState>>(1);
    auto dive = AddState<Forced<DiveSlamState>>(1);
    // The dive slams while current on the ground, so it gets the parts a slam uses.
    dive->impactArea = engine::GameObject::Create("Impact")->AddComponent<engine::SphereCollider>();
    dive->impactArea->SetIsTrigger(true);
    dive->impactParticles = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
    dive->trailParticles = engine::GameObject::Create("Trail")->AddComponent<engine::ParticleSystem>();
    auto jump = AddState<Forced<JumpLaunchState>>(1);
    auto airborne = AddState<Forced<AirborneState>>(1);
    auto rope = AddState<Forced<RopeSwingState>>(1);
    auto ledge = AddState<Forced<LedgeClimbState>>(1);
    auto homing = AddState<Forced<HomingUseState>>(1);
    WakeAndSettle();
    world.StepSeconds(1.0);
    // Drops what the setup logged, so the exception count at the end covers only the states being
    // switched.
    world.log().Clear();

    EXPECT_TRUE(ActsWhileCurrent(*this, glide));
    EXPECT_TRUE(ActsWhileCurrent(*this, dive));
    EXPECT_TRUE(ActsWhileCurrent(*this, jump));
    EXPECT_TRUE(ActsWhileCurrent(*this, airborne));
    EXPECT_FALSE(ActsWhileCurrent(*this, rope));
    EXPECT_FALSE(ActsWhileCurrent(*this, ledge));
    EXPECT_FALSE(ActsWhileCurrent(*this, homing));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(PlayerBodyStateTest, AStateOnAnAnimationEventSubscribesToEveryRelayAndLetsGoWhenDestroyed) {
    auto model = engine::GameObject::Create("SecondModel");
    model->transform().SetParent(&player->transform(), false);
    // Listed before the player wakes, because the handlers are expected on both relays right after
    // that.
    eventRelays.push_back(model->AddComponent<AnimationEventRelay>());
    auto jump = AddState<JumpLaunchState>(1);
    auto ledge = AddState<LedgeClimbState>(1);
    WakeAndSettle();
    for (const auto& eventRelay : eventRelays) {
        EXPECT_EQ(eventRelay->event(JumpLaunchState::kTakeOffEvent).handlerCount(), 1u);
        EXPECT_EQ(eventRelay->event(LedgeClimbState::kClimbEndEvent).handlerCount(), 1u);
    }

    // Destroyed at once while the relays live on, so each handler has to be gone without a further
    // step.
    engine::Object::DestroyImmediate(jump);
    engine::Object::DestroyImmediate(ledge);
    for (const auto& eventRelay : eventRelays) {
        EXPECT_EQ(eventRelay->event(JumpLaunchState::kTakeOffEvent).handlerCount(), 0u);
        EXPECT_EQ(eventRelay->event(LedgeClimbState::kClimbEndEvent).handlerCount(), 0u);
    }
}

}  // namespace
}  // namespace brenloch
