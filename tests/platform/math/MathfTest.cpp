/*
 * Holds the scalar math helpers to fixed numbers: the damped spring first, then angles, wrapping,
 * rounding, stepping and interpolation. The spring tests carry a velocity from call to call,
 * because SmoothDamp both reads and rewrites it. The other tests are mostly tables of inputs and
 * results run through a loop, so a new case is usually one more row. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/math/Mathf.h"

using engine::Mathf;

namespace {

// State expected after one SmoothDamp call; a list of these describes consecutive frames, so the
// order of the entries matters.
struct SpringStep {
    float position;
    float velocity;
};

// Expected values worked out by hand from the critically damped spring formula
// (omega = 2 / smoothTime, decay 1 / (1 + x + 0.48x^2 + 0.235x^3), x = omega * dt).
void ExpectSpringSteps(float maxSpeed, const std::vector<SpringStep>& expected) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (const SpringStep& step : expected) {
        // First step with no speed limit: omega = 6.6667, x = 0.13333 and decay = 0.87533. The
        // velocity becomes 6.6667 * 1.33333 * 0.87533 = 7.7807 and the position 10 - 11.33333 *
        // 0.87533 = 0.0796.
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, maxSpeed, 0.02f);
        EXPECT_NEAR(position, step.position, 1e-4f);
        EXPECT_NEAR(velocity, step.velocity, 1e-3f);
    }
}

TEST(MathfSmoothDampTest, FollowsTheDampedSpring) {
    ExpectSpringSteps(Mathf::Infinity, {{0.0795709f, 7.7807287f},
                                        {0.2947231f, 13.6214413f},
                                        {0.6104145f, 17.8849247f},
                                        {0.9982333f, 20.8736620f},
                                        {1.4352888f, 22.8392298f}});
}

TEST(MathfSmoothDampTest, MaxSpeedLimitsTheDistanceTheSpringPullsFrom) {
    // The pull distance is capped at maxSpeed * smoothTime = 5 * 0.3 = 1.5 instead of 10, so the
    // first step is 0.15 of the free one: 0.0795709 * 0.15 = 0.0119356.
    ExpectSpringSteps(5.0f, {{0.0119356f, 1.1671093f}, {0.0443034f, 2.0525030f}, {0.0921715f, 2.7241813f}});
}

TEST(MathfSmoothDampTest, NeverOvershootsAndStopsAtTheTarget) {
    // At speed 50 a 0.02 step covers nearly a whole unit with 0.01 left to go, so the result must
    // snap to the target and drop its velocity.
    float velocity = 50.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.99f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    float position = 0.0f;
    velocity = 0.0f;
    // 500 frames of 0.02 make 10 seconds, over 33 smooth times, which is ample for settling within
    // 1e-3.
    for (int frame = 0; frame < 500; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(position, 10.0f);
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
}

TEST(MathfSmoothDampTest, ZeroDeltaTimeAtTheTargetStaysFinite) {
    // A velocity taken as distance over time would be 0 / 0 here, and the NaN would spread into
    // later frames.
    float velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDampTest, AngleTakesTheShortWayAcrossZero) {
    float velocity = 0.0f;
    // From 350 towards 10 it moves up through 360, as from 0 towards 20.
    EXPECT_NEAR(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f), 350.1591418f,
                1e-3f);
    // The turn is 20 instead of 10, so the velocity is twice the first spring step: 2 * 7.7807287.
    EXPECT_NEAR(velocity, 15.5614574f, 1e-3f);
}

struct TwoArgumentCase {
    float a;
    float b;
    float expected;
};

TEST(MathfTest, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie above -180 and go up to and including 180: a half turn reads 180, while 181
    // becomes -179.
    const TwoArgumentCase cases[] = {{0, 90, 90},    {90, 0, -90},      {350, 10, 20},
                                     {10, 350, -20}, {0, 180, 180},     {0, 540, 180},
                                     {-720, 45, 45}, {1080, 1000, -80}, {0, 181, -179}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    }
}

TEST(MathfTest, RepeatWrapsIntoZeroToLengthAlsoForNegatives) {
    // The length itself wraps to 0. Negatives count up from the multiple below: -7.5 lies 1.5
    // above -9.
    const TwoArgumentCase cases[] = {{0, 3, 0},  {1, 3, 1},  {3, 3, 0},        {7.5f, 3, 1.5f},
                                     {-1, 3, 2}, {-3, 3, 0}, {-7.5f, 3, 1.5f}, {-0.25f, 360, 359.75f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << "Repeat(" << c.a << ", " << c.b << ")";
    }
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    const TwoArgumentCase cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {-1, 2, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << c.a;
    }
}

TEST(MathfTest, RoundToIntRoundsHalvesToEven) {
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {10.0f, 10}};
    // Ties go to the even neighbor, so 1.5 and 2.5 both give 2; adding a half and flooring would
    // turn 2.5 into 3.
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(MathfTest, MoveTowardsStepsWithoutOvershooting) {
    const struct {
        float current, target, maxDelta, expected;
    } cases[] = {{0, 10, 3, 3},     {9, 10, 3, 10}, {0, -10, 3, -3},
                 {-9, -10, 3, -10}, {5, 5, 1, 5},   {0, 10, 20, 10}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
    // The short way from 350 to 10 is 20 degrees upwards. A step of 30 covers it and returns the
    // target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(MathfTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave a zero-width range, where the plain formula would divide 0 by 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    // The result is not wrapped: 350 + 20 * 0.5 stays 360 rather than becoming 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Near 100000 neighboring floats are about 0.008 apart, so the tolerance has to grow with the
    // values; one that suits numbers near 1 would reject this pair.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

}  // namespace
