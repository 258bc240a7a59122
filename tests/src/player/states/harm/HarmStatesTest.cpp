/*
 * Checks how damage, death and water take control from the player's walk. HarmStatesTest stacks
 * the harm states by priority around one Health component; a test reports harm through Health or
 * the body's water flag, steps the world and reads which state is current. The parameterised
 * WaterFallTest repeats one fall with different health and with the guard on or off. A report
 * takes effect in the step after it, so reports and steps have to alternate.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "src/player/states/harm/HurtState.h"
#include "src/player/states/harm/KnockedOutState.h"
#include "src/player/states/harm/WaterFallState.h"
#include "src/player/states/movement/GroundMoveState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

// The standing player with ten points of health, walking at the lowest priority, with the harm states
// above: hurt, then water fall, then knocked out. A scene loader stands by for the reload after a death.
class HarmStatesTest : public test::AbilityFixture {
protected:
    HarmStatesTest() {
        engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        engine::GameObject::Create("Windows")->AddComponent<WindowManager>();
        health->maximum = 10;
        AddState<GroundMoveState>(1);
        hurt = AddState<HurtState>(6);
        water = AddState<WaterFallState>(8);
        water->splash = engine::GameObject::Create("Splash")->AddComponent<engine::ParticleSystem>();
        knockedOut = AddState<KnockedOutState>(9);
        auto relayObject = engine::GameObject::Create("Feelers");
        relayObject->transform().SetParent(&player->transform(), false);
        triggerRelay = relayObject->AddComponent<PlayerTriggerRelay>();
        guard = engine::GameObject::Create("WaterGuard");
    }

    // Runs the base set-up first, then adds the relay and the guard. Both are created in the
    // constructor, so this has to be called after construction.
    void ConfigureBody() override {
        AbilityFixture::ConfigureBody();
        body->triggerRelay = triggerRelay;
        body->waterGuard = guard;
    }

    void Hit(int amount = 1) { health->TakeDamage(amount, nullptr); }

    engine::Ref<test::Prioritised<HurtState>> hurt;
    engine::Ref<test::Prioritised<WaterFallState>> water;
    engine::Ref<test::Prioritised<KnockedOutState>> knockedOut;
    engine::Ref<PlayerTriggerRelay> triggerRelay;
    engine::Ref<engine::GameObject> guard;
};

TEST_F(HarmStatesTest, AReportOpensAShortReactionAndReportsDuringTheCooldownAreIgnored) {
    WakeAndSettle();
    Hit();
    world.Step();
    EXPECT_EQ(Current(), hurt);
    EXPECT_TRUE(Acts());
    world.StepSeconds(0.3);
    EXPECT_NE(Current(), hurt) << "the window has passed";
    // Comes after the reaction has closed but inside the cooldown, so it is dropped.
    Hit();
    world.Step();
    EXPECT_NE(Current(), hurt) << "0.5 s after the first report";
    // Brings the next hit to about 1 s after the first. Its acceptance shows that the ignored hit
    // did not push the end of the cooldown back past this point.
    world.StepSeconds(0.65);
    Hit();
    world.Step();
    EXPECT_EQ(Current(), hurt) << "1.0 s after the first report";
}

TEST_F(HarmStatesTest, AReportWhileLockedStillStartsTheCooldownButDoesNotEnter) {
    // Stores the state as locked under its own unlock key before waking, so the lock is in place
    // when the hit comes.
    SaveStore::SaveProgressEntry(ProgressEntry{SelectableState::UnlockKey(hurt->stateId()), false});
    WakeAndSettle();
    const float before = hurt->nextAccepted();
    Hit();
    world.Step();
    EXPECT_NE(Current(), hurt);
    // Entry is refused, yet both times have moved: recording a report does not depend on the state
    // being entered.
    EXPECT_GT(hurt->windowEnd(), 0.0f);
    EXPECT_GT(hurt->nextAccepted(), before);
}

TEST_F(HarmStatesTest, ThePlayerIsKnockedOutWhileDeadAndGetsUpWhenHealed) {
    WakeAndSettle();
    health->Die();
    world.Step();
    EXPECT_EQ(Current(), knockedOut);
    EXPECT_FALSE(Acts());
    world.StepSeconds(0.3);
    // Healing also ends death, so the state gives way at the next step without a further call.
    health->Heal(5);
    world.Step();
    EXPECT_NE(Current(), knockedOut);
}

struct WaterCase {
    const char* name;
    int healthBefore;
    bool guarded;
    int healthAfter;
};

class WaterFallTest : public HarmStatesTest, public testing::WithParamInterface<WaterCase> {};

TEST_P(WaterFallTest, TheSplashFreezesThePlayerBelowTheSurfaceAndTheWaterHurts) {
    const WaterCase& fall = GetParam();
    guard->SetActive(fall.guarded);
    WakeAndSettle();
    // Brings the health down from 10: healthBefore 5 takes a hit of 5, healthBefore 10 a hit of 0.
    // The 1.5 s that follow let the hurt reaction and its cooldown pass before the fall.
    Hit(10 - fall.healthBefore);
    world.StepSeconds(1.5);
    // The height goes in before the flag, because the fall places the player by it: y = 0.8 -
    // kSurfaceSink.
    triggerRelay->SetWaterHeight(0.8f);
    body->SetWaterEntered(true);
    world.Step();
    // Even when the fall is fatal, water is still current at the end of this step, although
    // knocked out has the higher priority.
    ASSERT_EQ(Current(), water);
    EXPECT_TRUE(water->splash->isPlaying());
    EXPECT_TRUE(rigidbody->isKinematic());
    EXPECT_NEAR(player->transform().position().y, 0.8f - WaterFallState::kSurfaceSink, 1e-4f);
    EXPECT_EQ(health->current(), fall.healthAfter);
    EXPECT_EQ(health->isDead(), fall.healthAfter == 0);
    EXPECT_FALSE(Acts());

    body->SetWaterEntered(false);
    world.StepSeconds(0.2);
    EXPECT_NE(Current(), water);
    EXPECT_TRUE(rigidbody->isKinematic()) << "whatever carries the player out frees the body";
    // Since the water flag was cleared, 0.2 + kSplashStopDelay - 0.3 s have passed, 0.1 s short of
    // the delay, so the splash still plays. The next 0.3 s carry it 0.2 s beyond.
    world.StepSeconds(WaterFallState::kSplashStopDelay - 0.3);
    EXPECT_TRUE(water->splash->isPlaying());
    world.StepSeconds(0.3);
    EXPECT_FALSE(water->splash->isPlaying());
}

// With the guard active the fall costs one point, 5 to 4 or 1 to 0, and the latter is a death.
// Without it the fall takes all the health, 10 to 0.
INSTANTIATE_TEST_SUITE_P(Cases, WaterFallTest,
                         testing::Values(WaterCase{"guarded with health to spare", 5, true, 4},
                                         WaterCase{"guarded at the last point", 1, true, 0},
                                         WaterCase{"unguarded", 10, false, 0}),
                         test::CaseName());

}  // namespace
}  // namespace brenloch
