/*
 * Exercises a glide that arms while jump is held and starts once the player is in the air.
 * GlideLifecycleTest covers the combinations of arm time, held or tapped key and ground or air;
 * the other tests follow a glide to each of its ends: time run out, key released, or landing. The
 * spent flag links them: a glide that runs its full time sets it and landing clears it, while an
 * early release leaves it unset.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas/Image.h"
#include "src/player/states/jumping/GlideState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;

class GlideStateTest : public test::AbilityFixture {
protected:
    GlideStateTest() {
        glide = AddState<GlideState>(5);
        auto glider = engine::GameObject::Create("Glider");
        glider->transform().SetParent(&player->transform(), false);
        glider->SetActive(false);
        glide->gliderVisual = engine::Ref<engine::Component>(&glider->transform());
        barObject = engine::GameObject::Create("Bar");
        barObject->SetActive(false);
        glide->barObject = barObject;
        glide->barImage = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
        glide->barImage->SetFillAmount(0.0f);
        glide->glideDamping = 2.0f;
        glide->glideDuration = 0.5f;
    }

    engine::Ref<test::Prioritised<GlideState>> glide;
    engine::Ref<engine::GameObject> barObject;
};

// The first three fields are the input, the last two the expected result. Arming and gliding are
// separate: a held key arms on the ground too, but gliding also needs the air.
struct LifecycleCase {
    float armTime;
    bool held;
    bool airborne;
    bool armed;
    bool gliding;
};

class GlideLifecycleTest : public GlideStateTest, public testing::WithParamInterface<LifecycleCase> {};

// Jump is held (or tapped) for 0.2 s.
TEST_P(GlideLifecycleTest, GlidesOnceArmedInTheAir) {
    const LifecycleCase& lifecycle = GetParam();
    glide->armTime = lifecycle.armTime;
    WakeAndSettle();
    if (lifecycle.airborne)
        Lift(5.0f);
    KeyDown(Key::Space);
    world.Step();
    if (!lifecycle.held)
        KeyUp(Key::Space);
    world.StepSeconds(0.2);
    EXPECT_EQ(glide->armed(), lifecycle.armed);
    EXPECT_EQ(Current() == glide, lifecycle.gliding);
    EXPECT_EQ(barObject->activeSelf(), lifecycle.gliding);
}

// The key is down for a little over 0.2 s, so an arm time of 0 or 0.1 s is reached and 0.5 s is
// not. A tapped key ends unarmed even with an arm time of 0, since the release disarms.
INSTANTIATE_TEST_SUITE_P(Cases, GlideLifecycleTest,
                         testing::Values(LifecycleCase{0.0f, true, true, true, true},
                                         LifecycleCase{0.0f, true, false, true, false},
                                         LifecycleCase{0.0f, false, true, false, false},
                                         LifecycleCase{0.0f, false, false, false, false},
                                         LifecycleCase{0.5f, true, true, false, false},
                                         LifecycleCase{0.5f, true, false, false, false},
                                         LifecycleCase{0.1f, true, true, true, true},
                                         LifecycleCase{0.1f, false, true, false, false}));

TEST_F(GlideStateTest, AFullGlideIsSpentUntilThePlayerLands) {
    WakeAndSettle();
    Lift(5.0f);
    KeyDown(Key::Space);
    world.StepSeconds(0.3);
    ASSERT_EQ(Current(), glide);
    // The glide was already running, so another 0.5 s uses up its whole duration.
    world.StepSeconds(0.5);
    EXPECT_NE(Current(), glide);
    EXPECT_TRUE(glide->spent());
    world.StepSeconds(0.5);
    EXPECT_TRUE(glide->armed()) << "still held";
    EXPECT_NE(Current(), glide);

    KeyUp(Key::Space);
    // Lift holds the player up by making the body kinematic, so it has to be released to fall. A
    // drop from 5 m takes about 1 s, within the 1.5 s below.
    rigidbody->SetIsKinematic(false);
    world.StepSeconds(1.5);
    EXPECT_FALSE(glide->spent());
    Lift(5.0f);
    KeyDown(Key::Space);
    world.StepSeconds(0.2);
    EXPECT_EQ(Current(), glide);
}

TEST_F(GlideStateTest, AShortenedGlideMayStartAgainInTheAir) {
    WakeAndSettle();
    Lift(5.0f);
    KeyDown(Key::Space);
    world.StepSeconds(0.2);
    KeyUp(Key::Space);
    // Ends the glide by the release, before its 0.5 s are over, which is why it is not spent.
    world.Step(2);
    EXPECT_NE(Current(), glide);
    EXPECT_FALSE(glide->spent());
    KeyDown(Key::Space);
    world.StepSeconds(0.1);
    EXPECT_EQ(Current(), glide);
    // The new press has lasted 0.1 s, a fifth of the 0.5 s duration, so a bar that began empty is
    // well below 0.6.
    EXPECT_LT(glide->barImage->fillAmount(), 0.6f) << "a new glide starts with an empty bar";
}

TEST_F(GlideStateTest, DampingIsZeroAfterEveryGlide) {
    WakeAndSettle();
    // The 3 is there to be lost: gliding replaces it with 2, and the end sets 0 instead of
    // bringing the 3 back.
    rigidbody->SetLinearDamping(3.0f);
    Lift(5.0f);
    KeyDown(Key::Space);
    world.StepSeconds(0.2);
    ASSERT_EQ(Current(), glide);
    EXPECT_FLOAT_EQ(rigidbody->linearDamping(), 2.0f);
    EXPECT_TRUE(glide->gliderVisual->gameObject().activeSelf());
    KeyUp(Key::Space);
    world.Step(2);
    EXPECT_FLOAT_EQ(rigidbody->linearDamping(), 0.0f);
    EXPECT_FALSE(glide->gliderVisual->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(glide->barImage->fillAmount(), 0.0f);

    rigidbody->SetLinearDamping(3.0f);
    KeyDown(Key::Space);
    // Long enough to arm and run the full 0.5 s, so this pass ends by time where the first ended
    // by release.
    world.StepSeconds(1.0);
    ASSERT_TRUE(glide->spent());
    EXPECT_FLOAT_EQ(rigidbody->linearDamping(), 0.0f);
}

TEST_F(GlideStateTest, LandingEndsTheGlideWhileJumpIsStillHeld) {
    // Far longer than the test runs, so the time limit cannot be what ends the glide.
    glide->glideDuration = 10.0f;
    WakeAndSettle();
    Lift(2.0f, true);
    KeyDown(Key::Space);
    world.Step(3);
    ASSERT_EQ(Current(), glide);
    world.StepSeconds(1.5);
    EXPECT_NE(Current(), glide);
    EXPECT_FALSE(glide->spent());
}

}  // namespace
}  // namespace brenloch
