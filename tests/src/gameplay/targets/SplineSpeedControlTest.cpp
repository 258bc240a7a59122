/*
 * Checks a control that drives a spline follower at a signed speed and holds it for a while at the
 * ends of the track. Make builds the track and the platform, StepUntilPaused runs frames until a
 * hold begins, and the tests then compare the follower's speed, position and direction with the
 * expected ones. The numbers are chosen so that one trip takes one second, or 50 frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "src/gameplay/targets/SplineSpeedControl.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::SplineDirection;
using engine::SplineWrapMode;

// A platform on a 10 m spline driven at 10 m/s, holding 0.5 s at each end.
class SplineSpeedControlTest : public testing::Test {
protected:
    // The platform stays inactive while its components are added and set up, so that they start
    // with the finished settings. Each arrival at an end is counted in `ends`, whether or not the
    // control reacts to it.
    void Make(SplineWrapMode mode, bool pauseAtEnds = true) {
        auto track = engine::GameObject::Create("Track")->AddComponent<engine::Spline>();
        track->SetPoints({{0, 0, 0}, {10, 0, 0}});
        auto object = engine::GameObject::Create("Platform");
        object->SetActive(false);
        follower = object->AddComponent<engine::SplineFollower>();
        follower->SetSpline(track);
        follower->SetWrapMode(mode);
        control = object->AddComponent<SplineSpeedControl>();
        control->speed = 10.0f;
        control->startMoving = true;
        control->pauseAtEnds = pauseAtEnds;
        control->endPause = 0.5f;
        control->startPause = 0.5f;
        object->SetActive(true);
        follower->EndReached.Add(brenloch::test::CallbackOwner(), [this](double) { ++ends; });
    }
    // Steps until the control holds the follower, at most `seconds`; false when it never did.
    bool StepUntilPaused(double seconds) {
        // The increment matches the world's 0.02 s frame, so `waited` follows simulated time: 1.2
        // s allows about 60 steps.
        for (double waited = 0.0; waited < seconds; waited += 0.02) {
            world.Step();
            if (control->paused())
                return true;
        }
        return false;
    }

    test::EngineWorld world{0.02};
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<SplineSpeedControl> control;
    int ends = 0;
};

TEST_F(SplineSpeedControlTest, HoldsAtTheEndThenGoesOnAtPlusSpeedAndIgnoresTheSameEndAgain) {
    Make(SplineWrapMode::PingPong);
    // The trip takes 10 m / 10 m/s = 1 s, so 1.2 s leaves room for the frames around the start and
    // the arrival.
    ASSERT_TRUE(StepUntilPaused(1.2));
    EXPECT_FLOAT_EQ(follower->followSpeed(), 0.0f);
    // One frame covers 0.2 m, which is 0.02 of the track, so the tolerance allows a stop about one
    // frame away from the end.
    EXPECT_NEAR(follower->percent(), 1.0, 0.03);
    // Covers the 0.5 s hold and one more frame in which the control lets go.
    world.StepSeconds(0.52);
    EXPECT_FALSE(control->paused());
    world.Step(2);
    EXPECT_EQ(ends, 2) << "the follower turned at the end once more";
    EXPECT_EQ(follower->direction(), SplineDirection::Backward);
    EXPECT_FALSE(control->paused()) << "a second arrival at the same end is ignored";

    ASSERT_TRUE(StepUntilPaused(1.2)) << "held at the beginning";
    EXPECT_NEAR(follower->percent(), 0.0, 0.03);
    world.StepSeconds(0.52);
    EXPECT_FLOAT_EQ(follower->followSpeed(), 10.0f);
    EXPECT_EQ(follower->direction(), SplineDirection::Forward);
}

TEST_F(SplineSpeedControlTest, ALoopingSplineHoldsOnlyAtItsFirstEnd) {
    Make(SplineWrapMode::Loop);
    ASSERT_TRUE(StepUntilPaused(1.2));
    world.StepSeconds(0.6);
    // Three more seconds are about three laps, so the follower passes the end again and would be
    // caught if the control still held it there.
    EXPECT_FALSE(StepUntilPaused(3.0));
    EXPECT_GE(ends, 3);
}

TEST_F(SplineSpeedControlTest, WithoutPausesTheFollowerRunsOn) {
    Make(SplineWrapMode::Loop, false);
    // Long enough for two full laps, so the lack of a hold is tested at real arrivals.
    EXPECT_FALSE(StepUntilPaused(2.5));
    EXPECT_FLOAT_EQ(follower->followSpeed(), 10.0f);
}

TEST_F(SplineSpeedControlTest, BackwardAndForwardSetTheSignedSpeed) {
    Make(SplineWrapMode::Clamp);
    // Changing the speed does not need a new follower: the next Backward or Forward call applies
    // it, giving -2 or +2 with the matching direction.
    control->speed = 2.0f;
    control->Backward();
    EXPECT_FLOAT_EQ(follower->followSpeed(), -2.0f);
    EXPECT_EQ(follower->direction(), SplineDirection::Backward);
    control->Forward();
    EXPECT_FLOAT_EQ(follower->followSpeed(), 2.0f);
    EXPECT_EQ(follower->direction(), SplineDirection::Forward);
}

// Stands apart from the fixture because Make would add the follower whose absence is tested here.
TEST(SplineSpeedControlSetupTest, WithoutAFollowerItLogsAnError) {
    test::EngineWorld world;
    engine::GameObject::Create("Platform")->AddComponent<SplineSpeedControl>();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace brenloch
