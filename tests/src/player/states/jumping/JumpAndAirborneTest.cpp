/*
 * Covers the launch from the ground and the single extra jump in the air. JumpAndAirborneTest
 * pairs both states and triggers the take-off by hand through the event relay, since Space opens
 * the jump but does not yet lift the player. AirborneTest leaves the jump out, so the airborne
 * state is the one that answers Space. What the air jump shares with the rest of the player is the
 * body's airJumpUsed flag, set by the jump and cleared by landing.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/jumping/JumpLaunchState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;

// A jump of priority 2 and the airborne state below it, so the jump stays current in the air.
class JumpAndAirborneTest : public test::AbilityFixture {
protected:
    JumpAndAirborneTest() {
        jump = AddState<JumpLaunchState>(2);
        airborne = AddState<AirborneState>(1);
        effect = engine::GameObject::Create("Dust");
        jump->takeoffEffect = effect;
        airborne->airJumpVelocity = 6.0f;
        ListenForSounds({"Jump", "Landing", "AirJump"});
    }

    // Raises the take-off event through the first relay; the jump sets the upward velocity in
    // response, with no step in between.
    void TakeOff() { eventRelays[0]->Event1(); }
    // Counts the spawned copies by their "(Clone)" suffix, which leaves out the original Dust
    // object.
    std::size_t EffectCopies() const {
        std::size_t count = 0;
        for (const auto& object : engine::Object::FindObjectsOfType<engine::Transform>())
            count += object->gameObject().name() == "Dust(Clone)" ? 1 : 0;
        return count;
    }

    engine::Ref<test::Prioritised<JumpLaunchState>> jump;
    engine::Ref<test::Prioritised<AirborneState>> airborne;
    engine::Ref<engine::GameObject> effect;
};

TEST_F(JumpAndAirborneTest, TheTakeOffEventLaunchesAndTheJumpLastsAtLeastASecond) {
    WakeAndSettle();
    Tap(Key::Space);
    ASSERT_EQ(Current(), jump);
    world.Step();
    EXPECT_NEAR(rigidbody->linearVelocity().y, 0.0f, 1e-3f) << "no velocity before the take-off event";

    TakeOff();
    EXPECT_FLOAT_EQ(rigidbody->linearVelocity().y, 5.0f);
    EXPECT_EQ(EffectCopies(), 1u);
    EXPECT_EQ(Plays("Jump"), 1u);
    EXPECT_TRUE(jump->isWatchingForLanding());
    world.StepSeconds(0.95);
    EXPECT_EQ(Current(), jump);
    world.StepSeconds(1.0);
    EXPECT_NE(Current(), jump);
    // The waits add up to 0.95 + 1.0 + 4.5 = 6.45 s since the take-off, past the copy's 5 s.
    world.StepSeconds(4.5);
    EXPECT_EQ(EffectCopies(), 0u) << "the copy lives 5 s";
}

TEST_F(JumpAndAirborneTest, ASecondTakeOffRestartsTheLandingWatch) {
    WakeAndSettle();
    Tap(Key::Space);
    TakeOff();
    world.StepSeconds(0.6);
    TakeOff();
    // This is 1.3 s after the first take-off but 0.7 s after the second, so a jump still current
    // shows that the first watch was dropped.
    world.StepSeconds(0.7);
    EXPECT_EQ(Current(), jump) << "the first watch would have ended the jump 1 s after the first take-off";
    world.StepSeconds(1.5);
    EXPECT_NE(Current(), jump);
    EXPECT_FALSE(jump->isWatchingForLanding());
}

class AirborneTest : public test::AbilityFixture {
protected:
    AirborneTest() {
        airborne = AddState<AirborneState>(1);
        airborne->airJumpVelocity = 6.0f;
        ListenForSounds({"Landing", "AirJump"});
    }
    engine::Ref<test::Prioritised<AirborneState>> airborne;
};

TEST_F(AirborneTest, OneAirJumpPerStayInTheAir) {
    WakeAndSettle();
    Lift(6.0f);
    world.Step();
    ASSERT_EQ(Current(), airborne);
    Tap(Key::Space);
    EXPECT_FLOAT_EQ(rigidbody->linearVelocity().y, 6.0f);
    EXPECT_TRUE(body->airJumpUsed());
    rigidbody->SetLinearVelocity({});
    // Refused because the flag is still set, so the sound count stays at one.
    Tap(Key::Space);
    EXPECT_EQ(Plays("AirJump"), 1u);

    // Clears the flag from outside, without a landing, and the next tap is accepted.
    body->SetAirJumpUsed(false);
    Tap(Key::Space);
    EXPECT_EQ(Plays("AirJump"), 2u) << "a bounce pad, homing use or rope release allows the next";
}

TEST_F(AirborneTest, LandingAllowsTheNextAirJumpAndPlaysTheLandingSoundOnce) {
    WakeAndSettle();
    Lift(1.6f, true);
    world.Step();
    ASSERT_EQ(Current(), airborne);
    Tap(Key::Space);
    ASSERT_TRUE(body->airJumpUsed());
    // At 6 m/s the player rises for about 0.6 s and needs as long to come back, so 2 s cover the
    // jump, the rest of the drop and the landing.
    world.StepSeconds(2.0);
    EXPECT_NE(Current(), airborne);
    EXPECT_FALSE(body->airJumpUsed());
    EXPECT_EQ(Plays("Landing"), 1u);
}

TEST_F(AirborneTest, AShortHopPlaysOneLandingSound) {
    WakeAndSettle();
    // So low a drop reaches the ground while the state may not yet deactivate. It meets the
    // landing more than once but may sound it once.
    Lift(1.15f, true);
    world.Step();
    ASSERT_EQ(Current(), airborne);
    world.StepSeconds(1.0);
    EXPECT_NE(Current(), airborne);
    EXPECT_EQ(Plays("Landing"), 1u) << "the landing inside the deactivation guard repeats no sound";
}

TEST_F(AirborneTest, ALandingInAnAirJumpsFrameJumpsFirstThenEnds) {
    WakeAndSettle();
    Lift(5.0f);
    // Outlasts the deactivation guard, so the state is free to end in the very frame of the tap.
    world.StepSeconds(0.3);
    ASSERT_EQ(Current(), airborne);
    // Puts the player at standing height just before the tap, so ground contact and Space are met
    // together. The jump is handled first, leaving the 6 m/s and its sound, and then the landing
    // ends the state.
    player->transform().SetPosition({0.0f, kStandingHeight, 0.0f});
    Tap(Key::Space);
    EXPECT_EQ(Plays("AirJump"), 1u);
    EXPECT_FLOAT_EQ(rigidbody->linearVelocity().y, 6.0f);
    EXPECT_NE(Current(), airborne);
    EXPECT_EQ(Plays("Landing"), 1u);
}

TEST_F(AirborneTest, JumpOnTheGroundIsNoAirJump) {
    WakeAndSettle();
    Tap(Key::Space);
    EXPECT_EQ(Plays("AirJump"), 0u);
    EXPECT_FALSE(body->airJumpUsed());
}

}  // namespace
}  // namespace brenloch
